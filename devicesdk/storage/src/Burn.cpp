#include "storage/Burn.h"

#include <cstring>
#include <new>

#include "BurnExchange.h"
#include "Platform/SdkLog.h"
#include "manager/HolderList.h"
#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "storage/AttachBackUpCaseStateInfo.h"
#include "storage/BurnAttachCaseInfo.h"
#include "storage/BurnAttachDevStateInfo.h"
#include "storage/BurnAttachStateInfo.h"
#include "storage/BurnFileUpload.h"
#include "storage/BurnSessionRequests.h"

namespace {
// A zeroed copy of the caller's versioned structure, as far as both sizes reach.
template <class T>
T sizedCopy(const T* in)
{
    T copy;
    memset(&copy, 0, sizeof copy);
    copy.dwSize = sizeof copy;
    if (in) InterfaceParamConvert(in, &copy);
    return copy;
}

// Unlinks every entry `remove` picks under the registry's write lock, and
// ends them after it (ending a holder waits for its running callback).
template <class T, class Pick, class End>
void sweep(std::list<T*>& list, QXTools::CReadWriteMutex& mutex, Pick remove, End end)
{
    std::list<T*> taken;
    {
        QXTools::CReadWriteMutexLock lock(mutex, true);
        taken = TakeWhere(list, remove);
    }
    for (T* entry : taken) end(entry);
}

} // namespace

CBurn::~CBurn()
{
    for (CBurnAttachStateInfo* holder : m_lstAttachStates) CAsynCallInfo::Release(holder);
    for (CBurnAttachCaseInfo* holder : m_lstAttachCases) CAsynCallInfo::Release(holder);
    for (CBurnAttachDevStateInfo* holder : m_lstAttachDevStates) CAsynCallInfo::Release(holder);
    for (CAttachBackUpCaseStateInfo* holder : m_lstBackUpCaseStates) CAsynCallInfo::Release(holder);
    for (CBurnFileUploadInfo* upload : m_lstFileUploads) delete upload;
    for (BurnSessionInfo* session : m_lstBurnSessions) delete session;
}

bool CBurn::findSession(long lBurnSession, BurnSessionInfo& found)
{
    QXTools::CReadWriteMutexLock lock(m_csBurnSessions, false);
    for (const BurnSessionInfo* session : m_lstBurnSessions)
        if (reinterpret_cast<long>(session) == lBurnSession) {
            found = *session;
            return true;
        }
    return false;
}

template <class Call>
int CBurn::withSession(long lBurnSession, const char* method, int checkWait, Call call)
{
    QXTools::CReadWriteMutexLock lock(m_csBurnSessions, false);
    const BurnSessionInfo* found = nullptr;
    for (const BurnSessionInfo* session : m_lstBurnSessions)
        if (reinterpret_cast<long>(session) == lBurnSession) found = session;
    if (!found) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!m_pManager->IsMethodSupported(reinterpret_cast<long>(found->device), method, checkWait, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    return call(*found, GetReqPublicParam(reinterpret_cast<long>(found->device), found->objectId, kJsonRpcChannelKind));
}

long CBurn::StartBurnSession(long lLoginID, const tagNET_IN_START_BURN_SESSION* in, tagNET_OUT_START_BURN_SESSION*,
                             int nWaitTime)
{
    if (!lLoginID) return m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE), 0;
    if (!in || in->dwSize == 0) return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    if (!m_pManager->IsMethodSupported(lLoginID, "BurnerSession.factory.instance", nWaitTime, nullptr))
        return m_pManager->SetLastError(CLIENT_ERR_NOT_OFFERED), 0;
    const tagNET_IN_START_BURN_SESSION input = sizedCopy(in);
    auto* session = new (std::nothrow) BurnSessionInfo{nullptr, 0};
    if (!session) return m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY), 0;
    CReqBurnSessionInstance instance;
    instance.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind), input.nSessionChannel);
    CRpcObject object(lLoginID, m_pManager, &instance, nullptr, nWaitTime, true);
    if (object.GetObjectId() == 0) {
        delete session;
        return m_pManager->SetLastError(CLIENT_ERR_NO_REMOTE_OBJECT), 0;
    }
    session->device = reinterpret_cast<afk_device_s*>(lLoginID);
    session->objectId = object.GetObjectId();
    QXTools::CReadWriteMutexLock lock(m_csBurnSessions, true);
    m_lstBurnSessions.push_back(session);
    return reinterpret_cast<long>(session);
}

void CBurn::destroySession(const BurnSessionInfo& session)
{
    CReqBurnSessionDestroy destroy;
    CRpcObject object(reinterpret_cast<long>(session.device), m_pManager, nullptr, &destroy, 0, true);
    object.SetObjectId(session.objectId);
}

int CBurn::StopBurnSession(long lBurnSession)
{
    QXTools::CReadWriteMutexLock lock(m_csBurnSessions, true);
    for (auto it = m_lstBurnSessions.begin(); it != m_lstBurnSessions.end(); ++it) {
        if (reinterpret_cast<long>(*it) != lBurnSession) continue;
        destroySession(**it);
        delete *it;
        m_lstBurnSessions.erase(it);
        return 0;
    }
    return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
}

int CBurn::StartBurn(long lBurnSession, const tagNET_IN_START_BURN* in, tagNET_OUT_START_BURN*, int nWaitTime)
{
    if (!lBurnSession) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "Invalid burn session handle!");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!in || in->dwSize == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "Invalid input param, pInParam is NULL or pInParam->dwSize is zero!");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const tagNET_IN_START_BURN input = sizedCopy(in);
    if (input.dwDevMask == 0 || input.nChannelCount == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "Invalid input param, stuInParam.dwDevMask is zero or stuInParam.nChannelCount is zero!");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return withSession(lBurnSession, "BurnerSession.start", nWaitTime,
                       [&](const BurnSessionInfo& session, const tagReqPublicParam& param) {
                           CReqBurnSessionStart request;
                           request.SetRequestInfo(param, &input);
                           return m_pManager->JsonRpcCall(session.device, &request, nWaitTime, nullptr, 0, nullptr, 0);
                       });
}

int CBurn::StopBurn(long lBurnSession)
{
    return withSession(lBurnSession, "BurnerSession.stop", burnexchange::kQuickCheckMs,
                       [&](const BurnSessionInfo& session, const tagReqPublicParam& param) {
                           CReqBurnSessionStop request;
                           request.SetRequestInfo(param);
                           return m_pManager->JsonRpcCall(session.device, &request, -1, nullptr, 0, nullptr, 0);
                       });
}

int CBurn::PauseBurn(long lBurnSession, unsigned int bPause)
{
    const char* method = bPause ? "BurnerSession.pause" : "BurnerSession.resume";
    return withSession(lBurnSession, method, burnexchange::kQuickCheckMs,
                       [&](const BurnSessionInfo& session, const tagReqPublicParam& param) {
                           CReqBurnPlain request(method);
                           request.SetRequestInfo(param);
                           return m_pManager->JsonRpcCall(session.device, &request, -1, nullptr, 0, nullptr, 0);
                       });
}

int CBurn::MarkTag(long lBurnSession, const tagNET_IN_BURN_MAAK_TAG* in, tagNET_OUT_BURN_MAAK_TAG*, int nWaitTime)
{
    // A missing input is sent as an empty description.
    const tagNET_IN_BURN_MAAK_TAG input = sizedCopy(in);
    return withSession(lBurnSession, "BurnerSession.markTag", nWaitTime,
                       [&](const BurnSessionInfo& session, const tagReqPublicParam& param) {
                           CReqBurnSessionMarkTag request;
                           request.SetRequestInfo(param, &input);
                           return m_pManager->JsonRpcCall(session.device, &request, nWaitTime, nullptr, 0, nullptr, 0);
                       });
}

int CBurn::ChangeDisk(long lBurnSession, const tagNET_IN_BURN_CHANGE_DISK* in, tagNET_OUT_BURN_CHANGE_DISK*,
                      int nWaitTime)
{
    if (!in || in->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const tagNET_IN_BURN_CHANGE_DISK input = sizedCopy(in);
    return withSession(lBurnSession, "BurnerSession.changeDisk", nWaitTime,
                       [&](const BurnSessionInfo& session, const tagReqPublicParam& param) {
                           CReqBurnSessionChangeDisk request;
                           request.SetRequestInfo(param, input.emAction);
                           return m_pManager->JsonRpcCall(session.device, &request, nWaitTime, nullptr, 0, nullptr, 0);
                       });
}

int CBurn::GetState(long lBurnSession, const tagNET_IN_BURN_GET_STATE*, tagNET_OUT_BURN_GET_STATE* out, int nWaitTime)
{
    if (!out || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return withSession(lBurnSession, "BurnerSession.getState", nWaitTime,
                       [&](const BurnSessionInfo& session, const tagReqPublicParam& param) {
                           CReqBurnSessionGetState request;
                           request.SetRequestInfo(param);
                           const int result =
                               m_pManager->JsonRpcCall(session.device, &request, nWaitTime, nullptr, 0, nullptr, 0);
                           if (result >= 0) InterfaceParamConvert(&request.GetState(), out);
                           return result;
                       });
}

int CBurn::GetBurnSessionNum(long lLoginID, int& count, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!m_pManager->IsMethodSupported(lLoginID, "BurnerSessionManager.getSessionNum", nWaitTime, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CReqBurnSessionManagerInstance instance;
    CReqBurnSessionManagerDestroy destroy;
    CRpcObject object(lLoginID, m_pManager, &instance, &destroy, nWaitTime, true);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    CReqBurnSessionManagerGetSessionNum request;
    request.SetRequestInfo(GetReqPublicParam(lLoginID, object.GetObjectId(), kJsonRpcChannelKind));
    const int result =
        m_pManager->JsonRpcCall(reinterpret_cast<afk_device_s*>(lLoginID), &request, nWaitTime, nullptr, 0, nullptr, 0);
    if (result >= 0) count = request.GetSessionNum();
    return result;
}

template <class Pick>
void CBurn::sweepAll(Pick pick)
{
    sweep(m_lstAttachStates, m_csAttachStates, [&](CBurnAttachStateInfo* holder) { return pick(holder->GetDevice()); },
          [this](CBurnAttachStateInfo* holder) { detachState(holder); });
    sweep(m_lstAttachCases, m_csAttachCases, [&](CBurnAttachCaseInfo* holder) { return pick(holder->GetDevice()); },
          [this](CBurnAttachCaseInfo* holder) { detachCase(holder); });
    sweep(m_lstAttachDevStates, m_csAttachDevStates,
          [&](CBurnAttachDevStateInfo* holder) { return pick(holder->GetDevice()); },
          [this](CBurnAttachDevStateInfo* holder) { detachBurnDevState(holder); });
    sweep(m_lstFileUploads, m_csFileUploads, [&](CBurnFileUploadInfo* upload) { return pick(upload->device); },
          [this](CBurnFileUploadInfo* upload) { endUpload(upload); });
    sweep(m_lstBurnSessions, m_csBurnSessions, [&](BurnSessionInfo* session) { return pick(session->device); },
          [this](BurnSessionInfo* session) {
              destroySession(*session);
              delete session;
          });
    const tagNET_IN_DETACH_CASE_BACK_UP_STATE in{sizeof in};
    tagNET_OUT_DETACH_CASE_BACK_UP_STATE out{sizeof out};
    sweep(m_lstBackUpCaseStates, m_csBackUpCaseStates,
          [&](CAttachBackUpCaseStateInfo* holder) { return pick(holder->GetDevice()); },
          [&](CAttachBackUpCaseStateInfo* holder) { detachBackUpCaseState(holder, in, out); });
}

int CBurn::Uninit()
{
    sweepAll([](afk_device_s*) { return true; });
    return 0;
}

int CBurn::CloseChannelOfDevice(afk_device_s* device)
{
    sweepAll([device](afk_device_s* owner) { return owner == device; });
    return 0;
}
