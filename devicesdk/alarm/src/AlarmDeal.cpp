// Starting and stopping listens, and what the module closes for a device or
// at its stop.
#include "alarm/AlarmDeal.h"

#include <algorithm>
#include <new>

#include "ListenTask.h"
#include "Platform/SdkLog.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"

CAlarmDeal::CAlarmDeal(CManager* manager) : m_pManager(manager), m_pfnTick(&GetTickCountEx)
{
    if (manager) InstallStateReads(*manager);
}

// Inside a destructor the virtual call resolves to this class's own Uninit, so whatever is still
// open is closed here.
CAlarmDeal::~CAlarmDeal() { Uninit(); }

// A null source puts the real tick counter back, so m_pfnTick can be called without a check.
void CAlarmDeal::SetTickSource(TickSource source) { m_pfnTick = source ? source : &GetTickCountEx; }

// Goes through the full teardown, so calling it again ends any listen still running; the result is
// -1 if one of those channels fails to close.
int CAlarmDeal::Init() { return Uninit(); }

// The channel is closed before the task is freed. The entry is gone even when the close fails, so
// callers must drop every list pointer to it and cannot retry.
bool CAlarmDeal::closeEntry(ListenEntry* entry)
{
    const bool closed = entry->channel->close(entry->channel) != 0;
    alarmlisten::FreeTask(entry->task);
    delete entry;
    return closed;
}

// A failed close turns the result into -1 but does not stop the loop. The pending list holds the
// same pointers as the listen list, so it is only cleared, never freed separately.
int CAlarmDeal::Uninit()
{
    int result = 0;
    m_csListen.Lock();
    for (ListenEntry* entry : m_lstListen)
        if (!closeEntry(entry)) result = -1;
    m_lstListen.clear();
    m_lstPending.clear();
    m_csListen.UnLock();
    releaseAnalogAlarms(nullptr);
    releaseLowRateWPans(nullptr);
    releaseEventRestores(nullptr);
    return result;
}

int CAlarmDeal::CloseChannelOfDevice(afk_device_s* device)
{
    StopListen(reinterpret_cast<long>(device));
    // The release functions take null to mean every device, so a null device must not reach them.
    if (device) {
        releaseAnalogAlarms(device);
        releaseLowRateWPans(device);
        releaseEventRestores(device);
    }
    return 1;
}

// Call with m_csListen held. It matches on the channel's device rather than the task's, because
// plain listens have no task.
CAlarmDeal::ListenEntry* CAlarmDeal::findEntry(afk_device_s* device)
{
    for (ListenEntry* entry : m_lstListen)
        if (entry->channel->get_device(entry->channel) == device) return entry;
    return nullptr;
}

int CAlarmDeal::StartListen(long loginHandle) { return startListening(loginHandle, 0); }

int CAlarmDeal::StartListenEx(long loginHandle) { return startListening(loginHandle, 1); }

int CAlarmDeal::startListening(long loginHandle, int mode)
{
    auto* device = reinterpret_cast<afk_device_s*>(loginHandle);
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        if (mode == 1) SDK_LOG(0, static_cast<int>(0x90000009), "Invalid login handle:%p", static_cast<void*>(device));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    m_csListen.Lock();
    int result = 0;
    // One entry per device: a second start returns 0 and opens nothing, even when it asks for the
    // other mode.
    if (!findEntry(device)) {
        afk_alarm_channel_param_s param{&CAlarmDeal::DeviceStateFunc, m_pManager, mode};
        int error = 0;
        afk_channel_s* channel = device->open_channel(device, 6, &param, &error);
        __AFK_ASYN_LISTEN_DATA* task = nullptr;
        if (mode == 1) {
            task = new (std::nothrow) __AFK_ASYN_LISTEN_DATA{};
            if (task) task->device = device;
        }
        // Stays null if the channel, the task that mode 1 needs, or the entry itself is missing;
        // the branches below undo whichever parts were made.
        auto* entry = channel && (mode == 0 || task) ? new (std::nothrow) ListenEntry{channel, task} : nullptr;
        if (!channel) {
            alarmlisten::FreeTask(task);
            result = error;
        } else if (!entry) {
            alarmlisten::FreeTask(task);
            channel->close(channel);
            result = static_cast<int>(CLIENT_ERR_NO_MEMORY);
        } else {
            m_lstListen.push_back(entry);
            if (task) m_lstPending.push_back(entry);
        }
    }
    m_csListen.UnLock();
    return result;
}

int CAlarmDeal::StopListen(long loginHandle)
{
    auto* device = reinterpret_cast<afk_device_s*>(loginHandle);
    m_csListen.Lock();
    ListenEntry* entry = findEntry(device);
    int result = static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (entry) {
        // Both lists must let go of the entry before closeEntry deletes it.
        m_lstPending.remove(entry);
        m_lstListen.remove(entry);
        result = closeEntry(entry) ? 0 : static_cast<int>(CLIENT_ERR_CHANNEL_CLOSE_FAILED);
    }
    m_csListen.UnLock();
    return result;
}

int CAlarmDeal::GetEventIntanceByDevice(long loginHandle, unsigned int* object)
{
    auto* device = reinterpret_cast<afk_device_s*>(loginHandle);
    int found = 0;
    m_csListen.Lock();
    for (ListenEntry* entry : m_lstListen) {
        // Plain listens carry no task and are skipped, so a device listening in mode 0 gives 0.
        if (!entry->task || entry->task->device != device) continue;
        if (object) *object = entry->task->eventObject;
        found = 1;
        break;
    }
    m_csListen.UnLock();
    return found;
}

int CAlarmDeal::Reset(long loginHandle, unsigned int alarmType, int channel, int waitTime)
{
    // The cast also gives null when the slot holds a module of another type, which is answered as
    // not supported.
    auto* matrix = dynamic_cast<CMatrixFunMdl*>(m_pManager->Module(ModuleSlot::MatrixFunMdl));
    if (!matrix) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    return matrix->EventReset(loginHandle, alarmType, channel, waitTime);
}
