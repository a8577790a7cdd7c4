#pragma once
// The scaler front end: resizes a picture and changes its pixel format in one
// call, libswscale for the scaling and the sw_CS_* converter for the formats.
// Format codes: 0 planar YUV 4:2:0, 1 YUYV, 2 24-bit RGB (B, G, R), 25 NV12,
// 26 NV21 (taken as NV12), 27 and 30 32-bit (B, G, R, A), 37 RGB565; other
// codes up to 90 are unsupported, codes outside 0..90 refused.
#include <cstdint>

#include "StrovinExport.h"

extern "C" {

// The flags value for area averaging (libswscale's SWS_AREA).
enum { SCALE_FLAG_AREA = 0x20 };

struct SCALE_PARAM {
    int32_t srcWidth;
    int32_t srcHeight;
    int32_t srcStride;
    int32_t dstWidth;
    int32_t dstHeight;
    int32_t dstStride;
    int32_t flags;  // libswscale algorithm flags, e.g. 0x20 area averaging
    int32_t srcFormat;
    int32_t dstFormat;
    int32_t lumaOnly;  // 1: scale the luma plane only (formats 0 and 25)
};

// Strides of the packed formats 1, 2, 27, 30 and 37 in pixels, others in bytes.
struct SCALE_PICTURE {
    uint8_t* plane[4];
    int32_t stride[4];
};

struct SCALE_HANDLE;

// Null on any failure, after a line on standard output.
STROVIN_API SCALE_HANDLE* SCALE_open(const SCALE_PARAM* param);
// 0, or -1 for a null handle or source and destination sharing plane 0.
STROVIN_API int SCALE_start(SCALE_HANDLE* handle, const SCALE_PICTURE* src, SCALE_PICTURE* dst);
STROVIN_API void SCALE_close(SCALE_HANDLE* handle);

}  // extern "C"
