#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "EncodeAdjust/EncodeAdjust.h"
#include "NaaTestSupport.h"
#include "Infra/Time.h"
#include "NetAutoAdaptor/INAAPolicy.h"

using namespace Velkor::NetAutoAdaptor;
using NaaTest::eventually;

namespace {

// One encoder stream shared by every consumer of (channel, stream).
struct FakeEncoder {
    std::atomic<uint32_t> bitRate{4096};
    std::atomic<uint32_t> fps{25};
    std::atomic<int> restores{0};
};
FakeEncoder g_encoder;

class FakeVideoEnc : public INAAVideoEnc {
public:
    void destroy() override { delete this; }
    Velkor::Infra::CVersion getVersion() override { return Velkor::Infra::CVersion("FakeVideoEnc", 1, 0, 0, "0", "now"); }
    bool getTemporaryFormat(EncodeArgs& args) override {
        args = {g_encoder.bitRate, g_encoder.fps};
        return true;
    }
    bool setTemporaryFormat(EncodeArgs& args) override {
        g_encoder.bitRate = args.BitRate;
        g_encoder.fps = args.FPS;
        return true;
    }
    bool restorePresetFormat() override {
        ++g_encoder.restores;
        g_encoder.bitRate = 4096;
        return true;
    }
    bool getFormatRange(EncodeArgs& min, EncodeArgs& max) override {
        min = {512, 1};
        max = {4096, 25};
        return true;
    }
};

class FakeFactory : public INAAVideoEnc::IFactory {
public:
    const char* clsid() override { return "Local"; }
    INAAVideoEnc* create(int, int) override { return new FakeVideoEnc; }
};

struct EncodeAdjustFixture : ::testing::Test {
    FakeFactory factory;
    void SetUp() override {
        g_encoder.bitRate = 4096;
        g_encoder.restores = 0;
        factory.registerFactory(INAAVideoEnc::IFactory::iid());
        enableCapsNAAEncodeAdjust();
    }
    void TearDown() override { factory.unregisterFactory(INAAVideoEnc::IFactory::iid()); }
};

}  // namespace

TEST_F(EncodeAdjustFixture, SharedEncoderArbitratesIncreasesAndRestores) {
    CSharedOptions first(UserInfo{7, 0, 1});
    CSharedOptions second(UserInfo{7, 0, 2});
    CEncodeAdjust a(first), b(second);
    EXPECT_FALSE(a.setPolicy(0x100)) << "no adjustment flag";
    ASSERT_TRUE(a.setPolicy(NAA_FLAG_ADJUST_BITRATE));
    ASSERT_TRUE(b.setPolicy(NAA_FLAG_ADJUST_BITRATE));

    ASSERT_TRUE(a.executeAdjust(NetInfo{2000, 3000, 1}));
    EXPECT_EQ(g_encoder.bitRate, 1937u);
    EXPECT_EQ(a.fidelity(), (1937 - 512) * 100 / (4096 - 512));
    EXPECT_TRUE(b.adjustable(NetInfo{0, 0, 1})) << "a decrease always goes through";
    EXPECT_TRUE(a.adjustable(NetInfo{0, 0, 2})) << "a is worst off";
    EXPECT_FALSE(b.adjustable(NetInfo{0, 0, 2})) << "b is better off than a";
    EXPECT_FALSE(a.adjustable(NetInfo{0, 0, 3})) << "no restore while the encoder is shared";
    EXPECT_TRUE(a.restore());
    EXPECT_EQ(g_encoder.restores, 0);
}

TEST_F(EncodeAdjustFixture, ThePolicyLowersItsEncoderThroughTheWorker) {
    auto policy = INAAPolicy::create(UserInfo{8, 0, 1});
    NAAConfig config = g_configDefault;
    config.flags |= NAA_FLAG_ADJUST_BITRATE;
    config.threshold = 200;
    config.maxQueueDelay = 400;
    config.statSlot = 1000;
    config.resumeSlot = 20000;
    ASSERT_EQ(policy->config(config), 0);
    // Input without output: the queue delay grows past the top threshold and
    // the input rate exceeds the output rate, so a judgement decreases.
    const uint64_t t0 = Velkor::Infra::CTime::getCurrentMilliSecond();
    for (int i = 0; i < 60; ++i) {
        auto f = NaaTest::frame(i % 10 == 0 ? 1 : 3, 20000, t0 + 40 * i);
        policy->pushFrame(f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(eventually([] { return g_encoder.bitRate < 4096u; })) << "the worker lowered the bit rate";
    policy.reset();
    EXPECT_EQ(g_encoder.restores, 1) << "the last consumer gone: the preset is restored";
}
