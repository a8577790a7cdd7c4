// Deinterlacing: two fields woven into a frame with a vertical five-tap
// smoothing of the second field's lines, or one field doubled by
// interpolation.
#include <cstring>

#include "ClampByte.h"
#include "PostProcess.h"
#include "PostProcessTail.h"

namespace {

using qxplay::ClampByte;

bool AnyNullPlane(const POSTPROCESS_PICTURE* p) { return !p || !p->y || !p->u || !p->v; }

// Rows i of `first` and `second` become rows 2i and 2i + 1 of `out`.
void Weave(const uint8_t* first, int firstStride, const uint8_t* second, int secondStride, uint8_t* out,
           int outStride, int width, int pairs)
{
    for (int i = 0; i < pairs; ++i) {
        std::memcpy(out + long(2 * i) * outStride, first + long(i) * firstStride, size_t(width));
        std::memcpy(out + long(2 * i + 1) * outStride, second + long(i) * secondStride, size_t(width));
    }
}

}  // namespace

extern "C" {

void POSTPROCESS_deInterlace_init(void) {}
void POSTPROCESS_deInterlace_deinit(void) {}

void POSTPROCESS_filter_deinterlace_c(uint8_t* plane, int width, int rows, int stride)
{
    if (rows < 7)
        return;
    for (int t = 3; t < rows - 3; t += 2) {
        uint8_t* row = plane + long(t) * stride;
        for (int x = 0; x < width; ++x) {
            const int v = 10 * row[x] - 5 * row[x - 2L * stride] - 5 * row[x + 2L * stride] + 8 * row[x - stride] +
                          8 * row[x + stride];
            row[x] = ClampByte(v >> 4);
        }
    }
}

void POSTPROCESS_filter_deinterlace_inperpolation_c(const uint8_t* src, int width, int rows, int srcStride,
                                                     uint8_t* dst, int dstStride)
{
    if (rows <= 0 || width <= 0)
        return;
    for (int i = 0; i < rows; ++i) {
        const uint8_t* line = src + long(i) * srcStride;
        uint8_t* even = dst + long(2 * i) * dstStride;
        uint8_t* odd = even + dstStride;
        std::memcpy(even, line, size_t(width));
        if (i == rows - 1) {
            std::memcpy(odd, line, size_t(width));
            continue;
        }
        for (int x = 0; x < width; ++x)
            odd[x] = uint8_t((line[x] + line[x + srcStride] + 1) >> 1);
    }
}

int POSTPROCESS_deInterlace(const POSTPROCESS_PICTURE* first, const POSTPROCESS_PICTURE* second,
                            POSTPROCESS_PICTURE* out, POSTPROCESS_PICTURE* rotated, int mode, int rotation,
                            int lumaStretch)
{
    if (AnyNullPlane(first) || AnyNullPlane(second) || AnyNullPlane(out))
        return -1;
    const int w = first->width, rows = first->height + second->height;
    if (rows >= 2)
        Weave(first->y, first->strideY, second->y, second->strideY, out->y, out->strideY, w, rows / 2);
    if (rows >= 4) {
        Weave(first->u, first->strideU, second->u, second->strideU, out->u, out->strideU, w / 2, rows / 4);
        Weave(first->v, first->strideV, second->v, second->strideV, out->v, out->strideV, w / 2, rows / 4);
    }
    if (mode == 4 || mode == 2)
        POSTPROCESS_filter_deinterlace_c(out->y, w, rows, out->strideY);
    if (mode == 4) {
        POSTPROCESS_filter_deinterlace_c(out->u, w / 2, rows / 2, out->strideU);
        POSTPROCESS_filter_deinterlace_c(out->v, w / 2, rows / 2, out->strideV);
    }
    return qxplay::pp::FinishFilter(out, rotated, rotation, lumaStretch, false);
}

int POSTPROCESS_deInterlace_interpolation(const POSTPROCESS_PICTURE* field, const POSTPROCESS_PICTURE*,
                                          POSTPROCESS_PICTURE* out, POSTPROCESS_PICTURE* rotated, int, int rotation,
                                          int lumaStretch)
{
    if (AnyNullPlane(field) || AnyNullPlane(out))
        return -1;
    const int w = field->width, h = field->height;
    if (h >= 1)
        POSTPROCESS_filter_deinterlace_inperpolation_c(field->y, w, h, field->strideY, out->y, out->strideY);
    if (h >= 2) {
        POSTPROCESS_filter_deinterlace_inperpolation_c(field->u, w / 2, h / 2, field->strideY / 2, out->u,
                                                        out->strideU);
        POSTPROCESS_filter_deinterlace_inperpolation_c(field->v, w / 2, h / 2, field->strideY / 2, out->v,
                                                        out->strideV);
    }
    return qxplay::pp::FinishFilter(out, rotated, rotation, lumaStretch, false);
}

}  // extern "C"
