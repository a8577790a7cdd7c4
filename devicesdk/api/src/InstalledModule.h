// A module of the manager's slots, installed with the others on first use.
#pragma once

#include "Modules.h"
#include "manager/Manager.h"

namespace apimodules {

template <class Module>
Module& InSlot(ModuleSlot slot)
{
    Install();
    return *static_cast<Module*>(g_Manager.Module(slot));
}

} // namespace apimodules
