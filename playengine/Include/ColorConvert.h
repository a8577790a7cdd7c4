#pragma once
// Colour-space converter: ARGB, BGRA, RGB, YV12 (Y, Cb, Cr planes) and YUYV,
// with the ITU-R BT.601 limited-range relation in fixed-point arithmetic.
#include <cstdint>

#include "StrovinExport.h"

extern "C" {

enum { CS_FORMAT_ARGB = 0, CS_FORMAT_BGRA = 1, CS_FORMAT_RGB = 2, CS_FORMAT_YV12 = 3, CS_FORMAT_YUYV = 4 };

struct CS_CONVERT_PARAM {
    int32_t nWidth;
    int32_t nHeight;
    int32_t nSrcFormat;
    int32_t nDstFormat;
};

// Pitches count pixels of the plane's format (bytes for YV12 planes). For odd
// sizes the chroma planes hold (width + 1) / 2 by (height + 1) / 2 samples.
struct CS_FRAME {
    uint8_t* pPlane[4];
    int32_t nWidth[4];
    int32_t nHeight[4];
    int32_t nPitch[4];
    int32_t bFlip;
};

typedef int (*CS_CONVERT_FUNC)(CS_FRAME* src, CS_FRAME* dst);

struct CS_HANDLE {
    CS_CONVERT_FUNC pConvert;
    int32_t nWidth;
    int32_t nHeight;
    int32_t nSrcFormat;
    int32_t nDstFormat;
};

STROVIN_API int CS_Convert_Open(CS_HANDLE** phConvert, CS_CONVERT_PARAM* pParam);
STROVIN_API int CS_Convert_Start(CS_HANDLE* hConvert, CS_FRAME* pSrc, CS_FRAME* pDst);
STROVIN_API int CS_Convert_Close(CS_HANDLE* hConvert);

STROVIN_API int CS_ARGB_TO_ARGB(CS_FRAME* src, CS_FRAME* dst);
STROVIN_API int CS_ARGB_TO_RGB(CS_FRAME* src, CS_FRAME* dst);
STROVIN_API int CS_ARGB_TO_YV12(CS_FRAME* src, CS_FRAME* dst);
STROVIN_API int CS_ARGB_TO_YUYV(CS_FRAME* src, CS_FRAME* dst);
STROVIN_API int CS_BGRA_TO_BGRA(CS_FRAME* src, CS_FRAME* dst);
STROVIN_API int CS_RGB_TO_RGB(CS_FRAME* src, CS_FRAME* dst);
STROVIN_API int CS_RGB_TO_YV12(CS_FRAME* src, CS_FRAME* dst);
STROVIN_API int CS_YV12_TO_ARGB(CS_FRAME* src, CS_FRAME* dst);
STROVIN_API int CS_YV12_TO_BGRA(CS_FRAME* src, CS_FRAME* dst);
STROVIN_API int CS_YV12_TO_RGB(CS_FRAME* src, CS_FRAME* dst);
STROVIN_API int CS_YV12_TO_YV12(CS_FRAME* src, CS_FRAME* dst);
STROVIN_API int CS_YV12_TO_YUYV(CS_FRAME* src, CS_FRAME* dst);
STROVIN_API int CS_YUYV_TO_YV12(CS_FRAME* src, CS_FRAME* dst);
STROVIN_API int CS_YUYV_TO_YUYV(CS_FRAME* src, CS_FRAME* dst);

}  // extern "C"
