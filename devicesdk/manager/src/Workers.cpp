// The eleven worker threads: queue workers that sleep until a record is
// queued and deliver one record per wake-up with no manager lock held, the
// two timed workers that look at their work every 10 ms while they have any
// and sleep until some is queued otherwise, and the heartbeat thread whose
// 500 ms tick sends heartbeats, drives reconnection and sub-connection
// recovery, expires asynchronous calls and keeps the alarm server alive.
#include <pthread.h>

#include "manager/Manager.h"
#include "manager/ServerSet.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrinterface.h"
#include "qxdvr/qxdvr.h"

namespace {

const unsigned int kTickMs = 500;
const unsigned int kTimedWorkerMs = 10;
const unsigned int kForever = 0xFFFFFFFF;

int infoOf(afk_device_s* device, int code)
{
    int value = 0;
    device->get_info(device, code, &value);
    return value;
}

} // namespace

const CManager::WorkerSpec CManager::kWorkerSpecs[kWorkers] = {
    {"RoutineThread", &CManager::m_hDisconnectEvent, &CManager::DealDisconnCallback, nullptr},
    {"HeatBeatThread", nullptr, nullptr, nullptr},
    {"AsynRealPlay", &CManager::m_hAsynRealPlayEvent, &CManager::runAsynRealPlay, &CManager::asynRealPlayPending},
    {"CleanResThread", &CManager::m_hCleanResourceEvent, &CManager::DealCleanResource, nullptr},
    {"AsynLogin", &CManager::m_hAsynLoginEvent, &CManager::AllExecuteLoginTask, &CManager::loginTasksPending},
    {"AlarmDataThread", &CManager::m_hAlarmDataEvent, &CManager::DealAlarmDataCallback, nullptr},
    {"AutoRegiThread", &CManager::m_hAutoRegisterEvent, &CManager::DealAutoRegiCallback, nullptr},
    {"AutoRegiDisThrd", &CManager::m_hAutoRegisterDisconnectEvent, &CManager::DealAutoRegiDisCallback, nullptr},
    {"ResponseThread", &CManager::m_hResponseEvent, &CManager::DealResponseDataCallback, nullptr},
    {"NVDPlayback", &CManager::m_hNvdPositionEvent, &CManager::DealNVDPosCallback, nullptr},
    {"UpdateRecord", &CManager::m_hRecordUpdateEvent, &CManager::runRecordUpdate, nullptr},
};

unsigned int CManager::workerMain(void* argument)
{
    auto* start = static_cast<WorkerStart*>(argument);
    start->manager->runWorker(start->worker);
    return 0;
}

void CManager::runWorker(Worker worker)
{
    const WorkerSpec& spec = kWorkerSpecs[worker];
    if (worker == kHeartbeat) {
        while (WaitForSingleObjectEx(m_hExitEvent, kTickMs) != 0) HeartbeatTick();
        return;
    }
    if (spec.pending) {
        for (;;) {
            WaitForSingleObjectEx(this->*spec.event, (this->*spec.pending)() ? kTimedWorkerMs : kForever);
            if (m_bWorkersStopping.load()) return;
            (this->*spec.work)();
        }
    }
    // Each delivery signals its event again when it found a record, so a
    // burst drains one record per pass. An idle worker sleeps on its own
    // event; the stop signals it, and the stop is looked at first on every
    // wake.
    for (;;) {
        const bool signalled = WaitForSingleObjectEx(this->*spec.event, kForever) == 0;
        if (m_bWorkersStopping.load()) return;
        if (signalled) (this->*spec.work)();
    }
}

bool CManager::startWorkers()
{
    const Worker order[] = {kDisconnect,   kHeartbeat,    kAsynRealPlay,          kCleanResource,
                            kAsynLogin,    kAlarmData,    kAutoRegister,          kAutoRegisterDisconnect,
                            kResponse,     kNvdPosition,  kRecordUpdate};
    m_bHeartbeatDue = true;
    m_nTimeoutTicks = 0;
    m_nAlarmServerTicks = 0;
    for (Worker worker : order) {
        m_workerStarts[worker] = WorkerStart{this, worker};
        if (CreateThreadEx(m_threads[worker], 0, &CManager::workerMain, &m_workerStarts[worker], 0, nullptr) != 0)
            return false;
        // Named before Init returns, so the process lists every worker by name.
        pthread_setname_np(m_threads[worker].handle, kWorkerSpecs[worker].name);
    }
    return true;
}

// Joined, never cancelled: a cancelled worker could leave a queue or device
// lock held.
void CManager::stopWorkers()
{
    // A worker sleeping on its own event reads the flag when woken: the exit
    // event, a semaphore that each look takes and gives back, can read as
    // unset to one worker while another holds it. The signal left behind by
    // a worker that was busy costs one empty pass after the next start.
    m_bWorkersStopping = true;
    SetEventEx(m_hExitEvent);
    for (const WorkerSpec& spec : kWorkerSpecs)
        if (spec.event) SetEventEx(this->*spec.event);
    for (COSThread& thread : m_threads) {
        WaitForSingleObjectEx(thread, kForever);
        CloseThreadEx(thread);
    }
    ResetEventEx(m_hExitEvent);
    m_bWorkersStopping = false;
}

void CManager::forEachListedDevice(void (*step)(CManager&, afk_device_s*))
{
    m_csDevices.Lock();
    for (afk_device_s* device : m_lstDevices) {
        if (!device) break;
        step(*this, device);
    }
    m_csDevices.UnLock();
}

void CManager::HeartbeatTick()
{
    if (m_bHeartbeatDue) {
        AllSendHeartBeat();
        m_bHeartbeatDue = false;
    } else {
        m_bHeartbeatDue = true;
        if (m_cbAutoConnect.load()) AllDevExecuteTask();
    }
    Module(ModuleSlot::AlarmDeal)->OnHeartbeat();
    if (m_nTimeoutTicks >= 2) {
        AllAsynTimeoutDetect();
        m_nTimeoutTicks = 0;
    } else {
        ++m_nTimeoutTicks;
    }
    if (m_nAlarmServerTicks > 0) {
        AlarmServerHeartbeat();
        m_nAlarmServerTicks = 0;
    } else {
        ++m_nAlarmServerTicks;
    }
}

void CManager::AlarmServerHeartbeat()
{
    afk_prob_s* prob = m_pProb ? m_pProb : m_pTickProb;
    auto* server = dynamic_cast<CServerSet*>(Module(ModuleSlot::ServerSet));
    LockAlarmServerHeartbeat();
    if (prob) prob->_heart_beat(server ? server->ServerHandle() : 0);
    UnlockAlarmServerHeartbeat();
}

void CManager::AllSendHeartBeat()
{
    forEachListedDevice([](CManager&, afk_device_s* device) {
        if (infoOf(device, 17) != 1) device->set_info(device, 16, nullptr);
    });
}

void CManager::AllDevExecuteTask()
{
    forEachListedDevice([](CManager& manager, afk_device_s* device) {
        if (infoOf(device, 90) == 1) return;
        if (infoOf(device, 17) == 1) {
            device->set_info(device, 18, nullptr);
            return;
        }
        if (infoOf(device, 1) < 6) return;
        const int result = device->set_info(device, 43, nullptr);
        if (result != 2 && result != 3) return;
        // The channel needs a new connection id: 2 starts the query, 3 waits for it.
        afk_dynamic_param record{};
        device->get_info(device, 39, &record);
        if (result == 2) record.nTaskType = 6;
        manager.ExecuteDynamicTask(device, record);
    });
}

void CManager::AllAsynTimeoutDetect()
{
    forEachListedDevice([](CManager&, afk_device_s* device) { device->set_info(device, 23, nullptr); });
}
