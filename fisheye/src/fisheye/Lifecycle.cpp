// Sizing, creation and deletion of a handle. The handle lives in memory its
// caller owns: deletion only invalidates it.
#include <sched.h>

#include <cstdio>

#include "Infra/ConsoleLog.h"
#include "fisheye.h"
#include "fisheye_general/GeneralVariant.h"
#include "fisheye_platform/DspVariant.h"
#include "fisheye_public/Numeric.h"

using namespace fisheye;

namespace {

constexpr int kMaxPtzChannels = 9;

// Describes the handle's memory as a single block whose base the caller fills in. The size is
// narrowed to 32 bits, so Fisheye_GetMemSize checks a general handle's total first.
void OneRecord(FISHEYE_CreatParam* param, int64_t size)
{
    param->memTabNum = 1;
    param->memTab[0].size = static_cast<int32_t>(size);
    param->memTab[0].alignment = kGeneralAlignment;
    param->memTab[0].space = FISHEYE_MEM_SPACE_GENERAL;
    param->memTab[0].attrs = FISHEYE_MEM_ATTRS;
    param->memTab[0].base = nullptr;
}

}  // namespace

// Settles the output size first, then checks ranges, then picks the layout by start type and
// platform. The caller allocates what memTab reports before creating the handle.
int Fisheye_GetMemSize(FISHEYE_CreatParam* param)
{
    if (param == nullptr) return FISHEYE_ERR_NULL;
    int32_t W = param->maxOutWidth, H = param->maxOutHeight;
    // An output of more than one and a half times the source area is sized as the source instead
    // of being refused. For a 1920 x 1080 source the limit is 3110400 pixels, so 2560 x 1440
    // (3686400) falls back to 1920 x 1080.
    if (int64_t(W) * H > int64_t(param->srcWidth) * param->srcHeight * 3 / 2) {
        W = param->srcWidth;
        H = param->srcHeight;
    }
    if ((param->funcType & FISHEYE_FUNC_THREADS) && param->threadNum > 1) {
        Velkor::Infra::printDiagnostic(2, "fisheye error funcType[%d], INTERPOLATION_MULTI_THREAD[0]\n", static_cast<int>(param->funcType));
        return FISHEYE_ERR_GENERAL;
    }
    if (param->funcType & FISHEYE_FUNC_OUTPUT_FOLLOWS_SOURCE) {
        W = param->srcWidth;
        H = param->srcHeight;
    }
    if (!InRange(param->platform, FISHEYE_PLATFORM_GENERAL_1, FISHEYE_PLATFORM_GENERAL_5) ||
        !InRange(param->yuvFormat, FISHEYE_YUV_PLANAR420, FISHEYE_YUV_PLANAR420_LUMA_4) ||
        !InRange(param->srcWidth, 1, 9999) || !InRange(param->srcHeight, 1, 9999) || !InRange(W, 1, 8191) ||
        !InRange(H, 1, 8191) || !InRange(param->startType, FISHEYE_START_DEWARP, FISHEYE_START_WALL_CUT))
        return FISHEYE_ERR_PARAM;
    // Tested before the platform, matching Fisheye_CreateHandle, which also gives such a handle
    // the general layout on every platform.
    if (param->startType == FISHEYE_START_PTZ_ONLY) {
        OneRecord(param, LinkageHandleBytes(param->ptzChannelNum > 0 ? param->ptzChannelNum : 0));
        return 0;
    }
    if (param->platform == FISHEYE_PLATFORM_DSP) {
        if (param->startType == FISHEYE_START_DEWARP_PTZ && param->ptzChannelNum > kMaxPtzChannels)
            return FISHEYE_ERR_INDEX;
        DspMemSize(param);
        return 0;
    }
    int64_t size = GeneralHandleBytes(W, H);
    if (param->funcType & FISHEYE_FUNC_TRACK) {
        const int64_t tracks = TrackMemoryBytes();
        if (tracks <= 0) return FISHEYE_ERR_GENERAL;
        size += tracks;
    }
    if (param->startType == FISHEYE_START_DEWARP_PTZ) {
        if (param->ptzChannelNum > kMaxPtzChannels) return FISHEYE_ERR_INDEX;
        // A negative channel count is taken as zero; nine channels add 9 * 104 + 256 = 1192 bytes.
        size += int64_t(param->ptzChannelNum > 0 ? param->ptzChannelNum : 0) * 104 + 256;
    }
    if (size > INT32_MAX) return FISHEYE_ERR_PARAM;
    OneRecord(param, size);
    return 0;
}

// Repeats the range checks because the parameters may have changed since sizing, and needs at
// least one memory record.
int Fisheye_CreateHandle(void** handle, FISHEYE_CreatParam* param)
{
    Velkor::Infra::printDiagnostic(4, "FishEye Version Info:%s\n", Fisheye_GetVersion());
    if (handle == nullptr || param == nullptr) return FISHEYE_ERR_NULL;
    if (!InRange(param->platform, FISHEYE_PLATFORM_GENERAL_1, FISHEYE_PLATFORM_GENERAL_5) ||
        !InRange(param->yuvFormat, FISHEYE_YUV_PLANAR420, FISHEYE_YUV_PLANAR420_LUMA_4) ||
        !InRange(param->srcWidth, 1, 9999) || !InRange(param->srcHeight, 1, 9999) || param->memTabNum < 1)
        return FISHEYE_ERR_PARAM;
    // A linkage-only handle holds no maps: the general layout serves it on
    // every platform.
    if (param->platform == FISHEYE_PLATFORM_DSP && param->startType != FISHEYE_START_PTZ_ONLY)
        return CreateHandleDspC674(handle, param);
    return CreateHandleGeneral(handle, param);
}

// Clearing self is what retires the handle: the entry points compare it with the handle's address,
// so later calls, a second deletion included, return FISHEYE_ERR_PARAM while the memory stays
// readable.
int Fisheye_DeleteHandle(void* handle)
{
    if (handle == nullptr) return FISHEYE_ERR_NULL;
    auto* p = static_cast<ParaInstance*>(handle);
    if (p->self != p) return FISHEYE_ERR_PARAM;
    // Waits for a dewarp in progress; the flag stays set, so none can start.
    while (__atomic_test_and_set(&p->busy, __ATOMIC_ACQUIRE)) sched_yield();
    p->dspWork = nullptr;
    p->lineTable = nullptr;
    p->self = nullptr;
    p->map.points = nullptr;
    p->gridMap.points = nullptr;
    p->views = nullptr;
    p->createParam = nullptr;
    if (p->optParam != nullptr) {
        // The window list is reached through outputFormat, so it has to be cleared before that
        // pointer is dropped.
        if (p->optParam->outputFormat != nullptr) p->optParam->outputFormat->windows = nullptr;
        p->optParam->outputFormat = nullptr;
    }
    p->optParam = nullptr;
    p->scaledOutput = 0;
    return 0;
}

// Accepts any arguments, changes nothing and reports success.
int Fisheye_resetSrcDst(void*, void*, void*, void*)
{
    return 0;
}

// There is no GPU map to hand out, so callers must expect null.
void* Fisheye_GetCPUMapBufferFromGPU(void*)
{
    Velkor::Infra::printDiagnostic(3, "The Version is not support OpenCL!\n");
    return nullptr;
}
