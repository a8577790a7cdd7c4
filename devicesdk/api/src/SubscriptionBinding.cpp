#include "SubscriptionBinding.h"

#include "ControlBindingSupport.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "control/SubscriptionCalls.h"
#include "manager/CommunicateInfo.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "media/PtzRequests.h"
#include "media/PtzViewRange.h"
#include "peripheral/BusSubscription.h"
#include "peripheral/CANRequests.h"
#include "peripheral/PeripheralObjects.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "rpc/MatrixFunMdl.h"
#include "status/LogicDeviceRequests.h"
#include "storage/ReqRecordUpdater.h"
#include "storage/ReqRecordUpdaterAttach.h"

namespace {

using namespace ctlbind;

const int kReplyBytes = 1024;
// Frames of a CAN bus and serial data come in replies of up to 32 KiB.
const int kFrameReplyBytes = 32768;

// The channel kinds of each subscription's instance, attach and detach pair.
struct Kinds {
    unsigned int instance, attach, detach, destroy;
};
Kinds kindsOf(ControlSubscription kind)
{
    switch (kind) {
    case ControlSubscription::CameraState: return {41, 41, 41, 41};
    case ControlSubscription::PtzViewRange: return {45, 45, 45, 45};
    case ControlSubscription::PtzStatus: return {47, 47, 47, 47};
    case ControlSubscription::BusState: return {43, 57, 57, 43};
    case ControlSubscription::CAN: return {43, 49, 49, 49};
    case ControlSubscription::RecordUpdater: break;
    }
    return {43, 58, 43, 43};
}

int sequenceOf(const tagReqPublicParam& ids) { return static_cast<int>(static_cast<unsigned int>(ids.nRequestId) >> 8); }

// One exchange on `kind` whose channel closes with it; a wait of 0 sends
// without waiting for the answer.
int exchange(CManager& manager, afk_device_s* device, IPDU& request, unsigned int kind, int sequence, int waitMs)
{
    afk_json_channel_param param{};
    param.nKind = static_cast<int>(kind);
    param.nSequence = sequence;
    return manager.JsonCommunicate(device, &request, &param, waitMs, kReplyBytes, nullptr);
}

// The instance requests take their ids each in their own way.
void setIds(IREQ& request, const tagReqPublicParam& ids) { request.SetRequestInfo(ids); }
void setIds(CReqPtzControlInstance& request, const tagReqPublicParam& ids) { request.SetRequestInfo(ids); }
void setIds(CReqLogicDevMngerIns& request, const tagReqPublicParam& ids)
{
    request.SetRequestInfo(static_cast<unsigned int>(ids.nSessionId), static_cast<unsigned int>(ids.nRequestId));
}

// What one subscription is told of its caller and its record, before the
// attach goes out: the attach request, and what its detach needs later.
struct Attaching {
    long login;
    CCommunicateInfo& info;
    tagReqPublicParam ids; // the attach's session, id and object
};

int defaultWait(CManager& manager, afk_device_s* device, int waitMs)
{
    if (waitMs > 0) return waitMs;
    NET_PARAM net{};
    manager.GetNetParameter(device, &net);
    return net.nGetDevInfoTime;
}

// The attach on `object`, on a channel that stays open for the pushes: the
// record comes back only when it succeeded.
template <class MakeAttach>
int keepOpen(CManager& manager, long login, unsigned int attachKind, unsigned int object, int waitMs,
             int replyBytes, MakeAttach makeAttach, CCommunicateInfo** attached, void* out = nullptr)
{
    afk_device_s* device = deviceOf(login);
    std::unique_ptr<CCommunicateInfo> info(new (std::nothrow) CCommunicateInfo(device, nullptr));
    if (!info) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    info->m_nObjectId = object;
    const tagReqPublicParam ids = GetReqPublicParam(login, info->m_nObjectId, attachKind);
    info->m_nSessionId = static_cast<unsigned int>(ids.nSessionId);
    // The object the subscription runs on is the caller's to know at once.
    if (out && sizeOf(out) >= 8) memcpy(static_cast<char*>(out) + 4, &info->m_nObjectId, sizeof info->m_nObjectId);
    IPDU* request = makeAttach(Attaching{login, *info, ids});
    if (!request) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    info->m_pRequest = request;
    afk_json_channel_param param{};
    param.nKind = static_cast<int>(attachKind);
    param.nSequence = sequenceOf(ids);
    param.pUser = info.get();
    param.pError = &info->m_nResult;
    param.pWait = &info->m_event;
    param.pReplyLength = &info->m_nReceivedLength;
    param.pJsonOperateID = &info->m_nObjectId;
    // A channel whose close says the detach itself names the subscription as its attach did.
    param.nProc = static_cast<int>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(info->m_pOther)));
    const int result = manager.JsonCommunicate(device, request, &param, waitMs, replyBytes, &info->m_pChannel);
    if (result != 0) return result;
    info->m_pReceiveBuffer = param.pReplyBuffer;
    *attached = info.release();
    return 0;
}

// The instance on its kind, then the attach kept open.
template <class Instance, class MakeAttach>
int subscribe(CManager& manager, long login, unsigned int instanceKind, unsigned int attachKind, Instance& instance,
              unsigned int (*objectOf)(const Instance&), int waitMs, MakeAttach makeAttach, CCommunicateInfo** attached,
              void* out = nullptr)
{
    waitMs = defaultWait(manager, deviceOf(login), waitMs);
    const tagReqPublicParam made = GetReqPublicParam(login, 0, instanceKind);
    setIds(instance, made);
    if (const int result = exchange(manager, deviceOf(login), instance, instanceKind, sequenceOf(made), waitMs))
        return result;
    return keepOpen(manager, login, attachKind, objectOf(instance), waitMs, kReplyBytes, makeAttach, attached, out);
}

template <class T>
unsigned int objectOfRequest(const T& request)
{
    return request.GetRequestInfo().nObjectId;
}
template <class T>
unsigned int objectOfPdu(const T& request)
{
    return request.GetObjectId();
}

int cameraState(CManager& manager, long login, const void* in, void* out, int waitMs, CCommunicateInfo** attached)
{
    if (!in || !out || sizeOf(in) == 0 || sizeOf(out) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_CAMERASTATE local{};
    local.dwSize = sizeof local;
    InterfaceParamConvert(static_cast<const tagNET_IN_CAMERASTATE*>(in), &local);
    CReqLogicDevMngerIns instance;
    return subscribe(
        manager, login, 41, 41, instance, &objectOfPdu<CReqLogicDevMngerIns>, waitMs,
        [&](const Attaching& a) -> IPDU* {
            auto* attach = new (std::nothrow) CReqLogicDevAttach;
            if (attach)
                attach->SetRequestInfo(static_cast<unsigned int>(a.ids.nSessionId),
                                       static_cast<unsigned int>(a.ids.nRequestId), a.ids.nObjectId, local, a.login,
                                       reinterpret_cast<long>(&a.info));
            return attach;
        },
        attached, out);
}

fViewRangeStateCallBack callbackOf(const tagNET_IN_VIEW_RANGE_STATE& in) { return in.cbViewRange; }
fPTZStatusProcCallBack callbackOf(const tagNET_IN_PTZ_STATUS_PROC& in) { return in.cbPTZStatusProc; }

// The PTZ subscriptions: their object is the channel's PTZ head.
template <class Attach, class In>
int ptzSubscription(CManager& manager, long login, const void* in, void* out, int waitMs, unsigned int kind,
                    CCommunicateInfo** attached)
{
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    In local{};
    local.dwSize = sizeof local;
    Attach::InterfaceParamConvert(static_cast<const In*>(in), &local);
    CReqPtzControlInstance instance(local.nChannel);
    return subscribe(
        manager, login, kind, kind, instance, &objectOfPdu<CReqPtzControlInstance>, waitMs,
        [&](const Attaching& a) -> IPDU* {
            auto* attach = new (std::nothrow) Attach;
            if (!attach) return nullptr;
            attach->SetRequestInfo(a.ids, local, a.login, reinterpret_cast<long>(&a.info));
            // The detaches name the subscription by the attach's id and callback.
            a.info.m_nValue = static_cast<unsigned int>(a.ids.nRequestId);
            a.info.m_pOther = reinterpret_cast<void*>(callbackOf(local));
            return attach;
        },
        attached);
}

// The bus and the record updater refuse a missing login and unsized records apart.
int sizedAttachRefusal(long login, const void* in, const void* out)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (sizeOf(in) == 0 || sizeOf(out) == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    return 0;
}

int busState(CManager& manager, long login, const void* in, void* out, int waitMs, CCommunicateInfo** attached)
{
    if (const int refused = sizedAttachRefusal(login, in, out)) return refused;
    tagNET_IN_BUS_ATTACH local{};
    local.dwSize = sizeof local;
    CReqBusAttach::InterfaceParamConvert(static_cast<const tagNET_IN_BUS_ATTACH*>(in), &local);
    CReqBusInstance instance;
    return subscribe(
        manager, login, 43, 57, instance, &objectOfRequest<CReqBusInstance>, waitMs,
        [&](const Attaching& a) -> IPDU* {
            auto* attach = new (std::nothrow) CReqBusAttach;
            if (!attach) return nullptr;
            attach->SetRequestInfo(a.ids, local, a.login, reinterpret_cast<long>(&a.info));
            a.info.m_pOther = reinterpret_cast<void*>(local.cbBusState);
            return attach;
        },
        attached);
}

int recordUpdater(CManager& manager, long login, const void* in, void* out, int waitMs, CCommunicateInfo** attached)
{
    if (const int refused = sizedAttachRefusal(login, in, out)) return refused;
    if (!manager.IsMethodSupported(login, "RecordUpdater.attach", waitMs, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    tagNET_IN_RECORDUPDATER_DATA local{};
    local.dwSize = sizeof local;
    InterfaceParamConvert(static_cast<const tagNET_IN_RECORDUPDATER_DATA*>(in), &local);
    CReqRecordUpdaterInstance instance(local.emType);
    return subscribe(
        manager, login, 43, 58, instance, &objectOfRequest<CReqRecordUpdaterInstance>, waitMs,
        [&](const Attaching& a) -> IPDU* {
            auto* attach = new (std::nothrow) CReqRecordUpdaterAttach;
            if (!attach) return nullptr;
            attach->SetRequestInfo(a.ids, local, a.login, reinterpret_cast<long>(&a.info));
            a.info.m_pOther = reinterpret_cast<void*>(local.cbRecordUpdater);
            return attach;
        },
        attached);
}

// The CAN channel's object; 0 or the exchange's error.
int canInstance(long login, int channel, unsigned int& object, int waitMs)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    object = 0;
    CReqCANInstance instance;
    const tagReqPublicParam ids = header(login);
    instance.SetRequestInfo(ids, channel);
    const int result = MatrixFunMdl().BlockCommunicate(deviceOf(login), &instance, sequenceOf(ids), waitMs,
                                                       kReplyBytes, nullptr, 0, 1);
    if (result >= 0) object = instance.GetRequestInfo().nObjectId;
    return result;
}

int canFrames(CManager& manager, long login, const void* in, int waitMs, CCommunicateInfo** attached)
{
    if (!login || manager.IsDeviceValid(deviceOf(login), 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!in || sizeOf(in) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!MatrixFunMdl().IsMethodSupported(login, "CAN.attach", waitMs)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    waitMs = defaultWait(manager, deviceOf(login), waitMs);
    tagNET_IN_ATTACH_CAN local{};
    local.dwSize = sizeof local;
    CReqCANAttach::InterfaceParamConvert(static_cast<const tagNET_IN_ATTACH_CAN*>(in), &local);
    unsigned int object = 0;
    if (canInstance(login, local.nChannelID, object, waitMs) < 0 || object == 0)
        return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    return keepOpen(
        manager, login, 49, object, waitMs, kFrameReplyBytes,
        [&](const Attaching& a) -> IPDU* {
            auto* attach = new (std::nothrow) CReqCANAttach;
            if (attach)
                attach->SetRequestInfo(static_cast<unsigned int>(a.ids.nSessionId),
                                       static_cast<unsigned int>(a.ids.nRequestId), a.ids.nObjectId, local, a.login,
                                       reinterpret_cast<long>(&a.info));
            return attach;
        },
        attached);
}

int attach(CManager& manager, ControlSubscription kind, long login, const void* in, void* out, int waitMs,
           CCommunicateInfo** attached)
{
    switch (kind) {
    case ControlSubscription::CameraState: return cameraState(manager, login, in, out, waitMs, attached);
    case ControlSubscription::PtzViewRange:
        return ptzSubscription<CReqPtzViewRangeAttach, tagNET_IN_VIEW_RANGE_STATE>(manager, login, in, out, waitMs, 45,
                                                                                   attached);
    case ControlSubscription::PtzStatus:
        return ptzSubscription<CReqPtzStatusProcAttach, tagNET_IN_PTZ_STATUS_PROC>(manager, login, in, out, waitMs, 47,
                                                                                  attached);
    case ControlSubscription::BusState: return busState(manager, login, in, out, waitMs, attached);
    case ControlSubscription::CAN: return canFrames(manager, login, in, waitMs, attached);
    case ControlSubscription::RecordUpdater: break;
    }
    return recordUpdater(manager, login, in, out, waitMs, attached);
}

// Both requests go out without waiting: a device that does not answer
// does not hold the release up.
void detach(CManager& manager, ControlSubscription kind, CCommunicateInfo* info)
{
    afk_device_s* device = info->m_pDevice;
    const long login = reinterpret_cast<long>(device);
    const Kinds kinds = kindsOf(kind);
    const unsigned int session = info->m_nSessionId, object = info->m_nObjectId;
    const tagReqPublicParam ids = GetReqPublicParam(login, object, kinds.detach);
    const tagReqPublicParam destroyIds = GetReqPublicParam(login, object, kinds.destroy);
    const auto id = static_cast<unsigned int>(ids.nRequestId), destroyId = static_cast<unsigned int>(destroyIds.nRequestId);
    // The bus and record-updater detaches carry the bare packet sequence as their id.
    const unsigned int bare = id >> 8;
    switch (kind) {
    case ControlSubscription::CAN: return; // its channel's own close sends the detach and destroy
    case ControlSubscription::CameraState: {
        CReqLogicDevDetach request;
        request.SetRequestInfo(session, id, object);
        exchange(manager, device, request, kinds.detach, sequenceOf(ids), 0);
        CReqLogicDevDestroy destroy;
        destroy.SetRequestInfo(session, destroyId, object);
        exchange(manager, device, destroy, kinds.destroy, sequenceOf(destroyIds), 0);
        return;
    }
    case ControlSubscription::PtzViewRange: {
        // The device knows this subscription by the attach's session and id.
        CReqPtzViewRangeDetach request;
        request.SetRequestInfo(session, static_cast<unsigned int>(info->m_nValue), object,
                               reinterpret_cast<fViewRangeStateCallBack>(info->m_pOther));
        exchange(manager, device, request, kinds.detach, sequenceOf(ids), 0);
        break;
    }
    case ControlSubscription::PtzStatus: {
        CReqPtzStatusProcDetach request;
        request.SetRequestInfo(session, id, object, reinterpret_cast<fPTZStatusProcCallBack>(info->m_pOther));
        exchange(manager, device, request, kinds.detach, sequenceOf(ids), 0);
        break;
    }
    case ControlSubscription::BusState: {
        CReqBusDetach request;
        const auto* attached = static_cast<const CReqBusAttach*>(info->m_pRequest);
        request.SetRequestInfo(session, bare, object, reinterpret_cast<fBusStateCallBack>(info->m_pOther),
                               attached ? attached->GetProc() : 1);
        exchange(manager, device, request, kinds.detach, sequenceOf(ids), 0);
        CReqBusDestroy destroy;
        destroy.SetRequestInfo(destroyIds);
        exchange(manager, device, destroy, kinds.destroy, sequenceOf(destroyIds), 0);
        return;
    }
    case ControlSubscription::RecordUpdater: {
        CReqRecordUpdaterDetach request;
        request.SetRequestInfo(session, bare, object, reinterpret_cast<fRecordUpdaterCallBack>(info->m_pOther));
        exchange(manager, device, request, kinds.detach, sequenceOf(ids), 0);
        CReqRecordUpdaterDestroy destroy;
        destroy.SetRequestInfo(destroyIds);
        exchange(manager, device, destroy, kinds.destroy, sequenceOf(destroyIds), 0);
        return;
    }
    }
    // The PTZ head's own destroy.
    CReqPtzControlDestroy destroy;
    destroy.SetRequestInfo(session, destroyId, object);
    exchange(manager, device, destroy, kinds.destroy, sequenceOf(destroyIds), 0);
}

} // namespace

void RegisterControlSubscriptions()
{
    SubscriptionCalls calls;
    calls.Attach = attach;
    calls.Detach = detach;
    SetSubscriptionCalls(calls);
}

int SendCANData(CManager& manager, long login, const tagNET_IN_SEND_CAN* in, int waitMs)
{
    if (!login || !in) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (in->dwSize == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    // Only the members the caller's size reaches are copied; a record too
    // short to hold the bytes and their count leaves them empty here.
    tagNET_IN_SEND_CAN local{};
    local.dwSize = sizeof local;
    InterfaceParamConvert(in, &local);
    if (!local.pData || local.nDataLen <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!MatrixFunMdl().IsMethodSupported(login, "CAN.sendData", waitMs))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CReqCANInstance instance;
    instance.SetRequestInfo(header(login), local.nChannelID);
    CReqCANDestroy destroy;
    CRpcObject object(login, &manager, &instance, &destroy, waitMs, false, nullptr);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    CReqCANSendData command;
    command.SetRequestInfo(header(login, object.GetObjectId()), local.nDataLen);
    const int result = manager.JsonRpcCall(deviceOf(login), &command, waitMs, const_cast<unsigned char*>(local.pData),
                                           static_cast<unsigned int>(local.nDataLen), nullptr, 0);
    return result < 0 ? result : 0;
}
