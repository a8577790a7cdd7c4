#pragma once
// The engine's own SVAC decoder: one or more NAL units (each led by a 00 00 01
// start code) per decode call, decoded into pictures from the decoder's own
// pools. An instance is opened after QX_SVAC_Dec_Init and used by one thread
// at a time.
#include <cstddef>
#include <cstdint>

#include "StrovinExport.h"

extern "C" {

struct SvacInputUnit {
    const uint8_t* data;
    int32_t size;
    int32_t layer_mask;  // 1 base layer only, 2 enhancement layer only, 0 or 3 both
};
static_assert(sizeof(SvacInputUnit) == 16, "SvacInputUnit crosses the binary interface");

// Planes belong to the decoder: valid until the next decode call or the close.
struct SvacPicture {
    uint8_t* plane[3];  // Y, Cb, Cr (Cb and Cr null for luma-only pictures)
    int32_t stride[3];  // bytes
    int32_t width;      // luma pixels, a multiple of 16
    int32_t height;     // luma pixels after the display correction
    int32_t got_picture;
    int32_t layer;          // 0 base, 1 enhancement
    int32_t chroma_format;  // 0 luma only, 1 4:2:0, 2 4:2:2
    int32_t bit_depth;      // 8, or 10 with 16-bit samples in the machine's byte order
    int32_t reserved;
};
static_assert(sizeof(SvacPicture) == 64, "SvacPicture crosses the binary interface");

// What the SEI units of one decode call carried; flags is cleared per call and
// the other fields keep their contents until a unit rewrites them.
enum : int32_t {
    SVAC_EXT_TIME = 2,
    SVAC_EXT_RECORD_32 = 0x1001,
    SVAC_EXT_RECORD_33 = 0x1002,
    SVAC_EXT_RECORD_34 = 0x1004,
};
struct SvacExtInfo {
    int32_t flags;
    int32_t year, month, day, hour, minute, second;
    int32_t fraction;   // 14-bit sub-second value as carried
    int32_t time_tail;  // the 8-bit value after the time
    uint8_t reserved[3316];
    uint8_t ext_record[3][258];  // surveillance extension records of kinds 32, 33, 34
    uint8_t reserved_tail[2];
};
static_assert(sizeof(SvacExtInfo) == 4128, "SvacExtInfo crosses the binary interface");
static_assert(offsetof(SvacExtInfo, ext_record) == 3352, "SvacExtInfo record offset");

STROVIN_API const char* QX_SVAC_Dec_GetVersion();
STROVIN_API int QX_SVAC_Dec_GetCPUCaps();
STROVIN_API int QX_SVAC_Dec_Init(int cpu_caps);
STROVIN_API int QX_SVAC_Dec_DeInit();
STROVIN_API void* QX_SVAC_Dec_Open();
STROVIN_API void QX_SVAC_Dec_Close(void* instance);
// The byte position reached (0 or more) or a negative code: -1 allocation,
// -2 slice rejected, -5 sequence parameter set rejected (also a change that
// needs a new instance), -6 picture parameter set rejected, -9 encrypted
// stream without a key; other negative values come from the macroblock layer.
STROVIN_API int QX_SVAC_Dec_Decode(void* instance, const SvacInputUnit* input, SvacPicture* picture,
                                   SvacExtInfo* extension);
// Pending reference pictures at the end of a stream; -2 for a layer not 0 or 1.
STROVIN_API int QX_SVAC_Get_LastFrame(void* instance, int layer, SvacPicture* picture);
// Keeps at most 64 bytes; applied when a security parameter set opens a cipher.
STROVIN_API int QX_SVAC_Set_Key(void* instance, const uint8_t* key, unsigned int length);
}
