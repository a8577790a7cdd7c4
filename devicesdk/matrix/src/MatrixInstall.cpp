/*
 * Plugs the matrix operations into the SDK through function pointers. InstallMatrixOperations
 * publishes one MatrixHooks record, then sets the manager's state-read and control hooks and its
 * source of logic-device cameras. Later calls arrive at the small adapters here, which find the
 * matrix module, choose an operation by type number and turn the untyped buffer into that
 * operation's record. The two manager hooks answer types they do not know with
 * CLIENT_ERR_NOT_SUPPORTED.
 */
#include "matrix/MatrixInstall.h"

#include "MatrixCall.h"
#include "MatrixInstallParts.h"
#include "manager/Manager.h"
#include "manager/ModuleHooks.h"
#include "manager/SpecialChannels.h"
#include "matrix/RemoteDevices.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/MatrixHooks.h"
#include "status/DeviceStatusRequests.h"

namespace {

// The first three are state types that matrixStateRead answers; the last is the one control type
// that matrixControl accepts.
const int kCompositeChannelsState = 71;
const int kPowerState = 338;
const int kWallTvInfoState = 0x1574;
const int kWallTvInfoControl = 237;

// Only the composite-channel query is given `length` and `returned`. For the other two types the
// buffer must already hold the caller's record with its size member set.
int matrixStateRead(CManager& manager, afk_device_s* device, int type, char* buffer, int length, int* returned,
                    int waitMs)
{
    auto* matrix = dynamic_cast<CMatrixFunMdl*>(manager.Module(ModuleSlot::MatrixFunMdl));
    if (!matrix) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    const long login = reinterpret_cast<long>(device);
    if (type == kCompositeChannelsState) return matrix->QueryCompositeChannels(login, buffer, length, returned, waitMs);
    if (type == kWallTvInfoState)
        return matrix->MonitorWallGetTVInfo(login, reinterpret_cast<tagNET_CTRL_MONITORWALL_TVINFO*>(buffer), waitMs);
    if (type != kPowerState) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    // The caller's record, as far as its size member reaches.
    tagQX_POWER_STATUS power{};
    power.dwSize = sizeof power;
    const int result = matrix->GetPowerStatus(login, &power, waitMs);
    if (result >= 0) matrixcall::CopyVersioned(&power, reinterpret_cast<tagQX_POWER_STATUS*>(buffer));
    return result;
}

// Both a missing module and an unknown type are reported as not supported, before `param` is
// looked at.
int matrixControl(CManager& manager, long login, int type, void* param, int waitMs)
{
    auto* matrix = dynamic_cast<CMatrixFunMdl*>(manager.Module(ModuleSlot::MatrixFunMdl));
    if (!matrix || type != kWallTvInfoControl) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    return matrix->MonitorWallSetTVInfo(login, static_cast<const tagNET_CTRL_MONITORWALL_TVINFO*>(param), waitMs);
}

// Live view's logic-device channels come from the SDK's matrix module.
int logicCameras(afk_device_s* device, std::list<QXCameraInfo>& cameras, int waitMs)
{
    return MatrixFunMdl().LogicDeviceGetCameraAll(reinterpret_cast<long>(device), cameras, waitMs);
}

} // namespace

void InstallMatrixOperations(CManager& manager)
{
    // Filled completely before SetMatrixHooks is called, so no half-filled record is handed over.
    MatrixHooks hooks;
    hooks.bInstalled = true;
    matrixinstall::FillWallHooks(hooks);
    matrixinstall::FillEventHooks(hooks);
    hooks.ClearCaches = &ClearRemoteDeviceCache;
    SetMatrixHooks(hooks);
    manager.ModuleHooks().MatrixStateRead = &matrixStateRead;
    manager.ModuleHooks().MatrixControl = &matrixControl;
    // Read, changed and written back, so sources set earlier for other kinds of channel are kept.
    SpecialChannelSources sources = manager.GetSpecialChannelSources();
    sources.logicCameras = &logicCameras;
    manager.SetSpecialChannelSources(sources);
}
