// The client's own road: channel counts (state type 82) through the
// logic-device manager, the product definition and the login data, the
// playback split modes, and the talk formats (state type 9).
#include <algorithm>
#include <array>
#include <cstring>
#include <future>
#include <string>

#include "ConfigTestSupport.h"
#include "ScriptedDevice.h"
#include "config/DevStateTypes.h"
#include "manager/DecoderDevice.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrinterface.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::ConfigFixture;
using devsdktest::ScriptedDevice;

namespace {

using sdktest::kWait;
const char* const kInputs = "LogicDeviceManager.getVideoInputChannels";
const char* const kOutputs = "LogicDeviceManager.getVideoOutputChannels";
const char* const kDefinition = "magicBox.getProductDefinition";
// The definition is read on a "magicBox" object made for the query.
const char* const kMagicBoxInstance = "magicBox.factory.instance";
const char* const kMagicBoxDestroy = "magicBox.destroy";

void offerMagicBox(ScriptedDevice& device, std::vector<std::string> methods)
{
    methods.insert(methods.end(), {kMagicBoxInstance, kDefinition, kMagicBoxDestroy});
    device.offer(methods);
    device.answerJson(kMagicBoxInstance, "{ \"result\" : 7 }");
    device.answerJson(kMagicBoxDestroy, "{ \"result\" : true }");
}

struct Counts {
    int result;
    int returned;
    tagNET_DEV_CHN_COUNT_INFO info;
};

Counts queryCounts(ConfigFixture& f, uint32_t callerSize = sizeof(tagNET_DEV_CHN_COUNT_INFO), int fill = 0x7777)
{
    Counts counts{0, -1, {}};
    int* words = reinterpret_cast<int*>(&counts.info);
    for (size_t i = 0; i < sizeof counts.info / 4; ++i) words[i] = fill;
    counts.info.dwSize = callerSize;
    counts.info.stuVideoIn.dwSize = counts.info.stuVideoOut.dwSize = 0;
    counts.result = f.config.QueryDevState(f.device, QX_DEVSTATE_DEV_CHN_COUNT, reinterpret_cast<char*>(&counts.info),
                                           sizeof counts.info, &counts.returned, kWait);
    return counts;
}

void expectCounts(const tagNET_CHN_COUNT_INFO& c, int maxTotal, int curTotal, int maxLocal, int curLocal, int maxRemote,
                  int curRemote, const char* what)
{
    EXPECT_EQ(maxTotal, c.nMaxTotal) << what;
    EXPECT_EQ(curTotal, c.nCurTotal) << what;
    EXPECT_EQ(maxLocal, c.nMaxLocal) << what;
    EXPECT_EQ(curLocal, c.nCurLocal) << what;
    EXPECT_EQ(maxRemote, c.nMaxRemote) << what;
    EXPECT_EQ(curRemote, c.nCurRemote) << what;
}

void expectJqAccepts(const ScriptedDevice& device)
{
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(device.jsonRequests(), &failed)) << failed;
}

} // namespace

TEST(ChannelCounts, LogicDeviceManagerCountsPassUnchanged)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    ScriptedDevice device(f.fake);
    device.offer({kInputs, kOutputs});
    device.answerJson(kInputs, devsdktest::pythonJson(
                                   "{'result': True, 'params': {'channelCountInfo': {'MaxTotal': 40, 'CurTotal': 33, "
                                   "'MaxLocal': 16, 'CurLocal': 16, 'MaxRemote': 16, 'CurRemote': 8}}}"));
    device.answerJson(kOutputs, devsdktest::pythonJson(
                                    "{'result': True, 'params': {'channelCountInfo': {'MaxLocal': 2, 'CurLocal': 1}}}"));
    device.start();

    const Counts counts = queryCounts(f);
    EXPECT_EQ(0, counts.result);
    EXPECT_EQ(60, counts.returned);
    expectCounts(counts.info.stuVideoIn, 40, 33, 16, 16, 16, 8, "inputs");
    expectCounts(counts.info.stuVideoOut, 2, 1, 2, 1, 0, 0, "outputs: totals are the sums");
    EXPECT_EQ(0u, counts.info.stuVideoIn.dwSize) << "the caller's inner sizes stay as they were";
    const auto methods = device.methods();
    EXPECT_NE(methods.end(), std::find(methods.begin(), methods.end(), kOutputs));
    EXPECT_EQ(methods.end(), std::find(methods.begin(), methods.end(), kDefinition)) << "no fallback was needed";
    expectJqAccepts(device);
}

TEST(ChannelCounts, ProductDefinitionFillsWhatTheManagerLacks)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    ScriptedDevice device(f.fake);
    offerMagicBox(device, {kInputs});
    device.answerJson(kInputs, devsdktest::pythonJson(
                                   "{'result': True, 'params': {'channelCountInfo': {'MaxLocal': 4, 'MaxRemote': 2}}}"));
    device.answerJson(kDefinition, devsdktest::pythonJson("{'result': True, 'params': {'definition': {"
                                                          "'VideoInputChannels': 8, 'RemoteDecodeChannels': 4, "
                                                          "'VideoOutputChannels': 2}}}"));
    device.start();

    Counts counts = queryCounts(f);
    EXPECT_EQ(0, counts.result);
    expectCounts(counts.info.stuVideoIn, 6, 0, 4, 0, 2, 0, "inputs from the manager");
    expectCounts(counts.info.stuVideoOut, 2, 2, 2, 2, 0, 0, "outputs from the definition");

    // Without the input method as well, both halves come from the definition.
    ConfigFixture g;
    ASSERT_NE(nullptr, g.device);
    ScriptedDevice second(g.fake);
    offerMagicBox(second, {});
    second.answerJson(kDefinition, devsdktest::pythonJson("{'result': True, 'params': {'definition': {"
                                                          "'VideoInputChannels': 8, 'RemoteDecodeChannels': 4, "
                                                          "'VideoOutputChannels': 2}}}"));
    second.start();
    counts = queryCounts(g);
    EXPECT_EQ(0, counts.result);
    expectCounts(counts.info.stuVideoIn, 12, 12, 8, 8, 4, 4, "inputs");
    expectCounts(counts.info.stuVideoOut, 2, 2, 2, 2, 0, 0, "outputs");
    expectJqAccepts(device);
    expectJqAccepts(second);
}

TEST(ChannelCounts, OldestDevicesUseTheLoginAndTheTvCount)
{
    ConfigFixture f(16);
    ASSERT_NE(nullptr, f.device);
    ScriptedDevice device(f.fake);
    device.answerText("Decode.Cfg", "ChannelNum:4\r\n");
    device.answerText("VideoOut.TV.CfgTv", "TvNum:3\r\nTVEnable:True\r\n");
    device.start();
    // The count of digital channels the SDK asks for after a login.
    auto* decoder = dynamic_cast<CDecoderDevice*>(f.manager.Module(ModuleSlot::DecoderDevice));
    ASSERT_NE(nullptr, decoder);
    decoder->GetDigitalChannelCountAsync(reinterpret_cast<long>(f.device));
    ASSERT_TRUE(devsdktest::waitFor([&] {
        int remote = 0;
        f.device->get_info(f.device, 63, &remote);
        return remote == 4;
    })) << "the login's digital-channel count";

    const Counts counts = queryCounts(f);
    EXPECT_EQ(0, counts.result);
    expectCounts(counts.info.stuVideoIn, 16, 16, 12, 12, 4, 4, "inputs from the login");
    expectCounts(counts.info.stuVideoOut, 3, 3, 3, 3, 0, 0, "outputs from TvNum");
    expectJqAccepts(device);
}

TEST(ChannelCounts, CallerSizesDecideWhatIsWritten)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    ScriptedDevice device(f.fake);
    device.offer({kInputs, kOutputs});
    device.answerJson(kInputs, "{\"result\":true,\"params\":{\"channelCountInfo\":{\"MaxLocal\":4,\"CurLocal\":3}}}");
    device.answerJson(kOutputs, "{\"result\":true,\"params\":{\"channelCountInfo\":{\"MaxLocal\":1,\"CurLocal\":1}}}");
    device.start();

    // A caller of an older layout (48 bytes) gets the inputs only.
    Counts counts = queryCounts(f, 48);
    EXPECT_EQ(0, counts.result);
    EXPECT_EQ(48, counts.returned);
    expectCounts(counts.info.stuVideoIn, 4, 3, 4, 3, 0, 0, "inputs");
    EXPECT_EQ(0x7777, counts.info.stuVideoOut.nMaxTotal) << "outputs are left as they were";

    tagNET_DEV_CHN_COUNT_INFO zero{};
    int returned = -1;
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryDevState(f.device, QX_DEVSTATE_DEV_CHN_COUNT,
                                                                   reinterpret_cast<char*>(&zero), 60, &returned, kWait));
    EXPECT_EQ(0, returned);

    // A refused request fails the query, and the caller's size is still reported.
    device.answerJson(kOutputs, "{\"result\":false,\"error\":{\"code\":268959743}}");
    counts = queryCounts(f);
    EXPECT_LT(counts.result, 0);
    EXPECT_EQ(60, counts.returned);
}

TEST(DeviceState, TypesOutsideTheTableAndShortBuffers)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    std::vector<char> buffer(8192);
    int returned = -1;
    for (int type : {0, 61, 77, 78, 93, 95, 337, 346, 4095, 4098, 5471, 5491, 5499})
        EXPECT_EQ(static_cast<int>(0x80000007),
                  f.config.QueryDevState(f.device, type, buffer.data(), 8192, &returned, kWait)) << type;
    for (int type : {5477, 5478, 5479})
        EXPECT_EQ(static_cast<int>(0x80000017),
                  f.config.QueryDevState(f.device, type, buffer.data(), 8192, &returned, kWait)) << type;
    struct Case {
        int type;
        int length;
        int result;
    } shorts[] = {{9, 4931, static_cast<int>(0x80000016)},  {5, 11, static_cast<int>(0x80000007)},
                  {21, 5507, static_cast<int>(0x80000016)}, {42, 100, static_cast<int>(0x80000007)},
                  {6, 15, static_cast<int>(0x80000007)}};
    for (const Case& c : shorts) {
        EXPECT_EQ(c.result, f.config.QueryDevState(f.device, c.type, buffer.data(), c.length, &returned, kWait)) << c.type;
        EXPECT_EQ(0, returned);
    }
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryDevState(f.device, 9, nullptr, 8192, &returned, kWait));
}

TEST(SplitModes, SupportModeListIsCutAtThirtyTwo)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    ScriptedDevice device(f.fake);
    std::string forty;
    for (int i = 1; i <= 40; ++i) forty += (i > 1 ? "," : "") + std::to_string(i);
    device.answerText("PlaybackCompress.Control", "SupportMode:" + forty + "\r\n");
    device.start();
    tagNET_MULTIPLAYBACK_SPLIT_CAP caps{};
    caps.dwSize = sizeof caps;
    int returned = 0;
    EXPECT_EQ(0, f.config.QueryDevState(f.device, QX_DEVSTATE_MULTIPLAYBACK_SPLIT_CAP, reinterpret_cast<char*>(&caps),
                                        sizeof caps, &returned, kWait));
    EXPECT_EQ(32, caps.nModeNumber);
    EXPECT_EQ(1, caps.nSliptMode[0]);
    EXPECT_EQ(32, caps.nSliptMode[31]);
    EXPECT_EQ(static_cast<int>(sizeof caps), returned);

    caps.dwSize = sizeof caps + 64;
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryDevState(f.device, QX_DEVSTATE_MULTIPLAYBACK_SPLIT_CAP,
                                                                   reinterpret_cast<char*>(&caps), sizeof caps,
                                                                   &returned, kWait))
        << "a size field past the buffer";
}

namespace {

// A talk-format answer: the count byte, then the records.
std::string formatAnswer(int countByte, const std::vector<std::array<int, 3>>& records, size_t extra = 0)
{
    std::string answer(32, '\0');
    answer[0] = static_cast<char>(countByte);
    for (const auto& r : records) {
        std::string record(72, '\0');
        record[0] = static_cast<char>(r[0]);
        record[1] = static_cast<char>(r[0] >> 8);
        record[2] = static_cast<char>(r[1]);
        const uint32_t rate = static_cast<uint32_t>(r[2]);
        memcpy(&record[4], &rate, 4);
        answer += record;
    }
    return answer + std::string(extra, '\0');
}

} // namespace

TEST(TalkFormats, ListAndMaskFromTheAnswerOrTheDefault)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    struct Case {
        const char* what;
        std::string answer;
        int count;
        int firstEncode;
        int mask;
    } cases[] = {
        {"count byte above the records", formatAnswer(5, {{14, 16, 8000}, {22, 16, 16000}, {40, 16, 48000}}), 3, 14,
         (1 << 14) | (1 << 22)},
        {"length not whole records", formatAnswer(2, {{14, 16, 8000}, {22, 16, 16000}}, 10), 1, 0, 1},
        {"too short", std::string(20, '\0'), 1, 0, 1},
    };
    for (const Case& c : cases) {
        QXDEV_TALKFORMAT_LIST list;
        memset(&list, 0x5A, sizeof list);
        int returned = 0;
        auto query = std::async(std::launch::async, [&] {
            return f.config.QueryDevState(f.device, QX_DEVSTATE_TALK_ECTYPE, reinterpret_cast<char*>(&list), sizeof list,
                                          &returned, kWait);
        });
        const std::string request = f.nextRequest(0xA4);
        EXPECT_EQ(10, request[8]) << c.what;
        f.fake.sendBytes(cfgtest::systemInfoReply(10, c.answer));
        EXPECT_EQ(0, query.get()) << c.what;
        EXPECT_EQ(4932, returned);
        EXPECT_EQ(c.count, list.nSupportNum) << c.what;
        EXPECT_EQ(c.firstEncode, list.type[0].encodeType) << c.what;
        EXPECT_EQ(0, list.type[0].reserved[0]) << "the list is cleared first";
        if (c.count == 1 && c.firstEncode == 0) {
            EXPECT_EQ(8, list.type[0].nAudioBit);
            EXPECT_EQ(8000u, list.type[0].dwSampleRate);
        }
        int mask = 0;
        f.device->get_info(f.device, 11, &mask);
        EXPECT_EQ(c.mask, mask) << c.what;
    }

    // A silent device: its error, with the default list in place.
    QXDEV_TALKFORMAT_LIST list;
    EXPECT_EQ(static_cast<int>(0x80000002), f.config.GetDevTalkFormatList(f.device, &list, 200));
    EXPECT_EQ(1, list.nSupportNum);
    EXPECT_EQ(8000u, list.type[0].dwSampleRate);
}

TEST(PictureInPicture, ChannelsOfKindThreeUpToTheCapacity)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    afk_special_channel list;
    list.nChannel = 1; // known already: nothing is asked of the device
    auto entry = [](int kind, int channel) { return static_cast<int64_t>(static_cast<uint64_t>(channel) << 32 | kind); };
    list.vecEntries = {entry(3, 33), entry(1, 5), entry(3, 34), entry(4, 40)};
    f.device->set_info(f.device, 80, &list);
    struct Case {
        int bufferLength, returned;
        std::vector<unsigned int> channels;
    } cases[] = {{4, 4, {33}}, {16, 8, {33, 34, 0, 0}}};
    for (const Case& c : cases) {
        std::vector<unsigned int> channels(static_cast<size_t>(c.bufferLength / 4), 0xFFFF);
        int returned = -1;
        EXPECT_EQ(0, f.config.QueryDevState(f.device, QX_DEVSTATE_PICINPIC_CHN, reinterpret_cast<char*>(channels.data()),
                                            c.bufferLength, &returned, kWait));
        EXPECT_EQ(c.returned, returned);
        EXPECT_EQ(c.channels, channels);
    }
    int returned = 0;
    char small[3];
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryDevState(f.device, QX_DEVSTATE_PICINPIC_CHN, small, 3,
                                                                     &returned, kWait));
}
