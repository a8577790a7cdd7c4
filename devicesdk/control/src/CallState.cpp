#include "CallState.h"

#include <new>

#include "BlockExchange.h"
#include "JsonMember.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "control/DevControl.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"
#include "CheckedJson.h"

using vtpcall::CReqVTPCallStateNotify;
using vtpcall::CReqVTPCallStateProc;
using vtpcall::CReqVTPInstance;

namespace {

// The call-state names, compared without letter case; index = state.
const char* const kCallStates[] = {"", "Idle", "Calling", "Called", "Ringing", "Connecting", "Connecting2",
                                   "Disconnect"};

int callStateOf(const DuzADE::Json::Value& value)
{
    for (int i = 0; i < static_cast<int>(sizeof kCallStates / sizeof kCallStates[0]); ++i)
        if (_stricmp(CheckedJson::TextPtr(value), kCallStates[i]) == 0) return i;
    return 0;
}

// A request on the phone object, addressed to the cascaded device when one is named.
void address(IREQ& request, long login, unsigned int object, const char* target)
{
    request.SetRequestInfo(GetReqPublicParam(login, object, kJsonRpcChannelKind));
    request.SetTargetID(target);
}

} // namespace

bool vtpcall::CReqVTPInstance::OnSerialize(DuzADE::Json::Value& root)
{
    static const char* const kSubClasses[] = {"SIP", "GSM", "Velkor2"};
    if (m_nSubClass >= 0 && m_nSubClass <= 2) root["subClassID"] = kSubClasses[m_nSubClass];
    else root["subClassID"] = DuzADE::Json::Value();
    return true;
}

bool vtpcall::CReqVTPCallStateProc::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["proc"] = static_cast<unsigned int>(m_nSession);
    return true;
}

bool vtpcall::CReqVTPCallStateProc::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& result = CheckedJson::Member(root, "result");
    return result.isBool() && CheckedJson::BoolOr(result);
}

bool vtpcall::CReqVTPCallStateNotify::ParseBlockInfo(const DuzADE::Json::Value& state, tagNET_VTP_CALL_STATE_INFO& record)
{
    if (!state.isObject()) return false;
    GetJsonString(CheckedJson::Member(state, "Number"), record.szNumber, sizeof record.szNumber, true);
    GetJsonString(CheckedJson::Member(state, "CallID"), record.szCallID, sizeof record.szCallID, true);
    record.emCallState = callStateOf(CheckedJson::Member(state, "State"));
    return true;
}

bool vtpcall::CReqVTPCallStateNotify::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& method = CheckedJson::Member(root, "method");
    if (CheckedJson::TextOr(method) != m_strMethod) return false;
    m_record = tagNET_VTP_CALL_STATE_INFO{};
    m_record.dwSize = sizeof m_record;
    return ParseBlockInfo(CheckedJson::Member(CheckedJson::Member(root, "params"), "state"), m_record);
}

bool CVTPCallStateAttachInfo::OnAttachRespond(const char* data, int len)
{
    CReqVTPCallStateProc reply("VideoTalkPhone.attachCallState");
    return reply.Deserialize(data, len) >= 0;
}

bool CVTPCallStateAttachInfo::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbCallState || !data) return false;
    // The channel recorded the JSON part's length; it must lie in the packet.
    const int json = m_nBinaryOffset > 0 && m_nBinaryOffset <= len ? m_nBinaryOffset : len;
    CReqVTPCallStateNotify notify;
    if (notify.Deserialize(data, json) < 0) return false;
    tagNET_VTP_CALL_STATE_INFO& record = notify.Record();
    m_cbCallState(reinterpret_cast<long>(this), &record, static_cast<int>(record.dwSize), m_dwUser);
    return false;
}

long CDevControl::VideoTalkPhoneCallStateAttach(long lLoginID, const tagNET_IN_VTP_CALL_STATE_ATTACH* pInParam,
                                                tagNET_OUT_VTP_CALL_STATE_ATTACH* pOutParam, int nWaitTime)
{
    (void)pOutParam; // not written
    auto fail = [this](int code) {
        m_pManager->SetLastError(static_cast<unsigned int>(code));
        return 0L;
    };
    if (!pInParam || pInParam->dwSize == 0) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    tagNET_IN_VTP_CALL_STATE_ATTACH in{};
    in.dwSize = sizeof in;
    if (!_ParamConvert(*pInParam, in)) return fail(static_cast<int>(CLIENT_ERR_BAD_SIZE));
    if (!in.cbCallState) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    const char* const method = "VideoTalkPhone.attachCallState";
    if (in.pszTarget) {
        CMatrixFunMdl* matrix = ctlrpc::Matrix(m_pManager);
        if (!matrix || !matrix->IsMethodSupportedTarget(lLoginID, in.pszTarget, nWaitTime))
            return fail(static_cast<int>(CLIENT_ERR_TARGET_LACKS_METHOD));
    }
    if (!m_pManager->IsMethodSupported(lLoginID, method, nWaitTime, in.pszTarget))
        return fail(static_cast<int>(CLIENT_ERR_NOT_OFFERED));

    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    const int waitMs = defaultWait(lLoginID, nWaitTime);
    CReqVTPInstance instance(in.emSubClassID);
    address(instance, lLoginID, 0, in.pszTarget);
    const int made = m_pManager->JsonRpcCall(device, &instance, waitMs, nullptr, 0, nullptr, 0);
    const unsigned int object = made >= 0 ? instance.GetRequestInfo().nObjectId : 0;
    if (object == 0) return fail(static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT));

    auto* info = new (std::nothrow) CVTPCallStateAttachInfo(device, object, in.cbCallState, in.dwUser, in.pszTarget);
    int result = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    if (info) {
        CReqVTPCallStateProc attach(method);
        address(attach, lLoginID, object, in.pszTarget);
        result = m_pManager->JsonRpcCallAsyn(info, &attach);
        if (result >= 0)
            result = WaitForSingleObjectEx(info->GetEvent(), static_cast<unsigned int>(waitMs)) != 0
                         ? static_cast<int>(CLIENT_ERR_TIMEOUT)
                         : info->GetAttachResult();
    }
    if (result < 0) {
        IREQ destroy("VideoTalkPhone.destroy");
        address(destroy, lLoginID, object, in.pszTarget);
        m_pManager->JsonRpcCall(device, &destroy, -1, nullptr, 0, nullptr, 0);
        CAsynCallInfo::Release(info);
        return fail(result);
    }
    m_lstVTPCallState.lock.Lock();
    m_lstVTPCallState.items.push_back(info);
    m_lstVTPCallState.lock.UnLock();
    return reinterpret_cast<long>(info);
}

int CDevControl::DoVideoTalkPhoneCallState(CVTPCallStateAttachInfo* info)
{
    if (!info) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const long login = reinterpret_cast<long>(info->GetDevice());
    CReqVTPCallStateProc detach("VideoTalkPhone.detachCallState");
    address(detach, login, info->GetObjectId(), info->Target());
    m_pManager->JsonRpcCall(info->GetDevice(), &detach, -1, nullptr, 0, nullptr, 0);
    IREQ destroy("VideoTalkPhone.destroy");
    address(destroy, login, info->GetObjectId(), info->Target());
    m_pManager->JsonRpcCall(info->GetDevice(), &destroy, -1, nullptr, 0, nullptr, 0);
    return 0;
}
