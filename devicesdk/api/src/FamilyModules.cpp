#include "FamilyModules.h"

#include "config/DevConfig.h"
#include "manager/DevInit.h"
#include "Modules.h"
#include "manager/Manager.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "newconfig/DevNewConfig.h"

namespace family {

CDevConfig* devConfig()
{
    apimodules::Install();
    return dynamic_cast<CDevConfig*>(g_Manager.Module(ModuleSlot::DevConfig));
}

CDevNewConfig* devNewConfig()
{
    apimodules::Install();
    return dynamic_cast<CDevNewConfig*>(g_Manager.Module(ModuleSlot::DevNewConfig));
}

CSearchRecordAndPlayBack& records() { return apimodules::Records(); }

CDevInit* devInit()
{
    return dynamic_cast<CDevInit*>(g_Manager.Module(ModuleSlot::DevInit));
}

} // namespace family
