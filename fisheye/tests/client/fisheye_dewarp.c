/* A C caller of the fisheye library that sees only the installed header and
 * meets its numbers by their names alone: it sizes a handle for a ceiling
 * camera's 640x480 circle, creates it in memory of its own, checks that a
 * fresh handle has nothing to dewarp, sets the options of its create record
 * and dewarps a test picture into one panorama, whose windows and pixels it
 * checks. It exits 0, and says nothing, when each call answers as the
 * header says. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "fisheye.h"

enum { kSrcWidth = 640, kSrcHeight = 480, kOutWidth = 640, kOutHeight = 320 };

static int fail(const char* step, int result)
{
    fprintf(stderr, "fisheye_dewarp: %s (%d)\n", step, result);
    return 1;
}

/* Three planes of one planar 4:2:0 picture in one buffer. */
static uint8_t* planar420(FISHEYE_Img* img, int width, int height)
{
    const size_t luma = (size_t)width * (size_t)height;
    uint8_t* bytes = calloc(luma + luma / 2, 1);
    if (bytes == NULL) return NULL;
    img->plane[0] = bytes;
    img->plane[1] = bytes + luma;
    img->plane[2] = bytes + luma + luma / 4;
    img->pitch[0] = img->width[0] = width;
    img->height[0] = height;
    for (int i = 1; i < 3; ++i) {
        img->pitch[i] = img->width[i] = width / 2;
        img->height[i] = height / 2;
    }
    return bytes;
}

/* Luma that grows with the distance from the picture's left edge, so a
 * dewarped picture of it is not flat. */
static void paint(FISHEYE_Img* img)
{
    for (int y = 0; y < img->height[0]; ++y)
        for (int x = 0; x < img->width[0]; ++x)
            img->plane[0][(size_t)y * (size_t)img->pitch[0] + (size_t)x] = (uint8_t)(16 + x * 200 / img->width[0]);
    memset(img->plane[1], 128, (size_t)img->pitch[1] * (size_t)img->height[1]);
    memset(img->plane[2], 128, (size_t)img->pitch[2] * (size_t)img->height[2]);
}

/* How many luma values of the picture differ from its first one. */
static long lumaSpread(const FISHEYE_Img* img)
{
    long differing = 0;
    for (int y = 0; y < img->height[0]; ++y)
        for (int x = 0; x < img->width[0]; ++x)
            differing += img->plane[0][(size_t)y * (size_t)img->pitch[0] + (size_t)x] != img->plane[0][0];
    return differing;
}

/* The dewarp of a created handle: nothing before its options are set, then
 * the panorama its layout names. */
static int dewarp(void* handle, FISHEYE_CreatParam* param)
{
    FISHEYE_Img src, dst;
    memset(&src, 0, sizeof src);
    memset(&dst, 0, sizeof dst);
    uint8_t* srcBytes = planar420(&src, kSrcWidth, kSrcHeight);
    uint8_t* dstBytes = planar420(&dst, kOutWidth, kOutHeight);
    int failed = srcBytes == NULL || dstBytes == NULL;
    if (!failed) {
        paint(&src);
        int result = Fisheye_DeWarp(handle, &src, &dst, NULL);
        if (result != FISHEYE_NOTHING_TO_DEWARP) failed = fail("a fresh handle dewarps", result);
        result = Fisheye_SetParam(handle, &param->initOptParam);
        if (result != FISHEYE_OK) failed = fail("Fisheye_SetParam with the create record's options", result);
        /* The layout is the handle's, read back through its options. */
        FISHEYE_OptParam now;
        memset(&now, 0, sizeof now);
        result = Fisheye_GetParam(handle, &now);
        const FISHEYE_OutputFormat* layout = now.outputFormat;
        if (result != FISHEYE_OK || layout == NULL || layout->windowCount != 1 ||
            layout->windows[0].kind != FISHEYE_WIN_PANORAMA || layout->windows[0].mountMode != FISHEYE_MOUNT_CEIL)
            failed = fail("the layout is one ceiling panorama", result);
        result = Fisheye_DeWarp(handle, &src, &dst, NULL);
        if (result != FISHEYE_OK) failed = fail("Fisheye_DeWarp after the options", result);
        if (dst.width[0] < 1 || dst.width[0] > kOutWidth || dst.height[0] < 1 || dst.height[0] > kOutHeight)
            failed = fail("the panorama's size", dst.width[0]);
        else if (lumaSpread(&dst) < (long)dst.width[0] * dst.height[0] / 4)
            failed = fail("the panorama holds the picture", (int)lumaSpread(&dst));
    }
    free(srcBytes);
    free(dstBytes);
    return failed;
}

int main(void)
{
    FISHEYE_WinInfo windows[9];
    memset(windows, 0, sizeof windows);
    FISHEYE_OutputFormat format;
    memset(&format, 0, sizeof format);
    format.size.width = kOutWidth;
    format.size.height = kOutHeight;
    format.windows = windows;

    FISHEYE_CreatParam param;
    memset(&param, 0, sizeof param);
    param.platform = FISHEYE_PLATFORM_GENERAL;
    param.yuvFormat = FISHEYE_YUV_PLANAR420;
    param.srcWidth = kSrcWidth;
    param.srcHeight = kSrcHeight;
    param.maxOutWidth = kOutWidth;
    param.maxOutHeight = kOutHeight;
    param.startType = FISHEYE_START_DEWARP;
    param.funcType = 0; /* no FISHEYE_FUNC_X */
    param.initOptParam.picRatioW = kSrcWidth;
    param.initOptParam.picRatioH = kSrcHeight;
    param.initOptParam.mountMode = FISHEYE_MOUNT_CEIL;
    param.initOptParam.calibrateMode = FISHEYE_CALIB_1P;
    param.initOptParam.outputFormat = &format;

    int result = Fisheye_GetMemSize(&param);
    if (result != FISHEYE_OK || param.memTabNum != 1) return fail("Fisheye_GetMemSize", result);
    FISHEYE_MemTab* tab = &param.memTab[0];
    if (tab->space != FISHEYE_MEM_SPACE_GENERAL || tab->attrs != FISHEYE_MEM_ATTRS)
        return fail("the memory record's pool and attributes", tab->space);
    const size_t alignment = (size_t)tab->alignment;
    tab->base = aligned_alloc(alignment, ((size_t)tab->size + alignment - 1) / alignment * alignment);
    if (tab->base == NULL) return fail("memory", tab->size);

    void* handle = NULL;
    result = Fisheye_CreateHandle(&handle, &param);
    int failed = result != FISHEYE_OK ? fail("Fisheye_CreateHandle", result) : dewarp(handle, &param);
    if (result == FISHEYE_OK && (result = Fisheye_DeleteHandle(handle)) != FISHEYE_OK)
        failed = fail("Fisheye_DeleteHandle", result);
    free(tab->base);
    return failed;
}
