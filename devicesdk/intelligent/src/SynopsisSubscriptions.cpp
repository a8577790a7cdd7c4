// The live object-data and task-state subscriptions of a synopsis, each on
// a channel of its own that ends once no subscribed task is left, and the
// storage service's add-file state subscription.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "AttachmentRecords.h"
#include "ListRecords.h"
#include "intelligent/ReqVideoSynopsis.h"
#include "intelligent/VideoSynopsis.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "manager/TransferSessions.h"
#include "ChannelExchange.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ParamConvert.h"

namespace {

const int kObjectKind = 32;
const int kStateKind = 33;
const int kStateBuffer = 16388;
const int kStateReceive = 0x4000;
const int kObjectReceive = 0x200000;
const int kStateDefaultWait = 1000;
const int kStorageKind = 42;
const int kStorageReply = 1024;
const int kAttachReply = 10240;


// Hands an add-file push to the caller's callback (kept in the record),
// marking this thread as inside the record's delivery: a detach from the
// callback is then finished once it has returned.
void deliverAddFileState(long login, long attach, tagNET_CB_ADDFILE_STATE* state, int size, long user)
{
    auto* record = reinterpret_cast<CCommunicateInfo*>(user);
    const auto callback = reinterpret_cast<fAddFileStateCallBack>(record->m_nValue);
    if (!callback) return;
    PushDelivery delivering(record);
    callback(login, attach, state, size, reinterpret_cast<long>(record->m_pOther));
}

// The task ids a channel's detach names.
struct TaskIds {
    uint32_t count;
    int* ids;
};

// One packet of a subscription's channel: the attach's answer wakes the
// opener; a push reaches the subscriber on this receive thread.
int receive(afk_channel_s* channel, const char* data, unsigned int length, afk_json_channel_param* param, void* user,
            bool objects)
{
    if (!channel || !param || !user) return -1;
    auto* record = static_cast<CSynopsisLoadInfo*>(user);
    std::unique_ptr<CReqVideoSynopsis> request(new (std::nothrow) CReqVideoSynopsis);
    if (!request) return -1;
    const unsigned int json =
        param->nJsonLength > 0 && static_cast<unsigned int>(param->nJsonLength) <= length ? param->nJsonLength : length;
    std::unique_ptr<char[]> text(new (std::nothrow) char[json + 8]());
    if (!text) return -1;
    if (data && json) memcpy(text.get(), data, json);
    request->SetRequest(synopsistype::kAttach, nullptr);
    request->SetReply(objects ? synopsistype::kObjectData : synopsistype::kState, nullptr);
    if (!request->Deserialize(text.get(), static_cast<int>(json))) return 0;
    if (request->GetRespondTpye() == 0) {
        record->result = request->GetResult() ? 0 : 1;
        SetEventEx(record->event);
        return 0;
    }
    if (!record->callback) return 0;
    PushDelivery delivering(record);
    const long handle = reinterpret_cast<long>(channel);
    if (objects) {
        // The snapshot file is what came behind the JSON text.
        auto* binary = const_cast<char*>(data ? data + json : nullptr);
        reinterpret_cast<fVideoSynopsisObjData>(record->callback)(
            handle, const_cast<tagNET_VIDEOSYNOPSIS_OBJECT_DATA*>(&request->GetObjectData()), binary, length - json,
            record->user, nullptr);
    } else {
        reinterpret_cast<fVideoSynopsisState>(record->callback)(
            handle, const_cast<tagNET_VIDEOSYNOPSIS_STATE_INFO*>(request->GetStates()), request->GetStateCount(),
            record->user, nullptr);
    }
    return 0;
}

} // namespace

int CVideoSynopsis::RealLoadObjectDataFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                           afk_json_channel_param* param, void* user)
{
    return receive(channel, data, length, param, user, true);
}

int CVideoSynopsis::RealLoadTaskStateFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                          afk_json_channel_param* param, void* user)
{
    return receive(channel, data, length, param, user, false);
}

long CVideoSynopsis::realLoad(long login, bool objects, int taskCount, const uint32_t* taskIds, bool needPicture,
                              int waitTime, void* callback, long long user, long long* handleOut)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    afk_json_channel_param param{};
    afk_connect_param_t connection{};
    device->get_info(device, 28, &connection);
    param.conn.nNetType = connection.nNetType;
    param.conn.nSubConnKind = 5;
    param.conn.lEngine = m_pManager->GetEngine();
    auto* sessions = dynamic_cast<ITransferSessions*>(m_pManager->Module(ModuleSlot::DevConfigEx));
    const int setup =
        sessions ? sessions->SetupSession(login, -1, &param.conn, 0) : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    if (setup < 0) return fail(setup);
    std::unique_ptr<CSynopsisLoadInfo> record(new (std::nothrow) CSynopsisLoadInfo);
    if (!record) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    record->callback = callback;
    record->user = user;
    if (objects) {
        record->receiveSize = kObjectReceive;
    } else {
        record->receiveBuffer.reset(new (std::nothrow) char[kStateBuffer]());
        if (!record->receiveBuffer) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
        record->receiveSize = kStateReceive;
    }
    const int sequence = m_pManager->GetPacketSequence();
    const int kind = objects ? kObjectKind : kStateKind;
    DuzADE::Json::Value root;
    root["method"] = objects ? "videoSynopsisServer.attachObject" : "videoSynopsisServer.attachState";
    DuzADE::Json::Value& params = root["params"];
    if (taskIds && taskCount > 0)
        for (int i = 0; i < taskCount; ++i) {
            params["taskID"].append(taskIds[i]);
            record->taskIds.insert(taskIds[i]);
        }
    if (objects) params["objectSnapshotFile"] = needPicture;
    params["proc"] = sequence;
    root["id"] = static_cast<unsigned int>(sequence) << 8 | static_cast<unsigned int>(kind);
    root["session"] = sessionOf(device);
    record->requestText = DuzADE::Json::WriteText(root);
    const afk_connect_param_t conn = param.conn;
    param = afk_json_channel_param{};
    param.conn = conn;
    param.fnCallback = objects ? &CVideoSynopsis::RealLoadObjectDataFunc : &CVideoSynopsis::RealLoadTaskStateFunc;
    param.pUser = record.get();
    param.nSequence = sequence;
    param.pJson = &record->requestText[0];
    param.nJsonLength = static_cast<int>(record->requestText.size());
    param.nKind = kind;
    param.pReplyBuffer = record->receiveBuffer.get();
    param.nReplyBufferSize = record->receiveSize;
    param.pReplyLength = &record->receivedLength;
    param.pWait = &record->event;
    param.bOwnError = 1;
    param.pBinaryLengthOut = &record->binaryLength;
    // The object channel's detach names this (always 0) object.
    param.pJsonOperateID = &record->objectId;
    int openError = 0;
    record->channel = device->open_channel(device, kind, &param, &openError);
    if (!record->channel) return fail(openError);
    const bool answered = WaitForSingleObjectEx(record->event, static_cast<unsigned int>(waitTime)) == 0;
    ResetEventEx(record->event);
    if (!answered || record->result != 0 || KeptChannelError(record->channel) != 0) {
        // The close must come first: the channel still writes into the record.
        releaseLoad(record.release());
        return fail(answered ? static_cast<int>(CLIENT_ERR_NOT_OFFERED) : static_cast<int>(CLIENT_ERR_TIMEOUT));
    }
    GuardedList<CSynopsisLoadInfo>& list = objects ? m_objectData : m_states;
    afk_channel_s* channel = record->channel;
    list.lock.Lock();
    list.items.push_back(record.release());
    list.lock.UnLock();
    *handleOut = reinterpret_cast<long long>(channel);
    return reinterpret_cast<long>(channel);
}

long CVideoSynopsis::RealLoadObjectData(long login, const tagNET_IN_REALLOAD_OBJECTDATA* in,
                                        tagNET_OUT_REALLOAD_OBJECTDATA* out)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0)
        return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto local = CurrentVersion<tagNET_IN_REALLOAD_OBJECTDATA>();
    CReqVideoSynopsis::InterfaceParamConvert(in, &local);
    auto loaded = CurrentVersion<tagNET_OUT_REALLOAD_OBJECTDATA>();
    CReqVideoSynopsis::InterfaceParamConvert(out, &loaded);
    const long handle = realLoad(login, true, local.nTaskIDNum, local.pnTaskID, local.bNeedPicFile != 0,
                                 local.nWaitTime, reinterpret_cast<void*>(local.cbVideoSynopsisObjData), local.dwUser,
                                 &loaded.lRealLoadHandle);
    if (handle) CReqVideoSynopsis::InterfaceParamConvert(&loaded, out);
    return handle;
}

long CVideoSynopsis::RealLoadSynopsisState(long login, tagNET_IN_REALLAOD_SYNOPSISSTATE* in,
                                           tagNET_OUT_REALLOAD_SYNOPSISSTATE* out)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0)
        return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    // The default wait is written back into the caller's input, as callers know it.
    auto local = CurrentVersion<tagNET_IN_REALLAOD_SYNOPSISSTATE>();
    CReqVideoSynopsis::InterfaceParamConvert(in, &local);
    if (local.nWaitTime <= 0) {
        local.nWaitTime = kStateDefaultWait;
        CReqVideoSynopsis::InterfaceParamConvert(&local, in);
    }
    auto loaded = CurrentVersion<tagNET_OUT_REALLOAD_SYNOPSISSTATE>();
    CReqVideoSynopsis::InterfaceParamConvert(out, &loaded);
    const long handle = realLoad(login, false, local.nTaskIDNum, local.pnTaskID, false, local.nWaitTime,
                                 reinterpret_cast<void*>(local.cbVideoSynopsisState), local.dwUser,
                                 &loaded.lRealLoadHandle);
    if (handle) CReqVideoSynopsis::InterfaceParamConvert(&loaded, out);
    return handle;
}

template <class In>
int CVideoSynopsis::stopLoad(GuardedList<CSynopsisLoadInfo>& list, long handle, const In* in, bool objects)
{
    auto local = CurrentVersion<In>();
    CReqVideoSynopsis::InterfaceParamConvert(in, &local);
    list.lock.Lock();
    auto it = std::find_if(list.items.begin(), list.items.end(), [handle](CSynopsisLoadInfo* r) {
        return handle && reinterpret_cast<long>(r->channel) == handle;
    });
    if (it == list.items.end()) {
        list.lock.UnLock();
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    CSynopsisLoadInfo* record = *it;
    if (!record->channel) {
        list.lock.UnLock();
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    const int count = local.pnTaskID && local.nTaskIDNum > 0 ? local.nTaskIDNum : 0;
    std::vector<int> ids(local.pnTaskID, local.pnTaskID + count);
    TaskIds detach{static_cast<uint32_t>(count), ids.data()};
    record->channel->set_info(record->channel, objects ? kObjectKind : kStateKind, &detach);
    for (int id : ids) record->taskIds.erase(static_cast<uint32_t>(id));
    const bool ended = record->taskIds.empty();
    if (ended) list.items.erase(it);
    list.lock.UnLock();
    if (ended) releaseLoad(record);
    return 0;
}

int CVideoSynopsis::StopLoadObjectData(long handle, const tagNET_IN_STOPLOAD_OBJECTDATA* in)
{
    if (!in || in->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return stopLoad(m_objectData, handle, in, true);
}

int CVideoSynopsis::StopLoadSynopsisState(long handle, const tagNET_IN_STOPLOAD_SYNOPSISSTATE* in)
{
    if (!in || in->dwSize == 0 || handle == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return stopLoad(m_states, handle, in, false);
}

long CVideoSynopsis::AttachAddFileState(long login, const tagNET_IN_ADDFILE_STATE* in, tagNET_OUT_ADDFILE_STATE* out,
                                        int waitTime)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0)
        return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto* device = reinterpret_cast<afk_device_s*>(login);
    auto local = CurrentVersion<tagNET_IN_ADDFILE_STATE>();
    _ParamConvert(*in, local);
    NET_PARAM net{};
    m_pManager->GetNetParameter(device, &net);
    const int wait = waitTime > 0 ? waitTime : net.nGetDevInfoTime;
    const unsigned int session = sessionOf(device);
    CReqStorageMgrInstance instance;
    int sequence = m_pManager->GetPacketSequence();
    instance.SetRequestInfo({static_cast<int>(session), sequence << 8 | kStorageKind, 0});
    afk_json_channel_param plain{};
    plain.nKind = kStorageKind;
    plain.nSequence = sequence;
    const int made = m_pManager->JsonCommunicate(device, &instance, &plain, wait, kStorageReply, nullptr);
    if (made != 0) return fail(made);
    auto* request = new (std::nothrow) CReqStorageMgrAttachFileState;
    auto* record = request ? new (std::nothrow) CCommunicateInfo(device, request) : nullptr;
    if (!record) {
        delete request;
        return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    }
    record->m_nSessionId = session;
    record->m_nObjectId = instance.GetObjectId();
    // The request calls the trampoline; the caller's callback and user value stay with the record.
    record->m_nValue = reinterpret_cast<long long>(local.cbAddFileState);
    record->m_pOther = reinterpret_cast<void*>(local.dwUser);
    tagNET_IN_ADDFILE_STATE delivered = local;
    delivered.cbAddFileState = &deliverAddFileState;
    delivered.dwUser = reinterpret_cast<long>(record);
    sequence = m_pManager->GetPacketSequence();
    request->SetRequestInfo({static_cast<int>(session), sequence << 8 | kStorageKind, record->m_nObjectId}, delivered,
                            login, reinterpret_cast<long>(record));
    afk_json_channel_param param = KeptChannelParam(*record, kStorageKind, sequence);
    const int result = m_pManager->JsonCommunicate(device, request, &param, wait, kAttachReply, &record->m_pChannel);
    if (result != 0) {
        delete record;
        return fail(result);
    }
    record->m_pReceiveBuffer = param.pReplyBuffer;
    m_addFiles.lock.Lock();
    m_addFiles.items.push_back(record);
    m_addFiles.lock.UnLock();
    return reinterpret_cast<long>(record);
}

void CVideoSynopsis::releaseAddFile(CCommunicateInfo* record, bool detach)
{
    if (detach) {
        // Told to the device without waiting for either answer.
        CReqStorageMgrDetachFileState off;
        CReqStorageMgrDestroy destroy;
        for (CUnsignedEnvelopeRequest* message : {static_cast<CUnsignedEnvelopeRequest*>(&off),
                                                  static_cast<CUnsignedEnvelopeRequest*>(&destroy)}) {
            const int sequence = m_pManager->GetPacketSequence();
            message->SetRequestInfo(
                {static_cast<int>(record->m_nSessionId), sequence << 8 | kStorageKind, record->m_nObjectId});
            SendUnwaited(*m_pManager, record->m_pDevice, *message, kStorageKind, sequence, kStorageReply);
        }
    }
    // A subscriber ending itself from its callback hears no later push,
    // though the channel closes only once that callback has returned.
    if (PushDelivery::Delivering(record)) record->m_nValue = 0;
    ReleaseOutsideCallback(record, record, *m_retired, &FinishAttachment);
}

int CVideoSynopsis::DetachAddFileState(long handle)
{
    CCommunicateInfo* record = unlinkRecord(m_addFiles, handle);
    if (!record) return fail(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    releaseAddFile(record, true);
    return 1;
}
