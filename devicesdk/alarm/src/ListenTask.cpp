// The listen task: one step a heartbeat tick, subscribing to the device's
// event stream and then its position stream, each through an instance
// request whose reply names the object to attach to.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "ListenTask.h"
#include "alarm/AlarmDeal.h"
#include "alarm/ListenRequests.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/Request.h"

ListenRequests g_ListenRequests = {};

namespace {

const int kInstanceKind = 20;
const int kEventKind = 37;
const int kPositionKind = 38;
const int kInstanceReplySize = 1024;
const int kEventAttachReplySize = 512000;
// A reply that has not come after this many ticks is given up.
const unsigned int kReplyTicks = 12001;
enum State { kGetEventObject, kWaitEventObject, kAttachEvent, kGetPositionObj, kWaitPositionObj, kAttachPositionObj };

using Request = std::unique_ptr<CRequest>;

Request newRequest(ListenStream stream, int type, int session, int sequence, int kind, unsigned int object)
{
    Request request(g_ListenRequests.Create ? g_ListenRequests.Create(stream) : nullptr);
    if (!request) return request;
    request->m_nRequestType = type;
    request->SetRequestInfo({session, sequence * 256 + kind, object});
    return request;
}

int sessionOf(afk_device_s* device)
{
    int session = 0;
    device->get_info(device, 5, &session);
    return session;
}

// Sends the stream's instance or attach request on a channel of `kind`
// whose replies fill `wait`; false when it could not be sent.
bool openRequest(CManager& manager, afk_device_s* device, ListenStream stream, int kind, ListenReplyWait* wait,
                 afk_json_callback callback, void* user, uint32_t* object)
{
    const int sequence = manager.GetPacketSequence();
    const bool attach = kind != kInstanceKind;
    Request request = newRequest(stream, ListenRequestType(stream, attach), sessionOf(device), sequence, kind,
                                 attach ? *object : 0);
    if (!request) return false;
    int length = 0;
    char* text = request->Serialize(length);
    if (!text) return false;
    afk_json_channel_param param{};
    param.fnCallback = callback;
    param.pUser = user;
    param.nSequence = sequence;
    param.pJson = text;
    param.nJsonLength = length;
    param.nKind = kind;
    param.pReplyBuffer = wait->buffer;
    param.nReplyBufferSize = wait->bufferSize;
    param.pReplyLength = &wait->received;
    param.nLastChunk = -1;
    param.pWait = &wait->event;
    param.bOwnError = 1;
    if (attach) param.pJsonOperateID = object;
    int error = 0;
    wait->channel = device->open_channel(device, kind, &param, &error);
    return wait->channel != nullptr;
}

// An instance answer that came without an error: the object it names.
bool readObject(ListenStream stream, const ListenReplyWait& wait, uint32_t& object)
{
    Request request(g_ListenRequests.Create ? g_ListenRequests.Create(stream) : nullptr);
    if (!request || wait.answer.empty()) return false;
    request->m_nRequestType = ListenRequestType(stream, false);
    if (!g_ListenRequests.Deserialize(request.get(), wait.answer.c_str(), static_cast<int>(wait.answer.size()), 0))
        return false;
    object = request->m_nResult;
    return true;
}

} // namespace

namespace alarmlisten {

ListenReplyWait* NewReplyWait(int size)
{
    auto* wait = new (std::nothrow) ListenReplyWait{};
    if (!wait) return nullptr;
    wait->buffer = new (std::nothrow) char[static_cast<size_t>(size)]();
    if (!wait->buffer) {
        delete wait;
        return nullptr;
    }
    wait->bufferSize = size;
    CreateEventEx(wait->event, 1, 0);
    return wait;
}

void FreeReplyWait(ListenReplyWait*& wait)
{
    if (!wait) return;
    if (wait->channel) wait->channel->close(wait->channel);
    delete[] wait->buffer;
    CloseEventEx(wait->event);
    delete wait;
    wait = nullptr;
}

void FreeTask(__AFK_ASYN_LISTEN_DATA* task)
{
    if (!task) return;
    FreeReplyWait(task->instanceWait);
    FreeReplyWait(task->eventAttach);
    FreeReplyWait(task->positionAttach);
    delete task;
}

} // namespace alarmlisten

void CAlarmDeal::AllExecuteListen()
{
    m_csListen.Lock();
    for (auto it = m_lstPending.begin(); it != m_lstPending.end();) {
        ListenEntry* entry = *it;
        if (std::find(m_lstListen.begin(), m_lstListen.end(), entry) == m_lstListen.end()) {
            ++it;
            continue;
        }
        ExecuteListenTask(entry->task);
        if (entry->task && entry->task->finished) {
            TriggerListenFinishEvent(entry->task);
            it = m_lstPending.erase(it);
        } else {
            ++it;
        }
    }
    m_csListen.UnLock();
}

int CAlarmDeal::ExecuteListenTask(__AFK_ASYN_LISTEN_DATA* task)
{
    if (!task || !task->device || m_pManager->IsDeviceValid(task->device, 0) < 0) return 0;
    switch (task->state) {
    case kGetEventObject: GetEventObject(task); break;
    case kWaitEventObject: WaitEventObject(task); break;
    case kAttachEvent: AttachEvent(task); break;
    case kGetPositionObj: GetPositionObj(task); break;
    case kWaitPositionObj: WaitPositionObj(task); break;
    case kAttachPositionObj: AttachPositionObj(task); break;
    default: break;
    }
    return 0;
}

namespace {

// States 0 and 3: true when the instance request went out.
bool requestInstance(CManager& manager, __AFK_ASYN_LISTEN_DATA* task, ListenStream stream, unsigned int now)
{
    ListenReplyWait* wait = alarmlisten::NewReplyWait(kInstanceReplySize);
    if (!wait) return false;
    if (!openRequest(manager, task->device, stream, kInstanceKind, wait, &CAlarmDeal::GetObjFunc, wait, nullptr)) {
        alarmlisten::FreeReplyWait(wait);
        return false;
    }
    task->instanceWait = wait;
    task->startTick = now;
    return true;
}

// States 1 and 4: 1 with the object, -1 when refused or too late, 0 still waiting.
int awaitInstance(__AFK_ASYN_LISTEN_DATA* task, ListenStream stream, unsigned int now, uint32_t& object)
{
    ListenReplyWait* wait = task->instanceWait;
    if (!wait) return -1;
    int outcome;
    if (WaitForSingleObjectEx(wait->event, 0) != 0)
        outcome = now - task->startTick >= kReplyTicks ? -1 : 0;
    else
        outcome = KeptChannelError(wait->channel) == 0 && readObject(stream, *wait, object) ? 1 : -1;
    if (outcome != 0) alarmlisten::FreeReplyWait(task->instanceWait);
    return outcome;
}

// States 2 and 5: the subscription's wait, or null; `noBuffer` tells that its
// reply buffer could not be had.
ListenReplyWait* attach(CManager& manager, __AFK_ASYN_LISTEN_DATA* task, ListenStream stream, int kind,
                        afk_json_callback callback, uint32_t* object, unsigned int now, bool& noBuffer)
{
    ListenReplyWait* wait = alarmlisten::NewReplyWait(kEventAttachReplySize);
    noBuffer = wait == nullptr;
    if (!wait) return nullptr;
    if (!openRequest(manager, task->device, stream, kind, wait, callback, &manager, object)) {
        alarmlisten::FreeReplyWait(wait);
        return nullptr;
    }
    task->startTick = now;
    return wait;
}

} // namespace

void CAlarmDeal::GetEventObject(__AFK_ASYN_LISTEN_DATA* task)
{
    task->state = requestInstance(*m_pManager, task, ListenStream::Event, m_pfnTick()) ? kWaitEventObject
                                                                                          : kGetPositionObj;
}

void CAlarmDeal::WaitEventObject(__AFK_ASYN_LISTEN_DATA* task)
{
    const int outcome = awaitInstance(task, ListenStream::Event, m_pfnTick(), task->eventObject);
    if (outcome != 0) task->state = outcome > 0 ? kAttachEvent : kGetPositionObj;
}

void CAlarmDeal::AttachEvent(__AFK_ASYN_LISTEN_DATA* task)
{
    bool noBuffer = false;
    task->eventAttach = attach(*m_pManager, task, ListenStream::Event, kEventKind, &CAlarmDeal::AttachEventFunc,
                               &task->eventObject, m_pfnTick(), noBuffer);
    task->state = kGetPositionObj;
}

void CAlarmDeal::GetPositionObj(__AFK_ASYN_LISTEN_DATA* task)
{
    if (requestInstance(*m_pManager, task, ListenStream::Position, m_pfnTick()))
        task->state = kWaitPositionObj;
    else
        task->finished = 1;
}

void CAlarmDeal::WaitPositionObj(__AFK_ASYN_LISTEN_DATA* task)
{
    const int outcome = awaitInstance(task, ListenStream::Position, m_pfnTick(), task->positionObject);
    if (outcome > 0)
        task->state = kAttachPositionObj;
    else if (outcome < 0)
        task->finished = 1;
}

void CAlarmDeal::AttachPositionObj(__AFK_ASYN_LISTEN_DATA* task)
{
    bool noBuffer = false;
    task->positionAttach = attach(*m_pManager, task, ListenStream::Position, kPositionKind,
                                  &CAlarmDeal::AttachPositionFunc, &task->positionObject, m_pfnTick(), noBuffer);
    if (!noBuffer) task->finished = 1;
}

void CAlarmDeal::TriggerListenFinishEvent(__AFK_ASYN_LISTEN_DATA* task)
{
    // What the device's event callback does with a finished listen: the
    // manager's device event 12.
    m_pManager->DeviceEvent(task->device, 12, nullptr);
}

int CAlarmDeal::GetObjFunc(afk_channel_s* channel, const char* data, unsigned int length,
                           afk_json_channel_param* param, void* user)
{
    if (!channel || !param) return -1;
    // Only the first answer is the instance's; the task reads its copy once
    // signalled, while a repeated answer may still come.
    auto* wait = static_cast<ListenReplyWait*>(user);
    if (wait && !wait->answered) {
        wait->answered = true;
        // The header's JSON length, within what came; the rest is binary.
        const unsigned int json =
            param->nJsonLength > 0 ? std::min(length, static_cast<unsigned int>(param->nJsonLength)) : length;
        if (data) wait->answer.assign(data, strnlen(data, json));
    }
    if (param->pWait) SetEventEx(*param->pWait);
    return 0;
}
