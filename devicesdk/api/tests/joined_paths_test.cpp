// Export paths where two families meet, each through the exports on a
// logged-in stand-in device: every control type's answer (only the rows the
// protocol has no command for refuse as not supported), the forwarded alarm
// and wireless rows with what the device receives, the bridge's forms of
// reboot, shutdown and the capability queries, and the codec's parse entries
// before and after CLIENT_Init.
#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "BridgeBound.h"
#include "FakeDeviceMedia.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "codec/ConfigCodec.h"
#include "devicesdk/ClientSdk.h"
#include "media/record/RecordMarks.h"
#include "newconfig/DeviceRequests.h"
#include "rpc/AlarmRecords.h"

namespace joinedpaths {

const int kWait = 3000;

// The control answer: 0 for TRUE, else the last error.
unsigned int controlAnswer(LLONG login, int type, void* param, int wait)
{
    return CLIENT_ControlDevice(login, type, param, wait) ? 0 : CLIENT_GetLastError();
}

// A logged-in stand-in that acknowledges every binary control command.
struct ControlledDevice {
    ControlledDevice() : login(sdk.Login(fake)), script(fake)
    {
        script.answerBinary(0x60, [](const std::string& packet) {
            return std::vector<std::string>{
                devsdktest::makePacket(0x60, "", {{8, static_cast<unsigned char>(packet[8])}, {12, 0}})};
        });
    }
    ~ControlledDevice() { CLIENT_Logout(login); }
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    LLONG login;
    devsdktest::ScriptedDevice script;
};

bool handledType(int type)
{
    return (type >= 0 && type <= 47) || (type >= 100 && type <= 112) || (type >= 200 && type <= 266) ||
           (type >= 401 && type <= 436) || type == 65553 || type == 65554 || type == 65558;
}

} // namespace joinedpaths

namespace jp = joinedpaths;

// Every type the dispatch handles, without a record: the types that need one
// refuse it as a bad parameter, the others act; only 264 and 266 answer
// "not supported", because the dispatch has no command for them. Types
// outside the handled ranges are bad parameters.
TEST(JoinedPaths, EveryControlTypeGivesItsOwnAnswer)
{
    jp::ControlledDevice d;
    ASSERT_NE(0, d.login);
    d.script.start();
    struct Row {
        int type;
        unsigned int answer;
    };
    // The rows with a fixed answer; every other handled type must not answer "not supported".
    const Row fixed[] = {
        {0, 0},                          // reboot, acknowledged
        {5, 0},                          // the short form of 3 to 47, not awaited
        {100, CLIENT_ERR_INVALID_PARAM}, // reads its record
        {230, CLIENT_ERR_INVALID_PARAM}, // Wi-Fi by WPS
        {236, CLIENT_ERR_INVALID_PARAM}, // event confirmation
        {255, CLIENT_ERR_INVALID_PARAM}, // bypass mode
        {261, CLIENT_ERR_INVALID_PARAM}, // sub-system activation
        {408, CLIENT_ERR_INVALID_PARAM}, // event notification
        {264, CLIENT_ERR_NOT_SUPPORTED}, // refused by the dispatch itself
        {266, CLIENT_ERR_NOT_SUPPORTED}, // refused by the dispatch itself
        {48, CLIENT_ERR_INVALID_PARAM},  // not handled
        {113, CLIENT_ERR_INVALID_PARAM}, // not handled
        {267, CLIENT_ERR_INVALID_PARAM}, // not handled
        {437, CLIENT_ERR_INVALID_PARAM}, // not handled
    };
    for (const Row& row : fixed) EXPECT_EQ(row.answer, jp::controlAnswer(d.login, row.type, nullptr, 300)) << row.type;
    for (int type = 0; type <= 65558; ++type) {
        if (!jp::handledType(type) || type == 264 || type == 266) continue;
        EXPECT_NE(CLIENT_ERR_NOT_SUPPORTED, jp::controlAnswer(d.login, type, nullptr, 300)) << "control type " << type;
    }
}

// The forwarded rows reach the alarm module and the typed configuration:
// each sends the request its operation names, on the object made for it.
TEST(JoinedPaths, ForwardedControlRowsSendTheirRequests)
{
    jp::ControlledDevice d;
    ASSERT_NE(0, d.login);
    d.script.offer({"eventManager.confirmEvent", "eventManager.notify", "alarm.setBypassMode",
                    "alarmSubSystem.setActive", "alarm.factory.instance", "alarm.setSilentAlarm", "alarm.destroy",
                    "netApp.connectByWps"});
    for (const char* method : {"eventManager.confirmEvent", "eventManager.notify", "alarm.setBypassMode",
                               "alarmSubSystem.setActive", "alarm.setSilentAlarm"})
        d.script.answerJson(method, R"({"result": true})");
    d.script.answerJson("netApp.connectByWps", R"({"result": true, "params": {"info": {"WLanPin": "8765"}}})");
    const struct {
        const char* service;
        const char* object;
    } objects[] = {{"eventManager", "21"}, {"alarm", "22"}, {"alarmSubSystem", "23"}, {"netApp", "24"}};
    for (const auto& o : objects) {
        d.script.answerJson(std::string(o.service) + ".factory.instance", std::string(R"({"result": )") + o.object + "}");
        d.script.answerJson(std::string(o.service) + ".destroy", R"({"result": true})");
    }
    d.script.start();

    tagNET_CTRL_CLEAR_ALARM clear{sizeof clear, 3, 5, nullptr, 0, 0};
    EXPECT_EQ(0u, jp::controlAnswer(d.login, 236, &clear, jp::kWait));
    EXPECT_TRUE(devsdktest::jqHolds(d.script.lastSent("eventManager.confirmEvent"),
                                    ".object == 21 and .params.index == 3"))
        << d.script.lastSent("eventManager.confirmEvent");

    int local[2] = {1, 2};
    tagNET_CTRL_SET_BYPASS bypass{sizeof bypass, nullptr, 1, 2, local, 0, nullptr};
    EXPECT_EQ(0u, jp::controlAnswer(d.login, 255, &bypass, jp::kWait));
    EXPECT_TRUE(devsdktest::jqHolds(d.script.lastSent("alarm.setBypassMode"), ".object == 22 and .params.channels.Local == [1,2]"))
        << d.script.lastSent("alarm.setBypassMode");

    tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE activate{sizeof activate, 6, 1};
    EXPECT_EQ(0u, jp::controlAnswer(d.login, 261, &activate, jp::kWait));
    EXPECT_TRUE(devsdktest::jqHolds(d.script.lastSent("alarmSubSystem.setActive"), ".params.active == true"));

    uint32_t net[3] = {12, 1, 6};
    tagNET_NOTIFY_EVENT_DATA notice{sizeof notice, 0x31B2, net};
    EXPECT_EQ(0u, jp::controlAnswer(d.login, 408, &notice, jp::kWait));
    EXPECT_TRUE(devsdktest::jqHolds(d.script.lastSent("eventManager.notify"),
                                    R"(.params.code == "AlarmNet" and .params.index == 6)"))
        << d.script.lastSent("eventManager.notify");

    EXPECT_EQ(0u, jp::controlAnswer(d.login, 409, nullptr, jp::kWait));
    EXPECT_EQ(1u, d.script.sentOf("alarm.setSilentAlarm").size());

    tagQXCTRL_CONNECT_WIFI_BYWPS wps{};
    wps.dwSize = sizeof wps;
    wps.stuIn.dwSize = sizeof wps.stuIn;
    wps.stuOut.dwSize = sizeof wps.stuOut;
    strcpy(wps.stuIn.szSSID, "garage");
    strcpy(wps.stuIn.szApPin, "1234");
    EXPECT_EQ(0u, jp::controlAnswer(d.login, 230, &wps, jp::kWait));
    EXPECT_TRUE(devsdktest::jqHolds(d.script.lastSent("netApp.connectByWps"),
                                    R"(.params.info.SSID == "garage" and .params.info.ApPin == "1234")"))
        << d.script.lastSent("netApp.connectByWps");
    EXPECT_STREQ("8765", wps.stuOut.szWLanPin);
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests(), &failed)) << failed;
}

// Marking by time on a device without "StorageFunc.markFile" falls back to
// the record command of the control dispatch (type 201), not awaited.
TEST(JoinedPaths, MarkingByTimeFallsBackToTheRecordCommand)
{
    jp::ControlledDevice d;
    ASSERT_NE(0, d.login);
    std::mutex lock;
    std::vector<std::string> records;
    d.script.answerBinary(0xC5, [&](const std::string& packet) {
        std::lock_guard<std::mutex> hold(lock);
        records.push_back(packet);
        return std::vector<std::string>{};
    });
    d.script.start();
    tagNET_IN_SET_MARK_FILE in{};
    in.dwSize = sizeof in;
    in.nChannel = 3;
    in.stuStartTime = {2026, 5, 4, 3, 2, 1};
    in.stuEndTime = {2026, 5, 4, 4, 2, 1};
    in.byFlag = 1;
    tagNET_OUT_SET_MARK_FILE out{sizeof out};
    EXPECT_TRUE(CLIENT_SetMarkFile(d.login, &in, &out, jp::kWait)) << std::hex << CLIENT_GetLastError();
    ASSERT_TRUE(devsdktest::waitFor([&] {
        std::lock_guard<std::mutex> hold(lock);
        return !records.empty();
    }));
    std::lock_guard<std::mutex> hold(lock);
    ASSERT_GE(records[0].size(), 32u + 24u);
    EXPECT_EQ(3, records[0][32] & 0x0F) << "the channel in the record command's first byte";
    EXPECT_TRUE(d.script.sentOf("StorageFunc.markFile").empty());
}

// A live view's received bytes are the manager's answer for its handle; a
// handle that is neither a live view nor a playback is refused.
TEST(JoinedPaths, ByteCountsOfALiveView)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake, media;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    auto started = std::async(std::launch::async, [&] {
        return CLIENT_StartRealPlay(login, 0, nullptr, 0, nullptr, nullptr, 0, 10000);
    });
    devsdktest::serveLiveStart(fake, media, 5);
    media.sendBytes(devsdktest::mediaPacket(0, "first bytes"));
    const LLONG live = started.get();
    ASSERT_NE(0, live) << std::hex << CLIENT_GetLastError();
    // Each read restarts the count, so bytes keep coming until one read sees them.
    EXPECT_TRUE(devsdktest::waitFor([&] {
        media.sendBytes(devsdktest::mediaPacket(0, "more bytes"));
        return CLIENT_GetStatiscFlux(login, live) > 0;
    }));
    EXPECT_GT(0, CLIENT_GetStatiscFlux(login, live + 1));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, CLIENT_GetLastError());
    EXPECT_TRUE(CLIENT_StopRealPlay(live));
    EXPECT_TRUE(CLIENT_Logout(login));
}

// The analyser-data entries keep no state: they parse before the SDK is
// initialised as after it, and the event parse answers 1 also for a text
// without events.
TEST(JoinedPaths, CodecParseEntriesWorkBeforeAndAfterInit)
{
    struct Seen {
        std::vector<unsigned int> types;
    };
    const auto collect = [](unsigned int type, void*, unsigned int, unsigned char*, unsigned int, long user) {
        reinterpret_cast<Seen*>(user)->types.push_back(type);
        return 1;
    };
    const auto parseBoth = [&](Seen& seen) {
        std::string events = R"({"Event":[{"Code":"SnapManual"}]})";
        EXPECT_EQ(1, CLIENT_ParseAnalyzerEventData(&events[0], 0, collect, reinterpret_cast<long>(&seen)));
        EXPECT_EQ(1, CLIENT_ParseDataByCallback(&events[0], 0, collect, reinterpret_cast<long>(&seen)));
        std::string none = R"({"Other":1})";
        EXPECT_EQ(1, CLIENT_ParseAnalyzerEventData(&none[0], 0, collect, reinterpret_cast<long>(&seen)));
    };
    Seen before;
    parseBoth(before);
    EXPECT_EQ((std::vector<unsigned int>{0x205u, 0x205u}), before.types);
    apitest::Session sdk;
    Seen after;
    parseBoth(after);
    EXPECT_EQ(before.types, after.types);
}

// A bridge login: reboot and shutdown become control types 0 and 1 with a
// one-second wait; the capability, information, Ethernet and RAID queries
// are the manager's alone and refuse the login as unknown.
TEST(JoinedPaths, BridgeLoginsRebootAsControlsAndFailTheManagersQueries)
{
    apitest::Session sdk;
    FakeAVControl control;
    BridgeBound bound{&control};
    NET_DEVICEINFO_Ex info{};
    int error = 0;
    const LLONG login = g_AVDuzADEMgr.Login("10.6.6.6", 37777, 37800, "admin", "pw", &info, &error);
    ASSERT_NE(0, login);
    struct Power {
        BOOL (*call)(LLONG);
        int type;
    } powers[] = {{&CLIENT_RebootDev, 0}, {&CLIENT_ShutDownDev, 1}};
    // The library has one command for both control types, its type 0.
    for (const Power& p : powers) {
        control.controlCalls = 0;
        control.controlType = -1;
        control.controlWait = -1;
        EXPECT_TRUE(p.call(login));
        EXPECT_EQ(1, control.controlCalls);
        EXPECT_EQ(0, control.controlType) << p.type;
        EXPECT_EQ(1000, control.controlWait);
    }
    char in[64] = {}, out[64] = {};
    EXPECT_FALSE(CLIENT_GetDevCaps(login, 2, in, out, 100));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_QueryDevInfo(login, 1, in, out, nullptr, 100));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_OperateRaid(login, 0, in, out, 100));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_QueryEtherNetInfo(login, out, 100));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, CLIENT_GetLastError());
    g_AVDuzADEMgr.Logout(login);
    EXPECT_EQ(0, control.badSizes);
}
