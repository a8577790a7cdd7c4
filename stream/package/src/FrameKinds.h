#pragma once
// What the writers read from a frame record's types.

#include <cstdint>

namespace Velkor {
namespace StreamPackage {

// A picture that starts a group: I (0) and the two key sub types 18 and 20.
inline bool IsKey(uint32_t subType) { return subType == 0 || subType == 18 || subType == 20; }

// H.264 in either of its encode types.
inline bool IsH264(uint32_t encodeType) { return encodeType == 2 || encodeType == 4; }

} // namespace StreamPackage
} // namespace Velkor
