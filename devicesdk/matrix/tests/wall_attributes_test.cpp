// A monitor wall's screens against the stand-in: attribute capabilities, the
// TV information through the control and state roads, the scoped-object
// setters and getters, and the matrix switch.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "JqRequest.h"
#include "MatrixFixture.h"
#include "display/MatrixRecords.h"
#include "display/MonitorWallDisplay.h"
#include "display/ReqMonitorWall.h"
#include "manager/ModuleHooks.h"
#include "devicesdk/MatrixSdk.h"

using namespace matrixtest;

namespace {

const char* const kWallMethods[] = {"monitorWall.factory.instance", "monitorWall.destroy",
                                    "monitorWall.getAttributeCaps", "monitorWall.setTvInfo",
                                    "monitorWall.getTvInfo",        "monitorWall.getBackgroundColor",
                                    "monitorWall.switchDisplaySignalType", "matrix.switch"};

void attributesDevice(Device& d)
{
    d.script.offer(std::vector<std::string>(std::begin(kWallMethods), std::end(kWallMethods)));
    d.script.answerJson("monitorWall.factory.instance", R"({"result":8})");
    d.script.answerJson("monitorWall.destroy", R"({"result":true})");
}

std::string lastText(const Device& d, const std::string& method)
{
    const auto sent = d.script.sentOf(method);
    return sent.empty() ? std::string() : DuzADE::Json::WriteText(sent.back().first);
}

} // namespace

TEST(MatrixWallAttributes, CapsMaskFromTheListedNames)
{
    Device d;
    attributesDevice(d);
    d.script.answerJson("monitorWall.getAttributeCaps",
                        R"({"result":true,"params":{"attributeCaps":{"VGA":["Clock","Contrast","Tint"],"MENU":[]}}})");
    d.script.start();
    tagQX_IN_MONITORWALL_GET_ARRT_CAPS in{sizeof in, 2, "block-1", 3};
    tagQX_OUT_MONITORWALL_GET_ARRT_CAPS out{};
    out.dwSize = sizeof out;
    ASSERT_EQ(0, d.matrix.MonitorWallGetAttributeCaps(d.login(), &in, &out, kWait));
    EXPECT_EQ(1, out.stuCaps.bSupportVGA);
    EXPECT_EQ(0x12u, out.stuCaps.dwVGAMask) << "Contrast bit 1, Clock bit 4, an unknown name nothing";
    EXPECT_EQ(1, out.stuCaps.bSupportMenu);
    EXPECT_EQ(0, out.stuCaps.bSupportDVI);
    EXPECT_TRUE(devsdktest::jqHolds(lastText(d, "monitorWall.getAttributeCaps"),
                                    R"(.params == {"compositeID":"block-1","output":3} and .object == 8)"));
    EXPECT_EQ(1u, d.count("monitorWall.destroy"));

    // No composite id: refused before any object is made.
    tagQX_IN_MONITORWALL_GET_ARRT_CAPS unnamed{sizeof unnamed, 2, "", 3};
    EXPECT_EQ(kBadParam, d.matrix.MonitorWallGetAttributeCaps(d.login(), &unnamed, &out, kWait));
    EXPECT_EQ(1u, d.count("monitorWall.factory.instance"));
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}

TEST(MatrixWallAttributes, TvInformationThroughControlAndState)
{
    Device d;
    attributesDevice(d);
    d.script.answerJson("monitorWall.setTvInfo", R"({"result":true})");
    d.script.answerJson("monitorWall.getTvInfo",
                        R"({"result":true,"params":{"info":{"decodeChannel":"on","controlID":"On","cameraID":"Off"}}})");
    d.script.start();
    d.manager.ReplaceModule(ModuleSlot::MatrixFunMdl, std::make_unique<CMatrixFunMdl>(&d.manager));
    ManagerModuleHooks& hooks = d.manager.ModuleHooks();

    tagNET_CTRL_MONITORWALL_TVINFO set{sizeof set, 1, 1, 0, 7};
    ASSERT_EQ(0, hooks.MatrixControl(d.manager, d.login(), 237, &set, kWait));
    EXPECT_TRUE(devsdktest::jqHolds(lastText(d, "monitorWall.setTvInfo"),
                                    R"(.params.info == {"decodeChannel":"On","controlID":"Off","cameraID":"On"})"))
        << lastText(d, "monitorWall.setTvInfo");

    tagNET_CTRL_MONITORWALL_TVINFO got{sizeof got, 1, 5, 5, 5};
    int returned = 0;
    ASSERT_EQ(0, hooks.MatrixStateRead(d.manager, d.device, 0x1574, reinterpret_cast<char*>(&got), sizeof got,
                                       &returned, kWait));
    EXPECT_EQ(0, got.bDecodeChannel) << "only \"On\" exactly";
    EXPECT_EQ(1, got.bControlID);
    EXPECT_EQ(0, got.bCameraID);
    EXPECT_EQ(1, got.nMonitorWallID);

    tagNET_CTRL_MONITORWALL_TVINFO badWall{sizeof badWall, -1, 1, 1, 1};
    tagNET_CTRL_MONITORWALL_TVINFO shortRecord{3, 1, 0, 0, 0};
    const size_t objects = d.count("monitorWall.factory.instance");
    EXPECT_EQ(kBadParam, d.matrix.MonitorWallSetTVInfo(d.login(), &badWall, kWait));
    EXPECT_EQ(kBadParam, d.matrix.MonitorWallGetTVInfo(d.login(), &badWall, kWait));
    EXPECT_EQ(kBadParam, d.matrix.MonitorWallGetTVInfo(d.login(), &shortRecord, kWait));
    EXPECT_EQ(static_cast<int>(0x80000004), d.matrix.MonitorWallSetTVInfo(0, &set, kWait));
    EXPECT_EQ(objects, d.count("monitorWall.factory.instance")) << "refusals make no object";
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}

TEST(MatrixWallAttributes, ScopedObjectGettersAndSetters)
{
    Device d;
    attributesDevice(d);
    d.script.answerJson("monitorWall.getBackgroundColor",
                        R"({"result":true,"params":{"screen":[1,2,3,4],"window":[5,6,7]}})");
    d.script.answerJson("monitorWall.switchDisplaySignalType", R"({"result":true})");
    d.script.start();
    tagNET_IN_MW_GET_BACKGROUDND_COLOR in{sizeof in, 4};
    tagNET_OUT_MW_GET_BACKGROUDND_COLOR out{};
    out.dwSize = sizeof out;
    out.stuWindowColor.nRed = 99;
    ASSERT_EQ(0, d.matrix.MonitorWallGetBackgroudColor(d.login(), &in, &out, kWait));
    EXPECT_EQ(4, out.stuScreenColor.nAlpha);
    EXPECT_EQ(0, out.stuWindowColor.nRed) << "not four numbers: zeros";
    EXPECT_TRUE(devsdktest::jqHolds(lastText(d, "monitorWall.factory.instance"), R"(.params.channel == 4)"));

    tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL signal{sizeof signal, 4, nullptr, 2, 0, 1};
    ASSERT_EQ(0, d.matrix.MonitorWallSwitchDisplaySignal(d.login(), &signal, nullptr, kWait));
    EXPECT_TRUE(devsdktest::jqHolds(lastText(d, "monitorWall.switchDisplaySignalType"),
                                    R"(.params == {"compositeID":"","output":2,"signal":"","index":1})"))
        << lastText(d, "monitorWall.switchDisplaySignalType");

    const size_t objects = d.count("monitorWall.factory.instance");
    tagNET_IN_MW_SET_POWER_SCHEDULE schedule{};
    schedule.dwSize = sizeof schedule;
    EXPECT_EQ(kNotSupported, d.matrix.MonitorWallSetPowerSchedule(d.login(), &schedule, nullptr, kWait));
    EXPECT_EQ(kBadParam, d.matrix.MonitorWallGetBackgroudColor(d.login(), &in, nullptr, kWait));
    EXPECT_EQ(objects, d.count("monitorWall.factory.instance"));
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}

TEST(MatrixWallAttributes, MatrixSwitch)
{
    Device d;
    attributesDevice(d);
    d.script.answerJson("matrix.switch", R"({"result":true})");
    d.script.start();
    int outputs[] = {1, 2};
    int inputs[] = {7};
    tagNET_IN_MATRIX_SWITCH in{sizeof in, static_cast<tagQX_SPLIT_MODE>(4), outputs, 2, inputs, 1};
    ASSERT_EQ(0, d.matrix.MatrixSwitch(d.login(), &in, nullptr, kWait));
    EXPECT_TRUE(devsdktest::jqHolds(lastText(d, "matrix.switch"),
                                    R"(.params.action.out == [1,2] and .params.action.in == [7] and (.object // 0) == 0)"))
        << lastText(d, "matrix.switch");
    in.nInputChannelCount = 0;
    EXPECT_EQ(kBadParam, d.matrix.MatrixSwitch(d.login(), &in, nullptr, kWait));
    EXPECT_EQ(kBadParam, d.matrix.MatrixSwitch(d.login(), nullptr, nullptr, kWait));
    EXPECT_EQ(1u, d.count("matrix.switch"));
}
