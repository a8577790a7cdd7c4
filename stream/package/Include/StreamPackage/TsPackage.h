#pragma once
// The TS packer has no writer type number: components and the converter
// make it here and drive it with the SG_* functions like any writer handle.

#include "StreamPackage/Package.h"

namespace Velkor {
namespace StreamPackage {

// Null when no memory; released with SG_DestroyHandle.
CPackage* CreateTsPackage(const SGCreateParam* param);

} // namespace StreamPackage
} // namespace Velkor
