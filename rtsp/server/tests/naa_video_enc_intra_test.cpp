/*
 * Runs the adapter that changes a device encoder's bit rate and frame rate against a fake device
 * made of an encoder stream, a configuration table and a capability answer. Three registered
 * factories hand out the members of the current fixture's Device, which they reach through
 * g_device. Most tests shape the table, the answer or the temporary format and look at what the
 * adapter makes of it. The last one goes from pushed frames through a policy to the encoder and
 * compares the formats with jq; the encoder is written from another thread there, hence its lock
 * and atomic counters.
 */
#include <gtest/gtest.h>

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "EncodeAdjust/EncodeAdjust.h"
#include "EncodeAdjust/NAAVideoEncIntra.h"
#include "Infra/Time.h"
#include "JsonText.h"
#include "Manager/IConfigManager.h"
#include "Media/IDevEncoders.h"
#include "Media/IEncode.h"
#include "MediaTools.h"
#include "NaaTestSupport.h"
#include "NetAutoAdaptor/INAAPolicy.h"
#include "ScratchFolder.h"

using namespace Velkor;
using namespace Velkor::NetAutoAdaptor;
using NaaTest::eventually;

namespace {

// The device's preset format: the adaptation may touch "BitRate" and "FPS" only.
const char* const kPreset = R"({"BitRate":4096,"BitRateControl":"CBR","Compression":"H.264","FPS":25,"GOP":50,
  "Height":1080,"Pack":"QXAV","Priority":0,"Profile":"Main","Quality":4,"SVCTLayer":1,"Width":1920,
  "Watermark":{"Enable":false,"Key":"k\u00e9y","Levels":[1,2.5,-3]}})";

// One device encoder stream whose temporary format is kept as JSON.
class DevVideoEnc : public Media::IDevVideoEnc {
public:
    // Nothing to free: the encoder is a member of Device, and the same holds for the other two
    // components.
    void destroy() override {}
    Infra::CVersion getVersion() override { return Infra::CVersion("DevVideoEnc", 1, 0, 0, "", "now"); }
    // The result follows readable, which a test clears to act as a device whose format cannot be
    // read; the format is filled in either way.
    bool getTemporaryFormat(Json::Value& format) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        format = temporary;
        return readable;
    }
    // The whole object is replaced, not merged, so a member the caller left out is lost here and
    // shows up in the comparison with the preset. The counter rises after the format is stored, so
    // whoever sees writes above 0 finds a written format.
    bool setTemporaryFormat(const Json::Value& format) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        temporary = format;
        ++writes;
        return true;
    }
    // Parses the preset text afresh, so nothing of an adapted format can survive a restore.
    bool restorePresetFormat() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        temporary = parse(kPreset);
        ++restores;
        return true;
    }
    bool setIFrame() override { return true; }
    bool start(const Media::EncodedFrameProc&) override { return true; }
    bool stop(const Media::EncodedFrameProc&) override { return true; }

    // Returns a copy taken under the lock, since a worker may write while the test reads.
    Json::Value format()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return temporary;
    }

    // Guards temporary; the two counters are atomic so that a test can poll them without the lock.
    std::mutex mutex;
    Json::Value temporary = parse(kPreset);
    bool readable = true;
    std::atomic<int> writes{0};
    std::atomic<int> restores{0};
};

class ConfigManager : public Manager::IConfigManager {
public:
    void destroy() override {}
    Infra::CVersion getVersion() override { return Infra::CVersion("ConfigManager", 1, 0, 0, "", "now"); }
    bool getConfig(const char* name, Json::Value& table) override
    {
        // Any other table is reported as absent, so an adapter that works here got by with
        // "Encode" alone.
        if (std::string(name) != "Encode")
            return false;
        table = encode;
        return true;
    }
    bool getDefault(const char*, Json::Value&) override { return false; }
    bool setDefault(const char*, const Json::Value&) override { return false; }
    bool attach(const char*, const Proc&) override { return true; }
    bool detach(const char*, const Proc&) override { return true; }
    bool attachVerify(const char*, const Proc&) override { return true; }
    bool detachVerify(const char*, const Proc&) override { return true; }
    bool getAlternateConfig(const char*, Json::Value&) override { return false; }
    Json::Value encode;
};

class Encode : public Media::IEncode {
public:
    void destroy() override {}
    Infra::CVersion getVersion() override { return Infra::CVersion("Encode", 1, 0, 0, "", "now"); }
    // Keeps the last question in asked for the test to compare and always reports success, so a
    // refused range is due to what the answer contains.
    bool getConfigCaps(int, int, const Json::Value& table, Json::Value& answer) override
    {
        asked = table;
        answer = caps;
        return true;
    }
    bool getConfig(int, Json::Value&) override { return false; }
    bool attachRealEncodeProc(const RealEncodeProc&) override { return true; }
    bool detachRealEncodeProc(const RealEncodeProc&) override { return true; }
    Json::Value caps;
    Json::Value asked;
};

// An encode table of one channel with a main and two extra formats, and the
// capability answer for it (lowest bit rate 512).
Json::Value encodeTable()
{
    // Stream 0 is the main format and stream n is ExtraFormat[n - 1]: stream 1 has 1024 at 15 fps,
    // stream 2 has 512 at 10 fps.
    return parse(R"([{"MainFormat":[{"Video":{"BitRate":4096,"FPS":25}}],
                     "ExtraFormat":[{"Video":{"BitRate":1024,"FPS":15}},{"Video":{"BitRate":512,"FPS":10}}]}])");
}
Json::Value capsAnswer()
{
    // Each pair is the lowest and the highest rate. The highest lies above the configured rate in
    // all three formats, so a test can tell which of the two became the upper limit.
    return parse(R"([{"MainFormat":[{"Video":{"BitRateOptions":[512,8192]}}],
                     "ExtraFormat":[{"Video":{"BitRateOptions":[64,2048]}},{"Video":{"BitRateOptions":[64,1024]}}]}])");
}

struct Device {
    DevVideoEnc videoEnc;
    ConfigManager config;
    Encode encode;
    std::atomic<int> encodersMade{0};
};
// The factories' create calls carry no device, so they find it here; it is set only between SetUp
// and TearDown.
Device* g_device = nullptr;

struct VideoEncFactory : Media::IDevVideoEnc::IFactory {
    const char* clsid() override { return "Local"; }
    // Every channel and stream gets the same encoder object; the counter tells how many times one
    // was asked for.
    Media::IDevVideoEnc* create(int, int, int) override
    {
        ++g_device->encodersMade;
        return &g_device->videoEnc;
    }
};
struct ConfigFactory : Manager::IConfigManager::IFactory {
    const char* clsid() override { return "Local"; }
    Manager::IConfigManager* instance() override { return &g_device->config; }
};
struct EncodeFactory : Media::IEncode::IFactory {
    const char* clsid() override { return "Local"; }
    Media::IEncode* create() override { return &g_device->encode; }
};

struct IntraAdapterFixture : ::testing::Test {
    // Declared before the factories and therefore destroyed after them.
    Device device;
    VideoEncFactory videoEncFactory;
    ConfigFactory configFactory;
    EncodeFactory encodeFactory;
    void SetUp() override
    {
        // Set before any factory is registered, because a create call follows this pointer without
        // a check.
        g_device = &device;
        device.config.encode = encodeTable();
        device.encode.caps = capsAnswer();
        videoEncFactory.registerFactory(Media::IDevVideoEnc::IFactory::iid());
        configFactory.registerFactory(Manager::IConfigManager::IFactory::iid());
        encodeFactory.registerFactory(Media::IEncode::IFactory::iid());
        enableCapsNAAEncodeAdjust();
    }
    void TearDown() override
    {
        videoEncFactory.unregisterFactory(Media::IDevVideoEnc::IFactory::iid());
        configFactory.unregisterFactory(Manager::IConfigManager::IFactory::iid());
        encodeFactory.unregisterFactory(Media::IEncode::IFactory::iid());
        // Cleared last, when no registered factory is left to follow it.
        g_device = nullptr;
    }
};

std::string saveJson(const Json::Value& v, const std::string& name)
{
    const std::string path = testsupport::scratchPath("naa_intra_" + name + ".json");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before jq opens it.
    std::ofstream(path) << Json::writeString(Json::StreamWriterBuilder(), v);
    return path;
}

// What jq makes of a file: the members the adaptation must keep, compactly.
std::string jq(const std::string& filter, const std::string& path)
{
    // Both arguments are quoted for the shell; a filter such as del(.BitRate, .FPS) has spaces and
    // parentheses.
    return MediaTools::RunOutput("jq -c " + MediaTools::Quote(filter) + " " + MediaTools::Quote(path));
}

} // namespace

TEST_F(IntraAdapterFixture, OneAdapterPerEncoderStreamReadingTheDeviceRange)
{
    auto main = CNAAVideoEncIntra::instance(UserInfo{0, 0, 1});
    // Only the user id differs from the first request, and it plays no part in choosing the
    // adapter.
    auto again = CNAAVideoEncIntra::instance(UserInfo{0, 0, 2});
    auto extra = CNAAVideoEncIntra::instance(UserInfo{0, 1, 1});
    ASSERT_NE(main.get(), nullptr);
    EXPECT_EQ(main.get(), again.get()) << "consumers of one encoder stream share its adapter";
    EXPECT_NE(main.get(), extra.get());
    // One encoder for stream 0 and one for stream 1; the second consumer of stream 0 asked for
    // none.
    EXPECT_EQ(device.encodersMade, 2);

    EncodeArgs min = {}, max = {};
    // The lower bit rate comes from the capability answer and the upper one from the configured
    // format: 4096, although the answer would allow 8192. The lowest frame rate is 1 and the
    // highest is the configured 25.
    ASSERT_TRUE(main->getFormatRange(min, max));
    EXPECT_EQ(min.BitRate, 512u);
    EXPECT_EQ(min.FPS, 1u);
    EXPECT_EQ(max.BitRate, 4096u);
    EXPECT_EQ(max.FPS, 25u);
    // The question is still an array, but it holds a single channel's entry.
    Json::Value entry(Json::arrayValue);
    entry.append(encodeTable()[0u]);
    EXPECT_EQ(device.encode.asked, entry) << "asked with the channel's entry alone";
    ASSERT_TRUE(extra->getFormatRange(min, max));
    EXPECT_EQ(min.BitRate, 64u);
    EXPECT_EQ(max.BitRate, 1024u);
    EXPECT_EQ(max.FPS, 15u);
    EXPECT_EQ(CNAAVideoEncIntra::instance(UserInfo{0, 0, 1})->getVersion().name, std::string("NetAutoAdaptor"));
}

TEST_F(IntraAdapterFixture, AMissingDeviceComponentGivesNoAdapter)
{
    // Channel 5 is used by no other test here, so an adapter made elsewhere cannot hide the
    // failure.
    encodeFactory.unregisterFactory(Media::IEncode::IFactory::iid());
    EXPECT_EQ(CNAAVideoEncIntra::instance(UserInfo{5, 0, 1}).get(), nullptr);
    encodeFactory.registerFactory(Media::IEncode::IFactory::iid());
    EXPECT_NE(CNAAVideoEncIntra::instance(UserInfo{5, 0, 1}).get(), nullptr) << "a failed adapter is not kept";
}

TEST_F(IntraAdapterFixture, BrokenTablesAndRangesAreRefused)
{
    struct Case {
        const char* name;
        int channel;
        int stream;
        const char* table;  // null: the good table
        const char* caps;   // null: the good answer
    };
    // The first three cases ask for a place the good table lacks (stream 3 would be the third of
    // two extra formats), the next four break the table and the last five break the answer. In the
    // final case a lowest rate of 5000 above the configured 4096 would leave an empty range.
    const Case cases[] = {
        {"stream beyond the extra formats", 0, 4, nullptr, nullptr},
        {"channel beyond the table", 3, 0, nullptr, nullptr},
        {"extra format missing", 0, 3, nullptr, nullptr},
        {"table not an array", 0, 0, R"({"MainFormat":[]})", nullptr},
        {"format without BitRate", 0, 0, R"([{"MainFormat":[{"Video":{"FPS":25}}]}])", nullptr},
        {"negative frame rate", 0, 0, R"([{"MainFormat":[{"Video":{"BitRate":4096,"FPS":-1}}]}])", nullptr},
        {"zero frame rate", 0, 0, R"([{"MainFormat":[{"Video":{"BitRate":4096,"FPS":0}}]}])", nullptr},
        {"answer of two channels", 0, 0, nullptr, R"([{},{}])"},
        {"options of one element", 0, 0, nullptr, R"([{"MainFormat":[{"Video":{"BitRateOptions":[512]}}]}])"},
        {"options not numbers", 0, 0, nullptr, R"([{"MainFormat":[{"Video":{"BitRateOptions":["a",1]}}]}])"},
        {"lowest rate zero", 0, 0, nullptr, R"([{"MainFormat":[{"Video":{"BitRateOptions":[0,8192]}}]}])"},
        {"lowest above configured", 0, 0, nullptr, R"([{"MainFormat":[{"Video":{"BitRateOptions":[5000,8192]}}]}])"},
    };
    for (const Case& c : cases) {
        // Table and answer are both set again on each round, so a case never inherits the damage
        // of the one before.
        device.config.encode = c.table ? parse(c.table) : encodeTable();
        device.encode.caps = c.caps ? parse(c.caps) : capsAnswer();
        auto adapter = CNAAVideoEncIntra::instance(UserInfo{c.channel, c.stream, 1});
        // Broken data does not prevent the adapter from being made; it is getFormatRange that
        // refuses.
        ASSERT_NE(adapter.get(), nullptr) << c.name;
        // The 7s are markers: if they are still there afterwards, a refused call left its output
        // arguments alone.
        EncodeArgs min = {7, 7}, max = {7, 7};
        EXPECT_FALSE(adapter->getFormatRange(min, max)) << c.name;
        EXPECT_EQ(min.BitRate, 7u) << c.name;
        EXPECT_EQ(max.BitRate, 7u) << c.name;
    }
}

TEST_F(IntraAdapterFixture, AFormatWithoutRatesIsNotWrittenBack)
{
    auto adapter = CNAAVideoEncIntra::instance(UserInfo{0, 2, 1});
    ASSERT_NE(adapter.get(), nullptr);
    // The format can be read, but its rate is text and not a number.
    device.videoEnc.temporary = parse(R"({"BitRate":"fast","FPS":25})");
    EncodeArgs args = {};
    EXPECT_FALSE(adapter->getTemporaryFormat(args));
    device.videoEnc.readable = false;
    EXPECT_FALSE(adapter->getTemporaryFormat(args));
}

// The end-to-end road: a policy with encoder adjustment and no encoder of
// the system's own lowers the device encoder's format through the built-in
// adapter when the network backs up, and the preset comes back when the
// last consumer goes. Every member but the two rates stays as it was.
TEST_F(IntraAdapterFixture, APolicyLowersTheDeviceEncoderAndRestoresIt)
{
    // Saved before the policy exists, so it is the untouched preset.
    const std::string before = saveJson(device.videoEnc.format(), "before");
    auto policy = INAAPolicy::create(UserInfo{0, 0, 9});
    NAAConfig config = g_configDefault;
    config.flags |= NAA_FLAG_ADJUST_BITRATE | NAA_FLAG_ADJUST_ENCODER;
    // The numbers satisfy the policy's own checks: the longest delay of 400 is above the threshold
    // of 200, and the resume slot is not shorter than that delay.
    config.threshold = 200;
    config.maxQueueDelay = 400;
    config.statSlot = 1000;
    config.resumeSlot = 20000;
    ASSERT_EQ(policy->config(config), 0);
    // Input without output: the queue delay grows past the top threshold
    // while the input outruns the output, so the judgement is a decrease.
    const uint64_t t0 = Infra::CTime::getCurrentMilliSecond();
    // Timestamps advance 40 ms per frame while the loop sleeps 2 ms, so 60 frames bring 2360 ms of
    // video in a fraction of that time. With nothing popped, the queue spans more than 400 ms from
    // the twelfth frame on (11 x 40 = 440). A key frame comes every tenth frame.
    for (int i = 0; i < 60; ++i) {
        auto f = NaaTest::frame(i % 10 == 0 ? 1 : 3, 20000, t0 + 40 * i);
        policy->pushFrame(f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The write happens on another thread, so the test has to poll for it.
    ASSERT_TRUE(eventually([this] { return device.videoEnc.writes > 0; })) << "the worker wrote a lower format";
    // One snapshot serves all the checks below, as further writes may follow.
    const Json::Value lowered = device.videoEnc.format();
    const std::string after = saveJson(lowered, "lowered");
    EXPECT_LT(lowered["BitRate"].asUInt(), 4096u);
    EXPECT_GE(lowered["BitRate"].asUInt(), 512u) << "never below the device's lowest rate";
    // Equality is allowed here but not for the bit rate: a decrease may leave the frame rate as it
    // is.
    EXPECT_LE(lowered["FPS"].asUInt(), 25u);
    const std::string kept = "del(.BitRate, .FPS)";
    // Without this, a jq that fails and prints nothing would make the next comparison pass with
    // two empty strings.
    EXPECT_FALSE(jq(kept, before).empty());
    EXPECT_EQ(jq(kept, after), jq(kept, before));
    // Compares the member names, including the two rates that the filter above removed.
    EXPECT_EQ(jq("keys_unsorted", after), jq("keys_unsorted", before)) << "no member added, lost or moved";
    EXPECT_EQ(jq(".BitRate", after), std::to_string(lowered["BitRate"].asUInt()) + "\n");

    policy.reset();
    // Checked without polling: the restore has to be finished when the release of the last policy
    // returns, and it must happen exactly once.
    EXPECT_EQ(device.videoEnc.restores, 1) << "the last consumer gone: the preset is back";
    EXPECT_EQ(jq(".", saveJson(device.videoEnc.format(), "restored")), jq(".", before));
}
