// The "log" service requests: the find condition's optional members, the
// page reply into the caller's full-size records, the styled detail text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "RecordTestSupport.h"
#include "storage/LogRequests.h"
#include "devicesdk/SdkTestCodes.h"

using devsdktest::jqRequestIs;
using recordtest::reply;
using recordtest::textOf;

namespace {

const tagReqPublicParam kOnLog{3, 5 * 256 + 43, 21};
using sdktest::kUnusableReply;

tagNET_QUERYLOG_CONDITION condition(NET_TIME start, NET_TIME end, const char* type, int startNo)
{
    tagNET_QUERYLOG_CONDITION c{};
    c.stuStartTime = start;
    c.stuEndTime = end;
    snprintf(c.szLogType, sizeof c.szLogType, "%s", type);
    c.nStartNum = startNo;
    return c;
}

} // namespace

TEST(LogRequests, StartFindConditionMembers)
{
    const NET_TIME zero{}, start{2020, 1, 2, 3, 4, 5}, end{2020, 1, 3, 0, 0, 0};
    struct Case {
        tagNET_QUERYLOG_CONDITION in;
        const char* condition;
    } cases[] = {
        {condition(zero, zero, "All", 0), R"({"Translate":true})"},
        // Either time zero sends neither.
        {condition(zero, end, "all", 0), R"({"Translate":true})"},
        {condition(start, end, "Play", 7),
         R"({"StartTime":"2020-01-02 03:04:05","EndTime":"2020-01-03 00:00:00","Translate":true,"StartNo":7,"Types":["Play"]})"},
    };
    for (const Case& c : cases) {
        CReqQueryLogStart request;
        request.SetRequestInfo(kOnLog, c.in);
        EXPECT_TRUE(jqRequestIs(textOf(request), std::string(R"({"method":"log.startFind","object":21,"params":{"condition":)") +
                                                     c.condition + "}}"))
            << c.condition;
    }
    CReqQueryLogStart request;
    EXPECT_EQ(0, reply(request, R"({"result":true,"params":{"token":3000000000}})"));
    EXPECT_EQ(3000000000u, request.GetToken());
    for (int type : {0, 5, 9, -1}) EXPECT_STREQ("All", CReqQueryLogStart::ConvertLogTypeToString(type)) << type;
    EXPECT_STREQ("Play", CReqQueryLogStart::ConvertLogTypeToString(8));
}

TEST(LogRequests, PageRepliesIntoCallerRecords)
{
    std::vector<tagNET_LOG_INFO> records(2);
    for (tagNET_LOG_INFO& r : records) r = recordtest::zeroed<tagNET_LOG_INFO>(), r.stuLogMsg.dwSize = sizeof r.stuLogMsg;
    // The second record knows only its size and time: nothing beyond is filled.
    records[1].dwSize = offsetof(tagNET_LOG_INFO, szUserName);
    CReqQueryLog request;
    request.SetRequestInfo(kOnLog, 77, 2);
    request.SetResponseInfo({sizeof(tagNET_OUT_QUERYNEXTLOG), 2, records.data(), 0});
    EXPECT_TRUE(jqRequestIs(textOf(request), R"({"method":"log.doFind","object":21,"params":{"token":77,"count":2}})"));

    const std::string longDetail(2000, 'd');
    ASSERT_EQ(0, reply(request, R"({"result":true,"params":{"items":[
        {"User":"admin","Type":"Reboot","Time":"2021-02-03 04:05:06","Detail":{"a":1,"b":[true]}},
        {"User":"guest","Type":"Login","Time":"2021-02-03 04:05:07","Detail":")" + longDetail + R"("},
        {"User":"beyond"}]}})"));
    EXPECT_EQ(2, request.GetRetCount());
    EXPECT_STREQ("admin", records[0].szUserName);
    EXPECT_STREQ("Reboot", records[0].szLogType);
    EXPECT_EQ(6u, records[0].stuTime.dwSecond);
    EXPECT_STREQ(DuzADE::Json::Value(recordtest::parsed(R"({"a":1,"b":[true]})")).toStyledString().c_str(),
                 records[0].stuLogMsg.szLogMessage);
    EXPECT_NE(nullptr, strchr(records[0].stuLogMsg.szLogMessage, '\n'));
    EXPECT_EQ(7u, records[1].stuTime.dwSecond);
    EXPECT_EQ('\0', records[1].szUserName[0]);

    tagNET_LOG_INFO full = recordtest::zeroed<tagNET_LOG_INFO>();
    full.stuLogMsg.dwSize = sizeof full.stuLogMsg;
    request.SetResponseInfo({sizeof(tagNET_OUT_QUERYNEXTLOG), 1, &full, 0});
    ASSERT_EQ(0, reply(request, R"({"result":true,"params":{"items":[{"Detail":")" + longDetail + R"("}]}})"));
    EXPECT_EQ(1023u, strlen(full.stuLogMsg.szLogMessage));

    EXPECT_EQ(kUnusableReply, reply(request, R"({"result":true,"params":{}})"));
    CReqLogGetCount count;
    count.SetRequestInfo(kOnLog, 77);
    EXPECT_TRUE(jqRequestIs(textOf(count), R"({"method":"log.getCount","object":21,"params":{"token":77}})"));
    EXPECT_EQ(0, reply(count, R"({"result":true,"params":{"count":12}})"));
    EXPECT_EQ(12u, count.GetCount());
    CReqQueryLogStop stop;
    EXPECT_EQ(kUnusableReply, reply(stop, R"({"result":null})"));
}
