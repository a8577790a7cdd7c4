#pragma once
// The packer each writer type number selects (null for an unknown type).

#include "StreamPackage/Package.h"

namespace Velkor {
namespace StreamPackage {

CPackage* CreatePackage(unsigned int type, const SGCreateParam* param);

// Types without an SG_CreateHandle number: the TS packer (components only)
// and the 3GP file kind of the MP4 writer ("FilePackage" only).
enum { TS_PACKAGE_TYPE = 10, MP4_3GP_TYPE = 7 };

} // namespace StreamPackage
} // namespace Velkor
