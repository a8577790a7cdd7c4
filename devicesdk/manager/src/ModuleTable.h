// The orders in which the manager starts, stops and clears its modules.
#pragma once

#include <initializer_list>

#include "manager/ManagerModule.h"

namespace mgrmodules {

extern const std::initializer_list<ModuleSlot> kInitOrder;
extern const std::initializer_list<ModuleSlot> kUninitOrder;
extern const std::initializer_list<ModuleSlot> kCloseDeviceOrder;

} // namespace mgrmodules
