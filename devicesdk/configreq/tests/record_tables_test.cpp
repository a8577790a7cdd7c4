#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include "AdapterTestSupport.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/RecordConfigSdk.h"


TEST(AdapterRecords, PlanAndStream)
{
    QXDEV_RECORD_CFG record{};
    record.byStreamType = 5;
    EXPECT_EQ(deserialize(binaryWrite("Record", record), R"({"PreRecord":300,"TimeSection":[["23 01:02:03-04:05:06"]]})"), 1);
    EXPECT_EQ(record.byPreRecord, 44);
    EXPECT_EQ(record.stSect[0][0].iEnable, 15);
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("Record", record)),
                       R"(.params.table | .PreRecord == 44 and .TimeSection[0][0] == "23 01:02:03-04:05:06")"));
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("RecordSource", record)), R"(.params.table == null)"));

    struct {
        const char* table;
        int stream;
    } cases[] = {{R"({"VideoStream":"extra2"})", 2}, {R"({"VideoStream":"Extra4"})", 2}, {"[1]", 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(deserialize(binaryWrite("RecordSource", record), c.table), 1);
        EXPECT_EQ(record.byStreamType, c.stream) << c.table;
    }
    EXPECT_TRUE(jqTrue(serializeText(olderTextRead("RecordSource", R"({"Record":{"Stream":-1}})")),
                       R"(.params.table == {"VideoStream":"Main"})"));
    EXPECT_TRUE(jqTrue(serializeText(olderTextRead("RecordSource", R"({"Record":{"Stream":7}})")), ".params.table == null"));
    EXPECT_EQ(olderTextMerged("RecordSource", R"({"Record":{"Stream":0,"PreRec":4}})", R"({"VideoStream":"EXTRA3"})").second,
              R"({"Record":{"PreRec":4,"Stream":3}})");
}

// The older text keeps the legacy mask order, the table its own.
TEST(AdapterRecords, OlderTextPlanReordersTheMask)
{
    const std::string device = R"({"Record":{"PreRec":4,"TimeSection":[["6 08:00:00-12:00:00",7]]}})";
    const std::string table = jqTable(serializeText(olderTextRead("Record", device)));
    EXPECT_EQ(table, R"({"PreRecord":4,"TimeSection":[["5 08:00:00-12:00:00"]]})");
    const auto merged = olderTextMerged("Record", device, table);
    EXPECT_EQ(merged.first, 1);
    EXPECT_EQ(merged.second, R"({"Record":{"PreRec":4,"TimeSection":[["6 08:00:00-12:00:00",7]]}})");
}

TEST(AdapterRecords, StorageSettings)
{
    QXDEV_AUTOMT_CFG maintain{};
    maintain.byAutoRebootDay = 3;
    EXPECT_EQ(deserialize(binaryWrite("StorageGlobal", maintain), R"({"FileHoldTime":258})"), 1);
    EXPECT_EQ(maintain.byFileHoldTime, 2);
    EXPECT_EQ(maintain.byAutoRebootDay, 3);
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("StorageGlobal", maintain)), ".params.table == {\"FileHoldTime\":2}"));
    EXPECT_TRUE(jqTrue(serializeText(olderTextRead("StorageGlobal", "{}")), ".result == false"));

    struct {
        const char* table;
        int overwrite;
    } cases[] = {{R"({"OverWrite":true})", 1}, {R"([{"OverWrite":false}])", 0}, {R"([{"OverWrite":true}])", 1},
                 {R"({"OverWrite":0})", 1}};
    QXDEV_SYSTEM_ATTR_CFG attributes{};
    for (const auto& c : cases) {
        EXPECT_EQ(deserialize(binaryWrite("StorageGroup", attributes), c.table), 1);
        EXPECT_EQ(attributes.byOverWrite, c.overwrite) << c.table;
    }
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("StorageGroup", attributes)),
                       R"(.params.table == [{"Name":"ReadWrite","OverWrite":true}])"));
}

TEST(AdapterRecords, NetworkStorageSchedule)
{
    auto record = std::make_unique<QXDEV_FTP_PROTO_CFG_EX>();
    memset(record.get(), 0, sizeof *record);
    struct {
        int flag;
        const char* text;
    } flags[] = {{0, "2 00:00:00-00:00:00"}, {1, "4 00:00:00-00:00:00"}, {2, "1 00:00:00-00:00:00"}};
    for (const auto& f : flags) {
        QXDEV_FTP_CHANNEL_TIME& entry = record->stChannelTime[3][1][0];
        entry.iTypeFlag0 = f.flag == 0;
        entry.iTypeFlag1 = f.flag == 1;
        entry.iTypeFlag2 = f.flag == 2;
        const std::string reply = serializeText(binaryRead("RemoteStorageLimit", *record));
        EXPECT_EQ(jqText(reply, ".params.table[0].Channels[3].TimeSchedule[1][0]"), std::string("\"") + f.text + "\"");
        EXPECT_TRUE(jqTrue(reply, ".params.table[0].Channels | length == 16"));
    }

    // Twenty channels: sixteen reach the record, all twenty the older text.
    std::string channels;
    for (int c = 0; c < 20; ++c)
        channels += std::string(c ? "," : "") + R"({"TimeSchedule":[[null,"3 01:00:00-02:00:00"]]})";
    const std::string table = R"([{"FileLength":9,"Channels":[)" + channels + "]}]";
    EXPECT_EQ(deserialize(binaryWrite("RemoteStorageLimit", *record), table), 1);
    EXPECT_EQ(record->iFileLen, 9);
    const QXDEV_FTP_CHANNEL_TIME& last = record->stChannelTime[15][0][1];
    EXPECT_EQ(std::vector<int>({last.stTime.iEnable, last.iTypeFlag0, last.iTypeFlag1, last.iTypeFlag2, last.stTime.iBeginHour}),
              std::vector<int>({5, 1, 0, 1, 1})); // table bits 0 and 1 are legacy bits 2 and 0
    const auto merged = olderTextMerged("RemoteStorageLimit", R"({"NAS":{"ChnTime":[]}})", table);
    EXPECT_EQ(merged.first, 1);
    EXPECT_TRUE(jqTrue(merged.second, R"(.NAS.ChnTime | length == 20 and .[19][0] == {"En1":3,"Time1":"01:00:00-02:00:00"})"))
        << merged.second;
    EXPECT_TRUE(jqTrue(merged.second, ".NAS.FileLen == 9"));
    EXPECT_EQ(deserialize(binaryWrite("RemoteStorageLimit", *record), R"({"FileLength":1})"), -1);

    // A section that does not scan whole leaves the device's text.
    const auto refused = olderTextMerged("RemoteStorageLimit", R"({"NAS":{}})",
                                  R"([{"Channels":[{"TimeSchedule":[["1 01:00"]]}]}])");
    EXPECT_EQ(refused.first, -1);
    EXPECT_EQ(refused.second, R"({"NAS":{}})");
}

// Sections whose members are missing carry the previous section's mask and times.
TEST(AdapterRecords, OlderTextScheduleCarriesOver)
{
    const std::string device =
        R"({"NAS":{"FileLen":5,"ChnTime":[[{"En0":3,"Time0":"01:00:00-02:00:00","Time1":"03:00:00-04:00:00"}]]}})";
    const std::string reply = serializeText(olderTextRead("RemoteStorageLimit", device));
    EXPECT_EQ(jqText(reply, ".params.table[0].Channels[0].TimeSchedule[0]"),
              R"(["3 01:00:00-02:00:00","3 03:00:00-04:00:00"])");
    EXPECT_EQ(jqText(reply, ".params.table[0].Channels[0].TimeSchedule[1]"),
              R"(["3 03:00:00-04:00:00","3 03:00:00-04:00:00"])");
    EXPECT_TRUE(jqTrue(reply, ".params.table[0].FileLength == 5"));
}
