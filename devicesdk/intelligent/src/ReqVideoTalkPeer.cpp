#include "intelligent/ReqVideoTalkPeer.h"

#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/PackedCopy.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

// A text member into a fixed field, cut to leave its terminator.
template <size_t N>
void copyText(const Value& value, char (&out)[N])
{
    const std::string text = CheckedJson::StringOrBoolText(value);
    const size_t n = text.size() < N - 1 ? text.size() : N - 1;
    memcpy(out, text.data(), n);
    out[n] = '\0';
}

int talkState(const std::string& text)
{
    static const char* const kStates[] = {"Inviting", "Ringing", "Answer", "Refuse", "Hangup", "Busying", "Cancel"};
    for (int i = 0; i < 7; ++i)
        if (text == kStates[i]) return i + 1;
    return 0;
}

} // namespace

bool CReqVideoTalkPeerInstance::OnSerialize(Value& root)
{
    root["params"]["Channel"] = m_nChannel;
    return true;
}

bool CReqVideoTalkPeerInstance::OnDeserialize(const Value& root)
{
    // The envelope has read an integer "result" as the object id already.
    const Value& result = root["result"];
    return (result.type() == ::Json::intValue || result.type() == ::Json::uintValue) && m_nObject != 0;
}

int CReqVideoTalkPeerStateAttach::Deserialize(const char* text, int len)
{
    m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    Value root;
    if (!text) return m_nLastError;
    const size_t length = len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text);
    if (!DuzADE::Json::ReadText(text, length, root) || !root.isObject() || !root.isMember("result"))
        return m_nLastError;
    const bool answered = root["result"].isBool() && CheckedJson::BoolOr(root["result"]);
    m_nRespondType = answered ? 1 : 0;
    if (answered) {
        m_nLastError = 0;
        copyText(root["params"]["CallID"], m_stOut.szCallID);
    }
    return m_nLastError;
}

void CReqVideoTalkPeerStateAttach::InterfaceParamConvert(const tagNET_IN_ATTACH_TALK_STATE* from,
                                                         tagNET_IN_ATTACH_TALK_STATE* to)
{
    using S = tagNET_IN_ATTACH_TALK_STATE;
    PackedCopy(from, to, &S::nChannel, &S::cbAttachTalkState, &S::dwUser);
}

void CReqVideoTalkPeerStateAttach::InterfaceParamConvert(const tagNET_OUT_ATTACH_TALK_STATE* from,
                                                         tagNET_OUT_ATTACH_TALK_STATE* to)
{
    using S = tagNET_OUT_ATTACH_TALK_STATE;
    PackedCopy(from, to, &S::szCallID);
}

bool CReqVideoTalkPeerStateDetach::OnSerialize(Value& root)
{
    root["params"]["proc"] = static_cast<unsigned int>(m_nSession);
    return true;
}

bool CReqVideoTalkPeerStateNotify::OnDeserialize(const Value& root)
{
    if (CheckedJson::TextOr(root["method"]) != "client.notifyTalkState") return false;
    m_stState = tagNET_TALK_STATE{};
    m_stState.dwSize = sizeof(tagNET_TALK_STATE);
    const Value& state = root["params"]["state"];
    if (state.isNull()) return false;
    copyText(state["CallID"], m_stState.szCallID);
    m_stState.emTalkState = talkState(CheckedJson::TextOr(state["State"]));
    const Value& numbers = state["Numbers"];
    if (numbers.isArray()) {
        const unsigned int count = numbers.size() < 128 ? numbers.size() : 128;
        m_stState.nNumberCount = static_cast<int>(count);
        for (unsigned int i = 0; i < count; ++i) copyText(numbers[i], m_stState.szNumbers[i]);
    }
    const Value& talkback = state["Talkback"];
    if (m_stState.emTalkState == 3 && talkback.isObject()) {
        const Value& audio = talkback["Audio"]["AudioPort"];
        const Value& video = talkback["Video"]["VideoPort"];
        m_stState.nAudioPort = CheckedJson::IntOr(audio);
        m_stState.nVideoPort = CheckedJson::IntOr(video);
        copyText(talkback["MediaAddr"], m_stState.szMediaAddr);
    }
    return true;
}
