#include "display/DecoderDisplay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "DisplayJson.h"
#include "Utils/TimeFunctions.h"
#include "rpc/ClearPointList.h"
#include "rpc/NameTable.h"
#include "rpc/VersionedCopy.h"
#include "CheckedText.h"

using display::Value;

namespace {

const char* const kDecoderStates[] = {"", "Idle", "Play", "Monitor", "Tour"};
const int kSilenceEntries = 4;
const int kSilenceOutputs = 8;

const VersionedMember kOutWindowMembers[] = {
    VERSIONED_MEMBER(tagQX_VIDEO_OUT_WINDOW, nBackboardID, false),
    VERSIONED_MEMBER(tagQX_VIDEO_OUT_WINDOW, nScreenID, false),
    VERSIONED_MEMBER(tagQX_VIDEO_OUT_WINDOW, nWindowID, false),
};

// The value after `key` up to CR LF, searched from `from`: where it starts
// (null when the key, its end or room for it is missing).
const char* lineValue(const char* from, const char* key, int& value)
{
    char text[64];
    const char* found = GetProtocolValue(from, key, "\r\n", text, sizeof text);
    if (found) value = CheckedText::IntOf(text);
    return found;
}

} // namespace

CA4VideoOutWindows::~CA4VideoOutWindows()
{
    ClearPointList(m_lstWindows);
}

char* CA4VideoOutWindows::Serialize(int& len)
{
    char text[64];
    len = snprintf(text, sizeof text, "Channel:%d\r\n\r\n", m_nChannel);
    char* out = new (std::nothrow) char[static_cast<size_t>(len) + 1];
    if (!out) {
        len = 0;
        return nullptr;
    }
    memcpy(out, text, static_cast<size_t>(len) + 1);
    return out;
}

int CA4VideoOutWindows::Deserialize(const char* text, int len)
{
    ClearPointList(m_lstWindows);
    if (!text) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    // The text query's buffer need not end in a zero.
    const std::string reply(text, len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text));
    int outputs = 0;
    if (!lineValue(reply.c_str(), "VideoOutNum:", outputs)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const char* at = reply.c_str();
    for (int i = 0; i < outputs; ++i) {
        auto* window = new (std::nothrow) tagQX_VIDEO_OUT_WINDOW{sizeof(tagQX_VIDEO_OUT_WINDOW), 0, 0, 0};
        if (!window || !(at = lineValue(at, "BackboardNum:", window->nBackboardID)) ||
            !(at = lineValue(at, "ScreenNum:", window->nScreenID)) ||
            !(at = lineValue(at, "Windows:", window->nWindowID))) {
            delete window;
            ClearPointList(m_lstWindows);
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        m_lstWindows.push_back(window);
    }
    return 0;
}

int CA4VideoOutWindows::CopyTo(tagQX_VIDEO_OUT_WINDOW* windows, int capacity) const
{
    if (!windows || capacity <= 0 || windows->dwSize < 4) return 0;
    int n = 0;
    for (const tagQX_VIDEO_OUT_WINDOW* window : m_lstWindows) {
        if (n >= capacity) break;
        InterfaceParamConvert(window, display::strided(windows, n++));
    }
    return n;
}

void CA4VideoOutWindows::InterfaceParamConvert(const tagQX_VIDEO_OUT_WINDOW* from, tagQX_VIDEO_OUT_WINDOW* to)
{
    copyVersioned(from, to, kOutWindowMembers);
}

void CReqDecodeManager::SetRequestInfo(const tagReqPublicParam& param, tagNET_OUT_GET_VIDEOINFO* out)
{
    IREQ::SetRequestInfo(param);
    m_pOut = out;
}

int CReqDecodeManager::ConvertState(const std::string& state)
{
    return std::max(0, nametable::find(kDecoderStates, state));
}

bool CReqDecodeManager::OnDeserialize(const Value& root)
{
    if (!m_pOut || m_pOut->nVideoInfoNum == 0 || !m_pOut->pNetVideoChannelInfo) return false;
    if (!jsonread::truthy(root["result"]) || root["params"].isNull()) return false;
    const Value& info = CheckedJson::Member(root["params"], "info");
    const int available = info.isArray() ? static_cast<int>(info.size()) : 0;
    const int count = std::max(0, std::min(m_pOut->nVideoInfoNum, available));
    m_pOut->nRetVideoInfoNum = count;
    for (int i = 0; i < count; ++i) {
        const Value& entry = info.subscript(i);
        tagNET_VIDEOINFO_CHANNEL& channel = m_pOut->pNetVideoChannelInfo[i];
        channel.bEnable = jsonread::truthy(CheckedJson::Member(entry, "Enable")) ? 1 : 0;
        channel.emState = ConvertState(CheckedJson::StringOrBoolText(CheckedJson::Member(entry, "State")));
        channel.nNetflow = CheckedJson::IntOr(CheckedJson::Member(entry, "Netflow"));
        channel.nBitrate = CheckedJson::IntOr(CheckedJson::Member(entry, "Bitrate"));
        channel.nFrame = CheckedJson::IntOr(CheckedJson::Member(entry, "Frame"));
        channel.emResolution = UtilParseResolution(CheckedJson::StringOrBoolText(CheckedJson::Member(entry, "Resolution")).c_str());
    }
    return true;
}

std::unique_ptr<IREQ> MakeVideoInfoRequest(tagNET_OUT_GET_VIDEOINFO& out)
{
    std::unique_ptr<CReqDecodeManager> request(new (std::nothrow) CReqDecodeManager);
    if (request) request->SetRequestInfo(request->GetRequestInfo(), &out);
    return request;
}

bool serialize(const tagNET_IN_AUDIO_MATRIX_SILENCE& in, Value& params)
{
    params["enable"] = in.bSilenceEnable != 0;
    Value& list = params["list"];
    list = Value();
    if (in.nListCount <= 0 || !in.pstuList) return true;
    for (int i = 0; i < std::min(in.nListCount, kSilenceEntries); ++i) {
        const tagNET_AUDIO_MATRIX_SILENCE_INFO& entry = in.pstuList[i];
        Value& item = list.subscript(i);
        item["Matrix"] = entry.nMatrix;
        Value& outputs = item["Output"];
        outputs = Value(::Json::arrayValue);
        for (int o = 0; o < std::min(entry.nOutputCount, kSilenceOutputs); ++o) outputs.subscript(o) = entry.nOutputChannel[o];
    }
    return true;
}

bool deserialize(const Value&, tagNET_OUT_AUDIO_MATRIX_SILENCE&)
{
    return true;
}

bool serialize(const tagNET_IN_REBOOT_NET_DECODING_DEV& in, Value& params)
{
    display::writeText(params["deviceID"], in.szDeviceID);
    params["delay"] = in.nDelay;
    return true;
}

bool deserialize(const Value&, tagNET_OUT_REBOOT_NET_DECODING_DEV&)
{
    return true;
}
