// PTZ against the stand-in device: binary commands and their repetition on
// a clock the test turns, stops, and the JSON-RPC road (instance, command,
// destroy) with the value tables of the absolute move and focus.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "MediaTestSupport.h"
#include "media/PtzRequests.h"
#include "media/ReqPtzControl.h"

using devsdktest::FakeDevice;
using mediatest::byteAt;

namespace {

std::atomic<unsigned int> g_now{1000};
unsigned int fakeTick()
{
    return g_now;
}

// The next PTZ command packet (0x12) on the main link, other packets passed
// over; empty when none came in time.
std::string nextPtz(FakeDevice& fake, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return std::string();
        const std::string packet = fake.readPacket(static_cast<int>(left));
        if (packet.empty()) return packet;
        if (static_cast<unsigned char>(packet[0]) == 0x12) return packet;
    }
}

bool jqAccepts(const std::string& json)
{
    FILE* pipe = popen("jq -e . >/dev/null 2>&1", "w");
    if (!pipe) return false;
    fwrite(json.data(), 1, json.size(), pipe);
    return pclose(pipe) == 0;
}

// Reads the next JSON-RPC request, checks it with jq and its method, and
// answers it (no answer when `reply` is empty).
DuzADE::Json::Value answer(FakeDevice& fake, const std::string& method, const std::string& reply)
{
    const FakeDevice::JsonRequest request = fake.readJsonRequest();
    DuzADE::Json::Value sent;
    EXPECT_TRUE(request.ok && DuzADE::Json::ReadText(request.json.data(), request.json.size(), sent));
    EXPECT_TRUE(jqAccepts(request.json)) << request.json;
    EXPECT_EQ(method, sent["method"].asString()) << request.json;
    if (!reply.empty()) fake.sendJsonReply(request, reply);
    return sent;
}

} // namespace

TEST(Ptz, HeldDirectionIsResentOnTheIntervalUntilItsStop)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    CRealPlay& rp = d.realPlay();
    rp.SetTickSource(&fakeTick);

    ASSERT_EQ(0, rp.PTZControl(d.login(), 1, 0, 4, 0));
    std::string packet = nextPtz(d.fake, 5000);
    ASSERT_EQ(32u, packet.size());
    EXPECT_EQ(1, byteAt(packet, 9));  // channel
    EXPECT_EQ(0, byteAt(packet, 10)); // command 0, up
    EXPECT_EQ(4, byteAt(packet, 12)); // the step as second argument
    EXPECT_EQ(1u, rp.PtzRepeatCount());

    // The 100 ms timer runs on its own; only the clock decides.
    g_now += 99;
    EXPECT_TRUE(nextPtz(d.fake, 400).empty());
    g_now += 1;
    packet = nextPtz(d.fake, 5000);
    ASSERT_FALSE(packet.empty());
    EXPECT_EQ(4, byteAt(packet, 12));

    rp.SetPtzCmdSendIntervalTime(500);
    for (int i = 0; i < 4; ++i) {
        g_now += 100;
        EXPECT_TRUE(nextPtz(d.fake, 300).empty()) << i;
    }
    g_now += 100;
    EXPECT_FALSE(nextPtz(d.fake, 5000).empty());

    // Another command on the channel replaces the repeat.
    ASSERT_EQ(0, rp.PTZControl(d.login(), 1, 2, 4, 0));
    EXPECT_EQ(2, byteAt(nextPtz(d.fake, 5000), 10));
    EXPECT_EQ(1u, rp.PtzRepeatCount());

    EXPECT_EQ(0, rp.PTZControl(d.login(), 1, 2, 0, 1));
    EXPECT_EQ(0u, rp.PtzRepeatCount());
    g_now += 5000;
    EXPECT_TRUE(nextPtz(d.fake, 400).empty());
    EXPECT_EQ(static_cast<int>(0x80000004), rp.PTZControl(d.login(), 1, 2, 0, 1));

    // Zoom commands are sent once, the step as first argument.
    ASSERT_EQ(0, rp.PTZControl(d.login(), 1, 13, 4, 0));
    packet = nextPtz(d.fake, 5000);
    EXPECT_EQ(15, byteAt(packet, 10));
    EXPECT_EQ(4, byteAt(packet, 11));
    EXPECT_EQ(0u, rp.PtzRepeatCount());
    EXPECT_EQ(static_cast<int>(0x80000007), rp.PTZControl(d.login(), 1, 15, 4, 0));
}

TEST(Ptz, ExtendedStopSendsTheStopPacketForRepeatingCommands)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    CRealPlay& rp = d.realPlay();
    ASSERT_EQ(0, rp.QXPTZControlEx(d.login(), 0, 6, 3, 5, 0, 0, nullptr)); // left-up: code 7
    std::string packet = nextPtz(d.fake, 5000);
    EXPECT_EQ(7, byteAt(packet, 10));
    EXPECT_EQ(3, byteAt(packet, 11));
    EXPECT_EQ(5, byteAt(packet, 12));
    ASSERT_EQ(0, rp.QXPTZControlEx(d.login(), 0, 6, 0, 0, 0, 1, nullptr));
    packet = nextPtz(d.fake, 5000);
    EXPECT_EQ(7, byteAt(packet, 10));
    EXPECT_EQ(1, byteAt(packet, 8)); // the stop mark
    EXPECT_EQ(0u, rp.PtzRepeatCount());
    // Full-width arguments of command 51.
    ASSERT_EQ(0, rp.QXPTZControlEx(d.login(), 0, 51, 70000, -2, 9, 0, nullptr));
    packet = nextPtz(d.fake, 5000);
    EXPECT_EQ(70000, byteAt(packet, 20) | byteAt(packet, 21) << 8 | byteAt(packet, 22) << 16);
    EXPECT_EQ(static_cast<int>(0x80000007), rp.QXPTZControl(d.login(), 0, 129, 0, 0, 0, 0, nullptr));
    char in[40] = {};
    EXPECT_EQ(static_cast<int>(0x80000007), rp.QXPTZControl_AreaScan(d.login(), 2, in, 12, in, 4231, 1000));
    // An operation outside the table is a bad parameter, never -1.
    EXPECT_EQ(static_cast<int>(0x80000007), rp.QXPTZControl_AreaScan(d.login(), 5, in, 40, nullptr, 0, 1000));
}

TEST(Ptz, JsonCommandsSendInstanceCommandDestroy)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    CRealPlay& rp = d.realPlay();
    tagPTZ_Control_Absolutely move{};
    move.nPositionX = 900;
    move.nPositionY = -1800;
    move.nZoom = 128;
    move.fSpeedX = 0.5f;
    auto moved = std::async(std::launch::async,
                            [&] { return rp.QXPTZControlForJson(d.login(), 2, 69, 0, 0, 0, 0, &move); });
    answer(d.fake, "ptz.listMethod",
           R"({"result":true,"params":{"method":["ptz.moveAbsolutely","ptz.gotoPreset","ptz.focusAbsolutely"]}})");
    answer(d.fake, "system.listMethod", R"({"result":true,"params":{"method":[]}})");
    DuzADE::Json::Value sent = answer(d.fake, "ptz.factory.instance", R"({"result":7})");
    EXPECT_EQ(2, sent["params"]["channel"].asInt());
    EXPECT_EQ(9, sent["session"].asInt());
    sent = answer(d.fake, "ptz.moveAbsolutely", R"({"result":true})");
    EXPECT_EQ(7u, sent["object"].asUInt());
    EXPECT_DOUBLE_EQ(0.5, sent["params"]["position"][0u].asDouble());
    EXPECT_DOUBLE_EQ(1.0, sent["params"]["position"][1u].asDouble());
    EXPECT_DOUBLE_EQ(1.0, sent["params"]["position"][2u].asDouble());
    EXPECT_DOUBLE_EQ(0.5, sent["params"]["speed"][0u].asDouble());
    EXPECT_EQ(7u, answer(d.fake, "ptz.destroy", R"({"result":true})")["object"].asUInt());
    EXPECT_EQ(0, moved.get());

    // A failed command is still followed by the destroy, with the same object.
    tagPTZ_Control_GotoPreset preset{3, 1.f, 1.f, 1.f};
    auto went = std::async(std::launch::async,
                           [&] { return rp.QXPTZControlForJson(d.login(), 2, 71, 0, 0, 0, 0, &preset); });
    answer(d.fake, "ptz.factory.instance", R"({"result":8})");
    EXPECT_EQ(3, answer(d.fake, "ptz.gotoPreset", R"({"result":false})")["params"]["index"].asInt());
    EXPECT_EQ(8u, answer(d.fake, "ptz.destroy", R"({"result":true})")["object"].asUInt());
    EXPECT_EQ(static_cast<int>(0x80000015), went.get());

    // A failed instance sends nothing more.
    tagPTZ_Focus_Absolutely focus{8192, 7};
    auto focused = std::async(std::launch::async,
                              [&] { return rp.QXPTZControlForJson(d.login(), 2, 74, 0, 0, 0, 0, &focus); });
    answer(d.fake, "ptz.factory.instance", R"({"result":0})");
    EXPECT_EQ(static_cast<int>(0x80000015), focused.get());
    EXPECT_FALSE(d.fake.readJsonRequest(500).ok);

    // An unlisted method sends nothing and answers -1.
    tagPTZ_Control_Continuously continuous{};
    EXPECT_EQ(-1, rp.QXPTZControlForJson(d.login(), 2, 70, 0, 0, 0, 0, &continuous));
    EXPECT_EQ(static_cast<int>(0x90000001), rp.QXPTZControlForJson(d.login(), 2, 69, 0, 0, 0, 0, nullptr));
}

TEST(Ptz, RequestTextsAndValueTables)
{
    struct Pan {
        int in;
        float out;
    };
    for (const Pan& p : {Pan{0, 0}, Pan{900, 0.5f}, Pan{1800, -1}, Pan{2700, -0.5f}, Pan{3600, 0}, Pan{3601, 0},
                         Pan{-1, 0}})
        EXPECT_FLOAT_EQ(p.out, PtzPanPosition(p.in)) << p.in;
    for (const Pan& t : {Pan{1800, -1}, Pan{-1800, 1}, Pan{-18000, 10}, Pan{-18001, 0}, Pan{1801, 0}})
        EXPECT_FLOAT_EQ(t.out, PtzTiltPosition(t.in)) << t.in;
    for (const Pan& z : {Pan{1, 0.0078125f}, Pan{128, 1}, Pan{0, 0}, Pan{129, 0}})
        EXPECT_FLOAT_EQ(z.out, PtzZoomPosition(z.in)) << z.in;

    CReqPtzFocusAbsolutely focus;
    tagPTZ_Focus_Absolutely tooFar{8192, 8};
    focus.SetRequestInfo({9, 0x1234, 0}, &tooFar);
    EXPECT_EQ(0.0, focus.m_value);
    EXPECT_EQ(0.0, focus.m_speed);
    tagPTZ_Focus_Absolutely far{8191, 7};
    focus.SetRequestInfo({9, 0x1234, 0}, &far);
    EXPECT_DOUBLE_EQ(1.0, focus.m_value);

    // "object" also when 0, never in the snapshot request; signed session and id.
    auto text = [](IPDU& request) {
        int length = 0;
        std::unique_ptr<char[]> out(request.Serialize(length));
        return std::string(out.get(), static_cast<size_t>(length));
    };
    CReqPtzGotoPreset goTo;
    goTo.SetRequestInfo({-5, 0x1234, 0}, nullptr);
    DuzADE::Json::Value root;
    std::string json = text(goTo);
    ASSERT_TRUE(jqAccepts(json)) << json;
    ASSERT_TRUE(DuzADE::Json::ReadText(json.data(), json.size(), root));
    EXPECT_TRUE(root.isMember("object"));
    EXPECT_EQ(-5, root["session"].asInt());
    CReqPtzFuncGotoPresetSnap snap;
    tagPTZ_Control_GotoPresetSnap snapIn{4, 2, 1.f, 1.f, 1.f};
    snap.SetRequestInfo({9, 0x1234, 77}, &snapIn);
    json = text(snap);
    ASSERT_TRUE(jqAccepts(json)) << json;
    ASSERT_TRUE(DuzADE::Json::ReadText(json.data(), json.size(), root));
    EXPECT_FALSE(root.isMember("object"));
    EXPECT_EQ(2, root["params"]["channel"].asInt());

    // The preset list: capitalised keys, the count reported past the capacity.
    CReqPtzGetPreset presets;
    const std::string reply =
        R"({"result":true,"params":{"presets":[{"Index":1,"Name":"door"},{"Index":2,"Name":"gate"},{"Index":5,"Name":"yard"}]}})";
    ASSERT_EQ(0, presets.Deserialize(reply.c_str(), static_cast<int>(reply.size())));
    tagNET_PTZ_PRESET out[2] = {};
    tagNET_PTZ_PRESET_LIST list{sizeof(tagNET_PTZ_PRESET_LIST), 2, 0, out};
    presets.GetPresetList(&list);
    EXPECT_EQ(3u, list.dwRetPresetNum);
    EXPECT_STREQ("gate", out[1].szName);
    CReqPtzControlInstance instance(0);
    EXPECT_EQ(static_cast<int>(0x80000015), instance.Deserialize(R"({"result":0})", 12));
    EXPECT_EQ(0, instance.Deserialize(R"({"result":7})", 12));
    EXPECT_EQ(7u, instance.GetObjectId());
    CReqPtzControlDestroy destroy;
    EXPECT_EQ(static_cast<int>(0x80000015), destroy.Deserialize(R"({"id":3})", 8));
    // "result" is read as a boolean: a number counts by its value.
    EXPECT_EQ(0, goTo.Deserialize(R"({"result":1})", 12));
    EXPECT_EQ(static_cast<int>(0x80000015), goTo.Deserialize(R"({"result":0})", 12));
    EXPECT_EQ(0, destroy.Deserialize(R"({"result":1})", 12));
    EXPECT_EQ(1, destroy.GetRespondTpye());
}

// A preset index no int holds, or that is no number, reads as 0 (true as 1)
// and the rest of the list stands; nothing throws out of the reply reader.
TEST(Ptz, PresetIndexOutOfRangeOrMistypedReadsAsZero)
{
    const char* const indexes[] = {"2147483648", "-2147483649", "4294967296", "9223372036854775808", "1e20",
                                   "\"7\"", "[7]", "{\"a\":7}", "null", "true"};
    for (const char* index : indexes) {
        SCOPED_TRACE(index);
        const std::string reply = std::string(R"({"id":1,"result":true,"params":{"presets":[{"Index":)") + index +
                                  R"(,"Name":"p"},{"Index":2,"Name":[1]},{"Index":3,"Name":"q"}]}})";
        CReqPtzGetPreset presets;
        ASSERT_EQ(0, presets.Deserialize(reply.c_str(), static_cast<int>(reply.size())));
        tagNET_PTZ_PRESET out[3] = {};
        tagNET_PTZ_PRESET_LIST list{sizeof(tagNET_PTZ_PRESET_LIST), 3, 0, out};
        presets.GetPresetList(&list);
        ASSERT_EQ(3u, list.dwRetPresetNum);
        EXPECT_EQ(std::string(index) == "true" ? 1 : 0, out[0].nIndex);
        EXPECT_STREQ("p", out[0].szName);
        EXPECT_EQ(2, out[1].nIndex);
        EXPECT_STREQ("", out[1].szName);
        EXPECT_EQ(3, out[2].nIndex);
    }
}
