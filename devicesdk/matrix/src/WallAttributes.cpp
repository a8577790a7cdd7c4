// The screens of a monitor wall: picture attributes per signal type,
// automatic adjustment, back light, the TV information overlay, the power
// schedule, screen control, background colours and display signal; plus the
// matrix switch of inputs to outputs.
#include <memory>
#include <new>

#include "MatrixCall.h"
#include "Platform/SdkLog.h"
#include "manager/Manager.h"
#include "display/MatrixRecords.h"
#include "display/MonitorWallDisplay.h"
#include "display/ReqMatrix.h"
#include "display/ReqMonitorWall.h"
#include "devicesdk/MatrixSdk.h"

using namespace matrixcall;

namespace {

bool named(const char* compositeID) { return compositeID && *compositeID; }

} // namespace

int CMatrixFunMdl::MonitorWallGetAttributeCaps(long lLoginID, const tagQX_IN_MONITORWALL_GET_ARRT_CAPS* pInParam,
                                               tagQX_OUT_MONITORWALL_GET_ARRT_CAPS* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam || pInParam->dwSize == 0 || pOutParam->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqMonitorWallGetAttrCaps request;
    if (!IsMethodSupported(lLoginID, request.GetMethod().c_str(), nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    const auto in = LocalCopy(pInParam);
    if (!named(in.pszCompositeID)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    MonitorWallObject wall(*this, lLoginID, in.nMonitorWallID, nWaitTime);
    if (wall.result < 0) return wall.result;
    const int result = Send(*this, lLoginID, request, wall.id(), nWaitTime, [&](const tagReqPublicParam& pub) {
        request.SetRequestInfo(pub, in.pszCompositeID, in.nOutput);
    });
    if (result < 0) return result;
    auto out = SizedRecord<tagQX_OUT_MONITORWALL_GET_ARRT_CAPS>();
    out.stuCaps = request.GetCaps();
    out.stuCaps.dwSize = sizeof out.stuCaps;
    CopyVersioned(&out, pOutParam);
    return result;
}

int CMatrixFunMdl::MonitorWallAutoAdjust(long lLoginID, const tagQX_IN_MONITORWALL_AUTO_ADJUST* pInParam,
                                         tagQX_OUT_MONITORWALL_AUTO_ADJUST*, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || pInParam->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqMonitorWallAutoAdjust request;
    if (!IsMethodSupported(lLoginID, request.GetMethod().c_str(), nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    const auto in = LocalCopy(pInParam);
    if (!named(in.pszCompositeID) || in.nOutputCount == 0 || !in.pnOutputs)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    MonitorWallObject wall(*this, lLoginID, in.nMonitorWallID, nWaitTime);
    if (wall.result < 0) return wall.result;
    return Send(*this, lLoginID, request, wall.id(), nWaitTime,
                [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in); });
}

// The setters of one output on the wall's object: the request's own copy of
// the caller's record, then the exchange.
template <class Request, class In>
static int setOnWall(CMatrixFunMdl& module, long login, const In* caller, int waitMs)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!caller || caller->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    Request request;
    if (!module.IsMethodSupported(login, request.GetMethod().c_str(), waitMs))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    auto in = SizedRecord<In>();
    Request::InterfaceParamConvert(caller, &in);
    if (!named(in.pszBlockID)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    MonitorWallObject wall(module, login, in.nMonitorWallID, waitMs);
    if (wall.result < 0) return wall.result;
    return Send(module, login, request, wall.id(), waitMs,
                [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in); });
}

int CMatrixFunMdl::MonitorWallSetAttribute(long lLoginID, const tagQX_IN_MONITORWALL_SET_ATTR* pInParam,
                                           tagQX_OUT_MONITORWALL_SET_ATTR*, int nWaitTime)
{
    return setOnWall<CReqMonitorWallSetAttribute>(*this, lLoginID, pInParam, nWaitTime);
}

int CMatrixFunMdl::MonitorWallSetBackLight(long lLoginID, const tagQX_IN_MONITORWALL_SET_BACK_LIGHT* pInParam,
                                           tagQX_OUT_MONITORWALL_SET_BACK_LIGHT*, int nWaitTime)
{
    return setOnWall<CReqMonitorWallSetBackLight>(*this, lLoginID, pInParam, nWaitTime);
}

int CMatrixFunMdl::MonitorWallSetTVInfo(long lLoginID, const tagNET_CTRL_MONITORWALL_TVINFO* pParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pParam || pParam->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqMonitorWallSetTVInfo request;
    if (!IsMethodSupported(lLoginID, request.GetMethod().c_str(), nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    auto in = SizedRecord<tagNET_CTRL_MONITORWALL_TVINFO>();
    CReqMonitorWallSetTVInfo::InterfaceParamConvert(pParam, &in);
    if (in.nMonitorWallID < 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    MonitorWallObject wall(*this, lLoginID, in.nMonitorWallID, nWaitTime);
    if (wall.result < 0) return wall.result;
    return Send(*this, lLoginID, request, wall.id(), nWaitTime,
                [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in); });
}

int CMatrixFunMdl::MonitorWallGetTVInfo(long lLoginID, tagNET_CTRL_MONITORWALL_TVINFO* pParam, int nWaitTime)
{
    // The caller's record must at least hold its size member.
    if (!pParam || pParam->dwSize <= 3) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid parameter");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    CReqMonitorWallGetTVInfo request;
    if (!IsMethodSupported(lLoginID, request.GetMethod().c_str(), nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    auto info = SizedRecord<tagNET_CTRL_MONITORWALL_TVINFO>();
    CReqMonitorWallSetTVInfo::InterfaceParamConvert(pParam, &info);
    if (info.nMonitorWallID < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "nMonitorWallID = %d is invalid", info.nMonitorWallID);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    MonitorWallObject wall(*this, lLoginID, info.nMonitorWallID, nWaitTime);
    if (wall.result < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, wall.result, "Get instance failed");
        return wall.result;
    }
    const int result = Send(*this, lLoginID, request, wall.id(), nWaitTime);
    if (result != 0) return result;
    const int wallID = info.nMonitorWallID;
    info = request.GetRespone();
    info.dwSize = sizeof info;
    info.nMonitorWallID = wallID;
    CReqMonitorWallSetTVInfo::InterfaceParamConvert(&info, pParam);
    return result;
}

int CMatrixFunMdl::MatrixSwitch(long lLoginID, const tagNET_IN_MATRIX_SWITCH* pInParam, tagNET_OUT_MATRIX_SWITCH*,
                                int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqMatrixSwitch request;
    if (!m_pManager->IsMethodSupported(lLoginID, request.GetMethod().c_str(), nWaitTime, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    auto in = SizedRecord<tagNET_IN_MATRIX_SWITCH>();
    CReqMatrixSwitch::InterfaceParamConvert(pInParam, &in);
    if (!in.pnInputChannels || in.nInputChannelCount <= 0 || !in.pnOutputChannels || in.nOutputChannelCount <= 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    request.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind), &in);
    return m_pManager->JsonRpcCall(deviceOf(lLoginID), &request, nWaitTime, nullptr, 0, nullptr, 0);
}

// The power schedule, screen control, background colours and display signal
// go on a wall object that is released without waiting; the method is asked
// first.
int CMatrixFunMdl::MonitorWallGetPowerSchedule(long lLoginID, const tagNET_IN_WM_GET_POWER_SCHEDULE* pInParam,
                                               tagNET_OUT_MW_GET_POWER_SCHEDULE* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam || pInParam->dwSize == 0 || pOutParam->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<tagNET_IN_WM_GET_POWER_SCHEDULE>();
    CReqMonitorWallGetPowerSchedule::InterfaceParamConvert(pInParam, &in);
    CReqMonitorWallGetPowerSchedule request;
    request.SetRequestInfo({}, in.pszBlockID);
    const int result = CallOnMonitorWall(*m_pManager, lLoginID, in.nMonitorWallID, request, nWaitTime);
    if (result >= 0) CReqMonitorWallGetPowerSchedule::InterfaceParamConvert(&request.GetResult(), pOutParam);
    return result;
}

int CMatrixFunMdl::MonitorWallSetPowerSchedule(long lLoginID, const tagNET_IN_MW_SET_POWER_SCHEDULE* pInParam,
                                               tagNET_OUT_MW_SET_POWER_SCHEDULE*, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || pInParam->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<tagNET_IN_MW_SET_POWER_SCHEDULE>();
    CReqMonitorWallSetPowerSchedule::InterfaceParamConvert(pInParam, &in);
    CReqMonitorWallSetPowerSchedule request;
    request.SetRequestInfo({}, in);
    return CallOnMonitorWall(*m_pManager, lLoginID, in.nMonitorWallID, request, nWaitTime);
}

int CMatrixFunMdl::MonitorWallGetScrnCtrlParam(long lLoginID, const tagNET_IN_MW_GET_SCRN_CTRL_PARAM* pInParam,
                                               tagNET_OUT_MW_GET_SCRN_CTRL_PARAM* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam || pInParam->dwSize == 0 || pOutParam->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<tagNET_IN_MW_GET_SCRN_CTRL_PARAM>();
    CReqMonitorWallGetScreenControlParams::InterfaceParamConvert(pInParam, &in);
    CReqMonitorWallGetScreenControlParams request;
    request.SetRequestInfo({}, in.pszBlockID);
    const int result = CallOnMonitorWall(*m_pManager, lLoginID, in.nMonitorWallID, request, nWaitTime);
    if (result >= 0 && request.GetResult())
        CReqMonitorWallGetScreenControlParams::InterfaceParamConvert(request.GetResult(), pOutParam);
    return result;
}

int CMatrixFunMdl::MonitorWallSetScrnCtrlParam(long lLoginID, const tagNET_IN_MW_SET_SCRN_CTRL_PARAM* pInParam,
                                               tagNET_OUT_MW_SET_SCRN_CTRL_PARAM*, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || pInParam->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // About 130 KB: not on the stack.
    std::unique_ptr<tagNET_IN_MW_SET_SCRN_CTRL_PARAM> in(new (std::nothrow) tagNET_IN_MW_SET_SCRN_CTRL_PARAM);
    if (!in) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    memset(in.get(), 0, sizeof *in);
    in->dwSize = sizeof *in;
    in->stuScrnCtrlParam.dwSize = sizeof in->stuScrnCtrlParam;
    for (auto& group : in->stuScrnCtrlParam.stuPortGroups) {
        group.dwSize = sizeof group;
        for (auto& port : group.stuPorts) port.dwSize = sizeof port;
    }
    CReqMonitorWallSetScreenControlParams::InterfaceParamConvert(pInParam, in.get());
    auto request = std::make_unique<CReqMonitorWallSetScreenControlParams>();
    request->SetRequestInfo({}, *in);
    return CallOnMonitorWall(*m_pManager, lLoginID, in->nMonitorWallID, *request, nWaitTime);
}

int CMatrixFunMdl::MonitorWallGetBackgroudColor(long lLoginID, const tagNET_IN_MW_GET_BACKGROUDND_COLOR* pInParam,
                                                tagNET_OUT_MW_GET_BACKGROUDND_COLOR* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam || pInParam->dwSize == 0 || pOutParam->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const auto in = LocalCopy(pInParam);
    CReqMonitorWallGetBackgroundColor request;
    const int result = CallOnMonitorWall(*m_pManager, lLoginID, in.nMonitorWallID, request, nWaitTime);
    if (result >= 0) {
        auto out = request.GetResult();
        out.dwSize = sizeof out;
        CopyVersioned(&out, pOutParam);
    }
    return result;
}

int CMatrixFunMdl::MonitorWallSetBackgroudColor(long lLoginID, const tagNET_IN_MW_SET_BACKGROUD_COLOR* pInParam,
                                                tagNET_OUT_MW_SET_BACKGROUD_COLOR*, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || pInParam->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const auto in = LocalCopy(pInParam);
    CReqMonitorWallSetBackgroundColor request;
    request.SetRequestInfo({}, in);
    return CallOnMonitorWall(*m_pManager, lLoginID, in.nMonitorWallID, request, nWaitTime);
}

int CMatrixFunMdl::MonitorWallSwitchDisplaySignal(long lLoginID, const tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL* pInParam,
                                                  tagNET_OUT_MW_SWITCH_DISPLAY_SIGNAL*, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || pInParam->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL>();
    CReqMonitorWallSwitchDisplaySignal::InterfaceParamConvert(pInParam, &in);
    CReqMonitorWallSwitchDisplaySignal request;
    request.SetRequestInfo({}, in);
    return CallOnMonitorWall(*m_pManager, lLoginID, in.nMonitorWallID, request, nWaitTime);
}
