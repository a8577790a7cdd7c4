#pragma once
// The last-error numbers the packing components set.

namespace Velkor {
namespace StreamPackage {

const int kErrorNoPacker = 1;
const int kErrorRefused = 4;
const int kErrorFile = 5;
const int kErrorNoPacket = 10;

} // namespace StreamPackage
} // namespace Velkor
