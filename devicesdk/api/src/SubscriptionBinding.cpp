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
#include "peripheral/PeripheralObjects.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "rpc/ParamConvert.h"
#include "status/LogicDeviceRequests.h"
#include "storage/ReqRecordUpdater.h"
#include "storage/ReqRecordUpdaterAttach.h"

namespace {

using namespace ctlbind;

const int kReplyBytes = 1024;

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

// The instance on its kind, then the attach on a channel that stays
// open for the pushes: the record comes back only when both succeeded.
template <class Instance, class MakeAttach>
int subscribe(CManager& manager, long login, unsigned int instanceKind, unsigned int attachKind, Instance& instance,
              unsigned int (*objectOf)(const Instance&), int waitMs, MakeAttach makeAttach, CCommunicateInfo** attached,
              void* out = nullptr)
{
    afk_device_s* device = deviceOf(login);
    if (waitMs <= 0) {
        NET_PARAM net{};
        manager.GetNetParameter(device, &net);
        waitMs = net.nGetDevInfoTime;
    }
    const tagReqPublicParam made = GetReqPublicParam(login, 0, instanceKind);
    setIds(instance, made);
    if (const int result = exchange(manager, device, instance, instanceKind, sequenceOf(made), waitMs)) return result;
    std::unique_ptr<CCommunicateInfo> info(new (std::nothrow) CCommunicateInfo(device, nullptr));
    if (!info) return kNoMemory;
    info->m_nObjectId = objectOf(instance);
    const tagReqPublicParam ids = GetReqPublicParam(login, info->m_nObjectId, attachKind);
    info->m_nSessionId = static_cast<unsigned int>(ids.nSessionId);
    // The object the subscription runs on is the caller's to know at once.
    if (out && sizeOf(out) >= 8) memcpy(static_cast<char*>(out) + 4, &info->m_nObjectId, sizeof info->m_nObjectId);
    IPDU* request = makeAttach(Attaching{login, *info, ids});
    if (!request) return kNoMemory;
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
    const int result = manager.JsonCommunicate(device, request, &param, waitMs, kReplyBytes, &info->m_pChannel);
    if (result != 0) return result;
    info->m_pReceiveBuffer = param.pReplyBuffer;
    *attached = info.release();
    return 0;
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
    if (!in || !out || sizeOf(in) == 0 || sizeOf(out) == 0) return kBadParam;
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
    if (!in || !out) return kBadParam;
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
    if (!login) return kInvalidHandle;
    if (!in || !out) return kBadParam;
    if (sizeOf(in) == 0 || sizeOf(out) == 0) return kBadStructSize;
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
    if (!manager.IsMethodSupported(login, "RecordUpdater.attach", waitMs, nullptr)) return kNotOffered;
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
