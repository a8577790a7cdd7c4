// Encode capabilities (capability type 2): the JSON query where the device
// lists it, else the older text configuration "DspEncodeCap" (F5) and the
// legacy DSP state block (V2), chosen by the configuration ability word.
#include <memory>
#include <new>
#include <vector>

#include "ConfigExLogCodes.h"
#include "LegacyGetters.h"
#include "ResolutionCodes.h"
#include "TextConfigQuery.h"
#include "configex/DevConfigEx.h"
#include "configex/EncodeCapsQueries.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/EncodeCfgCaps.h"
#include "rpc/JsonRead.h"
#include "RecordWords.h"

namespace {

using namespace cfgexlog;

const int kDspStateType = 17;
const int kDspStateSize = 280;

using cfgexwords::le32;

bool sized(const void* record) { return record && *static_cast<const uint32_t*>(record) != 0; }

// The resolutions of a size mask, with each bit's maximum frame rate when
// `rateOf` gives one, replace the stream's list.
template <class RateOf>
void putResolutions(tagNET_STREAM_CFG_CAPS& stream, uint32_t mask, int standard, RateOf rateOf)
{
    stream.nResolutionTypeNum = 0;
    for (int bit = 0; bit < 32; ++bit) {
        if (!(mask & (1u << bit))) continue;
        const uint32_t code = rescode::ResolutionCode(standard, bit);
        const int at = stream.nResolutionTypeNum++;
        stream.stuResolutionTypes[at].snWidth = static_cast<uint16_t>(code & 0xFFFF);
        stream.stuResolutionTypes[at].snHight = static_cast<uint16_t>(code >> 16);
        int rate = 0;
        if (rateOf(bit, rate)) stream.nResolutionFPSMax[at] = rate;
    }
}

tagNET_STREAM_CFG_CAPS& firstMain(void* out) { return static_cast<tagNET_OUT_ENCODE_CFG_CAPS*>(out)->stuMainFormatCaps[0]; }
tagNET_STREAM_CFG_CAPS& firstExtra(void* out)
{
    return static_cast<tagNET_OUT_ENCODE_CFG_CAPS*>(out)->stuExtraFormatCaps[0];
}

void oneMainOneExtra(void* out)
{
    auto& caps = *static_cast<tagNET_OUT_ENCODE_CFG_CAPS*>(out);
    caps.nMainFormCaps = 1;
    caps.nExtraFormCaps = 1;
}

} // namespace

int CDevConfigEx::GetDevCaps_EncodeCfgCaps_F5(long lLoginID, void* pInBuf, void* pOutBuf, int nVideoStandard,
                                              int nWaitTime)
{
    if (!sized(pInBuf) || !sized(pOutBuf)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const auto& in = *static_cast<const tagNET_IN_ENCODE_CFG_CAPS*>(pInBuf);
    DuzADE::Json::Value root;
    bool parsed = false;
    const int result = textconfig::Get(*m_pManager, lLoginID, in.nChannel, "DspEncodeCap", nWaitTime, root, parsed);
    if (!parsed) return result;
    oneMainOneExtra(pOutBuf);
    const DuzADE::Json::Value& caps = root["DspEncodeCap"];
    if (CheckedJson::Has(caps, "EncodeModeMask")) {
        const uint32_t modes = static_cast<uint32_t>(CheckedJson::UIntOr(caps["EncodeModeMask"]));
        firstMain(pOutBuf).dwEncodeModeMask = modes;
        firstExtra(pOutBuf).dwEncodeModeMask = modes;
    }
    static const DuzADE::Json::Value kNone;
    const DuzADE::Json::Value& frames =
        CheckedJson::Has(caps, "MaxFrameOfImageSize") ? caps["MaxFrameOfImageSize"] : kNone;
    const auto rateOf = [&](int bit, int& rate) {
        if (!frames.isArray()) return false;
        rate = static_cast<unsigned int>(bit) < frames.size() ? CheckedJson::IntOr(frames[bit]) : 0;
        return true;
    };
    if (CheckedJson::Has(caps, "ImageSizeMask"))
        putResolutions(firstMain(pOutBuf), static_cast<uint32_t>(CheckedJson::UIntOr(caps["ImageSizeMask"])),
                       nVideoStandard, rateOf);
    if (CheckedJson::Has(caps, "ImageSizeMask_Assi")) {
        const DuzADE::Json::Value& masks = caps["ImageSizeMask_Assi"];
        uint32_t mask = 0;
        if (masks.isArray())
            for (unsigned int i = 0; i < masks.size() && i < 32; ++i)
                mask |= static_cast<uint32_t>(CheckedJson::UIntOr(masks[i]));
        putResolutions(firstExtra(pOutBuf), mask, nVideoStandard, rateOf);
    }
    return 0;
}

int CDevConfigEx::GetDevCaps_EncodeCfgCaps_V2(long lLoginID, void* pInBuf, void* pOutBuf, int nVideoStandard,
                                              int nWaitTime)
{
    if (!sized(pInBuf) || !sized(pOutBuf)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::vector<unsigned char> state(kDspStateSize, 0);
    int returned = 0;
    const int result = m_pManager->ModuleHooks().QueryDevState(lLoginID, kDspStateType, reinterpret_cast<char*>(state.data()),
                                                               kDspStateSize, &returned, nWaitTime);
    if (result < 0) return result;
    oneMainOneExtra(pOutBuf);
    const uint32_t modes = le32(state.data() + 8);
    firstMain(pOutBuf).dwEncodeModeMask = modes;
    firstExtra(pOutBuf).dwEncodeModeMask = modes;
    const auto rateOf = [&](int bit, int& rate) {
        rate = state[152 + bit];
        return true;
    };
    putResolutions(firstMain(pOutBuf), le32(state.data() + 4), nVideoStandard, rateOf);
    uint32_t extra = 0;
    for (int i = 0; i < 32; ++i) extra |= le32(state.data() + 16 + 4 * i);
    putResolutions(firstExtra(pOutBuf), extra, nVideoStandard, rateOf);
    return 0;
}

int CDevConfigEx::GetDevCaps_EncodeCfgCaps(long lLoginID, void* pInBuf, void* pOutBuf, int nWaitTime)
{
    if (lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!sized(pInBuf) || !sized(pOutBuf)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    const int standard = legacyget::VideoStandard(*m_pManager, device, nWaitTime);
    const int listed = EncodeCapsQueriesInUse().ConfigCaps(lLoginID, pInBuf, pOutBuf, standard, nWaitTime);
    if (listed != static_cast<int>(CLIENT_ERR_NOT_SUPPORTED)) return listed;

    // Not listed: the older protocols fill a working record of the current
    // version, which is then copied into the caller's as far as it reaches.
    tagNET_IN_ENCODE_CFG_CAPS in{};
    in.dwSize = sizeof in;
    InterfaceParamConvert(static_cast<const tagNET_IN_ENCODE_CFG_CAPS*>(pInBuf), &in);
    std::unique_ptr<tagNET_OUT_ENCODE_CFG_CAPS> work(new (std::nothrow) tagNET_OUT_ENCODE_CFG_CAPS());
    if (!work) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    work->dwSize = sizeof *work;
    for (auto* group : {work->stuMainFormatCaps, work->stuExtraFormatCaps})
        for (int i = 0; i < 3; ++i) group[i].dwSize = sizeof group[i];
    for (auto& snap : work->stuSnapFormatCaps) snap.dwSize = sizeof snap;
    int result = -1;
    bool done = false;
    if (legacyget::ConfigAbilityWord(device) != 0) {
        result = GetDevCaps_EncodeCfgCaps_F5(lLoginID, &in, work.get(), standard, nWaitTime);
        done = result >= 0 && work->stuMainFormatCaps[0].dwEncodeModeMask != 0;
    }
    if (!done) result = GetDevCaps_EncodeCfgCaps_V2(lLoginID, &in, work.get(), standard, nWaitTime);
    InterfaceParamConvert(work.get(), static_cast<tagNET_OUT_ENCODE_CFG_CAPS*>(pOutBuf));
    return result;
}
