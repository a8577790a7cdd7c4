// Recording configurations: hand-written tables parse and pack back byte for
// byte, the read-only lists and capabilities, and the edge cases of each.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/ConfigCodec.h"
#include "codec/RecordConfig.h"

namespace {

template <class T>
std::vector<T> zeroedRecords(size_t count)
{
    std::vector<T> out(count);
    memset(static_cast<void*>(out.data()), 0, count * sizeof(T));
    return out;
}

using codectest::pack;
using codectest::parse;

// Seven weekday rows and an optional holiday row of six sections, each a
// device mask the record-kind mapping carries both ways.
std::string sectionRows(int rows)
{
    const char* const masks[] = {"1", "2", "4", "16", "64", "87"};
    std::string text = "[ ";
    for (int d = 0; d < rows; ++d) {
        text += d ? ", [ " : "[ ";
        for (int s = 0; s < 6; ++s)
            text += std::string(s ? ", " : "") + "\"" + masks[s] + " 0" + std::to_string(d) + ":00:0" +
                    std::to_string(s) + "-23:59:5" + std::to_string(s) + "\"";
        text += " ]";
    }
    return text + " ]";
}

TEST(RecordConfig, HandWrittenTablesPackBackByteForByte)
{
    struct Case {
        const char* name;
        std::string table;  // the device's table, in the writer's form
        std::string reply;  // the reply carrying it
        size_t size;
    };
    const std::string record = "{ \"HolidayEnable\" : true, \"PreRecord\" : 5, \"Redundancy\" : false, \"Stream\" : 1, "
                               "\"TimeSection\" : " + sectionRows(8) + " }\n";
    const std::string judicatureEntry =
        "{ \"AttachFileEn\" : true, \"Case\" : { \"CaseNo\" : { \"OsdEnable\" : true, \"Text\" : \"2026-117\" }, "
        "\"DiskNo\" : { \"OsdEnable\" : false, \"Text\" : \"D4\" }, \"OfficialMan\" : { \"OsdEnable\" : true, "
        "\"Text\" : \"Insp. Vale\" }, \"Position\" : { \"OsdEnable\" : false, \"Text\" : \"Room 2\\/B\" }, "
        "\"RelatedMan\" : { \"OsdEnable\" : true, \"Text\" : \"R. Moss\" }, \"Title\" : { \"OsdEnable\" : false, "
        "\"Text\" : \"Hearing\" } }, \"DataCheck\" : { \"OsdEnable\" : true }, \"DiskPassword\" : \"d1sc\", "
        "\"Password\" : \"p4ss\", \"PasswordLen\" : 4, \"Period\" : 30, \"StartTime\" : null";
    const std::string judicature = judicatureEntry + ", \"ExChannels\" : [ " + judicatureEntry + " } ] }\n";
    // The members of the root come out sorted, "ExChannels" among them.
    std::string sortedJudicature = judicature;
    const std::string holiday =
        "{ \"HolidaySchedule\" : [ { \"Chn\" : 1, \"En\" : true, \"MonthSchedule\" : [ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "
        "11, 4294967295 ], \"TimeSectionGroup\" : [ \"1 08:00:00-12:00:00\", \"0 13:00:00-18:00:00\", \"1 "
        "00:00:00-00:00:00\", \"0 00:00:00-00:00:00\", \"1 20:30:00-23:59:59\", \"0 00:00:00-00:00:00\" ] }, { \"Chn\" "
        ": 3, \"En\" : false, \"MonthSchedule\" : [ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 ], \"TimeSectionGroup\" : [ \"0 "
        "00:00:00-00:00:00\", \"0 00:00:00-00:00:00\", \"0 00:00:00-00:00:00\", \"0 00:00:00-00:00:00\", \"0 "
        "00:00:00-00:00:00\", \"0 00:00:00-00:00:00\" ] } ] }\n";
    const Case cases[] = {
        {"Record", record, codectest::reply(record), sizeof(tagCFG_RECORD_INFO)},
        {"Judicature", judicature, codectest::reply(judicature), sizeof(tagCFG_JUDICATURE_INFO)},
        {"HolidaySchedule", holiday, holiday, 2 * sizeof(tagCFG_HOLIDAY_SCHEDULE)},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> buffer(c.size, 0);
        unsigned retLen = 0;
        ASSERT_EQ(parse(c.name, c.reply, buffer.data(), c.size, &retLen), 1) << c.name;
        EXPECT_EQ(retLen, c.size) << c.name;
        // Judicature's root members sit around "ExChannels" in byte order.
        std::string want = c.table;
        if (std::string(c.name) == "Judicature") {
            const size_t at = want.find(", \"Password\"");
            const size_t ex = want.find(", \"ExChannels\"");
            const std::string exChannels = want.substr(ex, want.size() - 3 - ex);
            want = want.substr(0, ex) + " }\n";
            want.insert(at, exChannels);
        }
        const std::string packed = pack(c.name, buffer.data(), static_cast<unsigned>(c.size));
        EXPECT_EQ(packed, want) << c.name;
        EXPECT_TRUE(codectest::jqAccepts(packed)) << c.name;
    }
}

TEST(RecordConfig, RecordPlanFields)
{
    tagCFG_RECORD_INFO info;
    memset(&info, 0x5a, sizeof info);
    unsigned retLen = 0;
    const std::string table = "{\"PreRecord\":-3,\"Redundancy\":true,\"Stream\":2,\"TimeSection\":" + sectionRows(8) +
                              ",\"HolidayEnable\":true}";
    ASSERT_EQ(parse("Record", R"({"result":true,"channel":6,"params":{"table":)" + table + "}}", &info, sizeof info,
                    &retLen),
              1);
    EXPECT_EQ(retLen, sizeof info);
    EXPECT_EQ(info.nChannelID, 6);
    EXPECT_EQ(info.nPreRecTime, -3);
    EXPECT_EQ(info.bRedundancyEn, 1);
    EXPECT_EQ(info.nStreamType, 2);
    EXPECT_EQ(info.nProtocolVer, 3);
    EXPECT_EQ(info.bHolidayValid, 1);
    EXPECT_EQ(info.bHolidayEnable, 1);
    // Device masks 1, 2, 4, 16, 64, 87 in SDK bits.
    const int sdk[] = {4, 1, 2, 8, 64, 79};
    for (int s = 0; s < 6; ++s) EXPECT_EQ(info.stuTimeSection[3][s].dwRecordMask, sdk[s]) << s;
    EXPECT_EQ(info.stuTimeSection[3][2].nBeginHour, 3);
    EXPECT_EQ(info.stuTimeSection[3][2].nBeginSec, 2);
    EXPECT_EQ(info.stuTimeSection[3][2].nEndSec, 52);
    EXPECT_EQ(info.stuHolTimeSection[5].nBeginHour, 7);
}

TEST(RecordConfig, RecordEdgeCases)
{
    constexpr unsigned S = sizeof(tagCFG_RECORD_INFO);
    auto plans = zeroedRecords<tagCFG_RECORD_INFO>(3);
    unsigned retLen = 0;
    // Without "channel", an array table is read as one record of its own members.
    ASSERT_EQ(parse("Record", codectest::reply("[{\"PreRecord\":9},{\"PreRecord\":8}]"), plans.data(), 3 * S, &retLen), 1);
    EXPECT_EQ(retLen, S);
    EXPECT_EQ(plans[0].nPreRecTime, 0);
    EXPECT_EQ(plans[0].nProtocolVer, 3);
    // A negative channel: one record per element while both last.
    const std::string arrayReply = R"({"result":true,"channel":-1,"params":{"table":[{"PreRecord":9},{"PreRecord":8},{"PreRecord":7}]}})";
    ASSERT_EQ(parse("Record", arrayReply, plans.data(), 2 * S + 7, &retLen), 1);
    EXPECT_EQ(retLen, 2 * S);
    EXPECT_EQ(plans[1].nChannelID, 1);
    EXPECT_EQ(plans[1].nPreRecTime, 8);
    EXPECT_EQ(plans[2].nPreRecTime, 0);
    // Seven rows: no holiday row, "HolidayEnable" ignored; "Stream" missing stays 0.
    ASSERT_EQ(parse("Record", codectest::reply("{\"HolidayEnable\":true,\"TimeSection\":" + sectionRows(7) + "}"),
                    plans.data(), S, &retLen), 1);
    EXPECT_EQ(plans[0].bHolidayValid, 0);
    EXPECT_EQ(plans[0].bHolidayEnable, 0);
    EXPECT_EQ(plans[0].nStreamType, 0);
    // Mask 1 reads as 4; an SDK mask of 15 is written as 23 (one way each).
    ASSERT_EQ(parse("Record", codectest::reply(R"({"TimeSection":[["1 00:00:00-01:00:00","8 00:00:00-01:00:00"]]})"),
                    plans.data(), S, &retLen), 1);
    EXPECT_EQ(plans[0].stuTimeSection[0][0].dwRecordMask, 4);
    EXPECT_EQ(plans[0].stuTimeSection[0][1].dwRecordMask, 0); // bit 3 has no SDK kind
    plans[0].stuTimeSection[0][0].dwRecordMask = 15;
    plans[0].nStreamType = -1;
    const std::string packed = pack("Record", plans.data(), S);
    EXPECT_NE(packed.find("\"TimeSection\" : [ [ \"23 00:00:00-01:00:00\""), std::string::npos) << packed;
    EXPECT_EQ(packed.find("Stream"), std::string::npos);
    EXPECT_EQ(packed.find("HolidayEnable"), std::string::npos);
    // 1.5 records pack to an array of one; less than one record is refused.
    EXPECT_EQ(pack("Record", plans.data(), S + S / 2).substr(0, 4), "[ { ");
    EXPECT_EQ(pack("Record", plans.data(), S - 1), "<failed>");

    struct Refusal {
        std::string text;
        unsigned outSize;
    };
    const Refusal refusals[] = {
        {codectest::reply("{}", "false"), S},
        {R"({"params":{"table":{}}})", S},
        {R"({"result":true,"channel":-2,"params":{"table":{"PreRecord":1}}})", S},
        {"not json", S},
        {codectest::reply("{}"), S - 1},
    };
    for (const Refusal& r : refusals) {
        plans[0].nPreRecTime = 77;
        EXPECT_EQ(parse("Record", r.text, plans.data(), r.outSize, &retLen), 0) << r.text;
        // Only a too small buffer is left untouched; the others were cleared.
        EXPECT_EQ(plans[0].nPreRecTime, r.outSize < S ? 77 : 0) << r.text;
    }
    ASSERT_EQ(parse("Record", R"({"result":true,"params":{}})", plans.data(), S, &retLen), 1);
    EXPECT_EQ(retLen, 0u);
}

TEST(RecordConfig, DeviceListsTable)
{
    auto inputs = std::make_unique<tagCFG_VIDEOINDEV_GROUP>();
    memset(inputs.get(), 0x5a, sizeof *inputs);
    unsigned retLen = 0;
    const std::string text = R"({"VideoInDevGroup":[{"VideoInDev":{"Name":"Cam A","ID":"id-1","Type":"IPC","TotalChan":4,)"
                             R"("TotalAlarmChan":2,"IP":"10.0.0.5","Status":257}},{"VideoInDev":{"ID":"no-name"}},)"
                             R"({"VideoInDev":{"Name":"Cam C","Status":3}}]})";
    ASSERT_EQ(parse("VideoInDevGroup", text, inputs.get(), sizeof *inputs, &retLen), 1);
    EXPECT_EQ(retLen, sizeof *inputs);
    EXPECT_EQ(inputs->nCount, 2);
    const tagCFG_VIDEOINDEV_INFO& a = inputs->stuVideoInDev[0];
    EXPECT_STREQ(a.szName, "Cam A");
    EXPECT_STREQ(a.szID, "id-1");
    EXPECT_STREQ(a.szType, "IPC");
    EXPECT_EQ(a.nTotalChan, 4);
    EXPECT_EQ(a.nTotalAlarmChan, 2);
    EXPECT_STREQ(a.szIP, "10.0.0.5");
    EXPECT_EQ(a.byStatus, 1); // the low eight bits
    EXPECT_STREQ(inputs->stuVideoInDev[1].szName, "");
    EXPECT_STREQ(inputs->stuVideoInDev[1].szID, "no-name");
    EXPECT_STREQ(inputs->stuVideoInDev[2].szName, "Cam C");
    EXPECT_EQ(inputs->stuVideoInDev[255].byStatus, 0);

    auto records = std::make_unique<tagCFG_DEVRECORD_GROUP>();
    ASSERT_EQ(parse("DevRecordGroup",
                    R"({"DevRecordGroup":[{"DevRecord":{"DevName":"NVR","DevIP":"10.0.0.9","ChanID":"c7",)"
                    R"("ChanName":"Lobby","StoragePosition":"disk\/1","Status":2}}]})",
                    records.get(), sizeof *records, &retLen), 1);
    EXPECT_EQ(records->nCount, 1);
    EXPECT_STREQ(records->stuDevRecord[0].szDevName, "NVR");
    EXPECT_STREQ(records->stuDevRecord[0].szDevIP, "10.0.0.9");
    EXPECT_STREQ(records->stuDevRecord[0].szChanID, "c7");
    EXPECT_STREQ(records->stuDevRecord[0].szChanName, "Lobby");
    EXPECT_STREQ(records->stuDevRecord[0].szStoragePosition, "disk/1");
    EXPECT_EQ(records->stuDevRecord[0].byStatus, 2);
    // A text that does not parse leaves the buffer cleared; one byte short is refused untouched.
    memset(records.get(), 0x5a, sizeof *records);
    EXPECT_EQ(parse("DevRecordGroup", "{", records.get(), sizeof *records, &retLen), 0);
    EXPECT_EQ(records->nCount, 0);
    memset(records.get(), 0x5a, sizeof *records);
    EXPECT_EQ(parse("DevRecordGroup", "{}", records.get(), sizeof *records - 1, &retLen), 0);
    EXPECT_EQ(records->stuDevRecord[0].szDevName[0], 0x5a);
}

TEST(RecordConfig, JudicatureEdgeCases)
{
    constexpr unsigned S = sizeof(tagCFG_JUDICATURE_INFO);
    auto cases = zeroedRecords<tagCFG_JUDICATURE_INFO>(3);
    unsigned retLen = 0;
    const std::string three = R"({"ExChannels":[{"Period":1},{"Period":2},{"Period":3}],"Period":9})";
    ASSERT_EQ(parse("Judicature", codectest::reply(three), cases.data(), 2 * S, &retLen), 1);
    EXPECT_EQ(retLen, 2 * S);
    EXPECT_EQ(cases[1].nPeriod, 2);
    EXPECT_EQ(cases[2].nPeriod, 0);
    // Custom case fields: the first 16 of 20, flags as numbers, no "Case" packed.
    std::string custom = "[";
    for (int i = 0; i < 20; ++i) custom += std::string(i ? "," : "") + "{\"Title\":\"t" + std::to_string(i) + "\",\"Text\":\"v\",\"OsdEnable\":" + (i % 2 ? "true" : "2") + "}";
    ASSERT_EQ(parse("Judicature", codectest::reply("{\"CustomCase\":" + custom + "]," +
                                                   R"("StartTime":"2026-01-02 03:04:05","DataCheck":{"OsdEnable":1}})"),
                    cases.data(), S, &retLen), 1);
    EXPECT_EQ(cases[0].bCustomCase, 1);
    EXPECT_EQ(cases[0].nCustomCase, 16);
    EXPECT_STREQ(cases[0].stuCustomCases[15].szCaseTitle, "t15");
    EXPECT_EQ(cases[0].stuCustomCases[0].bCaseNoOsdEn, 2);
    EXPECT_EQ(cases[0].bDataCheckOsdEn, 1);
    EXPECT_EQ(cases[0].stuStartTime.dwYear, 0u); // the cleared start time is not set up to be read
    cases[0].nCustomCase = 20;
    cases[0].stuStartTime = {static_cast<int>(sizeof(tagCFG_NET_TIME)), 2026, 1, 2, 3, 4, 5};
    const std::string packed = pack("Judicature", cases.data(), S);
    EXPECT_EQ(packed.find("\"Case\""), std::string::npos);
    EXPECT_NE(packed.find("\"t15\""), std::string::npos);
    EXPECT_EQ(packed.find("\"t16\""), std::string::npos);
    EXPECT_NE(packed.find("\"StartTime\" : \"2026-01-02 03:04:05\""), std::string::npos);
    EXPECT_NE(packed.find("\"OsdEnable\" : false, \"Text\" : \"v\", \"Title\" : \"t0\""), std::string::npos); // 2 is not 1
    // A boolean "OsdEnable" of the official reads as 1, a number 5 as 1 too.
    ASSERT_EQ(parse("Judicature", codectest::reply(R"({"Case":{"OfficialMan":{"OsdEnable":5},"CaseNo":{"OsdEnable":5}}})"),
                    cases.data(), S, &retLen), 1);
    EXPECT_EQ(cases[0].bOfficerOsdEn, 1);
    EXPECT_EQ(cases[0].bCaseNoOsdEn, 5);
    // No table; a record one byte short on packing.
    EXPECT_EQ(parse("Judicature", R"({"result":true,"params":{}})", cases.data(), S, &retLen), 0);
    EXPECT_EQ(pack("Judicature", cases.data(), S - 1), "<failed>");
}

TEST(RecordConfig, HolidayEdgeCases)
{
    constexpr unsigned S = sizeof(tagCFG_HOLIDAY_SCHEDULE);
    auto schedules = zeroedRecords<tagCFG_HOLIDAY_SCHEDULE>(2);
    schedules[0].dwMonthSchedule[11] = 99;
    unsigned retLen = 5;
    // An object fills the first record; a short "MonthSchedule" leaves the rest.
    ASSERT_EQ(parse("HolidaySchedule", R"({"HolidaySchedule":{"Chn":1,"En":1,"MonthSchedule":[7,8]}})",
                    schedules.data(), 2 * S, &retLen), 1);
    EXPECT_EQ(retLen, S);
    EXPECT_EQ(schedules[0].nChannel, 0);
    EXPECT_EQ(schedules[0].dwMonthSchedule[1], 8u);
    EXPECT_EQ(schedules[0].dwMonthSchedule[11], 99u);
    EXPECT_NE(pack("HolidaySchedule", schedules.data(), S).find("\"Chn\" : 1,"), std::string::npos);
    ASSERT_EQ(parse("HolidaySchedule", R"({"HolidaySchedule":7})", schedules.data(), S, &retLen), 1);
    EXPECT_EQ(retLen, 0u);
    EXPECT_EQ(parse("HolidaySchedule", "", schedules.data(), S, &retLen), 0);
    EXPECT_EQ(parse("HolidaySchedule", "{}", schedules.data(), S - 1, &retLen), 0);
    EXPECT_EQ(pack("HolidaySchedule", schedules.data(), S - 1), "<failed>");
}

TEST(RecordConfig, CapabilitiesTable)
{
    struct Case {
        const char* text;
        int result;
        unsigned maxStreams; // ~0u: nothing written
    };
    const Case cases[] = {
        {R"({"result":true,"params":{"caps":{"SupportHoliday":true,"MaxPreRecordTime":30,"MaxStreams":4}}})", 1, 4},
        {R"({"params":{"caps":{"MaxStreams":2}}})", 1, 2},
        {R"({"result":"TRUE","params":{"caps":{"MaxStreams":3}}})", 1, 3},
        {R"({"result":false,"params":{"caps":{"MaxStreams":5}}})", 0, 5}, // filled, still refused
        {R"({"result":"yes","params":{"caps":{}}})", 0, 0},
        {R"({"result":true,"params":{}})", 1, ~0u},
    };
    for (const Case& c : cases) {
        tagCFG_CAP_RECORD_INFO caps;
        memset(&caps, 0xff, sizeof caps);
        unsigned retLen = 0;
        EXPECT_EQ(parse("recordManager.getCaps", c.text, &caps, sizeof caps, &retLen), c.result) << c.text;
        EXPECT_EQ(caps.dwMaxStreams, c.maxStreams) << c.text;
        EXPECT_EQ(retLen, c.maxStreams == ~0u ? 0u : sizeof caps) << c.text;
    }
    tagCFG_CAP_RECORD_INFO caps{};
    unsigned retLen = 0;
    ASSERT_EQ(parse("recordManager.getCaps", cases[0].text, &caps, sizeof caps, &retLen), 1);
    EXPECT_EQ(caps.bSupportHoliday, 1);
    EXPECT_EQ(caps.bSupportExtraRecordMode, 0);
    EXPECT_EQ(caps.dwMaxPreRecordTime, 30u);
    std::vector<unsigned char> wider(sizeof caps + 1);
    EXPECT_EQ(parse("recordManager.getCaps", cases[0].text, wider.data(), sizeof caps + 1, &retLen), 0);
}

TEST(RecordConfig, PythonTextsParseAlike)
{
    const std::string script =
        "python3 -c 'import json; print(json.dumps({\"result\": True, \"channel\": 2, \"params\": {\"table\": "
        "{\"PreRecord\": 4, \"Redundancy\": True, \"TimeSection\": [[\"1 01:02:03-04:05:06\"]], \"Stream\": 0}}}))'";
    const std::string text = codectest::runTool(script, "");
    ASSERT_FALSE(text.empty()) << "python3 missing";
    tagCFG_RECORD_INFO info{};
    ASSERT_EQ(parse("Record", text, &info, sizeof info), 1) << text;
    EXPECT_EQ(info.nChannelID, 2);
    EXPECT_EQ(info.nPreRecTime, 4);
    EXPECT_EQ(info.bRedundancyEn, 1);
    EXPECT_EQ(info.stuTimeSection[0][0].dwRecordMask, 4);
    EXPECT_EQ(info.stuTimeSection[0][0].nEndSec, 6);
    const std::string holiday = codectest::runTool(
        "python3 -c 'import json; print(json.dumps({\"HolidaySchedule\": [{\"Chn\": 4, \"En\": True, "
        "\"MonthSchedule\": [3], \"TimeSectionGroup\": [\"1 08:00:00-09:00:00\"]}]}))'", "");
    tagCFG_HOLIDAY_SCHEDULE schedule{};
    ASSERT_EQ(parse("HolidaySchedule", holiday, &schedule, sizeof schedule), 1) << holiday;
    EXPECT_EQ(schedule.nChannel, 3);
    EXPECT_EQ(schedule.bEnable, 1);
    EXPECT_EQ(schedule.dwMonthSchedule[0], 3u);
    EXPECT_EQ(schedule.stuTimeSection[0].nBeginHour, 8);
}

} // namespace
