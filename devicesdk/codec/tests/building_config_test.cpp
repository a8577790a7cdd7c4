// Building intercom configurations through the codec's entry points, the
// shortcut calls through the generic codec.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AlarmCodecTables.h"
#include "CodecTestSupport.h"
#include "codec/BuildingConfig.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

using alarmtest::Table;

TEST(BuildingCodec, TablesPackBackByteForByte)
{
    const Table tables[] = {
        {"Building", sizeof(CFG_BUILDING_INFO),
         "{ \"BuildingNumber\" : \"3\", \"BuildingUnitNumber\" : \"2\", \"CreateRoom\" : true, \"FloorPerRoomNumber\" : 4, "
         "\"IssueNumber\" : \"1\", \"SectionNumber\" : \"A\", \"SectionUnitNumber\" : \"\", \"SystemType\" : 2, "
         "\"UnitFloorNumber\" : 18 }\n"},
        {"BuildingExternal", sizeof(CFG_BUILDING_EXTERNAL_INFO),
         "{ \"BeginNumber\" : [ \"101\", \"201\" ], \"BuildingPerUintNumber\" : \"2\", \"FloorCount\" : \"12\", "
         "\"RoomCount\" : \"4\", \"TotalBuildingNumber\" : \"9\" }\n"},
        {"VTNoAnswerForward", sizeof(CFG_VT_NOANSWER_FORWARD_INFO),
         "{ \"Enable\" : true, \"Groups\" : [ { \"ForwardNumbers\" : [ \"8001\", \"8002\" ], \"RoomNumber\" : \"101\" } ] }\n"},
        {"VTOCall", sizeof(CFG_VTOCALL_INFO),
         "{ \"AreaEnable\" : false, \"AreaNumber\" : \"01\", \"MiddleNumberCallEnable\" : true, \"VTHLongNumberPrefix\" : "
         "\"9\", \"VTHMiddleNumberPrefix\" : \"8\", \"VTOLongNumbrPrefix\" : \"7\", \"VTOMiddleNumberPrefix\" : \"6\", "
         "\"VTOShortNumber\" : \"5\", \"VTSLongNumber\" : \"888\", \"VillaCallVTHNum\" : \"9901\" }\n"},
        {"DialRule", sizeof(CFG_DIAL_RULE_INFO),
         "{ \"BuildingModeEnable\" : true, \"ExtentionModeEnable\" : false, \"Seperator\" : \"#\", \"UnitModeEnable\" : true }\n"},
        {"VTSCallInfo", sizeof(tagCFG_TIME_SECTION), "{ \"CalledEnable\" : \"1 07:05:00-22:30:59\" }\n"},
        {"VideoTalkPhoneGeneral", sizeof(CFG_VIDEO_TALK_PHONE_GENERAL_INFO),
         "{ \"DisableRingEndTime\" : \"2026-12-20 07:00:00\", \"DisableRingStartTime\" : \"2026-12-19 22:00:00\", "
         "\"MaxMonitorTime\" : 120, \"MaxRecordTime\" : 30, \"RingFile\" : \"ring.wav\", \"RingVolume\" : 80, "
         "\"SnapEnable\" : true, \"TalkVolume\" : 60, \"TimeLimit\" : [ { \"MaxConnectingTime\" : 120, "
         "\"MaxRingingTime\" : 30 }, { \"MaxConnectingTime\" : 0, \"MaxRingingTime\" : 0 }, { \"MaxConnectingTime\" : 5, "
         "\"MaxRingingTime\" : 6 } ] }\n"},
    };
    alarmtest::expectRoundTrips(tables);
}

TEST(BuildingCodec, OneWayValuesAndBounds)
{
    CFG_BUILDING_EXTERNAL_INFO external{};
    ASSERT_EQ(parse("BuildingExternal", reply("{\"FloorCount\":12,\"RoomCount\":\"4x\"}"), &external, sizeof external), 1);
    EXPECT_EQ(external.nFloorCount, 0);
    EXPECT_EQ(external.nRoomCount, 4);

    CFG_BUILDING_INFO building{};
    EXPECT_EQ(parse("Building", "{\"params\":{\"table\":{\"UnitFloorNumber\":3}}}", &building, sizeof building), 0);
    EXPECT_EQ(building.nUnitFloorNumber, 0);
    ASSERT_EQ(parse("Building", reply("{\"SystemType\":3}"), &building, sizeof building), 1);
    EXPECT_EQ(building.emSystemType, 0);
    EXPECT_EQ(pack("Building", &building, sizeof building).find("SystemType"), std::string::npos);
    for (const char* name : {"Building", "BuildingExternal", "VTNoAnswerForward", "VTOCall", "DialRule"})
        EXPECT_EQ(parse(name, reply("null"), &external, sizeof external), 0) << name;

    auto forward = std::make_unique<CFG_VT_NOANSWER_FORWARD_INFO>();
    std::memset(static_cast<void*>(forward.get()), 0, sizeof *forward);
    const std::string group = "{\"RoomNumber\":\"1\",\"ForwardNumbers\":" + codectest::arrayOf("\"9\"", 10) + "}";
    ASSERT_EQ(parse("VTNoAnswerForward", reply("{\"Groups\":" + codectest::arrayOf(group, 40) + "}"), forward.get(),
                    sizeof *forward), 1);
    EXPECT_EQ(forward->nGroupNum, 40);
    EXPECT_EQ(forward->stGroups[31].nForwardNumberNum, 8);
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("VTNoAnswerForward", forward.get(), sizeof *forward, 1 << 20));
    EXPECT_EQ(packed["Groups"].size(), 32u);
    EXPECT_EQ(packed["Groups"].subscript(0)["ForwardNumbers"].size(), 8u);

    CFG_DIAL_RULE_INFO dial{};
    ASSERT_EQ(parse("DialRule", reply("{\"Seperator\":\"-#\"}"), &dial, sizeof dial), 1);
    EXPECT_EQ(dial.chSeperator, '-');
    dial.chSeperator = 0;
    EXPECT_NE(pack("DialRule", &dial, sizeof dial).find("\"Seperator\" : \"\""), std::string::npos);

    tagCFG_TIME_SECTION section{1, 7, 5, 0, 8, 0, 0};
    EXPECT_EQ(pack("VTSCallInfo", &section, sizeof section), "{ \"CalledEnable\" : \"1 07:05:00-08:00:00\" }\n");
    unsigned retLen = 9;
    EXPECT_EQ(parse("VTSCallInfo", reply("null"), &section, sizeof section, &retLen), 1);
    EXPECT_EQ(retLen, 0u);

    auto phone = std::make_unique<CFG_VIDEO_TALK_PHONE_GENERAL_INFO>();
    std::memset(static_cast<void*>(phone.get()), 0, sizeof *phone);
    EXPECT_EQ(pack("VideoTalkPhoneGeneral", phone.get(), sizeof *phone - 1), "<failed>");
    retLen = 9;
    EXPECT_EQ(parse("VideoTalkPhoneGeneral", reply("null"), phone.get(), sizeof *phone, &retLen), 1);
    EXPECT_EQ(retLen, 9u);
    // Times whose size field is not set are left out.
    EXPECT_EQ(pack("VideoTalkPhoneGeneral", phone.get(), sizeof *phone).find("DisableRing"), std::string::npos);
}

TEST(BuildingCodec, CallerArrays)
{
    std::vector<tagCFG_DEV_LIST> devices(3);
    CFG_DEV_LIST_INFO list{devices.data(), 3, 0};
    unsigned retLen = 0;
    const std::string five = codectest::arrayOf("{\"DevName\":\"d\",\"Port\":37777,\"PassWord\":\"dev-secret\"}", 5);
    ASSERT_EQ(parse("DevList", reply(five), &list, sizeof list, &retLen), 1);
    EXPECT_EQ(list.nRetCount, 5);
    EXPECT_EQ(retLen, sizeof list);
    EXPECT_EQ(devices[2].nPort, 37777);
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("DevList", &list, sizeof list));
    EXPECT_EQ(packed.size(), 3u);
    EXPECT_EQ(packed.subscript(2)["PassWord"].asString(), "dev-secret");
    list.nMaxCount = 0;
    EXPECT_EQ(parse("DevList", reply(five), &list, sizeof list), 0);
    EXPECT_EQ(pack("DevList", &list, sizeof list), "<failed>");
    list.nMaxCount = 3;
    EXPECT_EQ(pack("DevList", &list, sizeof list - 1), "<failed>");

    std::vector<tagCFG_SHORTCUT_CALL> calls(2);
    tagCFG_SHORTCUT_CALL_INFO shortcuts{2, calls.data(), 0};
    const std::string table = "[ { \"CallNumber\" : \"8001\", \"PositionType\" : \"Hospital\" }, { \"CallNumber\" : "
                              "\"8002\", \"PositionType\" : \"Fruitstore\" } ]\n";
    ASSERT_EQ(parse("ShortcutCall", reply(table), &shortcuts, sizeof shortcuts), 1);
    EXPECT_EQ(shortcuts.nRetNum, 2);
    EXPECT_EQ(calls[0].emPositionType, 3);
    EXPECT_EQ(pack("ShortcutCall", &shortcuts, sizeof shortcuts), table);
    ASSERT_EQ(parse("ShortcutCall", reply("[{\"PositionType\":\"hospital\"},{},{}]"), &shortcuts, sizeof shortcuts), 1);
    EXPECT_EQ(calls[0].emPositionType, 0);
    EXPECT_EQ(shortcuts.nRetNum, 2);
    // The list refuses more entries than its array holds, and a missing
    // array; the generic codec writes nothing for them (it does not pass the
    // refusal on).
    shortcuts.nRetNum = 3;
    EXPECT_FALSE(serialize(shortcuts, *std::make_unique<DuzADE::Json::Value>()));
    EXPECT_EQ(pack("ShortcutCall", &shortcuts, sizeof shortcuts), "null\n");
    shortcuts.pstShortcutCall = nullptr;
    EXPECT_FALSE(deserialize(codectest::jsonOf(table), shortcuts));
    EXPECT_EQ(shortcuts.nRetNum, 3);
}

} // namespace
