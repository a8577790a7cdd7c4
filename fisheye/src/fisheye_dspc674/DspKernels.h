#pragma once
// The YUYV kernels of the block-transfer variant: bilinear remap of pixel
// pairs through map entries (eighths of a pixel), on a staged block window
// or straight from the picture.
#include <cstdint>

#include "fisheye.h"

namespace fisheye {

// A YUYV picture or staged window: `pitch` bytes a row, `width` pixels and
// `rows` rows; a row offset maps entry rows to buffer rows.
struct YuyvSource {
    const uint8_t* base;
    int32_t pitch, width, rows;
    int32_t rowOffset;  // buffer row = entry row + rowOffset (a window's guard row: 1)
};

// Two output pixels (Y0 U Y1 V) from two entries; chroma from the first.
// Entries are expected inside the source (their 2 x 2 neighbourhood); the
// chroma's right neighbour falls back to its own group at the row's end.
void BilinearPair(const YuyvSource& s, FISHEYE_Point2D e0, FISHEYE_Point2D e1, uint8_t* out);

// `rows` rows of `width` pixels: entries `mapPitch` apart, output rows
// `outPitch` bytes apart.
int bilinear_insert_module_C(uint8_t* out, int32_t outPitch, const FISHEYE_Point2D* map, int32_t mapPitch,
                             const YuyvSource& src, int32_t width, int32_t rows);

}  // namespace fisheye
