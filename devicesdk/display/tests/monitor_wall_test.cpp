// Monitor walls and scenes: read from the device's JSON and written back
// unchanged (jq compares), the particulars of each member, the copies into
// a caller's arrays, and the requests on a wall's object.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rpc/ParamConvert.h"
#include "DisplayFixture.h"
#include "display/MonitorWallScene.h"
#include "display/ReqMonitorWall.h"

using devsdktest::jqHolds;
using disptest::OnStandIn;

namespace {

// Eight days of six sections, each "1 08:00:00-18:30:00" but the first.
std::string schedule(const std::string& first)
{
    // Day 0, section 0 takes the given text and the other 47 sections share one, so a test can
    // tell which slot was read: the end hour is 23 there and 18 elsewhere.
    std::string rows;
    for (int d = 0; d < 8; ++d) {
        rows += d ? ",[" : "[";
        for (int s = 0; s < 6; ++s)
            rows += std::string(s ? "," : "") + "\"" + (d == 0 && s == 0 ? first : "1 08:00:00-18:30:00") + "\"";
        rows += "]";
    }
    return "[" + rows + "]";
}

// The outputs are pasted in as raw JSON, so the caller passes a complete value such as "[]" or
// "null". The composite id is the name plus "-c", which the keys in sceneJson must match.
std::string block(const std::string& name, const std::string& outputs)
{
    return R"({"Line":2,"Column":3,"Name":")" + name + R"(","Rect":[0,0,8191,8191],"CompositeID":")" + name +
           R"(-c","PowerSchedule":)" + schedule("0 00:00:00-23:59:59") + R"(,"ControlID":"ctl","VideoOutputs":)" +
           outputs + "}";
}

// The second source leaves "Device" out because the writer omits an empty device; an empty string
// here would break the comparison after the round trip. "UniqueChannel" is read but not written
// back.
const char kWindows[] = R"([{"Enable":true,"WindowID":1,"ControlID":"w1","FreePosition":{"Rect":[0,0,4096,4096],
    "Directable":false,"Zorder":2},"Source":{"Enable":true,"Device":"dev-1","ControlID":"s1","VideoChannel":3,
    "VideoStream":"Extra1","AudioChannel":0,"AudioStream":"Main","UniqueChannel":44}},
   {"Enable":false,"WindowID":2,"ControlID":"","FreePosition":{"Rect":[1,2,3,4],"Directable":true,"Zorder":0},
    "Source":{"Enable":false,"ControlID":"","VideoChannel":0,"VideoStream":"Auto","AudioChannel":0,"AudioStream":"Main"}}])";

std::string sceneJson()
{
    // The second block has null outputs and a scene without "Windows", so the round trip covers
    // the empty forms as well as the full ones.
    return R"({"MonitorWall":{"Name":"hall","GridLine":2,"GridColumn":4,"Enable":false,"Desc":"front","Blocks":[)" +
           block("b1", R"([{"Device":"dec","Name":"out1","Channel":1},{"Device":"dec","Name":"out2","Channel":2}])") +
           "," + block("b2", "null") + R"(]},"Blocks":{"b1-c":{"CompositeScene":{"ControlID":"cs","Mode":"Split4","Windows":)" +
           kWindows + R"(}},"b2-c":{"CompositeScene":{"ControlID":"","Mode":"PIP1"}}}})";
}

} // namespace

TEST(MonitorWall, SceneReadAndWrittenBackUnchanged)
{
    // The scene text is kept apart from the reply, since it is needed again as the expected value
    // of what is sent.
    const std::string infos = sceneJson();
    const std::string reply = R"({"result":true,"params":{"currentCollectionName":"morning","infos":)" + infos + "}}";
    CReqMonitorWallGetScene get;
    ASSERT_EQ(0, get.Deserialize(reply.c_str(), 0));
    // This refers into the request's own result, which the set request below reads from, so the
    // get request has to stay alive until then.
    const tagQX_OUT_MONITORWALL_GET_SCENE& out = get.GetResult();
    EXPECT_STREQ("morning", out.szName);
    const tagQX_MONITORWALL& wall = out.stuScene.stuMonitorWall;
    EXPECT_EQ(1, wall.bDisable) << "\"Enable\" negated";
    EXPECT_EQ(2, wall.nGridLine);
    // The counts are asserted before the arrays are indexed; a short result would otherwise be
    // read out of bounds.
    ASSERT_EQ(2, wall.nRetBlockCount);
    EXPECT_EQ(3, wall.pstuBlocks[0].nColumn);
    // From the special first section, "0 00:00:00-23:59:59".
    EXPECT_EQ(23, wall.pstuBlocks[0].stuPowerSchedule[0][0].iEndHour);
    EXPECT_EQ(0, wall.pstuBlocks[1].nRetOutputCount);
    ASSERT_EQ(2, out.stuScene.nRetSplitSceneCount);
    const tagQX_SPLIT_SCENE& first = out.stuScene.pstuSplitScenes[0];
    EXPECT_STREQ("b1-c", first.szBlockID) << "the member name";
    EXPECT_EQ(4, first.emSplitMode);
    ASSERT_EQ(2, first.nRetWndCount);
    // "Extra1" reads 1, while "Auto" in the second window reads -1.
    EXPECT_EQ(1, first.pstuWnds[0].stuSource.nVideoStream);
    EXPECT_EQ(44, first.pstuWnds[0].stuSource.nUniqueChannel);
    EXPECT_EQ(-1, first.pstuWnds[1].stuSource.nVideoStream);

    OnStandIn d;
    d.script.answerJson("monitorWall.setScene", R"({"result":true})");
    d.script.start();
    CReqMonitorWallSetScene set;
    set.SetRequestInfo({}, &out.stuScene);
    ASSERT_EQ(0, d.send(set, 7));
    const std::string both = "{\"read\":" + infos + ",\"sent\":" + d.last() + "}";
    // The filter deletes UniqueChannel at whatever depth from the text that was read, because the
    // writer leaves it out. The rest must be equal, including null outputs and the absent
    // "Windows".
    EXPECT_TRUE(jqHolds(both, R"((.read | del(.. | .UniqueChannel?)) == .sent.params.infos and .sent.object == 7
                                 and .sent.method == "monitorWall.setScene")"))
        << d.last();
}

TEST(MonitorWall, WallParticulars)
{
    auto wall = CurrentVersion<tagQX_MONITORWALL>();
    DuzADE::Json::Value value;
    // Nearly every member is malformed in its own way: a rectangle of three numbers, a numeric
    // name, a schedule row that is a string, a section without its end time, and texts longer than
    // their fields.
    const std::string text = R"({"Blocks":[{"Rect":[1,2,3],"Name":7,"PowerSchedule":["skip",["1 8:0:0-9:5:7","0 01:00:00"]],
        "VideoOutputs":[{}]}],"Name":")" + std::string(200, 'n') + R"(","Desc":")" + std::string(300, 'd') + "\"}";
    ASSERT_TRUE(DuzADE::Json::ReadText(text.c_str(), text.size(), value));
    // A bad member does not fail the wall; it keeps its default and parsing goes on. The block
    // array made here belongs to the wall until Clear is called.
    ASSERT_TRUE(CReqMonitorWallGetScene::ParseMonitorWall(value, wall));
    EXPECT_EQ(1, wall.bDisable) << "no \"Enable\": disabled";
    // 200 characters are cut to 127 and 300 to 255, each followed by the terminator.
    EXPECT_EQ(127u, strlen(wall.szName));
    EXPECT_EQ(255u, strlen(wall.szDesc));
    const tagQX_MONITORWALL_BLOCK& b = wall.pstuBlocks[0];
    EXPECT_EQ(0, b.stuRect.nRight) << "three numbers are no rectangle";
    EXPECT_STREQ("", b.szName) << "a number is no text";
    // The string in row 0 is skipped but still takes up its row, so the following row lands at
    // index 1.
    EXPECT_EQ(9, b.stuPowerSchedule[1][0].iEndHour) << "one-digit times read";
    EXPECT_EQ(7, b.stuPowerSchedule[1][0].iEndSec);
    // An empty object still counts as an output.
    EXPECT_EQ(1, b.nRetOutputCount);

    // Schedules: a section without all seven numbers fails the read.
    tagQX_TSECT table[2][6] = {};
    DuzADE::Json::Value rows;
    const char kRows[] = R"(["row", ["1 8:0:0-9:5:7", "1 08:00"]])";
    ASSERT_TRUE(DuzADE::Json::ReadText(kRows, sizeof kRows - 1, rows));
    int read = 0;
    // Row 0 is not an array and is passed over. In row 1 the first section is stored, then "1
    // 08:00" gives three numbers of the seven and the result is false, with both rows counted. The
    // table is passed as a flat pointer, so 2 and 6 must match its dimensions.
    EXPECT_FALSE(GetJsonTimeSchedule(rows, &table[0][0], 2, 6, &read));
    EXPECT_EQ(2, read);
    EXPECT_EQ(9, table[1][0].iEndHour) << "rows already read stay";
    DuzADE::Json::Value written;
    // Times are written with two digits: the section read from "8:0:0-9:5:7" comes out as
    // "08:00:00-09:05:07".
    ASSERT_TRUE(SetJsonTimeSchedule(written, &table[1][0], 1, 1));
    EXPECT_EQ("1 08:00:00-09:05:07", written.subscript(0).subscript(0).asString());

    // Written: the capacities count, not the counts; outputs null when none.
    wall.bDisable = 0;
    // Parsing left a capacity of 1, so one block is still written after the returned count is
    // cleared.
    wall.nRetBlockCount = 0;
    DuzADE::Json::Value out;
    ASSERT_TRUE(CReqMonitorWallSetScene::PacketMonitorWallConfig(out, wall));
    EXPECT_TRUE(out["Enable"].asBool());
    EXPECT_EQ(1u, out["Blocks"].size());
    tagQX_MONITORWALL_BLOCK blocks[3] = {CurrentVersion<tagQX_MONITORWALL_BLOCK>(), CurrentVersion<tagQX_MONITORWALL_BLOCK>(),
                                         CurrentVersion<tagQX_MONITORWALL_BLOCK>()};
    auto caller = CurrentVersion<tagQX_MONITORWALL>();
    caller.pstuBlocks = blocks;
    caller.nMaxBlockCount = 3;
    DuzADE::Json::Value three;
    ASSERT_TRUE(CReqMonitorWallSetScene::PacketMonitorWallConfig(three, caller));
    // An absent member would also equal null in jq, hence the separate has() check. The last slot,
    // day 7 section 5, shows that an empty schedule is written out in full.
    EXPECT_TRUE(jqHolds(DuzADE::Json::WriteText(three), R"((.Blocks | length) == 3 and .Blocks[2].VideoOutputs == null
        and (.Blocks[0] | has("VideoOutputs")) and .Blocks[0].PowerSchedule[7][5] == "0 00:00:00-00:00:00")"));
    // Clear frees the parsed arrays and resets the pointer, which is why a second call is
    // harmless. The caller's wall is not passed to it, as its blocks are a local array.
    CReqMonitorWallGetScene::Clear(wall);
    CReqMonitorWallGetScene::Clear(wall);
    EXPECT_EQ(nullptr, wall.pstuBlocks);
}

TEST(MonitorWall, CopiesIntoTheCallersCapacity)
{
    // Five blocks, the first with three outputs, to overfill a caller with room for two blocks and
    // two outputs.
    const std::string text = R"({"Blocks":[)" + block("a", "[{},{},{}]") + "," + block("b", "[]") + "," + block("c", "[]") +
                             "," + block("d", "[]") + "," + block("e", "[]") + "]}";
    DuzADE::Json::Value value;
    ASSERT_TRUE(DuzADE::Json::ReadText(text.c_str(), text.size(), value));
    auto wall = CurrentVersion<tagQX_MONITORWALL>();
    ASSERT_TRUE(CReqMonitorWallGetScene::ParseMonitorWall(value, wall));
    ASSERT_EQ(5, wall.nRetBlockCount);

    std::vector<tagQX_MONITORWALL_OUTPUT> outputs(2, CurrentVersion<tagQX_MONITORWALL_OUTPUT>());
    std::vector<tagQX_MONITORWALL_BLOCK> blocks(3, CurrentVersion<tagQX_MONITORWALL_BLOCK>());
    blocks[0].pstuOutputs = outputs.data();
    blocks[0].nMaxOutputCount = 2;
    // The third element lies beyond the declared capacity of 2; its name shows whether the copy
    // stops there.
    strcpy(blocks[2].szName, "kept");
    auto caller = CurrentVersion<tagQX_MONITORWALL>();
    caller.pstuBlocks = blocks.data();
    caller.nMaxBlockCount = 2;
    // Blocks are copied into the caller's elements, and the outputs pointer already set in each
    // one must survive. Taking over the source's pointer would leave it dangling after Clear.
    CReqMonitorWallGetScene::InterfaceParamConvert(&wall, &caller);
    EXPECT_EQ(2, caller.nRetBlockCount);
    EXPECT_EQ(blocks.data(), caller.pstuBlocks) << "the caller's array stays";
    EXPECT_STREQ("b", blocks[1].szName);
    EXPECT_STREQ("kept", blocks[2].szName);
    EXPECT_EQ(2, blocks[0].nRetOutputCount) << "two of three outputs";
    EXPECT_EQ(outputs.data(), blocks[0].pstuOutputs);
    // Just the parsed wall is cleared; the caller's arrays belong to the vectors.
    CReqMonitorWallGetScene::Clear(wall);
}

TEST(MonitorWall, SourcesWrittenWithTheirParticulars)
{
    tagQX_SPLIT_WINDOW windows[1] = {CurrentVersion<tagQX_SPLIT_WINDOW>()};
    windows[0].stuSource = CurrentVersion<tagQX_SPLIT_WND_SOURCE>();
    // Set so that its absence from the written source means something.
    windows[0].stuSource.nUniqueChannel = 9;
    // With this flag set, stuRemoteDevice is written as "DeviceInfo", and szUserEx supplies its
    // "UserName".
    windows[0].stuSource.bRemoteDevice = 1;
    windows[0].stuSource.stuRemoteDevice = CurrentVersion<tagQX_REMOTE_DEVICE>();
    strcpy(windows[0].stuSource.stuRemoteDevice.szUserEx, "operator");
    auto scene = CurrentVersion<tagQX_SPLIT_SCENE>();
    // The number in a mode's name need not be its value: 11 is written as "Split3B", whereas
    // "Split4" is 4.
    scene.emSplitMode = static_cast<tagQX_SPLIT_MODE>(11);
    scene.pstuWnds = windows;
    // The capacity decides how many windows are written, as it does for blocks; the returned count
    // is not set here.
    scene.nMaxWndCount = 1;
    DuzADE::Json::Value value;
    ASSERT_TRUE(CReqMonitorWallSetScene::PacketBlockScene(value, scene));
    // Empty members are treated differently: "ControlID" is written as "", while "Device" is left
    // out.
    EXPECT_TRUE(jqHolds(DuzADE::Json::WriteText(value), R"(.Mode == "Split3B" and (.Windows[0].Source | has("Device") | not)
        and .Windows[0].Source.ControlID == "" and (.Windows[0].Source | has("UniqueChannel") | not)
        and .Windows[0].Source.DeviceInfo.UserName == "operator")"))
        << DuzADE::Json::WriteText(value);
}

TEST(MonitorWall, WallObjectRequests)
{
    OnStandIn d;
    // The reply is well formed, but its result of 0 has to be treated as a failure by the request.
    d.script.answerJson("monitorWall.factory.instance", R"({"result":0})");
    d.script.answerJson("monitorWall.getAttributeCaps", R"({"result":true,"params":{"attributeCaps":{
        "Video":["Contrast","Denoise","Sharpness"],"MENU":[],"VGA":["Clock","clock"]}}})");
    d.script.answerJson("monitorWall.getBackgroundColor", R"({"result":true,"params":{"screen":[1,2,3],"window":[5,6,7,8]}})");
    d.script.answerJson("monitorWall.controlCollectionTour", R"({"result":true})");
    d.script.answerJson("monitorWallManager.rename", R"({"result":true})");
    d.script.start();

    CReqMonitorWallIntance instance;
    instance.SetRequestInfo({}, 3);
    EXPECT_NE(0, d.send(instance)) << "an object id of 0 is none";
    EXPECT_TRUE(devsdktest::jqRequestIs(d.last(), R"({"method":"monitorWall.factory.instance","params":{"channel":3}})"));

    CReqMonitorWallGetAttrCaps caps;
    // An empty composite id makes the request refuse to send. The same object works once it is
    // filled again with a valid id.
    caps.SetRequestInfo({}, "", 1);
    EXPECT_EQ(-1, d.send(caps, 7)) << "no composite id: nothing sent";
    caps.SetRequestInfo({}, "wall-a", 1);
    ASSERT_EQ(0, d.send(caps, 7));
    EXPECT_TRUE(devsdktest::jqRequestIs(d.last(),
        R"({"method":"monitorWall.getAttributeCaps","object":7,"params":{"compositeID":"wall-a","output":1}})"));
    EXPECT_EQ(1, caps.GetCaps().bSupportVideo);
    EXPECT_EQ(0x12u, caps.GetCaps().dwVideoMask) << "the table spells it Shapeness";
    // The presence of "MENU" marks it as supported even though its list is empty and its mask
    // stays 0. "DVI" is missing from the reply and reads as unsupported.
    EXPECT_EQ(1, caps.GetCaps().bSupportMenu);
    EXPECT_EQ(0u, caps.GetCaps().dwMenuMask);
    EXPECT_EQ(0x10u, caps.GetCaps().dwVGAMask);
    EXPECT_EQ(0, caps.GetCaps().bSupportDVI);

    CReqMonitorWallGetBackgroundColor colors;
    // This request needs no SetRequestInfo; the object id passed to send is enough.
    ASSERT_EQ(0, d.send(colors, 7));
    EXPECT_EQ(0, colors.GetResult().stuScreenColor.nRed) << "three numbers leave it zero";
    // A colour takes four numbers, the last being alpha: [5,6,7,8] gives 8, while [1,2,3] is
    // ignored as a whole.
    EXPECT_EQ(8, colors.GetResult().stuWindowColor.nAlpha);

    CReqMonitorWallCtrlCollectionTour tour;
    // Action 2 has no name and is written as "". The text is only inspected, not sent; action 1
    // below becomes "start".
    tour.SetRequestInfo(GetReqPublicParam(d.login(), 0, kJsonRpcChannelKind), 2);
    EXPECT_TRUE(devsdktest::jqRequestIs(disptest::textOf(tour),
        R"({"method":"monitorWall.controlCollectionTour","object":0,"params":{"action":""}})"));
    tour.SetRequestInfo(GetReqPublicParam(d.login(), 7, kJsonRpcChannelKind), 1);
    ASSERT_EQ(0, d.send(tour, 7));
    EXPECT_TRUE(devsdktest::jqRequestIs(d.last(),
        R"({"method":"monitorWall.controlCollectionTour","object":7,"params":{"action":"start"}})"));

    CReqMonitorWallReName rename;
    // Renaming is a method of the wall manager, so the 9 is a manager object and the wall is named
    // by "channel".
    rename.SetRequestInfo({}, "new hall", 2);
    ASSERT_EQ(0, d.send(rename, 9));
    EXPECT_TRUE(devsdktest::jqRequestIs(d.last(),
        R"({"method":"monitorWallManager.rename","object":9,"params":{"newName":"new hall","channel":2}})"));
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests(), &failed)) << failed;
}

TEST(MonitorWall, TourStatusAndNotification)
{
    struct Case {
        const char* params;
        int status;
        int groups;
    };
    std::string seventy;
    for (int i = 0; i < 70; ++i) seventy += std::string(i ? "," : "") + "\"g" + std::to_string(i) + "\"";
    // The case table keeps a pointer into this string, so it must stay alive and unchanged while
    // the loop runs.
    const std::string many = R"({"status":"Normal","info":{"interval":5,"name":"t","group":[)" + seventy + "]}}";
    // An unknown status such as "paused" reads 0, the same as a missing one. A group given as
    // plain text instead of an array counts as none, and 70 groups are cut to 64.
    const Case cases[] = {
        {R"({"status":"TOUR"})", 1, 0},
        {many.c_str(), 2, 64},
        {R"({"status":"paused","info":{"group":"g"}})", 0, 0},
        {R"({})", 0, 0},
    };
    for (const Case& c : cases) {
        CReqMonitorWallGetStatus status;
        const std::string reply = std::string(R"({"result":true,"params":)") + c.params + "}";
        // A reply without "status" or "info" still parses; the fields just stay at 0.
        ASSERT_EQ(0, status.Deserialize(reply.c_str(), 0)) << c.params;
        ASSERT_NE(nullptr, status.GetResult());
        EXPECT_EQ(c.status, status.GetResult()->emStatus) << c.params;
        EXPECT_EQ(c.groups, status.GetResult()->stuStatusInfo.nGroupCount) << c.params;
    }
    CReqMonitorWallGetStatus refused;
    // The text is one unclosed brace, so the failure is in the JSON itself and not in its members.
    EXPECT_EQ(static_cast<int>(0x80000015), refused.Deserialize("{", 1));

    CReqMonitorWallNotifyTourStatus notify;
    // A push from the device has a method in place of a result, and its status sits inside "info"
    // beside the name.
    const char kPush[] = R"({"method":"client.notifyTourStatus","params":{"info":{"name":"evening","status":"stop"}}})";
    ASSERT_EQ(0, notify.Deserialize(kPush, 0));
    ASSERT_NE(nullptr, notify.GetInfo());
    // In a notification "stop" reads 2, the value that "Normal" has in a status reply.
    EXPECT_EQ(2, notify.GetInfo()->emStatus);
    EXPECT_STREQ("evening", notify.GetInfo()->stuScene.szName);
    EXPECT_EQ(0, notify.GetInfo()->stuScene.nRetSplitSceneCount) << "no detail: an empty scene";
    // Each rejected push has one defect: this one has an "info" but the wrong method, and the next
    // has the right method but no "info".
    EXPECT_NE(0, notify.Deserialize(R"({"method":"client.notifySplitTour","params":{"info":{}}})", 0));
    EXPECT_NE(0, notify.Deserialize(R"({"method":"client.notifyTourStatus","params":{}})", 0));
}
