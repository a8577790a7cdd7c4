#pragma once
// The YUYV kernels of the block-transfer variant: bilinear remap of pixel
// pairs through map entries (eighths of a pixel), on a staged block window
// or straight from the picture.
#include <cstdint>

#include "fisheye.h"
#include "fisheye_public/ParaInstance.h"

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

// The kernels in the processor's own argument forms, for staged buffers; a
// YUYV source `srcWidth` pixels wide has rows 2 * srcWidth bytes apart.
// Packed output (2 * width bytes a row), map read in order; rows done.
int bilinear_insert_module(uint8_t* out, const FISHEYE_Point2D* map, const uint8_t* src, int srcWidth, int width,
                           int rows);
// The same from a staged window whose first row is the picture's row
// firstRow - 1; entries above the window read its first row.
int block_bilinear_insert_module(uint8_t* out, const FISHEYE_Point2D* map, const uint8_t* src, int srcWidth,
                                 int width, int firstRow, int rows);
// In place with row steps: map rows `step` entries apart, output rows
// 2 * step bytes apart, srcWidth / 2 pixels a row (srcWidth / 4 for _rb).
int bilinear_insert_module_C(uint8_t* out, const FISHEYE_Point2D* map, const uint8_t* src, int srcWidth, int step,
                             int rows);
int bilinear_insert_module_C_rb(uint8_t* out, const FISHEYE_Point2D* map, const uint8_t* src, int srcWidth, int step,
                                int rows);

// Decimation by `factor` in both directions into `rect`'s corner of the
// destination (dstPitch bytes a row). 0.
int ScaleYuyv(int dstPitch, int srcWidth, int srcHeight, const void* src, const MapRect* rect, void* dst,
              short factor);
// Horizontal decimation by `factor` of `height` rows into packed rows of
// `width` pixels. 0.
int ScaleW_YUYV422(uint8_t* dst, const uint8_t* src, int srcPitch, int width, int height, int factor);

}  // namespace fisheye
