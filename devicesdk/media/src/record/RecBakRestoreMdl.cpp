#include "media/record/RecBakRestoreMdl.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "../MediaLocked.h"
#include "RecBakRestoreJson.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "rpc/ProtocolManager.h"
#include "rpc/ReqRes.h"

namespace {

const int kNoMemory = static_cast<int>(0x80000001);
const int kInvalidHandle = static_cast<int>(0x80000004);
const int kBadParam = static_cast<int>(0x80000007);

using None = reqres_default<false>;

// A "recordBackupRestore" call without a remote instance, after the device
// confirmed it lists the method.
template <class In, class Out>
int call(afk_device_s* device, int nWaitTime, const In& in, Out& out, const char* method)
{
    if (!device) return kInvalidHandle;
    CProtocolManager manager("recordBackupRestore", reinterpret_cast<long>(device), nWaitTime, 0);
    manager.ListMethod(true);
    manager.Destroy(false);
    return manager.RequestResponse(in, out, method);
}

} // namespace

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
        m_pManager->SetLastError(static_cast<unsigned int>(kInvalidHandle));
        return 0;
    }
    None none;
    const int result = call(device, defaultWait(device), none, none, "start");
    if (result < 0) {
        m_pManager->SetLastError(static_cast<unsigned int>(result));
        return 0;
    }
    auto* session = new (std::nothrow) Session{device, 0};
    if (!session) {
        call(device, defaultWait(device), none, none, "stop");
        m_pManager->SetLastError(static_cast<unsigned int>(kNoMemory));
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
    if (found == m_lstSessions.end()) return kInvalidHandle;
    None none;
    const int result = call((*found)->device, defaultWait((*found)->device), none, none, "stop");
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

template <class In, class Valid>
int CRecBakRestoreMdl::sendTask(long lRestoreID, const In* pInParam, int nWaitTime, Valid valid, const char* method)
{
    if (!pInParam) return kBadParam;
    afk_device_s* device = deviceOf(lRestoreID);
    if (!device) return kInvalidHandle;
    In in{};
    in.dwSize = sizeof in;
    if (!_ParamConvert(*pInParam, in)) return kBadStructSize;
    if (!valid(in)) return kBadParam;
    None none;
    return call(device, nWaitTime, in, none, method);
}

int CRecBakRestoreMdl::AddTask(long lRestoreID, const tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK* pInParam,
                               int nWaitTime)
{
    return sendTask(lRestoreID, pInParam, nWaitTime, [](const tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK& in) {
        return in.pszDeviceID && in.pszDeviceID[0] && in.pnChannels && in.nChannelCount > 0;
    }, "addTask");
}

int CRecBakRestoreMdl::RemoveTask(long lRestoreID, const tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK* pInParam,
                                  int nWaitTime)
{
    return sendTask(lRestoreID, pInParam, nWaitTime, [](const tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK& in) {
        return in.pnTaskIDs && in.nTaskCount > 0;
    }, "removeTask");
}

int CRecBakRestoreMdl::GetTasks(long lRestoreID, const tagQX_IN_QUERY_RECORD_BACKUP_RESTORE_TASK*,
                                tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK* pOutParam, int nWaitTime)
{
    if (!pOutParam) return kBadParam;
    afk_device_s* device = deviceOf(lRestoreID);
    if (!device) return kInvalidHandle;
    tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK header{};
    header.dwSize = sizeof header;
    if (!_ParamConvert(*pOutParam, header)) return kBadStructSize;
    if (!header.pTasks || header.nMaxCount <= 0) return kBadParam;
    const uint32_t stride = header.pTasks->dwSize;
    if (stride < sizeof(uint32_t)) return kBadStructSize;

    std::vector<tagQX_RECORD_BACKUP_RESTORE_TASK> tasks(static_cast<size_t>(header.nMaxCount));
    RecBakRestoreTasks reply{tasks.data(), header.nMaxCount, 0};
    None none;
    const int result = call(device, nWaitTime, none, reply, "getTaskInfoAll");
    if (result < 0) return result;
    auto* element = reinterpret_cast<unsigned char*>(header.pTasks);
    for (int i = 0; i < reply.nCount; ++i, element += stride) {
        auto* target = reinterpret_cast<tagQX_RECORD_BACKUP_RESTORE_TASK*>(element);
        target->dwSize = stride;
        _ParamConvert(tasks[static_cast<size_t>(i)], *target);
    }
    header.nRetCount = reply.nCount;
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
