// The alarm capability reply and the device-condition alarms through the
// codec's entry points.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AlarmCodecTables.h"
#include "CodecTestSupport.h"
#include "codec/AlarmConditionConfig.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

using alarmtest::Table;

TEST(AlarmConditionCodec, TablesPackBackByteForByte)
{
    const std::string flux = "{ \"Enable\" : true, \"EventHandler\" : " + alarmtest::legacyHandler() + ", \"Normal\" : [ 10, 90 ] }\n";
    const Table tables[] = {
        {"FlashLight", sizeof(CFG_FLASHLIGHT_INFO),
         "{ \"Brightness\" : 50, \"Enable\" : true, \"TimeSection\" : " + codectest::zeroSectionRows() + " }\n"},
        {"VBSMSet", sizeof(CFG_GOODS_WEIGHT_INFO),
         "{ \"AlarmWeight\" : 5, \"CheckTime\" : 60, \"MaxGoodsWeight\" : 40000, \"MinGoodsWeight\" : 100, "
         "\"SelfWeight\" : 9000, \"StandardWeight\" : 20000 }\n"},
        {"BurnFull", sizeof(CFG_BURNFULL_INFO),
         "[ { \"BurnDisk\" : \"sr0\", \"BurnStop\" : true, \"ChangeDisk\" : false, \"Enable\" : true, \"EventHandler\" : " +
             alarmtest::legacyHandler() + ", \"lowerLimit\" : 200 } ]\n"},
        {"DiskFluxAlarm", sizeof(CFG_FLUXALARM_INFO), flux},
        {"NetFluxAlarm", sizeof(CFG_FLUXALARM_INFO), flux},
        {"TimeSpeedLimit", sizeof(CFG_TIMESPEEDLIMIT_INFO),
         "[ { \"BeginDay\" : { \"Day\" : 1, \"Month\" : 6 }, \"DaySpeedLimit\" : 80, \"DayTime\" : \"1 06:00:00-20:00:00\", "
         "\"Enable\" : true, \"EndDay\" : { \"Day\" : 31, \"Month\" : 8 }, \"NightSpeedLimit\" : 60 } ]\n"},
        {"VoiceAlert", sizeof(CFG_VOICEALERT_INFO),
         "[ { \"Interval\" : 30, \"Text\" : \"rest\", \"Time\" : \"07:05\" } ]\n"},
    };
    alarmtest::expectRoundTrips(tables);
}

TEST(AlarmConditionCodec, CapabilitiesAndOneWayValues)
{
    auto caps = std::make_unique<CFG_CAP_ALARM_INFO>();
    ASSERT_EQ(parse("alarm.getAlarmCaps", "{\"result\":true,\"params\":{\"caps\":{\"AlarmPir\":true,\"SupportSenseMethod\":" +
                                              codectest::arrayOf("[\"PM25\"]", 40) + "}}}",
                    caps.get(), sizeof *caps), 1);
    EXPECT_EQ(caps->bAlarmPir, 1);
    EXPECT_EQ(caps->nAlarmChannelNum, 32);
    EXPECT_EQ(caps->stuAlarmChannel[31].emSupportSenseMethod[0], 23);
    EXPECT_EQ(caps->nMaxPSTNAlarmServer, 0);

    CFG_FLASHLIGHT_INFO flash{};
    ASSERT_EQ(parse("FlashLight", reply("{\"Enable\":2,\"TimeSection\":[[5,\"1 01:02:03-04:05:06\"]]}", "false"), &flash,
                    sizeof flash), 1);
    EXPECT_EQ(flash.stuTimeSection[0][0].dwRecordMask, 0);
    EXPECT_EQ(flash.stuTimeSection[0][1].nEndSec, 6);
    EXPECT_NE(pack("FlashLight", &flash, sizeof flash).find("\"Enable\" : false"), std::string::npos);

    CFG_GOODS_WEIGHT_INFO weight{};
    weight.nCheckTime = 9;
    ASSERT_EQ(parse("VBSMSet", reply("{\"AlarmWeight\":1}"), &weight, sizeof weight), 1);
    EXPECT_EQ(weight.nCheckTime, 0);

    auto burn = std::make_unique<CFG_BURNFULL_INFO>();
    unsigned retLen = 9;
    std::memset(static_cast<void*>(burn.get()), 0x5a, sizeof *burn);
    EXPECT_EQ(parse("BurnFull", reply("{}"), burn.get(), sizeof *burn, &retLen), 0);
    EXPECT_EQ(retLen, 0u);
    EXPECT_EQ(burn->nBurnDev, 0);
    ASSERT_EQ(parse("BurnFull", reply("[{\"BurnDisk\":\"" + std::string(200, 'd') + "\",\"BurnStop\":true,\"ChangeDisk\":true}]"),
                    burn.get(), sizeof *burn), 1);
    EXPECT_EQ(std::strlen(burn->stuBurns[0].szBurnDisk), 127u);
    EXPECT_NE(pack("BurnFull", burn.get(), sizeof *burn, 1 << 21).find("\"BurnStop\" : false"), std::string::npos);
    burn->nBurnDev = -1;
    EXPECT_EQ(pack("BurnFull", burn.get(), sizeof *burn), "[  ]\n");

    CFG_FLUXALARM_INFO flux{};
    flux.nDataFlowMin = 7;
    ASSERT_EQ(parse("DiskFluxAlarm", reply("{\"Normal\":[10]}"), &flux, sizeof flux), 1);
    EXPECT_EQ(flux.nDataFlowMin, 7u);
    EXPECT_EQ(pack("DiskFluxAlarm", nullptr, 0), "<failed>"); // the entry point refuses a null record
    char text[16];
    EXPECT_EQ(AlarmDiskFluxPacket(nullptr, 0, text, sizeof text), 1);
    EXPECT_STREQ(text, "null\n");

    auto limits = std::make_unique<CFG_TIMESPEEDLIMIT_INFO>();
    limits->nTimeSpeedLimitCount = 5;
    ASSERT_EQ(parse("TimeSpeedLimit", "{\"result\":true}", limits.get(), sizeof *limits, &retLen), 1);
    EXPECT_EQ(limits->nTimeSpeedLimitCount, 0);
    EXPECT_EQ(retLen, sizeof *limits);
    ASSERT_EQ(parse("TimeSpeedLimit", reply(codectest::arrayOf("{}", 20)), limits.get(), sizeof *limits), 1);
    EXPECT_EQ(limits->nTimeSpeedLimitCount, 16);
    limits->nTimeSpeedLimitCount = 0;
    EXPECT_EQ(pack("TimeSpeedLimit", limits.get(), sizeof *limits), "null\n");

    auto voices = std::make_unique<CFG_VOICEALERT_INFO>();
    ASSERT_EQ(parse("VoiceAlert", reply("[{\"Time\":\"7:5\"}]"), voices.get(), sizeof *voices), 1);
    EXPECT_EQ(voices->stuVoiceAlert[0].nHour, 7);
    EXPECT_EQ(voices->stuVoiceAlert[0].nMinute, 5);
    EXPECT_NE(pack("VoiceAlert", voices.get(), sizeof *voices).find("\"Time\" : \"07:05\""), std::string::npos);
}

} // namespace
