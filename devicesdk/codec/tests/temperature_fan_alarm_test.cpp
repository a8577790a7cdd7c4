// Temperature and fan-speed alarms: arrays of size-versioned records, with
// callers whose records are smaller or whose handler they left unsized.
#include <cstring>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/TemperatureFanAlarm.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

const std::string kFanHandler =
    "{ \"AlarmOutEnable\" : false, \"BeepEnable\" : false, \"ExAlarmOutEnable\" : false, \"JpegSummary\" : \"\", "
    "\"LogEnable\" : false, \"MMSEnable\" : false, \"MailEnable\" : false, \"MessageEnable\" : false, "
    "\"PtzLinkEnable\" : false, \"RecordChannels\" : [ 1023 ], \"RecordEnable\" : true, \"SnapshotEnable\" : false, "
    "\"SnapshotTitleEnable\" : false, \"TimeSection\" : " + codectest::zeroSectionRows() +
    ", \"TipEnable\" : false, \"VideoTitleEnable\" : false, \"VoiceEnable\" : false }";

template <class Alarm>
std::vector<Alarm> callerRecords(size_t count)
{
    std::vector<Alarm> alarms(count);
    for (Alarm& alarm : alarms) {
        std::memset(static_cast<void*>(&alarm), 0, sizeof alarm);
        alarm.nStructSize = sizeof alarm;
        InitEventHandler(&alarm.stuEventHandler);
    }
    return alarms;
}

TEST(TemperatureFanAlarmCodec, ArraysPackBackByteForByte)
{
    const std::string temperatures = "[ { \"Enable\" : true, \"EventHandler\" : " + kFanHandler +
                                     ", \"Name\" : \"cpu\", \"Normal\" : [ 10.00000000000000, 60.00000000000000 ] }, "
                                     "{ \"Enable\" : false, \"EventHandler\" : " + kFanHandler +
                                     ", \"Name\" : \"board\", \"Normal\" : [ -5.500000000000000, 0.000000000000000 ] } ]\n";
    auto alarms = callerRecords<tagAV_CFG_TemperatureAlarm>(2);
    unsigned retLen = 0;
    const unsigned size = 2 * sizeof(tagAV_CFG_TemperatureAlarm);
    ASSERT_EQ(parse("TemperatureAlarm", reply(temperatures), alarms.data(), size, &retLen), 1);
    EXPECT_EQ(retLen, size);
    EXPECT_FLOAT_EQ(alarms[1].fNormalTempMin, -5.5f);
    EXPECT_EQ(alarms[0].stuEventHandler.bRecordChannels[1023], 1);
    const std::string packed = pack("TemperatureAlarm", alarms.data(), size, 1 << 20);
    EXPECT_EQ(packed, temperatures);
    EXPECT_TRUE(codectest::jqAccepts(packed));
    // Python writes the reals its own way; what reads back is the same.
    ASSERT_EQ(parse("TemperatureAlarm", reply(codectest::pythonRewritten(packed)), alarms.data(), size), 1);
    EXPECT_EQ(pack("TemperatureAlarm", alarms.data(), size, 1 << 20), packed);
    EXPECT_NE(packed.find("\"Normal\" : [ 10.00000000000000, 60.00000000000000 ]"), std::string::npos);

    const std::string fans = "[ { \"Enable\" : true, \"EventHandler\" : " + kFanHandler +
                             ", \"Name\" : \"fan1\", \"Normal\" : [ 100, 2000 ] } ]\n";
    auto fan = callerRecords<tagAV_CFG_FanSpeedAlarm>(1);
    ASSERT_EQ(parse("FanSpeedAlarm", reply(fans), fan.data(), sizeof fan[0], &retLen), 1);
    EXPECT_EQ(fan[0].nNormalSpeedMax, 2000u);
    EXPECT_EQ(pack("FanSpeedAlarm", fan.data(), sizeof fan[0], 1 << 20), fans);
}

TEST(TemperatureFanAlarmCodec, CallerLayoutsAndRefusals)
{
    const std::string three = codectest::arrayOf("{\"Enable\":true,\"Name\":\"t\",\"Normal\":[1,2]}", 3);
    auto alarms = callerRecords<tagAV_CFG_TemperatureAlarm>(2);
    unsigned retLen = 0;
    ASSERT_EQ(parse("TemperatureAlarm", reply(three), alarms.data(), 2 * sizeof alarms[0], &retLen), 1);
    EXPECT_EQ(retLen, 2 * sizeof alarms[0]);

    // A handler whose size field is 0 is left out of the copy both ways.
    alarms = callerRecords<tagAV_CFG_TemperatureAlarm>(1);
    alarms[0].stuEventHandler.nStructSize = 0;
    alarms[0].stuEventHandler.bRecordEnable = 7;
    ASSERT_EQ(parse("TemperatureAlarm", reply("[{\"Enable\":true,\"Name\":\"x\",\"Normal\":[3,4],"
                                              "\"EventHandler\":{\"RecordEnable\":true}}]"),
                    alarms.data(), sizeof alarms[0]), 1);
    EXPECT_EQ(alarms[0].bEnable, 1);
    EXPECT_STREQ(alarms[0].szName, "x");
    EXPECT_FLOAT_EQ(alarms[0].fNormalTempMax, 4.0f);
    EXPECT_EQ(alarms[0].stuEventHandler.bRecordEnable, 7);

    // A caller record that ends before the handler: stride and copy by its size.
    struct Short {
        int nStructSize;
        int bEnable;
        char szName[128];
    } shorts[2] = {{sizeof(Short), 0, {}}, {sizeof(Short), 0, {}}};
    ASSERT_EQ(parse("TemperatureAlarm", reply(three), shorts, sizeof shorts, &retLen), 1);
    EXPECT_EQ(retLen, sizeof shorts);
    EXPECT_EQ(shorts[1].bEnable, 1);
    EXPECT_EQ(pack("TemperatureAlarm", shorts, sizeof(Short)).substr(0, 2), "[ ");

    for (int size : {0, -4, static_cast<int>(sizeof(tagAV_CFG_TemperatureAlarm)) + 1}) {
        alarms[0].nStructSize = size;
        EXPECT_EQ(parse("TemperatureAlarm", reply(three), alarms.data(), sizeof alarms[0]), 0) << size;
        EXPECT_EQ(pack("TemperatureAlarm", alarms.data(), sizeof alarms[0]), "<failed>") << size;
    }
    alarms[0].nStructSize = sizeof alarms[0];
    EXPECT_EQ(parse("TemperatureAlarm", reply("{\"Enable\":true}"), alarms.data(), sizeof alarms[0]), 0);
    EXPECT_EQ(parse("TemperatureAlarm", reply("[]", "false"), alarms.data(), sizeof alarms[0]), 0);
    retLen = 9;
    EXPECT_EQ(parse("TemperatureAlarm", "{\"result\":true}", alarms.data(), sizeof alarms[0], &retLen), 1);
    EXPECT_EQ(retLen, 0u);
}

} // namespace
