// The traffic record sets' readers, writers and copies: red and black list
// entries, traffic flow states and electronic tags, each read, written and
// read back, with the tables' quirks kept and the tag's seconds count
// checked against date(1) under a zone the test sets.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "RecordTestSupport.h"
#include "storage/ReqFindNextDBRecord.h"
#include "storage/ReqRecordUpdaterPacket.h"

namespace {

using namespace recordtest;
using Value = DuzADE::Json::Value;

tagNET_TRAFFIC_LIST_RECORD readList(const std::string& text, _EM_NET_RECORD_TYPE kind)
{
    auto record = zeroed<tagNET_TRAFFIC_LIST_RECORD>();
    EXPECT_TRUE(CReqFindNextDBRecord::ParseTrafficListRecord(parsed(text), record, kind)) << text;
    return record;
}

std::string written(const tagNET_TRAFFIC_LIST_RECORD& record, _EM_NET_RECORD_TYPE kind)
{
    Value out;
    CReqRecordUpdaterPacket::PacketNetTrafficListRecord(out, record, kind);
    return DuzADE::Json::WriteFastText(out);
}

} // namespace

TEST(TrafficListRecord, AuthorityLists)
{
    const struct {
        const char* list;
        int count;
        tagNET_AUTHORITY_TYPE first, second;
    } cases[] = {
        {R"({"OpenGate":true})", 1, {12, 1, 1}, {0, 0, 0}},
        {R"([{"Other":1},{"OpenGate":true}])", 1, {12, 0, 0}, {12, 1, 1}},
        {R"([{"OpenGate":true}])", 0, {12, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto record = readList(std::string(R"({"AuthorityList":)") + c.list + "}", EM_RECORD_TRAFFIC_RED_LIST);
        EXPECT_EQ(c.count, record.nAuthorityNum) << c.list;
        for (int i = 0; i < 2; ++i) {
            const tagNET_AUTHORITY_TYPE& want = i ? c.second : c.first;
            const tagNET_AUTHORITY_TYPE& got = record.stuAuthorityTypes[i];
            EXPECT_EQ(want.dwSize, got.dwSize) << c.list << i;
            EXPECT_EQ(want.emAuthorityType, got.emAuthorityType) << c.list << i;
            EXPECT_EQ(want.bAuthorityEnable, got.bAuthorityEnable) << c.list << i;
        }
    }
    // Twenty entries: the record keeps sixteen, the rest are dropped.
    std::string many = "[";
    for (int i = 0; i < 20; ++i) many += (i ? "," : "") + std::string(R"({"OpenGate":true})");
    const auto record = readList(R"({"AuthorityList":)" + many + "]}", EM_RECORD_TRAFFIC_RED_LIST);
    EXPECT_EQ(16, record.nAuthorityNum);
    // The black list reads no authorities.
    EXPECT_EQ(0, readList(R"({"AuthorityList":{"OpenGate":true}})", EM_RECORD_TRAFFIC_BLACK_LIST).nAuthorityNum);
}

TEST(TrafficListRecord, ReaderTables)
{
    const auto record = readList(R"({"RecNo":4,"PlateNumber":"ABCDEFGHIJKLMNOPQRST","MasterOfCar":"Owner",
        "PlateColor":3,"PlateType":"Other","VehicleType":"bus","VehicleColor":"Nothing",
        "ControlledType":"Stolen","BeginTime":"2024-01-02 03:04:05"})",
                                 EM_RECORD_TRAFFIC_BLACK_LIST);
    EXPECT_EQ(4, record.nRecNo);
    EXPECT_STREQ("ABCDEFGHIJKLMNO", record.szPlateNumber);
    EXPECT_STREQ("Owner", record.szMasterOfCar);
    EXPECT_EQ(0, record.emPlateColor); // a number is ignored
    EXPECT_EQ(0, record.emPlateType);  // "Other" is the helper's first row
    EXPECT_EQ(3, record.emVehicleType); // any case
    EXPECT_EQ(0, record.emVehicleColor);
    EXPECT_EQ(0, record.emControlType);
    EXPECT_EQ(2024u, record.stuBeginTime.dwYear);
    EXPECT_EQ(2, readList(R"({"ControlledType":"BrigandageCar"})", EM_RECORD_TRAFFIC_BLACK_LIST).emControlType);
    auto untouched = zeroed<tagNET_TRAFFIC_LIST_RECORD>();
    EXPECT_FALSE(CReqFindNextDBRecord::ParseTrafficListRecord(Value(), untouched, EM_RECORD_TRAFFIC_RED_LIST));
}

TEST(TrafficListRecord, WriterTablesAndRoundTrip)
{
    auto record = zeroed<tagNET_TRAFFIC_LIST_RECORD>();
    record.nRecNo = 9;
    strcpy(record.szMasterOfCar, "Owner");
    strcpy(record.szPlateNumber, "A1234");
    record.emPlateType = 15;
    record.emPlateColor = 1;
    record.emVehicleType = 0;
    record.emVehicleColor = 99; // outside its table
    record.stuBeginTime = {2024, 1, 2, 3, 4, 5};
    record.stuCancelTime = {2025, 1, 2, 3, 4, 5};
    record.nAuthorityNum = 40; // more than the record holds
    record.stuAuthorityTypes[0] = {12, 1, 1};
    record.stuAuthorityTypes[1] = {12, -3, 0};
    EXPECT_TRUE(devsdktest::jqRequestIs(written(record, EM_RECORD_TRAFFIC_RED_LIST), R"({
        "MasterOfCar":"Owner","PlateNumber":"A1234","PlateType":"OfficialCar ","PlateColor":"Blue",
        "VehicleType":"Other","VehicleColor":"Other","BeginTime":"2024-01-02 03:04:05",
        "CancelTime":"2025-01-02 03:04:05","AuthorityList":{"OpenGate":true,"Unknown":false}})"))
        << written(record, EM_RECORD_TRAFFIC_RED_LIST);

    // Read, write, read: the same record (the writer's "OfficialCar " is not
    // a reader's name, so the round trip uses rows both tables share).
    record.emPlateType = 4;
    record.emVehicleColor = 3;
    record.emVehicleType = 3;
    record.emControlType = 4;
    for (_EM_NET_RECORD_TYPE kind : {EM_RECORD_TRAFFIC_RED_LIST, EM_RECORD_TRAFFIC_BLACK_LIST}) {
        auto source = record;
        source.nRecNo = 0;
        source.nAuthorityNum = kind == EM_RECORD_TRAFFIC_RED_LIST ? 1 : 0;
        memset(source.stuAuthorityTypes, 0, sizeof source.stuAuthorityTypes);
        if (kind == EM_RECORD_TRAFFIC_RED_LIST) source.stuAuthorityTypes[0] = {12, 1, 1};
        if (kind == EM_RECORD_TRAFFIC_RED_LIST) source.emControlType = 0;
        const auto back = readList(written(source, kind), kind);
        EXPECT_EQ(0, memcmp(&source, &back, sizeof source)) << written(source, kind);
    }
}

TEST(TrafficListRecord, CopySteppingEachSideByItsEntrySize)
{
    auto source = zeroed<tagNET_TRAFFIC_LIST_RECORD>();
    memset(source.szMasterOfCar, 'm', sizeof source.szMasterOfCar);
    source.nAuthorityNum = 2;
    for (auto& entry : source.stuAuthorityTypes) entry = {12, 1, 1};
    source.emControlType = 3;
    auto copy = zeroed<tagNET_TRAFFIC_LIST_RECORD>();
    copy.stuAuthorityTypes[0].dwSize = 12;
    ASSERT_TRUE(InterfaceParamConvert(&source, &copy));
    EXPECT_EQ(15u, strlen(copy.szMasterOfCar));
    EXPECT_EQ(1, copy.stuAuthorityTypes[15].bAuthorityEnable);
    EXPECT_EQ(3, copy.emControlType);
    // Entries left without a size on the caller's side are not copied.
    auto unsized = zeroed<tagNET_TRAFFIC_LIST_RECORD>();
    ASSERT_TRUE(InterfaceParamConvert(&source, &unsized));
    EXPECT_EQ(2, unsized.nAuthorityNum);
    EXPECT_EQ(0, unsized.stuAuthorityTypes[0].bAuthorityEnable);
    EXPECT_EQ(0, unsized.emControlType);
}

TEST(TrafficFlowRecord, RoundTripAndAPageKeepsEveryRecord)
{
    auto flow = zeroed<tagNET_RECORD_TRAFFIC_FLOW_STATE>();
    flow.nChannel = 2;
    flow.nLane = 3;
    flow.nVehicles = 40;
    flow.fAverageSpeed = 51.5f;
    flow.fTimeHeadway = 0.25f;
    flow.nSmallVehicles = 7;
    flow.fBackOfQueue = 12.75f;
    Value out;
    CReqRecordUpdaterPacket::PacketNetRecordTrafficFlowState(out, flow);
    EXPECT_FALSE(out.isMember("RecNo"));
    auto back = zeroed<tagNET_RECORD_TRAFFIC_FLOW_STATE>();
    CReqFindNextDBRecord::ParseTrafficFlowInfo(out, &back);
    EXPECT_EQ(0, memcmp(&flow, &back, sizeof flow));

    CReqFindNextDBRecord next;
    next.SetRequestInfo({1, 2, 3}, 3, EM_RECORD_TRAFFIC_FLOW);
    const std::string reply =
        R"({"result":true,"params":{"found":3,"records":[{"Channel":1,"AverageSpeed":3.5},null,{"Lane":2}]}})";
    ASSERT_EQ(0, next.Deserialize(reply.c_str(), static_cast<int>(reply.size())));
    EXPECT_EQ(3u, next.RecordCount()); // kept whatever the reader answers
    tagNET_RECORD_TRAFFIC_FLOW_STATE entries[3];
    for (auto& entry : entries) entry = zeroed<tagNET_RECORD_TRAFFIC_FLOW_STATE>();
    _NET_OUT_FIND_NEXT_RECORD_PARAM list{sizeof list, entries, 3, 0};
    next.GetRecordList(list);
    EXPECT_EQ(3, list.nRetRecordNum);
    EXPECT_EQ(1, entries[0].nChannel);
    EXPECT_FLOAT_EQ(3.5f, entries[0].fAverageSpeed);
    EXPECT_EQ(2, entries[2].nLane);
}

TEST(ElectronicTagRecord, RoundTripAndSecondsUnderAZone)
{
    Zone zone("America/New_York");
    auto tag = zeroed<tagNET_RECORD_ELECTRONICSTAG_INFO>();
    tag.bMatch = 1;
    tag.nDevID = 3000000000u;
    strcpy(tag.szCardID, "CARD-1");
    strcpy(tag.szPlateNumber, "PLATE");
    tag.emPlateType = 7;
    tag.nUseProperty = 2;
    tag.stuThroughTime = {2024, 7, 5, 10, 20, 30, 0, 0, 0};
    Value out;
    CReqRecordUpdaterPacket::PacketEleTagInfo(out, tag);
    // Written as a local-time count, summer time included.
    EXPECT_EQ(run("date -d '2024-07-05 10:20:30' +%s"), std::to_string(out["ThroughTime"].asInt64()));
    EXPECT_EQ(7, out["PlateType"].asInt());
    EXPECT_EQ(3000000000u, out["DevID"].asUInt());

    // Read back as a UTC calendar time.
    auto back = zeroed<tagNET_RECORD_ELECTRONICSTAG_INFO>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseEleTagInfo(out, back));
    const NET_TIME_EX& t = back.stuThroughTime;
    char read[32];
    snprintf(read, sizeof read, "%04u-%02u-%02u %02u:%02u:%02u", t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute,
             t.dwSecond);
    EXPECT_EQ(run("date -u -d @" + std::to_string(out["ThroughTime"].asInt64()) + " '+%Y-%m-%d %H:%M:%S'"), read);
    back.stuThroughTime = tag.stuThroughTime; // the zone's offset apart, the record is the same
    back.stuThroughTime.dwHour = 10;
    EXPECT_EQ(0, memcmp(&tag, &back, sizeof tag));

    // Texts keep the reader's bounds; "Match" other than 1 reads 0.
    auto bounded = zeroed<tagNET_RECORD_ELECTRONICSTAG_INFO>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseEleTagInfo(
        parsed(R"({"PlateNumber":"12345678901234567890123456789012345","CardID":"ABCDEFGHIJKLMNOPQ","Match":2})"),
        bounded));
    EXPECT_EQ(30u, strlen(bounded.szPlateNumber));
    EXPECT_EQ(14u, strlen(bounded.szCardID));
    EXPECT_EQ(0, bounded.bMatch);
}
