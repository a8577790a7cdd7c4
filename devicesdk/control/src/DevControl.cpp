// The module object: its lists, the answer callbacks of the binary
// commands, and the release of everything it holds at shut-down and when a
// device goes away.
#include "control/DevControl.h"

#include <cstdint>

#include "ControlRecords.h"
#include "CallState.h"
#include "ListLocks.h"
#include "RemoteCameraHolder.h"
#include "HeatMapRawStreamAttach.h"
#include "RemoteFileUpload.h"
#include "control/SubscriptionCalls.h"
#include "PosTrade.h"
#include "manager/HolderList.h"
#include "manager/Manager.h"
#include "manager/ReceiveData.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"

namespace {

// The device's own "busy" answer to a control command.
const int kAnswerBusy = static_cast<int>(0x9009000B);

// The state reads device configuration hands to this module.
int controlStateRead(CManager& manager, afk_device_s* device, int type, char* buffer, int length, int* returned,
                     int waitMs)
{
    auto* control = dynamic_cast<CDevControl*>(manager.Module(ModuleSlot::DevControl));
    if (!control) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    if (type == 89) return control->QueryUpgradeState(reinterpret_cast<long>(device), buffer, length, returned, waitMs);
    if (type == 85) return control->getCommCount(reinterpret_cast<long>(device), buffer, length, returned, waitMs);
    if (type == 0x1564 || type == 0x156F || type == 0x159 || type == 0x1561 || type == 0x158 || type == 0x1572)
        return control->Seams().PeripheralState(manager, device, type, buffer, length, returned, waitMs);
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

int controlDevice(CManager& manager, long login, int type, void* param, int waitMs)
{
    auto* control = dynamic_cast<CDevControl*>(manager.Module(ModuleSlot::DevControl));
    return control ? control->ControlDevice(login, type, param, waitMs) : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

// Whether a record's channel belongs to `device`.
bool channelOf(afk_channel_s* channel, afk_device_s* device)
{
    return channel && channel->get_device && channel->get_device(channel) == device;
}

} // namespace

CDevControl::CDevControl(CManager* manager) : m_pManager(manager)
{
    if (!m_pManager) return;
    ManagerModuleHooks& hooks = m_pManager->ModuleHooks();
    hooks.ControlStateRead = &controlStateRead;
    hooks.ControlDevice = &controlDevice;
}

CDevControl::~CDevControl() = default;

int CDevControl::DevControlFunc(void*, unsigned char*, unsigned int, void* answer, void* user)
{
    auto* wait = static_cast<receivedata_s*>(user);
    if (!wait) return -1;
    wait->result = static_cast<int>(reinterpret_cast<intptr_t>(answer));
    SetEventEx(wait->hRecEvt);
    return 1;
}

int CDevControl::ConfigCBFunc(void*, unsigned char*, unsigned int length, void*, void* user)
{
    auto* wait = static_cast<receivedata_s*>(user);
    if (!wait) return -1;
    wait->result = length == 1 ? 0 : -1;
    SetEventEx(wait->hRecEvt);
    return 1;
}

int CDevControl::controlCommand(afk_device_s* device, void* block, receivedata_s& wait, int waitMs, bool answerFive)
{
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, 7, block, &error);
    if (!channel) return error;
    if (waitMs < 0) {
        channel->close(channel);
        ResetEventEx(wait.hRecEvt);
        return 0;
    }
    const int waited = WaitForSingleObjectEx(wait.hRecEvt, static_cast<unsigned int>(waitMs));
    channel->close(channel);
    ResetEventEx(wait.hRecEvt);
    if (waited != 0) return static_cast<int>(CLIENT_ERR_TIMEOUT);
    switch (wait.result) {
    case 0: return 0;
    case 1: return static_cast<int>(CLIENT_ERR_REFUSED);
    case 2: return static_cast<int>(CLIENT_ERR_DEVICE_DECLINED);
    case kAnswerBusy: return static_cast<int>(CLIENT_ERR_DEVICE_BUSY);
    case 5:
        if (answerFive) return static_cast<int>(CLIENT_ERR_DEVICE_ANSWER_5);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    default: return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
}

void CDevControl::releaseTransCom(st_TransCom_Info* info, int& result)
{
    // The close waits for a callback that is running; the last reference frees.
    if (!info->channel->close(info->channel)) result = -1;
    if (--info->references == 0) delete info;
}

void CDevControl::releaseUpgrade(st_Upgrade_Info* info, int& result)
{
    // The close waits for a callback that is running; the last reference frees.
    if (!info->channel->close(info->channel)) result = -1;
    if (--info->references == 0) delete info;
}

// Detaches and deletes every holder of a list (of one device, when given).
// Holders are ended after the lock is given back (see manager/HolderList.h).
template <class Record, class Lock>
void CDevControl::detachAll(ControlList<Record, Lock>& list, afk_device_s* device, int (CDevControl::*detach)(Record*))
{
    listlock::Take(list.lock);
    std::list<Record*> taken =
        TakeWhere(list.items, [device](Record* record) { return !device || record->GetDevice() == device; });
    listlock::Give(list.lock);
    for (Record* record : taken) {
        (this->*detach)(record);
        CAsynCallInfo::Release(record);
    }
}

template <class Record, class Lock>
int CDevControl::detachOne(ControlList<Record, Lock>& list, long handle, int (CDevControl::*detach)(Record*))
{
    listlock::Take(list.lock);
    Record* record = TakeListed(list.items, handle);
    listlock::Give(list.lock);
    if (!record) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int result = (this->*detach)(record);
    CAsynCallInfo::Release(record);
    return result;
}

int CDevControl::PosTradeDetach(long lAttachHandle)
{
    return detachOne(m_lstPosTrade, lAttachHandle, &CDevControl::DoPosTradeInfo);
}

int CDevControl::VideoTalkPhoneCallStateDetach(long lAttachHandle)
{
    return detachOne(m_lstVTPCallState, lAttachHandle, &CDevControl::DoVideoTalkPhoneCallState);
}

int CDevControl::DetachRemoteCameraState(long lAttachHandle)
{
    return detachOne(m_lstRemoteCameraState, lAttachHandle, &CDevControl::DoDetachRemoteCameraState);
}

int CDevControl::DetachUAVInfo(long lAttachHandle)
{
    return detachOne(m_lstUAVInfo, lAttachHandle, &CDevControl::DoDetachUAVInfo);
}

int CDevControl::DetachUAVParam(long lAttachHandle)
{
    return detachOne(m_lstUAVParam, lAttachHandle, &CDevControl::DoDetachUAVParam);
}

int CDevControl::DetachUAVMissionState(long lAttachHandle)
{
    return detachOne(m_lstUAVMissionState, lAttachHandle, &CDevControl::DoDetachUAVMissionState);
}

int CDevControl::DetachHeatMapRawStream(long lAttachHandle)
{
    return detachOne(m_lstHeatMapRawStream, lAttachHandle, &CDevControl::DoDetachHeatMapRawStream);
}

void CDevControl::releaseRemoteUploads(afk_device_s* device)
{
    std::list<st_RemoteFileUpload_Info*> ended;
    m_lstUploadRemoteFile.lock.Lock();
    for (auto it = m_lstUploadRemoteFile.items.begin(); it != m_lstUploadRemoteFile.items.end();) {
        if (device && (*it)->device != device) {
            ++it;
            continue;
        }
        ended.push_back(*it);
        it = m_lstUploadRemoteFile.items.erase(it);
    }
    m_lstUploadRemoteFile.lock.UnLock();
    for (st_RemoteFileUpload_Info* info : ended) releaseRemoteUpload(info);
}

int CDevControl::Uninit()
{
    int result = 0;
    m_lstTransCom.lock.Lock();
    for (st_TransCom_Info* info : m_lstTransCom.items) releaseTransCom(info, result);
    m_lstTransCom.items.clear();
    m_lstTransCom.lock.UnLock();

    m_lstUpgrade.lock.Lock();
    for (st_Upgrade_Info* info : m_lstUpgrade.items) releaseUpgrade(info, result);
    m_lstUpgrade.items.clear();
    m_lstUpgrade.lock.UnLock();

    // The record-updater attaches stay until their device goes.
    m_seams.EndBurnerRoad(nullptr);
    for (ControlSubscription kind : {ControlSubscription::CameraState, ControlSubscription::PtzViewRange,
                                     ControlSubscription::PtzStatus, ControlSubscription::CAN,
                                     ControlSubscription::BusState})
        endSubscriptions(kind, nullptr, true);
    releaseRemoteUploads(nullptr);
    detachAll(m_lstPosTrade, nullptr, &CDevControl::DoPosTradeInfo);
    detachAll(m_lstVTPCallState, nullptr, &CDevControl::DoVideoTalkPhoneCallState);
    detachDevComms(nullptr);
    detachMasterSlaveGroups(nullptr);
    detachAll(m_lstRemoteCameraState, nullptr, &CDevControl::DoDetachRemoteCameraState);
    detachAll(m_lstHeatMapRawStream, nullptr, &CDevControl::DoDetachHeatMapRawStream);

    m_lstUpgradeV3.lock.Lock();
    for (st_UpgradeV3_Info* info : m_lstUpgradeV3.items) processStopUpgradeV3(info);
    m_lstUpgradeV3.items.clear();
    m_lstUpgradeV3.lock.UnLock();

    detachAll(m_lstUAVInfo, nullptr, &CDevControl::DoDetachUAVInfo);
    detachAll(m_lstUAVParam, nullptr, &CDevControl::DoDetachUAVParam);
    detachAll(m_lstUAVMissionState, nullptr, &CDevControl::DoDetachUAVMissionState);
    return result;
}

int CDevControl::CloseChannelOfDevice(afk_device_s* device)
{
    int result = 0;
    m_lstTransCom.lock.Lock();
    for (auto it = m_lstTransCom.items.begin(); it != m_lstTransCom.items.end();) {
        if (!channelOf((*it)->channel, device)) {
            ++it;
            continue;
        }
        releaseTransCom(*it, result);
        it = m_lstTransCom.items.erase(it);
    }
    m_lstTransCom.lock.UnLock();

    m_lstUpgrade.lock.Lock();
    for (auto it = m_lstUpgrade.items.begin(); it != m_lstUpgrade.items.end();) {
        if (!channelOf((*it)->channel, device)) {
            ++it;
            continue;
        }
        releaseUpgrade(*it, result);
        it = m_lstUpgrade.items.erase(it);
    }
    m_lstUpgrade.lock.UnLock();

    if (device) m_seams.EndBurnerRoad(device);
    if (device)
        for (ControlSubscription kind : {ControlSubscription::CameraState, ControlSubscription::PtzViewRange,
                                         ControlSubscription::PtzStatus, ControlSubscription::CAN,
                                         ControlSubscription::BusState, ControlSubscription::RecordUpdater})
            endSubscriptions(kind, device, false);
    if (device) releaseRemoteUploads(device);
    detachAll(m_lstPosTrade, device, &CDevControl::DoPosTradeInfo);
    detachAll(m_lstVTPCallState, device, &CDevControl::DoVideoTalkPhoneCallState);
    detachDevComms(device);
    detachMasterSlaveGroups(device);
    detachAll(m_lstRemoteCameraState, device, &CDevControl::DoDetachRemoteCameraState);
    detachAll(m_lstHeatMapRawStream, device, &CDevControl::DoDetachHeatMapRawStream);

    m_lstUpgradeV3.lock.Lock();
    for (auto it = m_lstUpgradeV3.items.begin(); it != m_lstUpgradeV3.items.end();) {
        if ((*it)->device != device) {
            ++it;
            continue;
        }
        processStopUpgradeV3(*it);
        it = m_lstUpgradeV3.items.erase(it);
    }
    m_lstUpgradeV3.lock.UnLock();

    detachAll(m_lstUAVInfo, device, &CDevControl::DoDetachUAVInfo);
    detachAll(m_lstUAVParam, device, &CDevControl::DoDetachUAVParam);
    detachAll(m_lstUAVMissionState, device, &CDevControl::DoDetachUAVMissionState);
    return result;
}

template <class Record, class Lock>
static size_t countOf(ControlList<Record, Lock>& list)
{
    listlock::Take(list.lock);
    const size_t count = list.items.size();
    listlock::Give(list.lock);
    return count;
}

size_t CDevControl::TransComCount() { return countOf(m_lstTransCom); }
size_t CDevControl::UpgradeCount() { return countOf(m_lstUpgrade); }
size_t CDevControl::UpgradeV3Count() { return countOf(m_lstUpgradeV3); }
size_t CDevControl::PosTradeCount() { return countOf(m_lstPosTrade); }
size_t CDevControl::CallStateCount() { return countOf(m_lstVTPCallState); }
size_t CDevControl::UploadRemoteFileCount() { return countOf(m_lstUploadRemoteFile); }
size_t CDevControl::RemoteCameraStateCount() { return countOf(m_lstRemoteCameraState); }
size_t CDevControl::UAVSubscriptionCount()
{
    return countOf(m_lstUAVInfo) + countOf(m_lstUAVParam) + countOf(m_lstUAVMissionState);
}
size_t CDevControl::HeatMapRawStreamCount() { return countOf(m_lstHeatMapRawStream); }
