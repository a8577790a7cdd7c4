#pragma once
// The general (portable integer) variant: the layout of a handle inside the
// caller's memory, and the remap of a picture through a map.
#include <cstdint>

#include "fisheye_public/ParaInstance.h"

namespace fisheye {

constexpr int kGeneralAlignment = 128;
constexpr int kChainPoints = 160;

// The output size a handle's maps serve: the maximum asked for, or the
// source size when that is larger than 1.5 times the source or `funcType`
// bit 1 asks for it.
void GeneralOutputSize(const FISHEYE_CreatParam& param, int32_t* width, int32_t* height);
// Entries carved for the floating window's map.
int64_t FloatMapCapacity(const FISHEYE_CreatParam& param);
// Entries of the coarse grid along an output side.
int32_t GridEntries(int32_t side);
// Bytes of the one memory record a general handle takes (start types 0, 1, 3).
int64_t GeneralHandleBytes(int32_t width, int32_t height);
// Bytes of the track analyser's and writer's memory (funcType bit 0), or -1.
int64_t TrackMemoryBytes();
// Bytes of a start-type-2 handle (PTZ linkage only).
int64_t LinkageHandleBytes(int32_t channels);

// 0, -3 (a record without base), -4 (a record of no known space) or -5 (the
// records are too small).
int CreateHandleGeneral(void** handle, FISHEYE_CreatParam* param);

// Remaps `src` into `dst` through `map` (W entries a row for a W x H output):
// bilinear luma in eighths of a pixel; chroma by yuvFormat (1 planar, 2
// interleaved pairs, 3 and 4 luma only). Always 0.
int ALG_DeWarpGeneral(void* handle, CoordinateMap* map, FISHEYE_Img* src, FISHEYE_Img* dst, FISHEYE_YuvFormat format,
                      int flag);

// The remap for 180-degree pictures: one map entry per output pixel, the
// last row by nearest pixel, planar chroma (yuvFormat 1) by nearest sample.
// Always 0.
int ALG_DeWarpGeneral_180fisheye(CoordinateMap* map, FISHEYE_Img* src, FISHEYE_Img* dst, FISHEYE_YuvFormat format,
                                 int flag);

// Luma only, written as one packed run of W x H bytes from the output's
// luma address (an NV12 picture's luma plane without row padding). Always 0.
int ALG_DeWarpNv12(CoordinateMap* map, FISHEYE_Img* src, FISHEYE_Img* dst);

}  // namespace fisheye
