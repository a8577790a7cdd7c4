// Monitor-wall scenes, attributes, schedules and screens, their tour
// subscription, split-window overlays and operations, backup sources, the
// matrix cascade, logic cameras and the matrix switch.
#include "MatrixExportFrame.h"
#include "Modules.h"
#include "configex/DevConfigEx.h"

using namespace apiframe;

MATRIX_RECORD_EXPORT(MonitorWallSetScene, tagQX_IN_MONITORWALL_SET_SCENE, tagQX_OUT_MONITORWALL_SET_SCENE,
                     MonitorWallSetScene)
MATRIX_RECORD_EXPORT_NAMED(MonitorWallGetAttributeCaps, tagQX_IN_MONITORWALL_GET_ARRT_CAPS,
                           tagQX_OUT_MONITORWALL_GET_ARRT_CAPS, MonitorWallGetAttributeCaps, pstInParam, pstOutParam,
                           waittime)
MATRIX_RECORD_EXPORT_NAMED(MonitorWallAutoAdjust, tagQX_IN_MONITORWALL_AUTO_ADJUST, tagQX_OUT_MONITORWALL_AUTO_ADJUST,
                           MonitorWallAutoAdjust, pstInParam, pstOutParam, waittime)
MATRIX_RECORD_EXPORT_NAMED(MonitorWallSetAttribute, tagQX_IN_MONITORWALL_SET_ATTR, tagQX_OUT_MONITORWALL_SET_ATTR,
                           MonitorWallSetAttribute, pstInParam, pstOutParam, waittime)
MATRIX_RECORD_EXPORT_NAMED(MonitorWallSetBackLight, tagQX_IN_MONITORWALL_SET_BACK_LIGHT,
                           tagQX_OUT_MONITORWALL_SET_BACK_LIGHT, MonitorWallSetBackLight, pstInParam, pstOutParam,
                           waittime)
MATRIX_RECORD_EXPORT(MonitorWallGetPowerSchedule, tagNET_IN_WM_GET_POWER_SCHEDULE, tagNET_OUT_MW_GET_POWER_SCHEDULE,
                     MonitorWallGetPowerSchedule)
MATRIX_RECORD_EXPORT(MonitorWallSetPowerSchedule, tagNET_IN_MW_SET_POWER_SCHEDULE, tagNET_OUT_MW_SET_POWER_SCHEDULE,
                     MonitorWallSetPowerSchedule)
MATRIX_RECORD_EXPORT(MonitorWallGetScrnCtrlParam, tagNET_IN_MW_GET_SCRN_CTRL_PARAM, tagNET_OUT_MW_GET_SCRN_CTRL_PARAM,
                     MonitorWallGetScrnCtrlParam)
MATRIX_RECORD_EXPORT(MonitorWallSetScrnCtrlParam, tagNET_IN_MW_SET_SCRN_CTRL_PARAM, tagNET_OUT_MW_SET_SCRN_CTRL_PARAM,
                     MonitorWallSetScrnCtrlParam)
MATRIX_RECORD_EXPORT(MonitorWallGetBackgroudColor, tagNET_IN_MW_GET_BACKGROUDND_COLOR,
                     tagNET_OUT_MW_GET_BACKGROUDND_COLOR, MonitorWallGetBackgroudColor)
MATRIX_RECORD_EXPORT(MonitorWallSetBackgroudColor, tagNET_IN_MW_SET_BACKGROUD_COLOR, tagNET_OUT_MW_SET_BACKGROUD_COLOR,
                     MonitorWallSetBackgroudColor)
MATRIX_RECORD_EXPORT(MonitorWallSwitchDisplaySignal, tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL,
                     tagNET_OUT_MW_SWITCH_DISPLAY_SIGNAL, MonitorWallSwitchDisplaySignal)
MATRIX_RECORD_EXPORT(GetSplitOSD, tagQX_IN_SPLIT_GET_OSD, tagQX_OUT_SPLIT_GET_OSD, SplitGetOSD)
MATRIX_RECORD_EXPORT(SetSplitOSD, tagQX_IN_SPLIT_SET_OSD, tagQX_OUT_SPLIT_SET_OSD, SplitSetOSD)
MATRIX_RECORD_EXPORT(GetSplitOSDEx, tagNET_IN_SPLIT_GET_OSD_EX, tagNET_OUT_SPLIT_GET_OSD_EX, SplitGetOSDEx)
MATRIX_RECORD_EXPORT(SetSplitOSDEx, tagNET_IN_SPLIT_SET_OSD_EX, tagNET_OUT_SPLIT_SET_OSD_EX, SplitSetOSDEx)
MATRIX_RECORD_EXPORT(MatrixSearch, tagQX_IN_MATIRX_SEARCH, tagQX_OUT_MATRIX_SEARCH, SearchCascaseDevices)
MATRIX_RECORD_EXPORT(GetMatrixTree, tagQX_IN_GET_MATRIX_TREE, tagQX_OUT_GET_MATRIX_TREE, GetMatrixTree)
MATRIX_RECORD_EXPORT(GetSuperiorMatrixList, tagQX_IN_GET_SUPERIOR_MATRIX_LIST, tagQX_OUT_GET_SUPERIOR_MATRIX_LIST,
                     GetSuperiorMatrixList)
MATRIX_RECORD_EXPORT(MatrixAddCameras, tagQX_IN_ADD_LOGIC_DEVICE_CAMERA, tagQX_OUT_ADD_LOGIC_DEVICE_CAMERA,
                     AddLogicDeviceCamera)
MATRIX_RECORD_EXPORT(MatrixAddCamerasByDevice, tagQX_IN_ADD_LOGIC_BYDEVICE_CAMERA,
                     tagQX_OUT_ADD_LOGIC_BYDEVICE_CAMERA, AddLogicCameraByDevice)
MATRIX_RECORD_EXPORT(MatrixSwitch, tagNET_IN_MATRIX_SWITCH, tagNET_OUT_MATRIX_SWITCH, MatrixSwitch)

// The two operate functions pick a row of the module's table by emType.
#define MATRIX_OPERATE_EXPORT(name, operation)                                                                     \
    BOOL CLIENT_##name(LLONG lLoginID, int emType, void* pInParam, void* pOutParam, int nWaitTime)                  \
    {                                                                                                               \
        API_ENTER("Enter CLIENT_" #name ". [lLoginID=%ld, emType=%d, pInParam=%p, pOutParam=%p, nWaitTime=%d.]",    \
                  lLoginID, emType, pInParam, pOutParam, nWaitTime);                                                \
        return matrixexport::OnLogin(API_CALL("CLIENT_" #name), lLoginID, [&]() -> long {                           \
            return MatrixFunMdl().operation(lLoginID, emType, pInParam, pOutParam, nWaitTime);                      \
        });                                                                                                         \
    }
MATRIX_OPERATE_EXPORT(OperateMonitorWall, OperateMonitorWall)
MATRIX_OPERATE_EXPORT(OperateSplit, SplitOperate)
#undef MATRIX_OPERATE_EXPORT

MATRIX_SUBSCRIPTION_EXPORTS(MonitorWallAttachTour, MonitorWallDetachTour, tagNET_IN_WM_ATTACH_TOUR,
                            tagNET_OUT_WM_ATTACH_TOUR, MonitorWallAttachTour, MonitorWallDetachTour)

BOOL CLIENT_SetBackupSources(LLONG lLoginID, const tagNET_IN_SETBACKUP_SOURCES_INFO* pInstuParam,
                             tagNET_OUT_SETBACKUP_SOURCES_INFO* pstuOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_SetBackupSources. [lLoginID=%ld, pInstuParam=%p, pstuOutParam=%p, nWaitTime=%d.]",
              lLoginID, Ptr(pInstuParam), Ptr(pstuOutParam), nWaitTime);
    return matrixexport::OnLogin(API_CALL("CLIENT_SetBackupSources"), lLoginID, [&]() -> long {
        return apimodules::ConfigEx().SetBackupSources(lLoginID, pInstuParam, pstuOutParam, nWaitTime);
    });
}
