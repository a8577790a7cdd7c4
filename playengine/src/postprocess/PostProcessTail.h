#pragma once
// The common end of the filter entries: an optional luma stretch of the
// result, then an optional rotation of it into a second picture.
#include "PostProcess.h"

namespace qxplay {
namespace pp {

// `nullTargetFails`: a rotation asked with no target answers -1 (deblocking,
// deringing) rather than being skipped (deinterlacing).
inline int FinishFilter(POSTPROCESS_PICTURE* out, POSTPROCESS_PICTURE* rotated, int rotation, int lumaStretch,
                        bool nullTargetFails)
{
    if (lumaStretch)
        POSTPROCESS_lumaStretch(out->y, out->y, out->width, out->height, out->strideY);
    if (rotation != 1 && rotation != 2 && rotation != 4)
        return 0;
    if (!rotated)
        return nullTargetFails ? -1 : 0;
    const POSTPROCESS_PICTURE copy = *out;
    const int result = POSTPROCESS_rotate(&copy, rotated, rotation);
    return result < 0 ? result : 0;
}

}  // namespace pp
}  // namespace qxplay
