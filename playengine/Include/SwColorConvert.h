#pragma once
// The scaler's colour-space converter: whole pictures of 8-bit samples between
// ARGB, BGRA, RGB (24-bit), YV12, YUYV, RGB565 and NV12, through a handle
// opened for one size and one pair of formats. Not the video path's
// CS_Convert_* (ColorConvert.h): other formats, records and kernels.
#include <cstdint>

#include "StrovinExport.h"

extern "C" {

typedef int32_t sw_CS_Format;
enum {
    SW_CS_ARGB = 0,    // B, G, R, A bytes
    SW_CS_BGRA = 1,    // B, G, R, A bytes
    SW_CS_RGB = 2,     // B, G, R bytes
    SW_CS_YV12 = 3,    // Y plane, Cb plane, Cr plane
    SW_CS_YUYV = 4,    // Y0, U, Y1, V
    SW_CS_RGB565 = 5,  // little-endian word, red in the low five bits
    SW_CS_NV12 = 6     // Y plane, interleaved U, V plane
};

struct sw_CS_Param {
    int32_t width;
    int32_t height;
    sw_CS_Format srcFormat;
    sw_CS_Format dstFormat;
};

struct sw_CS_Picture {
    uint8_t* plane[4];
    int32_t width[4];
    int32_t height[4];
    int32_t stride[4];
    int32_t flip;
};

typedef void (*sw_CS_ConvertFunc)(const sw_CS_Picture* src, sw_CS_Picture* dst);

struct sw_CS_Handle {
    sw_CS_ConvertFunc convert;
    sw_CS_Param param;
};

// 0; -3 format or pair not supported (the handle is stored and must be
// closed); -4 out of memory.
STROVIN_API int sw_CS_Convert_Open(sw_CS_Handle** handle, const sw_CS_Param* param);
// 0, or -1 for a null handle or a source picture of another size.
STROVIN_API int sw_CS_Convert_Start(sw_CS_Handle* handle, const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API int sw_CS_Convert_Close(sw_CS_Handle* handle);

// Conversion entries (the dispatch table's and the half-size one).
STROVIN_API void sw_CS_ARGB_TO_ARGB(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_ARGB_TO_RGB(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_ARGB_TO_YV12(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_ARGB_TO_YUYV(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_BGRA_TO_BGRA(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_RGB_TO_RGB(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_RGB_TO_YV12(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_YV12_TO_ARGB(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_YV12_TO_ARGB_H(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_YV12_TO_BGRA(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_YV12_TO_RGB(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_YV12_TO_YV12(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_YV12_TO_YUYV(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_YV12_TO_RGB565(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_YV12_TO_NV12(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_YUYV_TO_YV12(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_YUYV_TO_YUYV(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_RGB565_TO_YV12(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_RGB565_TO_RGB565(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_NV12_TO_YV12(const sw_CS_Picture* src, sw_CS_Picture* dst);
STROVIN_API void sw_CS_NV12_TO_YUYV(const sw_CS_Picture* src, sw_CS_Picture* dst);

// YUV 4:2:0 to RGB kernels. Strides of YUV planes in bytes, destination
// strides in pixels; the block kernels without a tail take widths that are
// multiples of 16.
STROVIN_API void sw_yv12_to_argb_c(uint8_t* dst, const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int width,
                                   int height, int lumaStride);
STROVIN_API void sw_yv12_to_argb_sse2(uint8_t* dst, const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int width,
                                      int height, int lumaStride);
STROVIN_API void sw_yv12_to_argb_half_c(uint8_t* dst, const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
                                        int width, int height, int lumaStride);
#define SW_CS_YV12_TO_PACKED_ARGS                                                                                     \
    uint8_t *dst, int dstStride, const uint8_t *y, const uint8_t *cb, const uint8_t *cr, int lumaStride,              \
        int chromaStride, int width, int height, int flip
STROVIN_API void sw_yv12_to_bgra_c(SW_CS_YV12_TO_PACKED_ARGS);
STROVIN_API void sw_yv12_to_bgra_sse2(SW_CS_YV12_TO_PACKED_ARGS);
STROVIN_API void sw_yv12_to_bgra_mmx(SW_CS_YV12_TO_PACKED_ARGS);
STROVIN_API void sw_yv12_to_bgr_c(SW_CS_YV12_TO_PACKED_ARGS);
STROVIN_API void sw_yv12_to_bgr_sse2(SW_CS_YV12_TO_PACKED_ARGS);
STROVIN_API void sw_yv12_to_rgb565_sse2(SW_CS_YV12_TO_PACKED_ARGS);
// Reads only dst, y (one contiguous YV12 buffer), width and height.
STROVIN_API void sw_yv12_to_rgb565_c(SW_CS_YV12_TO_PACKED_ARGS);
STROVIN_API void sw_YUV_TO_RGB24(const uint8_t* y, int lumaStride, const uint8_t* cb, const uint8_t* cr,
                                 int chromaStride, uint8_t* dst, int width, int height, int dstStride, int flip);
STROVIN_API void sw_YUV420SToRGB565(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int chromaStep,
                                    uint8_t* dst, int width, int height);
STROVIN_API void sw_YV12ToRGB565(const uint8_t* buffer, uint8_t* dst, int width, int height);

// RGB to YUV kernels.
STROVIN_API void sw_argb_to_yuyv_c(uint8_t* dst, int dstStride, const uint8_t* src, int width, int height,
                                   int srcStride);
STROVIN_API void sw_argb_to_yuyv_sse2(uint8_t* dst, int dstStride, const uint8_t* src, int width, int height,
                                      int srcStride);
STROVIN_API void sw_argb_to_yv12_c(uint8_t* y, uint8_t* cb, uint8_t* cr, int lumaStride, const uint8_t* src,
                                   int width, int height, int srcStride);
STROVIN_API void sw_rgb565_to_yv12_c(uint8_t* y, uint8_t* cb, uint8_t* cr, int lumaStride, const uint8_t* src,
                                     int width, int height, int srcStride);
STROVIN_API void sw_rgb_to_yv12_c(uint8_t* y, uint8_t* cb, uint8_t* cr, const uint8_t* src, int width, int height,
                                  int lumaStride);
STROVIN_API void sw_rgb_to_yv12_sse2(uint8_t* y, uint8_t* cb, uint8_t* cr, const uint8_t* src, int width,
                                     int height, int lumaStride);
STROVIN_API void sw_rgb24_to_yv12_mmx(uint8_t* y, uint8_t* cb, uint8_t* cr, const uint8_t* src, int width, int rows,
                                      int lumaStride);

// YUV repacking, copies and stride conversion.
STROVIN_API void sw_yuyv_to_yv12_c(uint8_t* y, uint8_t* cb, uint8_t* cr, const uint8_t* src, int width, int height,
                                   int srcStride);
STROVIN_API void sw_yuyv_to_yv12_sse2(uint8_t* y, uint8_t* cb, uint8_t* cr, const uint8_t* src, int width,
                                      int height, int srcStride);
STROVIN_API void sw_yuyv_convert_to_yv12_s(uint8_t* y, uint8_t* cb, uint8_t* cr, const uint8_t* src, int width,
                                           int height, int srcStride);
STROVIN_API void sw_nv12_to_yv12_c(uint8_t* y, uint8_t* cb, uint8_t* cr, int dstStride, const uint8_t* srcY,
                                   const uint8_t* srcUv, int srcStride, int width, int height);
STROVIN_API void sw_nv12_to_yv12_sse2(uint8_t* y, uint8_t* cb, uint8_t* cr, int dstStride, const uint8_t* srcY,
                                      const uint8_t* srcUv, int srcStride, int width, int height);
STROVIN_API void sw_nv12_to_yuyv_c(uint8_t* dst, int dstStride, const uint8_t* srcY, const uint8_t* srcUv,
                                   int lumaStride, int uvStride, int width, int height);
STROVIN_API void sw_yv12_to_yuyv_c(uint8_t* dst, int dstStride, const uint8_t* y, const uint8_t* cb,
                                   const uint8_t* cr, int lumaStride, int chromaStride, int width, int height);
STROVIN_API void sw_yv12_to_yuyv_mmx(uint8_t* dst, int dstStride, const uint8_t* y, const uint8_t* cb,
                                     const uint8_t* cr, int lumaStride, int chromaStride, int width, int height);
STROVIN_API void sw_yv12_to_yuyv_sse2(uint8_t* dst, int dstStride, const uint8_t* y, const uint8_t* cb,
                                      const uint8_t* cr, int lumaStride, int chromaStride, int width, int height);
STROVIN_API void sw_yv12_to_nv12_c(uint8_t* dstY, uint8_t* dstUv, int dstStride, const uint8_t* y, const uint8_t* cb,
                                   const uint8_t* cr, int lumaStride, int width, int height);
STROVIN_API void sw_yv12_to_yv12_c(uint8_t* dstY, int dstStride, uint8_t* dstCb, uint8_t* dstCr, const uint8_t* y,
                                   int lumaStride, const uint8_t* cb, const uint8_t* cr, int width, int height);
STROVIN_API void sw_argb_to_rgb_c(uint8_t* dst, int dstStride, const uint8_t* src, int width, int height,
                                  int srcStride);
STROVIN_API void sw_argb_to_argb_c(uint8_t* dst, const uint8_t* src, int width, int height);
STROVIN_API void sw_bgra_to_bgra_c(uint8_t* dst, const uint8_t* src, int width, int height);
STROVIN_API void sw_rgb_to_rgb_c(uint8_t* dst, const uint8_t* src, int width, int height);
STROVIN_API void sw_yuyv_to_yuyv_c(uint8_t* dst, const uint8_t* src, int width, int height);
STROVIN_API void sw_rgb565_to_rgb565_c(uint8_t* dst, const uint8_t* src, int width, int height);
// The scaler's pixel-format code: 1 YUYV (x2), 2 RGB24 (x3), 27 and 30 (x4).
STROVIN_API void sw_change_stride(int scalerFormat, int32_t* strides);
STROVIN_API void sw_re_change_stride(int scalerFormat, int32_t* strides);

}  // extern "C"
