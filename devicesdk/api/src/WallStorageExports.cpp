// Monitor-wall power, collections and display modes, the device's product
// definition, system status and matrix cards, its storage devices and the
// organisation tree and cameras of a matrix: matrix-module operations on a
// login.
#include "MatrixExportFrame.h"
#include "rpc/PackedCopy.h"
#include "rpc/ParamConvert.h"
#include "display/MonitorWallDisplay.h"

using namespace apiframe;

static_assert(sizeof(tagQX_IN_WM_SET_DISPLAY_MODE) == 24, "the caller's display-mode record");

MATRIX_RECORD_EXPORT(PowerControl, tagQX_IN_WM_POWER_CTRL, tagQX_OUT_WM_POWER_CTRL, MonitorWallPowerCtrl)
MATRIX_RECORD_EXPORT(LoadMonitorWallCollection, tagQX_IN_WM_LOAD_COLLECTION, tagQX_OUT_WM_LOAD_COLLECTION,
                     MonitorWallLoadCollection)
MATRIX_RECORD_EXPORT(SaveMonitorWallCollection, tagQX_IN_WM_SAVE_COLLECTION, tagQX_OUT_WM_SAVE_COLLECTION,
                     MonitorWallSaveCollection)
MATRIX_RECORD_EXPORT(GetMonitorWallCollections, tagQX_IN_WM_GET_COLLECTIONS, tagQX_OUT_WM_GET_COLLECTIONS,
                     MonitorWallGetCollections)
MATRIX_RECORD_EXPORT(RenameMonitorWallCollection, tagQX_IN_WM_RENAME_COLLECTION, tagQX_OUT_WM_RENAME_COLLECTION,
                     MonitorWallRenameCollection)
MATRIX_RECORD_EXPORT(GetDisplayMode, tagQX_IN_WM_GET_DISPLAY_MODE, tagQX_OUT_WM_GET_DISPLAY_MODE,
                     MonitorWallGetDisplayMode)
MATRIX_RECORD_EXPORT(MonitorWallGetScene, tagQX_IN_MONITORWALL_GET_SCENE, tagQX_OUT_MONITORWALL_GET_SCENE,
                     MonitorWallGetScene)
MATRIX_RECORD_EXPORT(GetISCSITargets, tagQX_IN_ISCSI_TARGETS, tagQX_OUT_ISCSI_TARGETS, GetISCSITargets)
MATRIX_RECORD_EXPORT(OrganizationAddNodes, tagQX_IN_ORGANIZATION_ADD_NODES, tagQX_OUT_ORGANIZATION_ADD_NODES,
                     OrganizationAddNodes)
MATRIX_RECORD_EXPORT(OrganizationDeleteNodes, tagQX_IN_ORGANIZATION_DELETE_NODES,
                     tagQX_OUT_ORGANIZATION_DELETE_NODES, OrganizationDeleteNodes)
MATRIX_RECORD_EXPORT(OrganizationGetNodes, tagQX_IN_ORGANIZATION_GET_NODES, tagQX_OUT_ORGANIZATION_GET_NODES,
                     OrganizationGetNodes)
MATRIX_RECORD_EXPORT(OrganizationSetNode, tagQX_IN_ORGANIZATION_SET_NODE, tagQX_OUT_ORGANIZATION_SET_NODE,
                     OrganizationSetNode)
MATRIX_RECORD_EXPORT(MatrixGetCameras, tagQX_IN_MATRIX_GET_CAMERAS, tagQX_OUT_MATRIX_GET_CAMERAS, MatrixGetCameraAll)
MATRIX_RECORD_EXPORT(MatrixSetCameras, tagQX_IN_MATRIX_SET_CAMERAS, tagQX_OUT_MATRIX_SET_CAMERAS, MatrixSetCamera)

BOOL CLIENT_SetDisplayMode(LLONG lLoginID, const tagQX_IN_WM_SET_DISPLAY_MODE* pInParam,
                           tagQX_OUT_WM_SET_DISPLAY_MODE* pOutParam, int nWaitTime)
{
    using In = tagQX_IN_WM_SET_DISPLAY_MODE;
    // The line shows what the caller's size reaches, whole members only.
    In in = CurrentVersion<In>();
    if (PackedCopy(pInParam, &in, &In::nMonitorWallID, &In::pszBlockID, &In::nTVID, &In::nDisplayMode))
        API_ENTER("Enter CLIENT_SetDisplayMode. [lLoginID=%ld, nMonitorWallID=%d, pszBlockID=%s, nTVID=%d, "
                  "nDisplayMode=%d, pOutParam=%p, nWaitTime=%d.]",
                  lLoginID, in.nMonitorWallID, Text(in.pszBlockID), in.nTVID, in.nDisplayMode, Ptr(pOutParam),
                  nWaitTime);
    else
        API_ENTER("Enter CLIENT_SetDisplayMode. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
                  Ptr(pInParam), Ptr(pOutParam), nWaitTime);
    return matrixexport::OnLogin(API_CALL("CLIENT_SetDisplayMode"), lLoginID, [&]() -> long {
        return MatrixFunMdl().MonitorWallSetDisplayMode(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

BOOL CLIENT_QueryProductionDefinition(LLONG lLoginID, tagQX_PRODUCTION_DEFNITION* pstuProdDef, int nWaitTime)
{
    API_ENTER("Enter CLIENT_QueryProductionDefinition. [lLoginID=%ld, pstuProdDef=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pstuProdDef), nWaitTime);
    return matrixexport::OnLogin(API_CALL("CLIENT_QueryProductionDefinition"), lLoginID, [&]() -> long {
        return MatrixFunMdl().QueryProductionDefinition(lLoginID, pstuProdDef, nWaitTime);
    });
}

// The module's verdict, with its own last error on FALSE.
BOOL CLIENT_QuerySystemStatus(LLONG lLoginID, tagQX_SYSTEM_STATUS* pstuStatus, int nWaitTime)
{
    API_ENTER("Enter CLIENT_QuerySystemStatus. [lLoginID=%ld, pstuStatus=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pstuStatus), nWaitTime);
    return apiframe::OnLogin<AsVerdict>(API_CALL("CLIENT_QuerySystemStatus"), lLoginID, Bridge::None, NoBridge{},
                                        [&]() -> long {
                                            return MatrixFunMdl().QuerySystemStatus(lLoginID, pstuStatus, nWaitTime);
                                        });
}

BOOL CLIENT_QueryMatrixCardInfo(LLONG lLoginID, tagQX_MATRIX_CARD_LIST* pstuCardInfo, int nWaitTime)
{
    API_ENTER("Enter CLIENT_QueryMatrixCardInfo. [lLoginID=%ld, pstuCardInfo=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pstuCardInfo), nWaitTime);
    return matrixexport::OnLogin(API_CALL("CLIENT_QueryMatrixCardInfo"), lLoginID, [&]() -> long {
        return MatrixFunMdl().QueryCardList(lLoginID, pstuCardInfo, nWaitTime);
    });
}

BOOL CLIENT_GetStorageDeviceInfo(LLONG lLoginID, const char* pszDevName, tagQX_STORAGE_DEVICE* pDevice, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetStorageDeviceInfo. [lLoginID=%ld, pszDevName=%s, pDevice=%p, nWaitTime=%d.]", lLoginID,
              Text(pszDevName), Ptr(pDevice), nWaitTime);
    return matrixexport::OnLogin(API_CALL("CLIENT_GetStorageDeviceInfo"), lLoginID, [&]() -> long {
        return MatrixFunMdl().GetStorageDevice(lLoginID, pszDevName, pDevice, nWaitTime);
    });
}

BOOL CLIENT_GetStorageDeviceNames(LLONG lLoginID, tagQX_STORAGE_DEVICE_NAME* pstuNames, int nMaxCount,
                                  int* pnRetCount, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetStorageDeviceNames. [lLoginID=%ld, pstuNames=%p, nMaxCount=%d, pnRetCount=%p, "
              "nWaitTime=%d.]",
              lLoginID, Ptr(pstuNames), nMaxCount, Ptr(pnRetCount), nWaitTime);
    return matrixexport::OnLoginCounted(
        "CLIENT_GetStorageDeviceNames", __LINE__, lLoginID, "pnRetCount", pnRetCount, [&]() -> long {
            return MatrixFunMdl().GetStorageDeviceNames(lLoginID, pstuNames, nMaxCount, pnRetCount, nWaitTime);
        });
}
