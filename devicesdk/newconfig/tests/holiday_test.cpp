// The holiday row between the JSON "Record" table and the older protocol's
// "HolidaySchedule": mask bits renumbered, merged on read, written back.
#include "NewConfigTestSupport.h"

using devsdktest::ConfigRequest;
using ncfgtest::parse;

TEST(DevNewConfigHoliday, MaskBitsBetweenTheProtocols)
{
    struct Case {
        const char* from;
        unsigned int toJson;
        const char* to; // empty: refused
    } cases[] = {
        {"1 00:00:00-23:59:59", 1, "2 00:00:00-23:59:59"}, {"4 01:02:03-04:05:06", 1, "1 01:02:03-04:05:06"},
        {"15 00:00:00-01:00:00", 1, "23 00:00:00-01:00:00"}, {"1 00:00:00-23:59:59", 0, "4 00:00:00-23:59:59"},
        {"23 00:00:00-01:00:00", 0, "15 00:00:00-01:00:00"}, {"96 00:00:00-01:00:00", 1, "0 00:00:00-01:00:00"},
        {"8 00:00:00-23:59:59", 1, "16 00:00:00-23:59:59"}, {"16 00:00:00-23:59:59", 1, "0 00:00:00-23:59:59"},
        {"2 00:00:00-23:59:59", 0, "1 00:00:00-23:59:59"},   {"16 00:00:00-23:59:59", 0, "8 00:00:00-23:59:59"},
        {"8 00:00:00-23:59:59", 0, "0 00:00:00-23:59:59"},   {"1 8:0:0-12:0:0", 1, "2 08:00:00-12:00:00"},
        {"1 00:00:00", 1, ""},
    };
    for (const Case& c : cases) {
        DuzADE::Json::Value src(c.from), dst("old");
        EXPECT_EQ(*c.to != '\0', CDevNewConfig::HolidayEnTrans(src, dst, c.toJson)) << c.from;
        EXPECT_EQ(*c.to ? c.to : "old", dst.asString()) << c.from;
    }
    DuzADE::Json::Value src("1 00:00:00-23:59:59"), null;
    EXPECT_FALSE(CDevNewConfig::HolidayEnTrans(src, null, 1));
}

TEST(DevNewConfigHoliday, MergedOnReadAndWrittenBack)
{
    const std::string schedule =
        "{\"HolidaySchedule\":[{\"Chn\":2,\"En\":0,\"TimeSectionGroup\":[\"8 00:00:00-01:00:00\",\"0 00:00:00-00:00:00\","
        "\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\"]},"
        "{\"Chn\":1,\"En\":true,\"TimeSectionGroup\":[\"1 00:00:00-23:59:59\",\"0 00:00:00-00:00:00\","
        "\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\"]}]}";
    ncfgtest::Device d([&](const ConfigRequest& r) -> std::vector<std::string> {
        if (r.command != 0xF5) return {};
        return devsdktest::f5ReplyPackets(r, r.text.find("GetConfig") != std::string::npos ? schedule : "{}", 0, 0, 100);
    });
    d.setAbility(34, 1);

    // A seven-row schedule gains the holiday row; only entries that exist take a text.
    char reply[4096] = "{\"params\":{\"table\":{\"TimeSection\":[[],[],[],[],[],[],[]]}},\"result\":true}";
    ASSERT_TRUE(d.module.AppendOneHolidayCfg(d.sdk.device, 0, reply, sizeof reply, 5000));
    DuzADE::Json::Value table = parse(reply)["params"]["table"];
    EXPECT_TRUE(table["HolidayEnable"].asBool());
    EXPECT_EQ("[null,null,null,null,null,null]", DuzADE::Json::WriteText(table["TimeSection"][7u]));

    char eightRows[4096] = "{\"params\":{\"table\":{\"TimeSection\":[[],[],[],[],[],[],[],[\"x\",\"x\",\"x\",\"x\",\"x\",\"x\"]]}}}";
    ASSERT_TRUE(d.module.AppendOneHolidayCfg(d.sdk.device, 0, eightRows, sizeof eightRows, 5000));
    EXPECT_EQ("2 00:00:00-23:59:59", parse(eightRows)["params"]["table"]["TimeSection"][7u][0u].asString());

    // The write: channel 1 (device "Chn" 2) keeps its integer flag.
    char request[] = "{\"method\":\"configManager.setConfig\",\"params\":{\"name\":\"Record\",\"table\":{\"HolidayEnable\":true,"
                     "\"TimeSection\":[[],[],[],[],[],[],[],[\"1 00:00:00-02:00:00\",\"0 00:00:00-00:00:00\","
                     "\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\"]]}}}";
    ASSERT_TRUE(d.module.SetOneHolidayCfg(d.sdk.device, 1, request, 5000));
    const std::string written = d.responder->olderProtocolRequests().back();
    const std::string head = "{\"Request\":{\"Channel\":2,\"Name\":\"HolidaySchedule\",\"OperateType\":\"SetConfig\"}, ";
    ASSERT_EQ(head, written.substr(0, head.size()));
    const DuzADE::Json::Value entry = parse(written)["HolidaySchedule"][0u];
    EXPECT_EQ(1, entry["En"].asInt());
    EXPECT_TRUE(entry["En"].isIntegral());
    EXPECT_EQ("4 00:00:00-02:00:00", entry["TimeSectionGroup"][0u].asString());
    d.expectRequestsAcceptedByJq();

    // Without "HolidaySchedule" in the function list the device is not asked.
    ncfgtest::Device plain([&](const ConfigRequest&) { return std::vector<std::string>{}; });
    EXPECT_FALSE(plain.module.AppendOneHolidayCfg(plain.sdk.device, 0, reply, sizeof reply, 100));
    EXPECT_TRUE(plain.responder->seen().empty());
}
