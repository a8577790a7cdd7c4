// The two ways a wall's screen requests reach the device: the older ones on
// the module's blocking exchange around an object made for the call, the
// others on an object held for the call.
#include "display/MonitorWallDisplay.h"
#include "display/ReqMonitorWall.h"
#include "display/ServiceObjectCall.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"

int MonitorWallPowerCtrl(CManager& manager, CMatrixFunMdl& matrix, long login, const tagQX_IN_WM_POWER_CTRL* in,
                         int waitTime)
{
    if (login == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!in) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagQX_IN_WM_POWER_CTRL request = CurrentVersion<tagQX_IN_WM_POWER_CTRL>();
    CReqMonitorWallPower::InterfaceParamConvert(in, &request);
    CReqMonitorWallPowerOn on;
    CReqMonitorWallPowerOff off;
    CReqMonitorWallPower& power = request.bPowerOn ? static_cast<CReqMonitorWallPower&>(on) : off;
    const char* method = request.bPowerOn ? "monitorWall.powerOn" : "monitorWall.powerOff";
    if (!manager.IsMethodSupported(login, method, waitTime, nullptr)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    unsigned int object = 0;
    const int made = matrix.MonitorWallInstance(login, request.nMonitorWallID, object, waitTime);
    if (made < 0) return made;
    power.SetRequestInfo({}, request.pszBlockID, request.nTVID);
    const int result = SendOwnEnvelope(matrix, login, power, object, waitTime);
    matrix.MonitorWallDestroy(login, object, waitTime);
    return result;
}

int CallOnMonitorWall(CManager& manager, long login, int monitorWall, IREQ& request, int waitTime)
{
    CReqMonitorWallIntance instance;
    instance.SetRequestInfo({}, static_cast<unsigned int>(monitorWall));
    CReqMonitorWallDestroy destroy;
    return CallOnServiceObject(manager, login, instance, destroy, request, waitTime);
}
