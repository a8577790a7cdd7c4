#include "GpsMissionBinding.h"

#include <new>

#include "control/GPSSubcrible.h"
#include "manager/Manager.h"
#include "peripheral/BusRequests.h"
#include "peripheral/MissionCenterRequests.h"
#include "peripheral/PeripheralObjects.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"

namespace {
const int kAddReplySize = 10240;
const int kMissionChannels = 16;

int readAttachInput(const void* in, GpsMissionAttachArgs& args)
{
    __NET_IN_ATTACH_MISSION_PARAM copy{};
    copy.dwSize = sizeof copy;
    CReqMissionAttach::InterfaceParamConvert(static_cast<const __NET_IN_ATTACH_MISSION_PARAM*>(in), &copy);
    args.missionType = copy.emMissionType;
    args.callback = copy.cbNotify;
    args.user = copy.dwUser;
    return 0;
}

void writeAttachHandle(void* out, long handle)
{
    NET_OUT_ATTACH_MISSION_PARAM copy{};
    copy.dwSize = sizeof copy;
    copy.lAttachHandle = handle;
    CReqMissionAttach::InterfaceParamConvert(&copy, static_cast<NET_OUT_ATTACH_MISSION_PARAM*>(out));
}

IREQ* newAttachRequest(const tagReqPublicParam* param, int missionType, unsigned int proc)
{
    auto* request = new (std::nothrow) CReqMissionAttach;
    if (request) request->SetRequestInfo(param ? *param : tagReqPublicParam{}, missionType, proc);
    return request;
}

unsigned int attachSid(IREQ& request) { return static_cast<CReqMissionAttach&>(request).GetSID(); }

void* missionInfo(IREQ& request, int missionType)
{
    return static_cast<CReqMissionAttach&>(request).GetMissionInfo(missionType);
}

// Both requests of a mission add go on the "MissionCenter" object the call made.
int sendOnCenter(long login, IREQ& request, unsigned int object, int waitMs)
{
    const tagReqPublicParam param = GetReqPublicParam(login, object, kJsonRpcChannelKind);
    request.SetRequestInfo(param);
    return MatrixFunMdl().BlockCommunicate(reinterpret_cast<afk_device_s*>(login), &request, param.nRequestId >> 8,
                                           waitMs, kAddReplySize, nullptr, 0, 1);
}

int addMission(CManager& manager, long login, const void* in, int waitMs)
{
    const auto* given = static_cast<const tagNET_IN_ADD_MISSION*>(in);
    tagNET_IN_ADD_MISSION copy{};
    copy.dwSize = sizeof copy;
    CReqMissionAdd::InterfaceParamConvert(given, &copy);
    if (copy.nChannelNum > kMissionChannels) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!MatrixFunMdl().IsMethodSupported(login, "MissionCenter.add", waitMs))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CReqPeripheralInstance instance("MissionCenter.factory.instance");
    instance.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind));
    CRpcObject center(login, &manager, &instance, nullptr, waitMs);
    if (center.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    CReqMissionAdd add;
    add.SetRequestInfo(GetReqPublicParam(login, center.GetObjectId(), kJsonRpcChannelKind), copy);
    const int result = sendOnCenter(login, add, center.GetObjectId(), waitMs);
    IREQ destroy("MissionCenter.destroy");
    sendOnCenter(login, destroy, center.GetObjectId(), waitMs);
    return result;
}

int busConfirmEvent(CManager& manager, long login, const void* in, int waitMs)
{
    tagNET_IN_BUS_CONFIRM_EVENT copy{};
    copy.dwSize = sizeof copy;
    for (tagNET_EVENT_INFO_TO_CONFIRM& event : copy.stuEvents) event.dwSize = sizeof event;
    InterfaceParamConvert(static_cast<const tagNET_IN_BUS_CONFIRM_EVENT*>(in), &copy);
    if (!manager.IsMethodSupported(login, "bus.confirmEvent", waitMs, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CReqPeripheralInstance instance("bus.factory.instance");
    instance.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind));
    IREQ destroy("bus.destroy");
    CRpcObject bus(login, &manager, &instance, &destroy, waitMs);
    if (bus.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    CReqBusConfirmEvent confirm;
    confirm.SetRequestInfo(GetReqPublicParam(login, bus.GetObjectId(), kJsonRpcChannelKind), copy);
    return manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &confirm, waitMs, nullptr, 0, nullptr, 0);
}

} // namespace

void BindGpsMissions()
{
    GpsMissionCalls calls;
    calls.ReadAttachInput = readAttachInput;
    calls.WriteAttachHandle = writeAttachHandle;
    calls.NewAttachRequest = newAttachRequest;
    calls.AttachSID = attachSid;
    calls.MissionInfo = missionInfo;
    calls.AddMission = addMission;
    calls.BusConfirmEvent = busConfirmEvent;
    SetGpsMissionCalls(calls);
}
