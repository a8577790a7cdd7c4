#include "config/LegacyConfigInstall.h"

#include <memory>

#include "config/DevConfig.h"
#include "manager/Manager.h"

void InstallDevConfig(CManager& manager)
{
    manager.ReplaceModule(ModuleSlot::DevConfig, std::make_unique<CDevConfig>(&manager));
}
