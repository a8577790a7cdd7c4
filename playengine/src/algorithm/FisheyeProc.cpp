// Fisheye dewarping adapter over the Fisheye_* library.
#include "algorithm/FisheyeProc.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <new>

#include "Logger.h"
#include "play/PlayFisheyeApi.h"

namespace qxplay {

// Process casts decoded pictures to FISHEYE_Img instead of converting them, so the plane, pitch,
// width and height groups must start at the same offsets in both types. Moving a field in either
// one stops the build here.
static_assert(offsetof(DEC_OUTPUT_PARAM, pY) == offsetof(FISHEYE_Img, plane) &&
                  offsetof(DEC_OUTPUT_PARAM, nStrideY) == offsetof(FISHEYE_Img, pitch) &&
                  offsetof(DEC_OUTPUT_PARAM, nWidthY) == offsetof(FISHEYE_Img, width) &&
                  offsetof(DEC_OUTPUT_PARAM, nHeightY) == offsetof(FISHEYE_Img, height),
              "the decoded picture must begin like a fisheye picture");

// These pointers are shared by all instances and stay null until LoadLibrary has run.
int (*CFisheyeProc::sfGetMemSize_)(FISHEYE_CreatParam*) = nullptr;
int (*CFisheyeProc::sfCreateHandle_)(void**, FISHEYE_CreatParam*) = nullptr;
int (*CFisheyeProc::sfDeleteHandle_)(void*) = nullptr;
int (*CFisheyeProc::sfDeWarp_)(void*, FISHEYE_Img*, FISHEYE_Img*, FISHEYE_Img*) = nullptr;
int (*CFisheyeProc::sfSetParams_)(void*, FISHEYE_OptParam*) = nullptr;
int (*CFisheyeProc::sfGetParams_)(void*, FISHEYE_OptParam*) = nullptr;
int (*CFisheyeProc::sfEptzUpdateMap_)(void*, FISHEYE_EPtzParam*) = nullptr;
int (*CFisheyeProc::sfTransformTrackFrame_)(void*, unsigned char*, int) = nullptr;
int (*CFisheyeProc::sfTransformCoordinate_)(FishRectify_Info_tag*, FISHEYE_Point2D, FISHEYE_Point2D*) = nullptr;
int (*CFisheyeProc::sfTransformCurve_)(FishRectify_Info_tag*, FISHEYE_Point2D, FISHEYE_Point2D, int*,
                                       FISHEYE_Point2D*) = nullptr;

namespace {
std::once_flag s_bFisheyeInit;
constexpr int kDefaultWidth = 352, kDefaultHeight = 288;
}  // namespace

int CFisheyeProc::LoadLibrary()
{
    // Concurrent first callers wait here until the whole table is filled, so none goes on with a
    // partly bound set.
    std::call_once(s_bFisheyeInit, [] {
        // The library is linked into the same deliverable; the transforms
        // are bound with the rest so that the play API's transforms work.
        sfGetMemSize_ = Fisheye_GetMemSize;
        sfCreateHandle_ = Fisheye_CreateHandle;
        sfDeleteHandle_ = Fisheye_DeleteHandle;
        sfDeWarp_ = Fisheye_DeWarp;
        sfSetParams_ = Fisheye_SetParam;
        sfGetParams_ = Fisheye_GetParam;
        sfEptzUpdateMap_ = Fisheye_EptzUpdate;
        sfTransformTrackFrame_ = Fisheye_TrancForm_TrackFrame;
        sfTransformCoordinate_ = Fisheye_TrancForm_Coordinate;
        sfTransformCurve_ = Fisheye_TrancForm_Curve;
    });
    return 1;
}

CFisheyeProc::CFisheyeProc() = default;

CFisheyeProc::~CFisheyeProc()
{
    // The copied channel array outlives Stop so that Reset can use it again; Release frees only
    // the library's memory blocks, which is why the array is freed separately.
    delete[] m_ptzChannel.array;
    Release();
}

void CFisheyeProc::Release()
{
    // Clearing each pointer allows Release to run again, as when a failed Start is followed by
    // Stop, without freeing a block twice.
    for (uint8_t*& block : m_memory) {
        delete[] block;
        block = nullptr;
    }
}

int CFisheyeProc::Start(void* wParam, void*)
{
    const auto* start = static_cast<const FISHEYE_STARTPARAM*>(wParam);
    if (start == nullptr) return -1;
    QXPLAY_LOG(5, "Enter CFisheyeProc Start, %d*%d, %d, %d, %p, %d, imgMaxOutput:%d*%d", start->width,
               start->height, start->startType, start->funcType, static_cast<void*>(start->ptzChannelParam),
               start->ptzChannelNum, start->imgMaxOutputWidth, start->imgMaxOutputHeight);
    // Starting twice counts as success, but the new parameters are ignored. A change needs Stop
    // first, which is what Reset does.
    if (m_handle != nullptr) {
        QXPLAY_LOG(2, "Start failed, already started.");
        return 0;
    }
    LoadLibrary();
    // If either dimension is below 1, both are replaced: 1920 by 0 starts as 352 by 288.
    const bool defaultSize = start->width < 1 || start->height < 1;
    const int width = defaultSize ? kDefaultWidth : start->width;
    const int height = defaultSize ? kDefaultHeight : start->height;

    FISHEYE_CreatParam create;
    // Fields not set below, among them the memory records, reach the library as zero.
    std::memset(&create, 0, sizeof create);
    create.platform = FISHEYE_PLATFORM_GENERAL;
    create.yuvFormat = FISHEYE_YUV_PLANAR420;
    create.srcWidth = width;
    create.srcHeight = height;
    create.maxOutWidth = start->imgMaxOutputWidth;
    create.maxOutHeight = start->imgMaxOutputHeight;
    create.startType = start->startType;
    create.funcType = static_cast<uint32_t>(start->funcType);
    create.ptzChannelParam = start->ptzChannelParam;
    create.ptzChannelNum = start->ptzChannelNum;
    // The library first reports the memory it needs in memTab; the blocks are allocated here and
    // handed back to it through the same record when the handle is created.
    if (sfGetMemSize_(&create) != 0) {
        QXPLAY_LOG(2, "Start failed, Fisheye_GetMemSize failed");
        return -1;
    }
    // At most four memory records are served, whatever count is reported.
    const int records = create.memTabNum < 4 ? create.memTabNum : 4;
    for (int i = 0; i < records; ++i) {
        FISHEYE_MemTab& tab = create.memTab[i];
        // A broken alignment would divide by zero below: one byte serves.
        const int64_t alignment = tab.alignment > 0 ? tab.alignment : 1;
        // The extra alignment bytes leave room to move the base up to a boundary. A negative size
        // takes the same path as a failed allocation, and Release then frees the blocks already
        // obtained.
        m_memory[i] = tab.size >= 0 ? new (std::nothrow) uint8_t[tab.size + alignment] : nullptr;
        if (m_memory[i] == nullptr) {
            QXPLAY_LOG(2, "Start failed, malloc memory failed, size:%d", tab.size);
            Release();
            return -1;
        }
        const auto address = reinterpret_cast<uintptr_t>(m_memory[i]);
        // With alignment 64, a block at address 1000 has remainder 40 and its base becomes 1024. A
        // block already aligned at 1024 moves a full step to 1088, which the extra bytes cover.
        // The unshifted pointer stays in m_memory because that is the one to delete.
        tab.base = m_memory[i] + alignment - static_cast<int64_t>(address % alignment);
    }
    if (sfCreateHandle_(&m_handle, &create) != 0) {
        QXPLAY_LOG(2, "Start failed, Fisheye_CreateHandle failed");
        // Clearing the handle and freeing the blocks returns the object to the stopped state, so
        // Start can be tried again.
        m_handle = nullptr;
        Release();
        return -1;
    }
    // Reset rebuilds its start record from these members, so they hold the size actually used,
    // defaults included.
    m_nWidth = width;
    m_nHeight = height;
    m_nStartType = start->startType;
    m_nFuncType = start->funcType;
    m_nPtzChannelNum = start->ptzChannelNum;
    m_nMaxOutWidth = start->imgMaxOutputWidth;
    m_nMaxOutHeight = start->imgMaxOutputHeight;
    const MHFPTZ_INITPARAM* channel = start->ptzChannelParam;
    // The channel settings are copied on the first successful Start that brings them and kept from
    // then on. Reset passes m_ptzChannel itself, and copying that again would null the array
    // before it could be read.
    if (channel != nullptr && !m_bPtzChannelKept) {
        m_bPtzChannelKept = true;
        m_ptzChannel = *channel;
        m_ptzChannel.array = nullptr;
        if (channel->array != nullptr && channel->count > 0) {
            // The array is copied in depth so that a later Reset does not depend on the caller's
            // memory.
            m_ptzChannel.array = new (std::nothrow) int32_t[channel->count];
            if (m_ptzChannel.array) std::memcpy(m_ptzChannel.array, channel->array, channel->count * sizeof(int32_t));
        }
        // An empty, missing or unallocated array is recorded with count 0, so the count never
        // promises elements that are absent.
        if (m_ptzChannel.array == nullptr) m_ptzChannel.count = 0;
    }
    return 0;
}

int CFisheyeProc::Stop()
{
    int result = -1;
    // The handle is deleted before Release because it was created on the blocks that Release
    // frees. Stopping an instance that was not started returns -1.
    if (m_handle != nullptr) {
        result = sfDeleteHandle_(m_handle) == 0 ? 0 : -1;
        m_handle = nullptr;
    }
    Release();
    return result;
}

int CFisheyeProc::Reset(int width, int height, int)
{
    if (m_handle == nullptr) return -1;
    // With an unchanged size the running handle is kept and nothing is rebuilt.
    if (width == m_nWidth && height == m_nHeight) return 0;
    // Start returns early while a handle exists, so the old one has to go first.
    Stop();
    FISHEYE_STARTPARAM start = {width,           height,          m_nStartType,   m_nFuncType,
                                m_bPtzChannelKept ? &m_ptzChannel : nullptr, m_nPtzChannelNum,
                                m_nMaxOutWidth,  m_nMaxOutHeight};
    m_nWidth = width;
    m_nHeight = height;
    Start(&start, nullptr);
    if (m_bHasOptions) {
        // A copy is passed because SetFisheyeParams overwrites m_optParam from its argument.
        // Pointers in the copy to m_ptzLink and m_outputFormat are recognized there and not copied
        // onto themselves.
        FISHEYE_OptParam options = m_optParam;
        SetFisheyeParams(&options);
    }
    return 0;
}

int CFisheyeProc::SetParams(int type, void* wParam, void*)
{
    switch (type) {
    case PLAY_FISHEYE_OPT_SET: return SetFisheyeParams(static_cast<FISHEYE_OptParam*>(wParam));
    case PLAY_FISHEYE_OPT_GET: return GetFisheyeParams(static_cast<FISHEYE_OptParam*>(wParam));
    case PLAY_FISHEYE_OPT_EPTZ: return EptzUpdateMap(static_cast<FISHEYE_EPtzParam*>(wParam));
    // An unknown type is ignored and reported as success.
    default: return 0;
    }
}

int CFisheyeProc::SetFisheyeParams(FISHEYE_OptParam* opt)
{
    if (opt == nullptr || m_handle == nullptr) {
        QXPLAY_LOG(2, "SetFisheyeParams failed, wrong param or not started.");
        return -1;
    }
    // If either ratio is zero, both become the started size, written into the caller's record so
    // that the library sees them too.
    if (opt->picRatioW == 0 || opt->picRatioH == 0) {
        opt->picRatioW = m_nWidth;
        opt->picRatioH = m_nHeight;
    }
    // Copying the whole record would bring in the caller's link pointer and index. The previous
    // ones are put back and change only when a link is given and the start type is above 0.
    FISHEYE_PtzLinkParam* const keptLink = m_optParam.ptzLinkParam;
    const int32_t keptIndex = m_optParam.ptzChannelIndex;
    m_optParam = *opt;
    m_optParam.ptzLinkParam = keptLink;
    m_optParam.ptzChannelIndex = keptIndex;
    if (m_nStartType > 0 && opt->ptzLinkParam != nullptr) {
        if (opt->ptzLinkParam != &m_ptzLink) m_ptzLink = *opt->ptzLinkParam;
        m_optParam.ptzLinkParam = &m_ptzLink;
        m_optParam.ptzChannelIndex = opt->ptzChannelIndex;
    }
    if (opt->outputFormat != nullptr && opt->outputFormat != &m_outputFormat) {
        m_outputFormat = *opt->outputFormat;
        if (m_outputFormat.windows != nullptr) {
            // The windows are copied into the object and the pointer redirected, so the kept
            // options do not refer to the caller's memory. The caller's windows must cover sizeof
            // m_windows bytes.
            std::memcpy(m_windows, m_outputFormat.windows, sizeof m_windows);
            m_outputFormat.windows = m_windows;
        }
    }
    // When no output format is given, the pointer stays null from the copy above, and a replay
    // passes none either.
    if (opt->outputFormat != nullptr) m_optParam.outputFormat = &m_outputFormat;
    m_bHasOptions = true;
    const int result = sfSetParams_(m_handle, opt);
    if (result != 0) QXPLAY_LOG(2, "SetFisheyeParams failed, nRet:%d", result);
    // The library's result 1 is logged but counts as success, as it does in GetFisheyeParams.
    return result == 0 || result == 1 ? 0 : -1;
}

int CFisheyeProc::GetFisheyeParams(FISHEYE_OptParam* opt)
{
    if (opt == nullptr || m_handle == nullptr) {
        QXPLAY_LOG(2, "GetFisheyeParams failed, wrong param or not started.");
        return -1;
    }
    const int result = sfGetParams_(m_handle, opt);
    if (result != 0) QXPLAY_LOG(2, "GetFisheyeParams failed, nRet:%d", result);
    return result == 0 || result == 1 ? 0 : -1;
}

int CFisheyeProc::EptzUpdateMap(FISHEYE_EPtzParam* eptz)
{
    if (m_handle == nullptr) {
        QXPLAY_LOG(2, "EptzUpdateMap failed, not started.");
        return -1;
    }
    if (eptz == nullptr) {
        QXPLAY_LOG(2, "EptzUpdateMap failed, wrong param.");
        return -1;
    }
    const int result = sfEptzUpdateMap_(m_handle, eptz);
    if (result == 0) return 0;
    QXPLAY_LOG(2, "EptzUpdateMap failed, nRet:%d", result);
    return -1;
}

int CFisheyeProc::Process(DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (m_handle == nullptr) {
        QXPLAY_LOG(2, "Process failed, not started.");
        return -1;
    }
    const int result =
        sfDeWarp_(m_handle, reinterpret_cast<FISHEYE_Img*>(in), reinterpret_cast<FISHEYE_Img*>(out), nullptr);
    // Result 1 passes the picture through: the record is copied, not the pixels, so the output
    // then points at the input's planes.
    if (result == 1) {
        *out = *in;
        return 0;
    }
    return result == 0 ? 0 : -1;
}

int CFisheyeProc::TrancForm_Coordinate(FishRectify_Info_tag* info, FISHEYE_Point2D* in, FISHEYE_Point2D* out)
{
    // The transforms use no started handle, so they bind the library themselves and work before
    // any Start.
    LoadLibrary();
    if (sfTransformCoordinate_ == nullptr || in == nullptr) return -1;
    return sfTransformCoordinate_(info, *in, out);
}

int CFisheyeProc::TrancForm_Curve(FishRectify_Info_tag* info, FISHEYE_Point2D* from, FISHEYE_Point2D* to, int* count,
                                  FISHEYE_Point2D* out)
{
    LoadLibrary();
    // Both points are passed by value, so they must be non-null before they are read.
    if (sfTransformCurve_ == nullptr || from == nullptr || to == nullptr) return -1;
    return sfTransformCurve_(info, *from, *to, count, out);
}

}  // namespace qxplay
