// The sphere geometry, the tables and the fixed-point helpers against their
// worked values and against double-precision arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "fisheye.h"
#include "fisheye/SphereGeometry.h"
#include "fisheye_public/Numeric.h"

namespace {

using namespace fisheye;

// The sine and cosine tables hold 16 entries per degree with 16384 as one, so index 1440 is 90
// degrees and 5760 a whole turn. The arc cosine points fit an index running from cosine -1 at 0 to
// 1 at 2048, with 16384 as half a turn. Entries just past either end must read as zero.
TEST(FisheyeTables, SineCosineAndArcCosineEntries)
{
    struct Case {
        const int16_t* table;
        int index;
        int16_t value;
    } cases[] = {
        {M_SIN, 0, 0},        {M_SIN, 1440, 16384}, {M_SIN, 480, 8191},  // sin 30 degrees truncated
        {M_COS, 0, 16384},    {M_COS, 2880, -16384}, {M_COS, 5760, 16384},
        {M_SIN, 5761, 0},     {M_SIN, 5767, 0},     {M_ACOS, 0, 16384},
        {M_ACOS, 1024, 8192}, {M_ACOS, 2048, 0},    {M_ACOS, 2051, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.table[c.index], c.value) << c.index;
    // Interpolation halfway between two entries (32/64 of a sixteenth).
    EXPECT_EQ(InterpolatedSin(32), (M_SIN[0] + M_SIN[1]) / 2);
}

// Angles are in 1/1024 degree: 92160 is 90 degrees and 368640 a whole turn. Points lie in a square
// of side 2r whose centre is r,r, and pan grows from the right towards larger y.
TEST(FisheyeGeometry, SphereCoordinatesOfCirclePoints)
{
    const int r = 540;
    struct Case {
        int x, y, tilt, pan;
    } cases[] = {
        {2 * r, r, 92160, 368640},  // the rightmost rim point: a whole turn, not 0
        {r, 2 * r, 92160, 92160},
        {0, r, 92160, 184320},
        {r, 0, 92160, 276479},  // the truncated constants of 2 pi and pi lose one unit
    };
    for (const Case& c : cases) {
        const SphereCoordinate s = ToSphereCoordinate(c.x, c.y, nullptr, r);
        EXPECT_EQ(s.tilt, c.tilt) << c.x << "," << c.y;
        EXPECT_EQ(s.pan, c.pan) << c.x << "," << c.y;
    }
    EXPECT_EQ(ToSphereCoordinate(r, r, nullptr, 0).tilt, 0);  // no circle: no division

    // Back to the square: within a pixel of where the point came from.
    for (int x = 0; x <= 2 * r; x += 90)
        for (int y = 0; y <= 2 * r; y += 90) {
            SphereCoordinate s = ToSphereCoordinate(x, y, nullptr, r);
            // Points at 90 degrees or more are skipped because the way back limits tilt to 92159,
            // so they could not return to where they started.
            if (s.tilt >= 92160) continue;
            int sphere[2] = {s.tilt, s.pan};
            const FISHEYE_Point2D p = ToFisheyeCoordinate(sphere, nullptr, r);
            EXPECT_NEAR(p.x, x, 1.5) << x << "," << y;
            EXPECT_NEAR(p.y, y, 1.5) << x << "," << y;
        }
    int beyond[2] = {100000, 400000};
    // The array is corrected in place, so the returned point is not needed. Pan 400000 is limited
    // to 368639, not wrapped round to 31360.
    ToFisheyeCoordinate(beyond, nullptr, r);
    EXPECT_EQ(beyond[0], 92159);
    EXPECT_EQ(beyond[1], 368639);
}

// Ten tilts 9 degrees apart and twelve pans 30 degrees apart cover the hemisphere short of its
// rim. Unit vectors are fixed point with 8388608, 2 to the 23rd, as one.
TEST(FisheyeGeometry, UnitPointsAndWallCoordinatesAgreeWithDoubles)
{
    for (int tilt = 0; tilt < 92160; tilt += 9216)
        for (int pan = 0; pan < 368640; pan += 30720) {
            const int sphere[2] = {tilt, pan};
            int p[3];
            Sphere2Point(sphere, 0, p);
            const double t = tilt / 1024.0 * M_PI / 180, a = pan / 1024.0 * M_PI / 180;
            EXPECT_NEAR(p[0] / 8388608.0, std::sin(t) * std::cos(a), 1e-3);
            EXPECT_NEAR(p[1] / 8388608.0, std::sin(t) * std::sin(a), 1e-3);
            EXPECT_NEAR(p[2] / 8388608.0, std::cos(t), 1e-3);
            // Through wall coordinates and back.
            const SphereCoordinate wall = ToWallCoordinate(sphere);
            const SphereCoordinate back = WallCoordinateToFisheye(wall);
            EXPECT_NEAR(back.tilt, tilt, 100) << tilt << "," << pan;
            // Close to the axis a tiny shift in direction swings the pan widely, and at tilt 0
            // every pan names the same direction. Pan is therefore compared only above 2 degrees.
            if (tilt > 2048) {
                const int panError = std::abs(back.pan - pan) % 368640;
                // Pan wraps, so the shorter way round counts: 368600 against 0 is an error of 40,
                // not 368600.
                EXPECT_LE(std::min(panError, 368640 - panError), 300) << tilt << "," << pan;
            }
        }
}

TEST(FisheyeNumeric, BlocksAreCarvedAlignedAndZeroed)
{
    // The non-zero fill makes both the zeroing of the block and any write past its end visible.
    std::vector<uint8_t> memory(256, 0xAA);
    // A cursor one byte past a 16-byte boundary, as 0x1001 is.
    uint8_t* base = memory.data() + (16 - reinterpret_cast<uintptr_t>(memory.data()) % 16) % 16 + 1;
    MemCursor cursor{base, 100};
    auto* block = static_cast<uint8_t*>(WSCOMMON_GetMem(&cursor, 32, 16));
    ASSERT_EQ(block, base + 15);
    // Padding is charged to the cursor as well: 15 bytes to the boundary plus 32 for the block is
    // 47, leaving 53.
    EXPECT_EQ(cursor.next, base + 47);
    EXPECT_EQ(cursor.left, 100 - 47);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(block[i], 0);
    EXPECT_EQ(block[32], 0xAA);
    // 60 bytes do not fit in the remaining 53. The count goes negative and stays so, which makes
    // even the request for zero bytes below fail.
    EXPECT_EQ(WSCOMMON_GetMem(&cursor, 60, 1), nullptr);
    EXPECT_LT(cursor.left, 0);
    EXPECT_EQ(WSCOMMON_GetMem(&cursor, 0, 1), nullptr);
    MemCursor empty{nullptr, 1000};
    EXPECT_EQ(WSCOMMON_GetMem(&empty, 8, 8), nullptr);
    EXPECT_EQ(WSCOMMON_GetMem(nullptr, 8, 8), nullptr);
}

// The 64-bit operand comes as two halves, and the root is rounded down: 24 gives 4, and high 1
// with low 0 is 2 to the 32nd, giving 65536.
TEST(FisheyeNumeric, RootsAndDivision)
{
    struct Root {
        uint32_t high, low, root;
    } roots[] = {{0, 0, 0}, {0, 24, 4}, {0, 16, 4}, {0, 0xFFFFFFFFu, 65535}, {1, 0, 65536},
                 {0x0FFFFFFFu, 0xFFFFFFFFu, 0x3FFFFFFFu}};
    for (const Root& r : roots) EXPECT_EQ(fisheye_sqrt_64(r.high, r.low), r.root) << r.high << ":" << r.low;
    for (uint64_t v : {2ull, 99ull, 1ull << 40, (1ull << 59) + 12345, 999999999999ull}) {
        const uint32_t root = fisheye_sqrt_64(uint32_t(v >> 32), uint32_t(v));
        EXPECT_LE(uint64_t(root) * root, v);
        // With the check above this pins the exact floor: the root's square fits and the next one
        // does not. The 64-bit cast keeps the product from overflowing.
        EXPECT_GT((uint64_t(root) + 1) * (root + 1), v);
    }
    EXPECT_EQ(fisheye_64div32(1, 16, 3), 21845);
    // The first argument is shifted left by the second, then divided by the third: 65536 / 3 is
    // 21845.33. The negative case truncates towards zero, where rounding down would give -21846.
    EXPECT_EQ(fisheye_64div32(-1, 16, 3), -21845);
    EXPECT_EQ(fisheye_64div32(0, 16, 3), 0);
    EXPECT_EQ(fisheye_64div32(3000, 14, 6000), 8192);  // a half in 1/16384
}

TEST(FisheyeNumeric, VersionNamesTheBuild)
{
    // Only this substring is required; the text around it may change freely.
    EXPECT_NE(std::strstr(Fisheye_GetVersion(), "60652:60657"), nullptr);
}

}  // namespace
