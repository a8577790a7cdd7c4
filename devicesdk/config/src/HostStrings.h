// The host texts, and the interface cache they read.
#pragma once

#include "config/HostStrings.h"

namespace cfgnet {

// The device object keeps the first five interface records (device information 27).
const int kCacheInfo = 27;
const int kCachedInterfaces = 5;

} // namespace cfgnet
