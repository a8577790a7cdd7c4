// One fisheye picture into the output picture of the current layout (and
// the floating window's second picture).
#include <sched.h>

#include "alg_fisheye/WarpMap.h"
#include "fisheye.h"
#include "fisheye/ShowMode.h"
#include "fisheye_general/GeneralVariant.h"
#include "fisheye_platform/DspVariant.h"

using namespace fisheye;

namespace {

// Plane sizes and addresses of an output picture of w x h. The chroma
// planes follow the luma plane's `rows` rows (the picture height, or the
// handle's plane height for the platform that places them so).
void Describe(FISHEYE_Img* img, int32_t w, int32_t h, int32_t chromaHeight, bool semiPlanar, int32_t rows,
              bool byPlaneHeight)
{
    img->width[0] = img->pitch[0] = w;
    img->width[1] = img->width[2] = img->pitch[1] = img->pitch[2] = semiPlanar ? w : w >> 1;
    img->height[0] = h;
    img->height[1] = img->height[2] = chromaHeight;
    img->plane[1] = img->plane[0] + int64_t(img->pitch[0]) * rows;
    const int64_t firstChromaBytes = int64_t(img->pitch[1]) * (byPlaneHeight ? rows / 2 : chromaHeight);
    img->plane[2] = semiPlanar ? img->plane[1] + 1 : img->plane[1] + firstChromaBytes;
}

// The block-transfer variant: one packed 4:2:2 picture (Y0 U Y1 V), its
// chroma bytes described as planes one and three bytes into it. Block
// windows are worked out again after any map change.
int DewarpPacked(ParaInstance* p, FISHEYE_Img* src, FISHEYE_Img* dst)
{
    if (p->paramsChanged || p->lineCount == 0) DMA_block_calc_start_line_numC(p, MapRect{});
    const int32_t OW = p->outWidth, OH = p->outHeight;
    for (int i = 0; i < 3; ++i) {
        dst->pitch[i] = 2 * OW;
        dst->width[i] = i ? OW / 2 : OW;
        dst->height[i] = OH;
    }
    dst->plane[1] = dst->plane[0] + 1;
    dst->plane[2] = dst->plane[0] + 3;
    const int result = ALG_DeWarpDspC674(p, src, dst);
    p->paramsChanged = 0;
    __atomic_clear(&p->busy, __ATOMIC_RELEASE);
    return result;
}

}  // namespace

int Fisheye_DeWarp(void* handle, FISHEYE_Img* src, FISHEYE_Img* dst, FISHEYE_Img* dst2)
{
    if (handle == nullptr || src == nullptr || dst == nullptr || dst->plane[0] == nullptr) return FISHEYE_ERR_NULL;
    for (uint8_t* plane : src->plane)
        if (plane == nullptr) return FISHEYE_ERR_NULL;
    auto* p = static_cast<ParaInstance*>(handle);
    if (p->self != p) return FISHEYE_ERR_PARAM;
    for (int i = 0; i < 3; ++i)
        if (src->pitch[i] < src->width[i] || src->width[i] <= 0 || src->height[i] <= 0) return FISHEYE_ERR_PARAM;
    if (src->width[0] != p->srcWidth || src->height[0] != p->srcHeight) return FISHEYE_ERR_PARAM;
    // The interpolation reads a 2 x 2 neighbourhood.
    if (src->width[0] < 2 || src->height[0] < 2) return FISHEYE_ERR_PARAM;
    if (!p->paramsReady) return FISHEYE_NOTHING_TO_DEWARP;
    while (__atomic_test_and_set(&p->busy, __ATOMIC_ACQUIRE)) sched_yield();

    // Positions outside the circle map to (0, 0): that sample is black.
    src->plane[0][0] = 4;
    src->plane[1][0] = 128;
    src->plane[2][0] = 128;
    const int platform = p->createParam->platform;
    const int built = GetWarpMap(p, p->showMode);
    p->mapsBuilt = 1;
    if (built < 0) {
        __atomic_clear(&p->busy, __ATOMIC_RELEASE);
        *dst = *src;
        return built;
    }
    if (platform == FISHEYE_PLATFORM_DSP) return DewarpPacked(p, src, dst);
    const FISHEYE_YuvFormat format = p->createParam->yuvFormat;
    const bool semiPlanar = format == FISHEYE_YUV_SEMIPLANAR420;
    const int32_t OW = p->outWidth, OH = p->outHeight;
    const int32_t rows = platform == FISHEYE_PLATFORM_GENERAL_ROWS ? p->outPlaneHeight : OH;
    Describe(dst, OW, OH, (OH + 1) >> 1, semiPlanar, rows, platform == FISHEYE_PLATFORM_GENERAL_ROWS);
    int result = ALG_DeWarpGeneral(p, &p->map, src, dst, format, p->paramsChanged);
    const int32_t FW = p->floatMap.width, FH = p->floatMap.height;
    const bool floatFits = FW > 0 && FH > 0 && int64_t(FW) * FH <= FloatMapCapacity(*p->createParam);
    if (dst2 != nullptr && dst2->plane[0] != nullptr && HasSecondPicture(p->showMode) && floatFits) {
        Describe(dst2, FW, FH, FH >> 1, semiPlanar, FH, false);
        result = ALG_DeWarpGeneral(p, &p->floatMap, src, dst2, format, p->paramsChanged);
    }
    p->paramsChanged = 0;
    __atomic_clear(&p->busy, __ATOMIC_RELEASE);
    return result;
}
