// The external-sensor search: the three texts against jq, the pages a
// device answers (written by python3's json module), and handing them out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RequestTexts.h"
#include "events/ExternalSensorRequests.h"

using eventtest::ownedText;
using eventtest::python;

TEST(ExternalSensor, Texts)
{
    for (auto [granularity, word] : {std::pair<int, const char*>{1, "Hour"}, {3, "Month"}, {0, ""}, {4, ""}}) {
        CReqStartFindExternalSensor start;
        start.SetRequestInfo({2, 300, 0}, {sizeof(tagNET_IN_STARTFIND_EXTERNALSENSOR), {2024, 3, 5, 1, 2, 3},
                                           {2024, 3, 6, 23, 59, 59}, granularity, 4000000000u, 2, 7});
        const std::string text = ownedText(start);
        EXPECT_TRUE(devsdktest::jqRequestIs(
            text, std::string(R"({"method":"ExternalSensorManager.startFind","params":{"condition":{)"
                              R"("StartTime":"2024-03-05 01:02:03","EndTime":"2024-03-06 23:59:59","Granularity":")") +
                      word + R"(","VideoChannel":4000000000,"Index":2,"RecordHour":7}}})"))
            << text;
    }
    CReqDoFindExternalSensor fetch;
    fetch.SetRequestInfo({2, 300, 0}, {sizeof(tagNET_IN_DOFIND_EXTERNALSENSOR), 99, 10, 4000000000u});
    EXPECT_TRUE(devsdktest::jqRequestIs(
        ownedText(fetch),
        R"({"method":"ExternalSensorManager.doFind","params":{"token":99,"begin":10,"count":4000000000}})"));
    CReqStopFindExternalSensor stop;
    stop.SetRequestInfo({2, 300, 0}, 99);
    EXPECT_TRUE(devsdktest::jqRequestIs(ownedText(stop),
                                        R"({"method":"ExternalSensorManager.stopFind","params":{"token":99}})"));
}

TEST(ExternalSensor, StartReplies)
{
    CReqStartFindExternalSensor withoutTotal;
    EXPECT_EQ(0, withoutTotal.Deserialize(python("{'result': True, 'params': {'token': 5}}").c_str(), 0));
    EXPECT_EQ(5u, withoutTotal.GetResult().nToken);
    EXPECT_EQ(0, withoutTotal.GetResult().nTotalCount);
    CReqStartFindExternalSensor refused;
    EXPECT_NE(0, refused.Deserialize(python("{'result': False, 'params': {'token': 5}}").c_str(), 0));
    EXPECT_EQ(0u, refused.GetResult().nToken);
}

TEST(ExternalSensor, PagesAndHandingOut)
{
    const std::string four = "[{'VideoChannel': 1, 'Index': 2, 'RecordTime': '2024-03-05 01:02:03', 'Data': 21.5},"
                             " {'VideoChannel': 2, 'RecordTime': 'not a time'}, {'Index': 3}, {'Data': -1}]";
    struct Case {
        std::string reply;
        int answer;
        int kept; // handed out with room for 8
    } const cases[] = {
        {"{'result': True, 'params': {'found': 5, 'info': " + four + "}}", 0, 4},
        {"{'result': True, 'params': {'found': 2, 'info': " + four + "}}", 0, 2},
        {"{'result': True, 'params': {'found': -1, 'info': " + four + "}}", 0, 4},
        {"{'result': True, 'params': {'found': 0, 'info': " + four + "}}", 0, 0},
        {"{'result': True, 'params': {'found': 3}}", static_cast<int>(0x80000015), 0},
        {"{'result': True}", static_cast<int>(0x80000015), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        CReqDoFindExternalSensor fetch;
        EXPECT_EQ(c.answer, fetch.Deserialize(python(c.reply).c_str(), 0));
        std::vector<tagNET_EXTERNALSENSOR_INFO> room(8);
        tagNET_OUT_DOFIND_EXTERNALSENSOR out{sizeof out, -1, 8, room.data()};
        fetch.GetRecordList(out);
        EXPECT_EQ(c.kept, out.nFound);
        if (c.kept == 4) {
            EXPECT_EQ(2024u, room[0].stuRecordTime.dwYear);
            EXPECT_DOUBLE_EQ(21.5, room[0].dbData);
            EXPECT_EQ(0u, room[1].stuRecordTime.dwYear) << "a text that is no time leaves the time 0";
            EXPECT_EQ(3, room[2].nIndex);
        }
    }
    CReqDoFindExternalSensor three;
    ASSERT_EQ(0, three.Deserialize(python("{'result': True, 'params': {'found': 3, 'info': " + four + "}}").c_str(), 0));
    std::vector<tagNET_EXTERNALSENSOR_INFO> two(2);
    tagNET_OUT_DOFIND_EXTERNALSENSOR out{sizeof out, -1, 2, two.data()};
    three.GetRecordList(out);
    EXPECT_EQ(2, out.nFound);
    EXPECT_EQ(2, two[1].nVideoChannel);
    tagNET_OUT_DOFIND_EXTERNALSENSOR none{sizeof none, -1, 2, nullptr};
    three.GetRecordList(none);
    EXPECT_EQ(0, none.nFound);
}
