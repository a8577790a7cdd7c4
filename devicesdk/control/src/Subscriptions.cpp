// The control module's kept-channel subscriptions: the records it keeps in
// one list per kind until they are detached, their device goes or the SDK
// shuts down. The requests are the registered calls' business.
#include <algorithm>
#include <list>

#include "KeptChannel.h"
#include "control/DevControl.h"
#include "manager/RegisteredCalls.h"
#include "control/SubscriptionCalls.h"
#include "manager/CommunicateInfo.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

int attachNotBuilt(CManager&, ControlSubscription, long, const void*, void*, int, CCommunicateInfo**)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
void detachNotBuilt(CManager&, ControlSubscription, CCommunicateInfo*) {}

bool channelOf(const CCommunicateInfo* info, afk_device_s* device)
{
    afk_channel_s* channel = info->m_pChannel;
    return channel && channel->get_device ? channel->get_device(channel) == device : info->m_pDevice == device;
}

} // namespace

SubscriptionCalls::SubscriptionCalls() : Attach(attachNotBuilt), Detach(detachNotBuilt) {}

void SetSubscriptionCalls(const SubscriptionCalls& calls) { RegisteredSlot<SubscriptionCalls>().Set(calls); }

ControlList<CCommunicateInfo>& CDevControl::subscriptions(ControlSubscription kind)
{
    switch (kind) {
    case ControlSubscription::CameraState: return m_lstCameraState;
    case ControlSubscription::PtzViewRange: return m_lstPtzViewRange;
    case ControlSubscription::PtzStatus: return m_lstPtzStatus;
    case ControlSubscription::BusState: return m_lstBusState;
    case ControlSubscription::CAN: return m_lstCAN;
    case ControlSubscription::RecordUpdater: break;
    }
    return m_lstRecordUpdater;
}

long CDevControl::attachSubscription(ControlSubscription kind, long lLoginID, const void* pInParam, void* pOutParam,
                                     int nWaitTime)
{
    CCommunicateInfo* info = nullptr;
    const int result = RegisteredSlot<SubscriptionCalls>().Get().Attach(*m_pManager, kind, lLoginID, pInParam, pOutParam, nWaitTime, &info);
    if (result != 0 || !info) {
        m_pManager->SetLastError(static_cast<unsigned int>(result ? result : static_cast<int>(CLIENT_ERR_NO_MEMORY)));
        return 0;
    }
    ControlList<CCommunicateInfo>& list = subscriptions(kind);
    list.lock.Lock();
    list.items.push_back(info);
    list.lock.UnLock();
    return reinterpret_cast<long>(info);
}

int CDevControl::detachSubscription(ControlSubscription kind, long lAttachHandle)
{
    ControlList<CCommunicateInfo>& list = subscriptions(kind);
    list.lock.Lock();
    auto found = std::find(list.items.begin(), list.items.end(), reinterpret_cast<CCommunicateInfo*>(lAttachHandle));
    CCommunicateInfo* info = lAttachHandle && found != list.items.end() ? *found : nullptr;
    if (info) list.items.erase(found);
    list.lock.UnLock();
    if (!info) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    RegisteredSlot<SubscriptionCalls>().Get().Detach(*m_pManager, kind, info);
    ReleaseKeptChannel(info);
    return 1;
}

void CDevControl::endSubscriptions(ControlSubscription kind, afk_device_s* device, bool detach)
{
    ControlList<CCommunicateInfo>& list = subscriptions(kind);
    std::list<CCommunicateInfo*> ended;
    list.lock.Lock();
    for (auto it = list.items.begin(); it != list.items.end();) {
        if (device && !channelOf(*it, device)) {
            ++it;
            continue;
        }
        ended.push_back(*it);
        it = list.items.erase(it);
    }
    list.lock.UnLock();
    const SubscriptionCalls calls = RegisteredSlot<SubscriptionCalls>().Get();
    for (CCommunicateInfo* info : ended) {
        if (detach) calls.Detach(*m_pManager, kind, info);
        ReleaseKeptChannel(info);
    }
}

long CDevControl::AttachCameraState(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return attachSubscription(ControlSubscription::CameraState, lLoginID, pInParam, pOutParam, nWaitTime);
}

int CDevControl::DetachCameraState(long lAttachHandle)
{
    return detachSubscription(ControlSubscription::CameraState, lAttachHandle);
}

long CDevControl::AttachPtzViewRangeState(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return attachSubscription(ControlSubscription::PtzViewRange, lLoginID, pInParam, pOutParam, nWaitTime);
}

int CDevControl::DetachPtzViewRangeState(long lAttachHandle)
{
    return detachSubscription(ControlSubscription::PtzViewRange, lAttachHandle);
}

long CDevControl::AttachPTZStatusProc(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return attachSubscription(ControlSubscription::PtzStatus, lLoginID, pInParam, pOutParam, nWaitTime);
}

int CDevControl::DetachPTZStatusProc(long lAttachHandle)
{
    return detachSubscription(ControlSubscription::PtzStatus, lAttachHandle);
}

long CDevControl::AttachBusState(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return attachSubscription(ControlSubscription::BusState, lLoginID, pInParam, pOutParam, nWaitTime);
}

int CDevControl::DetachBusState(long lAttachHandle)
{
    return detachSubscription(ControlSubscription::BusState, lAttachHandle);
}

long CDevControl::AttachRecordUpdater(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return attachSubscription(ControlSubscription::RecordUpdater, lLoginID, pInParam, pOutParam, nWaitTime);
}

int CDevControl::DetachRecordUpdater(long lAttachHandle)
{
    return detachSubscription(ControlSubscription::RecordUpdater, lAttachHandle);
}

long CDevControl::AttachCAN(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return attachSubscription(ControlSubscription::CAN, lLoginID, pInParam, pOutParam, nWaitTime);
}

int CDevControl::DetachCAN(long lAttachHandle)
{
    return detachSubscription(ControlSubscription::CAN, lAttachHandle);
}
