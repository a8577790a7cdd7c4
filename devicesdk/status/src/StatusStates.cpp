// The device-state types answered by this family's requests: the encoder's
// overall state, the smart home's external devices and a channel's stream
// URLs.
#include "StatusStates.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "config/StatusStateHooks.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "status/EncodeStateRequests.h"
#include "status/RemoteDeviceInfoRequests.h"
#include "status/SmartHomeRequests.h"

namespace {

const unsigned int kStreamUrlKind = 43;
const int kReplyCapacity = 1024;

int encodeWholeState(const StateRequestSend& send, int& state)
{
    CReqEncodeGetWholeState request;
    const int result = send(request, nullptr);
    if (result == 0) state = request.GetWholeState();
    return result;
}

// The buffer holds records of its first size field (checked by the state
// query); as many devices as fit are copied at that stride.
int externalDevices(long device, char* buffer, int length, int* returned, int waitMs)
{
    uint32_t size = 0;
    memcpy(&size, buffer, sizeof size);
    CReqSmartHomeGetDeviceList request;
    if (!MatrixFunMdl().IsMethodSupported(device, request.GetMethod().c_str(), waitMs))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CReqSmartHomeInstance instance;
    CReqSmartHomeDestroy destroy;
    CRpcObject object(device, &g_Manager, &instance, &destroy, waitMs);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    request.SetRequestInfo(GetReqPublicParam(device, object.GetObjectId(), kJsonRpcChannelKind));
    const int result =
        g_Manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(device), &request, waitMs, nullptr, 0, nullptr, 0);
    if (result < 0) return result;
    const auto& devices = request.GetDevices();
    const size_t count = std::min<size_t>(static_cast<size_t>(length) / size, devices.size());
    for (size_t i = 0; i < count; ++i) {
        auto* caller = reinterpret_cast<tagNET_EXTERNAL_DEVICE*>(buffer + i * size);
        caller->dwSize = size;
        InterfaceParamConvert(&devices[i], caller);
    }
    if (returned) *returned = static_cast<int>(count * size);
    return result;
}

// One exchange on the stream-URL channel; the wait 0 sends without waiting.
int onStreamChannel(long device, IPDU& request, int requestId, int waitMs)
{
    afk_json_channel_param param{};
    param.nKind = static_cast<int>(kStreamUrlKind);
    param.nSequence = static_cast<int>(static_cast<unsigned int>(requestId) >> 8);
    return g_Manager.JsonCommunicate(reinterpret_cast<afk_device_s*>(device), &request, &param, waitMs, kReplyCapacity,
                                     nullptr);
}

// The caller's record (its size field within `length`, checked by the state
// query) names the channel and receives its URLs; the instance made for the
// read is released without waiting.
int streamUrlList(long device, char* buffer, int length, int waitMs)
{
    tagNET_DEV_RTSPURL_LIST* const caller = reinterpret_cast<tagNET_DEV_RTSPURL_LIST*>(buffer);
    int channel = 0;
    if (caller->dwSize >= 8 && length >= 8) memcpy(&channel, buffer + 4, sizeof channel);
    CReqGetRtspUrlInstance instance;
    const tagReqPublicParam first = GetReqPublicParam(device, 0, kStreamUrlKind);
    instance.SetRequestInfo(static_cast<unsigned int>(first.nSessionId), static_cast<unsigned int>(first.nRequestId), 0);
    if (onStreamChannel(device, instance, first.nRequestId, waitMs) != 0 || instance.GetInstance() == 0)
        return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    const unsigned int object = instance.GetInstance();
    CReqGetRtspUrl read;
    const tagReqPublicParam second = GetReqPublicParam(device, object, kStreamUrlKind);
    read.SetRequestInfo(static_cast<unsigned int>(second.nSessionId), static_cast<unsigned int>(second.nRequestId),
                        object, channel);
    const int result = onStreamChannel(device, read, second.nRequestId, waitMs);
    const tagReqPublicParam third = GetReqPublicParam(device, object, kStreamUrlKind);
    CReqGetRtspUrlDestroy destroy(static_cast<unsigned int>(third.nSessionId),
                                  static_cast<unsigned int>(third.nRequestId), object);
    onStreamChannel(device, destroy, third.nRequestId, 0);
    if (result != 0) return result;
    read.GetRtspUrlInfo(caller);
    return 0;
}

} // namespace

void RegisterStatusStates()
{
    StatusStateRequests requests;
    requests.EncodeWholeState = encodeWholeState;
    requests.ExternalDevices = externalDevices;
    requests.StreamUrlList = streamUrlList;
    SetStatusStateRequests(requests);
}
