#include <gtest/gtest.h>

#include "AdapterTestSupport.h"
#include "config/LegacyAlarmStructures.h"


TEST(AdapterAlarms, EnableAndSensorType)
{
    QX_ALARMIN_CFG_EX input{};
    input.byEnable = 2;
    input.bySensorType = 2;
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("Alarm", input)),
                       R"(.params.table | .Enable == false and (has("SensorType") | not))"));
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("NetAlarm", input)), ".params.table.Enable == 2"));

    struct {
        const char* table;
        int sensor;
    } cases[] = {{R"({"SensorType":"no"})", 1}, {R"({"SensorType":"Open"})", 7}, {R"({"SensorType":"NC"})", 0},
                 {R"({"SensorType":1})", 7}};
    for (const auto& c : cases) {
        QX_ALARMIN_CFG_EX record{};
        record.bySensorType = 7;
        EXPECT_EQ(deserialize(binaryWrite("Alarm", record), c.table), 1);
        EXPECT_EQ(record.bySensorType, c.sensor) << c.table;
    }
}

TEST(AdapterAlarms, TimeSectionsAsFarAsTheTextReaches)
{
    QX_VIDEO_LOST_CFG_EX record{};
    for (auto& day : record.stSect)
        for (tagQX_TSECT& s : day) s = {9, 9, 9, 9, 9, 9, 9};
    const std::string table = R"({"EventHandler":{"TimeSection":[["1 08:00:00-17:30:00","1 08:00",5],[],null]}})";
    EXPECT_EQ(deserialize(binaryWrite("LossDetect", record), table), 1);
    const tagQX_TSECT& full = record.stSect[0][0];
    EXPECT_EQ(std::vector<int>({full.iEnable, full.iBeginHour, full.iBeginMin, full.iBeginSec, full.iEndHour,
                                full.iEndMin, full.iEndSec}),
              std::vector<int>({1, 8, 0, 0, 17, 30, 0}));
    const tagQX_TSECT& part = record.stSect[0][1];
    EXPECT_EQ(std::vector<int>({part.iEnable, part.iBeginHour, part.iBeginMin, part.iBeginSec, part.iEndHour}),
              std::vector<int>({1, 8, 0, 9, 9}));
    EXPECT_EQ(record.stSect[0][2].iEnable, 9);
    EXPECT_EQ(record.stSect[1][0].iEnable, 9);
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("LossDetect", record)),
                       R"(.params.table.EventHandler.TimeSection | length == 7 and .[0][0] == "1 08:00:00-17:30:00")"));
}

TEST(AdapterAlarms, DiskRecordsAndHandlers)
{
    QX_DISK_ALARM_CFG_EX disks;
    memset(&disks, 0x33, sizeof disks);
    const QX_DISK_ALARM_CFG_EX before = disks;
    EXPECT_EQ(deserialize(binaryWrite("StorageLowSpace", disks), R"({"Enable":true,"LowerLimit":300,"EventHandler":{}})"), 1);
    EXPECT_EQ(memcmp(&disks.stNoDisk, &before.stNoDisk, sizeof disks.stNoDisk), 0);
    EXPECT_EQ(memcmp(&disks.stDiskError, &before.stDiskError, sizeof disks.stDiskError), 0);
    EXPECT_EQ(disks.stLowSpace.byEnable, 1);
    EXPECT_EQ(disks.stLowSpace.byLowerLimit, 44);
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("StorageNotExist", disks)), R"(.params.table | has("LowerLimit") | not)"));

    // Without a handler the collision alarm's channel lists clear; the alarm input's handler stays.
    __ALARM_IP_COLLISION_CFG collision;
    memset(&collision, 1, sizeof collision);
    EXPECT_EQ(deserialize(binaryWrite("IPConflict", collision), R"({"Enable":false})"), 1);
    for (const uint8_t* list : {collision.stHandle.byRecordChannels, collision.stHandle.byAlarmOutChannels,
                                collision.stHandle.bySnapshotChannels, collision.stHandle.byTourChannels})
        for (int n = 0; n < 16; ++n) EXPECT_EQ(list[n], 0);
    EXPECT_EQ(collision.stHandle.stPtzLink[0].iType, 0x01010101);
    EXPECT_EQ(collision.stHandle.dwLinkFlags, 0x01010101u);
    EXPECT_EQ(collision.stHandle.byChannelsEx[3], 1);
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("MacConflict", collision)),
                       R"(.params.table.EventHandler | (has("PtzLink") | not) and (has("TimeSection") | not))"));

    QX_ALARMIN_CFG_EX input;
    memset(&input, 1, sizeof input);
    const QX_ALARMIN_CFG_EX inputBefore = input;
    EXPECT_EQ(deserialize(binaryWrite("Alarm", input), R"({"Enable":false})"), 1);
    EXPECT_EQ(memcmp(&input.stHandle, &inputBefore.stHandle, sizeof input.stHandle), 0);

    QX_NETBROKEN_ALARM_CFG_EX abort{};
    abort.stHandle.byRecordChannels[2] = 1;
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("NetAbort", abort)),
                       R"(.params.table.EventHandler | .RecordChannels == [2] and (has("TimeSection") | not))"));
}

TEST(AdapterAlarms, MotionGrid)
{
    QX_MOTION_DETECT_CFG_EX motion;
    memset(&motion, 7, sizeof motion);
    EXPECT_EQ(deserialize(binaryWrite("MotionDetect", motion), R"({"Col":22,"Row":18,"Level":3,"Region":[5]})"), 1);
    EXPECT_EQ(motion.wCols, 22);
    EXPECT_EQ(motion.wRows, 18);
    EXPECT_EQ(motion.wLevel, 3);
    for (int row = 0; row < 32; ++row)
        for (int c = 0; c < 32; ++c) {
            const int expected = row >= 18 || c >= 22 ? 7 : row == 0 && (c == 0 || c == 2) ? 1 : 0;
            ASSERT_EQ(motion.byRegion[row][c], expected) << row << " " << c;
        }
    // Without a handler the sections stay.
    EXPECT_EQ(motion.stSect[0][0].iEnable, 0x07070707);
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("MotionDetect", motion)),
                       R"(.params.table | .Region | length == 18 and .[0] == 5 and .[1] == 0)"));

    EXPECT_EQ(deserialize(binaryWrite("MotionDetect", motion), R"({"Col":40,"Row":65568})"), 1);
    EXPECT_EQ(motion.wCols, 32);
    EXPECT_EQ(motion.wRows, 32);
    motion.byRegion[1][31] = 1;
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("MotionDetect", motion)), R"(.params.table.Region[1] < 0)"));
    // A record claiming a larger grid than it holds is written only inside its cells.
    motion.wRows = 500;
    motion.wCols = 500;
    EXPECT_EQ(deserialize(binaryWrite("MotionDetect", motion), R"({"Region":[1,2,3]})"), 1);
    EXPECT_EQ(motion.byRegion[2][0], 1);
    EXPECT_EQ(motion.byRegion[2][1], 1);
}

TEST(AdapterAlarms, MotionRegionTexts)
{
    const std::string device = R"({"MotionDetect":{"En":1,"Col":4,"Region":[{"En":"0101"},{"En":"1"},{"En":5}]}})";
    EXPECT_EQ(jqTable(serializeText(olderTextRead("MotionDetect", device))), R"({"Col":4,"Enable":true,"Region":[5,1,0]})");

    struct {
        const char* table;
        const char* region;
    } cases[] = {
        {R"({"Col":4,"Region":[5]})", R"([{"En":"0101"}])"},
        {R"({"Region":[5]})", R"([{"En":"00000000000000000000000000000101"}])"},
        {R"({"Col":36,"Region":[-2147483648]})", R"([{"En":"000010000000000000000000000000000000"}])"},
    };
    for (const auto& c : cases) {
        const auto merged = olderTextMerged("MotionDetect", R"({"MotionDetect":{"Other":1}})", c.table);
        EXPECT_EQ(merged.first, 1) << c.table;
        EXPECT_EQ(jqText(merged.second, ".MotionDetect.Region"), c.region) << c.table;
        EXPECT_TRUE(jqTrue(merged.second, ".MotionDetect.Other == 1"));
    }
    // A width taken from a huge column count is refused, and the device's text stays.
    const auto refused = olderTextMerged("MotionDetect", R"({"MotionDetect":{}})", R"({"Col":2000000000,"Region":[1]})");
    EXPECT_EQ(refused.first, -1);
    EXPECT_EQ(refused.second, R"({"MotionDetect":{}})");
}

TEST(AdapterAlarms, OlderTextForms)
{
    const std::string device =
        R"({"Alarm":{"En":1,"Name":"door","SensorType":"NO","EventHandler":{"RecordEn":1,"Record":[{"En":0},{"En":1}],)"
        R"("TimeSection":[["1 00:00:00-24:00:00"]]}},"Foreign":[1,2]})";
    const std::string table = jqTable(serializeText(olderTextRead("Alarm", device)));
    EXPECT_TRUE(jqTrue(table, R"(.Enable and .Name == "door" and .SensorType == "NO" and .EventHandler.RecordChannels == [1])"
                              R"( and .EventHandler.TimeSection[0][0] == "1 00:00:00-24:00:00")"))
        << table;

    // The table merged back into the device's text reads out the same; foreign members stay.
    const auto merged = olderTextMerged("Alarm", device, table);
    EXPECT_EQ(merged.first, 1);
    EXPECT_EQ(jqTable(serializeText(olderTextRead("Alarm", merged.second))), table);
    EXPECT_TRUE(jqTrue(merged.second, ".Foreign == [1,2] and .Alarm.EventHandler.Record == [{\"En\":0},{\"En\":1}]"));

    // A text that does not fit, or a device text that is not JSON, leaves the buffer.
    const auto tight = olderTextMerged("Alarm", device, R"({"Name":"a much longer name than the door had"})", device.size() + 2);
    EXPECT_EQ(tight.first, -1);
    EXPECT_EQ(tight.second, device);
    const auto broken = olderTextMerged("BlindDetect", "{not json", R"({"Level":3})");
    EXPECT_EQ(broken.first, -1);
    EXPECT_EQ(broken.second, "{not json");
    EXPECT_TRUE(jqTrue(serializeText(olderTextRead("Alarm", "{not json")), ".result == false"));

    const auto blind = olderTextMerged("BlindDetect", R"({"BlindDetect":{"Level":1}})", "[1]");
    EXPECT_EQ(blind.first, 1);
    EXPECT_TRUE(jqTrue(blind.second, ".BlindDetect == {\"Level\":1}"));
}

TEST(AdapterAlarms, HealthMailInMinutesAndSeconds)
{
    const auto merged = olderTextMerged("HealthMail", R"({"HealthMail":{"En":0,"Interval":5}})",
                                        R"({"HealthReport":{"Enable":true,"Interval":90}})");
    EXPECT_EQ(merged.first, 1);
    EXPECT_TRUE(jqTrue(merged.second, ".HealthMail == {\"En\":1,\"Interval\":1}"));
    EXPECT_EQ(jqTable(serializeText(olderTextRead("HealthMail", merged.second))), R"({"HealthReport":{"Enable":true,"Interval":60}})");

    char record[64] = {};
    EXPECT_TRUE(jqTrue(serializeText(binaryReadRaw("HealthMail", record, sizeof record)), ".result == false"));
}
