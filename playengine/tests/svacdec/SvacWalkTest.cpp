// The macroblock walk: neighbour availability, region order and the skipped
// background, seen through the macroblocks the test reader is handed.
#include <gtest/gtest.h>

#include "SvacTestDecoder.h"

using namespace svactest;

namespace {

constexpr int A = kSvacNeighbourLeft, B = kSvacNeighbourTop, C = kSvacNeighbourTopRight, D = kSvacNeighbourTopLeft;

int neighbours_of(const TestDecoder& d, int index)
{
    for (const MbVisit& v : d.visits)
        if (v.index == index) return v.neighbours;
    return -1;
}

TEST(SvacWalk, AvailabilityWithoutRegions)
{
    TestDecoder d;
    d.decode(headers(20, 3));
    d.decode(intra_slice(0, 37, 1));
    d.decode(intra_slice(0, 23, 2, true, 37));
    ASSERT_EQ(d.picture.got_picture, 1);
    ASSERT_EQ(d.visits.size(), 60u);
    struct Case {
        int index, flags;
    };
    const Case cases[] = {
        {0, 0},              // first macroblock of a slice
        {1, A},              // first row: only the left neighbour
        {21, A | B | C | D}, // inside
        {20, B | C},         // left edge
        {59, A | B | D},     // right edge: no top-right although index 40 is inside the picture
        {37, 0},             // first of the second slice
        {40, 0},             // above is 20, before first_mb 37
        {41, A},
        {56, A | C},         // top 36 and top-left 35 precede the slice, top-right 37 does not
        {57, A | B | C},
        {58, A | B | C | D},
    };
    for (const Case& c : cases) EXPECT_EQ(neighbours_of(d, c.index), c.flags) << c.index;
}

TEST(SvacWalk, RegionsAreWalkedFirstAndTheBackgroundIsSkipped)
{
    TestDecoder d;
    Sps s;
    s.mb_width = 20;
    s.mb_height = 3;
    s.roi_flag = 1;
    Pps p;
    p.sps_roi = true;
    p.regions = {{22, 43}};  // columns 2 to 3 of rows 1 to 2
    p.roi_skip = 1;
    d.decode(concat({nal(kSps, sps(s)), nal(kPps, pps(p))}));
    d.decode(intra_slice(0, 4, 0x70, true, 22));
    d.decode(intra_slice(0, 56, 0x71, true, 0));
    ASSERT_EQ(d.picture.got_picture, 1);
    ASSERT_GE(d.visits.size(), 4u);
    const int region[] = {22, 23, 42, 43};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.visits[i].index, region[i]);
    EXPECT_EQ(d.visits[0].neighbours, 0);
    EXPECT_EQ(d.visits[3].neighbours, A | B | D);  // inside the region
    for (size_t i = 4; i < d.visits.size(); ++i)
        for (int r : region) EXPECT_NE(d.visits[i].index, r);
    EXPECT_EQ(d.visits.size(), 60u);
    EXPECT_EQ(sample_of(d.picture, 2, 1), 0x70);
    EXPECT_EQ(sample_of(d.picture, 0, 1), 0x71);

    // In a P picture the background follows the last region without being coded.
    d.visits.clear();
    SliceHeader h;
    h.frame_num = 1;
    h.first_mb = 22;
    h.slice_type = kP;
    d.decode(slice_unit(kSlice, h, [](BitWriter& w) {
        w.ue(0);
        for (int i = 0; i < 4; ++i) {
            w.ue(0);  // P 16x16
            w.byte(0x72);
            if (i < 3) w.ue(0);
        }
    }));
    ASSERT_EQ(d.picture.got_picture, 1);
    ASSERT_EQ(d.visits.size(), 60u);
    EXPECT_EQ(d.visits[3].index, 43);
    EXPECT_EQ(d.visits[4].index, 0);
    EXPECT_EQ(d.visits[4].type, 6);
    EXPECT_EQ(d.visits.back().index, 59);
    EXPECT_EQ(sample_of(d.picture, 3, 2), 0x72);
    EXPECT_EQ(sample_of(d.picture, 19, 2), 0x11);
}

TEST(SvacWalk, OneMacroblockPictureCompletesAfterItsFirstStep)
{
    TestDecoder d;
    d.decode(headers(1, 1));
    d.decode(intra_slice(0, 1, 9));
    EXPECT_EQ(d.picture.got_picture, 1);
    EXPECT_EQ(d.visits.size(), 1u);
    EXPECT_EQ(d.context()->layers[0].mbs_left, 1);
}

}  // namespace
