// The host's slot bookkeeping and the two buffers its chain alternates
// between, with the stand-in libraries in slots 0, 1 and 3.
#include <gtest/gtest.h>

#include <cstring>

#include "AlgorithmTestSupport.h"
#include "algorithm/OptionalAlgorithms.h"
#include "algorithm/VideoAlgorithm.h"

namespace {

using qxplay::ALGORITHM_SIZE;
using qxplay::CVideoAlgorithmProc;

TEST(VideoAlgorithmHost, RefusesBadSlotsAndEmptySlots)
{
    CVideoAlgorithmProc host;
    algotest::Picture picture(64, 48, 64);
    DEC_OUTPUT_PARAM out = picture.pic;
    for (char bad : {char(6), char(-1), char(100)}) {
        EXPECT_EQ(host.IsStart(bad), 0);
        EXPECT_EQ(host.Start(bad, nullptr, nullptr), -1);
        EXPECT_EQ(host.Stop(bad), -1);
        EXPECT_EQ(host.SetParams(bad, 0, nullptr, nullptr), -1);
        EXPECT_EQ(host.Process(bad, &picture.pic, &out), -1);
    }
    for (char slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(host.IsStart(slot), 0);
        EXPECT_EQ(host.Stop(slot), -1) << int(slot);
        EXPECT_EQ(host.SetParams(slot, 0, nullptr, nullptr), -1);
        EXPECT_EQ(host.Process(slot, &picture.pic, &out), -1);
    }
    EXPECT_EQ(host.Reset(64, 48, 64), 0);
    EXPECT_EQ(host.GetFreeBuffer(nullptr), -1);
}

TEST(VideoAlgorithmHost, StopAnswersTheAlgorithmAndEmptiesTheSlot)
{
    CVideoAlgorithmProc host;
    int level = 3, mode = 1;
    ASSERT_EQ(host.Start(1, &level, &mode), 0);
    EXPECT_EQ(host.IsStart(1), 1);
    EXPECT_EQ(host.Stop(1), 0);
    EXPECT_EQ(host.IsStart(1), 0);
    EXPECT_EQ(host.Stop(1), -1);
}

TEST(VideoAlgorithmHost, ChainAlternatesBuffersAndEachAlgorithmSeesThePreviousOutput)
{
    CVideoAlgorithmProc host;
    ALGORITHM_SIZE size = {64, 48, 64};
    int level = 5, mode = 0;
    ASSERT_EQ(host.Start(0, &size, nullptr), 0);
    ASSERT_EQ(host.Start(1, &level, &mode), 0);
    size = {64, 48, 64};
    ASSERT_EQ(host.Start(3, &size, nullptr), 0);

    algotest::Picture decoded(64, 48, 64, 100);
    DEC_OUTPUT_PARAM current = decoded.pic;
    std::vector<uint8_t*> used;
    for (char slot = 0; slot < 6; ++slot) {
        if (!host.IsStart(slot)) continue;
        DEC_OUTPUT_PARAM next = current;
        ASSERT_EQ(host.GetFreeBuffer(&next), 0);
        ASSERT_EQ(host.Process(slot, &current, &next), 0) << int(slot);
        used.push_back(next.pY);
        current = next;
    }
    ASSERT_EQ(used.size(), 3u);
    EXPECT_NE(used[0], used[1]);
    EXPECT_EQ(used[0], used[2]);
    // Dehazing adds 10, edge enhancement its level, stabilisation copies.
    EXPECT_EQ(current.pY[0], 115);
    EXPECT_EQ(current.pY[47 * 64 + 63], 115);
    EXPECT_EQ(current.pU[0], 128);

    // A picture lying in buffer 0 gets buffer 1.
    DEC_OUTPUT_PARAM inFirst = current;
    ASSERT_EQ(host.GetFreeBuffer(&inFirst), 0);
    EXPECT_EQ(inFirst.pY, used[1]);
    EXPECT_EQ(inFirst.pU, used[1] + 64 * 48);
    EXPECT_EQ(inFirst.pV, used[1] + 64 * 48 * 5 / 4);
    host.Stop(0);
    host.Stop(1);
    host.Stop(3);
}

TEST(VideoAlgorithmHost, BufferHoldsThreeStrideRowsWhenOnlyTheStrideGrows)
{
    CVideoAlgorithmProc host;
    algotest::Picture narrow(64, 48, 64);
    DEC_OUTPUT_PARAM pic = narrow.pic;
    ASSERT_EQ(host.GetFreeBuffer(&pic), 0);
    uint8_t* first = pic.pY;
    // Same size, same stride: the storage is kept.
    pic = narrow.pic;
    ASSERT_EQ(host.GetFreeBuffer(&pic), 0);
    EXPECT_EQ(pic.pY, first);
    // Same size, wider rows: the buffer must hold 3 x S x H (the sanitizer
    // catches a write past a buffer that kept its old size).
    algotest::Picture wide(64, 48, 256);
    pic = wide.pic;
    ASSERT_EQ(host.GetFreeBuffer(&pic), 0);
    std::memset(pic.pY, 1, 3 * 256 * 48);
}

}  // namespace
