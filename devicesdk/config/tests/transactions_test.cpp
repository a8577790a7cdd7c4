#include <cstring>
#include <future>
#include <string>

#include "ConfigTestSupport.h"
#include "qxdvr/dvrinterface.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::ConfigFixture;
using devsdktest::makePacket;

namespace {

using sdktest::kWait;

struct Read {
    int result;
    int returned;
    std::string buffer;
};

// Reads `type` while the stand-in device answers with `reply`.
Read readAnswered(ConfigFixture& f, int type, const std::string& reply, int bufferLength = 256)
{
    Read read{0, -1, std::string(static_cast<size_t>(bufferLength), '\x55')};
    auto query = std::async(std::launch::async, [&] {
        return f.config.QueryConfig(f.device, type, 0, &read.buffer[0], bufferLength, &read.returned, kWait);
    });
    const std::string request = f.nextRequest(type == 210 ? 0x83 : 0xA3);
    EXPECT_FALSE(request.empty());
    f.fake.sendBytes(reply);
    read.result = query.get();
    return read;
}

} // namespace

TEST(ConfigTransactions, TypesOutsideTheAcceptedSetsAreRefusedUnsent)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    char buffer[64];
    int returned = 0;
    for (int type : {9, 17, 61, 119, 300, -1})
        EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryConfig(f.device, type, 0, buffer, 64, &returned, kWait))
            << type;
    for (int type : {16, 210, 9})
        EXPECT_EQ(static_cast<int>(0x80000007), f.config.SetupConfig(f.device, type, 0, buffer, 4)) << type;
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryConfig(f.device, 0, 0, nullptr, 64, &returned, kWait));
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.SetupConfig(f.device, 0, 0, buffer, 0));
    afk_device_s* stranger = reinterpret_cast<afk_device_s*>(&returned);
    EXPECT_EQ(static_cast<int>(0x80000004), f.config.QueryConfig(stranger, 0, 0, buffer, 64, &returned, kWait));

    // Nothing went out: the first configuration request the device sees is the next one.
    const Read read = readAnswered(f, 16, cfgtest::configReply(16, "abcd"));
    EXPECT_EQ(0, read.result);
    EXPECT_EQ(4, read.returned);
}

TEST(ConfigTransactions, RepliesMapToResults)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    const std::string forty(40, 'k');
    struct Case {
        const char* what;
        int type;
        std::string reply;
        int bufferLength;
        int result;
        int returned;
        std::string copied;
    } cases[] = {
        {"plain block", 0, cfgtest::configReply(0, "block-zero"), 256, 0, 10, "block-zero"},
        {"sub-index in front", 13, cfgtest::configReply(13, forty, 0, 3), 256, 0, 44,
         std::string("\x03\0\0\0", 4) + forty},
        {"block larger than the buffer", 1, cfgtest::configReply(1, std::string(22, 'x')), 16,
         static_cast<int>(0x80000206), 22, ""},
        {"refused", 2, cfgtest::configReply(2, "data", 1), 256, static_cast<int>(0x80000019), 0, ""},
        {"busy", 3, cfgtest::configReply(3, "data", 2), 256, static_cast<int>(0x80000202), 0, ""},
        {"other status", 4, cfgtest::configReply(4, "data", 5), 256, 0, 0, ""},
        {"no data", 5, cfgtest::configReply(5, ""), 256, static_cast<int>(0x80000015), 0, ""},
        {"type 210 refusal still copies", 210, makePacket(0x83, "seven", {{8, 8}}), 256,
         static_cast<int>(0x80000019), 5, "seven"},
        {"type 210 accepted", 210, makePacket(0x83, "seven", {{8, 0}}), 256, 0, 5, "seven"},
    };
    for (const Case& c : cases) {
        const Read read = readAnswered(f, c.type, c.reply, c.bufferLength);
        EXPECT_EQ(c.result, read.result) << c.what;
        EXPECT_EQ(c.returned, read.returned) << c.what;
        EXPECT_EQ(c.copied, read.buffer.substr(0, c.copied.size())) << c.what;
    }
}

TEST(ConfigTransactions, ReadRequestCarriesTypeAndExtraValue)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    char buffer[64];
    int returned = 0;
    auto query = std::async(std::launch::async,
                            [&] { return f.config.QueryConfig(f.device, 26, 7, buffer, 64, &returned, kWait); });
    const std::string request = f.nextRequest(0xA3);
    ASSERT_EQ(32u, request.size());
    EXPECT_EQ("config", request.substr(8, 6));
    EXPECT_EQ(26, request[16]);
    EXPECT_EQ(7, request[24]);
    f.fake.sendBytes(cfgtest::configReply(26, "ok"));
    EXPECT_EQ(0, query.get());
}

TEST(ConfigTransactions, NoWaitAndTimeOutLeaveNoChannelOpen)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    std::string buffer(64, '\x55');
    int returned = -5;
    EXPECT_EQ(0, f.config.QueryConfig(f.device, 0, 0, &buffer[0], 64, &returned, 0));
    EXPECT_EQ(0, returned);
    EXPECT_FALSE(f.nextRequest(0xA3).empty());
    // A late reply to the unawaited read goes nowhere; the answered read
    // behind it on the same link shows it was handled.
    f.fake.sendBytes(cfgtest::configReply(0, "late"));
    EXPECT_EQ(0, readAnswered(f, 1, cfgtest::configReply(1, "next")).result);
    EXPECT_EQ(std::string(64, '\x55'), buffer);

    EXPECT_EQ(static_cast<int>(0x80000002), f.config.QueryConfig(f.device, 0, 0, &buffer[0], 64, &returned, 100));
    EXPECT_FALSE(f.nextRequest(0xA3).empty()) << "the unanswered request";
    // Neither read left its channel open: a third read of the type goes out and is answered.
    const Read read = readAnswered(f, 0, cfgtest::configReply(0, "third"));
    EXPECT_EQ(0, read.result);
    EXPECT_EQ("third", read.buffer.substr(0, 5));
}

TEST(ConfigTransactions, WriteSendsTheBlockAndDoesNotWait)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    const std::string block = "0123456789";
    EXPECT_EQ(0, f.config.SetupConfig(f.device, 26, 2, block.data(), static_cast<int>(block.size())));
    std::string request = f.nextRequest(0xC1);
    ASSERT_EQ(32 + block.size(), request.size());
    EXPECT_EQ(26, request[16]);
    EXPECT_EQ(2, request[24]);
    EXPECT_EQ(block, request.substr(32));

    // A block read of type 13 goes back unchanged: its sub-index into the header.
    const std::string prefixed = std::string("\x03\0\0\0", 4) + "body";
    EXPECT_EQ(0, f.config.SetupConfig(f.device, 13, 0, prefixed.data(), static_cast<int>(prefixed.size())));
    request = f.nextRequest(0xC1);
    EXPECT_EQ(3, request[20]);
    EXPECT_EQ("body", request.substr(32));
}
