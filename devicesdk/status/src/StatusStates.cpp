// The device-state types answered by this family's requests: the encoder's
// overall state and the smart home's external devices.
#include "StatusStates.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "config/StatusStateHooks.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "status/EncodeStateRequests.h"
#include "status/SmartHomeRequests.h"

namespace {

const int kNoMethod = static_cast<int>(0x8000004f);
const int kNoInstance = static_cast<int>(0x80000181);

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
    if (!MatrixFunMdl().IsMethodSupported(device, request.GetMethod().c_str(), waitMs)) return kNoMethod;
    CReqSmartHomeInstance instance;
    CReqSmartHomeDestroy destroy;
    CRpcObject object(device, &g_Manager, &instance, &destroy, waitMs);
    if (object.GetObjectId() == 0) return kNoInstance;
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

} // namespace

void RegisterStatusStates()
{
    StatusStateRequests requests;
    requests.EncodeWholeState = encodeWholeState;
    requests.ExternalDevices = externalDevices;
    SetStatusStateRequests(requests);
}
