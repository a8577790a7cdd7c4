// The device log's paged and counted queries through the C interface on the
// scripted device: the requests of a search (checked by jq), its pages in
// the caller's records, the count, and the handle checks.
#include <cstring>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "configex/DeviceLogTypes.h"

using devsdktest::jqRequestIs;

namespace {

using apitest::kAnswerWaitMs;

std::string lastSentStyled(const devsdktest::ScriptedDevice& script, const std::string& method)
{
    const auto sent = script.sentOf(method);
    return sent.empty() ? std::string() : DuzADE::Json::WriteText(sent.back().first);
}

} // namespace

TEST(FamilyDeviceLog, PagedSearchAndCountOverTheLogService)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.answerJson("log.factory.instance", R"({"result": 31})");
    script.answerJson("log.startFind", R"({"result": true, "params": {"token": 4000000000}})");
    script.answerJson("log.doFind", R"({"result": true, "params": {"items": [
        {"User": "admin", "Type": "Reboot", "Time": "2022-05-06 07:08:09", "Detail": {"Reason": "update"}},
        {"User": "guest", "Type": "Login", "Time": "2022-05-06 07:08:10", "Detail": "x"}]}})");
    script.answerJson("log.getCount", R"({"result": true, "params": {"count": 123}})");
    script.answerJson("log.stopFind", R"({"result": true})");
    script.answerJson("log.destroy", R"({"result": true})");
    script.start();

    tagNET_IN_START_QUERYLOG startIn{sizeof startIn};
    tagNET_OUT_START_QUERYLOG startOut{sizeof startOut};
    const LLONG search = CLIENT_StartQueryLog(login, &startIn, &startOut, kAnswerWaitMs);
    ASSERT_NE(0, search) << apitest::hex(CLIENT_GetLastError());
    EXPECT_TRUE(jqRequestIs(lastSentStyled(script, "log.startFind"),
                            R"({"method":"log.startFind","object":31,"params":{"condition":{"Translate":true}}})"));

    std::vector<tagNET_LOG_INFO> records(3);
    for (tagNET_LOG_INFO& r : records) {
        memset(&r, 0, sizeof r);
        r.dwSize = sizeof r;
        r.stuLogMsg.dwSize = sizeof r.stuLogMsg;
    }
    tagNET_IN_QUERYNEXTLOG in{sizeof in, 3};
    tagNET_OUT_QUERYNEXTLOG out{sizeof out, 3, records.data(), 0};
    ASSERT_TRUE(CLIENT_QueryNextLog(search, &in, &out, kAnswerWaitMs)) << apitest::hex(CLIENT_GetLastError());
    EXPECT_TRUE(jqRequestIs(lastSentStyled(script, "log.doFind"),
                            R"({"method":"log.doFind","object":31,"params":{"token":4000000000,"count":3}})"));
    EXPECT_EQ(2, out.nRetCount);
    EXPECT_STREQ("admin", records[0].szUserName);
    EXPECT_STREQ("Login", records[1].szLogType);
    EXPECT_NE(nullptr, strstr(records[0].stuLogMsg.szLogMessage, "\"Reason\" : \"update\""));

    // A caller record without its nested size stops the page before the device is asked.
    records[2].stuLogMsg.dwSize = 0;
    const size_t pages = script.sentOf("log.doFind").size();
    EXPECT_FALSE(CLIENT_QueryNextLog(search, &in, &out, kAnswerWaitMs));
    EXPECT_EQ(0x800001a7u, CLIENT_GetLastError());
    EXPECT_EQ(pages, script.sentOf("log.doFind").size());

    EXPECT_TRUE(CLIENT_StopQueryLog(search));
    EXPECT_TRUE(jqRequestIs(lastSentStyled(script, "log.stopFind"),
                            R"({"method":"log.stopFind","object":31,"params":{"token":4000000000}})"));
    EXPECT_TRUE(jqRequestIs(lastSentStyled(script, "log.destroy"), R"({"method":"log.destroy","object":31,"params":null})"));
    EXPECT_FALSE(CLIENT_StopQueryLog(search));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());

    tagNET_IN_GETCOUNT_LOG_PARAM countIn{};
    countIn.dwSize = sizeof countIn;
    countIn.stuQueryParam.emLogType = 8;
    countIn.stuQueryParam.nStartNum = 5;
    countIn.stuQueryParam.stuStartTime = {2022, 1, 1, 0, 0, 0};
    tagNET_OUT_GETCOUNT_LOG_PARAM countOut{sizeof countOut, 0};
    ASSERT_TRUE(CLIENT_QueryDevLogCount(login, &countIn, &countOut, kAnswerWaitMs)) << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(123, countOut.nLogCount);
    // The end time is zero: neither time is sent.
    EXPECT_TRUE(jqRequestIs(lastSentStyled(script, "log.startFind"), R"({"method":"log.startFind","object":31,"params":{
        "condition":{"Translate":true,"StartNo":5,"Types":["Play"]}}})"));
    EXPECT_TRUE(jqRequestIs(lastSentStyled(script, "log.getCount"),
                            R"({"method":"log.getCount","object":31,"params":{"token":4000000000}})"));
}

// The page is read under a reference on the search's login: once the login
// is gone, the search handle is refused as a handle without a valid login
// and nothing more reaches the device.
TEST(FamilyDeviceLog, APagedSearchOfALoggedOutLoginIsRefused)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.answerJson("log.factory.instance", R"({"result": 31})");
    script.answerJson("log.startFind", R"({"result": true, "params": {"token": 7}})");
    script.answerJson("log.doFind", R"({"result": true, "params": {"items": []}})");
    script.start();
    tagNET_IN_START_QUERYLOG startIn{sizeof startIn};
    tagNET_OUT_START_QUERYLOG startOut{sizeof startOut};
    const LLONG search = CLIENT_StartQueryLog(login, &startIn, &startOut, kAnswerWaitMs);
    ASSERT_NE(0, search) << apitest::hex(CLIENT_GetLastError());
    ASSERT_TRUE(CLIENT_Logout(login));
    tagNET_LOG_INFO record{};
    record.dwSize = sizeof record;
    record.stuLogMsg.dwSize = sizeof record.stuLogMsg;
    tagNET_IN_QUERYNEXTLOG in{sizeof in, 1};
    tagNET_OUT_QUERYNEXTLOG out{sizeof out, 1, &record, 0};
    EXPECT_FALSE(CLIENT_QueryNextLog(search, &in, &out, kAnswerWaitMs));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    EXPECT_TRUE(script.sentOf("log.doFind").empty());
    EXPECT_FALSE(CLIENT_StopQueryLog(search));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
}
