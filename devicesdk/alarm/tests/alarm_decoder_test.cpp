// The alarm decoder's framework, state and bitmask alarms: every row of its
// tables, the drops and the per-group merging of devices with many channels.
#include <cstdint>
#include <gtest/gtest.h>

#include "devicesdk/CoreManager.h"

#include "AlarmFixture.h"
#include "ListenBinding.h"
#include "alarm/AlarmDeal.h"
#include "alarm/ListenRequests.h"
#include "rpc/JsonTime.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "devicesdk/PointStateSdk.h"

using namespace alarmtest;

namespace {

void* typeArg(int type) { return reinterpret_cast<void*>(intptr_t{type}); }

std::vector<unsigned char> seq(int n, int from = 1)
{
    std::vector<unsigned char> out(n);
    for (int i = 0; i < n; ++i) out[i] = static_cast<unsigned char>(from + i);
    return out;
}

std::vector<unsigned char> cat(std::vector<unsigned char> a, const std::vector<unsigned char>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Case {
    const char* name;
    int type;
    std::vector<unsigned char> payload;
    std::vector<std::pair<int, unsigned char>> header;
    int channels;
    int inputs;
    int command; // -1: dropped
    std::vector<unsigned char> buffer;
};

const uint32_t kMask = 0x80018005u; // bits 0, 2, 15, 16, 31

std::vector<Case> cases()
{
    std::vector<unsigned char> block = seq(56);
    std::vector<unsigned char> items = seq(24);
    return {
        // State alarms (listening in mode 0).
        {"state block", 0, block, {}, 4, 4, 0x1100, block},
        {"state block short", 0, seq(55), {}, 4, 4, -1, {}},
        {"type 1 copies 4 bytes", 1, seq(4), {}, 4, 4, 0x1103, seq(4)},
        {"type 2 widens its byte", 2, {0xFE}, {}, 4, 4, 0x1102, {0xFE, 0, 0, 0}},
        {"type 3 copies 16 bytes", 3, seq(16), {}, 4, 4, 0x1101, seq(16)},
        {"type 4 spreads 16 bits", 4, {0x05, 0x80}, {}, 4, 4, 0x1104, bits(0x8005, 16)},
        {"type 5 copies 16 bytes", 5, seq(16), {}, 4, 4, 0x1105, seq(16)},
        {"type 5 long", 5, seq(17), {}, 4, 4, -1, {}},
        {"type 15 is not delivered", 15, seq(16), {}, 4, 4, -1, {}},
        // Handlers of their own.
        {"101 sub-command 5", 101, le32(0x01020304), {{8, 5}, {20, 0x34}, {21, 0x12}}, 4, 4, 0x2133,
         cat(cat(le32(12), le32(0x1234)), le32(0x01020304))},
        {"101 sub-command 5 short", 101, seq(3), {{8, 5}}, 4, 4, -1, {}},
        {"119 carries nothing", 119, seq(7), {}, 4, 4, 0x2118, {}},
        {"120 carries nothing", 120, {}, {}, 4, 4, 0x2117, {}},
        {"129 text", 129, {'a', 'b', 'c'}, {}, 4, 4, 0x3005, {'a', 'b', 'c'}},
        {"256 items", 256, items, {}, 4, 4, 0x210E, cat(cat(le32(3), items), std::vector<unsigned char>(136))},
        {"256 not a multiple of 8", 256, seq(12), {}, 4, 4, -1, {}},
        {"256 over 128 bytes", 256, seq(136), {}, 4, 4, -1, {}},
        {"300 without an event parser", 300, {'{', '}'}, {}, 4, 4, 0, {}},
        // The mask path.
        {"mask not 4 bytes", 105, seq(5), {}, 4, 4, -1, {}},
        {"mask type outside the table", 108, le32(kMask), {}, 4, 4, -1, {}},
        {"101 inputs", 101, le32(kMask), {{8, 1}}, 4, 4, 0x2101, bits(kMask, 16)},
        {"102 channels", 102, le32(kMask), {}, 4, 4, 0x2102, bits(kMask, 16)},
        {"103 channels", 103, le32(kMask), {}, 4, 4, 0x2103, bits(kMask, 16)},
        {"104 channels", 104, le32(kMask), {}, 4, 4, 0x2104, bits(kMask, 16)},
        {"122 channels", 122, le32(kMask), {}, 4, 4, 0x2122, bits(kMask, 16)},
        {"few channels, group 1", 102, le32(kMask), {{13, 1}}, 16, 4, -1, {}},
        {"105", 105, le32(kMask), {}, 4, 4, 0x2105, bits(kMask, 16)},
        {"106", 106, le32(kMask), {}, 4, 4, 0x2106, bits(kMask, 1)},
        {"107", 107, le32(kMask), {}, 4, 4, 0x2107, bits(kMask, 32)},
        {"110", 110, le32(kMask), {}, 4, 4, 0x210A, bits(kMask, 16)},
        {"111", 111, le32(kMask), {}, 4, 4, 0x210B, bits(kMask, 16)},
        {"112", 112, le32(kMask), {}, 4, 4, 0x210C, bits(kMask, 16)},
        {"115", 115, le32(kMask), {}, 4, 4, 0x2111, bits(kMask, 16)},
        {"116", 116, le32(kMask), {}, 4, 4, 0x2112, bits(kMask, 16)},
        {"130 keeps the mask", 130, le32(kMask), {}, 4, 4, 0x211E, le32(kMask)},
        // Many channels: the group's mask, the others as the device last reported.
        {"40 channels, group 0", 103, le32(kMask), {}, 40, 4, 0x2103, cat(bits(kMask, 32), std::vector<unsigned char>(8))},
        {"group 128 is out of range", 103, le32(kMask), {{13, 128}}, 4096, 4, -1, {}},
    };
}

TEST(AlarmDecoder, EveryRowOfTheTables)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        devsdktest::CoreManager manager;
        AlarmDevice device;
        device.channels = c.channels;
        device.inputs = c.inputs;
        AlarmChannel channel(&device);
        Packet p = packet(c.payload, c.header);
        const int result = CAlarmDeal::DeviceStateFunc(&channel, p.payload(), p.length(), typeArg(c.type), &manager);
        const auto delivered = drain(manager);
        if (c.command < 0) {
            EXPECT_EQ(-1, result);
            EXPECT_TRUE(delivered.empty());
            continue;
        }
        EXPECT_EQ(1, result);
        ASSERT_EQ(1u, delivered.size());
        EXPECT_EQ(c.command, delivered[0].command);
        EXPECT_EQ(c.buffer, delivered[0].buffer);
        EXPECT_EQ("192.168.1.108", delivered[0].ip);
        EXPECT_EQ(37777, delivered[0].port);
    }
}

TEST(AlarmDecoder, HeaderOnlyStateOfType261)
{
    devsdktest::CoreManager manager;
    AlarmDevice device;
    AlarmChannel channel(&device);
    Packet p = packet({}, {{15, 0x5A}});
    EXPECT_EQ(1, CAlarmDeal::DeviceStateFunc(&channel, p.bytes.data(), 32, typeArg(261), &manager));
    const auto delivered = drain(manager);
    ASSERT_EQ(1u, delivered.size());
    EXPECT_EQ(0x2113, delivered[0].command);
    EXPECT_EQ(std::vector<unsigned char>{0x5A}, delivered[0].buffer);
}

TEST(AlarmDecoder, GroupsOfManyChannelsKeepTheirLastState)
{
    devsdktest::CoreManager manager;
    AlarmDevice device;
    device.channels = 70;
    AlarmChannel channel(&device);
    Packet group0 = packet(le32(0x1), {{13, 0}});
    Packet group2 = packet(le32(0x2), {{13, 2}});
    ASSERT_EQ(1, CAlarmDeal::DeviceStateFunc(&channel, group0.payload(), 4, typeArg(122), &manager));
    ASSERT_EQ(1, CAlarmDeal::DeviceStateFunc(&channel, group2.payload(), 4, typeArg(122), &manager));
    const auto delivered = drain(manager);
    ASSERT_EQ(2u, delivered.size());
    std::vector<unsigned char> expected(70);
    expected[0] = 1;
    EXPECT_EQ(expected, delivered[0].buffer);
    expected[65] = 1; // group 2, bit 1
    EXPECT_EQ(expected, delivered[1].buffer);
    EXPECT_EQ(0x1u, device.masks[4][0]);
    EXPECT_EQ(0x2u, device.masks[4][2]);
}

TEST(AlarmDecoder, CountsBeyond128GroupsAreBounded)
{
    devsdktest::CoreManager manager;
    AlarmDevice device;
    device.channels = 100000;
    AlarmChannel channel(&device);
    Packet p = packet(le32(kMask), {{13, 127}});
    ASSERT_EQ(1, CAlarmDeal::DeviceStateFunc(&channel, p.payload(), 4, typeArg(104), &manager));
    const auto delivered = drain(manager);
    ASSERT_EQ(1u, delivered.size());
    ASSERT_EQ(4096u, delivered[0].buffer.size());
    EXPECT_EQ(1, delivered[0].buffer[127 * 32 + 31]);
}

TEST(AlarmDecoder, JsonEventsGoThroughTheInstalledParser)
{
    devsdktest::CoreManager manager;
    AlarmDevice device;
    AlarmChannel channel(&device);
    const AlarmEventParser saved = g_AlarmEventParser;
    g_AlarmEventParser.ParseEventInfo = [](const char* text, unsigned int length, int* command, void** buffer,
                                           int* bufferLength) {
        if (std::string(text, length) != "{\"Code\":\"X\"}") return false;
        *command = 0x2191;
        *buffer = CManager::NewAlarmBuffer(0x2191, 8);
        *bufferLength = 8;
        return true;
    };
    const std::string event = "{\"Code\":\"X\"}";
    Packet p = packet(std::vector<unsigned char>(event.begin(), event.end()));
    EXPECT_EQ(1, CAlarmDeal::DeviceStateFunc(&channel, p.payload(), p.length(), typeArg(300), &manager));
    Packet bad = packet({'{'});
    EXPECT_EQ(1, CAlarmDeal::DeviceStateFunc(&channel, bad.payload(), bad.length(), typeArg(300), &manager));
    g_AlarmEventParser = saved;
    const auto delivered = drain(manager);
    ASSERT_EQ(2u, delivered.size());
    EXPECT_EQ(0x2191, delivered[0].command);
    EXPECT_EQ(8u, delivered[0].length);
    EXPECT_EQ(0, delivered[1].command);
    EXPECT_TRUE(delivered[1].buffer.empty());
}

TEST(AlarmDecoder, JsonEventsBecomeTheEventStreamsRecords)
{
    devsdktest::CoreManager manager;
    AlarmDevice device;
    AlarmChannel channel(&device);
    const AlarmEventParser saved = g_AlarmEventParser;
    apimodules::BindListenRequests();
    const std::string event = R"({"Code":"HotPlug","Action":"Start","Data":{"Action":"Remove","Device":"sda1"}})";
    Packet p = packet(std::vector<unsigned char>(event.begin(), event.end()));
    EXPECT_EQ(1, CAlarmDeal::DeviceStateFunc(&channel, p.payload(), p.length(), typeArg(300), &manager));
    g_AlarmEventParser = saved;
    g_ListenRequests = {};
    const auto delivered = drain(manager);
    ASSERT_EQ(1u, delivered.size());
    EXPECT_EQ(0x2191, delivered[0].command);
    ASSERT_EQ(sizeof(tagALARM_HOTPLUG_INFO), delivered[0].length);
    tagALARM_HOTPLUG_INFO record;
    memcpy(&record, delivered[0].buffer.data(), sizeof record);
    EXPECT_EQ(0, record.bStopped);
    EXPECT_EQ(2, record.emAction);
    EXPECT_STREQ("sda1", record.szDevice);
}

TEST(AlarmDecoder, NoChannelManagerOrDeviceDropsTheAlarm)
{
    devsdktest::CoreManager manager;
    AlarmDevice device;
    AlarmChannel channel(&device);
    AlarmChannel orphan(nullptr);
    unsigned char payload[4] = {1, 0, 0, 0};
    EXPECT_EQ(-1, CAlarmDeal::DeviceStateFunc(nullptr, payload, 4, typeArg(1), &manager));
    EXPECT_EQ(-1, CAlarmDeal::DeviceStateFunc(&channel, payload, 4, typeArg(1), nullptr));
    EXPECT_EQ(-1, CAlarmDeal::DeviceStateFunc(&orphan, payload, 4, typeArg(1), &manager));
    EXPECT_TRUE(drain(manager).empty());
}

} // namespace
