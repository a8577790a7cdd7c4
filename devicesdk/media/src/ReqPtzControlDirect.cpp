// The PTZ commands sent to no object (area scans, zoom value, tracking
// move): the caller's structure is copied into one of the current version,
// one request goes out and the result comes back.
#include <memory>
#include <new>
#include <type_traits>

#include "Platform/SdkLog.h"
#include "manager/Manager.h"
#include "media/PtzAreaScan.h"
#include "media/PtzFunctions.h"
#include "media/ReqPtzControl.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

namespace {

template <class Request, class In>
void fill(Request& request, const tagReqPublicParam& param, const In& in)
{
    request.SetRequestInfo(param, in);
}

void fill(CReqPtzControlZoomInfo_Get& request, const tagReqPublicParam& param, const tagQX_OUT_PTZ_ZOOM_INFO&)
{
    request.SetRequestInfo(param);
}

} // namespace

template <class Request, class In, class Done>
unsigned int CReqPtzControl::toNoObject(long device, const In* in, int wait, const char* failure, Done done)
{
    if (!device || !in || in->dwSize == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid param, device:%p, pstPTZControl:%p!",
                reinterpret_cast<void*>(device), static_cast<const void*>(in));
        return CLIENT_ERR_INVALID_PARAM;
    }
    In local{};
    local.dwSize = sizeof local;
    // The zoom value only goes out: nothing of the caller's is copied in.
    if (!std::is_same<Request, CReqPtzControlZoomInfo_Get>::value && !_ParamConvert(*in, local))
        return CLIENT_ERR_INVALID_PARAM;
    std::unique_ptr<Request> request(new (std::nothrow) Request);
    if (!request) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NO_MEMORY), "New object failed");
        return CLIENT_ERR_NO_MEMORY;
    }
    // No object: the envelope carries no "object".
    fill(*request, GetReqPublicParam(device, 0, kJsonRpcChannelKind), local);
    const int result = m_pManager->JsonRpcCall(reinterpret_cast<afk_device_s*>(device), request.get(), wait, nullptr,
                                               0, nullptr, 0);
    if (result < 0)
        SDK_LOG(LOG_LEVEL_ERROR, result, "%s", failure);
    else
        done(*request);
    return static_cast<unsigned int>(result);
}

namespace {

auto nothing = [](auto&) {};

} // namespace

unsigned int CReqPtzControl::PTZControl_AreaScan_Set(long device, int, const tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT* in,
                                                     int wait)
{
    return toNoObject<CReqPtzControlAreaScan_Set>(device, in, wait, "Failed to set ptz AreaScan limit.", nothing);
}

unsigned int CReqPtzControl::PTZControl_AreaScan_Del(long device, int, const tagPTZ_CONTROL_DEL_AREA_SCAN* in, int wait)
{
    return toNoObject<CReqPtzControlAreaScan_Del>(device, in, wait, "Failed to delete ptz AreaScan.", nothing);
}

unsigned int CReqPtzControl::PTZControl_AreaScan_Get(long device, int, const tagPTZ_CONTROL_GET_AREA_SCAN_IN* in,
                                                     char* out, int wait)
{
    if (!out) return CLIENT_ERR_INVALID_PARAM;
    return toNoObject<CReqPtzControlAreaScan_Get>(
        device, in, wait, "Failed to get ptz AreaScan State.", [out](const CReqPtzControlAreaScan_Get& request) {
            CReqPtzControlAreaScan_Get::InterfaceParamConvert(
                &request.GetOutput(), reinterpret_cast<tagPTZ_CONTROL_GET_AREA_SCAN_OUT*>(out));
        });
}

unsigned int CReqPtzControl::PTZControl_AreaScan_Start(long device, int, const tagPTZ_CONTROL_START_AREA_SCAN* in,
                                                       int wait)
{
    return toNoObject<CReqPtzControlAreaScan_Start>(device, in, wait, "Failed to start ptz AreaScan.", nothing);
}

unsigned int CReqPtzControl::PTZControl_AreaScan_Stop(long device, int, const tagPTZ_CONTROL_STOP_AREA_SCAN* in,
                                                      int wait)
{
    return toNoObject<CReqPtzControlAreaScan_Stop>(device, in, wait, "Failed to stop ptz AreaScan.", nothing);
}

unsigned int CReqPtzControl::PTZControl_GetZoomValueInfo(long device, int, tagQX_OUT_PTZ_ZOOM_INFO* out, int wait)
{
    return toNoObject<CReqPtzControlZoomInfo_Get>(device, out, wait, "Failed to get ptz Zoom Value.",
                                                  [out](const CReqPtzControlZoomInfo_Get& request) {
                                                      CReqPtzControlZoomInfo_Get::InterfaceParamConvert(
                                                          &request.GetOutput(), out);
                                                  });
}

unsigned int CReqPtzControl::PTZControl_IntelliTrackMove(long device, int, const tagPTZ_CONTROL_INTELLI_TRACKMOVE* in,
                                                         int wait)
{
    return toNoObject<CReqPtzControlIntelliTrackMove>(device, in, wait, "Failed to ptz track move.", nothing);
}
