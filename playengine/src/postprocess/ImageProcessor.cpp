// The play graph's front end to the post-processing library: decoded pictures
// in, the library's records out, and the geometry of rotated pictures.
#include <atomic>
#include <cstring>

#include "PostProcess.h"
#include "play/RecordServices.h"

namespace qxplay {

namespace {

using DeInterlaceFn = decltype(&POSTPROCESS_deInterlace);
using RotateFn = decltype(&POSTPROCESS_rotate);
using LumaStretchFn = decltype(&POSTPROCESS_lumaStretch);
using AdjustLumFn = decltype(&POSTPROCESS_adjust_lum);
using AdjustHueSatFn = decltype(&POSTPROCESS_adjust_hueSat);

// Every binding stores the same addresses, so racing first calls agree.
std::atomic<DeInterlaceFn> s_fDeInterlace{nullptr};
std::atomic<RotateFn> s_fRotate{nullptr};
std::atomic<LumaStretchFn> s_fLumaStretch{nullptr};
std::atomic<AdjustLumFn> s_fAdjustLum{nullptr};
std::atomic<AdjustHueSatFn> s_fAdjustHueSat{nullptr};

POSTPROCESS_PICTURE LibraryRecord(const DEC_OUTPUT_PARAM* p)
{
    return POSTPROCESS_PICTURE{p->pY, p->pU, p->pV, p->nWidthY, p->nHeightY, p->nStrideY, p->nStrideU, p->nStrideV};
}

// The move tolerates overlapping planes; an in-place call or an empty plane does nothing.
void CopyPlane(const uint8_t* src, uint8_t* dst, long bytes)
{
    if (bytes > 0 && src != dst)
        std::memmove(dst, src, size_t(bytes));
}

}  // namespace

int LoadProcessLibrary()
{
    static std::atomic<bool> g_initall{false};
    if (g_initall)
        return 1;
    s_fDeInterlace = POSTPROCESS_deInterlace;
    s_fRotate = POSTPROCESS_rotate;
    s_fLumaStretch = POSTPROCESS_lumaStretch;
    s_fAdjustLum = POSTPROCESS_adjust_lum;
    s_fAdjustHueSat = POSTPROCESS_adjust_hueSat;
    // The two colour functions are not required here, because adjust_lum and adjust_hueSat fall
    // back to plain copies when their pointer is null.
    if (!s_fDeInterlace || !s_fRotate || !s_fLumaStretch)
        return -1;
    // Set after the pointers are stored, so a caller that returns early above can use them at
    // once.
    g_initall = true;
    return 1;
}

// Before LoadProcessLibrary has stored the pointer, this copies the samples unchanged.
void adjust_lum(const uint8_t* src, uint8_t* dst, int len, int contrast, int brightness)
{
    if (AdjustLumFn f = s_fAdjustLum)
        f(src, dst, len, contrast, brightness);
    else
        CopyPlane(src, dst, len);
}

void adjust_hueSat(const uint8_t* srcU, const uint8_t* srcV, uint8_t* dstU, uint8_t* dstV, int strideU, int strideV,
                   int rows, int hue, int saturation)
{
    if (AdjustHueSatFn f = s_fAdjustHueSat) {
        f(srcU, srcV, dstU, dstV, strideU, strideV, rows, hue, saturation);
        return;
    }
    // The stride times the rows is copied, row padding included, so the destination needs the
    // source's strides.
    CopyPlane(srcU, dstU, long(strideU) * rows);
    CopyPlane(srcV, dstV, long(strideV) * rows);
}

// Treats the two inputs as fields and has the library weave them into out, whose planes and
// strides must already be set. Two 288-row fields fit a 576-row frame. Returns 1 on success and -1
// when an argument is refused.
int CImageProcessor::Deinterlace(DEC_OUTPUT_PARAM* first, DEC_OUTPUT_PARAM* second, DEC_OUTPUT_PARAM* out)
{
    if (LoadProcessLibrary() < 0 || !first || !second || !out)
        return -1;
    // The woven rows must fit the output frame: two whole pictures given as
    // fields would write twice the frame's height.
    if (long(first->nHeightY) + second->nHeightY > out->nHeightY || first->nWidthY > out->nWidthY)
        return -1;
    const POSTPROCESS_PICTURE a = LibraryRecord(first), b = LibraryRecord(second);
    POSTPROCESS_PICTURE woven = LibraryRecord(out);
    s_fDeInterlace.load()(&a, &b, &woven, nullptr, 4, 0, 0);
    return 1;
}

// Handles luma and chroma separately, and a plane whose settings are neutral is copied instead of
// filtered. Neutral means contrast 128 with brightness 0, and saturation 64 with hue 0. Byte
// counts come from the source strides, so dst must have planes of the same layout.
int CImageProcessor::AdjustColor(DEC_OUTPUT_PARAM* src, DEC_OUTPUT_PARAM* dst, int contrast, int brightness, int hue,
                                 int saturation)
{
    if (LoadProcessLibrary() < 0 || !src || !dst)
        return -1;
    const long lumaBytes = long(src->nStrideY) * src->nHeightY;
    if (brightness != 0 || contrast != 128)
        adjust_lum(src->pY, dst->pY, int(lumaBytes), contrast, brightness);
    else
        CopyPlane(src->pY, dst->pY, lumaBytes);
    if (saturation != 64 || hue != 0) {
        adjust_hueSat(src->pU, src->pV, dst->pU, dst->pV, src->nStrideU, src->nStrideV, src->nHeightU, hue,
                      saturation);
    } else {
        CopyPlane(src->pU, dst->pU, long(src->nStrideU) * src->nHeightU);
        CopyPlane(src->pV, dst->pV, long(src->nStrideV) * src->nHeightV);
    }
    return 1;
}

// Writes the turned picture tightly packed into the buffer at dst->pY and then rewrites the rest
// of dst to describe it. The caller supplies just that buffer, with room for all three planes; the
// old pU and pV are replaced.
int CImageProcessor::RotateAngle(DEC_OUTPUT_PARAM* src, DEC_OUTPUT_PARAM* dst, int angle)
{
    if (LoadProcessLibrary() < 0 || !src || !dst || angle < 0 || angle > 3)
        return -1;
    // The engine's 270 degrees is the library's code 4; the library has no
    // code 3.
    static const int kLibraryCode[4] = {0, 1, 2, 4};
    // Quarter turns swap width and height. A 704 x 576 source at angle 1 gives w = 576 and h =
    // 704, so u starts at offset 405504 and v 101376 bytes later.
    const bool turned = angle == 1 || angle == 3;
    const int w = turned ? src->nHeightY : src->nWidthY, h = turned ? src->nWidthY : src->nHeightY;
    const POSTPROCESS_PICTURE in = LibraryRecord(src);
    uint8_t* y = dst->pY;
    POSTPROCESS_PICTURE out{y, y + long(w) * h, y + long(w) * h + long(w / 2) * (h / 2), w, h, w, w / 2, w / 2};
    if (angle == 0) {
        // No turn: the picture itself, packed like the turned ones (the
        // library refuses code 0 and would leave the buffer as it was).
        POSTPROCESS_postprocess_fast_copy(in.y, in.strideY, out.y, out.strideY, w, h);
        POSTPROCESS_postprocess_fast_copy(in.u, in.strideU, out.u, out.strideU, w / 2, h / 2);
        POSTPROCESS_postprocess_fast_copy(in.v, in.strideV, out.v, out.strideV, w / 2, h / 2);
    } else {
        s_fRotate.load()(&in, &out, kLibraryCode[angle]);
    }
    // Strides equal widths because the packed result has no row padding.
    dst->nWidthY = dst->nStrideY = w;
    dst->nHeightY = h;
    dst->nWidthU = dst->nWidthV = dst->nStrideU = dst->nStrideV = w / 2;
    dst->nHeightU = dst->nHeightV = h / 2;
    dst->pU = out.u;
    dst->pV = out.v;
    return 1;
}

// Changes luma only and copies chroma as it is. The library gets a single stride, the source's, so
// dst must use the same one.
int CImageProcessor::LumaStretch(DEC_OUTPUT_PARAM* src, DEC_OUTPUT_PARAM* dst)
{
    if (LoadProcessLibrary() < 0 || !src || !dst)
        return -1;
    s_fLumaStretch.load()(src->pY, dst->pY, src->nWidthY, src->nHeightY, src->nStrideY);
    CopyPlane(src->pU, dst->pU, long(src->nStrideU) * src->nHeightU);
    CopyPlane(src->pV, dst->pV, long(src->nStrideV) * src->nHeightV);
    return 1;
}

}  // namespace qxplay
