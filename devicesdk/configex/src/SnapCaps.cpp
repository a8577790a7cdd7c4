// Snapshot capabilities of devices that speak the older protocols: the text
// configuration "SnapInfo" (F5) or the legacy snapshot state block (V2),
// chosen by the device's configuration ability word.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "ConfigExLogCodes.h"
#include "LegacyGetters.h"
#include "ResolutionCodes.h"
#include "TextConfigQuery.h"
#include "config/DevConfig.h"
#include "configex/DevConfigEx.h"
#include "configex/EncodeCapsQueries.h"
#include "devicesdk/DeviceSdk.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"
#include "RecordWords.h"

namespace {

using namespace cfgexlog;

const int kSnapStateType = 21;
const int kSnapStateSize = 5508;
const int kSnapChannelRecord = 344;
const int kMaxSnapChannels = 16;

using cfgexwords::le32;

void appendResolutions(uint32_t mask, int standard, tagNET_OUT_SNAP_CFG_CAPS& out)
{
    out.nResolutionTypeNum = 0;
    for (int bit = 0; bit < 32; ++bit)
        if (mask & (1u << bit)) out.stuResolutionTypes[out.nResolutionTypeNum++] = rescode::ResolutionCode(standard, bit);
}

// The numbers of a "a:b:c" text, at most `limit` of them.
std::vector<long> numbers(const DuzADE::Json::Value& value, size_t limit)
{
    std::vector<long> list;
    if (!value.isString()) return list;
    std::stringstream text(CheckedJson::TextOr(value));
    std::string part;
    while (list.size() < limit && std::getline(text, part, ':')) list.push_back(strtol(part.c_str(), nullptr, 10));
    return list;
}

int snapCapsF5(CManager& manager, long login, const tagNET_IN_SNAP_CFG_CAPS& in, tagNET_OUT_SNAP_CFG_CAPS& out,
               int standard, int wait)
{
    DuzADE::Json::Value root;
    bool parsed = false;
    const int result = textconfig::Get(manager, login, in.nChannelId, "SnapInfo", wait, root, parsed);
    if (!parsed) return result;
    const DuzADE::Json::Value& info = root["SnapInfo"];
    if (CheckedJson::Has(info, "Size")) {
        const std::vector<long> sizes = numbers(info["Size"], 64);
        out.nResolutionTypeNum = static_cast<int>(sizes.size());
        for (size_t i = 0; i < sizes.size(); ++i)
            if (sizes[i] >= 0 && sizes[i] <= 254)
                out.stuResolutionTypes[i] = rescode::ResolutionCode(standard, static_cast<int>(sizes[i]));
    }
    if (CheckedJson::Has(info, "FPS")) {
        const std::vector<long> rates = numbers(info["FPS"], 128);
        out.nFramesPerSecNum = static_cast<int>(rates.size());
        for (size_t i = 0; i < rates.size(); ++i) out.nFramesPerSecList[i] = static_cast<int>(rates[i]);
    }
    for (long mode : numbers(info["Mode"], 1024)) out.dwModeMask |= 1u << (static_cast<unsigned long>(mode) % 32);
    for (long format : numbers(info["Format"], 1024))
        out.dwFormatMask |= 1u << (static_cast<unsigned long>(format) % 32);
    if (CheckedJson::Has(info, "Quality")) {
        const std::vector<long> qualities = numbers(info["Quality"], 32);
        out.nQualityNum = static_cast<int>(qualities.size());
        for (size_t i = 0; i < qualities.size(); ++i) out.nQualityList[i] = static_cast<int>(qualities[i]);
    }
    return 0;
}

int snapCapsV2(CManager& manager, afk_device_s* device, const tagNET_IN_SNAP_CFG_CAPS& in,
               tagNET_OUT_SNAP_CFG_CAPS& out, int standard, int wait)
{
    if (in.nChannelId < 0 || in.nChannelId >= kMaxSnapChannels) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CDevConfig* legacy = legacyget::LegacyModule(&manager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    std::vector<unsigned char> state(kSnapStateSize, 0);
    int returned = 0;
    const int result = legacy->QueryDevState(device, kSnapStateType, reinterpret_cast<char*>(state.data()),
                                             kSnapStateSize, &returned, wait);
    if (result < 0 || returned != kSnapStateSize) return result;
    if (in.nChannelId >= static_cast<int>(le32(state.data()))) return result;
    const unsigned char* channel = state.data() + 4 + in.nChannelId * kSnapChannelRecord;
    appendResolutions(le32(channel + 4), standard, out);
    out.nFramesPerSecNum = static_cast<int>(std::min<uint32_t>(le32(channel + 8), 128));
    for (int i = 0; i < out.nFramesPerSecNum; ++i) out.nFramesPerSecList[i] = static_cast<signed char>(channel[12 + i]);
    if (channel[144]) out.dwModeMask |= 1u << 0;
    if (channel[145]) out.dwModeMask |= 1u << 4;
    if (channel[164]) out.dwFormatMask |= 1u << 0;
    if (channel[165]) out.dwFormatMask |= 1u << 4;
    out.nQualityNum = static_cast<int>(std::min<uint32_t>(le32(channel + 180), 32));
    const struct {
        unsigned char device;
        int quality;
    } kQualities[] = {{10, 1}, {30, 2}, {50, 3}, {60, 4}, {80, 5}, {100, 6}};
    for (int i = 0; i < out.nQualityNum; ++i)
        for (const auto& q : kQualities)
            if (channel[184 + i] == q.device) out.nQualityList[i] = q.quality;
    return result;
}

} // namespace

int CDevConfigEx::GetSnapCaps(long lLoginID, void* pInBuf, void* pOutBuf, int nWaitTime)
{
    if (lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInBuf || !pOutBuf) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    const auto& in = *static_cast<const tagNET_IN_SNAP_CFG_CAPS*>(pInBuf);
    auto& out = *static_cast<tagNET_OUT_SNAP_CFG_CAPS*>(pOutBuf);
    const int standard = legacyget::VideoStandard(*m_pManager, device, nWaitTime);
    const int result = legacyget::ConfigAbilityWord(device) & 1 ? snapCapsF5(*m_pManager, lLoginID, in, out, standard, nWaitTime)
                                                 : snapCapsV2(*m_pManager, device, in, out, standard, nWaitTime);
    // A device with the encoder capability query names its snapshot sizes there.
    uint32_t codes[64];
    const int count = EncodeCapsQueriesInUse().SnapResolutions(lLoginID, in.nChannelId, standard, codes, 64, nWaitTime);
    if (count > 0) {
        out.nResolutionTypeNum = count;
        std::copy(codes, codes + count, out.stuResolutionTypes);
    }
    return result;
}
