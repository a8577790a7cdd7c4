// The serial devices behind a device's ports: the attachment to their
// pushed data (kept in the module's list until detached or the device goes),
// the data exchange and the device count, carried out by the status family.
#include <algorithm>

#include "KeptChannel.h"
#include "manager/CommDeviceCalls.h"
#include "control/DevControl.h"
#include "manager/RegisteredCalls.h"
#include "manager/CommunicateInfo.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

int attachNotBuilt(CManager&, long, const void*, int, CCommunicateInfo**)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
int exchangeNotBuilt(CManager&, long, const void*, int, long*) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }
int countNotBuilt(CManager&, long, char*, int, int*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

} // namespace

CommDeviceCalls::CommDeviceCalls() : Attach(attachNotBuilt), Exchange(exchangeNotBuilt), Count(countNotBuilt) {}

void SetCommDeviceCalls(const CommDeviceCalls& calls) { RegisteredSlot<CommDeviceCalls>().Set(calls); }

long CDevControl::AttachDevComm(long lLoginID, const void* pInParam, void*, int nWaitTime)
{
    CCommunicateInfo* info = nullptr;
    const int result = RegisteredSlot<CommDeviceCalls>().Get().Attach(*m_pManager, lLoginID, pInParam, nWaitTime, &info);
    if (result != 0 || !info) {
        m_pManager->SetLastError(static_cast<unsigned int>(result ? result : static_cast<int>(CLIENT_ERR_NO_MEMORY)));
        return 0;
    }
    m_lstDevComm.lock.Lock();
    m_lstDevComm.items.push_back(info);
    m_lstDevComm.lock.UnLock();
    return reinterpret_cast<long>(info);
}

int CDevControl::DetachDevComm(long lAttachHandle)
{
    m_lstDevComm.lock.Lock();
    auto& items = m_lstDevComm.items;
    auto found = std::find(items.begin(), items.end(), reinterpret_cast<CCommunicateInfo*>(lAttachHandle));
    CCommunicateInfo* info = lAttachHandle && found != items.end() ? *found : nullptr;
    if (info) items.erase(found);
    m_lstDevComm.lock.UnLock();
    if (!info) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    ReleaseKeptChannel(info); // the close sends the detach and the object's destroy
    return 0;
}

void CDevControl::detachDevComms(afk_device_s* device)
{
    m_lstDevComm.lock.Lock();
    std::list<CCommunicateInfo*> ended;
    auto& items = m_lstDevComm.items;
    for (auto it = items.begin(); it != items.end();) {
        if (device && (*it)->m_pDevice != device) {
            ++it;
            continue;
        }
        ended.push_back(*it);
        it = items.erase(it);
    }
    m_lstDevComm.lock.UnLock();
    for (CCommunicateInfo* info : ended) ReleaseKeptChannel(info);
}

long CDevControl::ExChangeData(long lLoginID, const void* pInParam, void*, int nWaitTime)
{
    long channel = 0;
    const int result = RegisteredSlot<CommDeviceCalls>().Get().Exchange(*m_pManager, lLoginID, pInParam, nWaitTime, &channel);
    if (result != 0) {
        m_pManager->SetLastError(static_cast<unsigned int>(result));
        return 0;
    }
    return channel;
}

int CDevControl::getCommCount(long lLoginID, char* buffer, int length, int* returned, int waitTime)
{
    return RegisteredSlot<CommDeviceCalls>().Get().Count(*m_pManager, lLoginID, buffer, length, returned, waitTime);
}
