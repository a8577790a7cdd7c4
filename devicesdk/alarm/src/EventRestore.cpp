// The event-restore subscription: attached under the client's UUID, every
// replayed event becomes an alarm-data record, which the manager
// acknowledges once the application has seen it.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "Platform/SdkLog.h"
#include "alarm/AlarmDeal.h"
#include "alarm/ListenRequests.h"
#include "manager/CommunicateInfo.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/Request.h"

#include "StreamText.h"

namespace {

const int kRestoreKind = 66;
const int kRestoreReplySize = 512000;
const int kDetachReplySize = 1024;
const size_t kMostUuid = 35;

int infoInt(afk_device_s* device, int kind)
{
    int value = 0;
    device->get_info(device, kind, &value);
    return value;
}

} // namespace

class CAlarmDeal::CEventRestoreData {
public:
    CEventRestoreData(afk_device_s* device, IPDU* request) : info(device, request) {}
    ~CEventRestoreData() { delete[] info.m_pReceiveBuffer; }
    CCommunicateInfo info;
    // Written by the channel's first good answer, before it wakes the
    // attaching caller, and never again: a device that answers the attach
    // twice changes nothing a detach reads.
    uint32_t token = 0;
    std::atomic<bool> answered{false};
};

long CAlarmDeal::AttachEventRestore(long loginHandle, const tagNET_IN_ATTACH_EVENT_RESTORE* in, int waitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(loginHandle);
    if (!in || in->dwSize == 0) {
        SDK_LOG(0, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "Illegal Param! pInParam null or dwsize = 0");
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    if (!g_ListenRequests.NewRestoreAttach) {
        m_pManager->SetLastError(CLIENT_ERR_NOT_SUPPORTED);
        return 0;
    }
    if (waitTime <= 0) {
        NET_PARAM net{};
        m_pManager->GetNetParameter(device, &net);
        waitTime = net.nGetDevInfoTime;
    }
    tagNET_IN_ATTACH_EVENT_RESTORE local{};
    local.dwSize = sizeof local;
    _ParamConvert(*in, local);
    const int sequence = m_pManager->GetPacketSequence();
    const int session = infoInt(device, 5);
    IPDU* request = g_ListenRequests.NewRestoreAttach({session, sequence * 256 + kRestoreKind, 0}, local.szUUID);
    std::unique_ptr<CEventRestoreData> record(request ? new (std::nothrow) CEventRestoreData(device, request)
                                                      : nullptr);
    if (!record) {
        delete request;
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        return 0;
    }
    record->info.m_nSessionId = static_cast<unsigned int>(session);
    // The device holds the client's UUID before the attach goes out: the
    // replays pushed right behind the answer are acknowledged under it by
    // the manager's worker (which copies it out under the device's lock).
    device->set_info(device, 101, local.szUUID);
    afk_json_channel_param param{};
    param.fnCallback = &CAlarmDeal::AttachEventRestoreFunc;
    param.pUser = record.get();
    param.nSequence = sequence;
    param.nKind = kRestoreKind;
    param.pError = &record->info.m_nResult;
    param.pWait = &record->info.m_event;
    param.pJsonOperateID = &record->info.m_nObjectId;
    param.pReplyLength = &record->info.m_nReceivedLength;
    // The manager's alarm queue for pushes: the record's spare pointer.
    record->info.m_pOther = m_pManager;
    const int result = m_pManager->JsonCommunicate(device, request, &param, waitTime, kRestoreReplySize,
                                                   &record->info.m_pChannel);
    record->info.m_pReceiveBuffer = param.pReplyBuffer;
    if (result != 0) {
        m_pManager->SetLastError(static_cast<unsigned int>(result));
        return 0;
    }
    CEventRestoreData* handle = record.release();
    m_csEventRestore.Lock();
    m_lstEventRestore.push_back(handle);
    m_csEventRestore.UnLock();
    return reinterpret_cast<long>(handle);
}

int CAlarmDeal::DetachEventRestore(long handle)
{
    auto* record = reinterpret_cast<CEventRestoreData*>(handle);
    m_csEventRestore.Lock();
    auto found = record ? std::find(m_lstEventRestore.begin(), m_lstEventRestore.end(), record)
                        : m_lstEventRestore.end();
    if (found == m_lstEventRestore.end()) {
        m_csEventRestore.UnLock();
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    m_lstEventRestore.erase(found);
    DoDetachEventRestore(record);
    m_csEventRestore.UnLock();
    return 1;
}

// Tells the device the subscription ends, then releases it; what the device
// answers does not change that.
int CAlarmDeal::DoDetachEventRestore(CEventRestoreData* record)
{
    if (!record) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    afk_device_s* device = record->info.m_pDevice;
    char uuid[kMostUuid + 1] = {};
    device->get_info(device, 101, uuid);
    uuid[kMostUuid] = '\0';
    if (g_ListenRequests.NewRestoreDetach) {
        const int sequence = m_pManager->GetPacketSequence();
        IPDU* detach = g_ListenRequests.NewRestoreDetach(record->info.m_nSessionId,
                                                         static_cast<unsigned int>(sequence) * 256 + kJsonRpcChannelKind,
                                                         record->info.m_nObjectId, record->token, uuid);
        if (detach) {
            afk_json_channel_param param{};
            param.nKind = kJsonRpcChannelKind;
            param.nSequence = sequence;
            m_pManager->JsonCommunicate(device, detach, &param, 0, kDetachReplySize, nullptr);
            delete detach;
        }
    }
    if (record->info.m_pChannel) record->info.m_pChannel->close(record->info.m_pChannel);
    delete record;
    return 0;
}

void CAlarmDeal::releaseEventRestores(afk_device_s* device)
{
    m_csEventRestore.Lock();
    for (auto it = m_lstEventRestore.begin(); it != m_lstEventRestore.end();) {
        CEventRestoreData* record = *it;
        const afk_channel_s* channel = record->info.m_pChannel;
        if (device && (!channel || record->info.m_pDevice != device)) {
            ++it;
            continue;
        }
        it = m_lstEventRestore.erase(it);
        DoDetachEventRestore(record);
    }
    m_csEventRestore.UnLock();
}

int CAlarmDeal::AttachEventRestoreFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                       afk_json_channel_param* param, void* user)
{
    auto* record = static_cast<CEventRestoreData*>(user);
    if (!channel || !param || !data || !param->pReplyBuffer || !record) return -1;
    ReceivedStreamText text;
    if (!CopyStreamText(data, length, *param, text)) return -1;
    std::unique_ptr<CRequest> reader(
        g_ListenRequests.Create ? g_ListenRequests.Create(ListenStream::Restore) : nullptr);
    if (!reader) return 0;
    const int read = g_ListenRequests.Deserialize(reader.get(), text.bytes.data(), text.jsonSpan, text.binaryLength);
    if (read != 0 && reader->GetRespondTpye() != 1) {
        // A refused or unreadable answer to the attach: the waiter learns of
        // it now instead of at the end of its wait.
        if (param->pError) *param->pError = 1;
        if (param->pWait) SetEventEx(*param->pWait);
        return 0;
    }
    if (read != 0) return 0;
    if (reader->GetRespondTpye() == 0) {
        if (record->answered.exchange(true)) return 0;
        if (param->pError) *param->pError = 0;
        record->token = g_ListenRequests.RestoreSID ? g_ListenRequests.RestoreSID(reader.get()) : 0;
        if (param->pWait) SetEventEx(*param->pWait);
        return 0;
    }
    auto* manager = static_cast<CManager*>(record->info.m_pOther);
    afk_device_s* device = channel->get_device ? channel->get_device(channel) : nullptr;
    int result = 0;
    reader->m_csEventData.Lock();
    for (__EVENT_DATA* event : reader->m_lstEventData) {
        auto* alarm = new (std::nothrow) __AFK_ALARM_DATA{};
        if (alarm) {
            alarm->nCommand = event->nEventType;
            alarm->pData = event->pEventData;
            alarm->nDataLen = event->nDataLen;
        }
        if (!alarm || !device || !manager) {
            CManager::DelAlarmData(alarm);
            result = -1;
        } else {
            if (const char* ip = device->ip ? device->ip(device) : nullptr)
                strncpy(alarm->szIp, ip, sizeof alarm->szIp - 1);
            alarm->nPort = device->port ? device->port(device) : 0;
            alarm->device = device;
            alarm->bAck = event->bACKValid ? static_cast<int>(event->nACK) : 0;
            alarm->nEventId = event->nEventID;
            alarm->nRecordClass = 1;
            // The replay is acknowledged by its ACK number under the client's UUID.
            alarm->nRestoreAck = static_cast<int>(event->nACK);
            alarm->bRestoreAck = event->bACKValid;
            manager->PushAlarmData(alarm);
        }
        delete event;
    }
    reader->m_lstEventData.clear();
    reader->m_csEventData.UnLock();
    return result;
}
