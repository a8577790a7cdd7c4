#include "peripheral/ScadaQueries.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "config/ScadaQueryHooks.h"
#include "manager/Manager.h"
#include "peripheral/ScadaRequests.h"
#include "rpc/ReqPublicParam.h"

namespace {

long loginOf(afk_device_s* device)
{
    return reinterpret_cast<long>(device);
}

template <class T>
std::unique_ptr<T> zeroed()
{
    std::unique_ptr<T> made(new (std::nothrow) T);
    if (made) memset(made.get(), 0, sizeof *made);
    return made;
}

// One combined query: input from the caller's record, output back into it.
template <class Combined, class Request>
int combined(CManager& manager, afk_device_s* device, Combined* caller, int waitMs)
{
    std::unique_ptr<Combined> local = zeroed<Combined>();
    std::unique_ptr<Request> request(new (std::nothrow) Request);
    if (!local || !request) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    local->dwSize = sizeof *local;
    local->stuIn.dwSize = sizeof local->stuIn;
    local->stuOut = request->m_stuOut;
    InterfaceParamConvert(caller, local.get());
    request->SetRequestInfo(GetReqPublicParam(loginOf(device), 0, kJsonRpcChannelKind), local->stuIn);
    const int result = manager.JsonRpcCall(device, request.get(), waitMs, nullptr, 0, nullptr, 0);
    if (result < 0) return result;
    local->stuOut = request->m_stuOut;
    InterfaceParamConvert(local.get(), caller);
    return result;
}

int pointList(CManager& manager, afk_device_s* device, tagNET_SCADA_POINT_LIST_INFO* info, int waitMs)
{
    return combined<tagNET_SCADA_POINT_LIST_INFO, CReqSCADAGetPointList>(manager, device, info, waitMs);
}
int info(CManager& manager, afk_device_s* device, tagNET_SCADA_INFO* record, int waitMs)
{
    return combined<tagNET_SCADA_INFO, CReqSCADAGetInfo>(manager, device, record, waitMs);
}
int caps(CManager& manager, afk_device_s* device, tagNET_SCADA_CAPS* record, int waitMs)
{
    return combined<tagNET_SCADA_CAPS, CReqSCADAGetCaps>(manager, device, record, waitMs);
}

// The caller's array element i lies at i times its first element's size.
int infoByID(CManager& manager, afk_device_s* device, tagNET_SCADA_INFO_BY_ID* caller, int waitMs)
{
    CReqSCADAGetByID request;
    request.SetRequestInfo(GetReqPublicParam(loginOf(device), 0, kJsonRpcChannelKind), *caller);
    const int result = manager.JsonRpcCall(device, &request, waitMs, nullptr, 0, nullptr, 0);
    if (result < 0) return result;
    const uint32_t step = caller->pstuInfo->dwSize ? caller->pstuInfo->dwSize : sizeof(tagNET_SCADA_POINT_BY_ID_INFO);
    const size_t count = std::min(request.m_lstInfo.size(), static_cast<size_t>(caller->nMaxCount));
    auto* base = reinterpret_cast<unsigned char*>(caller->pstuInfo);
    for (size_t i = 0; i < count; ++i) {
        tagNET_SCADA_POINT_BY_ID_INFO target;
        memset(&target, 0, sizeof target);
        const size_t keep = std::min<size_t>(step, sizeof target);
        memcpy(&target, base + i * step, keep);
        target.dwSize = static_cast<uint32_t>(keep);
        InterfaceParamConvert(&request.m_lstInfo[i], &target);
        memcpy(base + i * step, &target, keep);
    }
    caller->nRetCount = static_cast<int>(count);
    return result;
}

int deviceList(CManager& manager, afk_device_s* device, tagNET_SCADA_DEVICE_LIST* caller, int waitMs)
{
    CReqSCADAGetDeviceList request;
    request.SetRequestInfo(GetReqPublicParam(loginOf(device), 0, kJsonRpcChannelKind));
    const int result = manager.JsonRpcCall(device, &request, waitMs, nullptr, 0, nullptr, 0);
    if (result < 0) return result;
    const size_t count = std::min(request.m_lstDevices.size(), static_cast<size_t>(caller->nMaxCount));
    for (size_t i = 0; i < count; ++i) caller->pstuDevices[i] = request.m_lstDevices[i];
    caller->nRetCount = static_cast<int>(count);
    return result;
}

} // namespace

void RegisterScadaQueries()
{
    ScadaQueries queries;
    queries.PointList = &pointList;
    queries.Info = &info;
    queries.Caps = &caps;
    queries.InfoByID = &infoByID;
    queries.DeviceList = &deviceList;
    SetScadaQueries(queries);
}
