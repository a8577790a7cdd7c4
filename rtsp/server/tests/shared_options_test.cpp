#include <gtest/gtest.h>

#include "NaaTestSupport.h"
#include "NetAutoAdaptor/SharedOptions.h"

using namespace Velkor::NetAutoAdaptor;

namespace {

const UserInfo kOptionsUser = {1, 0, 7};

bool withValue(CSharedOptions& options, Algorithm alg, int state, int value) {
    return options.setAlgorithm(alg, state, &value, 4);
}

}  // namespace

TEST(SharedOptions, ParametersAreCheckedAndStored) {
    CSharedOptions options(kOptionsUser);
    EXPECT_TRUE(withValue(options, ALG_PATH_MEMORY, 1, 0));
    EXPECT_EQ(options.pathMemoryCount(), 10u) << "a count of 0 means 10";
    EXPECT_FALSE(withValue(options, ALG_LGOP_REFI, 1, 11));
    EXPECT_FALSE(withValue(options, ALG_LGOP_REFI, 1, 1));
    EXPECT_FALSE(options.isEnabled(ALG_LGOP_REFI));
    EXPECT_TRUE(withValue(options, ALG_LGOP_REFI, 1, 4));
    EXPECT_EQ(options.lgopRefiLevel(), 4);
    EXPECT_FALSE(withValue(options, ALG_MIN_BITRATE_RATIO, 1, 100));
    EXPECT_FALSE(options.setAlgorithm(ALG_LINEADJUST, 1, nullptr, 0)) << "a parameter is required with state 1";
    int value = 5;
    EXPECT_FALSE(options.setAlgorithm(ALG_LINEADJUST, 1, &value, 2)) << "the parameter is 4 bytes";

    EXPECT_TRUE(withValue(options, ALG_ESTBW_TCP, 1, 9));
    EXPECT_EQ(options.estbwSocket(), 9);
    EXPECT_TRUE(options.setAlgorithm(ALG_ESTBW_TCP, 0, nullptr, 0));
    EXPECT_FALSE(options.isEnabled(ALG_ESTBW_TCP));
    EXPECT_EQ(options.estbwSocket(), 0) << "switching it off forgets the socket";
}

TEST(SharedOptions, SwitchesAndRefusals) {
    CSharedOptions options(kOptionsUser);
    EXPECT_TRUE(options.setAlgorithm(ALG_SVC, 1, nullptr, 0));
    EXPECT_EQ(options.algorithms(), uint64_t(1) << 8);
    EXPECT_TRUE(options.setAlgorithm(ALG_SVC, 0, nullptr, 0));
    EXPECT_EQ(options.algorithms(), 0u);

    NaaTest::LogCapture log;
    EXPECT_FALSE(options.setAlgorithm(static_cast<Algorithm>(9), 1, nullptr, 0));
    EXPECT_FALSE(options.setAlgorithm(ALG_NONE, 1, nullptr, 0));
    EXPECT_EQ(log.count("Unsupported alg:"), 2u);
    EXPECT_FALSE(options.setAlgorithm(static_cast<Algorithm>(64), 1, nullptr, 0));
    EXPECT_EQ(log.count("Invalid alg:64."), 1u);
    options.freeze();
    EXPECT_FALSE(options.setAlgorithm(ALG_SVC, 1, nullptr, 0));
    EXPECT_EQ(log.count("alg freezed."), 1u);
}

TEST(SharedOptions, ApproximateUsesTheSumAsBase) {
    struct Case {
        uint32_t a, b, percent;
        bool expected;
    } cases[] = {{100, 90, 10, true}, {100, 70, 10, false}, {0, 0, 10, true}, {5, 0, 10, false}};
    for (const Case& c : cases)
        EXPECT_EQ(approximate(c.a, c.b, c.percent), c.expected) << c.a << " " << c.b;
}
