/*
 * Pins the arithmetic of the bit rate and frame rate steps with hand-worked numbers. The args
 * value is both input and output: a decrease, increase or restore starts from what the previous
 * call left there, so the order of calls within a test matters. init() takes the lowest values
 * first, then the highest.
 */
#include <gtest/gtest.h>

#include "EncodeAdjust/AdjustAlg.h"

using namespace Velkor::NetAutoAdaptor;

namespace {
const UserInfo kAdjustedUser = {1, 0, 1};
}

TEST(AdjustAlg, BitRateStepsDownAndBackUp) {
    CSharedOptions options(kAdjustedUser);
    CBPSAdjustAlg alg(options);
    alg.init(EncodeArgs{512, 1}, EncodeArgs{4096, 25});
    EncodeArgs args = {4096, 25};
    ASSERT_EQ(alg.decrease(2000, args), ADJUST_CHANGED);
    EXPECT_EQ(args.BitRate, 1937u) << "31/32 of the measured bandwidth";
    // In whole numbers 1425 * 100 / 3584 is 39: the share of the 512 to 4096 range still in use.
    EXPECT_EQ(alg.fidelity(), (1937 - 512) * 100 / (4096 - 512));
    ASSERT_EQ(alg.increase(0, args), ADJUST_CHANGED);
    EXPECT_EQ(args.BitRate, 2439u) << "1937 + 2159/5 + 3584/50";

    EncodeArgs low = {512, 25};
    CBPSAdjustAlg floor(options);
    // Lowest and highest rate are equal, so there is no range to divide by when fidelity is worked
    // out.
    floor.init(EncodeArgs{512, 1}, EncodeArgs{512, 25});
    EXPECT_EQ(floor.decrease(100, low), ADJUST_AT_LIMIT);
    EXPECT_EQ(floor.increase(100, low), ADJUST_AT_LIMIT);
    EXPECT_EQ(floor.fidelity(), 0);

    EXPECT_EQ(alg.restore(args), ADJUST_CHANGED);
    EXPECT_EQ(args.BitRate, 4096u);
    EXPECT_EQ(alg.restore(args), ADJUST_NO_CHANGE);
    EXPECT_EQ(alg.decrease(5000, args), ADJUST_NO_CHANGE) << "the target is not below the encoder's value";
}

TEST(AdjustAlg, PathMemoryReturnsToTheRememberedRates) {
    CSharedOptions options(kAdjustedUser);
    int count = 0;
    ASSERT_TRUE(options.setAlgorithm(ALG_PATH_MEMORY, 1, &count, 4));
    CBPSAdjustAlg alg(options);
    alg.init(EncodeArgs{512, 1}, EncodeArgs{4096, 25});
    EncodeArgs args = {4096, 25};
    alg.decrease(3000, args);  // remembers 4096
    alg.decrease(1000, args);  // remembers 2906
    EXPECT_EQ(args.BitRate, 968u);
    // The latest remembered rate comes back first. An ordinary step would give only 968 + 3128/5 +
    // 3584/50 = 1664.
    alg.increase(0, args);
    EXPECT_EQ(args.BitRate, 2906u);
    alg.increase(0, args);
    EXPECT_EQ(args.BitRate, 4096u);
}

TEST(AdjustAlg, FrameRateFollowsTheBitRateFidelity) {
    CSharedOptions options(kAdjustedUser);
    CFPSAdjustAlg alg(options, new CBPSAdjustAlg(options));
    alg.init(EncodeArgs{1000, 1}, EncodeArgs{3000, 25});
    EncodeArgs args = {3000, 25};
    // Half way down in bit rate: 1 + 24 * 50 / 100 = 13 frames per second.
    ASSERT_EQ(alg.decrease(2065, args), ADJUST_CHANGED);
    // 2065 * 31 / 32 is 2000, and (2000 - 1000) * 100 / 2000 gives the fidelity of 50.
    EXPECT_EQ(args.BitRate, 2000u);
    EXPECT_EQ(alg.fidelity(), 50);
    EXPECT_EQ(args.FPS, 13u);
    CFPSAdjustAlg orphan(options, nullptr);
    EXPECT_EQ(orphan.fidelity(), 100);
    EXPECT_EQ(orphan.decrease(1, args), ADJUST_AT_LIMIT);
}
