// Burn sessions against the scripted stand-in device: the requests each
// operation sends, the module's failure table and the device-close sweep.
#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "storage/Burn.h"
#include "storage/BurnSessionRequests.h"
#include "devicesdk/SdkTestCodes.h"

using devsdktest::ScriptedDevice;

namespace {

using sdktest::kWait;
const int kInvalidHandle = static_cast<int>(0x80000004);
using sdktest::kBadParam;
const int kNotSupported = static_cast<int>(0x8000004f);
const int kNoObject = static_cast<int>(0x80000181);

const std::vector<std::string> kSessionMethods = {
    "BurnerSession.factory.instance", "BurnerSession.destroy", "BurnerSession.start",  "BurnerSession.stop",
    "BurnerSession.pause",            "BurnerSession.resume",  "BurnerSession.markTag", "BurnerSession.changeDisk",
    "BurnerSession.getState"};

// A device logged in to the SDK's manager, answering from tables.
struct Recorder {
    // The device keeps the method list it was first asked for: set it here.
    explicit Recorder(unsigned int object, const std::vector<std::string>& methods = kSessionMethods) : device(fake)
    {
        login = reinterpret_cast<long>(mgrtest::loginOverFake(g_Manager, fake));
        device.offer(methods);
        device.answerJson("BurnerSession.factory.instance", "{\"result\": " + std::to_string(object) + "}");
        device.answerJson("BurnerSessionManager.factory.instance", "{\"result\": " + std::to_string(object) + "}");
        device.answerJson("BurnerSessionManager.getSessionNum", "{\"result\": true, \"params\": {\"num\": 3}}");
        device.answerJson("BurnerSessionManager.destroy", "{\"result\": true}");
        for (const char* method : {"BurnerSession.destroy", "BurnerSession.start", "BurnerSession.stop",
                                   "BurnerSession.pause", "BurnerSession.resume", "BurnerSession.markTag",
                                   "BurnerSession.changeDisk"})
            device.answerJson(method, "{\"result\": true}");
        device.start();
    }
    // The last request with this method, parsed.
    DuzADE::Json::Value last(const std::string& method) const
    {
        DuzADE::Json::Value found;
        for (const std::string& text : device.jsonRequests()) {
            DuzADE::Json::Value sent;
            if (DuzADE::Json::ReadText(text.data(), text.size(), sent) && sent["method"].asString() == method)
                found = sent;
        }
        return found;
    }
    bool sawMethod(const std::string& method) const { return !last(method).isNull(); }

    devsdktest::FakeDevice fake;
    ScriptedDevice device;
    long login = 0;
};

struct BurnFixture : ::testing::Test {
    ~BurnFixture() override { g_Manager.Uninit(); }
    long open(Recorder& recorder, int channel = 1)
    {
        tagNET_IN_START_BURN_SESSION in{sizeof in, channel};
        tagNET_OUT_START_BURN_SESSION out{sizeof out};
        return burn.StartBurnSession(recorder.login, &in, &out, kWait);
    }
    CBurn burn{&g_Manager};
};

tagNET_IN_START_BURN startInput(uint32_t mask, int count)
{
    tagNET_IN_START_BURN in;
    memset(&in, 0, sizeof in);
    in.dwSize = sizeof in;
    in.dwDevMask = mask;
    in.nChannelCount = count;
    for (int i = 0; i < 32; ++i) in.nChannels[i] = i + 1;
    return in;
}

DuzADE::Json::Value parse(const std::string& text)
{
    DuzADE::Json::Value value;
    DuzADE::Json::ReadText(text.data(), text.size(), value);
    return value;
}

} // namespace

TEST_F(BurnFixture, SessionOperationsSendTheirRequestsToTheSessionObject)
{
    Recorder recorder(17);
    const long session = open(recorder, 2);
    ASSERT_NE(0, session);
    EXPECT_EQ(2, recorder.last("BurnerSession.factory.instance")["params"]["channel"].asInt());

    tagNET_IN_START_BURN start = startInput(0x80000001u, 3);
    start.emMode = 2;
    start.emPack = 9;
    start.emExtMode = 3;
    tagNET_OUT_START_BURN startOut{sizeof startOut};
    EXPECT_EQ(0, burn.StartBurn(session, &start, &startOut, kWait));
    const DuzADE::Json::Value started = recorder.last("BurnerSession.start");
    EXPECT_EQ(17u, started["object"].asUInt());
    EXPECT_EQ(43, started["id"].asInt() & 0xff);
    EXPECT_EQ(parse("{\"mode\":\"Cycle\",\"recordpack\":\"QXAV\",\"channels\":[1,2,3],\"devices\":[0,31],"
                    "\"extmode\":\"\"}"),
              started["params"]);

    tagNET_IN_BURN_MAAK_TAG tag{sizeof tag, "case 12"};
    tagNET_OUT_BURN_MAAK_TAG tagOut{sizeof tagOut};
    EXPECT_EQ(0, burn.MarkTag(session, &tag, &tagOut, kWait));
    EXPECT_EQ("case 12", recorder.last("BurnerSession.markTag")["params"]["descinfo"].asString());
    // A missing input marks an empty description.
    EXPECT_EQ(0, burn.MarkTag(session, nullptr, &tagOut, kWait));
    EXPECT_EQ("", recorder.last("BurnerSession.markTag")["params"]["descinfo"].asString());

    tagNET_OUT_BURN_CHANGE_DISK diskOut{sizeof diskOut};
    for (int action : {0, 5}) {
        tagNET_IN_BURN_CHANGE_DISK disk{sizeof disk, action};
        EXPECT_EQ(0, burn.ChangeDisk(session, &disk, &diskOut, kWait));
        EXPECT_EQ(action ? "end" : "start", recorder.last("BurnerSession.changeDisk")["params"]["action"].asString());
    }

    // Stop, pause (flag 2) and resume are handed over without waiting for the answer.
    EXPECT_GE(burn.PauseBurn(session, 2), 0);
    EXPECT_GE(burn.PauseBurn(session, 0), 0);
    EXPECT_GE(burn.StopBurn(session), 0);
    EXPECT_EQ(0, burn.StopBurnSession(session));
    for (int i = 0; i < 500 && !recorder.sawMethod("BurnerSession.destroy"); ++i) usleep(10000);
    for (const char* method : {"BurnerSession.pause", "BurnerSession.resume", "BurnerSession.stop", "BurnerSession.destroy"})
        EXPECT_EQ(17u, recorder.last(method)["object"].asUInt()) << method;

    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(recorder.device.jsonRequests(), &failed)) << failed;
    // A stopped session's handle is unknown to every operation, stop included.
    EXPECT_EQ(kInvalidHandle, burn.StopBurnSession(session));
    EXPECT_EQ(kInvalidHandle, burn.StartBurn(session, &start, &startOut, kWait));
    EXPECT_EQ(kInvalidHandle, burn.StopBurn(session));
}

TEST_F(BurnFixture, FailureTable)
{
    Recorder recorder(5);
    tagNET_IN_START_BURN_SESSION in{sizeof in, 1};
    tagNET_IN_START_BURN_SESSION empty{0, 1};
    EXPECT_EQ(0, burn.StartBurnSession(0, &in, nullptr, kWait));
    EXPECT_EQ(0x80000004u, g_Manager.GetLastError());
    EXPECT_EQ(0, burn.StartBurnSession(recorder.login, &empty, nullptr, kWait));
    EXPECT_EQ(0x80000007u, g_Manager.GetLastError());

    const long session = open(recorder);
    ASSERT_NE(0, session);
    tagNET_OUT_START_BURN startOut{sizeof startOut};
    const size_t before = recorder.device.jsonRequests().size();
    const tagNET_IN_START_BURN noBurner = startInput(0, 2);
    const tagNET_IN_START_BURN noChannel = startInput(1, 0);
    EXPECT_EQ(kBadParam, burn.StartBurn(session, &noBurner, &startOut, kWait));
    EXPECT_EQ(kBadParam, burn.StartBurn(session, &noChannel, &startOut, kWait));
    EXPECT_EQ(kBadParam, burn.StartBurn(session, nullptr, &startOut, kWait));
    EXPECT_EQ(kInvalidHandle, burn.StartBurn(0, &noBurner, &startOut, kWait));
    EXPECT_EQ(kBadParam, burn.ChangeDisk(session, nullptr, nullptr, kWait));
    EXPECT_EQ(kBadParam, burn.GetState(session, nullptr, nullptr, kWait));
    EXPECT_EQ(before, recorder.device.jsonRequests().size()) << "refused before any request";
}

TEST_F(BurnFixture, UnlistedOrRefusedObjects)
{
    const std::vector<std::string> managerMethods = {"BurnerSessionManager.factory.instance",
                                                     "BurnerSessionManager.getSessionNum", "BurnerSessionManager.destroy"};
    int count = 77;
    {
        Recorder unlisted(5, {"BurnerSession.destroy"});
        EXPECT_EQ(0, open(unlisted));
        EXPECT_EQ(0x8000004fu, g_Manager.GetLastError());
        EXPECT_EQ(kNotSupported, burn.GetBurnSessionNum(unlisted.login, count, kWait));
    }
    g_Manager.Uninit();
    {
        std::vector<std::string> all = kSessionMethods;
        all.insert(all.end(), managerMethods.begin(), managerMethods.end());
        Recorder refusing(0, all);
        EXPECT_EQ(0, open(refusing));
        EXPECT_EQ(0x80000181u, g_Manager.GetLastError());
        EXPECT_EQ(kNoObject, burn.GetBurnSessionNum(refusing.login, count, kWait));
        EXPECT_EQ(77, count);
    }
    g_Manager.Uninit();
    Recorder counting(8, managerMethods);
    EXPECT_EQ(0, burn.GetBurnSessionNum(counting.login, count, kWait));
    EXPECT_EQ(3, count);
    EXPECT_EQ(8u, counting.last("BurnerSessionManager.getSessionNum")["object"].asUInt());
    EXPECT_EQ(kInvalidHandle, burn.GetBurnSessionNum(0, count, kWait));
}

TEST_F(BurnFixture, StateReplyFillsTheCallersRecord)
{
    Recorder recorder(9);
    std::string channels;
    for (int i = 0; i < 40; ++i) channels += (i ? "," : "") + std::to_string(100 + i);
    recorder.device.answerJson(
        "BurnerSession.getState",
        "{\"result\": true, \"params\": {\"Info\": {\"state\": \"ChekingDisk\", \"errorcode\": \"SpaceFull\", "
        "\"extmode\": \"Other\", \"mode\": \"Turn\", \"recordpack\": \"MP4\", \"fileindex\": 4, "
        "\"starttime\": \"2026-12-18 10:20:30\", \"devices\": [3, 40, -1], \"channels\": [" + channels + "], "
        "\"subSession\": [{\"device\": {\"id\": 1, \"name\": \"0123456789012345678901234567890123456789\", "
        "\"totalSpace\": 4700, \"remainSpace\": 100, \"errorcode\": \"WriteError\", \"state\": \"Burning\"}}, "
        "{\"device\": null}, {\"device\": {\"id\": 3, \"state\": \"Idle\"}}]}}}");
    const long session = open(recorder);
    ASSERT_NE(0, session);
    tagNET_OUT_BURN_GET_STATE state;
    memset(&state, 0x55, sizeof state);
    state.dwSize = sizeof state;
    state.stuDevState[0].dwSize = sizeof state.stuDevState[0];
    ASSERT_EQ(0, burn.GetState(session, nullptr, &state, kWait));
    EXPECT_EQ(9, state.emState);
    EXPECT_EQ(2, state.emErrorCode);
    EXPECT_EQ(0, state.emExtMode);
    EXPECT_EQ(1, state.emMode);
    EXPECT_EQ(3, state.emPack);
    EXPECT_EQ(4, state.nFileIndex);
    EXPECT_EQ(2026u, state.stuStartTime.dwYear);
    EXPECT_EQ(30u, state.stuStartTime.dwSecond);
    EXPECT_EQ(-1, state.nRemainTime);
    EXPECT_EQ(1u << 3, state.dwDevMask);
    EXPECT_EQ(32, state.nChannelCount);
    EXPECT_EQ(131, state.nChannels[31]);
    EXPECT_EQ(31u, strlen(state.stuDevState[0].szDevName));
    EXPECT_EQ(4700u, state.stuDevState[0].dwTotalSpace);
    EXPECT_EQ(5, state.stuDevState[0].emErrorCode);
    EXPECT_EQ(2, state.stuDevState[0].emState);
    EXPECT_EQ(0, state.stuDevState[1].nDeviceID);
    EXPECT_EQ(3, state.stuDevState[2].nDeviceID);
    EXPECT_EQ(0, state.stuDevState[2].emState);

    // A refused state leaves the record as it was and gives the device's error.
    recorder.device.answerJson("BurnerSession.getState", "{\"result\": false, \"error\": {\"code\": 268894209}}");
    tagNET_OUT_BURN_GET_STATE kept = state;
    EXPECT_LT(burn.GetState(session, nullptr, &state, kWait), 0);
    EXPECT_EQ(0, memcmp(&kept, &state, sizeof state));
}

TEST_F(BurnFixture, ClosingOneDeviceLeavesTheOthersSessions)
{
    Recorder a(21), b(22);
    const long sessionA = open(a);
    const long sessionB = open(b);
    ASSERT_NE(0, sessionA);
    ASSERT_NE(0, sessionB);
    EXPECT_EQ(0, burn.CloseChannelOfDevice(reinterpret_cast<afk_device_s*>(a.login)));
    EXPECT_EQ(kInvalidHandle, burn.StopBurn(sessionA));
    tagNET_IN_START_BURN start = startInput(1, 1);
    tagNET_OUT_START_BURN out{sizeof out};
    EXPECT_EQ(0, burn.StartBurn(sessionB, &start, &out, kWait));
    EXPECT_EQ(22u, b.last("BurnerSession.start")["object"].asUInt());
    EXPECT_EQ(0, burn.Uninit());
    EXPECT_EQ(kInvalidHandle, burn.StopBurnSession(sessionB));
    // Each login started the manager once: stop it once for each.
    g_Manager.Uninit();
}
