#include "status/VideoTalkPhoneRequests.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"

#include "StatusJson.h"

using namespace statusjson;

namespace {

const char* const kSubClasses[] = {"SIP", "GSM", "Velkor2"};
const char* const kCallStates[] = {"",           "Idle",        "Calling",   "Called",
                                   "Ringing",    "Connecting",  "Connecting2", "Disconnect"};

} // namespace

bool CReqVTPInstance::OnSerialize(DuzADE::Json::Value& root)
{
    // Beside "method", not inside "params".
    if (m_nSubClass >= 0 && m_nSubClass <= 2)
        root["subClassID"] = kSubClasses[m_nSubClass];
    else
        root["subClassID"] = DuzADE::Json::Value();
    return true;
}

CReqVTPCallState::CReqVTPCallState() : IREQ("VideoTalkPhone.getCallState")
{
    m_in.dwSize = sizeof m_in;
}

void CReqVTPCallState::SetRequestInfo(const tagReqPublicParam& param, const tagNET_GET_VTP_CALLSTATE& in)
{
    IREQ::SetRequestInfo(param);
    m_in = in;
}

void CReqVTPCallState::StrToVTPCallState(const char* text, int& state)
{
    state = 0;
    for (int i = 0; text && i < 8; ++i)
        if (strcasecmp(text, kCallStates[i]) == 0) {
            state = i;
            return;
        }
}

bool CReqVTPCallState::OnSerialize(DuzADE::Json::Value& root)
{
    writeText(root["params"]["callID"], m_in.szCallID);
    return true;
}

bool CReqVTPCallState::OnDeserialize(const DuzADE::Json::Value& root)
{
    const bool ok = jsonread::truthy(root["result"]);
    if (ok && CheckedJson::Has(root, "params") && CheckedJson::Has(root["params"], "callState")) {
        char state[64] = {};
        readText(root["params"]["callState"], state);
        StrToVTPCallState(state, m_in.emCallState);
    }
    return ok;
}

CReqVTPDisconnect::CReqVTPDisconnect() : IREQ("VideoTalkPhone.disconnect")
{
    m_in.dwSize = sizeof m_in;
}

void CReqVTPDisconnect::SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_VTP_DISCONNECT& in)
{
    IREQ::SetRequestInfo(param);
    m_in = in;
}

bool CReqVTPDisconnect::OnSerialize(DuzADE::Json::Value& root)
{
    writeText(root["params"]["callID"], m_in.szCallID);
    return true;
}

void CReqVTPDivertAck::SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_VTP_DIVERTACK& in)
{
    IREQ::SetRequestInfo(param);
    m_pszCallID = in.pszCallID;
    m_nBusy = in.nBusy;
}

bool CReqVTPDivertAck::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& params = root["params"];
    if (m_pszCallID) SetJsonString(params["CallID"], m_pszCallID, true);
    params["Ack"] = m_nBusy == 1 ? "Busy" : "OK";
    return true;
}

bool CReqVTPCallStateProc::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["proc"] = static_cast<unsigned int>(m_nSession);
    return true;
}

CReqVTPCallStateNotify::CReqVTPCallStateNotify() : IREQ("client.notifyCallState")
{
    m_state.dwSize = sizeof m_state;
}

bool CReqVTPCallStateNotify::ParseBlockInfo(const DuzADE::Json::Value& value, tagNET_VTP_CALL_STATE_INFO* state)
{
    if (value.isNull() || !state) return false;
    readText(value["Number"], state->szNumber);
    readText(value["CallID"], state->szCallID);
    CReqVTPCallState::StrToVTPCallState(CheckedJson::StringOrBoolText(value["State"]).c_str(), state->emCallState);
    return true;
}

bool CReqVTPCallStateNotify::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (CheckedJson::StringOrBoolText(root["method"]) != GetMethod()) return false;
    memset(&m_state, 0, sizeof m_state);
    m_state.dwSize = sizeof m_state;
    return ParseBlockInfo(root["params"]["state"], &m_state);
}

#define MEMBER(type, name, text) VERSIONED_MEMBER(type, name, text)

bool InterfaceParamConvert(const tagNET_GET_VTP_CALLSTATE* source, tagNET_GET_VTP_CALLSTATE* destination)
{
    using T = tagNET_GET_VTP_CALLSTATE;
    static const VersionedMember members[] = {MEMBER(T, emSubClassID, false), MEMBER(T, szCallID, true),
                                              MEMBER(T, pszTarget, false), MEMBER(T, emCallState, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_CTRL_VTP_DISCONNECT* source, tagNET_CTRL_VTP_DISCONNECT* destination)
{
    using T = tagNET_CTRL_VTP_DISCONNECT;
    static const VersionedMember members[] = {MEMBER(T, pszTarget, false), MEMBER(T, emSubClassID, false),
                                              MEMBER(T, szCallID, true)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_CTRL_VTP_DIVERTACK* source, tagNET_CTRL_VTP_DIVERTACK* destination)
{
    using T = tagNET_CTRL_VTP_DIVERTACK;
    static const VersionedMember members[] = {MEMBER(T, emSubClassID, false), MEMBER(T, pszCallID, false),
                                              MEMBER(T, nBusy, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_IN_VTP_CALL_STATE_ATTACH* source, tagNET_IN_VTP_CALL_STATE_ATTACH* destination)
{
    using T = tagNET_IN_VTP_CALL_STATE_ATTACH;
    static const VersionedMember members[] = {MEMBER(T, emSubClassID, false), MEMBER(T, cbCallState, false),
                                              MEMBER(T, dwUser, false), MEMBER(T, pszTarget, false)};
    return copyVersionedChecked(source, destination, members);
}

#undef MEMBER
