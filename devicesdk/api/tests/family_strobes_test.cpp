// A traffic camera's barrier through the C interface on the scripted device:
// each control on a "trafficSnap" object made for its channel and destroyed
// after it, and the asynchronous open answering on the response thread.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "devicesdk/TrafficSdk.h"

namespace strobetest {

const int kStrobeWaitMs = 3000;


struct Opened {
    std::mutex lock;
    int calls = 0;
    int result = -100;
    tagNET_OPEN_STROBE_INFO info{};
    static void on(long, int result, tagNET_OPEN_STROBE_INFO info, int64_t user)
    {
        auto* self = reinterpret_cast<Opened*>(user);
        std::lock_guard<std::mutex> guard(self->lock);
        ++self->calls;
        self->result = result;
        self->info = info;
    }
    int count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return calls;
    }
};

} // namespace strobetest

using devsdktest::jqRequestIs;
using strobetest::kStrobeWaitMs;

TEST(FamilyStrobes, EachControlOnItsObjectAndTheSizeCodes)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"trafficSnap.forceBreaking", "trafficSnap.forbidOpenStrobe", "trafficSnap.openStrobe",
                  "trafficSnap.closeStrobe"});
    script.answerJson("trafficSnap.factory.instance", R"({"result":55})");
    for (const char* method : {"trafficSnap.forceBreaking", "trafficSnap.forbidOpenStrobe", "trafficSnap.openStrobe",
                               "trafficSnap.closeStrobe", "trafficSnap.destroy"})
        script.answerJson(method, R"({"result":true})");
    script.start();

    // The breaking event goes by its name.
    tagNET_CTRL_FORCE_BREAKING breaking{sizeof breaking, 1, 5, 270};
    tagNET_CTRL_FORBID_OPEN_STROBE forbid{sizeof forbid, 1, 30};
    tagNET_CTRL_OPEN_STROBE open{sizeof open, 1, "A12345"};
    tagNET_CTRL_CLOSE_STROBE close{sizeof close, 1};
    struct Case {
        int type;
        void* param;
        const char* expected;
    } const cases[] = {
        {434, &breaking,
         R"({"method":"trafficSnap.forceBreaking","object":55,"params":{"info":{"breakingType":"TrafficYellowInRoute","laneMask":5}}})"},
        {262, &forbid, R"({"method":"trafficSnap.forbidOpenStrobe","object":55,"params":{"info":{"time":30}}})"},
        {263, &open, R"({"method":"trafficSnap.openStrobe","object":55,"params":{"info":{"plateNumber":"A12345"}}})"},
        {412, &close, R"({"method":"trafficSnap.closeStrobe","object":55,"params":{"info":null}})"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(CLIENT_ControlDevice(login, c.type, c.param, kStrobeWaitMs)) << c.type;
    }
    EXPECT_TRUE(jqRequestIs(script.lastSent("trafficSnap.forceBreaking"), cases[0].expected));
    EXPECT_TRUE(jqRequestIs(script.lastSent("trafficSnap.forbidOpenStrobe"), cases[1].expected));
    EXPECT_TRUE(jqRequestIs(script.lastSent("trafficSnap.openStrobe"), cases[2].expected));
    EXPECT_TRUE(jqRequestIs(script.lastSent("trafficSnap.closeStrobe"), cases[3].expected));
    EXPECT_TRUE(jqRequestIs(script.lastSent("trafficSnap.factory.instance"),
                            R"({"method":"trafficSnap.factory.instance","params":{"channel":1}})"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return script.sentOf("trafficSnap.destroy").size() == 4; }));

    // A record without size: only closing answers 0x800001a7.
    breaking.dwSize = forbid.dwSize = open.dwSize = close.dwSize = 0;
    for (const Case& c : cases) {
        EXPECT_FALSE(CLIENT_ControlDevice(login, c.type, c.param, kStrobeWaitMs)) << c.type;
        EXPECT_EQ(c.type == 412 ? 0x800001a7u : 0x80000007u, CLIENT_GetLastError()) << c.type;
    }
    // A refused instance: no call and no destroy.
    script.answerJson("trafficSnap.factory.instance", R"({"result":false,"error":{"code":268632064}})");
    open.dwSize = sizeof open;
    EXPECT_FALSE(CLIENT_ControlDevice(login, 263, &open, kStrobeWaitMs));
    EXPECT_EQ(1u, script.sentOf("trafficSnap.openStrobe").size());
    EXPECT_EQ(4u, script.sentOf("trafficSnap.destroy").size());
    EXPECT_TRUE(CLIENT_Logout(login));
}

TEST(FamilyStrobes, AsynchronousOpenAnswersOnTheResponseThread)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"trafficSnap.openStrobe"});
    script.answerJson("trafficSnap.factory.instance", R"({"result":56})");
    script.answerJson("trafficSnap.openStrobe", R"({"result":true})");
    script.answerJson("trafficSnap.destroy", R"({"result":true})");
    script.start();

    strobetest::Opened opened;
    tagNET_CTRL_OPEN_STROBE_ASYN in{};
    in.dwSize = sizeof in;
    in.nValue = 9;
    in.nChannelID = 2;
    memset(in.szPlateNumber, 'B', sizeof in.szPlateNumber); // no terminator
    in.cbOpenStrobe = &strobetest::Opened::on;
    in.dwUser = reinterpret_cast<int64_t>(&opened);
    // Only the open may go asynchronously; every refusal sends nothing.
    EXPECT_FALSE(CLIENT_StartControlDevice(login, 262, &in));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    tagNET_CTRL_OPEN_STROBE_ASYN noValue = in;
    noValue.nValue = 0;
    EXPECT_FALSE(CLIENT_StartControlDevice(login, 263, &noValue));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_TRUE(script.sentOf("trafficSnap.factory.instance").empty());

    ASSERT_TRUE(CLIENT_StartControlDevice(login, 263, &in)) << apitest::hex(CLIENT_GetLastError());
    ASSERT_TRUE(devsdktest::waitFor([&] { return !script.sentOf("trafficSnap.openStrobe").empty(); }));
    ASSERT_TRUE(devsdktest::waitFor([&] { return opened.count() == 1; }));
    EXPECT_EQ(0, opened.result);
    EXPECT_EQ(9u, opened.info.nValue);
    EXPECT_EQ(2, opened.info.nChannelID);
    EXPECT_EQ(std::string(63, 'B'), opened.info.szPlateNumber);
    EXPECT_TRUE(jqRequestIs(script.lastSent("trafficSnap.openStrobe"),
                            "{\"method\":\"trafficSnap.openStrobe\",\"object\":56,\"params\":{\"info\":{\"plateNumber\":\"" +
                                std::string(63, 'B') + "\"}}}"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return script.sentOf("trafficSnap.destroy").size() == 1; }));

    // A device refusing the open: result 3, the object still destroyed.
    script.answerJson("trafficSnap.openStrobe", R"({"result":false,"error":{"code":268632064}})");
    ASSERT_TRUE(CLIENT_StartControlDevice(login, 263, &in)) << apitest::hex(CLIENT_GetLastError());
    ASSERT_TRUE(devsdktest::waitFor([&] { return opened.count() == 2; }));
    EXPECT_EQ(3, opened.result);
    ASSERT_TRUE(devsdktest::waitFor([&] { return script.sentOf("trafficSnap.destroy").size() == 2; }));
    EXPECT_TRUE(CLIENT_Logout(login));
}
