#include <cstring>
#include <future>
#include <string>
#include <vector>

#include "ConfigTestSupport.h"
#include "Utils/TimeFunctions.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/JsonTime.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::ConfigFixture;

namespace {

using sdktest::kWait;

struct Names {
    int result = 0;
    int count = -1;
    int nameLength = -1;
    std::vector<char> buffer;
    std::string slot(int i, int size) const { return std::string(&buffer[static_cast<size_t>(i * size)]); }
};

// The query asks for both name forms, in two requests.
void readNameRequests(ConfigFixture& f)
{
    EXPECT_EQ(0, f.nextRequest(0xA8)[8]);
    EXPECT_EQ(1, f.nextRequest(0xA8)[8]);
}

// Asks for the channel names while the device answers with `replies`.
Names queryNames(ConfigFixture& f, const std::vector<std::string>& replies, int bufferLength, bool askLength)
{
    Names names;
    names.buffer.assign(static_cast<size_t>(bufferLength), '\x55');
    auto query = std::async(std::launch::async, [&] {
        return f.config.QueryChannelName(f.device, names.buffer.data(), bufferLength, &names.count, kWait,
                                         askLength ? &names.nameLength : nullptr);
    });
    readNameRequests(f);
    for (const auto& reply : replies) f.fake.sendBytes(reply);
    names.result = query.get();
    return names;
}

std::string slots(const std::vector<std::string>& names)
{
    std::string body;
    for (const auto& name : names) body += name.substr(0, 32) + std::string(32 - std::min<size_t>(32, name.size()), '\0');
    return body;
}

std::string joined(int count, const char* prefix)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? "&&" : "") + std::string(prefix) + std::to_string(i + 1);
    return text;
}

} // namespace

TEST(ChannelNames, FixedSlotsAreCutToThirtyOneCharacters)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    int count = 0;
    char small[511];
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryChannelName(f.device, small, 511, &count, kWait));

    const std::string forty(40, 'n');
    const Names names = queryNames(f, {cfgtest::namesReply(0, slots({"Gate", forty, "Yard", "Hall"}))}, 4096, true);
    EXPECT_EQ(0, names.result);
    EXPECT_EQ(4, names.count);
    EXPECT_EQ(32, names.nameLength);
    EXPECT_EQ("Gate", names.slot(0, 32));
    EXPECT_EQ(forty.substr(0, 31), names.slot(1, 32));
    EXPECT_EQ("Hall", names.slot(3, 32));
    EXPECT_EQ('\0', names.buffer[128]); // the caller's buffer is cleared first
}

TEST(ChannelNames, JoinedTextUsesLongSlotsWhenTheLengthIsAsked)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    struct Case {
        std::string text;
        bool askLength;
        int count;
        int slot;
    } cases[] = {{"Front&&Back", false, 2, 32}, {"Front&&Back", true, 2, 256}, {"Front&&Back&&", false, 3, 32}};
    for (const Case& c : cases) {
        const Names names = queryNames(f, {cfgtest::namesReply(1, c.text)}, 4096, c.askLength);
        EXPECT_EQ(0, names.result) << c.text;
        EXPECT_EQ(c.count, names.count) << c.text;
        EXPECT_EQ("Front", names.slot(0, c.slot));
        EXPECT_EQ("Back", names.slot(1, c.slot));
        if (c.count == 3) {
            EXPECT_EQ("", names.slot(2, c.slot));
        }
        EXPECT_EQ(c.askLength ? 256 : -1, names.nameLength);
    }
    int capability = 0;
    f.device->get_info(f.device, 0, &capability);
    EXPECT_EQ(2, capability & 2) << "the device is marked as using the joined name form";
}

TEST(ChannelNames, NamesPastTheBufferAreCountedNotCopied)
{
    ConfigFixture f(20);
    ASSERT_NE(nullptr, f.device);
    std::vector<std::string> twenty;
    for (int i = 0; i < 20; ++i) twenty.push_back("cam" + std::to_string(i));
    const Names names = queryNames(f, {cfgtest::namesReply(0, slots(twenty))}, 512, false);
    EXPECT_EQ(0, names.result);
    EXPECT_EQ(20, names.count);
    EXPECT_EQ("cam15", names.slot(15, 32));
    EXPECT_EQ(512u, names.buffer.size());
}

// The client's own road: a one-mebibyte buffer, names of 4, 20 and 300 channels
// in either form.
TEST(ChannelNames, ClientReadsFourTwentyAndThreeHundredChannels)
{
    for (int channels : {4, 20, 300}) {
        ConfigFixture f(channels);
        ASSERT_NE(nullptr, f.device) << channels;
        EXPECT_EQ(channels, f.device->channelcount(f.device));
        const Names text = queryNames(f, {cfgtest::namesReply(1, joined(channels, "Kanal "))}, 1 << 20, false);
        EXPECT_EQ(0, text.result) << channels;
        EXPECT_EQ(channels, text.count);
        EXPECT_EQ("Kanal 1", text.slot(0, 32));
        EXPECT_EQ("Kanal " + std::to_string(channels), text.slot(channels - 1, 32));

        std::vector<std::string> fixed;
        for (int i = 0; i < channels; ++i) fixed.push_back("ch" + std::to_string(i));
        const Names slotted = queryNames(f, {cfgtest::namesReply(0, slots(fixed))}, 1 << 20, false);
        EXPECT_EQ(channels, slotted.count);
        EXPECT_EQ("ch" + std::to_string(channels - 1), slotted.slot(channels - 1, 32));
    }
}

TEST(ChannelNames, EmptyReplyRunsIntoTheTimeOutAndUnknownFormFails)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    std::vector<char> buffer(4096);
    int count = 0;
    auto query = std::async(std::launch::async,
                            [&] { return f.config.QueryChannelName(f.device, buffer.data(), 4096, &count, 300); });
    readNameRequests(f);
    f.fake.sendBytes(cfgtest::namesReply(0, ""));
    EXPECT_EQ(static_cast<int>(0x80000002), query.get());
    EXPECT_EQ(-1, queryNames(f, {cfgtest::namesReply(7, "odd")}, 4096, false).result);
}

TEST(SystemInfo, TypesAndAnswerCodes)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    char buffer[64];
    int returned = 0;
    for (int type : {21, 38, 41, 103, -1})
        EXPECT_EQ(static_cast<int>(0x80000007), f.config.QuerySystemInfo(f.device, type, buffer, 64, &returned, kWait));

    struct Case {
        int type;
        unsigned char status;
        std::string body;
        int bufferLength;
        int result;
    } cases[] = {{1, 0, "abcdef", 64, 0},
                 {26, 1, "x", 64, static_cast<int>(0x80000019)},
                 {26, 3, "x", 64, static_cast<int>(0x80000198)},
                 {26, 4, "x", 64, static_cast<int>(0x80000015)},
                 {7, 0, std::string(80, 'z'), 64, static_cast<int>(0x80000206)}};
    for (const Case& c : cases) {
        auto query = std::async(std::launch::async, [&] {
            return f.config.QuerySystemInfo(f.device, c.type, buffer, c.bufferLength, &returned, kWait);
        });
        const std::string request = f.nextRequest(0xA4);
        ASSERT_FALSE(request.empty());
        EXPECT_EQ(c.type, request[8]);
        f.fake.sendBytes(cfgtest::systemInfoReply(c.type, c.body, c.status));
        EXPECT_EQ(c.result, query.get()) << c.type << "/" << int(c.status);
        EXPECT_EQ(static_cast<int>(c.body.size()), returned);
        if (c.result == 0) {
            EXPECT_EQ(c.body, std::string(buffer, c.body.size()));
        }
    }
}

TEST(DeviceClock, ReadsMillisecondsFromTheWord)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    struct Case {
        int word;
        unsigned int milliseconds;
    } cases[] = {{0, 0}, {501, 500}, {1, 0}};
    for (const Case& c : cases) {
        NET_TIME_EX time{};
        time.dwMillisecond = 77;
        auto query = std::async(std::launch::async, [&] { return f.config.QueryDeviceTimeEx(f.device, &time, kWait); });
        ASSERT_FALSE(f.nextRequest(0x24).empty());
        f.fake.sendBytes(cfgtest::clockReply(2023, 12, 17, 10, 45, 59, c.word));
        EXPECT_EQ(0, query.get());
        EXPECT_EQ(2023u, time.dwYear);
        EXPECT_EQ(12u, time.dwMonth);
        EXPECT_EQ(59u, time.dwSecond);
        EXPECT_EQ(c.milliseconds, time.dwMillisecond) << c.word;
    }
    NET_TIME plain{};
    auto query = std::async(std::launch::async, [&] { return f.config.QueryDeviceTime(f.device, &plain, kWait); });
    ASSERT_FALSE(f.nextRequest(0x24).empty());
    f.fake.sendBytes(cfgtest::clockReply(2031, 1, 2, 3, 4, 5, 9));
    EXPECT_EQ(0, query.get());
    EXPECT_EQ(2031u, plain.dwYear);
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryDeviceTime(f.device, nullptr, kWait));
}

TEST(DeviceClock, WriteSendsTheMillisecondWordAndWaitsForTheAnswer)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    struct Case {
        unsigned int milliseconds;
        int word;
        bool refused;
        int waitTime;
        int result;
    } cases[] = {{0, 0, false, kWait, 0},
                 {250, 251, false, kWait, 0},
                 {250, 251, true, kWait, static_cast<int>(0x80000015)},
                 // 0 waits the device's information time (1 s) instead of returning at once.
                 {0, 0, false, 0, 0}};
    for (const Case& c : cases) {
        const NET_TIME_EX time{2024, 2, 29, 23, 59, 58, c.milliseconds, 0, 0};
        auto write = std::async(std::launch::async, [&] { return f.config.SetupDeviceTimeEx(f.device, &time, c.waitTime); });
        const std::string request = f.nextRequest(0x24);
        ASSERT_EQ(32u, request.size());
        EXPECT_EQ(1, request[8]);
        EXPECT_EQ(24, request[16]);
        EXPECT_EQ(29, request[18]);
        EXPECT_EQ(c.word, static_cast<unsigned char>(request[22]) | static_cast<unsigned char>(request[23]) << 8);
        f.fake.sendBytes(cfgtest::clockWriteAnswer(c.refused));
        EXPECT_EQ(c.result, write.get()) << c.milliseconds;
    }
    const NET_TIME plain{2024, 3, 1, 0, 0, 0};
    auto write = std::async(std::launch::async, [&] { return f.config.SetupDeviceTime(f.device, &plain, 200); });
    EXPECT_FALSE(f.nextRequest(0x24).empty());
    EXPECT_EQ(static_cast<int>(0x80000002), write.get()) << "a device that stays silent";
}

TEST(ConfigDispatch, CommonChecksThenTheClockRead)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    char buffer[64];
    unsigned int returned = 7;
    struct Case {
        unsigned int command;
        int channel;
        int result;
    } refused[] = {{8, 16, static_cast<int>(0x80000007)},  {35, 32, static_cast<int>(0x80000007)},
                   {16, 51, static_cast<int>(0x80000007)}, {9, 0, static_cast<int>(0x80000007)},
                   {32, 0, static_cast<int>(0x80000007)},  {37, 0, static_cast<int>(0x80000007)},
                   {81, 0, static_cast<int>(0x80000007)},  {33, 0, static_cast<int>(0x80000007)},
                   {6, -1, static_cast<int>(0x80000007)}};
    for (const Case& c : refused)
        EXPECT_EQ(c.result, f.config.GetDevConfig(f.device, c.command, c.channel, buffer, 64, &returned, kWait))
            << c.command << "/" << c.channel;
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.SetDevConfig(f.device, 81, 0, buffer, 64, kWait));
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.SetDevConfig(f.device, 8, 0, buffer, 23, kWait))
        << "a buffer shorter than the time";
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.SetDevConfig(f.device, 8, 0, nullptr, 64, kWait));

    memset(buffer, 0x5A, sizeof buffer);
    auto read = std::async(std::launch::async,
                           [&] { return f.config.GetDevConfig(f.device, 8, 0, buffer, 64, &returned, kWait); });
    ASSERT_FALSE(f.nextRequest(0x24).empty());
    f.fake.sendBytes(cfgtest::clockReply(2026, 12, 17, 11, 30, 0, 0));
    EXPECT_EQ(0, read.get());
    EXPECT_EQ(24u, returned);
    NET_TIME time;
    memcpy(&time, buffer, sizeof time);
    EXPECT_EQ(2026u, time.dwYear);
    EXPECT_EQ(0, buffer[40]) << "the rest of the buffer is cleared";
}
