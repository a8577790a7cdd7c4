// A general handle carved out of memory space 3, every block 128-byte
// aligned and zero-filled.
#include <cstddef>
#include <cstring>

#include "Cal_IVS/TrackAnalyser.h"
#include "Write_IVS/TrackWriter.h"
#include "fisheye_general/GeneralVariant.h"
#include "fisheye_public/Numeric.h"
#include "fisheye_public/ViewDefaults.h"

namespace fisheye {

namespace {

// Three pictures' worth of entries, because the panorama generators rotate their strips through
// scratch rows that lie below the strip in this same block.
int64_t MapEntries(int32_t w, int32_t h) { return int64_t(w) * 3 * h; }
// The floating map is W/2 by H/2, so this too is three times one map: 640 x 480 gives 230400
// entries against 76800.
int64_t FloatMapEntries(int32_t w, int32_t h) { return ((int64_t(w) * 3 / 2) * h) / 2; }

}  // namespace

void GeneralOutputSize(const FISHEYE_CreatParam& param, int32_t* width, int32_t* height)
{
    *width = param.maxOutWidth;
    *height = param.maxOutHeight;
    // The products are taken in 64 bits so that large sizes do not overflow before the comparison.
    if (int64_t(*width) * *height > int64_t(param.srcWidth) * param.srcHeight * 3 / 2 ||
        (param.funcType & FISHEYE_FUNC_OUTPUT_FOLLOWS_SOURCE)) {
        *width = param.srcWidth;
        *height = param.srcHeight;
    }
}

int64_t FloatMapCapacity(const FISHEYE_CreatParam& param)
{
    int32_t W, H;
    GeneralOutputSize(param, &W, &H);
    return FloatMapEntries(W, H);
}

// Room for three stretches of two thirds of the side at 8-pixel steps, each with a closing node.
// Side 1920: (1280 + 6) >> 3 is 160 blocks, hence 161 nodes, and 483 in all.
int32_t GridEntries(int32_t side) { return ((((2 * side) / 3 + 6) >> 3) + 1) * 3; }

// Must list each block that CreateHandleGeneral carves before the track memory, with the same
// counts. A block added there and not here can make the carving run out and creation fail.
// Aligning a block loses at most 127 bytes, which the 128 added per part covers.
int64_t GeneralHandleBytes(int32_t width, int32_t height)
{
    const int64_t point = sizeof(FISHEYE_Point2D);
    const int64_t parts[] = {
        sizeof(ParaInstance),
        sizeof(FISHEYE_CreatParam),
        sizeof(FISHEYE_OptParam),
        MapEntries(width, height) * point,
        FloatMapEntries(width, height) * point,
        9 * int64_t(sizeof(RegionView)),
        sizeof(FISHEYE_OutputFormat),
        9 * int64_t(sizeof(FISHEYE_WinInfo)),
        kChainPoints * point,
        int64_t(GridEntries(width)) * GridEntries(height) * point,
        sizeof(PresetTable),
    };
    int64_t total = 0;
    for (int64_t part : parts) total += part + kGeneralAlignment;
    return total;  // the first part's slack covers an unaligned base
}

int64_t LinkageHandleBytes(int32_t channels)
{
    // The record and its two copies, then per channel its linkage record,
    // option and creation copies and chain buffer with slack.
    const int64_t perChannel = 8 + int64_t(sizeof(FISHEYE_PtzLinkParam)) + sizeof(FISHEYE_OptParam) +
                               sizeof(FISHEYE_CreatParam) + kChainPoints * int64_t(sizeof(FISHEYE_Point2D));
    return int64_t(sizeof(ParaInstance)) + sizeof(FISHEYE_CreatParam) + sizeof(FISHEYE_OptParam) +
           3 * kGeneralAlignment + int64_t(channels) * perChannel;
}

// Carves the blocks in a fixed order from space 3 and then sets the defaults. The handle is stored
// as soon as the record exists, so after a later failure it points at a partly filled record and
// the caller must go by the return code.
int CreateHandleGeneral(void** handle, FISHEYE_CreatParam* param)
{
    MemCursor pools[5] = {};  // spaces 1..4
    if (const int taken = TakePools(*param, pools)) return taken;
    MemCursor* pool = &pools[3];
    auto* p = Carve<ParaInstance, kGeneralAlignment>(pool, 1);
    if (p == nullptr) return FISHEYE_ERR_MEMORY;
    *handle = p;
    p->self = p;
    auto* create = static_cast<FISHEYE_CreatParam*>(WSCOMMON_GetMem(pool, sizeof(FISHEYE_CreatParam),
                                                                    kGeneralAlignment));
    auto* options = Carve<FISHEYE_OptParam, kGeneralAlignment>(pool, 1);
    if (create == nullptr || options == nullptr) return FISHEYE_ERR_MEMORY;
    std::memcpy(create, param, kCreateCopyBytes);
    *options = param->initOptParam;
    p->createParam = create;
    p->optParam = options;
    // A PTZ-only handle ends here without maps, views or grid, which is why LinkageHandleBytes
    // counts just the record and its two copies ahead of the channels.
    if (param->startType == FISHEYE_START_PTZ_ONLY) return 0;

    int32_t W, H;
    GeneralOutputSize(*param, &W, &H);
    // Counts one picture of entries, although the block behind the map holds three.
    p->mapCapacity = W * H;
    p->map = {static_cast<int16_t>(W), static_cast<int16_t>(H), Carve<FISHEYE_Point2D, kGeneralAlignment>(pool, MapEntries(W, H))};
    p->floatMap = {static_cast<int16_t>(W / 2), static_cast<int16_t>(H / 2),
                   Carve<FISHEYE_Point2D, kGeneralAlignment>(pool, FloatMapEntries(W, H))};
    p->paramsChanged = p->mapsBuilt = 0;
    create->funcType = param->funcType;
    p->views = Carve<RegionView, kGeneralAlignment>(pool, 9);
    options->outputFormat = Carve<FISHEYE_OutputFormat, kGeneralAlignment>(pool, 1);
    auto* windows = Carve<FISHEYE_WinInfo, kGeneralAlignment>(pool, 9);
    p->chain = Carve<FISHEYE_Point2D, kGeneralAlignment>(pool, kChainPoints);
    const int32_t bw = GridEntries(W), bh = GridEntries(H);
    p->gridMap = {static_cast<int16_t>(bw), static_cast<int16_t>(bh),
                  Carve<FISHEYE_Point2D, kGeneralAlignment>(pool, int64_t(bw) * bh)};
    p->presets = Carve<PresetTable, kGeneralAlignment>(pool, 1);
    // All these pointers are tested together, before any of them is written through.
    if (!p->map.points || !p->floatMap.points || !p->views || !options->outputFormat || !windows || !p->chain ||
        !p->gridMap.points || !p->presets)
        return FISHEYE_ERR_MEMORY;
    options->outputFormat->windows = windows;

    p->srcWidth = p->outWidth = static_cast<int16_t>(param->srcWidth);
    p->srcHeight = p->outHeight = static_cast<int16_t>(param->srcHeight);
    // 16384 is 1.0 in Q14. With the sines left at their zero fill this means no rotation.
    p->rotCos = p->origRotCos = 16384;
    p->panoUpper = p->panoLower = kPanoExtentFine;
    p->activeView = -1;
    p->zoomStepsLeft = 10;
    for (int i = 0; i < 9; ++i) p->views[i].enabled = 1;
    options->mountMode = options->calibrateMode = 0;
    AllParamInit(p);  // no layout yet: its -4 is expected
    if (!(param->funcType & FISHEYE_FUNC_TRACK)) return 0;
    // Object tracks: the analyser's and the writer's memory.
    const int calSize = Cal_IVS_cal_mem_size();
    p->ivsCalMem = WSCOMMON_GetMem(pool, calSize, kGeneralAlignment);
    // The value returned by init is held against the size asked for; a negative or larger one
    // fails the creation.
    p->ivsCalSize = p->ivsCalMem ? Cal_IVS_init(p->ivsCalMem) : -1;
    if (p->ivsCalSize < 0 || p->ivsCalSize > calSize) return FISHEYE_ERR_MEMORY;
    const WriteIvsCreate writer{0};
    const int writeSize = Write_IVS_cal_mem_size(&writer);
    p->ivsWriteMem = WSCOMMON_GetMem(pool, writeSize, kGeneralAlignment);
    p->ivsWriteSize = p->ivsWriteMem ? Write_IVS_init(p->ivsWriteMem, &writer) : -1;
    if (p->ivsWriteSize < 0 || p->ivsWriteSize > writeSize) return FISHEYE_ERR_MEMORY;
    return 0;
}

// Covers the two blocks carved at the end of CreateHandleGeneral, each with its alignment slack.
// The writer settings must match the ones used there, or the sizes would differ.
int64_t TrackMemoryBytes()
{
    const WriteIvsCreate writer{0};
    const int cal = Cal_IVS_cal_mem_size(), write = Write_IVS_cal_mem_size(&writer);
    if (cal <= 0 || write <= 0) return -1;
    return int64_t(cal) + kGeneralAlignment + write + kGeneralAlignment;
}

}  // namespace fisheye
