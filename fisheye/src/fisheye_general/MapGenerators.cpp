// The lens model shared by every generator: a ray at angle theta from the
// optical axis lands at rho = R theta / 90 degrees from the circle centre
// (equidistant lens), turned by the picture rotation and placed at the
// circle centre; points outside the picture become (0, 0).
#include "fisheye_general/MapGenerators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "fisheye/ShowMode.h"
#include "fisheye_general/GeneralVariant.h"
#include "fisheye_platform/DspVariant.h"
#include "fisheye_public/Numeric.h"

namespace fisheye {

namespace {

// Fine angles count 1/16384 degree, so 90 degrees is 90 * 16384 = 1474560. Shifted right by 10
// they become sixteenths of a degree, the step of the trigonometric tables, and the low 10 bits
// are the fraction between two entries.
constexpr int32_t kFine89 = 1458176, kFine77 = 1261568, kFine166 = 2719744, kFine90 = 1474560;
constexpr int32_t kFine180 = 2949120, kFine360 = 5898240;

// Entry i holds the Q14 tangent of i/16 - 89 degrees, so entry 1424 is 0 degrees and entry 2848 is
// +89. The table is built on the first call and lives until the program ends, which lets M_TAN
// keep a plain pointer into it.
const std::array<int32_t, kTanEntries>& TanTable()
{
    static const auto table = [] {
        std::array<int32_t, kTanEntries> t{};
        for (int i = 0; i <= 2848; ++i)
            t[i] = static_cast<int32_t>(std::trunc(16384.0 * std::tan((i / 16.0 - 89.0) * M_PI / 180.0)));
        return t;
    }();
    return table;
}

template <typename Entry>
int64_t FineLookup(const Entry* table, int32_t fine, int entries)
{
    // Fine angle 1536 gives entry 1 and fraction 512, halfway to entry 2. The index is clamped but
    // the fraction is not, so a negative angle does not wrap round: callers add a full turn first.
    const int32_t i = std::clamp(fine >> 10, 0, entries - 2), f = fine & 1023;
    return (int64_t(table[i]) * (1024 - f) + int64_t(table[i + 1]) * f) >> 10;
}

// The angle whose cosine is the Q14 value v, in units of pi/16384.
int32_t ArcLookup(int32_t v)
{
    // The upper clamp is one below 1.0 because entry i + 1 is read too: 16383 gives i = 2047 and
    // reads up to 2048. In the result 8192 stands for 90 degrees.
    v = std::clamp(v, -16384, 16383);
    const int i = (v >> 4) + 1024, g = v & 15;
    return (M_ACOS[i] * (16 - g) + M_ACOS[i + 1] * g) >> 4;
}

// The sine of the elevation (Q14) of a strip row at fine angle t.
int32_t RowSine(int32_t t)
{
    // The angle is offset by 89 degrees, so kFine89 means elevation 0 and kFine166 means 77. The
    // sine comes from tangent times cosine, with the cosine applied as a division by its Q14
    // reciprocal. At elevation 60 the tangent is about 28377 and the divisor 32768, giving about
    // 14188, or 0.866.
    const int32_t a = t >> 10, f = t & 1023;
    const int64_t tangent = FineLookup(M_TAN, t, kTanEntries);
    // The cosine is the same on both sides of 0 degrees, so the distance from entry 1424 serves as
    // its index.
    const int n = std::min(std::abs(a - 1424), 5759);
    const int64_t cosine = (int64_t(M_COS[n]) * (1024 - f) + int64_t(M_COS[n + 1]) * f) >> 10;
    if (cosine == 0) return 0;
    const int64_t divisor = (int64_t(1) << 28) / cosine;
    return divisor == 0 ? 0 : static_cast<int32_t>((tangent * 16384) / divisor);
}

// The largest stored coordinate whose 2 x 2 neighbourhood lies in a side of
// n pixels: the bound in stretched coordinates loses up to a pixel when the
// aspect correction shrinks it back.
int32_t LastStored(int32_t n) { return (n - 2) * 8 + 7; }

// Tests the upper limits alone; callers have already turned negative positions into the origin.
// For a side of 640 the limit is 638 * 8 + 7 = 5111, that is pixel 638, whose right neighbour 639
// still exists.
FISHEYE_Point2D InsideOrOrigin(int32_t x, int32_t y, const ParaInstance* p)
{
    if (x > LastStored(p->srcWidth) || y > LastStored(p->srcHeight)) return {0, 0};
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

// Turns offsets from the circle centre, in eighths of a pixel, into map entries. Centre, rotation
// and aspect are copied when it is built, so build it after the handle's values are final. An
// aspect factor of 0 or less counts as 1024, which is 1.0 in Q10.
struct Placement {
    const ParaInstance* p;
    int32_t cx8, cy8, rotCos, rotSin;
    int32_t maxX, maxY, aspectX, aspectY;
    explicit Placement(const ParaInstance* instance)
        : p(instance), cx8(p->centerX * 8), cy8(p->centerY * 8), rotCos(p->rotCos), rotSin(p->rotSin),
          aspectX(p->aspectX > 0 ? p->aspectX : 1024), aspectY(p->aspectY > 0 ? p->aspectY : 1024)
    {
        // Kept in 32 bits: a small aspect factor would wrap a 16-bit bound
        // and let positions past the picture through.
        maxX = ((p->srcWidth * 1024 / aspectX) - 2) * 8;
        maxY = ((p->srcHeight * 1024 / aspectY) - 2) * 8;
    }
    // The raw placed point (grid points are stored like this).
    FISHEYE_Point2D Raw(int64_t dx, int64_t dy) const
    {
        // Grid nodes are kept unbounded on purpose. A node replaced by (0, 0) would drag the
        // interpolated pixels of its whole block towards the origin, so FillBlocks applies Bounded
        // after interpolating. The 16-bit result holds positions up to pixel 4095.
        return {static_cast<int16_t>(cx8 + ((dx * rotCos - dy * rotSin) >> 14)),
                static_cast<int16_t>(cy8 + ((dx * rotSin + dy * rotCos) >> 14))};
    }
    // A map entry: outside the picture (0, 0), else corrected for the aspect.
    FISHEYE_Point2D Bounded(int32_t x, int32_t y) const
    {
        if (x < 0 || x > maxX || y < 0 || y > maxY) return {0, 0};
        // The second limit is needed after the correction: with height 480 and aspectY 512, maxY
        // is 7664, which shrinks to 3832, one above the limit of 3831.
        return InsideOrOrigin((x * aspectX) >> 10, (y * aspectY) >> 10, p);
    }
    FISHEYE_Point2D Entry(int64_t dx, int64_t dy) const
    {
        const FISHEYE_Point2D raw = Raw(dx, dy);
        return Bounded(raw.x, raw.y);
    }
};

FISHEYE_Point2D* MapAt(const CoordinateMap& map, int row, int column)
{
    return map.points + int64_t(row) * map.width + column;
}

// Entries the creation carved for the maps: rows are addressed with the
// map's current width, so a rectangle fits while its last entry lies inside
// the block.
int64_t CarvedEntries(const ParaInstance* p, const CoordinateMap& map)
{
    // The maps are told apart by address, so pass the handle's own member; a copy would be
    // measured as the main map. On the DSP platform the floating map has no entries, which makes
    // Fits refuse it.
    if (p->createParam->platform == FISHEYE_PLATFORM_DSP) {
        if (&map == &p->gridMap) return DspGridEntries(p->srcWidth, p->srcHeight);
        if (&map == &p->floatMap) return 0;
        return int64_t(p->srcWidth) * 2 * p->srcHeight;
    }
    int32_t W, H;
    GeneralOutputSize(*p->createParam, &W, &H);
    if (&map == &p->gridMap) return int64_t(GridEntries(W)) * GridEntries(H);
    if (&map == &p->floatMap) return FloatMapCapacity(*p->createParam);
    return int64_t(W) * 3 * H;
}

bool Fits(const ParaInstance* p, const CoordinateMap& map, const MapRect& r, int64_t extraRows = 0)
{
    if (map.points == nullptr || r.x < 0 || r.y < 0 || r.width < 1 || r.height < 1 || r.x + r.width > map.width)
        return false;
    // The extra rows reserve scratch space under the rectangle. In a 640 x 480 map a full-size
    // rectangle with 480 extra rows needs 614400 of 921600 entries.
    return (int64_t(r.y) + r.height + extraRows) * map.width <= CarvedEntries(p, map);
}

// One strip of a ceiling or floor panorama.
using RowAngle = int32_t (*)(int32_t j, int32_t rows);
using Azimuth = int32_t (*)(int32_t k, int32_t columns);

// Fills a strip row by row: the row angle gives the elevation, its complement is the angle from
// the optical axis, and that sets the distance from the centre for the whole row. The columns then
// differ in azimuth alone.
void Strip(ParaInstance* p, const MapRect& r, int32_t firstRow, int32_t rows, int32_t rowOffset, RowAngle rowAngle,
           Azimuth azimuth)
{
    const Placement place(p);
    for (int32_t j = 0; j < rows; ++j) {
        const int32_t theta = ArcLookup(RowSine(rowAngle(j, rows)));
        // The two shifts leave eighths of a pixel. Radius 500 at 90 degrees gives 500 * 8192 >> 8
        // = 16000, and a cosine of 16384 turns that into 4000, which is 500 pixels.
        const int64_t rho = (int64_t(p->radius) * theta) >> 8;
        FISHEYE_Point2D* out = MapAt(p->map, r.y + firstRow + j, r.x);
        for (int32_t k = 0; k < r.width; ++k) {
            const int32_t psi = azimuth(k, r.width);
            const int64_t c = FineLookup(M_COS, psi, kTrigEntries), s = FineLookup(M_SIN, psi, kTrigEntries);
            out[k] = place.Entry((rho * c) >> 16, (rho * s) >> 16);
        }
        (void)rowOffset;
    }
}

// Converts whole columns back into option units, so that the recorded shift is the one really made
// after rounding down to columns.
int32_t AppliedShift(int32_t k, int32_t width) { return width ? k * kOptionTurn / width : 0; }

// Rotates each row of the strip by k columns (right for m > 0) through the
// scratch rows `scratchOffset` rows below, then copies the block back.
int32_t ShiftStrip(ParaInstance* p, const MapRect& r, int32_t scratchOffset)
{
    const int32_t m = p->panoShift, W = r.width, H = r.height;
    if (m == 0 || W < 1) return 0;
    int32_t k = static_cast<int32_t>(int64_t(W) * std::abs(m) / kOptionTurn);
    // Without scratch room the strip stays as it is, and 0 is returned so that no shift is
    // recorded.
    if ((int64_t(r.y) + scratchOffset + H) * p->map.width > CarvedEntries(p, p->map)) return 0;  // no scratch room
    // A shift beyond one turn would make W - k negative and ruin the copy sizes below.
    k = std::min(k, W);
    for (int32_t j = 0; j < H; ++j) {
        FISHEYE_Point2D* row = MapAt(p->map, r.y + j, r.x);
        FISHEYE_Point2D* scratch = MapAt(p->map, r.y + scratchOffset + j, r.x);
        // With W = 1000 and a quarter turn, k is 250: the last 250 columns move to the front for a
        // positive shift, the first 250 to the end for a negative one.
        if (m > 0) {
            std::memcpy(scratch, row + W - k, k * sizeof *row);
            std::memcpy(scratch + k, row, (W - k) * sizeof *row);
        } else {
            std::memcpy(scratch, row + k, (W - k) * sizeof *row);
            std::memcpy(scratch + W - k, row, k * sizeof *row);
        }
    }
    // Copying back waits until all rows are rotated, since the scratch block is separate from the
    // strip as long as the offset is at least H.
    for (int32_t j = 0; j < H; ++j)
        std::memcpy(MapAt(p->map, r.y + j, r.x), MapAt(p->map, r.y + scratchOffset + j, r.x), W * sizeof(FISHEYE_Point2D));
    return m > 0 ? AppliedShift(k, W) : -AppliedShift(k, W);
}

void AddApplied(ParaInstance* p, int32_t applied, int32_t turn)
{
    // One correction is enough to return to the range 0 to turn - 1, because callers pass a shift
    // no larger than the turn itself.
    p->panoAppliedShift += applied;
    if (p->panoAppliedShift >= turn) p->panoAppliedShift -= turn;
    if (p->panoAppliedShift < 0) p->panoAppliedShift += turn;
}

int Panorama360(void* handle, MapRect* rect, bool ceiling)
{
    auto* p = static_cast<ParaInstance*>(handle);
    const MapRect r = *rect;
    // Sides below 2 would divide by zero in the angle steps.
    if (r.width < 2 || r.height < 2 || !Fits(p, p->map, r)) return FISHEYE_ERR_PARAM;
    // The strip is projected once, and later calls rotate what is already in the map. The shift is
    // therefore relative to the previous call, and whoever changes the lens data or the rectangle
    // must clear this flag to get a new projection.
    if (!p->panoBaseReady) {
        if (ceiling)
            Strip(p, r, 0, r.height, 0, [](int32_t j, int32_t H) { return kFine89 + j * (kFine77 / (H - 1)); },
                  [](int32_t k, int32_t W) { return k * (kFine360 / (W - 1)); });
        else
            Strip(p, r, 0, r.height, 0, [](int32_t j, int32_t H) { return kFine166 - j * (kFine77 / (H - 1)); },
                  [](int32_t k, int32_t W) {
                      // The floor view runs backwards from 180 degrees. With W = 361 the step is
                      // one degree, so column 200 gives -20, which becomes 340.
                      const int32_t psi = kFine180 - k * (kFine360 / (W - 1));
                      return psi < 0 ? psi + kFine360 : psi;
                  });
        p->panoBaseReady = 1;
    }
    // In the single-strip modes the scratch rows start below the whole map. Otherwise they start
    // right under the rectangle, and a shift overwrites the entries there, so anything stored in
    // that place has to be generated afterwards.
    const bool single = p->showMode == (ceiling ? 2 : 4);
    AddApplied(p, ShiftStrip(p, r, single ? p->map.height : r.height), kOptionTurn);
    return 0;
}

int Panorama180(void* handle, MapRect* rect, bool ceiling)
{
    auto* p = static_cast<ParaInstance*>(handle);
    const MapRect r = *rect;
    // A height of at least 4 keeps half - 1 above zero for the row step. The extra r.height rows
    // are the scratch block for the rotation.
    if (r.width < 2 || r.height < 4 || !Fits(p, p->map, r, r.height)) return FISHEYE_ERR_PARAM;
    const int32_t half = r.height / 2;
    if (!p->panoBaseReady) {
        for (int bottom = 0; bottom < 2; ++bottom) {
            const int32_t first = bottom ? half : 0, rows = bottom ? r.height - half : half;
            const Placement place(p);
            const int32_t o = kFine77 / (half - 1), l = kFine180 / (r.width - 1);
            for (int32_t j = 0; j < rows; ++j) {
                const int32_t t = ceiling ? kFine89 + j * o : kFine166 - j * o;
                const int64_t rho = (int64_t(p->radius) * ArcLookup(RowSine(t))) >> 8;
                FISHEYE_Point2D* out = MapAt(p->map, r.y + first + j, r.x);
                for (int32_t k = 0; k < r.width; ++k) {
                    // The ceiling halves cover 0 to 180 and 180 to 360 degrees. The floor halves
                    // run down from 90 to -90 and on from -90 to -270, and the next line brings
                    // the negative angles back into the table's range.
                    int32_t psi = ceiling ? (bottom ? kFine180 : 0) + k * l : (bottom ? -kFine90 : kFine90) - k * l;
                    if (psi < 0) psi += kFine360;
                    const int64_t c = FineLookup(M_COS, psi, kTrigEntries), s = FineLookup(M_SIN, psi, kTrigEntries);
                    out[k] = place.Entry((rho * c) >> 16, (rho * s) >> 16);
                }
            }
        }
        p->panoBaseReady = 1;
    }
    // The two halves turn as one ring: row j of the top continues in row j
    // of the bottom.
    int32_t m = p->panoShift;
    // Each half is one kOptionTurn wide, so the ring is two turns long. A shift of 1.25 turns is
    // done as a rotation by the remaining 0.25 followed by an exchange of the halves; the
    // remainder keeps the sign of the shift.
    const bool swap = m > kOptionTurn || m < -kOptionTurn;
    if (swap) m %= kOptionTurn;
    const int32_t W = r.width, H = r.height;
    int32_t applied = 0;
    auto rowOf = [&](int32_t j) { return MapAt(p->map, r.y + j, r.x); };
    auto scratchOf = [&](int32_t j) { return MapAt(p->map, r.y + H + j, r.x); };
    const size_t point = sizeof(FISHEYE_Point2D);
    if (m != 0) {
        const int32_t k = std::min<int32_t>(static_cast<int32_t>(int64_t(W) * std::abs(m) / kOptionTurn), W);
        for (int32_t j = 0; j < half; ++j) {
            FISHEYE_Point2D* top = rowOf(j);
            FISHEYE_Point2D* bottom = rowOf(half + j);
            if (half + j >= H) break;
            // Columns leaving one half enter the other: for a positive shift the last k columns of
            // the bottom row come in at the front of the top row, and the top's last k at the
            // front of the bottom row.
            if (m > 0) {
                std::memcpy(scratchOf(j), bottom + W - k, k * point);
                std::memcpy(scratchOf(j) + k, top, (W - k) * point);
                std::memcpy(scratchOf(half + j), top + W - k, k * point);
                std::memcpy(scratchOf(half + j) + k, bottom, (W - k) * point);
            } else {
                std::memcpy(scratchOf(j), top + k, (W - k) * point);
                std::memcpy(scratchOf(j) + W - k, bottom, k * point);
                std::memcpy(scratchOf(half + j), bottom + k, (W - k) * point);
                std::memcpy(scratchOf(half + j) + W - k, top, k * point);
            }
        }
        for (int32_t j = 0; j < 2 * half; ++j) std::memcpy(rowOf(j), scratchOf(j), W * point);
        applied = m > 0 ? AppliedShift(k, W) + (swap ? kOptionTurn : 0) : -AppliedShift(k, W) - (swap ? kOptionTurn : 0);
    }
    // Exchanging the halves moves the ring by W columns, the full turn that the remainder left
    // out.
    if (swap && m != 0) {
        for (int32_t j = 0; j < half; ++j) {
            std::memcpy(scratchOf(j), rowOf(half + j), W * point);
            std::memcpy(scratchOf(half + j), rowOf(j), W * point);
        }
        for (int32_t j = 0; j < 2 * half; ++j) std::memcpy(rowOf(j), scratchOf(j), W * point);
    }
    // The ring holds two turns, so the recorded shift wraps at twice kOptionTurn, unlike the
    // single strip.
    AddApplied(p, applied, 2 * kOptionTurn);
    return 0;
}

// Grid placement of a rectangle's first node.
int32_t GridOrigin(int32_t position, int shift)
{
    // Gives a rectangle nodes of its own, after those of the neighbour before it. With 8-pixel
    // blocks a rectangle 640 wide at position 0 uses nodes 0 to 80, and one at position 640 starts
    // at (646 >> 3) + 1 = 81.
    const int32_t B = 1 << shift;
    return position < 2 ? 0 : ((position + B - 2) >> shift) + 1;
}

// Fills the rectangle of `target` from the grid by linear steps inside each
// block (the plane through a node, its right neighbour and the node below
// that).
void FillBlocks(ParaInstance* p, CoordinateMap& target, const MapRect& r, int shift)
{
    const Placement place(p);
    const int32_t B = 1 << shift, gx = GridOrigin(r.x, shift), gy = GridOrigin(r.y, shift);
    // The block count follows from side - 1, rounded up. It must agree with the node loops of the
    // generators, which store one node more than there are blocks.
    const int32_t nbr = (r.height + B - 2) >> shift, nbc = (r.width + B - 2) >> shift;
    const CoordinateMap& grid = p->gridMap;
    for (int32_t i = 0; i < nbr; ++i) {
        // The last block takes what remains, from 2 to B + 1 pixels: with B = 8, side 17 splits
        // into 8 and 9, side 10 into 8 and 2.
        const int32_t rows = i == nbr - 1 ? r.height - (nbr - 1) * B : B;
        for (int32_t k = 0; k < nbc; ++k) {
            const int32_t columns = k == nbc - 1 ? r.width - (nbc - 1) * B : B;
            const FISHEYE_Point2D P = *MapAt(grid, gy + i, gx + k);
            const FISHEYE_Point2D Q = *MapAt(grid, gy + i, gx + k + 1);
            const FISHEYE_Point2D S = *MapAt(grid, gy + i + 1, gx + k + 1);
            for (int32_t u = 0; u < rows; ++u) {
                FISHEYE_Point2D* out = MapAt(target, r.y + i * B + u, r.x + k * B);
                for (int32_t v = 0; v < columns; ++v) {
                    // With P.x = 100, Q.x = 180, S.x = 190 and shift 3, the pixel at u = 2, v = 6
                    // gets 100 + ((2 * 90 + 4 * 80) >> 3) = 162.
                    const int16_t x = static_cast<int16_t>(P.x + ((u * (S.x - P.x) + (v - u) * (Q.x - P.x)) >> shift));
                    const int16_t y = static_cast<int16_t>(P.y + ((u * (S.y - P.y) + (v - u) * (Q.y - P.y)) >> shift));
                    out[v] = place.Bounded(x, y);
                }
            }
        }
    }
}

// Whether the grid block holds the nodes of a rectangle (a region right of
// an overview lies past the grid's row length: its nodes run on into the
// following rows, which only this rectangle uses meanwhile).
bool GridHolds(const ParaInstance* p, const MapRect& r, int shift)
{
    const int32_t B = 1 << shift;
    // These are the indices of the closing nodes, which FillBlocks reads as the right and lower
    // neighbours of the last block.
    const int64_t lastRow = GridOrigin(r.y, shift) + ((r.height + B - 2) >> shift);
    const int64_t lastColumn = GridOrigin(r.x, shift) + ((r.width + B - 2) >> shift);
    return p->gridMap.points != nullptr && p->gridMap.width > 0 &&
           lastRow * p->gridMap.width + lastColumn < CarvedEntries(p, p->gridMap);
}

void StoreGrid(ParaInstance* p, int32_t row, int32_t column, FISHEYE_Point2D point)
{
    *MapAt(p->gridMap, row, column) = point;
}

// The 64-bit squared length of a Q-scaled vector as two 32-bit words and its root.
uint32_t Length(const int64_t* v, int n)
{
    // Splits each component into h * 32768 + l. The square is then h * h at bit 30, h * l at bit
    // 16 and l * l at bit 0, and the sums are regrouped into two words. For 32769 both parts are 1
    // and the low word is 1073807361, its exact square.
    uint64_t hh = 0, hl = 0, ll = 0;
    for (int i = 0; i < n; ++i) {
        const int64_t h = v[i] >> 15, l = v[i] & 32767;
        hh += uint64_t(h * h);
        hl += uint64_t(h * l);
        ll += uint64_t(l * l);
    }
    const uint32_t high = static_cast<uint32_t>((hh >> 2) + (hl >> 16));
    const uint32_t low = static_cast<uint32_t>(((hh & 3) << 30) + ll + ((hl & 65535) << 16));
    return fisheye_sqrt_64(high, low);
}

}  // namespace

// Set while static objects are being initialised, so a static initialiser in another source file
// must not read tables through it.
const int32_t* const M_TAN = TanTable().data();

int GetMapCeil360General(void* handle, MapRect* rect) { return Panorama360(handle, rect, true); }
int GetMapFloor360General(void* handle, MapRect* rect) { return Panorama360(handle, rect, false); }
int GetMapCeil180General(void* handle, MapRect* rect) { return Panorama180(handle, rect, true); }
int GetMapFloor180General(void* handle, MapRect* rect) { return Panorama180(handle, rect, false); }

// Projects a coarse grid of nodes for a wall-mounted 180-degree panorama and lets FillBlocks
// interpolate the pixels between them. Rows step through elevation and columns through azimuth.
int GetMapWall180General(void* handle, MapRect* rect)
{
    auto* p = static_cast<ParaInstance*>(handle);
    const bool halfSphere = p->createParam != nullptr && p->createParam->startType == FISHEYE_START_WALL_CUT;
    CoordinateMap& target = p->showMode == 47 ? p->floatMap : p->map;
    // The floating map holds a single picture, so the rectangle is moved to its corner; the caller
    // sees the change.
    if (p->showMode == 47) rect->x = rect->y = 0;
    const MapRect r = *rect;
    const int32_t W = r.width, H = r.height;
    const int shift = H > 576 ? 5 : 3, B = 1 << shift;
    if (W < 2 || H < 2 || !Fits(p, target, r) || !GridHolds(p, r, shift)) return FISHEYE_ERR_PARAM;
    const int32_t g = kFine180 / (W - 1), d = (p->panoUpper + p->panoLower) / (H - 1);
    const int32_t gx = GridOrigin(r.x, shift), gy = GridOrigin(r.y, shift);
    const Placement place(p);
    // Runs past the last row to produce the closing nodes: H = 480 with B = 8 gives 61 node rows
    // for 60 blocks. The sampled row itself is held at H - 1.
    for (int32_t F = 0; F < H + B - 1; F += B) {
        const int32_t t = kFine89 - p->panoUpper + std::min(F, H - 1) * d;
        const int32_t a = t >> 10, f = t & 1023;
        // The shift by 11 leaves Q13, the same scale as cV below; the two are combined as one
        // vector and must match.
        const int64_t G = (int64_t(M_TAN[std::clamp(a, 0, kTanEntries - 2)]) * (1024 - f) +
                           int64_t(M_TAN[std::clamp(a + 1, 0, kTanEntries - 1)]) * f) >> 11;
        const int n = std::min(std::abs(a - 1424), 5759);
        const int64_t cosine = (int64_t(M_COS[n]) * (1024 - f) + int64_t(M_COS[n + 1]) * f) >> 10;
        const int64_t L = cosine ? (int64_t(1) << 28) / cosine : 0;
        // The height in eighths of a pixel as it depends on the row alone, negative above the
        // centre. Radius 500 at t = 60 degrees gives -2000, or 250 pixels up.
        const int16_t K = static_cast<int16_t>(-((p->radius * FineLookup(M_COS, t, kTrigEntries)) >> 11));
        for (int32_t S = 0; S < W + B - 1; S += B) {
            const int32_t psi = kFine180 - std::min(S, W - 1) * g;
            const int32_t b = psi >> 10, e = psi & 1023;
            const int64_t cV = (int64_t(M_COS[b]) * (1024 - e) + int64_t(M_COS[b + 1]) * e) >> 11;
            const int64_t sPsi = FineLookup(M_SIN, psi, kTrigEntries);
            // L is the reciprocal of the elevation's cosine, so the quotient is sin(psi) *
            // cos(elevation), the cosine of the angle from the optical axis. Straight ahead at
            // elevation 60, 16384 * 16384 / 32768 = 8192 yields 60 degrees.
            const int32_t theta = ArcLookup(L ? static_cast<int32_t>((sPsi * 16384) / L) : 0);
            int16_t nc = 0, nt = 0;
            // On the optical axis both parts are zero and no direction exists; nc and nt stay 0
            // and the point falls on the circle centre.
            if (cV != 0 || G != 0) {
                const uint32_t Z = fisheye_fixp_sqrt(static_cast<uint32_t>(cV * cV + G * G));
                if (Z != 0) {
                    nc = static_cast<int16_t>((cV * 16384) / Z);
                    nt = static_cast<int16_t>((G * 16384) / Z);
                }
            }
            const int64_t rho = (int64_t(p->radius) * theta) >> 8;
            FISHEYE_Point2D point;
            // For the wall-cut start type the row's own height K replaces the projected one, so
            // before rotation all nodes of a row lie on one level line.
            if (halfSphere) {
                const int16_t dx = static_cast<int16_t>((rho * nc) >> 16);
                point = {static_cast<int16_t>(place.cx8 + ((dx * place.rotCos - K * place.rotSin) >> 14)),
                         static_cast<int16_t>(place.cy8 + ((K * place.rotCos + dx * place.rotSin) >> 14))};
            } else {
                point = place.Raw(static_cast<int16_t>((rho * nc) >> 16), static_cast<int16_t>((rho * nt) >> 16));
            }
            StoreGrid(p, gy + (F >> shift), gx + (S >> shift), point);
        }
    }
    FillBlocks(p, target, r, shift);
    return 0;
}

// Describes a region as a flat plane in front of the lens: a corner vector and the steps per row
// and column. ProjectRegionPixel subtracts the steps from the corner, so the plane is set up once
// and each node costs one projection.
RegionProjection MakeRegionProjection(const int* angles, SphereCoordinate centre, const int16_t axisX[3],
                                      const int16_t axisY[3], int32_t width, int32_t height, int64_t centreRadius,
                                      int64_t lensRadius)
{
    RegionProjection q{};
    int unit[3];
    const int sphere[2] = {centre.tilt, centre.pan};
    Sphere2Point(sphere, 0, unit);
    auto extent = [&](int32_t field) {
        // Fields of view count 1/1024 degree, and 91136 is the table's offset of 89 degrees. A
        // field of 90 degrees is 92160: half of it plus the offset is 137216, entry 2144, which
        // stands for 45 degrees.
        const int32_t d = field / 2 + 91136, i = std::clamp(d >> 6, 0, kTanEntries - 2), f = d & 63;
        const int64_t t = (int64_t(M_TAN[i]) * (64 - f) + int64_t(M_TAN[i + 1]) * f) >> 5;
        return (t * lensRadius) >> 6;
    };
    const int64_t eH = extent(angles[0]), eV = extent(angles[1]);
    for (int k = 0; k < 3; ++k) {
        const int64_t c = int64_t(unit[k] >> 10) * centreRadius;
        // Shifting by 5 where the corner uses 6 doubles the half extent, so width steps lead from
        // one edge of the plane to the other.
        q.colStep[k] = ((eH * axisX[k]) / width) >> 5;
        q.rowStep[k] = ((eV * axisY[k]) / height) >> 5;
        q.corner[k] = c + ((eH * axisX[k] + eV * axisY[k]) >> 6);
    }
    return q;
}

void ProjectRegionPixel(const RegionProjection& q, int64_t imageRadius, int32_t row, int32_t column, int64_t* dx,
                        int64_t* dy)
{
    int64_t V[3];
    // Row 0, column 0 is the corner on the positive side of both axes, which is why the steps are
    // subtracted.
    for (int k = 0; k < 3; ++k) V[k] = q.corner[k] - row * q.rowStep[k] - column * q.colStep[k];
    const uint32_t length = Length(V, 3), lengthXY = Length(V, 2);
    // A vector of length zero counts as lying on the optical axis. Its azimuth parts stay 0 below,
    // so the offset is zero as well.
    const int32_t cosTheta = length ? fisheye_64div32(static_cast<int32_t>(V[2]), 14, length) : 16384;
    const int32_t theta = ArcLookup(cosTheta);
    int32_t ca = 0, sa = 0;
    if ((V[0] != 0 || V[1] != 0) && lengthXY != 0) {
        ca = fisheye_64div32(static_cast<int32_t>(V[0]), 14, lengthXY);
        sa = fisheye_64div32(static_cast<int32_t>(V[1]), 14, lengthXY);
    }
    const int64_t rho = (imageRadius * theta) >> 8;
    *dx = (rho * ca) >> 16;
    *dy = (rho * sa) >> 16;
}

int GetBlockMapGeneral(void* handle, int* angles, SphereCoordinate centre, MapRect* rect)
{
    auto* p = static_cast<ParaInstance*>(handle);
    // Creation sets activeView to -1, which the clamp turns into view 0.
    const int view = std::clamp<int>(p->activeView, 0, 8);
    return BlockMapWithGrid(p, angles, centre, rect, p->optParam->outputFormat->windows[view].height <= 576 ? 3 : 5);
}

// Shared by the general and the DSP block maps, which differ in the grid spacing they pass. The
// plane's directions come from the active view's axisX and axisY, so these must be set before the
// call.
int BlockMapWithGrid(void* handle, int* angles, SphereCoordinate centre, MapRect* rect, int shift)
{
    auto* p = static_cast<ParaInstance*>(handle);
    const MapRect r = *rect;
    if (r.width < 1 || r.height < 1) return FISHEYE_ERR_PARAM;
    const int view = std::clamp<int>(p->activeView, 0, 8);
    const int B = 1 << shift;
    // Both the map and the grid are checked before the first node is stored, so a refused
    // rectangle leaves them unchanged.
    if (!Fits(p, p->map, r) || !GridHolds(p, r, shift)) return FISHEYE_ERR_PARAM;
    const RegionView& v = p->views[view];
    const RegionProjection q =
        MakeRegionProjection(angles, centre, v.axisX, v.axisY, r.width, r.height, p->phoneRadius, p->radius);
    const int32_t gx = GridOrigin(r.x, shift), gy = GridOrigin(r.y, shift);
    const Placement place(p);
    for (int32_t row = 0; row < r.height + B - 1; row += B) {
        const int32_t rr = std::min(row, r.height - 1);
        for (int32_t col = 0; col < r.width + B - 1; col += B) {
            int64_t dx, dy;
            // Nodes past the edge are projected at the last pixel. Width 100 with B = 8 runs to
            // col 104, giving 14 nodes for 13 blocks.
            ProjectRegionPixel(q, p->phoneRadius, rr, std::min(col, r.width - 1), &dx, &dy);
            StoreGrid(p, gy + (row >> shift), gx + (col >> shift), place.Raw(dx, dy));
        }
    }
    FillBlocks(p, p->map, r, shift);
    return 0;
}

// Takes Q10 vectors and gives a Q10 result: 1024 * 1024 >> 10 is 1024 again.
void VectorCross(const int16_t a[3], const int32_t b[3], int16_t out[3])
{
    out[0] = static_cast<int16_t>((a[1] * b[2] - a[2] * b[1]) >> 10);
    out[1] = static_cast<int16_t>((a[2] * b[0] - a[0] * b[2]) >> 10);
    out[2] = static_cast<int16_t>((a[0] * b[1] - a[1] * b[0]) >> 10);
}

// Derives the two axes of a region's image plane from its viewing direction, in Q10. Kinds 1 and 2
// write nothing unless enabled is 1, so the earlier axes then remain in place.
void GetDirectionVector(int mountKind, const SphereCoordinate* view, int16_t axisX[3], int16_t axisY[3], int enabled)
{
    // Sphere angles are 1/1024 degree; the fine lookups take 1/16384.
    const int64_t st = FineLookup(M_SIN, view->tilt * 16, kTrigEntries), ct = FineLookup(M_COS, view->tilt * 16, kTrigEntries);
    const int64_t sp = FineLookup(M_SIN, view->pan * 16, kTrigEntries), cp = FineLookup(M_COS, view->pan * 16, kTrigEntries);
    if (mountKind == 0) {
        // The products of two Q14 values are Q28, and a shift by 18 brings them to Q10; the single
        // factor needs a shift by 4. At tilt 0 the direction is (0, 0, 1024) and the cross product
        // gives axisX = (-1024, 0, 0).
        const int32_t d[3] = {static_cast<int32_t>((st * cp) >> 18), static_cast<int32_t>((st * sp) >> 18),
                              static_cast<int32_t>(ct >> 4)};
        axisY[0] = 0, axisY[1] = -1024, axisY[2] = 0;
        VectorCross(axisY, d, axisX);
    } else if (mountKind == 1 && enabled == 1) {
        // This axis points the way the view moves as the tilt grows, and axisX is level and at
        // right angles to it. Kind 2 uses both with the opposite sign, which turns the image by
        // 180 degrees.
        axisY[0] = static_cast<int16_t>((cp * ct) >> 18), axisY[1] = static_cast<int16_t>((sp * ct) >> 18);
        axisY[2] = static_cast<int16_t>(-(st >> 4));
        axisX[0] = static_cast<int16_t>(sp >> 4), axisX[1] = static_cast<int16_t>(-(cp >> 4)), axisX[2] = 0;
    } else if (mountKind == 2 && enabled == 1) {
        axisY[0] = static_cast<int16_t>((-cp * ct) >> 18), axisY[1] = static_cast<int16_t>((-sp * ct) >> 18);
        axisY[2] = static_cast<int16_t>(st >> 4);
        axisX[0] = static_cast<int16_t>(-(sp >> 4)), axisX[1] = static_cast<int16_t>(cp >> 4), axisX[2] = 0;
    }
}

int ScaleYUV420Planar(ParaInstance* p, MapRect* rect, int32_t window)
{
    const FISHEYE_WinInfo& win = p->optParam->outputFormat->windows[window];
    const int32_t w = win.width, h = win.height;
    // The aspect factors are divisors further down, and very small ones are refused together with
    // zero.
    if (w <= 0 || h <= 0 || p->aspectX <= 2 || p->aspectY <= 2) return FISHEYE_ERR_PARAM;
    const bool floating = HasSecondPicture(p->showMode) && p->showMode != 47;
    CoordinateMap& target = floating ? p->floatMap : p->map;
    if (floating) rect->x = rect->y = 0;
    // The step spreads the circle's diameter over the window side. Radius 500 and side 400 give
    // 2560; at j = 200, (2560 * 200 >> 7) - 4000 is 0, the circle's centre.
    int32_t step = p->radius * 2048 / w, columns = rect->width, rows = rect->height, offset = 0;
    // In a wide window the height sets the scale and the square picture is centred: 400 x 300
    // leaves 50 columns free on the left.
    if (h < w) {
        step = p->radius * 2048 / h;
        columns = rows;
        offset = (w - h) / 2;
    }
    const MapRect area{static_cast<int16_t>(rect->x + offset), rect->y, static_cast<int16_t>(columns),
                       static_cast<int16_t>(rows)};
    if (!Fits(p, target, area)) return FISHEYE_ERR_PARAM;
    const int32_t maxX = ((p->srcWidth * 1024 / p->aspectX) - 2) * 8;
    const int32_t maxY = ((p->srcHeight * 1024 / p->aspectY) - 2) * 8;
    const int64_t r = p->radius;
    for (int32_t i = 0; i < rows; ++i) {
        const int64_t dy = ((int64_t(step) * i) >> 7) - 8 * r;
        FISHEYE_Point2D* out = MapAt(target, rect->y + i, rect->x + offset);
        for (int32_t j = 0; j < columns; ++j) {
            const int64_t dx = ((int64_t(step) * j) >> 7) - 8 * r;
            // Entries outside the circle are skipped and keep what the map held before, so the
            // caller decides what appears there.
            if (r * r < (dx >> 3) * (dx >> 3) + (dy >> 3) * (dy >> 3)) continue;
            // Turns the offset back by the rotation in origRotCos and origRotSin, after which the
            // current rotation is applied. When the two are equal they cancel and the circle is
            // shown unturned.
            const int64_t u = (p->origRotCos * dx + p->origRotSin * dy) >> 14;
            const int64_t v = (p->origRotCos * dy - p->origRotSin * dx) >> 14;
            int64_t X = ((u * p->rotCos - v * p->rotSin) >> 14) + 8 * p->centerX;
            int64_t Y = ((u * p->rotSin + v * p->rotCos) >> 14) + 8 * p->centerY;
            if (X < 0 || X > maxX || Y < 0 || Y > maxY) X = Y = 0;
            out[j] = InsideOrOrigin(static_cast<int32_t>((p->aspectX * X) >> 10),
                                    static_cast<int32_t>((p->aspectY * Y) >> 10), p);
        }
    }
    return 0;
}

}  // namespace fisheye
