// The rain brush on control types 428 to 430 against the stand-in device:
// the request texts as jq reads them (no "object", the interval unsigned),
// older input versions, and the refusals before any traffic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlFixture.h"
#include "JqRequest.h"
#include "control/RainBrush.h"

TEST(RainBrush, ControlTypesSendTheirRequestsToTheService)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    for (const char* method : {"rainBrush.moveOnce", "rainBrush.moveContinuously", "rainBrush.stopMove"})
        c.script.answerJson(method, R"({"result": true})");
    c.script.start();

    tagNET_CTRL_RAINBRUSH_MOVEONCE once{sizeof once, 2};
    EXPECT_EQ(0, c.control->ControlDevice(c.login(), 428, &once, 3000));
    tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY wipe{sizeof wipe, 1, 4294967295u};
    EXPECT_EQ(0, c.control->ControlDevice(c.login(), 429, &wipe, 3000));
    // An older structure that ends before the interval sends an interval of 0.
    wipe.dwSize = 8;
    EXPECT_EQ(0, c.control->ControlDevice(c.login(), 429, &wipe, 3000));
    tagNET_CTRL_RAINBRUSH_STOPMOVE stop{sizeof stop, -1};
    EXPECT_EQ(0, c.control->ControlDevice(c.login(), 430, &stop, 3000));

    const std::vector<std::string> sent = c.script.jsonRequests();
    ASSERT_EQ(4u, sent.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(sent[0], R"({"method": "rainBrush.moveOnce", "params": {"channel": 2}})"))
        << sent[0];
    EXPECT_TRUE(devsdktest::jqRequestIs(
        sent[1], R"({"method": "rainBrush.moveContinuously", "params": {"channel": 1, "interval": 4294967295}})"))
        << sent[1];
    EXPECT_TRUE(devsdktest::jqRequestIs(
        sent[2], R"({"method": "rainBrush.moveContinuously", "params": {"channel": 1, "interval": 0}})"))
        << sent[2];
    EXPECT_TRUE(devsdktest::jqRequestIs(sent[3], R"({"method": "rainBrush.stopMove", "params": {"channel": -1}})"))
        << sent[3];
    for (const std::string& text : sent) EXPECT_TRUE(devsdktest::jqHolds(text, ".id % 256 == 43")) << text;

    // A refused reply is the device's error; no structure or a size of 0 sends nothing.
    c.script.answerJson("rainBrush.stopMove", R"({"result": false, "error": {"code": 268959743}})");
    EXPECT_GT(0, c.control->ControlDevice(c.login(), 430, &stop, 3000));
    stop.dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x80000007), c.control->ControlDevice(c.login(), 430, &stop, 3000));
    EXPECT_EQ(static_cast<int>(0x80000007), c.control->ControlDevice(c.login(), 428, nullptr, 3000));
    EXPECT_EQ(static_cast<int>(0x80000004), c.control->RainBrushMoveOnce(0, &once, 3000));
    EXPECT_EQ(5u, c.script.jsonRequests().size());

    // Without a structure the continuous move writes no text at all.
    CReqRainBrushMoveContinuously bare;
    bare.SetRequestInfo({1, 0x100 + 43, 0}, nullptr);
    int length = 7;
    EXPECT_EQ(nullptr, bare.Serialize(length));
    EXPECT_EQ(0, length);
    CReqRainBrushMoveOnce onceBare;
    onceBare.SetRequestInfo({1, 0x100 + 43, 0}, nullptr);
    std::unique_ptr<char[]> text(onceBare.Serialize(length));
    ASSERT_NE(nullptr, text);
    EXPECT_TRUE(devsdktest::jqRequestIs(std::string(text.get(), static_cast<size_t>(length)),
                                        R"({"method": "rainBrush.moveOnce", "params": null})"));
}
