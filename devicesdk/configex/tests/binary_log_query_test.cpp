// A web page's log search answered from the binary log of a device logged in
// to the stand-in: the search record's paging, the reply texts (checked by
// jq), the log-type queries of one page, and every refusal.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "LogReplies.h"
#include "ManagerTestSupport.h"
#include "configex/DevConfigEx.h"

namespace {

const int kLogQueryWait = 10000;

// Text records "n0".."n<count-1>" from `first` on.
std::string records(int first, int count)
{
    std::string text;
    for (int i = first; i < first + count; ++i)
        text += std::string(i > first ? "|" : "") + "Type:1\r\nUsername:user" + std::to_string(i) +
                "\r\nTime:2016/5/4/10/20/" + std::to_string(i) + "\r\nContext:c\r\nOperation:Reboot\r\nDetailContext:n" +
                std::to_string(i);
    return text;
}

struct BinaryLogQuery : ::testing::Test {
    BinaryLogQuery() : logged("FTP:1:Record,Snap&&Log:1:PageForPageLog") {}
    // Searches a test leaves open go with the module's shut-down, as in the SDK's.
    ~BinaryLogQuery() override { config.Uninit(); }

    long login() const { return reinterpret_cast<long>(logged.device); }

    std::pair<int, std::string> call(const std::string& request, unsigned int size = 1 << 16, long device = 0)
    {
        std::vector<char> out(size, '\0');
        const int result = config.QueryLogByBinary(device ? device : login(), request.c_str(),
                                                   static_cast<unsigned int>(request.size()), out.data(), size, kLogQueryWait);
        return {result, std::string(out.data(), strnlen(out.data(), size))};
    }

    // The condition text of the next log search the device gets.
    std::string nextCondition()
    {
        for (;;) {
            std::string packet = logged.fake.readPacket(kLogQueryWait);
            if (logged.fake.answerFunctionList(packet)) continue;
            if (packet.empty()) return "";
            if (static_cast<unsigned char>(packet[0]) == 0xA2) return packet.substr(32);
        }
    }

    // A doFind answered by the device with `served` records per query;
    // the conditions the device got and the call's result and reply.
    std::pair<int, std::string> doFind(uint32_t token, int count, std::vector<std::pair<int, int>> served,
                                       std::vector<std::string>* conditions, unsigned int size = 1 << 16)
    {
        auto run = std::async(std::launch::async, [&] {
            return call("{\"method\":\"log.doFind\",\"params\":{\"token\":" + std::to_string(token) +
                            ",\"count\":" + std::to_string(count) + "}}",
                        size);
        });
        for (auto [first, n] : served) {
            conditions->push_back(nextCondition());
            logged.fake.sendBytes(cfgextest::logReply(1, 2, records(first, n)));
        }
        return run.get();
    }

    uint32_t start(const std::string& condition)
    {
        auto [result, reply] = call("{\"method\":\"log.startFind\",\"params\":{\"condition\":" + condition + "}}");
        EXPECT_EQ(0, result);
        DuzADE::Json::Value root;
        EXPECT_TRUE(DuzADE::Json::ReadText(reply.data(), reply.size(), root));
        EXPECT_TRUE(devsdktest::jqHolds(reply, ".result == true and (.params.token | type) == \"number\"")) << reply;
        return root["params"]["token"].asUInt();
    }

    mgrtest::LoggedIn logged;
    CDevConfigEx config{&logged.manager};
};

} // namespace

TEST_F(BinaryLogQuery, PagesFollowOneAnotherAndItemsCarryTheEntries)
{
    ASSERT_NE(nullptr, logged.device);
    const uint32_t token = start(R"({"StartTime":"2016-01-01 00:00:00","EndTime":"2016-12-31 23:59:59","StartNo":3})");
    std::vector<std::string> conditions;
    auto [result, reply] = doFind(token, 2, {{3, 2}}, &conditions);
    EXPECT_EQ(0, result);
    EXPECT_NE(std::string::npos, conditions.at(0).find("Type:0\r\n")) << conditions[0];
    EXPECT_NE(std::string::npos, conditions.at(0).find("StartTime:2016/1/1/0/0/0\r\nEndTime:2016/12/31/23/59/59\r\n"));
    EXPECT_NE(std::string::npos, conditions.at(0).find("StRecordNum:3\r\nEdRecordNum:5\r\n")) << conditions[0];
    EXPECT_TRUE(devsdktest::jqRequestIs(reply, R"({"params":{"found":2,"items":[
        {"Detail":"n3","Time":"2016-05-04 10:20:03","Type":"Reboot","User":"user3"},
        {"Detail":"n4","Time":"2016-05-04 10:20:04","Type":"Reboot","User":"user4"}]},"result":true})"))
        << reply;

    // The next page starts where this one ended; a page with no entries has null items.
    std::tie(result, reply) = doFind(token, 2, {{5, 0}}, &conditions);
    EXPECT_EQ(0, result);
    EXPECT_NE(std::string::npos, conditions.at(1).find("StRecordNum:5\r\nEdRecordNum:7\r\n")) << conditions[1];
    EXPECT_TRUE(devsdktest::jqRequestIs(reply, R"({"params":{"found":0,"items":null},"result":true})")) << reply;

    EXPECT_EQ(0, call("{\"method\":\"log.stopFind\",\"params\":{\"token\":" + std::to_string(token) + "}}").first);
    EXPECT_EQ(-1, call("{\"method\":\"log.stopFind\",\"params\":{\"token\":" + std::to_string(token) + "}}").first);
}

TEST_F(BinaryLogQuery, EachLogTypeIsAskedAndTheLastOneAdvancesTheStart)
{
    ASSERT_NE(nullptr, logged.device);
    const uint32_t token = start(R"({"Types":["System","Config"]})");
    std::vector<std::string> conditions;
    auto [result, reply] = doFind(token, 2, {{0, 2}, {0, 1}}, &conditions);
    EXPECT_EQ(0, result);
    EXPECT_NE(std::string::npos, conditions.at(0).find("Type:1\r\n"));
    EXPECT_NE(std::string::npos, conditions.at(1).find("Type:2\r\n"));
    EXPECT_TRUE(devsdktest::jqHolds(reply, ".params.found == 3 and (.params.items | map(.Detail)) == [\"n0\",\"n1\",\"n0\"]"))
        << reply;

    // An output too small for the page: refused, and the same page comes next.
    std::tie(result, reply) = doFind(token, 2, {{1, 2}, {1, 2}}, &conditions, 60);
    EXPECT_EQ(static_cast<int>(0x80000016), result);
    EXPECT_NE(std::string::npos, conditions.at(2).find("StRecordNum:1\r\nEdRecordNum:3\r\n")) << conditions[2];
    doFind(token, 2, {{1, 1}, {1, 1}}, &conditions);
    EXPECT_NE(std::string::npos, conditions.at(4).find("StRecordNum:1\r\n")) << conditions[4];
}

TEST_F(BinaryLogQuery, Refusals)
{
    ASSERT_NE(nullptr, logged.device);
    char out[256];
    EXPECT_EQ(static_cast<int>(0x80000007), config.QueryLogByBinary(login(), nullptr, 5, out, sizeof out, kLogQueryWait));
    EXPECT_EQ(static_cast<int>(0x80000007), config.QueryLogByBinary(login(), "", 1, out, sizeof out, kLogQueryWait));
    EXPECT_EQ(static_cast<int>(0x80000007), config.QueryLogByBinary(login(), "{}", 0, out, sizeof out, kLogQueryWait));
    EXPECT_EQ(static_cast<int>(0x80000007), config.QueryLogByBinary(login(), "{}", 2, nullptr, sizeof out, kLogQueryWait));
    EXPECT_EQ(static_cast<int>(0x80000007), config.QueryLogByBinary(login(), "{}", 2, out, 0, kLogQueryWait));
    EXPECT_EQ(static_cast<int>(0x80000004), config.QueryLogByBinary(0, "{}", 2, out, sizeof out, kLogQueryWait));
    EXPECT_EQ(static_cast<int>(0x80000004), call("{}", 256, 0x1234).first);

    const uint32_t token = start("{}");
    const std::string t = std::to_string(token);
    struct Case {
        std::string request;
        int result;
    } cases[] = {
        {"not json", -1},
        {R"({"method":"log.getCount"})", -1},
        {R"({"method":"log.startFind","params":{}})", -1},
        {R"({"method":"log.startFind","params":{"condition":null}})", -1},
        {R"({"method":"log.startFind","params":7})", -1},
        {"{\"method\":\"log.doFind\",\"params\":{\"token\":" + t + ",\"count\":0}}", static_cast<int>(0x80000007)},
        {"{\"method\":\"log.doFind\",\"params\":{\"token\":" + t + ",\"count\":-4}}", static_cast<int>(0x80000007)},
        // A page whose byte count passes what a log query can take.
        {"{\"method\":\"log.doFind\",\"params\":{\"token\":" + t + ",\"count\":2147483647}}", static_cast<int>(0x80000007)},
        {"{\"method\":\"log.doFind\",\"params\":{\"token\":" + std::to_string(token + 1) + ",\"count\":1}}", -1},
        {"{\"method\":\"log.stopFind\",\"params\":{\"token\":" + std::to_string(token + 1) + "}}", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, call(c.request).first) << c.request;
    EXPECT_EQ(static_cast<int>(0x80000016), call(R"({"method":"log.startFind","params":{"condition":{}}})", 10).first);

    // A second login finds no search of the first one.
    devsdktest::FakeDevice otherFake;
    afk_device_s* other = mgrtest::loginOverFake(logged.manager, otherFake);
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(-1, call("{\"method\":\"log.stopFind\",\"params\":{\"token\":" + t + "}}", 256,
                       reinterpret_cast<long>(other)).first);
    EXPECT_EQ(0, call("{\"method\":\"log.stopFind\",\"params\":{\"token\":" + t + "}}").first);
}
