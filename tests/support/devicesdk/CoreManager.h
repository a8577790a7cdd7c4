// A manager of a test's own that holds the core modules from the start, as
// every manager of the library does once the interface has started.
#pragma once

#include "CoreModules.h"
#include "manager/Manager.h"

namespace devsdktest {

struct CoreManager : CManager {
    CoreManager() { InstallCoreModules(*this); }
};

} // namespace devsdktest
