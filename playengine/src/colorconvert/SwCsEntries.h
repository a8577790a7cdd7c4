#pragma once
// Shared inside the scaler's converter: the YV12-to-packed entries' block
// kernel plus the remaining columns, for 2, 3 or 4 bytes per pixel.
#include "SwColorConvert.h"

namespace qxplay {
namespace cs {

void SwYv12ToPackedEntry(const sw_CS_Picture* src, sw_CS_Picture* dst, int bytesPerPixel);

}  // namespace cs
}  // namespace qxplay
