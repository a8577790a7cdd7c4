// The remote channel's PTZ view range (state type 81) and zoom value (94).
// The view range is read on the device's PTZ channel: an instance for the
// channel, the read on it, and the release of the instance, which nothing
// else would free on the device.
#include "ConfigLogCodes.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"
#include "manager/Manager.h"
#include "media/PtzRequests.h"
#include "media/PtzTypes.h"
#include "media/PtzViewRange.h"
#include "media/ReqPtzControl.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "rpc/ReqPublicParam.h"

namespace {

const unsigned int kPtzChannelKind = 45;
const int kReplyCapacity = 1024;

// One exchange on the PTZ channel; the wait 0 sends without waiting.
int onPtzChannel(CManager& manager, afk_device_s* device, IPDU& request, int requestId, int waitTime)
{
    afk_json_channel_param param{};
    param.nKind = static_cast<int>(kPtzChannelKind);
    param.nSequence = static_cast<int>(static_cast<unsigned int>(requestId) >> 8);
    return manager.JsonCommunicate(device, &request, &param, waitTime, kReplyCapacity, nullptr);
}

} // namespace

int CDevConfig::queryPtzViewRange(afk_device_s* device, char* buffer, int* returned, int waitTime, int remoteChannel)
{
    const long login = reinterpret_cast<long>(device);
    CReqPtzControlInstance instance(remoteChannel);
    const tagReqPublicParam first = GetReqPublicParam(login, 0, kPtzChannelKind);
    instance.SetRequestInfo(first);
    if (onPtzChannel(*m_pManager, device, instance, first.nRequestId, waitTime) != 0 || instance.GetObjectId() == 0) {
        SDK_LOG(0, static_cast<int>(0x90050002), "Get instance failed");
        return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    }
    const unsigned int object = instance.GetObjectId();
    CReqGetPtzViewRangeState read;
    const tagReqPublicParam second = GetReqPublicParam(login, object, kPtzChannelKind);
    read.SetRequestInfo(static_cast<unsigned int>(second.nSessionId), static_cast<unsigned int>(second.nRequestId),
                        object);
    const int result = onPtzChannel(*m_pManager, device, read, second.nRequestId, waitTime);

    CReqPtzControlDestroy destroy;
    const tagReqPublicParam third = GetReqPublicParam(login, object, kPtzChannelKind);
    destroy.SetRequestInfo(static_cast<unsigned int>(third.nSessionId), static_cast<unsigned int>(third.nRequestId),
                           object);
    onPtzChannel(*m_pManager, device, destroy, third.nRequestId, 0);

    if (result != 0) {
        SDK_LOG(0, static_cast<int>(0x90050010), "Failed to get ptz view range state");
        return result;
    }
    auto* status = reinterpret_cast<tagQX_OUT_PTZ_VIEW_RANGE_STATUS*>(buffer);
    read.GetPtzViewRangeInfo(status);
    *returned = static_cast<int>(status->dwSize);
    return 0;
}

int CDevConfig::queryPtzZoomValue(afk_device_s* device, char* buffer, int waitTime, int remoteChannel)
{
    CReqPtzControl ptz(m_pManager);
    const int result = static_cast<int>(ptz.PTZControl_GetZoomValueInfo(
        reinterpret_cast<long>(device), remoteChannel, reinterpret_cast<tagQX_OUT_PTZ_ZOOM_INFO*>(buffer), waitTime));
    if (result != 0) SDK_LOG(0, result, "Failed to get PTZ Zoom Value.");
    return result;
}
