// Capability answers by ability type against the stand-in device, and the
// readers of the capability texts.
#include "devicesdk/CoreManager.h"
#include <cstring>
#include <future>
#include <string>
#include <vector>

#include "CapabilityReaders.h"
#include "ConfigTestSupport.h"
#include "ScriptedDevice.h"
#include "qxdvr/dvrinterface.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::ConfigFixture;

namespace {

using sdktest::kWait;

std::vector<uint32_t> functionMasks(ConfigFixture& f, const std::string& text, int* result)
{
    std::vector<uint32_t> masks(512, 0xEEEEEEEE);
    int returned = 0;
    auto query = std::async(std::launch::async, [&] {
        return f.config.GetDevFunctionInfo(f.device, 26, reinterpret_cast<char*>(masks.data()), 2048, &returned, kWait);
    });
    const std::string request = f.nextRequest(0xA4);
    EXPECT_EQ(26, request[8]);
    f.fake.sendBytes(cfgtest::systemInfoReply(26, text));
    *result = query.get();
    if (*result >= 0) {
        EXPECT_EQ(2048, returned);
    }
    return masks;
}

} // namespace

TEST(Capabilities, LoginKeepsTheDevicesFunctionBlock)
{
    const struct {
        const char* list;
        std::vector<std::pair<int, uint32_t>> masks;
    } cases[] = {
        {"FTP:1:Record,Snap&&SNAP:1:SIZE", {{0, 3}, {15, 1}, {20, 7}, {2, 0}}},
        {"", {{0, 0}, {20, 0}}}, // an empty answer leaves the record unknown
    };
    for (const auto& c : cases) {
        devsdktest::CoreManager manager;
        devsdktest::FakeDevice fake;
        fake.setFunctionList(c.list);
        afk_device_s* device = cfgtest::loginWithChannels(manager, fake, 4);
        ASSERT_NE(nullptr, device) << c.list;
        std::vector<uint32_t> record(512, 0xEEEEEEEE);
        device->get_info(device, 59, record.data());
        for (const auto& expected : c.masks) EXPECT_EQ(expected.second, record[expected.first]) << c.list;
        manager.Uninit();
    }
}

TEST(Capabilities, FunctionBlockFromTheDeviceText)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    struct Case {
        const char* text;
        std::vector<std::pair<int, uint32_t>> masks;
    } cases[] = {
        {"FTP:1:Record,Snap&&SNAP:1:SIZE", {{0, 3}, {15, 1}, {20, 7}, {2, 0}}},
        {"SCHEDULE:1:", {{20, 7}}},
        {"SCHEDULE:1:Prerecord", {{20, 2}}},
        {"SCHEDULE", {{20, 0}}},
        {"ftp:1:record&&&&NTP:1:AdjustSysTime", {{0, 1}, {2, 0}}},
        {"STORE POSITION:1:ftp,DISK,U,?", {{13, (1u << 0) | (1u << 16) | (1u << 17) | (1u << 4)}}},
    };
    for (const Case& c : cases) {
        int result = -7;
        const auto masks = functionMasks(f, c.text, &result);
        EXPECT_EQ(0, result) << c.text;
        for (const auto& expected : c.masks) EXPECT_EQ(expected.second, masks[expected.first]) << c.text << " mask " << expected.first;
        EXPECT_EQ(0u, masks[511]);
    }
    int returned = 0;
    std::vector<char> small(2047);
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.GetDevFunctionInfo(f.device, 26, small.data(), 2047, &returned, kWait));
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.GetDevFunctionInfo(f.device, 2, small.data(), 2047, &returned, kWait));
}

TEST(Capabilities, RecordKindsComeFromTheTextProtocol)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    devsdktest::ScriptedDevice device(f.fake);
    device.answerText("Record.General", "IsGeneralRecord:1\r\nIsAlarmRecord:0\r\nIsMoveDetectRecord:1\r\n"
                                        "IsLocalStore:1\r\nIsRemoteStore:2\r\nIsRedunancyStore:1\r\n");
    device.start();
    unsigned int mask = 99;
    f.config.GetFunctionMsk(29, "ignored", &mask, f.device, kWait);
    EXPECT_EQ((1u << 0) | (1u << 2) | (1u << 3) | (1u << 7) | (1u << 5), mask)
        << "reading stops at the first missing key";

    // Each value is a byte, as atoi's cast made it: 256 is 0 (off), 258 is 2.
    device.answerText("Record.General", "IsGeneralRecord:256\r\nIsAlarmRecord:-1\r\nIsMoveDetectRecord:0\r\n"
                                        "IsLocalStore:0\r\nIsRemoteStore:258\r\nIsRedunancyStore:0\r\nIsLocalurgentStore:0\r\n");
    mask = 99;
    f.config.GetFunctionMsk(29, "ignored", &mask, f.device, kWait);
    EXPECT_EQ((1u << 1) | (1u << 7), mask);
}

TEST(Capabilities, LoginValuesPartitionsAndResolutions)
{
    ConfigFixture f(40);
    ASSERT_NE(nullptr, f.device);
    std::vector<char> buffer(8192);
    int returned = 0;
    EXPECT_EQ(0, f.config.GetDevFunctionInfo(f.device, 1, buffer.data(), 4, &returned, kWait));
    EXPECT_EQ(4, returned);
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.GetDevFunctionInfo(f.device, 337, buffer.data(), 6275, &returned, kWait));

    // Types answered from one system-information read.
    auto ask = [&](int type, int length, int infoType, const std::string& reply) {
        auto query = std::async(std::launch::async, [&] {
            return f.config.GetDevFunctionInfo(f.device, type, buffer.data(), length, &returned, kWait);
        });
        EXPECT_EQ(infoType, f.nextRequest(0xA4)[8]);
        f.fake.sendBytes(cfgtest::systemInfoReply(infoType, reply));
        return query.get();
    };
    EXPECT_EQ(0, ask(321, 40, 33, "support_part:1\r\nmax_partnum:4\r\n"));
    int32_t values[4];
    memcpy(values, buffer.data(), 8);
    EXPECT_EQ(1, values[0]);
    EXPECT_EQ(4, values[1]);
    EXPECT_EQ(0, ask(289, 48, 27, "1::8::16"));
    memcpy(values, buffer.data(), 16);
    EXPECT_EQ(1, values[0]);
    EXPECT_EQ(16, values[2]);
    EXPECT_EQ(0, values[3]);
    EXPECT_EQ(48, returned);

    // 40 channels: 32 are read, one configuration read each.
    auto resolutions = std::async(std::launch::async, [&] {
        return f.config.GetDevFunctionInfo(f.device, 337, buffer.data(), 6276, &returned, kWait);
    });
    for (int channel = 1; channel <= 32; ++channel) {
        const std::string request = f.nextRequest(0x83);
        ASSERT_EQ(channel, request[8]) << "channel";
        EXPECT_EQ(2, request[9]) << "kind";
        f.fake.sendBytes(devsdktest::makePacket(0x83, "MainResolution:3&25\r\nMainResolution:40&7\r\nExtraResolution_1:5\r\n"));
    }
    EXPECT_EQ(1, resolutions.get());
    EXPECT_EQ(6276, returned);
    int32_t channels;
    memcpy(&channels, buffer.data(), 4);
    EXPECT_EQ(32, channels);
    EXPECT_EQ(25, buffer[4 + 192 * 31 + 3]);
    EXPECT_EQ(5, buffer[4 + 192 * 31 + 32 + 5]);
}

TEST(CapabilityReaders, KeyLines)
{
    struct Case {
        const char* text;
        const char* key;
        int size;
        int result;
        const char* value;
    } cases[] = {{"support_part:1\r\nmax_partnum:4", "max_partnum", 16, 1, "4"},
                 {"UTCTime:5\r\nTime:6\r\n", "Time", 16, -3, ""},
                 {"Time:123456\r\n", "Time", 6, 0, ""},
                 {"Time:123456\r\n", "Date", 16, -1, ""},
                 {"x", nullptr, 16, -2, ""}};
    for (const Case& c : cases) {
        char value[16] = {};
        EXPECT_EQ(c.result, cfgcaps::GetValueFormNewPacket(c.text, c.key, value, c.size)) << c.text;
        EXPECT_STREQ(c.value, value);
    }
}

TEST(Capabilities, IntelligentTrackingFromTheServiceList)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    devsdktest::ScriptedDevice device(f.fake);
    device.start();
    struct Case {
        std::string reply;
        int result;
    } cases[] = {
        {"{ \"result\" : true, \"params\" : { \"service\" : [ \"magicBox\", \"devIntelliTracker\" ] } }", 1},
        {"{ \"result\" : true, \"params\" : { \"service\" : [ \"DevIntelliTracker\" ] } }", static_cast<int>(0x80000015)},
        {"{ \"result\" : true, \"params\" : { \"service\" : [] } }", static_cast<int>(0x80000015)},
        {"{ \"result\" : false, \"params\" : { \"service\" : [ \"devIntelliTracker\" ] } }", static_cast<int>(0x80000015)},
    };
    for (const Case& c : cases) {
        device.answerJson("system.listService", c.reply);
        unsigned char answer[4] = {9, 9, 9, 9};
        int returned = -1;
        EXPECT_EQ(c.result, f.config.GetDevFunctionInfo(f.device, 369, reinterpret_cast<char*>(answer), 4, &returned, kWait))
            << c.reply;
        EXPECT_EQ(c.result == 1 ? 4 : 0, returned);
        if (c.result == 1) {
            EXPECT_EQ(1, answer[0]);
            EXPECT_EQ(0, answer[3]);
        }
    }
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(device.jsonRequests(), &failed)) << failed;
}
