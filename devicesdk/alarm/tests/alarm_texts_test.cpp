// Key-value alarm texts: each handler's buffer against a record built from
// its offsets, its drop conditions and the lookups' edge cases.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "AlarmFixture.h"
#include "alarm/AlarmDeal.h"

using namespace alarmtest;

namespace {

using Bytes = std::vector<unsigned char>;

struct Layout {
    Bytes bytes;
    explicit Layout(size_t size) : bytes(size) {}
    Layout& i32(size_t at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(v >> (8 * i));
        return *this;
    }
    Layout& u8(size_t at, unsigned char v)
    {
        bytes[at] = v;
        return *this;
    }
    Layout& time(size_t at, uint32_t y, uint32_t mo, uint32_t d, uint32_t h, uint32_t mi, uint32_t s)
    {
        return i32(at, y).i32(at + 4, mo).i32(at + 8, d).i32(at + 12, h).i32(at + 16, mi).i32(at + 20, s);
    }
    Layout& text(size_t at, const std::string& t)
    {
        std::copy(t.begin(), t.end(), bytes.begin() + static_cast<long>(at));
        return *this;
    }
    Layout& f32(size_t at, float v)
    {
        memcpy(&bytes[at], &v, sizeof v);
        return *this;
    }
};

const std::string kTime = "Time:2026-12-18 10:20:30\r\n";

struct TextCase {
    const char* name;
    int type;
    std::string text;
    int command; // -1: dropped
    Bytes buffer;
    int channels = 4;
};

std::vector<TextCase> textCases()
{
    return {
        {"113 ability", 113, "DecoderAbility:7\r\n\r\n", 0x210F, {7}},
        {"113 two bytes give 0", 113, "ab", 0x210F, {0}},
        {"113 closing bytes cut before the lookup", 113, "DecoderAbility:7\r\n", 0x210F, {0}},
        {"114 fiber states", 114, "FiberState:1\r\nFiberState:0\r\nFiberState:3\r\n", 0x2110,
         Layout(260).i32(0, 3).u8(4, 1).u8(6, 3).bytes},
        {"117 idle DSP reads nothing more", 117, "DSPState:0\r\nErrorID:3\r\n", 0x2114, Layout(40).bytes},
        {"117 errors and channels", 117, "DSPState:2\r\nErrorID:1&33&-1\r\nDecodeChannel:1&32&33&64&65&0\r\n", 0x2114,
         Layout(40).i32(0, 2).i32(4, 0x80000002u).i32(8, 0x80000001u).i32(12, 0x80000001u).bytes},
        {"117 channels need the error list", 117, "DSPState:2\r\nDecodeChannel:1\r\n", 0x2114,
         Layout(40).i32(0, 2).bytes},
        {"118 channels up to the device's count", 118, "Channel:5\r\nChannel:6\r\nChannel:7\r\n\r\n", 0x2116,
         Layout(32).i32(0, 5).i32(16, 6).bytes, 2},
        {"118 short payload", 118, "ab", 0x2116, {}},
        {"118 no channel", 118, "State:1\r\n\r\n", 0x2116, {}},
        {"132 state", 132, "State:9\r\n", 0x211F, Layout(32).u8(0, 9).bytes},
        {"264 state", 264, "State:4\r\n", 0x211D, Layout(32).u8(0, 4).bytes},
        {"262 position state", 262, "PosState:2\r\n", 0x2115, {2}},
        {"262 without its key", 262, "State:2\r\n", -1, {}},
        {"274 channel numbers", 274, "Channel:1,5,9\r\n", 0x212F, Layout(164).i32(0, 3).u8(4, 1).u8(5, 5).u8(6, 9).bytes},
        {"283 index", 283, "index:12\r\n", 0x2144, Layout(8).i32(0, 8).i32(4, 12).bytes},
        {"283 under 4 bytes", 283, "a:1", -1, {}},
        {"142 timeout", 142, "Timeout:1\r\n", 0x213B, {}},
        {"142 other value", 142, "Timeout:2\r\n", 0, {}},
        // Start and stop alarms with a time.
        {"138 access", 138, "Channel:3\r\nAction:stop\r\n" + kTime + "IPAddress:10.0.0.9\r\n", 0x2132,
         Layout(296).i32(4, 3).i32(8, 1).time(12, 2026, 12, 18, 10, 20, 30).text(36, "10.0.0.9").bytes},
        {"138 another action", 138, "Action:Pause\r\n", 0x2132, Layout(296).i32(8, 0xFFFFFFFFu).bytes},
        {"138 under 5 bytes", 138, "A:1\r", -1, {}},
        {"139 battery", 139, "Action:STOP\r\nPercent:15\r\n" + kTime, 0x2134,
         Layout(40).i32(0, 40).i32(4, 1).i32(8, 15).time(12, 2026, 12, 18, 10, 20, 30).bytes},
        {"139 another action leaves 0", 139, "Action:Pause\r\nPercent:15\r\n", 0x2134,
         Layout(40).i32(0, 40).i32(8, 15).bytes},
        {"139 chain out of order", 139, "Percent:15\r\nAction:Start\r\n", 0x2134, Layout(40).i32(0, 40).bytes},
        {"140 temperature", 140,
         "Action:Start\r\nName:Probe\r\nChannel:2\r\nTemperature:365\r\n" + kTime, 0x2135,
         Layout(104).i32(0, 104).text(4, "Probe").i32(68, 2).f32(76, 36.5f).time(80, 2026, 12, 18, 10, 20, 30).bytes},
        {"141 drive time", 141, "Action:Stop\r\nDriveTime:240\r\n" + kTime, 0x2136,
         Layout(36).i32(0, 36).i32(4, 1).i32(8, 240).time(12, 2026, 12, 18, 10, 20, 30).bytes},
        {"144 action beginning with Start", 144, "Action:Started\r\nDataFlux:77\r\n", 0x2160,
         Layout(36).i32(0, 36).i32(8, 77).bytes},
        {"145 stop", 145, "Action:Stop\r\n" + kTime, 0x2161,
         Layout(36).i32(0, 36).i32(4, 1).time(12, 2026, 12, 18, 10, 20, 30).bytes},
        {"146 fan", 146, "Action:Stop\r\nIndex:2\r\nName:Fan B\r\n", 0x2162,
         Layout(104).i32(0, 104).i32(4, 1).i32(8, 2).text(12, "Fan B").bytes},
        {"276 stream", 276, "Action:Start\r\nChannel:1\r\nStreamType:2\r\n" + kTime, 0x2137,
         Layout(40).i32(0, 40).i32(4, 1).i32(8, 1).i32(12, 2).time(16, 2026, 12, 18, 10, 20, 30).bytes},
        {"277 used", 277, "Action:start\r\nUsed:90\r\n", 0x2138, Layout(36).i32(0, 36).i32(8, 90).bytes},
        {"278 remote", 278, "Action:Start\r\nRemoteIP:192.168.100.200:1\r\nRemotePort:554\r\n", 0x2139,
         Layout(60).i32(0, 60).i32(4, 1).text(16, "192.168.100.200:").i32(32, 554).bytes},
        {"279 under 5 bytes", 279, "U:1", -1, {}},
        {"282 video analysis", 282, "AlarmTime:2026-1-2 3:4:5\r\nChannel:6\r\nVideoAnalyseRule:Tripwire\r\nAlarmState:1\r\n",
         0x2140, Layout(296).i32(0, 296).time(4, 2026, 1, 2, 3, 4, 5).i32(28, 6).text(32, "Tripwire").i32(292, 1).bytes},
        {"289 stop only when exact", 289, "Channel:4\r\nAction:stop\r\n", 0x2181, Layout(36).i32(0, 36).i32(4, 4).bytes},
        {"290 stop", 290, "Action:Stop\r\n" + kTime, 0x2183,
         Layout(32).i32(0, 32).time(4, 2026, 12, 18, 10, 20, 30).i32(28, 1).bytes},
        {"290 under 4 bytes", 290, "A:1", -1, {}},
        // Device and peripheral states.
        {"137 channel alarms", 137, "Channel:1\r\nAlarm:1\r\nLevel:3\r\nChannel:2\r\nAlarm:2\r\n", 0x2130,
         Layout(32).i32(0, 16).i32(4, 1).i32(8, 1).i32(12, 3).i32(16, 16).i32(20, 2).bytes},
        {"137 bounded by the channel count", 137, "Channel:1\r\nChannel:2\r\n", 0x2130,
         Layout(16).i32(0, 16).i32(4, 1).bytes, 1},
        {"137 no channel", 137, "Alarm:1\r\n", -1, {}},
        {"266 registration", 266, "Chan:3\r\nRegisteredState:Talking\r\n", 0x2127,
         Layout(68).i32(0, 3).u8(4, 4).bytes},
        {"267 storage group", 267,
         "Name:group-one-with-long-name\r\nType:1\r\nStatus:2\r\nMember:3,4\r\nCapacity:100\r\nRemainSpace:40\r\n"
         "Tank:5\r\nName:second\r\nType:1\r\n",
         0x2128,
         Layout(3268).i32(0, 1).text(4, "group-one-with-l").u8(20, 1).u8(21, 2).i32(24, 2).i32(28, 3).i32(32, 4)
             .i32(156, 100).i32(160, 40).i32(164, 5).bytes},
        {"272 both flags", 272, "Channel:2\r\nAlarmState:HighTemperature&&Smother\r\n", 0x212C,
         Layout(156).i32(24, 2).u8(28, 1).u8(29, 1).bytes},
        {"272 lower-case smother sets neither", 272, "AlarmState:smother\r\n", 0x212C, Layout(156).bytes},
        {"275 two items", 275,
         "Action:Start\r\nProtocol:RTMP\r\nPort:1935\r\nChannel:1\r\nAction:Stop\r\nProtocol:SIP\r\nChannel:2\r\n",
         0x2131,
         Layout(464).i32(0, 232).i32(4, 1).text(8, "RTMP").i32(200, 1935).i32(228, 1).i32(232, 232)
             .text(240, "SIP").i32(460, 2).bytes},
        {"280 disks", 280, "Channel:1\r\nHddNumber:2\r\nHddState:3\r\nChannel:4\r\nHddNumber:5\r\n", 0x213E,
         Layout(16).i32(0, 16).i32(4, 1).i32(8, 2).i32(12, 3).bytes},
        {"280 no complete item", 280, "Channel:1\r\n", 0, {}},
        {"281 mounts", 281, "MountDir:/mnt/a\r\nFSState:1\r\n", 0x213F,
         Layout(268).i32(0, 268).text(4, "/mnt/a").i32(264, 1).bytes},
        {"281 no complete item", 281, "MountDir:/mnt/a\r\n", 0, {}},
        {"294 call state", 294, "State:Emergencycall\r\nLock:1\r\nInfrared:2\r\n", 0x2185,
         Layout(16).i32(0, 16).i32(4, 3).i32(8, 1).i32(12, 2).bytes},
        {"302 detections", 302, "Channel:3\r\nMotionDetect:0\r\nLossDetect:1\r\nBlindDetect:x\r\n", 0x2187,
         Layout(24).i32(0, 24).i32(4, 3).i32(8, 1).i32(12, 2).bytes},
        // PTZ positions and traffic lanes.
        {"123 PTZ", 123,
         "PTZPan:10\r\nPTZTilt:20\r\nPTZZoom:3\r\nChannel:2\r\nPTZState:idle\r\nPTZAction:5\r\nPTZActionID:9\r\n"
         "IsEffectiveInTimeSection:1\r\n",
         0x2123, Layout(1028).i32(0, 2).i32(4, 10).i32(8, 20).i32(12, 3).u8(16, 2).u8(17, 5).u8(19, 1).i32(20, 9).bytes},
        {"123 without PTZPan", 123, "PTZTilt:20\r\nChannel:2\r\n", 0x2123, Layout(1028).bytes},
        {"125 coil fault", 125, "DriveWayID:4\r\nChannel:1\r\nTime:2026-1-2-3-4-5\r\nWindingID:7\r\nState:2\r\n", 0x2119,
         Layout(104).i32(0, 4).i32(4, 1).time(8, 2026, 1, 2, 3, 4, 5).i32(32, 2).i32(36, 1).i32(72, 1).bytes},
        {"125 without WindingID", 125, "DriveWayID:4\r\nChannel:1\r\nTime:2026-1-2-3-4-5\r\nState:2\r\n", 0x2119,
         Layout(104).i32(0, 4).time(8, 2026, 1, 2, 3, 4, 5).i32(36, 1).bytes},
        {"126 congestion", 126, "DriveWayID:4\r\nChannel:1\r\nTime:2026-1-2-3-4\r\nCongestionLevel:3\r\nState:1\r\n",
         0x211A, Layout(68).i32(0, 4).i32(4, 3).i32(32, 1).i32(36, 1).bytes},
        {"128 state", 128, "DriveWayID:4\r\nChannel:1\r\nTime:2026-1-2-3-4-5\r\nState:1\r\n", 0x211C,
         Layout(64).i32(0, 4).time(4, 2026, 1, 2, 3, 4, 5).i32(28, 1).i32(32, 1).bytes},
        {"271 lanes", 271, "Time:2026-1-2-3-4-5\r\nDirection:u-turn\r\nState:Normal\r\nDirection:TurnLeft\r\n", 0x212D,
         Layout(668).time(0, 2026, 1, 2, 3, 4, 5).i32(24, 1).u8(28, 4).u8(29, 2).bytes},
        {"271 without a time", 271, "Direction:TurnLeft\r\nState:Normal\r\n", 0x212D, Layout(668).bytes},
        // Vehicles and drivers.
        {"133 without its speed", 133, "SpeedAlarm:high\r\nSpeedLimit:60\r\n", -1, {}},
        {"270 without a crossing", 270, "SpeedAlarm:high\r\nSpeedLimit:60\r\nSpeed:82\r\n", -1, {}},
        {"135 card overlay", 135,
         "Channel:1\r\nCardEn:TRUE\r\nCardInfo:a|b\r\nCardRecTime:2026-1-2 3:4:5\r\nPreviewOverlayEn:false\r\n"
         "OverlayPos:rightbottom\r\nChannel:2\r\n\r\n",
         0x2124, Layout(352).i32(0, 1).i32(4, 1).text(8, "a\r\nb").time(264, 2026, 1, 2, 3, 4, 5).u8(292, 4).bytes},
        {"135 no complete entry", 135, "Channel:1\r\nCardEn:true\r\n\r\n", 0x2124, {}},
        {"135 under 3 bytes", 135, "ab", -1, {}},
        {"136 trades, the second entry's keys after its channel", 136,
         "Channel:1\r\nATMID:A7\r\nCardNo:6222\r\nTradetime:2026-1-2 3:4:5\r\nTradeType:2\r\nAmount:-50\r\n"
         "Channel:3\r\nAmount:9\r\n",
         0x2125,
         Layout(2244).i32(0, 2).i32(4, 1).text(8, "A7").text(40, "6222").text(72, "2026-1-2 3:4:5").i32(104, 2)
             .i32(108, static_cast<uint32_t>(-50)).i32(144, 3).i32(248, 9).bytes},
        {"136 bounded by a channel count of 1", 136, "Channel:1\r\nChannel:2\r\n", 0x2125,
         Layout(2244).i32(0, 1).i32(4, 1).bytes, 1},
        {"136 no channel", 136, "ATMID:A7\r\n", -1, {}},
        {"136 under 5 bytes", 136, "Ch:1", -1, {}},
        {"143 plate", 143, "PlateNumber:AB123\r\nTime:2026-1-2 3:4:5\r\n", 0x213C,
         Layout(60).i32(0, 60).text(4, "AB123").time(36, 2026, 1, 2, 3, 4, 5).bytes},
        {"265 enclosure", 265,
         "AlarmType:LimitSpeed,loadgoods,Other\r\nAlarmDetail:DriveOut,SpeedClear\r\nEnclosureID:7\r\n"
         "CurrentTime:2026-1-2 3:4:5\r\nLatitude:-300\r\n",
         0x2126,
         Layout(236).i32(0, 3).u8(4, 1).u8(5, 8).i32(20, 2).u8(24, 1).u8(25, 3).i32(72, 7)
             .time(84, 2026, 1, 2, 3, 4, 5).i32(112, 0xFFFFFED4u).bytes},
        {"268 position", 268,
         "CurrentTime:2026-1-2-3-4-5\r\nLatitude:31\r\nLongitude:121\r\nDriverNo:" + std::string(40, 'D') +
             "\r\nCurrentSpeed:50\r\n",
         0x212A,
         Layout(196).time(0, 2026, 1, 2, 3, 4, 5).i32(24, 31).i32(28, 121).text(32, std::string(32, 'D')).i32(64, 50)
             .bytes},
        {"269 under 5 bytes", 269, "A:1\r", -1, {}},
        {"a value without CR LF is missing", 132, "State:9", 0x211F, Layout(32).bytes},
        {"a value that fills its buffer is missing", 132, "State:" + std::string(64, '1') + "\r\n", 0x211F,
         Layout(32).bytes},
    };
}

TEST(AlarmTexts, EveryHandlerAgainstItsLayout)
{
    for (const TextCase& c : textCases()) {
        SCOPED_TRACE(c.name);
        devsdktest::CoreManager manager;
        AlarmDevice device;
        device.channels = c.channels;
        AlarmChannel channel(&device);
        Packet p = packet(Bytes(c.text.begin(), c.text.end()));
        const int result = CAlarmDeal::DeviceStateFunc(&channel, p.payload(), p.length(),
                                                       reinterpret_cast<void*>(intptr_t{c.type}), &manager);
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
    }
}

TEST(AlarmTexts, LanesStopAtTen)
{
    std::string text = "Time:2026-1-2-3-4-5\r\n";
    for (int i = 0; i < 12; ++i) text += "Direction:Straight\r\nState:Trouble\r\n";
    devsdktest::CoreManager manager;
    AlarmDevice device;
    AlarmChannel channel(&device);
    Packet p = packet(Bytes(text.begin(), text.end()));
    ASSERT_EQ(1, CAlarmDeal::DeviceStateFunc(&channel, p.payload(), p.length(), reinterpret_cast<void*>(intptr_t{271}),
                                             &manager));
    const auto delivered = drain(manager);
    ASSERT_EQ(1u, delivered.size());
    Layout expected(668);
    expected.time(0, 2026, 1, 2, 3, 4, 5).i32(24, 10);
    for (int i = 0; i < 10; ++i) expected.u8(28 + 64 * i, 3).u8(29 + 64 * i, 1);
    EXPECT_EQ(expected.bytes, delivered[0].buffer);
}

// Texts whose buffers carry the reception time: compared without it.
TEST(AlarmTexts, ReceptionTimeAndDriverCheckSpelling)
{
    const std::string text = "InfoType:dirvercheck\r\nCheckInfo:ok\r\nDriverNO:17\r\n";
    devsdktest::CoreManager manager;
    AlarmDevice device;
    AlarmChannel channel(&device);
    Packet p = packet(Bytes(text.begin(), text.end()));
    ASSERT_EQ(1, CAlarmDeal::DeviceStateFunc(&channel, p.payload(), p.length(), reinterpret_cast<void*>(intptr_t{134}),
                                             &manager));
    for (const std::string speed : {"SpeedAlarm:a\r\nSpeedLimit:1\r\nSpeed:2\r\nCrossingID:X9\r\n",
                                    "SpeedAlarm:high\r\nSpeedLimit:60\r\nSpeed:82\r\nLongitude:1200\r\n"}) {
        Packet q = packet(Bytes(speed.begin(), speed.end()));
        ASSERT_EQ(1, CAlarmDeal::DeviceStateFunc(&channel, q.payload(), q.length(),
                                                 reinterpret_cast<void*>(intptr_t{133}), &manager));
    }
    const auto delivered = drain(manager);
    ASSERT_EQ(3u, delivered.size());
    Bytes check = delivered[0].buffer;
    ASSERT_EQ(160u, check.size());
    EXPECT_NE(0u, check[96] | check[97] | check[98] | check[99]);
    std::fill(check.begin() + 96, check.begin() + 100, 0);
    EXPECT_EQ(Layout(160).text(0, "DriverCheck").text(32, "ok").text(64, "17").bytes, check);
    EXPECT_EQ(0x2129, delivered[1].command);
    EXPECT_EQ(std::string("X9"), std::string(reinterpret_cast<const char*>(&delivered[1].buffer[40])));
    EXPECT_EQ(0x2120, delivered[2].command);
    ASSERT_EQ(104u, delivered[2].buffer.size());
    const Bytes speed(delivered[2].buffer.begin(), delivered[2].buffer.begin() + 80);
    EXPECT_EQ(Layout(80).text(0, "high").i32(32, 60).i32(36, 82).i32(72, 1200).bytes, speed);
}

TEST(AlarmTexts, CardTextExpansionKeepsItsTerminator)
{
    const std::string card = std::string(200, '|');
    const std::string text = "Channel:1\r\nCardEn:true\r\nCardInfo:" + card +
                             "\r\nCardRecTime:x\r\nPreviewOverlayEn:true\r\nOverlayPos:LeftTop\r\n\r\n";
    devsdktest::CoreManager manager;
    AlarmDevice device;
    AlarmChannel channel(&device);
    Packet p = packet(Bytes(text.begin(), text.end()));
    ASSERT_EQ(1, CAlarmDeal::DeviceStateFunc(&channel, p.payload(), p.length(), reinterpret_cast<void*>(intptr_t{135}),
                                             &manager));
    const auto delivered = drain(manager);
    ASSERT_EQ(1u, delivered.size());
    ASSERT_EQ(352u, delivered[0].buffer.size());
    const std::string stored(reinterpret_cast<const char*>(&delivered[0].buffer[8]));
    EXPECT_EQ(254u, stored.size());
    EXPECT_EQ(1, delivered[0].buffer[292]);
}

std::vector<Delivered> decodeText(int type, const std::string& text, int* result)
{
    devsdktest::CoreManager manager;
    AlarmDevice device;
    AlarmChannel channel(&device);
    Packet p = packet(Bytes(text.begin(), text.end()));
    *result = CAlarmDeal::DeviceStateFunc(&channel, p.payload(), p.length(), reinterpret_cast<void*>(intptr_t{type}),
                                          &manager);
    return drain(manager);
}

TEST(AlarmTexts, FlowStatesMakeOneRecordEach)
{
    int result = 0;
    const auto delivered = decodeText(
        273,
        "Time:2026-1-2 3:4:5\r\nFlowStates:Lane=1&&State=2&&Flow=30\r\nFlowStates:Lane=2&&State=1&&Flow=7\r\n"
        "FlowStates:Lane=3&&State=0&&Flow=0\r\n",
        &result);
    EXPECT_EQ(1, result);
    ASSERT_EQ(3u, delivered.size());
    EXPECT_EQ(0x212E, delivered[0].command);
    EXPECT_EQ(Layout(160).time(0, 2026, 1, 2, 3, 4, 5).i32(24, 1).i32(28, 2).i32(32, 30).bytes, delivered[0].buffer);
    EXPECT_EQ(Layout(160).time(0, 2026, 1, 2, 3, 4, 5).i32(24, 2).i32(28, 1).i32(32, 7).bytes, delivered[1].buffer);
    EXPECT_EQ("192.168.1.108", delivered[2].ip);
    EXPECT_TRUE(decodeText(273, "FlowStates:Lane=1&&State=2&&Flow=30\r", &result).size() == 1);
    EXPECT_TRUE(decodeText(273, "Flow", &result).empty());
    EXPECT_EQ(-1, result);
}

TEST(AlarmTexts, AudioAlarmsSixteenToARecord)
{
    std::string text;
    for (int i = 0; i < 17; ++i) text += (i ? "&&" : "") + std::to_string(i) + (i == 16 ? "::audio-high" : "::Audio-AlarmStop");
    int result = 0;
    const auto delivered = decodeText(354, text, &result);
    EXPECT_EQ(1, result);
    ASSERT_EQ(2u, delivered.size());
    Layout first(4292);
    first.i32(0, 16);
    for (int i = 0; i < 16; ++i) first.i32(4 + 268 * i, static_cast<uint32_t>(i)).u8(16 + 268 * i, 1);
    EXPECT_EQ(first.bytes, delivered[0].buffer);
    EXPECT_EQ(Layout(4292).i32(0, 1).i32(4, 16).i32(8, 1).bytes, delivered[1].buffer);

    EXPECT_TRUE(decodeText(354, "1::Audio-Low&&2", &result).empty());
    EXPECT_EQ(-1, result);
}

// -1 is how devices say "none" or "all", and 0 is a real channel: each
// number keeps what atoi cast into its field gave (all ones for -1 in an
// unsigned field, the low byte in a byte); only a number past int's range is
// bounded, to what the field holds.
TEST(AlarmTexts, NumbersKeepTheirFieldsConversion)
{
    const struct {
        const char* name;
        int type;
        std::string text;
        size_t at, width;
        uint32_t value;
    } rows[] = {
        {"fire channel -1", 272, "Channel:-1\r\nAlarmState:Smother\r\n", 24, 4, 4294967295u},
        {"fire channel 0", 272, "Channel:0\r\nAlarmState:Smother\r\n", 24, 4, 0},
        {"fire channel past int's range", 272, "Channel:4294967295\r\n", 24, 4, 4294967295u},
        {"fire channel past the field", 272, "Channel:99999999999\r\n", 24, 4, 4294967295u},
        {"storage group's capacity, same file", 267, "Name:g\r\nType:1\r\nStatus:2\r\nMember:3\r\nCapacity:-1\r\n"
         "RemainSpace:-1\r\nTank:-1\r\n", 156, 4, 4294967295u},
        {"index -1", 283, "index:-1\r\n", 4, 4, 4294967295u},
        {"index 2147483648", 283, "index:2147483648\r\n", 4, 4, 2147483648u},
        {"decoder ability 256", 113, "DecoderAbility:256\r\n\r\n", 0, 1, 0},
        {"decoder ability -1", 113, "DecoderAbility:-1\r\n\r\n", 0, 1, 255},
        {"fiber state -1", 114, "FiberState:-1\r\n", 4, 1, 255},
        {"fiber state 257", 114, "FiberState:257\r\n", 4, 1, 1},
        {"flow lane -1", 273, "FlowStates:Lane=-1&&State=-1&&Flow=-1\r\n", 24, 4, 4294967295u},
        {"flow -1", 273, "FlowStates:Lane=-1&&State=-1&&Flow=-1\r\n", 32, 4, 4294967295u},
        {"audio channel -1", 354, "-1::Audio-High", 4, 4, 4294967295u},
        {"audio channel 0", 354, "0::Audio-High", 4, 4, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        int result = 0;
        const auto delivered = decodeText(row.type, row.text, &result);
        ASSERT_FALSE(delivered.empty());
        const Bytes& buffer = delivered[0].buffer;
        ASSERT_GE(buffer.size(), row.at + row.width);
        uint32_t value = 0;
        for (size_t i = 0; i < row.width; ++i) value |= uint32_t{buffer[row.at + i]} << (8 * i);
        EXPECT_EQ(row.value, value);
    }
}

TEST(AlarmTexts, LookupsStayInsideThePayload)
{
    // The key's value continues past the payload: the copy ends at its length.
    const std::string text = "State:7\r\n";
    devsdktest::CoreManager manager;
    AlarmDevice device;
    AlarmChannel channel(&device);
    Packet p = packet(Bytes(text.begin(), text.end()));
    EXPECT_EQ(1, CAlarmDeal::DeviceStateFunc(&channel, p.payload(), 7, reinterpret_cast<void*>(intptr_t{132}), &manager));
    const auto delivered = drain(manager);
    ASSERT_EQ(1u, delivered.size());
    EXPECT_EQ(0, delivered[0].buffer[0]);
}

} // namespace
