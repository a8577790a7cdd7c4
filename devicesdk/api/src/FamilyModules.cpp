#include "FamilyModules.h"

#include <memory>
#include <mutex>
#include <new>

#include "config/DevConfig.h"
#include "manager/DevInit.h"
#include "Modules.h"
#include "manager/Manager.h"
#include "media/record/FileOPerate.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "newconfig/DevNewConfig.h"

namespace family {

CDevConfig* devConfig()
{
    return dynamic_cast<CDevConfig*>(g_Manager.Module(ModuleSlot::DevConfig));
}

namespace {

// The manager's layer cannot make the record modules above it; the first
// caller of these families puts them in their slots, after the frame's own.
void install()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        apimodules::Install();
        g_Manager.ReplaceModule(ModuleSlot::FileOPerate,
                                std::unique_ptr<IManagerModule>(new (std::nothrow) CFileOPerate(&g_Manager)));
        g_Manager.ReplaceModule(
            ModuleSlot::SearchRecordAndPlayBack,
            std::unique_ptr<IManagerModule>(new (std::nothrow) CSearchRecordAndPlayBack(&g_Manager)));
    });
}

template <class Module>
Module* installed(ModuleSlot slot)
{
    install();
    return dynamic_cast<Module*>(g_Manager.Module(slot));
}

} // namespace

CDevNewConfig* devNewConfig()
{
    return dynamic_cast<CDevNewConfig*>(g_Manager.Module(ModuleSlot::DevNewConfig));
}

CSearchRecordAndPlayBack* records()
{
    return installed<CSearchRecordAndPlayBack>(ModuleSlot::SearchRecordAndPlayBack);
}

CDevInit* devInit()
{
    return dynamic_cast<CDevInit*>(g_Manager.Module(ModuleSlot::DevInit));
}

} // namespace family
