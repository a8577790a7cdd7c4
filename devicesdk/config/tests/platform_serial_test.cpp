// Platform blocks by command and the transparent serial port's state against
// the stand-in device: the room a reply needs, a wait of 0, the write that
// is not awaited, and the serial key lines with their missing keys.
#include <cstdint>
#include <cstring>
#include <future>
#include <string>

#include "ChannelRecords.h"
#include "ConfigTestSupport.h"
#include "devicesdk/DeviceSdk.h"
#include "qxdvr/dvrinterface.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::ConfigFixture;
using devsdktest::makePacket;

namespace {

using sdktest::kWait;

struct PlatformRead {
    int result;
    unsigned int returned;
    std::string buffer;
};

PlatformRead readPlatform(ConfigFixture& f, unsigned int command, int sub, size_t size, const std::string& reply)
{
    PlatformRead read{0, 77, std::string(size, '\x55')};
    auto query = std::async(std::launch::async, [&] {
        return f.config.GetPlatFormInfo(f.device, command, sub, 0, &read.buffer[0], static_cast<unsigned int>(size),
                                        &read.returned, kWait);
    });
    const std::string request = f.nextRequest(0xA3);
    EXPECT_EQ(command, static_cast<unsigned char>(request[16]));
    f.fake.sendBytes(reply);
    read.result = query.get();
    return read;
}

// The serial port reply: port type at byte 8, the state query's selector 5
// at byte 9, the device's answer value at byte 10.
std::string serialReply(int portType, const std::string& lines, unsigned char value = 0)
{
    return makePacket(0x20, lines, {{8, static_cast<unsigned char>(portType)}, {9, 5}, {10, value}});
}

struct SerialRead {
    int result;
    QX_COMM_STATE state;
};

SerialRead readSerial(ConfigFixture& f, int portType, const std::string& reply)
{
    SerialRead read{0, {}};
    memset(&read.state, 0x7F, sizeof read.state);
    auto query =
        std::async(std::launch::async, [&] { return f.config.QueryTransComParams(f.device, portType, &read.state, kWait); });
    const std::string request = f.nextRequest(0x20);
    EXPECT_EQ(portType + 1, request[8]);
    EXPECT_EQ(5, request[9]);
    f.fake.sendBytes(reply);
    read.result = query.get();
    return read;
}

} // namespace

TEST(PlatformInfo, ReplyTooLargeIsNotCopiedAndTellsTheRoomNeeded)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    const PlatformRead large = readPlatform(f, 120, 3, 16, cfgtest::configReply(120, std::string(40, 'p')));
    EXPECT_EQ(static_cast<int>(0x80000003), large.result);
    EXPECT_EQ(40u, large.returned);
    EXPECT_EQ(std::string(16, '\0'), large.buffer);

    const PlatformRead fits = readPlatform(f, 120, 3, 64, cfgtest::configReply(120, "platform-block"));
    EXPECT_EQ(0, fits.result);
    EXPECT_EQ(14u, fits.returned);
    EXPECT_EQ("platform-block", fits.buffer.substr(0, 14));
    EXPECT_EQ(std::string(50, '\0'), fits.buffer.substr(14));
}

TEST(PlatformInfo, ArgumentChecksAndAWaitOfZero)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    char buffer[32];
    unsigned int returned = 9;
    afk_device_s* stranger = reinterpret_cast<afk_device_s*>(&returned);
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.GetPlatFormInfo(f.device, 1, 0, 0, nullptr, 32, &returned, kWait));
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.GetPlatFormInfo(f.device, 1, 0, 0, buffer, 32, nullptr, kWait));
    memset(buffer, 1, sizeof buffer);
    EXPECT_EQ(static_cast<int>(0x80000004), f.config.GetPlatFormInfo(stranger, 1, 0, 0, buffer, 32, &returned, kWait));
    EXPECT_EQ(0u, returned);
    EXPECT_EQ(std::string(32, '\0'), std::string(buffer, 32));
    EXPECT_EQ(static_cast<int>(0x80000004), f.config.SetPlatFormInfo(stranger, 1, 0, 0, buffer, 4, kWait));
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.SetPlatFormInfo(f.device, 1, 0, 0, buffer, 0, kWait));
    QX_COMM_STATE state{};
    EXPECT_EQ(static_cast<int>(0x80000004), f.config.QueryTransComParams(stranger, 0, &state, kWait));
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryTransComParams(f.device, 0, nullptr, kWait));

    // A wait of 0 sends the request and closes the channel at once.
    returned = 5;
    EXPECT_EQ(0, f.config.GetPlatFormInfo(f.device, 121, 2, 0, buffer, 32, &returned, 0));
    EXPECT_EQ(0u, returned);
    EXPECT_EQ(121, static_cast<unsigned char>(f.nextRequest(0xA3)[16]));
    auto platform = cfgrec::SearchChannel(nullptr, nullptr, 5, 121, 2);
    EXPECT_EQ(0, f.device->channel_is_opened(f.device, 2, &platform));
    EXPECT_EQ(0, f.config.QueryTransComParams(f.device, 1, &state, 0));
    EXPECT_FALSE(f.nextRequest(0x20).empty());
    auto serial = cfgrec::SearchChannel(nullptr, nullptr, 16, 1, 1);
    EXPECT_EQ(0, f.device->channel_is_opened(f.device, 2, &serial));
    // The next read of that block is accepted: nothing of the first stayed open.
    const PlatformRead next = readPlatform(f, 121, 2, 32, cfgtest::configReply(121, "next"));
    EXPECT_EQ(0, next.result);
    EXPECT_EQ("next", next.buffer.substr(0, 4));
}

TEST(PlatformInfo, WriteSendsTheBlockWithoutWaiting)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    const std::string block = "platform-settings";
    EXPECT_EQ(0, f.config.SetPlatFormInfo(f.device, 131, 4, 0, block.data(), static_cast<unsigned int>(block.size()),
                                          kWait));
    const std::string request = f.nextRequest(0xC1);
    ASSERT_GE(request.size(), 32 + block.size());
    EXPECT_EQ(131, static_cast<unsigned char>(request[16]));
    EXPECT_EQ(block, request.substr(32, block.size()));
}

TEST(SerialPortState, KeyLinesBecomeTheState)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    const int kMissing = static_cast<int>(0x8000015a);
    struct Case {
        const char* what;
        std::string reply;
        int result;
        QX_COMM_STATE state;
    } cases[] = {
        {"open", serialReply(1, "States:1\r\nBaudBase:9600\r\nDataBits:8\r\nStopBits:1\r\nParity:2\r\n"), 0,
         {1, 9600, 8, 1, 2, {}}},
        {"closed: the rest stays zero", serialReply(1, "States:0\r\nBaudBase:9600\r\n"), 0, {}},
        {"no parity", serialReply(1, "States:1\r\nBaudBase:4800\r\nDataBits:7\r\nStopBits:2\r\n"), kMissing,
         {1, 4800, 7, 2, 0, {}}},
        {"no state", serialReply(1, "BaudBase:4800\r\n"), kMissing, {}},
        {"refused", serialReply(1, "States:1\r\n", 2), static_cast<int>(0x80000019), {}},
        // Longer than the 256-byte reply buffer: cut there and still terminated.
        {"oversize", serialReply(1, "States:1\r\nBaudBase:19200\r\nDataBits:8\r\nStopBits:1\r\n" + std::string(400, 'z') +
                                        "\r\nParity:1\r\n"),
         kMissing, {1, 19200, 8, 1, 0, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SerialRead read = readSerial(f, 1, c.reply);
        EXPECT_EQ(c.result, read.result);
        if (c.result == 0 || c.result == kMissing) {
            EXPECT_EQ(0, memcmp(&c.state, &read.state, sizeof read.state));
        }
    }
}
