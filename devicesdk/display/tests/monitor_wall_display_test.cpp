// A wall's screens: display-mode names and blocks into the caller's arrays,
// attribute names by type and bit, signal names, screen control parameters
// with their caps both ways, and the TV information switches.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "Utils/TimeFunctions.h"
#include "display/MonitorWallDisplay.h"
#include "rpc/MatrixFunMdl.h"

using devsdktest::jqHolds;
using disptest::textOf;

// Most of these cases need no device: SetRequestInfo fills a request object from a caller's
// struct, textOf gives the JSON it would send, and Deserialize feeds it a hand-written reply whose
// parsed values are then checked. The jq helpers compare JSON by value, so member order does not
// matter. Two cases go on to copy a parsed reply into a caller's record or into a second request,
// which ties reader and writer together. The last case sends through a scripted device, where a
// wall object is obtained, used under its id and destroyed again.
TEST(MonitorWallDisplay, DisplayModes)
{
    CReqMonitorWallSetDispMode set;
    // Mode 7 goes out as "Standard", the name that reads back as 0 further down. The 1 after the
    // size does not appear in the expected request.
    tagQX_IN_WM_SET_DISPLAY_MODE in{sizeof in, 1, "blk", 2, 7};
    set.SetRequestInfo({9, 0x143, 5}, in);
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(set),
        R"({"method":"monitorWall.setDisplayMode","object":5,"params":{"compositeID":"blk","output":2,"Mode":"Standard"}})"));

    CReqMonitorWallGetDispMode get;
    // One inner array per block. The bare 7 stands where a third block's array would be, so the
    // reader also meets an element of the wrong type.
    ASSERT_EQ(0, get.Deserialize(R"({"result":true,"params":{"Mode":[["Standard","Saving","Eco"],["Highlight"],7]}})", 0));
    int modes[2] = {-1, -1};
    // The array holds two modes but the block declares room for one; the second element keeps its
    // -1 unless the copy runs past the declared capacity. The outer capacity is 1 as well, so the
    // "Highlight" block is left out.
    tagQX_BLOCK_DISPLAY_MODE blocks[2] = {{sizeof(tagQX_BLOCK_DISPLAY_MODE), modes, 1, 0}, {}};
    tagQX_OUT_WM_GET_DISPLAY_MODE out{sizeof out, blocks, 1, 0};
    get.GetDisplayMode(out);
    EXPECT_EQ(1, out.nBlockModeCount);
    EXPECT_EQ(1, blocks[0].nModeCount);
    EXPECT_EQ(0, modes[0]);
    EXPECT_EQ(-1, modes[1]);
    int all[3] = {};
    // With room for three, the names "Standard", "Saving" and "Eco" become 0, 2 and 0.
    blocks[0] = {sizeof(tagQX_BLOCK_DISPLAY_MODE), all, 3, 0};
    get.GetDisplayMode(out);
    EXPECT_EQ(2, all[1]);
    EXPECT_EQ(0, all[2]) << "an unknown name reads 0";
    // The same request and output are used again, so a reply without "Mode" has to bring the
    // earlier count of 1 back to 0.
    ASSERT_EQ(0, get.Deserialize(R"({"result":true,"params":{}})", 0));
    get.GetDisplayMode(out);
    EXPECT_EQ(0, out.nBlockModeCount);

    CReqMonitorWallPowerOn on;
    // A null block id is written as an empty compositeID and the request still goes out, unlike
    // the attribute request below, which is refused without one.
    on.SetRequestInfo({9, 0x143, 5}, nullptr, 3);
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(on),
        R"({"method":"monitorWall.powerOn","object":5,"params":{"compositeID":"","output":3}})"));
}

TEST(MonitorWallDisplay, AttributesSignalsAndTvInformation)
{
    struct Case {
        int type;
        std::vector<uint32_t> bits;
        const char* filter;
    };
    // Names are looked up under the attribute type: 32 is FactoryMenu for type 4 and has no name
    // for type 0. The pair 3 and 2 yields a single Contrast entry, and type 9 is written as
    // "Video".
    const Case cases[] = {
        {4, {32}, R"(.params.type == "MENU" and .params.attribute == {"FactoryMenu":9})"},
        {0, {32}, R"(.params.type == "Video" and .params.attribute == null)"},
        {0, {3, 2}, R"(.params.attribute == {"Contrast":9})"},
        {9, {1}, R"(.params.type == "Video" and .params.attribute == null)"},
    };
    for (const Case& c : cases) {
        // Zeroing the struct keeps the unused attribute slots at bit 0, which adds no member to
        // the result.
        tagQX_IN_MONITORWALL_SET_ATTR in{};
        in.dwSize = sizeof in;
        in.pszBlockID = "blk";
        in.emAttrType = c.type;
        for (size_t i = 0; i < c.bits.size(); ++i) in.stuAttrs[i] = {c.bits[i], 9};
        CReqMonitorWallSetAttribute request;
        request.SetRequestInfo({9, 0x143, 5}, in);
        const std::string text = textOf(request);
        // In jq an absent member also equals null, so the "attribute == null" filters accept
        // either form.
        EXPECT_TRUE(jqHolds(text, c.filter)) << text;
    }
    tagQX_IN_MONITORWALL_SET_ATTR empty{};
    // The size is filled in so that the missing block id is what causes the refusal.
    empty.dwSize = sizeof empty;
    CReqMonitorWallSetAttribute refused;
    refused.SetRequestInfo({9, 0x143, 5}, empty);
    EXPECT_EQ("", textOf(refused)) << "no block: nothing sent";

    // Signal 4 has a name; 0 and 8 have none and are sent as "". The member must still be present,
    // since jq does not treat an absent member as equal to "".
    for (const auto& c : std::vector<std::pair<int, const char*>>{{4, "HDMI"}, {0, ""}, {8, ""}}) {
        tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL in{sizeof in, 1, "blk", 2, c.first, 1};
        CReqMonitorWallSwitchDisplaySignal request;
        request.SetRequestInfo({9, 0x143, 5}, in);
        EXPECT_TRUE(jqHolds(textOf(request), std::string(".params.signal == \"") + c.second + "\"")) << c.first;
    }

    CReqMonitorWallGetTVInfo get;
    // The switch text is matched with its case: "on" reads 0, "On" reads 1.
    ASSERT_EQ(0, get.Deserialize(R"({"result":true,"params":{"info":{"decodeChannel":"on","controlID":"On"}}})", 0));
    EXPECT_EQ(0, get.GetRespone().bDecodeChannel);
    EXPECT_EQ(1, get.GetRespone().bControlID);
    CReqMonitorWallSetTVInfo set;
    // The last three values are the switches. 2 goes out as "On" just as 1 does, and 0 as "Off".
    set.SetRequestInfo({9, 0x143, 5}, tagNET_CTRL_MONITORWALL_TVINFO{sizeof(tagNET_CTRL_MONITORWALL_TVINFO), 1, 2, 0, 1});
    EXPECT_TRUE(jqHolds(textOf(set), R"(.params.info == {"decodeChannel":"On","controlID":"Off","cameraID":"On"})"));
}

TEST(MonitorWallDisplay, ScreenControlParametersCappedBothWays)
{
    // Both lists are longer than the record can take: 300 codes against 256, and 20 ports in a
    // group against 16.
    std::string codes, ports;
    for (int i = 0; i < 300; ++i) codes += std::string(i ? "," : "") + "\"c" + std::to_string(i) + "\"";
    for (int i = 0; i < 20; ++i)
        ports += std::string(i ? "," : "") + R"({"Type":"HDMI","Connection":{"Device":"d","OutputChannel":)" +
                 std::to_string(i) + "}}";
    // The second port group is null. It still counts as a group, with no ports, so later groups
    // would keep their index.
    const std::string reply = R"({"result":true,"params":{"screenParams":{"CommPort":{"PortIndex":2,"Protocol":"p",
        "ScreenCode":[)" + codes + R"(]},"VideoOutputResolution":["1080P","bogus"],"ScreenInPorts":[[)" + ports + "],null]}}}";
    CReqMonitorWallGetScreenControlParams get;
    ASSERT_EQ(0, get.Deserialize(reply.c_str(), 0));
    ASSERT_NE(nullptr, get.GetResult());
    // This refers into the record held by the request, so the request must outlive the copy made
    // from it further down.
    const tagNET_WM_SCRN_CTRL_PARAM& p = get.GetResult()->stuScrnCtrlParam;
    EXPECT_EQ(256, p.nScreenCodeNum);
    EXPECT_STREQ("c255", p.szScreenCodes[255]);
    // An unknown name keeps its slot as 255 instead of being dropped, so positions still match the
    // device's list.
    EXPECT_EQ(255, p.nResolutions[1]) << "an unknown resolution";
    EXPECT_EQ(2, p.nPortGroupNum);
    EXPECT_EQ(16, p.stuPortGroups[0].nPortNum);
    EXPECT_EQ(15, p.stuPortGroups[0].stuPorts[15].nOutputChannel);
    EXPECT_EQ(0, p.stuPortGroups[1].nPortNum);

    // Into the caller's record: the groups only when its first group is sized.
    auto caller = disptest::zeroed<tagNET_OUT_MW_GET_SCRN_CTRL_PARAM>();
    // The group sizes are still 0 here, so the first conversion fills the codes and the protocol
    // but leaves the port groups alone.
    caller->stuScrnCtrlParam.dwSize = sizeof caller->stuScrnCtrlParam;
    CReqMonitorWallGetScreenControlParams::InterfaceParamConvert(get.GetResult(), caller.get());
    EXPECT_EQ(256, caller->stuScrnCtrlParam.nScreenCodeNum);
    EXPECT_STREQ("p", caller->stuScrnCtrlParam.szProtocol);
    EXPECT_EQ(0, caller->stuScrnCtrlParam.stuPortGroups[0].nPortNum);
    // Once groups and ports carry their sizes, the same conversion into the same record fills them
    // too.
    for (auto& group : caller->stuScrnCtrlParam.stuPortGroups) {
        group.dwSize = sizeof group;
        for (auto& port : group.stuPorts) port.dwSize = sizeof port;
    }
    CReqMonitorWallGetScreenControlParams::InterfaceParamConvert(get.GetResult(), caller.get());
    EXPECT_EQ(16, caller->stuScrnCtrlParam.stuPortGroups[0].nPortNum);
    EXPECT_EQ(15, caller->stuScrnCtrlParam.stuPortGroups[0].stuPorts[15].nOutputChannel);

    auto in = disptest::zeroed<tagNET_IN_MW_SET_SCRN_CTRL_PARAM>();
    in->stuScrnCtrlParam = p;
    // These counts exceed what the writer may send. It has to cut them to 256, 64, 256 and 16, or
    // it would read past the ends of the fixed arrays.
    in->stuScrnCtrlParam.nScreenCodeNum = 300;
    in->stuScrnCtrlParam.nResolutionNum = 100;
    in->stuScrnCtrlParam.nPortGroupNum = 300;
    in->stuScrnCtrlParam.stuPortGroups[0].nPortNum = 40;
    CReqMonitorWallSetScreenControlParams set;
    set.SetRequestInfo({9, 0x143, 5}, *in);
    // Port 3 still carries channel 3, the value parsed from the reply, so the cut shortens the
    // list without moving entries.
    EXPECT_TRUE(jqHolds(textOf(set), R"(.params.screenParams as $s | ($s.CommPort.ScreenCode | length) == 256
        and ($s.VideoOutputResolution | length) == 64 and ($s.ScreenInPorts | length) == 256
        and ($s.ScreenInPorts[0] | length) == 16 and $s.ScreenInPorts[0][3].Connection.OutputChannel == 3)"));
}

TEST(MonitorWallDisplay, ScreenControlWrittenReadAndWrittenAgain)
{
    auto in = disptest::zeroed<tagNET_IN_MW_SET_SCRN_CTRL_PARAM>();
    in->pszBlockID = "blk";
    tagNET_WM_SCRN_CTRL_PARAM& p = in->stuScrnCtrlParam;
    p.dwSize = sizeof p;
    p.nPortIndex = 2;
    p.stuCommAttr.byBaudRate = 7;
    p.stuCommAttr.byDataBit = 3;
    strcpy(p.szProtocol, "pelco");
    p.nResolutionNum = 2;
    // Resolutions are set by name through the parser, which keeps the test independent of their
    // numbers.
    p.nResolutions[0] = UtilParseResolution("1080P");
    p.nResolutions[1] = UtilParseResolution("D1");
    p.nScreenCodeNum = 2;
    strcpy(p.szScreenCodes[0], "01");
    strcpy(p.szScreenCodes[1], "02");
    p.nPortGroupNum = 1;
    // Two ports are declared but the first is left blank, so an empty port has to survive the trip
    // for the second to stay at index 1.
    p.stuPortGroups[0].nPortNum = 2;
    strcpy(p.stuPortGroups[0].stuPorts[1].szType, "HDMI");
    strcpy(p.stuPortGroups[0].stuPorts[1].szDevice, "dec-1");
    p.stuPortGroups[0].stuPorts[1].nOutputChannel = 4;
    CReqMonitorWallSetScreenControlParams first;
    first.SetRequestInfo({9, 0x143, 5}, *in);
    const std::string written = textOf(first);

    DuzADE::Json::Value sent;
    ASSERT_TRUE(DuzADE::Json::ReadText(written.data(), written.size(), sent));
    DuzADE::Json::Value reply;
    reply["result"] = true;
    // The set request and the get reply share the screenParams layout, so what was sent can serve
    // unchanged as the device's answer.
    reply["params"]["screenParams"] = sent["params"]["screenParams"];
    const std::string replyText = DuzADE::Json::WriteText(reply);
    CReqMonitorWallGetScreenControlParams get;
    ASSERT_EQ(0, get.Deserialize(replyText.c_str(), static_cast<int>(replyText.size())));
    auto again = disptest::zeroed<tagNET_IN_MW_SET_SCRN_CTRL_PARAM>();
    // The block id is not part of the copied parameters and must be given again, or the two
    // requests would differ.
    again->pszBlockID = "blk";
    again->stuScrnCtrlParam = get.GetResult()->stuScrnCtrlParam;
    CReqMonitorWallSetScreenControlParams second;
    second.SetRequestInfo({9, 0x143, 5}, *again);
    // Both texts are wrapped into one document so that jq can compare them. The HDMI check keeps
    // two equally empty results from passing.
    EXPECT_TRUE(jqHolds("{\"a\":" + written + ",\"b\":" + textOf(second) + "}",
                        ".a == .b and .a.params.screenParams.ScreenInPorts[0][1].Type == \"HDMI\""))
        << written << "\n" << textOf(second);
}

TEST(MonitorWallDisplay, ScreenRequestsOnTheWallObject)
{
    disptest::OnStandIn d;
    // monitorWall.powerOff is not among the offered methods; the power-off call below ends in an
    // error and sends no such request.
    d.script.offer({"monitorWall.powerOn", "monitorWall.switchDisplaySignalType", "monitorWall.factory.instance",
                    "monitorWall.destroy"});
    d.script.answerJson("monitorWall.factory.instance", R"({"result":7})");
    d.script.answerJson("monitorWall.powerOn", R"({"result":true})");
    d.script.answerJson("monitorWall.switchDisplaySignalType", R"({"result":true})");
    d.script.answerJson("monitorWall.destroy", R"({"result":true})");
    d.script.start();
    CMatrixFunMdl matrix(&d.manager);

    // The 2 is the wall, sent as the factory's channel. The closing 1 asks for power on, where the
    // later struct has 0 for off.
    tagQX_IN_WM_POWER_CTRL on{sizeof on, 2, "blk", 3, 1};
    ASSERT_EQ(0, MonitorWallPowerCtrl(d.manager, matrix, d.login(), &on, 5000));
    const auto powers = d.script.sentOf("monitorWall.powerOn");
    ASSERT_EQ(1u, powers.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteText(powers[0].first),
        R"({"method":"monitorWall.powerOn","object":7,"params":{"compositeID":"blk","output":3}})"));
    EXPECT_EQ(2, d.script.sentOf("monitorWall.factory.instance")[0].first["params"]["channel"].asInt());

    tagQX_IN_WM_POWER_CTRL off{sizeof off, 2, "blk", 3, 0};
    // The code has its top bit set, so the unsigned literal is cast to match the int that the call
    // returns.
    EXPECT_EQ(static_cast<int>(0x8000004f), MonitorWallPowerCtrl(d.manager, matrix, d.login(), &off, 5000));
    EXPECT_TRUE(d.script.sentOf("monitorWall.powerOff").empty());

    tagNET_IN_MW_SWITCH_DISPLAY_SIGNAL in{sizeof in, 4, "blk", 1, 4, 2};
    CReqMonitorWallSwitchDisplaySignal signal;
    // The header is left empty because CallOnMonitorWall supplies the object id itself: the
    // request goes out with object 7, the factory's answer.
    signal.SetRequestInfo({}, in);
    ASSERT_EQ(0, CallOnMonitorWall(d.manager, d.login(), in.nMonitorWallID, signal, 5000));
    const auto signals = d.script.sentOf("monitorWall.switchDisplaySignalType");
    ASSERT_EQ(1u, signals.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteText(signals[0].first),
        R"({"method":"monitorWall.switchDisplaySignalType","object":7,"params":{"compositeID":"blk","output":1,"signal":"HDMI","index":2}})"));
    // One release for the power-on and one for the signal switch; the refused power-off adds none.
    EXPECT_EQ(2u, d.sentAtLeast("monitorWall.destroy", 2));
}
