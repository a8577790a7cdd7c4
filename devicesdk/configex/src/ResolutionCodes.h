// Resolution codes of the encode and snapshot capabilities: height in the
// upper and width in the lower 16 bits, by bit number or index, from the PAL
// or the NTSC row.
#pragma once

#include <cstdint>

namespace rescode {

// 0 selects PAL, 1 NTSC; any other standard is PAL.
uint32_t ResolutionCode(int videoStandard, int index);

} // namespace rescode
