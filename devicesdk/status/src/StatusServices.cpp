#include "status/StatusServices.h"

#include "manager/Manager.h"
#include "media/TalkChannelRequests.h"
#include "rpc/ReqPublicParam.h"
#include "status/SpeakRequests.h"
#include "status/SelfWritingRequests.h"

#include "CommDeviceCalls.h"
#include "DeviceInfoQueries.h"
#include "EncodeCapsQueries.h"
#include "SmartLockCalls.h"
#include "StatusControlCalls.h"
#include "StatusStates.h"
#include "VideoInCapsQueries.h"

namespace {

template <class Request, class... Args>
int call(CManager& manager, afk_device_s* device, Request& request, int waitMs, const unsigned char* binary,
         unsigned int binaryLength, const Args&... args)
{
    request.SetRequestInfo(GetReqPublicParam(reinterpret_cast<long>(device), 0, kJsonRpcChannelKind), args...);
    return manager.JsonRpcCall(device, &request, waitMs, const_cast<unsigned char*>(binary), binaryLength, nullptr, 0);
}

int startChannel(CManager& manager, afk_device_s* device, const tagNET_IN_START_CHANNEL_INFO& in,
                 tagNET_OUT_START_CHANNEL_INFO& out, int waitMs)
{
    CReqStartChannel request;
    const int result = call(manager, device, request, waitMs, nullptr, 0, in);
    if (result >= 0) out = request.GetOutput();
    return result;
}

int sendChannel(CManager& manager, afk_device_s* device, int token, const unsigned char* data, unsigned int length,
                int waitMs)
{
    CReqTalkChannelSendData request;
    return call(manager, device, request, waitMs, data, length, token);
}

int stopChannel(CManager& manager, afk_device_s* device, int token, int waitMs)
{
    CReqStopTalkChannel request;
    return call(manager, device, request, waitMs, nullptr, 0, token);
}

} // namespace

void RegisterStatusServices()
{
    TalkChannelRequests talk;
    talk.Start = startChannel;
    talk.Send = sendChannel;
    talk.Stop = stopChannel;
    SetTalkChannelRequests(talk);
    RegisterStatusInfoQueries();
    RegisterVideoInCapsQuery();
    SetSelfWritingRequestMaker(MakeSelfWritingRequest);
    RegisterEncodeCapsQueries();
    RegisterSmartLockCalls();
    RegisterCommDeviceCalls();
    RegisterStatusControlCalls();
    RegisterStatusStates();
}
