#pragma once
// The post-processing library: point operations, deinterlacing, deblocking,
// deringing and rotation of 8-bit planar YUV 4:2:0 pictures.
#include <cstdint>

#include "StrovinExport.h"

extern "C" {

struct POSTPROCESS_PICTURE {
    uint8_t* y;
    uint8_t* u;
    uint8_t* v;
    int32_t width;   // luma; chroma planes are width / 2 by height / 2
    int32_t height;
    int32_t strideY;
    int32_t strideU;
    int32_t strideV;
};

// Point operations; src and dst may be the same buffer.
STROVIN_API void POSTPROCESS_adjust_lum(const uint8_t* src, uint8_t* dst, int len, int contrast, int brightness);
STROVIN_API void POSTPROCESS_adjust_hueSat(const uint8_t* srcU, const uint8_t* srcV, uint8_t* dstU, uint8_t* dstV,
                                           int stride, int rowLength, int rows, int hue, int saturation);
STROVIN_API int POSTPROCESS_lumaStretch(const uint8_t* src, uint8_t* dst, int width, int height, int stride);
STROVIN_API void POSTPROCESS_postprocess_fast_copy(const uint8_t* src, int srcStride, uint8_t* dst, int dstStride,
                                                   int rowLength, int rows);

// Deinterlacing. mode 4 filters all planes, 2 luma only, others only weave;
// rotation 1, 2 or 4 with a non-null `rotated` rotates the result.
STROVIN_API int POSTPROCESS_deInterlace(const POSTPROCESS_PICTURE* first, const POSTPROCESS_PICTURE* second,
                                        POSTPROCESS_PICTURE* out, POSTPROCESS_PICTURE* rotated, int mode, int rotation,
                                        int lumaStretch);
STROVIN_API int POSTPROCESS_deInterlace_interpolation(const POSTPROCESS_PICTURE* field,
                                                      const POSTPROCESS_PICTURE* unused, POSTPROCESS_PICTURE* out,
                                                      POSTPROCESS_PICTURE* rotated, int unusedMode, int rotation,
                                                      int lumaStretch);
STROVIN_API void POSTPROCESS_filter_deinterlace_c(uint8_t* plane, int width, int rows, int stride);
STROVIN_API void POSTPROCESS_filter_deinterlace_inperpolation_c(const uint8_t* src, int width, int rows,
                                                                int srcStride, uint8_t* dst, int dstStride);
STROVIN_API void POSTPROCESS_deInterlace_init(void);
STROVIN_API void POSTPROCESS_deInterlace_deinit(void);

// Deblocking and deringing with one signed quantiser per 16 x 16 macroblock,
// qpStride bytes per macroblock row. deblock flags: 1 luma vertical edges, 2
// luma horizontal edges, 4 and 8 the same for chroma; dering flags: 0x10
// luma, 0x20 chroma. A rotation asked with a null target answers -1.
STROVIN_API int POSTPROCESS_deblock(const POSTPROCESS_PICTURE* in, POSTPROCESS_PICTURE* out,
                                    POSTPROCESS_PICTURE* rotated, const int8_t* qp, int qpStride, int flags,
                                    int rotation, int lumaStretch);
STROVIN_API int POSTPROCESS_dering(POSTPROCESS_PICTURE* picture, POSTPROCESS_PICTURE* rotated, const int8_t* qp,
                                   int qpStride, int flags, int rotation, int lumaStretch);
STROVIN_API void POSTPROCESS_deblock_horiz(uint8_t* band, int width, int stride, const int8_t* qpRow, int unused,
                                           int chroma);
STROVIN_API void POSTPROCESS_deblock_vert(uint8_t* edgeRow, int width, int stride, const int8_t* qpRow, int unused,
                                          int chroma);
STROVIN_API void POSTPROCESS_deblock_vert_lpf9(int unused, const uint16_t* pads, uint8_t* row0, int stride);
STROVIN_API void POSTPROCESS_dering_one_plane(uint8_t* plane, int width, int height, int stride, const int8_t* qp,
                                              int qpStride, int chroma);
STROVIN_API void POSTPROCESS_deblock_init(void);
STROVIN_API void POSTPROCESS_deblock_deinit(void);
STROVIN_API void POSTPROCESS_dering_init(void);
STROVIN_API void POSTPROCESS_dering_deinit(void);

// Rotation: code 1 90 degrees clockwise, 2 180, 4 270 (code 3 unused).
// 0; -1 null or shared records or planes; -2 sizes do not fit; -3 bad code.
STROVIN_API int POSTPROCESS_rotate(const POSTPROCESS_PICTURE* src, POSTPROCESS_PICTURE* dst, int code);
STROVIN_API int POSTPROCESS_do_rotate(uint8_t* dst, const uint8_t* src, int width, int height, int unused1,
                                      int unused2, int srcStride, int dstStride, int code);
STROVIN_API void POSTPROCESS_matrix_rotate_8x8_right90_c(const uint8_t* src, int srcStride, uint8_t* dst,
                                                         int dstStride);
STROVIN_API void POSTPROCESS_matrix_rotate_8x8_right180_c(const uint8_t* src, int srcStride, uint8_t* dst,
                                                          int dstStride);
STROVIN_API void POSTPROCESS_matrix_rotate_8x8_right270_c(const uint8_t* src, int srcStride, uint8_t* dst,
                                                          int dstStride);
STROVIN_API void get_rotate_pos_right90(int* x, int* y, int bx, int by, int nbx, int nby);
STROVIN_API void get_rotate_pos_right180(int* x, int* y, int bx, int by, int nbx, int nby);
STROVIN_API void get_rotate_pos_right270(int* x, int* y, int bx, int by, int nbx, int nby);
STROVIN_API void POSTPROCESS_rotate_init(void);
STROVIN_API void POSTPROCESS_rotate_deinit(void);

}  // extern "C"
