#include "matrix/MatrixInstall.h"

#include "MatrixInstallParts.h"
#include "manager/Manager.h"
#include "manager/ModuleHooks.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/MatrixHooks.h"

namespace {

const int kCompositeChannelsState = 71;

int matrixStateRead(CManager& manager, afk_device_s* device, int type, char* buffer, int length, int* returned,
                    int waitMs)
{
    auto* matrix = dynamic_cast<CMatrixFunMdl*>(manager.Module(ModuleSlot::MatrixFunMdl));
    if (!matrix || type != kCompositeChannelsState) return static_cast<int>(kModuleNotBuilt);
    return matrix->QueryCompositeChannels(reinterpret_cast<long>(device), buffer, length, returned, waitMs);
}

} // namespace

void InstallMatrixOperations(CManager& manager)
{
    MatrixHooks hooks;
    hooks.bInstalled = true;
    matrixinstall::FillWallHooks(hooks);
    matrixinstall::FillEventHooks(hooks);
    SetMatrixHooks(hooks);
    manager.ModuleHooks().MatrixStateRead = &matrixStateRead;
}
