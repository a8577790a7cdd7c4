// The burning module's subscriptions: attach through the manager's
// asynchronous call, wait for the first reply, keep the holder; detach.
#include <cstring>
#include <memory>
#include <new>

#include "manager/HolderList.h"
#include "manager/Manager.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/ProtocolManager.h"
#include "storage/AttachBackUpCaseStateInfo.h"
#include "rpc/RpcObject.h"
#include "storage/BurnAttachCaseInfo.h"
#include "Platform/SdkLog.h"
#include "storage/BurnAttachDevStateInfo.h"
#include "storage/BurnAttachStateInfo.h"
#include "storage/Burn.h"
#include "storage/BurnDevControl.h"
#include "storage/BurnSessionRequests.h"

namespace {

// The holder listed under `handle`, unlinked under the registry's write
// lock; it is ended after the lock is given back.
template <class Holder>
Holder* takeHolder(std::list<Holder*>& list, QXTools::CReadWriteMutex& mutex, long handle)
{
    QXTools::CReadWriteMutexLock lock(mutex, true);
    return TakeListed(list, handle);
}
// Subscriptions travel on their own channel kind.
const unsigned int kAttachChannelKind = 62;

// Sends the attach and waits for its first reply: 0, or the error.
int attachAndWait(CManager& manager, CAsynCallInfo& holder, IREQ& request, int nWaitTime)
{
    const int sent = manager.JsonRpcCallAsyn(&holder, &request);
    if (sent < 0) return sent;
    if (WaitForSingleObjectEx(holder.GetEvent(), static_cast<unsigned int>(nWaitTime > 0 ? nWaitTime : 0)) != 0)
        return static_cast<int>(CLIENT_ERR_TIMEOUT);
    return holder.GetAttachResult() < 0 ? holder.GetAttachResult() : 0;
}

} // namespace

long CBurn::AttachState(long lLoginID, const tagNET_IN_ATTACH_STATE* in, tagNET_OUT_ATTACH_STATE* out, int nWaitTime)
{
    if (!in || in->dwSize == 0) return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    tagNET_IN_ATTACH_STATE input;
    memset(&input, 0, sizeof input);
    input.dwSize = sizeof input;
    InterfaceParamConvert(in, &input);
    if (!input.cbAttachState && !input.cbBurnSessionState) return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    if (!input.lBurnSession) {
        if (!input.szBurnerName) return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
        if (!m_pDevControl) return m_pManager->SetLastError(CLIENT_ERR_NOT_SUPPORTED), 0;
        return m_pDevControl->AttachBurnState(lLoginID, in, out, nWaitTime);
    }
    BurnSessionInfo session{};
    if (!findSession(input.lBurnSession, session)) return m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE), 0;
    afk_device_s* const device = session.device;
    const unsigned int objectId = session.objectId;
    // An unlisted attach is a bad parameter here, not an unsupported method.
    if (!m_pManager->IsMethodSupported(reinterpret_cast<long>(device), "BurnerSession.attach", nWaitTime, nullptr))
        return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    std::unique_ptr<CBurnAttachStateInfo> holder(new (std::nothrow) CBurnAttachStateInfo(device, objectId, input));
    if (!holder) return m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY), 0;
    CReqBurnSessionAttach request;
    request.SetRequestInfo(GetReqPublicParam(reinterpret_cast<long>(device), objectId, kAttachChannelKind));
    const int result = attachAndWait(*m_pManager, *holder, request, nWaitTime);
    if (result < 0) return m_pManager->SetLastError(static_cast<unsigned int>(result)), 0;
    CBurnAttachStateInfo* registered = holder.release();
    QXTools::CReadWriteMutexLock lock(m_csAttachStates, true);
    m_lstAttachStates.push_back(registered);
    return reinterpret_cast<long>(registered);
}

void CBurn::detachState(CBurnAttachStateInfo* holder)
{
    CReqBurnSessionDetach detach;
    detach.SetRequestInfo(
        GetReqPublicParam(reinterpret_cast<long>(holder->GetDevice()), holder->GetObjectId(), kJsonRpcChannelKind));
    m_pManager->JsonRpcCall(holder->GetDevice(), &detach, -1, nullptr, 0, nullptr, 0);
    CAsynCallInfo::Release(holder);
}

int CBurn::DetachState(long lAttachHandle, bool* ownHolder)
{
    if (ownHolder) *ownHolder = true;
    CBurnAttachStateInfo* holder = takeHolder(m_lstAttachStates, m_csAttachStates, lAttachHandle);
    if (holder) {
        detachState(holder);
        return 0;
    }
    if (ownHolder) *ownHolder = false;
    if (!m_pDevControl) return m_pManager->SetLastError(CLIENT_ERR_NOT_SUPPORTED), 0;
    return m_pDevControl->DetachBurnState(lAttachHandle);
}

long CBurn::AttachBackUpCaseState(long lLoginID, const tagNET_IN_ATTACH_CASE_BACK_UP_STATE* in,
                                  tagNET_OUT_ATTACH_CASE_BACK_UP_STATE* out, int nWaitTime)
{
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0)
        return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    tagNET_IN_ATTACH_CASE_BACK_UP_STATE input;
    memset(&input, 0, sizeof input);
    input.dwSize = sizeof input;
    if (!_ParamConvert(*in, input) || !input.cbState) return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    // An unlisted attach is a bad parameter here, not an unsupported method.
    if (!m_pManager->IsMethodSupported(lLoginID, "CaseBackup.attach", nWaitTime, nullptr))
        return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    std::unique_ptr<CAttachBackUpCaseStateInfo> holder(new (std::nothrow) CAttachBackUpCaseStateInfo(device, input));
    if (!holder) return m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY), 0;
    CReqCaseBackUpSessionAttach request;
    request.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kAttachChannelKind));
    const int result = attachAndWait(*m_pManager, *holder, request, nWaitTime);
    if (result < 0) return m_pManager->SetLastError(static_cast<unsigned int>(result)), 0;
    CAttachBackUpCaseStateInfo* registered = holder.release();
    QXTools::CReadWriteMutexLock lock(m_csBackUpCaseStates, true);
    m_lstBackUpCaseStates.push_back(registered);
    return reinterpret_cast<long>(registered);
}

int CBurn::detachBackUpCaseState(CAttachBackUpCaseStateInfo* holder, const tagNET_IN_DETACH_CASE_BACK_UP_STATE& in,
                                 tagNET_OUT_DETACH_CASE_BACK_UP_STATE& out)
{
    int result;
    {
        CProtocolManager backup("CaseBackup", reinterpret_cast<long>(holder->GetDevice()), -1, 0);
        result = backup.RequestResponse(in, out, "detach");
    }
    CAsynCallInfo::Release(holder);
    return result;
}

int CBurn::DetachBackUpCaseState(long lAttachHandle, const tagNET_IN_DETACH_CASE_BACK_UP_STATE* in,
                                 tagNET_OUT_DETACH_CASE_BACK_UP_STATE* out, int)
{
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CAttachBackUpCaseStateInfo* holder = takeHolder(m_lstBackUpCaseStates, m_csBackUpCaseStates, lAttachHandle);
    return holder ? detachBackUpCaseState(holder, *in, *out) : static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
}

long CBurn::AttachCase(long lLoginID, const tagNET_IN_ATTACH_BURN_CASE* in, tagNET_OUT_ATTACH_BURN_CASE*, int nWaitTime)
{
    if (!lLoginID) return m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE), 0;
    if (!in || in->dwSize == 0) return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    tagNET_IN_ATTACH_BURN_CASE input;
    memset(&input, 0, sizeof input);
    input.dwSize = sizeof input;
    if (!InterfaceParamConvert(in, &input) || !input.cbBurnCase)
        return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    if (!m_pManager->IsMethodSupported(lLoginID, "BurnerSessionManager.attachCase", nWaitTime, nullptr))
        return m_pManager->SetLastError(CLIENT_ERR_NOT_OFFERED), 0;
    CReqBurnSessionManagerInstance instance;
    CReqBurnSessionManagerDestroy destroy;
    // The object outlives this call only when the subscription stands.
    CRpcObject object(lLoginID, m_pManager, &instance, nullptr, nWaitTime, true);
    const unsigned int objectId = object.GetObjectId();
    if (objectId == 0) return m_pManager->SetLastError(CLIENT_ERR_NO_REMOTE_OBJECT), 0;
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    std::unique_ptr<CBurnAttachCaseInfo> holder(new (std::nothrow) CBurnAttachCaseInfo(device, objectId, input));
    int result = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    if (holder) {
        CReqBurnSessionManagerAttachCase request;
        request.SetRequestInfo(GetReqPublicParam(lLoginID, objectId, kJsonRpcChannelKind));
        result = attachAndWait(*m_pManager, *holder, request, nWaitTime);
    }
    if (result < 0) {
        CRpcObject gone(lLoginID, m_pManager, nullptr, &destroy, 0, true);
        gone.SetObjectId(objectId);
        return m_pManager->SetLastError(static_cast<unsigned int>(result)), 0;
    }
    CBurnAttachCaseInfo* registered = holder.release();
    QXTools::CReadWriteMutexLock lock(m_csAttachCases, true);
    m_lstAttachCases.push_back(registered);
    return reinterpret_cast<long>(registered);
}

void CBurn::detachCase(CBurnAttachCaseInfo* holder)
{
    const long login = reinterpret_cast<long>(holder->GetDevice());
    CReqBurnSessionManagerDetachCase detach;
    detach.SetRequestInfo(GetReqPublicParam(login, holder->GetObjectId(), kJsonRpcChannelKind));
    m_pManager->JsonRpcCall(holder->GetDevice(), &detach, -1, nullptr, 0, nullptr, 0);
    {
        CReqBurnSessionManagerDestroy destroy;
        CRpcObject gone(login, m_pManager, nullptr, &destroy, 0, true);
        gone.SetObjectId(holder->GetObjectId());
    }
    CAsynCallInfo::Release(holder);
}

int CBurn::DetachCase(long lAttachHandle)
{
    CBurnAttachCaseInfo* holder = takeHolder(m_lstAttachCases, m_csAttachCases, lAttachHandle);
    if (!holder) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    detachCase(holder);
    return 0;
}

long CBurn::AttachBurnDevState(long lLoginID, const tagNET_IN_ATTACH_BURN_DEV_STATE* in,
                               tagNET_OUT_ATTACH_BURN_DEV_STATE*, int nWaitTime)
{
    // The size is checked before the callback is read: one it does not hold
    // whole is refused.
    if (in && !SizeCovers(in, &tagNET_IN_ATTACH_BURN_DEV_STATE::cbBurnDevState)) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "AttachBurnDevState pInParam dwSize member maybe wrong, value is [%d]", static_cast<int>(in->dwSize));
        return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    }
    if (!in || !in->cbBurnDevState) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "AttachBurnDevState pInParam or pInParam->cbBurnDevState is NULL");
        return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    }
    tagNET_IN_ATTACH_BURN_DEV_STATE input;
    memset(&input, 0, sizeof input);
    input.dwSize = sizeof input;
    _ParamConvert(*in, input);
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    std::unique_ptr<CBurnAttachDevStateInfo> holder(new (std::nothrow) CBurnAttachDevStateInfo(device, input, nWaitTime));
    if (!holder) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NO_MEMORY),
                "AttachBurnDevState new CBurnAttachDevStateInfo fail");
        return m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY), 0;
    }
    if (holder->GetObjectId() == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT),
                "AttachBurnDevState CBurnAttachDevStateInfo get instance fail");
        return m_pManager->SetLastError(CLIENT_ERR_NO_REMOTE_OBJECT), 0;
    }
    CReqRes<Request_attach<false>, reqres_default<false>> request("BurnerManager.attachBurnDevState");
    request.SetRequestInfo(GetReqPublicParam(lLoginID, holder->GetObjectId(), kJsonRpcChannelKind));
    const int result = attachAndWait(*m_pManager, *holder, request, nWaitTime);
    if (result == static_cast<int>(CLIENT_ERR_TIMEOUT))
        SDK_LOG(LOG_LEVEL_ERROR, result, "AttachBurnDevState JsonRpcCallAsyn wait response timeout");
    if (result < 0) return m_pManager->SetLastError(static_cast<unsigned int>(result)), 0;
    CBurnAttachDevStateInfo* registered = holder.release();
    QXTools::CReadWriteMutexLock lock(m_csAttachDevStates, true);
    m_lstAttachDevStates.push_back(registered);
    return reinterpret_cast<long>(registered);
}

void CBurn::detachBurnDevState(CBurnAttachDevStateInfo* holder)
{
    const long login = reinterpret_cast<long>(holder->GetDevice());
    CReqRes<Request_attach<false>, reqres_default<false>> detach("BurnerManager.detachBurnDevState");
    detach.SetRequestInfo(GetReqPublicParam(login, holder->GetObjectId(), kJsonRpcChannelKind));
    m_pManager->JsonRpcCall(holder->GetDevice(), &detach, -1, nullptr, 0, nullptr, 0);
    CAsynCallInfo::Release(holder); // destroys the manager object
}

int CBurn::DetachBurnDevState(long lAttachHandle)
{
    CBurnAttachDevStateInfo* holder = takeHolder(m_lstAttachDevStates, m_csAttachDevStates, lAttachHandle);
    if (!holder) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    detachBurnDevState(holder);
    return 0;
}
