// A handle of the block-transfer variant: the instance, views, grid, work
// buffer and block windows in space 2; the parameter copies, layout and
// outlines in space 3; the map in space 4. Every block 16-byte aligned.
#include <cstddef>
#include <cstring>

#include "fisheye_general/GeneralVariant.h"
#include "fisheye_platform/DspVariant.h"
#include "fisheye_public/Numeric.h"
#include "fisheye_public/ViewDefaults.h"

namespace fisheye {

namespace {

// Budgets one extra alignment unit per block, to cover the bytes skipped when the block's start is
// rounded up.
int64_t Padded(int64_t bytes) { return bytes + kDspAlignment; }

// Fills in a request only: base stays null until memory is supplied, and CreateHandleDspC674 later
// takes its pools from the same table.
void Record(FISHEYE_MemTab& tab, int space, int64_t size)
{
    tab.size = static_cast<int32_t>(size);
    tab.alignment = kDspAlignment;
    tab.space = space;
    tab.attrs = FISHEYE_MEM_ATTRS;
    tab.base = nullptr;
}

}  // namespace

// Counts block corners, not blocks, for a 3 x 3 split of the picture. With a shift of 4, a 1920 x
// 1080 source has thirds of 640 x 360, giving 41 x 24 corners each, so 123 x 72 = 8856 entries.
int64_t DspGridEntries(int32_t srcWidth, int32_t srcHeight)
{
    const int s = DspGridShift(srcHeight), B = 1 << s;
    const int64_t bw = ((((srcWidth / 3) + B - 2) >> s) + 1) * 3, bh = ((((srcHeight / 3) + B - 2) >> s) + 1) * 3;
    return bw * bh;
}

// Counts 64-pixel blocks, rounded up within each third: 1920 x 1080 gives 30 x 18 = 540.
int64_t DspLineEntries(int32_t srcWidth, int32_t srcHeight)
{
    return int64_t(((srcWidth / 3 + 63) >> 6) * 3) * (((srcHeight / 3 + 63) >> 6) * 3);
}

// Must stay in step with CreateHandleDspC674: each block carved there needs its padded term here,
// in the same space, or creation can run out of memory.
void DspMemSize(FISHEYE_CreatParam* param)
{
    const int32_t Wi = param->srcWidth, Hi = param->srcHeight;
    const int64_t point = sizeof(FISHEYE_Point2D);
    param->memTabNum = 3;
    Record(param->memTab[0], FISHEYE_MEM_SPACE_FAST,
           Padded(sizeof(ParaInstance)) + Padded(DspLineEntries(Wi, Hi) * int64_t(sizeof(MapSLiRect))) +
               Padded(kDspWorkBytes) + Padded(DspGridEntries(Wi, Hi) * point) +
               Padded(9 * int64_t(sizeof(RegionView))));
    int64_t own = Padded(160 * point) + Padded(sizeof(FISHEYE_OutputFormat)) + Padded(9 * int64_t(sizeof(FISHEYE_WinInfo))) +
                  Padded(sizeof(FISHEYE_OptParam)) + Padded(sizeof(FISHEYE_CreatParam)) + Padded(sizeof(PresetTable));
    // A negative channel count is treated as zero; three channels add 3 * 104 + 32 = 344 bytes.
    if (param->startType == FISHEYE_START_DEWARP_PTZ)
        own += int64_t(param->ptzChannelNum > 0 ? param->ptzChannelNum : 0) * 104 + 32;
    Record(param->memTab[1], FISHEYE_MEM_SPACE_GENERAL, own);
    Record(param->memTab[2], FISHEYE_MEM_SPACE_MAPS, Padded(int64_t(Wi) * 2 * Hi * point));
}

// The handle is written as soon as the instance is carved, so a later failure still leaves it set;
// callers must go by the return code.
int CreateHandleDspC674(void** handle, FISHEYE_CreatParam* param)
{
    // Indexed by space number, so element 0 stays unused.
    MemCursor pools[5] = {};  // spaces 1..4
    if (const int taken = TakePools(*param, pools)) return taken;
    const int32_t Wi = param->srcWidth, Hi = param->srcHeight;
    auto* p = Carve<ParaInstance, kDspAlignment>(&pools[2], 1);
    if (p == nullptr) return FISHEYE_ERR_MEMORY;
    *handle = p;
    p->self = p;
    p->map = {static_cast<int16_t>(Wi), static_cast<int16_t>(Hi), Carve<FISHEYE_Point2D, kDspAlignment>(&pools[4], int64_t(Wi) * 2 * Hi)};
    p->views = Carve<RegionView, kDspAlignment>(&pools[2], 9);
    auto* create = static_cast<FISHEYE_CreatParam*>(WSCOMMON_GetMem(&pools[3], sizeof(FISHEYE_CreatParam), kDspAlignment));
    auto* options = Carve<FISHEYE_OptParam, kDspAlignment>(&pools[3], 1);
    if (create == nullptr || options == nullptr || p->map.points == nullptr || p->views == nullptr)
        return FISHEYE_ERR_MEMORY;
    std::memcpy(create, param, kCreateCopyBytes);
    *options = param->initOptParam;
    p->createParam = create;
    p->optParam = options;
    // Has to follow the structure copy above, which would otherwise overwrite this pointer with
    // the caller's.
    options->outputFormat = Carve<FISHEYE_OutputFormat, kDspAlignment>(&pools[3], 1);
    auto* windows = Carve<FISHEYE_WinInfo, kDspAlignment>(&pools[3], 9);
    p->chain = Carve<FISHEYE_Point2D, kDspAlignment>(&pools[3], 160);
    const int s = DspGridShift(Hi), B = 1 << s;
    // Same corner formula as DspGridEntries, which sizes the points; change both together or the
    // dimensions no longer match the storage.
    p->gridMap = {static_cast<int16_t>(((((Wi / 3) + B - 2) >> s) + 1) * 3),
                  static_cast<int16_t>(((((Hi / 3) + B - 2) >> s) + 1) * 3),
                  Carve<FISHEYE_Point2D, kDspAlignment>(&pools[2], DspGridEntries(Wi, Hi))};
    p->presets = Carve<PresetTable, kDspAlignment>(&pools[3], 1);
    p->dspWork = WSCOMMON_GetMem(&pools[2], kDspWorkBytes, kDspAlignment);
    p->lineTable = Carve<MapSLiRect, kDspAlignment>(&pools[2], DspLineEntries(Wi, Hi));
    if (!options->outputFormat || !windows || !p->chain || !p->gridMap.points || !p->presets || !p->dspWork ||
        !p->lineTable)
        return FISHEYE_ERR_MEMORY;
    // Linked only after the null checks, since this dereferences outputFormat.
    options->outputFormat->windows = windows;
    p->srcWidth = p->outWidth = static_cast<int16_t>(Wi);
    p->srcHeight = p->outHeight = static_cast<int16_t>(Hi);
    // The map holds a layout of up to the source's pixel count (creation
    // leaving this 0 would make every layout fail).
    p->mapCapacity = Wi * Hi;
    // A cosine of 1 at the 16384 scale, so the picture starts unrotated.
    p->rotCos = p->origRotCos = 16384;
    p->panoUpper = p->panoLower = kPanoExtentFine;
    // No view is active yet; valid indices are 0 to 8.
    p->activeView = -1;
    p->zoomStepsLeft = 10;
    for (int i = 0; i < 9; ++i) p->views[i].enabled = 1;
    AllParamInit(p);  // no layout yet: its -4 is expected
    return 0;
}

}  // namespace fisheye
