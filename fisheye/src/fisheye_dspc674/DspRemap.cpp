// The block windows of the map and the quadrant schedule of a YUYV dewarp.
// The output is filled in quadrants; in the layouts whose quadrants are
// whole views (the two half panoramas, four regions) each block of a
// quadrant is remapped from a staged copy of its source window, as the
// processor's block transfers would; elsewhere pixels are remapped straight
// from the picture.
#include <algorithm>
#include <cstring>

#include "fisheye_dspc674/DspKernels.h"
#include "fisheye_general/MapGenerators.h"
#include "fisheye_platform/DspVariant.h"

namespace fisheye {

namespace {

struct Quadrant {
    int32_t x, y, width, height;
};

// The quadrants of the output and the block geometry they share.
struct Schedule {
    Quadrant q[4];
    int32_t bw, bh;        // block size
    int32_t perQuadrant;   // line-table entries of one quadrant
    explicit Schedule(const ParaInstance* p)
    {
        const int32_t W = p->outWidth, H = p->outHeight, QW = W / 2, QH = H / 2;
        q[0] = {0, 0, QW, QH};
        q[1] = {QW, 0, W - QW, QH};
        q[2] = {0, QH, QW, H - QH};
        q[3] = {QW, QH, W - QW, H - QH};
        bw = 1 << p->blockShiftX;
        bh = 1 << p->blockShiftY;
        perQuadrant = Blocks(W - QW, bw) * Blocks(H - QH, bh);
    }
    static int32_t Blocks(int32_t side, int32_t block) { return (side + block - 1) / block; }
    // Calls visit(blockRect, tableIndex) for every block of quadrant k.
    template <typename Visit>
    void EachBlock(int k, Visit visit) const
    {
        const Quadrant& Q = q[k];
        int32_t index = k * perQuadrant;
        for (int32_t y = 0; y < Q.height; y += bh)
            for (int32_t x = 0; x < Q.width; x += bw, ++index)
                visit(Quadrant{Q.x + x, Q.y + y, std::min(bw, Q.width - x), std::min(bh, Q.height - y)}, index);
    }
};

const FISHEYE_Point2D* EntryRow(const ParaInstance* p, int32_t row) { return p->map.points + int64_t(row) * p->map.width; }

bool BlockRemapMode(int mode) { return mode == 3 || mode == 5 || mode == 38; }

// The window of one block (entries (0, 0) stand for outside the lens and
// are drawn from the picture's first pixel instead).
MapSLiRect WindowOf(const ParaInstance* p, const Quadrant& b)
{
    const int32_t Wi = p->srcWidth, Hi = p->srcHeight;
    int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = -1, maxY = -1;
    for (int32_t r = 0; r < b.height; ++r) {
        const FISHEYE_Point2D* e = EntryRow(p, b.y + r) + b.x;
        for (int32_t c = 0; c < b.width; ++c) {
            if (e[c].x == 0 && e[c].y == 0) continue;
            minX = std::min<int32_t>(minX, e[c].x >> 3);
            minY = std::min<int32_t>(minY, e[c].y >> 3);
            maxX = std::max<int32_t>(maxX, e[c].x >> 3);
            maxY = std::max<int32_t>(maxY, e[c].y >> 3);
        }
    }
    if (maxX < 0) return {0, 0, 1, 1};  // all outside
    const int32_t srcX = std::max(minX, 0) & ~1, right = std::min(Wi - 1, maxX + 4);
    const int32_t srcY = std::clamp(minY, 0, Hi - 1), bottom = std::clamp(maxY + 1, srcY, Hi - 1);
    const int32_t cols = right - srcX + 1, rows = bottom - srcY + 2;  // and the guard row above
    if (rows > p->remapParamA || cols > p->remapParamB) return {0, 0, 0, 0};
    return {static_cast<int16_t>(srcX), static_cast<int16_t>(srcY), static_cast<uint8_t>(cols), static_cast<uint8_t>(rows)};
}

// One block from its staged window (guard row first).
void RemapBlock(const ParaInstance* p, const YuyvSource& picture, const Quadrant& b, const MapSLiRect& w, uint8_t* out,
                int32_t outPitch)
{
    auto* staged = static_cast<uint8_t*>(p->dspWork);
    const int32_t first = std::max(w.srcY - 1, 0), pitch = 2 * w.srcCols;
    for (int32_t r = 0; r < w.srcRows; ++r) {
        const int32_t row = std::min<int32_t>(first + r, picture.rows - 1);
        std::memcpy(staged + int64_t(r) * pitch, picture.base + int64_t(row) * picture.pitch + 2 * w.srcX, pitch);
    }
    const YuyvSource window{staged, pitch, w.srcCols, w.srcRows, w.srcY > 0 ? 1 : 0};
    for (int32_t r = 0; r < b.height; ++r) {
        const FISHEYE_Point2D* e = EntryRow(p, b.y + r) + b.x;
        uint8_t* o = out + int64_t(b.y + r) * outPitch + 2 * b.x;
        for (int32_t c = 0; c + 1 < b.width; c += 2) {
            // Outside the lens: the picture's own (blackened) first pixel.
            if ((e[c].x | e[c].y) == 0 || (e[c + 1].x | e[c + 1].y) == 0) {
                BilinearPair(picture, e[c], e[c + 1], o + 2 * c);
                continue;
            }
            auto relative = [&](FISHEYE_Point2D a) {
                return FISHEYE_Point2D{static_cast<int16_t>((((a.x >> 3) - w.srcX) << 3) | (a.x & 7)),
                                       static_cast<int16_t>((((a.y >> 3) - w.srcY) << 3) | (a.y & 7))};
            };
            BilinearPair(window, relative(e[c]), relative(e[c + 1]), o + 2 * c);
        }
    }
}

}  // namespace

int GetBlockMapDspC674(void* handle, int* angles, SphereCoordinate centre, MapRect* rect)
{
    auto* p = static_cast<ParaInstance*>(handle);
    if (rect->width < 1 || rect->height < 1) return FISHEYE_ERR_PARAM;
    return BlockMapWithGrid(p, angles, centre, rect, DspGridShift(p->srcHeight));
}

int DMA_block_calc_start_line_numC(ParaInstance* p, const MapRect&)
{
    const Schedule s(p);
    const int64_t capacity = DspLineEntries(p->srcWidth, p->srcHeight);
    if (int64_t(4) * s.perQuadrant > capacity) return FISHEYE_ERR_GENERAL;
    int result = 0;
    for (int k = 0; k < 4; ++k)
        s.EachBlock(k, [&](const Quadrant& b, int32_t index) {
            p->lineTable[index] = WindowOf(p, b);
            if (p->lineTable[index].srcCols == 0) result = FISHEYE_ERR_GENERAL;
        });
    p->lineCount = 4 * s.perQuadrant;
    return result;
}

FISHEYE_Point2D DspAbsoluteEntry(const ParaInstance* p, int32_t column, int32_t row) { return EntryRow(p, row)[column]; }

int ALG_DeWarpDspC674(ParaInstance* p, FISHEYE_Img* src, FISHEYE_Img* dst)
{
    const int32_t Wi = p->srcWidth;
    if (Wi / 2 <= 0) return FISHEYE_ERR_PARAM;
    const YuyvSource picture{src->plane[0], src->pitch[0], Wi, p->srcHeight, 0};
    const int32_t outPitch = 2 * p->outWidth;
    const Schedule s(p);
    const bool blocks = BlockRemapMode(p->showMode) && p->lineCount == 4 * s.perQuadrant;
    for (int k = 0; k < 4; ++k) {
        const Quadrant& Q = s.q[k];
        if (!blocks) {
            bilinear_insert_module_C(dst->plane[0] + int64_t(Q.y) * outPitch + 2 * Q.x, outPitch,
                                     EntryRow(p, Q.y) + Q.x, p->map.width, picture, Q.width, Q.height);
            continue;
        }
        s.EachBlock(k, [&](const Quadrant& b, int32_t index) {
            const MapSLiRect& w = p->lineTable[index];
            if (w.srcCols != 0 && int64_t(2) * w.srcCols * w.srcRows <= kDspWorkBytes)
                RemapBlock(p, picture, b, w, dst->plane[0], outPitch);
            else  // a refused window: straight from the picture
                bilinear_insert_module_C(dst->plane[0] + int64_t(b.y) * outPitch + 2 * b.x, outPitch,
                                         EntryRow(p, b.y) + b.x, p->map.width, picture, b.width, b.height);
        });
    }
    return 0;
}

}  // namespace fisheye
