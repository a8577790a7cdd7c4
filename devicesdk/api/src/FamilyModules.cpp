#include "FamilyModules.h"

#include <memory>
#include <mutex>
#include <new>

#include "config/DevConfig.h"
#include "manager/DevInit.h"
#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"

namespace family {

CDevConfig* devConfig()
{
    return dynamic_cast<CDevConfig*>(g_Manager.Module(ModuleSlot::DevConfig));
}

CDevNewConfig* devNewConfig()
{
    // The manager's layer cannot make the typed configuration module (it
    // lies above it), so the first caller puts it in its slot.
    static std::once_flag installed;
    std::call_once(installed, [] {
        if (dynamic_cast<CDevNewConfig*>(g_Manager.Module(ModuleSlot::DevNewConfig))) return;
        g_Manager.ReplaceModule(ModuleSlot::DevNewConfig,
                                std::unique_ptr<IManagerModule>(new (std::nothrow) CDevNewConfig(&g_Manager)));
    });
    return dynamic_cast<CDevNewConfig*>(g_Manager.Module(ModuleSlot::DevNewConfig));
}

CDevInit* devInit()
{
    return dynamic_cast<CDevInit*>(g_Manager.Module(ModuleSlot::DevInit));
}

} // namespace family
