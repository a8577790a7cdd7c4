#include "TrafficSnapQueries.h"

#include <cstring>
#include <memory>
#include <vector>

#include "ConfigExLogCodes.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "rpc/TrafficLaneRequests.h"

namespace {

using namespace cfgexlog;

// The query on a trafficSnap object of `channel`: the method check, the
// object, the call; the guard destroys the object on every way out.
template <class Prepare>
int onTrafficSnap(long login, int channel, IREQ& request, int wait, Prepare prepare)
{
    if (!MatrixFunMdl().IsMethodSupported(login, request.GetMethod().c_str(), wait))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CReqTrafficSnapInstanceNew instance;
    CReqTrafficSnapDestroyNew destroy;
    instance.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), channel);
    CRpcObject object(login, &g_Manager, &instance, &destroy, wait, true);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    prepare(GetReqPublicParam(login, object.GetObjectId(), kJsonRpcChannelKind));
    return g_Manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &request, wait, nullptr, 0, nullptr, 0);
}

uint32_t sizeAt(const char* record, uint64_t offset)
{
    uint32_t size = 0;
    memcpy(&size, record + offset, sizeof size);
    return size;
}

// Whether every lane record and the light record behind them carry a size,
// each found by the caller's own lane stride inside the caller's record.
bool laneSizesSet(const tagNET_OUT_GET_LANES_STATE& out)
{
    const char* record = reinterpret_cast<const char*>(&out);
    const uint64_t lanes = 8;
    if (out.dwSize < lanes + 4) return false;
    const uint32_t stride = sizeAt(record, lanes);
    if (stride < 4) return false;
    const uint64_t light = lanes + 32ull * stride;
    if (out.dwSize < light + 4) return false;
    for (int i = 0; i < 32; ++i)
        if (sizeAt(record, lanes + static_cast<uint64_t>(i) * stride) == 0) return false;
    return sizeAt(record, light) != 0;
}

// The address texts of the junction car a thread last received: the
// library's until that thread's next query of one (or its end).
void keepCarTexts(tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO& car)
{
    thread_local std::vector<std::unique_ptr<char[]>> kept;
    kept.clear();
    for (char* text : {car.szDeviceAddress, car.szMachineAddress, car.szDetailedAddress})
        if (text) kept.emplace_back(text);
}

} // namespace

int QueryRecencyJunctionCar(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    const auto& callerIn = *static_cast<const tagNET_IN_GET_RECENCY_JUNCTION_CAR_INFO*>(in);
    auto& callerOut = *static_cast<tagNET_OUT_GET_RECENCY_JUNCTION_CAR_INFO*>(out);
    if (callerIn.dwSize == 0 || callerOut.dwSize == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    tagNET_IN_GET_RECENCY_JUNCTION_CAR_INFO local{};
    local.dwSize = sizeof local;
    CReqTrafficSnapGetJunctionCarInfo::InterfaceParamConvert(&callerIn, &local);
    CReqTrafficSnapGetJunctionCarInfo request;
    if (!request.GetResult()) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int result = onTrafficSnap(login, local.nChannel, request, wait, [&](const tagReqPublicParam& param) {
        request.SetRequestInfo(param, local);
    });
    if (result >= 0) CReqTrafficSnapGetJunctionCarInfo::InterfaceParamConvert(request.GetResult(), &callerOut);
    keepCarTexts(request.Result().stuTrafficCar);
    return result;
}

int QueryLanesState(CDevConfigEx&, long login, void* in, void* out, void*, int wait)
{
    const auto& callerIn = *static_cast<const tagNET_IN_GET_LANES_STATE*>(in);
    auto& callerOut = *static_cast<tagNET_OUT_GET_LANES_STATE*>(out);
    if (callerIn.dwSize == 0 || callerOut.dwSize == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (!laneSizesSet(callerOut)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    tagNET_IN_GET_LANES_STATE local{};
    local.dwSize = sizeof local;
    CReqTrafficSnapQueryLaneInfo::InterfaceParamConvert(&callerIn, &local);
    CReqTrafficSnapQueryLaneInfo request;
    if (!request.GetResult()) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    // The lane query always runs on the object of channel 0.
    const int result = onTrafficSnap(login, 0, request, wait, [&](const tagReqPublicParam& param) {
        request.SetRequestInfo(param, local.nLaneNumber);
    });
    if (result >= 0) CReqTrafficSnapQueryLaneInfo::InterfaceParamConvert(request.GetResult(), &callerOut);
    return result;
}
