#include "CoreModules.h"

#include "config/LegacyConfigInstall.h"
#include "newconfig/TypedConfigInstall.h"
#include "rpc/RpcInstall.h"

void InstallCoreModules(CManager& manager)
{
    InstallMatrixFunMdl(manager);
    InstallDevConfig(manager);
    InstallDevNewConfig(manager);
}
