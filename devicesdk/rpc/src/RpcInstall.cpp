#include "rpc/RpcInstall.h"

#include <memory>
#include <string>

#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/PublicKey.h"

namespace {

// A slot holding another module (a test's) answers "not listed".
CMatrixFunMdl* matrixOf(CManager& manager)
{
    return dynamic_cast<CMatrixFunMdl*>(manager.Module(ModuleSlot::MatrixFunMdl));
}

bool methodListed(CManager& manager, long device, const char* method, int waitMs, const char* object)
{
    CMatrixFunMdl* matrix = matrixOf(manager);
    return matrix && matrix->IsMethodSupported(device, method, waitMs, object);
}

bool configListed(CManager& manager, long device, const char* name, int waitMs)
{
    CMatrixFunMdl* matrix = matrixOf(manager);
    return matrix && matrix->IsConfigMember(device, name, waitMs);
}

int deviceKey(CManager&, long device, std::string& modulus, std::string& exponent, unsigned int& ability, int waitMs)
{
    return CPublicKey::GetEncryptInfo(device, modulus, exponent, ability, waitMs);
}

} // namespace

void InstallMatrixFunMdl(CManager& manager)
{
    manager.ReplaceModule(ModuleSlot::MatrixFunMdl, std::make_unique<CMatrixFunMdl>(&manager));
    ManagerModuleHooks& hooks = manager.ModuleHooks();
    hooks.IsMethodSupported = &methodListed;
    hooks.IsConfigMember = &configListed;
    hooks.GetEncryptInfo = &deviceKey;
}
