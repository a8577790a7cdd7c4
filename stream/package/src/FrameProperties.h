#pragma once
// Frame records built from the components' named frame properties.

#include "StreamPackage/SGDefine.h"
#include "StreamPackage/StreamPackageComponent.h"

#include <vector>

namespace Velkor {
namespace StreamPackage {

// Fills `frame` (dwSize left 0) from the payload and the properties; slice
// blocks, when the properties describe them, are kept in `blocks`, which
// must outlive the record's use. `extended`: the packet form's keys
// ("tpcompanytype", "tpstreamheaderlen") instead of "bitrate".
void BuildFrameInfo(const void* data, unsigned int length, const PackageProperties& properties, bool extended,
                    SGFrameInfo& frame, std::vector<SGSliceBlock>& blocks);

} // namespace StreamPackage
} // namespace Velkor
