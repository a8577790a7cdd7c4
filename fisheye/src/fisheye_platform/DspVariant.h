#pragma once
// The block-transfer variant (platform 4): pictures packed 4:2:2 (YUYV, two
// bytes a pixel), a map of the source size cut into blocks of
// 2^blockShiftX x 2^blockShiftY pixels, each with the window of source rows
// and columns its entries reach; the entries are kept relative to that
// window.
#include <cstdint>

#include "fisheye/SphereGeometry.h"
#include "fisheye_public/ParaInstance.h"

namespace fisheye {

constexpr int kDspAlignment = 16;
constexpr int32_t kDspWorkBytes = 163840;

// The source window of one block.
struct MapSLiRect {
    int16_t srcX;     // first source column, even
    int16_t srcY;     // first source row
    uint8_t srcCols;  // 0: the block kept absolute entries (its window was refused)
    uint8_t srcRows;
};

// Grid block side (log2) of a source height: 8 pixels up to 1728 rows, else 32.
inline int DspGridShift(int32_t srcHeight) { return srcHeight / 3 <= 576 ? 3 : 5; }
int64_t DspGridEntries(int32_t srcWidth, int32_t srcHeight);
// Block windows the line table holds for a source size.
int64_t DspLineEntries(int32_t srcWidth, int32_t srcHeight);
// Sizes the three records of a handle (start types 0, 1 and 3).
void DspMemSize(FISHEYE_CreatParam* param);
// 0, -3, -4 or -5 as the general creation.
int CreateHandleDspC674(void** handle, FISHEYE_CreatParam* param);

// A region's map (as the general variant's, on the DSP grid) cut into
// block windows: 0, -4 for an empty rectangle, -1 for a refused window.
int GetBlockMapDspC674(void* handle, int* angles, SphereCoordinate centre, MapRect* rect);
// The block windows of a rectangle of the map: each block of the output
// quadrant it lies in gets its window in that quadrant's run of the line
// table (so a view rebuilt alone rewrites its own blocks), and its entries
// are made relative to the window. 0, or -1 when a window is larger than
// remapParamA rows or remapParamB columns (that block keeps absolute
// entries).
int DMA_block_calc_start_line_numC(ParaInstance* p, const MapRect& rect);
// The absolute map coordinate of the entry at (column, row) of the map.
FISHEYE_Point2D DspAbsoluteEntry(const ParaInstance* p, int32_t column, int32_t row);

// Remaps the YUYV source (plane 0, pitch 2 Wi) into the YUYV output of
// outWidth x outHeight quadrant by quadrant: 0, or -4 for a source narrower
// than two pixels.
int ALG_DeWarpDspC674(ParaInstance* p, FISHEYE_Img* src, FISHEYE_Img* dst);

}  // namespace fisheye
