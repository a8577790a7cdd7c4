// What arrives on the listen task's two subscriptions: the attach reply,
// then every push, whose events become alarm-data records.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "alarm/AlarmDeal.h"
#include "alarm/ListenRequests.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/Request.h"

#include "StreamText.h"

namespace {

// The record of one decoded event, its buffer taken over (freed in the form
// the manager frees records in); null when the channel has lost its device
// or memory ran out.
__AFK_ALARM_DATA* recordOf(afk_channel_s* channel, __EVENT_DATA& event)
{
    auto* record = new (std::nothrow) __AFK_ALARM_DATA{};
    if (!record) return nullptr;
    record->nCommand = event.nEventType;
    record->pData = event.pEventData;
    record->nDataLen = event.nDataLen;
    afk_device_s* device = channel->get_device ? channel->get_device(channel) : nullptr;
    if (!device) {
        CManager::DelAlarmData(record);
        return nullptr;
    }
    if (const char* ip = device->ip ? device->ip(device) : nullptr) strncpy(record->szIp, ip, sizeof record->szIp - 1);
    record->nPort = device->port ? device->port(device) : 0;
    record->device = device;
    return record;
}

// The reply or push the channel collected; -1 when it cannot be read at all.
int onStreamText(afk_channel_s* channel, const char* data, unsigned int length, afk_json_channel_param* param,
                 void* user, ListenStream stream)
{
    if (!channel || !param || !data || !param->pReplyBuffer) return -1;
    ReceivedStreamText text;
    if (!CopyStreamText(data, length, *param, text)) return -1;
    std::unique_ptr<CRequest> request(g_ListenRequests.Create ? g_ListenRequests.Create(stream)
                                                              : nullptr);
    if (!request) return 0;
    request->m_nRequestType = ListenRequestType(stream, true);
    if (!g_ListenRequests.Deserialize(request.get(), text.bytes.data(), text.jsonSpan, text.binaryLength))
        return 0;
    if (request->GetRespondTpye() == 0) {
        if (param->pError) *param->pError = request->m_nResult == 0 ? 1 : 0;
        if (param->pWait) SetEventEx(*param->pWait);
        return 0;
    }
    auto* manager = static_cast<CManager*>(user);
    int result = 0;
    bool first = true;
    request->m_csEventData.Lock();
    for (__EVENT_DATA* event : request->m_lstEventData) {
        __AFK_ALARM_DATA* record = recordOf(channel, *event);
        if (!record) {
            result = -1;
        } else {
            if (stream == ListenStream::Event) {
                record->bAck = event->bACKValid ? static_cast<int>(event->nACK) : 0;
                record->nEventId = event->nEventID;
                record->nRecordClass = 1;
            } else if (first) {
                // One receipt answers the whole push.
                record->bAck = 1;
                record->nEventId = event->nEventID;
                record->nRecordClass = 2;
                record->nSecondId = param->pJsonOperateID ? static_cast<int>(*param->pJsonOperateID) : 0;
            }
            if (manager) manager->PushAlarmData(record);
            else CManager::DelAlarmData(record);
        }
        first = false;
        delete event;
    }
    request->m_lstEventData.clear();
    request->m_csEventData.UnLock();
    return result;
}

} // namespace

int CAlarmDeal::AttachEventFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                afk_json_channel_param* param, void* user)
{
    return onStreamText(channel, data, length, param, user, ListenStream::Event);
}

int CAlarmDeal::AttachPositionFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                   afk_json_channel_param* param, void* user)
{
    return onStreamText(channel, data, length, param, user, ListenStream::Position);
}
