// The list of logged-in devices: a login handle is valid exactly while its
// device is listed; calls hold a reference for their duration and logout
// waits until only the list's reference remains.
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "ManagerLog.h"
#include "ModuleTable.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "qxdvr/qxdvr.h"
#include "DeviceInfoKinds.h"

namespace {

std::string serialOf(afk_device_s* device)
{
    afk_autoreg_identity info{};
    device->get_info(device, kInfoRegistration, &info);
    return std::string(info.szSerial, strnlen(info.szSerial, sizeof info.szSerial));
}

int referenceCount(afk_device_s* device)
{
    return device->dev_refvalue(device).value;
}

// Which thread is inside a call on which device, so that a logout from
// within such a call fails instead of waiting for itself.
thread_local std::list<afk_device_s*> t_devicesInUse;

} // namespace

int CManager::IsDeviceValid(afk_device_s* device, int addRef)
{
    // A forked copy's list is the parent's, and its lock may have been held
    // at the fork: no handle is valid there, and the lock is not touched.
    if (IsForkedCopy()) return -1;
    m_csDevices.Lock();
    const bool listed = std::find(m_lstDevices.begin(), m_lstDevices.end(), device) != m_lstDevices.end();
    if (listed && addRef == 1) {
        device->dev_addref(device);
        t_devicesInUse.push_back(device);
    }
    m_csDevices.UnLock();
    return listed ? 0 : -1;
}

void CManager::EndDeviceUse(afk_device_s* device)
{
    auto it = std::find(t_devicesInUse.begin(), t_devicesInUse.end(), device);
    if (it != t_devicesInUse.end()) t_devicesInUse.erase(it);
    device->dev_decref(device);
}

void CManager::listDevice(afk_device_s* device)
{
    m_csDevices.Lock();
    addListed(device);
    device->dev_addref(device);
    m_csDevices.UnLock();
}

bool CManager::unlistDevice(afk_device_s* device)
{
    m_csDevices.Lock();
    const bool listed = std::find(m_lstDevices.begin(), m_lstDevices.end(), device) != m_lstDevices.end();
    removeListed(device);
    m_csDevices.UnLock();
    if (listed) device->dev_decref(device);
    return listed;
}

void CManager::removeListed(afk_device_s* device)
{
    m_lstDevices.remove(device);
    std::lock_guard<std::mutex> serials(m_serialLock);
    m_loginSerials.erase(device);
    if (m_pReportedLogin == device) m_pReportedLogin = nullptr;
}

void CManager::addListed(afk_device_s* device)
{
    m_lstDevices.push_back(device);
    std::lock_guard<std::mutex> serials(m_serialLock);
    m_loginSerials[device] = ++m_nLastLoginSerial;
}

unsigned long long CManager::listedSerial(afk_device_s* device)
{
    std::lock_guard<std::mutex> serials(m_serialLock);
    const auto it = m_loginSerials.find(device);
    return it == m_loginSerials.end() ? 0 : it->second;
}

void CManager::AddDevice(afk_device_s* device)
{
    listDevice(device);
    int done = 0;
    device->set_info(device, kInfoLoginPending, &done);
}

size_t CManager::DeviceCount()
{
    m_csDevices.Lock();
    const size_t n = m_lstDevices.size();
    m_csDevices.UnLock();
    return n;
}

int CManager::Logout_Dev(long handle)
{
    // The login a forked copy lists is the parent's: nothing of it is closed.
    if (IsForkedCopy()) return static_cast<int>(CLIENT_ERR_NOT_INITIALISED);
    auto* device = reinterpret_cast<afk_device_s*>(handle);
    // The wait below has no bound: a thread that itself holds the device
    // would wait for ever, so its logout is refused.
    const long held = std::count(t_devicesInUse.begin(), t_devicesInUse.end(), device);
    m_csDevices.Lock();
    for (;;) {
        if (std::find(m_lstDevices.begin(), m_lstDevices.end(), device) == m_lstDevices.end()) {
            m_csDevices.UnLock();
            return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
        }
        if (referenceCount(device) <= 1 + held) break;
        m_csDevices.UnLock();
        usleep(10000);
        m_csDevices.Lock();
    }
    if (held > 0) {
        m_csDevices.UnLock();
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_HANDLE),
                "Logout of a device the calling thread holds");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    const std::string serial = serialOf(device);
    if (!serial.empty()) m_setAutoRegSerials.erase(serial);
    removeListed(device);
    m_csDevices.UnLock();
    // What was queued for this login goes with it, and one being told ends
    // before the caller may take the handle value for a new login.
    dropQueuedLinkReports(device);
    if (DeleteDevice(device) < 0) return static_cast<int>(CLIENT_ERR_CLEANUP_FAILED);
    const int closed = device->close(device);
    device->dev_decref(device);
    return closed < 0 ? static_cast<int>(CLIENT_ERR_DEVICE_CLOSE_FAILED) : 0;
}

int CManager::DeleteDevice(afk_device_s* device)
{
    bool failed = false;
    for (ModuleSlot slot : mgrmodules::kCloseDeviceOrder)
        if (Module(slot)->CloseChannelOfDevice(device) < 0) failed = true;
    m_alarms.mutex.Lock();
    ClearAlarm(device);
    m_alarms.mutex.UnLock();
    return failed ? static_cast<int>(CLIENT_ERR_CLEANUP_FAILED) : 0;
}

int CManager::AddAutoRegDevToDevList(afk_device_s* device)
{
    if (!device) return -1;
    m_csDevices.Lock();
    const std::string serial = serialOf(device);
    const bool added = !serial.empty() && m_setAutoRegSerials.insert(serial).second;
    if (added) {
        addListed(device);
        device->dev_addref(device);
    }
    m_csDevices.UnLock();
    return added ? 0 : -1;
}

void CManager::DeleteAutoRegDevFromDevList(afk_device_s* device)
{
    if (!device) return;
    m_csDevices.Lock();
    const std::string serial = serialOf(device);
    if (!serial.empty()) m_setAutoRegSerials.erase(serial);
    removeListed(device);
    device->dev_decref(device);
    m_csDevices.UnLock();
}
