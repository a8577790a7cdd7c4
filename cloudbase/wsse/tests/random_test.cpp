// The random source against glibc's random_r (the same additive-feedback
// generator), and its seeding step and system reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "KQCommon/Random.h"

using Velkor::KQCommon::CRandom;

TEST(RandomSource, GoodRandIsTheMinimalStandardStep) {
    EXPECT_EQ(CRandom::goodRand(1), 16807);
    EXPECT_EQ(CRandom::goodRand(2), 33614);
    EXPECT_EQ(CRandom::goodRand(0), 520932930);
    EXPECT_EQ(CRandom::goodRand(-1), 2147466840);
}

TEST(RandomSource, RepeatsGlibcRandomR) {
    for (int size : {32, 50, 64, 100, 128, 200, 256}) {
        for (unsigned seed : {1u, 12345u, 1489054830u, 2147483646u}) {
            std::vector<char> glibcState(static_cast<size_t>(size));
            random_data glibc{};
            ASSERT_EQ(initstate_r(seed, glibcState.data(), glibcState.size(), &glibc), 0);
            CRandom ours(size);
            ours.seed(seed);
            for (int i = 0; i < 2000; ++i) {
                int32_t expected = 0;
                random_r(&glibc, &expected);
                ASSERT_EQ(ours.next(), static_cast<unsigned>(expected)) << "size " << size << " seed " << seed
                                                                        << " draw " << i;
            }
        }
    }
}

TEST(RandomSource, StateWordAndSizeLimits) {
    std::vector<char> state(256);
    CRandom random(256);
    random.initState(99, state.data(), 256);
    int32_t first = 0;
    std::memcpy(&first, state.data(), sizeof first);
    EXPECT_EQ(first, 4);  // type 4, rear position 0 after the warm-up

    // n below 8 leaves the generator as it was.
    CRandom a(64), b(64);
    a.seed(7);
    b.seed(7);
    char small[7] = {0};
    a.initState(1, small, 7);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.next(), b.next());

    EXPECT_DEATH(CRandom(7), "BREAK_0 <= stateSize && stateSize <= BREAK_4");
    EXPECT_DEATH(CRandom(257), "BREAK_0 <= stateSize && stateSize <= BREAK_4");
}

TEST(RandomSource, SystemReaderAndCharacters) {
    char buffer[32];
    EXPECT_EQ(CRandom::readFromSystem(buffer, sizeof buffer), 32);
    CRandom random(8);  // type 0 still draws
    random.seed(5);
    for (int i = 0; i < 1000; ++i) {
        const char c = random.nextChar();
        EXPECT_GE(c, 0);
        EXPECT_LT(c, 32);
    }
}
