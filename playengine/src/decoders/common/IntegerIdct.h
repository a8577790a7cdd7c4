#pragma once
// The integer 8x8 inverse DCT and the block transfers shared by the engine's
// own JPEG and MPEG-4 decoders. Blocks are 64 int16 values in raster order; a
// block whose only coefficient is a DC of 8 comes out as 64 ones.
#include <cstdint>

#include "ClampByte.h"

namespace qxplay {

void IntegerIdct(int16_t* block);
// Writes the 8x8 block as bytes limited to 0..255.
void Transfer16to8Copy(uint8_t* dst, const int16_t* block, int stride);
// Adds the block to the 8x8 bytes at dst, limiting each sum to 0..255.
void Transfer16to8Add(uint8_t* dst, const int16_t* block, int stride);

}  // namespace qxplay
