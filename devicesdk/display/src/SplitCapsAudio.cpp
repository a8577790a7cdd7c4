// The split capabilities reply and the audio-output requests, whose
// readers own arrays sized from the reply.
#include <algorithm>
#include <new>

#include "DisplayJson.h"
#include "display/SplitRequests.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "rpc/VersionedCopy.h"

using display::Value;

namespace {

const char* const kAudioModes[] = {"Auto", "DisableAll", "ForceOne", "EnableOne", "DisableOne", "Multi"};

#define MEMBER(type, member) VERSIONED_MEMBER(type, member, false)
const VersionedMember kCaps[] = {
    MEMBER(tagQX_SPLIT_CAPS, nModeCount),        MEMBER(tagQX_SPLIT_CAPS, emSplitMode),
    MEMBER(tagQX_SPLIT_CAPS, nMaxSourceCount),   MEMBER(tagQX_SPLIT_CAPS, nFreeWindowCount),
    MEMBER(tagQX_SPLIT_CAPS, bSupportMonitorCollection), MEMBER(tagQX_SPLIT_CAPS, dwDisplayType),
    MEMBER(tagQX_SPLIT_CAPS, nPIPModeCount),     MEMBER(tagQX_SPLIT_CAPS, emPIPSplitMode),
    MEMBER(tagQX_SPLIT_CAPS, nInputChannels),    MEMBER(tagQX_SPLIT_CAPS, nInputChannelCount),
    MEMBER(tagQX_SPLIT_CAPS, nBootModeCount),    MEMBER(tagQX_SPLIT_CAPS, emBootMode)};
const VersionedMember kAudioIn[] = {MEMBER(tagQX_IN_GET_AUDIO_OUTPUT, nChannel)};
const VersionedMember kAudioOut[] = {MEMBER(tagQX_OUT_GET_AUDIO_OUTPUT, emMode), MEMBER(tagQX_OUT_GET_AUDIO_OUTPUT, nWindow)};
const VersionedMember kSetAudioIn[] = {MEMBER(tagQX_IN_SET_AUDIO_OUTPUT, nChannel), MEMBER(tagQX_IN_SET_AUDIO_OUTPUT, emMode),
                                       MEMBER(tagQX_IN_SET_AUDIO_OUTPUT, nWindow)};
#undef MEMBER

// A mode-name array into its field, at most the field's length: the count.
// `stopAtNull` ends the reading (not the count) at the first null element.
template <size_t N>
int readModes(const Value& names, tagQX_SPLIT_MODE (&modes)[N], bool stopAtNull)
{
    if (names.isNull() || !names.isArray()) return 0;
    const int count = static_cast<int>(std::min<size_t>(names.size(), N));
    for (int i = 0; i < count; ++i) {
        const Value& name = names.subscript(i);
        if (stopAtNull && name.isNull()) break;
        modes[i] = CReqSplitGetMode::ConvertSplitModeToInt(CheckedJson::StringOrBoolText(name));
    }
    return count;
}

} // namespace

CReqSplitGetCaps::CReqSplitGetCaps() : COwnEnvelopeRequest("split.getCaps")
{
    display::sized(m_stuCaps);
}

int CReqSplitGetCaps::ReadReply(const Value& root)
{
    display::sized(m_stuCaps);
    const Value& caps = root["params"]["caps"];
    m_stuCaps.nMaxSourceCount = CheckedJson::IntOr(caps["DisplaySources"]);
    m_stuCaps.nModeCount = readModes(caps["Modes"], m_stuCaps.emSplitMode, true);
    m_stuCaps.nFreeWindowCount = CheckedJson::IntOr(caps["FreeWindowCount"]);
    m_stuCaps.bSupportMonitorCollection = CheckedJson::IntOr(caps["SupportedMonitorCollection"]);
    const Value& types = caps["DisplayTypes"];
    if (types.isArray())
        for (unsigned int i = 0; i < types.size(); ++i) {
            const std::string type = CheckedJson::StringOrBoolText(types.subscript(static_cast<int>(i)));
            if (type == "PIP") m_stuCaps.dwDisplayType |= 2;
            else if (type == "General") m_stuCaps.dwDisplayType |= 1;
        }
    m_stuCaps.nPIPModeCount = readModes(caps["PIPModes"], m_stuCaps.emPIPSplitMode, false);
    m_stuCaps.nBootModeCount = readModes(caps["BootModes"], m_stuCaps.emBootMode, false);
    const Value& inputs = caps["InputChannels"];
    if (inputs.isArray()) {
        m_stuCaps.nInputChannelCount = static_cast<int>(std::min<size_t>(inputs.size(), kSplitCapsInputs));
        for (int i = 0; i < m_stuCaps.nInputChannelCount; ++i)
            m_stuCaps.nInputChannels[i] = CheckedJson::IntOr(inputs.subscript(i));
    }
    return 0;
}

void CReqSplitGetCaps::InterfaceParamConvert(const tagQX_SPLIT_CAPS* from, tagQX_SPLIT_CAPS* to)
{
    copyVersionedChecked(from, to, kCaps);
}

CReqSplitGetAudioOutput::CReqSplitGetAudioOutput(const char* method) : IREQ(method)
{
    m_stuOut.dwSize = sizeof m_stuOut;
}

CReqSplitGetAudioOutput::~CReqSplitGetAudioOutput()
{
    Clear(m_stuOut);
}

void CReqSplitGetAudioOutput::Clear(tagQX_OUT_GET_AUDIO_OUTPUT& out)
{
    delete[] out.pnWindows;
    out.pnWindows = nullptr;
    out.nMaxWindowCount = 0;
    out.nRetWindowCount = 0;
}

void CReqSplitGetAudioOutput::Restart(const Value& params)
{
    Clear(m_stuOut);
    m_stuOut.dwSize = sizeof m_stuOut;
    m_stuOut.emMode = ConvertAudioOutputMode(CheckedJson::StringOrBoolText(params["mode"]));
}

bool CReqSplitGetAudioOutput::OnDeserialize(const Value& root)
{
    const Value& params = root["params"];
    Restart(params);
    m_stuOut.nWindow = CheckedJson::IntOr(params["window"]);
    return true;
}

bool CReqSplitGetAudioOutputEx::OnDeserialize(const Value& root)
{
    const Value& params = root["params"];
    Restart(params);
    m_stuOut.nWindow = 0;
    const Value& windows = params["window"];
    if (!windows.isArray() || windows.size() == 0) return true;
    const int count = static_cast<int>(windows.size());
    m_stuOut.pnWindows = new (std::nothrow) int[static_cast<size_t>(count)];
    if (!m_stuOut.pnWindows) return false;
    m_stuOut.nMaxWindowCount = m_stuOut.nRetWindowCount = count;
    for (int i = 0; i < count; ++i) m_stuOut.pnWindows[i] = CheckedJson::IntOr(windows.subscript(i));
    if (m_stuOut.emMode == 2) m_stuOut.nWindow = m_stuOut.pnWindows[0];
    return true;
}

QX_AUDIO_OUTPUT_MODE CReqSplitGetAudioOutput::ConvertAudioOutputMode(const std::string& name)
{
    return static_cast<QX_AUDIO_OUTPUT_MODE>(std::max(0, nametable::find(kAudioModes, name)));
}

std::string CReqSplitGetAudioOutput::ConvertAudioOutputMode(QX_AUDIO_OUTPUT_MODE mode)
{
    return nametable::at(kAudioModes, mode, kAudioModes[0]);
}

void CReqSplitGetAudioOutput::InterfaceParamConvert(const tagQX_IN_GET_AUDIO_OUTPUT* from, tagQX_IN_GET_AUDIO_OUTPUT* to)
{
    copyVersionedChecked(from, to, kAudioIn);
}

void CReqSplitGetAudioOutput::InterfaceParamConvertEx(const tagQX_OUT_GET_AUDIO_OUTPUT* from,
                                                      tagQX_OUT_GET_AUDIO_OUTPUT* to)
{
    if (!copyVersionedChecked(from, to, kAudioOut)) return;
    const uint32_t whole = sizeof(tagQX_OUT_GET_AUDIO_OUTPUT);
    int count = 0;
    if (from->dwSize >= whole && to->dwSize >= whole && from->pnWindows && to->pnWindows &&
        from->nMaxWindowCount > 0 && to->nMaxWindowCount > 0) {
        count = std::min({from->nMaxWindowCount, from->nRetWindowCount, to->nMaxWindowCount});
        count = std::max(count, 0);
        std::copy(from->pnWindows, from->pnWindows + count, to->pnWindows);
    }
    if (to->dwSize >= whole) to->nRetWindowCount = count;
}

void CReqSplitSetAudioOutput::SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_SET_AUDIO_OUTPUT& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqSplitSetAudioOutput::OnSerialize(Value& root)
{
    Value& params = root["params"];
    params["window"] = m_stuIn.nWindow;
    params["mode"] = CReqSplitGetAudioOutput::ConvertAudioOutputMode(m_stuIn.emMode);
    return true;
}

void CReqSplitSetAudioOutput::InterfaceParamConvert(const tagQX_IN_SET_AUDIO_OUTPUT* from, tagQX_IN_SET_AUDIO_OUTPUT* to)
{
    copyVersionedChecked(from, to, kSetAudioIn);
}
