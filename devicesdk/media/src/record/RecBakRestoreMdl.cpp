#include "media/record/RecBakRestoreMdl.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "../MediaLocked.h"
#include "RecBakRestoreRequests.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

namespace {
const int kRestoreReplyBuffer = 10240;

} // namespace

int CRecBakRestoreMdl::send(afk_device_s* device, CReqRecBakRestorePdu& request, int nWaitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    auto* matrix = dynamic_cast<CMatrixFunMdl*>(m_pManager->Module(ModuleSlot::MatrixFunMdl));
    const long login = reinterpret_cast<long>(device);
    if (!matrix || !matrix->IsMethodSupported(login, request.GetMethod().c_str(), nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    const tagReqPublicParam pub = GetReqPublicParam(login, 0, kJsonRpcChannelKind);
    request.SetRequestInfo(pub);
    const int sequence = static_cast<int>(static_cast<unsigned int>(pub.nRequestId) >> 8);
    return matrix->BlockCommunicate(device, &request, sequence, nWaitTime, kRestoreReplyBuffer, nullptr, 0, 1);
}

int CRecBakRestoreMdl::defaultWait(afk_device_s* device)
{
    NET_PARAM net{};
    m_pManager->GetNetParameter(device, &net);
    return net.nWaittime;
}

long CRecBakRestoreMdl::Start(long lLoginID)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    CReqRecBakRestoreStart start;
    const int result = send(device, start, defaultWait(device));
    if (result < 0) {
        m_pManager->SetLastError(static_cast<unsigned int>(result));
        return 0;
    }
    auto* session = new (std::nothrow) Session{device, 0};
    if (!session) {
        CReqRecBakRestoreStop stop;
        send(device, stop, defaultWait(device));
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        return 0;
    }
    Locked lock(m_csLock);
    m_lstSessions.push_back(session);
    return reinterpret_cast<long>(session);
}

int CRecBakRestoreMdl::Stop(long lRestoreID)
{
    Locked lock(m_csLock);
    auto found = std::find(m_lstSessions.begin(), m_lstSessions.end(), reinterpret_cast<Session*>(lRestoreID));
    if (found == m_lstSessions.end()) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqRecBakRestoreStop stop;
    const int result = send((*found)->device, stop, defaultWait((*found)->device));
    // A device that refused the stop still runs the session: keep it.
    if (result < 0) return result;
    delete *found;
    m_lstSessions.erase(found);
    return result;
}

afk_device_s* CRecBakRestoreMdl::deviceOf(long lRestoreID)
{
    Locked lock(m_csLock);
    for (Session* session : m_lstSessions)
        if (reinterpret_cast<long>(session) == lRestoreID) return session->device;
    return nullptr;
}

template <class Request, class In, class Valid>
int CRecBakRestoreMdl::sendTask(long lRestoreID, const In* pInParam, int nWaitTime, Valid valid)
{
    if (!pInParam) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    afk_device_s* device = deviceOf(lRestoreID);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    In in{};
    in.dwSize = sizeof in;
    if (!_ParamConvert(*pInParam, in)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (!valid(in)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    Request request;
    const tagReqPublicParam none{};
    request.SetRequestInfo(none, in);
    return send(device, request, nWaitTime);
}

int CRecBakRestoreMdl::AddTask(long lRestoreID, const tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK* pInParam,
                               int nWaitTime)
{
    return sendTask<CReqRecBakRestoreAddTask>(lRestoreID, pInParam, nWaitTime,
                                              [](const tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK& in) {
        return in.pszDeviceID && in.pszDeviceID[0] && in.pnChannels && in.nChannelCount > 0;
    });
}

int CRecBakRestoreMdl::RemoveTask(long lRestoreID, const tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK* pInParam,
                                  int nWaitTime)
{
    return sendTask<CReqRecBakRestoreRemoveTask>(lRestoreID, pInParam, nWaitTime,
                                                 [](const tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK& in) {
        return in.pnTaskIDs && in.nTaskCount > 0;
    });
}

int CRecBakRestoreMdl::GetTasks(long lRestoreID, const tagQX_IN_QUERY_RECORD_BACKUP_RESTORE_TASK*,
                                tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK* pOutParam, int nWaitTime)
{
    if (!pOutParam) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    afk_device_s* device = deviceOf(lRestoreID);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK header{};
    header.dwSize = sizeof header;
    if (!_ParamConvert(*pOutParam, header)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (!header.pTasks || header.nMaxCount <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const uint32_t stride = header.pTasks->dwSize;
    if (stride < sizeof(uint32_t)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);

    CReqRecBakRestoreGetTask request;
    const int result = send(device, request, nWaitTime);
    if (result < 0) return result;
    auto* element = reinterpret_cast<unsigned char*>(header.pTasks);
    int count = 0;
    for (const tagQX_RECORD_BACKUP_RESTORE_TASK& task : request.Tasks()) {
        if (count == header.nMaxCount) break;
        auto* target = reinterpret_cast<tagQX_RECORD_BACKUP_RESTORE_TASK*>(element);
        target->dwSize = stride;
        _ParamConvert(task, *target);
        element += stride;
        ++count;
    }
    header.nReturnCount = count;
    _ParamConvert(header, *pOutParam);
    return result;
}

int CRecBakRestoreMdl::Uninit()
{
    Locked lock(m_csLock);
    for (Session* session : m_lstSessions) delete session;
    m_lstSessions.clear();
    return 0;
}

int CRecBakRestoreMdl::CloseChannelOfDevice(afk_device_s* device)
{
    Locked lock(m_csLock);
    m_lstSessions.remove_if([&](Session* session) {
        if (session->device != device) return false;
        delete session;
        return true;
    });
    return 0;
}
