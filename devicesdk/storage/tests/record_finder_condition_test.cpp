// The search condition "RecordFinder.startFind" carries for each record
// type, checked by jq against the expected request, and its seconds counts
// checked against date(1) under a zone the test sets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "RecordTestSupport.h"
#include "storage/ReqFindDBRecord.h"

namespace {

using recordtest::Zone;
using recordtest::zeroed;
const tagReqPublicParam kFinderParam{11, 7 * 256 + 43, 90};

std::string serialized(const void* condition, int type, bool* sent = nullptr)
{
    CReqFindDBRecord request;
    request.SetRequestInfo(kFinderParam, condition, static_cast<_EM_NET_RECORD_TYPE>(type));
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    if (sent) *sent = text != nullptr;
    return text ? std::string(text.get(), length) : std::string();
}

std::string expected(const std::string& condition)
{
    return R"({"method":"RecordFinder.startFind","object":90,"params":{"condition":)" + condition + "}}";
}

long dateSeconds(const std::string& options)
{
    return atol(recordtest::run("date " + options + " +%s").c_str());
}

} // namespace

TEST(RecordFinderCondition, RowsPerType)
{
    auto list = zeroed<FIND_RECORD_TRAFFICREDLIST_CONDITION>();
    strcpy(list.szPlateNumber, "A12345");
    list.nQueryResultBegin = 20;
    list.bRapidQuery = 1;
    auto emptyList = zeroed<FIND_RECORD_TRAFFICREDLIST_CONDITION>();
    emptyList.bRapidQuery = 2; // only 1 is true

    auto flow = zeroed<tagFIND_RECORD_TRAFFICFLOW_CONDITION>();
    flow.abChannel = 1;
    flow.nChannel = 3;
    flow.bStartTime = 1;
    flow.stuStartTime = {2024, 3, 5, 10, 20, 30};
    flow.bEndTime = 1;
    flow.stuEndTime = {2024, 3, 6, 0, 0, 0};
    auto flowHalf = flow;
    flowHalf.bStatisticsTime = 1;
    flowHalf.bEndTime = 0;

    auto talk = zeroed<tagFIND_RECORD_VIDEO_TALK_LOG_CONDITION>();
    talk.bCallTypeEnable = 1;
    talk.nCallTypeNum = 4;
    const int calls[] = {2, 2, 5, 1};
    memcpy(talk.emCallType, calls, sizeof calls);
    talk.bEndStateEnable = 1;
    talk.nEndStateNum = -3;

    auto user = zeroed<tagFIND_RECORD_REGISTER_USER_STATE_CONDITION>();
    user.bUserIDEnable = 1;
    strcpy(user.szUserID, "u7");
    user.bOnlineEnable = 1;
    user.nOnline = 1;
    user.bVideoTalkStateEnable = 1;
    auto userBeyond = user;
    userBeyond.emVideoTalkState = 8;
    userBeyond.bUserIDEnable = 0;

    auto sensor = zeroed<tagFIND_RECORD_SENSORRECORD_CONDITION>();
    sensor.bIDEnable = 1;
    sensor.nID = 0xFFFFFFFFu;
    sensor.bStatusEnable = 1;
    sensor.byStatus = 4;

    auto holiday = zeroed<tagFIND_RECORD_ACCESSCTLHOLIDAY_CONDITION>();
    memset(holiday.szHolidayNo, 'h', sizeof holiday.szHolidayNo); // not terminated: read to its width only

    auto tag = zeroed<tagFIND_RECORD_ELECTRONICSTAG_CONDITION>();
    tag.bDevIDEnable = 1;
    tag.nDevID = 3000000000u;
    tag.bMatchEnable = 1;
    tag.bMatch = 5;

    auto card = zeroed<tagFIND_RECORD_ACCESSCTLCARD_CONDITION>();
    strcpy(card.szCardNo, "C1");
    card.abCardNo = 1;
    card.bIsValid = 3;
    card.abIsValid = 1;

    auto unsized = zeroed<FIND_RECORD_TRAFFICREDLIST_CONDITION>();
    strcpy(unsized.szPlateNumber, "ignored");
    unsized.bRapidQuery = 1;
    unsized.dwSize = 0;

    const int anything = 1;
    const struct {
        const char* name;
        int type;
        const void* condition;
        std::string conditionJson;
    } cases[] = {
        {"red list", 1, &list, R"({"PlateNumber":"A12345","QueryResultBegin":20,"RapidQuery":true})"},
        {"black list without plates", 2, &emptyList, R"({"QueryResultBegin":0,"RapidQuery":false})"},
        {"a size of 0 sends zeros", 1, &unsized, R"({"QueryResultBegin":0,"RapidQuery":false})"},
        {"card", 4, &card, R"({"CardNo":"C1","IsValid":true})"},
        {"flow times", 8, &flow, R"({"Channel":3,"StartTime":"2024-03-05 10:20:30","EndTime":"2024-03-06 00:00:00"})"},
        {"flow statistics without end", 8, &flowHalf, R"({"Channel":3})"},
        {"talk log", 9, &talk, R"({"CallType":["Outgoing","Incoming"]})"},
        {"user state", 10, &user, R"({"UserID":"u7","Online":1,"VideoTalkState":-1})"},
        {"user state beyond its table", 10, &userBeyond, R"({"Online":1})"},
        {"sensor without an id", 19, &sensor, R"({"time":["<>",0,0],"Status":["==",4]})"},
        {"holiday at full width", 7, &holiday, "{\"HolidayNo\":\"" + std::string(32, 'h') + "\"}"},
        {"empty holiday", 7, &emptyList, "null"},
        {"electronic tag", 21, &tag, R"({"ThroughTime":["<>",0,0],"DevID":3000000000,"Match":1})"},
        {"announcement takes none", 12, &anything, "null"},
        {"no condition", 5, nullptr, "null"},
        {"no condition for an unknown type", 0, nullptr, "null"},
    };
    for (const auto& c : cases) {
        bool sent = false;
        const std::string text = serialized(c.condition, c.type, &sent);
        ASSERT_TRUE(sent) << c.name;
        EXPECT_TRUE(devsdktest::jqRequestIs(text, expected(c.conditionJson))) << c.name << ": " << text;
    }
}

TEST(RecordFinderCondition, TypesWithoutAConditionAreNotSent)
{
    const int anything = 1;
    for (int type : {0, 6, 17, 20, 22, -1}) {
        bool sent = true;
        serialized(&anything, type, &sent);
        EXPECT_FALSE(sent) << type;
    }
}

TEST(RecordFinderCondition, SecondsCountsFollowTheZone)
{
    const NET_TIME start{2024, 7, 5, 10, 20, 30}, end{2024, 7, 6, 23, 59, 59};
    {
        // The range condition reads the wall clock as UTC.
        Zone zone("Asia/Kolkata");
        auto sensor = zeroed<tagFIND_RECORD_SENSORRECORD_CONDITION>();
        sensor.stuStartTime = start;
        sensor.stuEndTime = end;
        const long from = dateSeconds("-u -d '2024-07-05 10:20:30'"), to = dateSeconds("-u -d '2024-07-06 23:59:59'");
        EXPECT_TRUE(devsdktest::jqRequestIs(serialized(&sensor, 19),
                                            expected(R"({"time":["<>",)" + std::to_string(from) + "," +
                                                     std::to_string(to) + "]}")));
    }
    {
        // The card-record pair reads it as local time, summer time included.
        Zone zone("Europe/Berlin");
        auto record = zeroed<tagFIND_RECORD_ACCESSCTLCARDREC_CONDITION_EX>();
        record.bTimeEnable = 1;
        record.stuStartTime = start;
        record.stuEndTime = end;
        const long from = dateSeconds("-d '2024-07-05 10:20:30'"), to = dateSeconds("-d '2024-07-06 23:59:59'");
        EXPECT_TRUE(devsdktest::jqRequestIs(serialized(&record, 16), expected(R"({"CreateTime":[)" +
                                                                            std::to_string(from) + "," +
                                                                            std::to_string(to) + "]}")));
    }
}

TEST(RecordFinderCondition, ReplyResult)
{
    const struct {
        const char* reply;
        int result;
    } cases[] = {
        {R"({"id":1,"result":true})", 0},
        {R"({"id":1})", static_cast<int>(0x80000015)},
        {R"({"id":1,"result":false,"error":{"code":268959743}})", static_cast<int>(0x80000015)},
    };
    for (const auto& c : cases) {
        CReqFindDBRecord request;
        EXPECT_EQ(c.result, request.Deserialize(c.reply, static_cast<int>(strlen(c.reply)))) << c.reply;
    }
}
