// Split-screen layouts: each cell is one rectangle map from a source
// rectangle (or the whole picture) into its place in the output.
#include "algorithm/SplitProc.h"

#include "Logger.h"
#include "ScaleFrontEnd.h"
#include "play/PlaySettingsApi.h"
#include "play/RecordServices.h"

namespace qxplay {

namespace {


// Clears the lowest bit, so 7 gives 6 and -3 gives -4. Even edges matter because RectMap halves
// them to find the U and V samples; an odd top or left would fall between two chroma samples.
int EvenDown(int x)
{
    return x & ~1;
}

// Counts the rectangles the caller supplies, not the cells drawn: quad takes 3 and draws 4, the
// whole picture being the extra one. Zero marks a mode that Start refuses, so a new mode needs an
// entry here as well as a case in Process.
int RegionCountOf(int mode)
{
    switch (mode) {
    case PLAY_SPLIT_QUAD: return 3;
    case PLAY_SPLIT_ONE_PLUS_FIVE: return 5;
    case PLAY_SPLIT_INSET: return 2;
    case PLAY_SPLIT_BELOW_THREE: return 3;
    case PLAY_SPLIT_BELOW_SIX: return 6;
    default: return 0;
    }
}

// Right and bottom of the output are exclusive, so neighbouring cells can share an edge value
// without overlapping.
struct Cell {
    int source;  // region index, or -1 for the whole picture
    _tagRECT output;
};

}  // namespace

// Scales srcRect of one picture into dstRect of another. The scaler is opened for this one pair of
// sizes and closed before returning, so cells of different sizes share no handle.
void RectMap(DEC_OUTPUT_PARAM* dst, DEC_OUTPUT_PARAM* src, _tagRECT& dstRect, _tagRECT& srcRect)
{
    const SCALE_PARAM param{srcRect.right - srcRect.left,
                            srcRect.bottom - srcRect.top,
                            src->nStrideY,
                            dstRect.right - dstRect.left,
                            dstRect.bottom - dstRect.top,
                            dst->nStrideY,
                            SCALE_FLAG_AREA,
                            0,
                            0,
                            0};
    SCALE_HANDLE* scaler = SCALE_open(&param);
    // Finds the first sample of a rectangle in each plane, widening to 64 bits before the
    // multiply. Chroma is halved both ways: top 4, left 6 and a U stride of 176 give 176 * 4 / 2 +
    // 3 = 355.
    auto window = [](const DEC_OUTPUT_PARAM* p, const _tagRECT& r) {
        return SCALE_PICTURE{{p->pY + int64_t(p->nStrideY) * r.top + r.left,
                              p->pU + int64_t(p->nStrideU) * r.top / 2 + r.left / 2,
                              p->pV + int64_t(p->nStrideV) * r.top / 2 + r.left / 2, nullptr},
                             {p->nStrideY, p->nStrideU, p->nStrideV, 0}};
    };
    const SCALE_PICTURE in = window(src, srcRect);
    SCALE_PICTURE out = window(dst, dstRect);
    SCALE_start(scaler, &in, &out);
    SCALE_close(scaler);
}

CSplitProc::CSplitProc()
{
    QXPLAY_LOG(5, "CSplitProc");
}

CSplitProc::~CSplitProc()
{
    QXPLAY_LOG(5, "~CSplitProc");
}

int CSplitProc::IsStart()
{
    QXPLAY_LOG(5, "IsStart %d", m_bStart);
    return m_bStart;
}

// Takes a pointer to a 32-bit mode and returns 1 once the mode is accepted, 0 for a null pointer
// or an unknown mode, which leaves the earlier mode in place.
int CSplitProc::Start(void* wParam, void*)
{
    if (wParam == nullptr) return 0;
    const int mode = *static_cast<const int32_t*>(wParam);
    QXPLAY_LOG(5, "Start %d", mode);
    if (RegionCountOf(mode) == 0) return 0;
    m_nMode = mode;
    m_nRegionCount = RegionCountOf(mode);
    if (InitScalerLibrary() == 1) m_bStart = 1;
    return 1;
}

// Needs Start first, since the mode decides how many rectangles are read from wParam. The rounding
// is also written back to the caller's array: {3, 5, 101, 99} becomes {2, 4, 100, 98} in both
// places.
int CSplitProc::SetParams(int, void* wParam, void*)
{
    QXPLAY_LOG(5, "SetParams %d", m_nRegionCount);
    auto* regions = static_cast<_tagRECT*>(wParam);
    if (regions == nullptr) return -1;
    for (int i = 0; i < m_nRegionCount; ++i) {
        _tagRECT& r = regions[i];
        r = {EvenDown(r.left), EvenDown(r.top), EvenDown(r.right), EvenDown(r.bottom)};
        m_regions[i] = r;
    }
    return 0;
}

bool CSplitProc::IsRectValid(int width, int height) const
{
    // Regions reaching outside on the left or top would address memory
    // before the picture: refused like those past the right or bottom.
    for (int i = 0; i < m_nRegionCount; ++i) {
        const _tagRECT& r = m_regions[i];
        if (r.right > width || r.bottom > height || r.left < 0 || r.top < 0) return false;
    }
    return true;
}

int CSplitProc::Process(DEC_OUTPUT_PARAM* src, DEC_OUTPUT_PARAM* dst)
{
    if (src == nullptr || dst == nullptr) return -1;
    const int W = src->nWidthY, H = src->nHeightY;
    // With a region outside the picture no pixels are drawn: dst takes over the description of
    // src, plane pointers included, and so refers to the source's own planes.
    if (!IsRectValid(W, H)) {
        *dst = *src;
        return 0;
    }
    _tagRECT whole = {0, 0, W, H};
    auto isZero = [](const _tagRECT& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; };
    // All-zero regions mean nothing has been selected yet, so the picture is passed through at
    // full size instead of scaling empty rectangles.
    if (isZero(m_regions[0]) && isZero(m_regions[1]) && isZero(m_regions[2])) {
        RectMap(dst, src, whole, whole);
        return 0;
    }
    // For 1920 x 1080 these give Y1 = 630, Yh = 314 (315 made even) and X1 = 1118 (1119 made
    // even).
    const int Y1 = EvenDown(static_cast<int>(H / 9.0 * 5.25));
    const int Yh = EvenDown(static_cast<int>(H / 9.0 * 5.25 * 0.5));
    const int X1 = EvenDown(static_cast<int>(W / 16.0 * 9.33));
    const int w2 = EvenDown(W / 2), h2 = EvenDown(H / 2), w3 = EvenDown(W / 3), h3 = EvenDown(H / 3);
    // Doubling the truncated third keeps these even. A width of 1000 gives w3 = 332 and w23 = 666;
    // the last column runs to W and takes up the remainder.
    const int w23 = 2 * (W / 3), h23 = 2 * (H / 3);
    // Seven is the largest layout: six regions plus the whole picture.
    Cell cells[7];
    int count = 0;
    switch (m_nMode) {
    case PLAY_SPLIT_QUAD:
        cells[count++] = {-1, {0, 0, w2, h2}};
        cells[count++] = {0, {w2, 0, W, h2}};
        cells[count++] = {1, {0, h2, w2, H}};
        cells[count++] = {2, {w2, h2, W, H}};
        break;
    case PLAY_SPLIT_ONE_PLUS_FIVE:
        cells[count++] = {-1, {0, 0, w23, h23}};
        cells[count++] = {0, {w23, 0, W, h3}};
        cells[count++] = {1, {w23, h3, W, h23}};
        cells[count++] = {2, {0, h23, w3, H}};
        cells[count++] = {3, {w3, h23, w23, H}};
        cells[count++] = {4, {w23, h23, W, H}};
        break;
    // The regions have different roles here: region 1 is the source of the background, region 0
    // the place in the output for the whole picture. The background must come first, or it would
    // paint over the inset.
    case PLAY_SPLIT_INSET:
        cells[count++] = {1, {0, 0, W, H}};
        cells[count++] = {-1, m_regions[0]};
        break;
    case PLAY_SPLIT_BELOW_THREE:
        cells[count++] = {-1, {0, Y1, W, H}};
        cells[count++] = {0, {0, 0, X1, Y1}};
        cells[count++] = {1, {X1, 0, W, Yh}};
        cells[count++] = {2, {X1, Yh, W, Y1}};
        break;
    case PLAY_SPLIT_BELOW_SIX:
        cells[count++] = {-1, {0, Y1, W, H}};
        cells[count++] = {0, {0, 0, w3, Yh}};
        cells[count++] = {1, {w3, 0, w23, Yh}};
        cells[count++] = {2, {w23, 0, W, Yh}};
        cells[count++] = {3, {0, Yh, w3, Y1}};
        cells[count++] = {4, {w3, Yh, w23, Y1}};
        cells[count++] = {5, {w23, Yh, W, Y1}};
        break;
    default: break;
    }
    for (int i = 0; i < count; ++i) {
        _tagRECT& source = cells[i].source < 0 ? whole : m_regions[cells[i].source];
        RectMap(dst, src, cells[i].output, source);
    }
    return 0;
}

int CSplitProc::Stop()
{
    QXPLAY_LOG(5, "Stop");
    return 0;
}

}  // namespace qxplay
