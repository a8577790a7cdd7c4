#pragma once
// What the play graph uses of the recording and picture-processing services.
#include <cstdint>
#include <vector>

#include "DecoderRecords.h"
#include "SFPlatform.h"
#include "algorithm/VideoAlgorithm.h"

namespace qxplay {

// Packs the three planes of a picture into one buffer, rows cut to the width.
class CYuvConvert {
public:
    int Convert(DEC_OUTPUT_PARAM* picture);  // 1 or 0
    unsigned char* GetData() { return m_buffer.empty() ? nullptr : m_buffer.data(); }
    int GetSize() const { return static_cast<int>(m_buffer.size()); }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

private:
    std::vector<unsigned char> m_buffer;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

// Binds the post-processing library's entries once per process: 1, or -1
// while an entry the front end needs is missing (the next call tries again).
int LoadProcessLibrary();

// The play graph's front end to the post-processing library. Each operation
// writes into the output picture's buffers (supplied by the caller) and
// answers 1, or -1 when the library is not bound or the pictures cannot be
// processed.
class CImageProcessor {
public:
    // Weaves two field pictures into `out`, filtering all three planes. `out`
    // carries the frame's geometry and must hold both fields' rows.
    static int Deinterlace(DEC_OUTPUT_PARAM* first, DEC_OUTPUT_PARAM* second, DEC_OUTPUT_PARAM* out);
    static int LumaStretch(DEC_OUTPUT_PARAM* src, DEC_OUTPUT_PARAM* dst);
    // Neutral: contrast 128, brightness 0, hue 0 (degrees), saturation 64.
    static int AdjustColor(DEC_OUTPUT_PARAM* src, DEC_OUTPUT_PARAM* dst, int contrast, int brightness, int hue,
                           int saturation);
    // angle 0 none, 1 90 degrees clockwise, 2 180, 3 270; `dst` becomes a
    // packed I420 picture in its plane-0 buffer (W x H x 3 / 2 bytes).
    static int RotateAngle(DEC_OUTPUT_PARAM* src, DEC_OUTPUT_PARAM* dst, int angle);
};

// The colour steps of AdjustColor: the bound entry, or a plain copy.
void adjust_lum(const uint8_t* src, uint8_t* dst, int len, int contrast, int brightness);
void adjust_hueSat(const uint8_t* srcU, const uint8_t* srcV, uint8_t* dstU, uint8_t* dstV, int strideU, int strideV,
                   int rows, int hue, int saturation);

// Binds the scaler front end once per process: 1 bound, 0 not.
int InitScalerLibrary();

// One scaler handle for whole planar 4:2:0 pictures, area averaging. Answers
// the handle (also stored in *handle), or 0 when the scaler is unbound or
// refuses the sizes. The stride arguments are not used: the pictures given to
// RectMapConvert carry their own.
long RectMapInit(int srcWidth, int srcHeight, int srcStride, int dstWidth, int dstHeight, int dstStride,
                 int srcFormat, int dstFormat, void** handle);
// The scaler's answer: 0, or -1 for a null handle or shared buffers.
long RectMapConvert(void* handle, DEC_OUTPUT_PARAM* dst, DEC_OUTPUT_PARAM* src);
long RectMapDeInit(void* handle);

}  // namespace qxplay
