// Record backup and restore on a recorder: a session in which the caller
// adds and removes copy tasks (a source device, its channels, a time window)
// and reads every task with its state, over the device's
// "recordBackupRestore" methods.
#pragma once

#include <cstdint>
#include <list>

#include "Platform/qxmutex.h"
#include "Utils/TimeFunctions.h"
#include "manager/ManagerModule.h"
#include "devicesdk/FilesSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"

class CManager;
class afk_device_s;

static_assert(sizeof(tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK) == 80, "caller's structure");

static_assert(sizeof(tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK) == 24, "caller's structure");

static_assert(sizeof(tagQX_RECORD_BACKUP_RESTORE_TASK) == 192, "caller's structure");

static_assert(sizeof(tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK) == 24, "caller's structure");

class CRecBakRestoreMdl : public IManagerModule {
public:
    explicit CRecBakRestoreMdl(CManager* manager) : m_pManager(manager) {}
    ~CRecBakRestoreMdl() override { Uninit(); }
    CRecBakRestoreMdl(const CRecBakRestoreMdl&) = delete;
    CRecBakRestoreMdl& operator=(const CRecBakRestoreMdl&) = delete;

    int Init() override { return 0; }
    // Drops every session without telling the devices.
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s* device) override;

    // A restore handle, 0 with the last error set.
    long Start(long lLoginID);
    int Stop(long lRestoreID);
    int AddTask(long lRestoreID, const tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK* pInParam, int nWaitTime);
    int RemoveTask(long lRestoreID, const tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK* pInParam, int nWaitTime);
    int GetTasks(long lRestoreID, const tagQX_IN_QUERY_RECORD_BACKUP_RESTORE_TASK* pInParam,
                 tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK* pOutParam, int nWaitTime);

private:
    struct Session {
        afk_device_s* device;
        uint32_t nObjectId;
    };
    // The session's device, null when the handle is unknown.
    afk_device_s* deviceOf(long lRestoreID);
    int defaultWait(afk_device_s* device);
    // Checks and sends one task request of the session.
    template <class Request, class In, class Valid>
    int sendTask(long lRestoreID, const In* pInParam, int nWaitTime, Valid valid);
    // The request with a new id on object 0, once the device listed its method.
    int send(afk_device_s* device, class CReqRecBakRestorePdu& request, int nWaitTime);

    CManager* m_pManager;
    std::list<Session*> m_lstSessions;
    QXMutex m_csLock;
};
