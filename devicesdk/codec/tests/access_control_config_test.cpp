// Door configurations through the codec's entry points.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AlarmCodecTables.h"
#include "CodecTestSupport.h"
#include "codec/AccessControlConfig.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

const std::string kDoor =
    "{ \"ABLockRoute\" : 2, \"AutoRemoteCheck\" : { \"Enable\" : true, \"Time\" : 5 }, \"BreakInAlarmEnable\" : false, "
    "\"CloseCheckSensor\" : true, \"CloseTimeout\" : 30, \"EnableMode\" : 1, \"FirstEnter\" : { \"Enable\" : true, "
    "\"Status\" : \"KeepOpen\", \"Time\" : 2 }, \"Handicap\" : { \"CloseTimeout\" : 60, \"UnlockHoldInterval\" : 9000 }, "
    "\"LocalControlEnable\" : true, \"LockTongueEnable\" : false, \"Method\" : 11, \"Mode\" : \"SafeRoom\", \"Name\" : "
    "\"door1\", \"RemoteCheck\" : false, \"RemoteControlEnable\" : true, \"RemoteDetail\" : { \"TimeOut\" : 10, "
    "\"TimeOutDoorStatus\" : \"Open\" }, \"SensorDetect\" : { \"DetectSensitivity\" : 3, \"HumanStatusSensitivity\" : 2, "
    "\"SensorDelay\" : 1 }, \"SensorEnable\" : true, \"SnapshotEnable\" : true, \"State\" : \"NoPersonNO\" }";

// Seven days of four sections, `first` in the first place.
std::string week(const std::string& first)
{
    std::string all = "[ ";
    for (int d = 0; d < 7; ++d) {
        all += d ? ", [ " : "[ ";
        for (int s = 0; s < 4; ++s) all += std::string(s ? ", " : "") + "\"" + (d + s ? "0 00:00:00-00:00:00" : first) + "\"";
        all += " ]";
    }
    return all + " ]";
}

using alarmtest::Table;

TEST(AccessControlCodec, TablesPackBackByteForByte)
{
    const Table tables[] = {
        {"AccessControlGeneral", sizeof(CFG_ACCESS_GENERAL_INFO),
         "{ \"ABLock\" : { \"Doors\" : [ [ 1, 2 ], [ 3 ] ], \"Enable\" : true }, \"AccessProperty\" : \"unidirect\", "
         "\"DuressEnable\" : true, \"DuressPassword\" : \"d-secret\", \"ProjectPassword\" : \"p-secret\", \"Sound\" : { "
         "\"CloseDoor\" : \"c.wav\", \"InUsed\" : \"\", \"NotClosed\" : \"\", \"NotInUsed\" : \"\", \"OpenDoor\" : \"o.wav\", "
         "\"Waiting\" : \"\" }, \"UnlockHoldInterval\" : 3000, \"UnlockReloadInterval\" : 1000 }\n"},
        {"AccessControl", sizeof(tagCFG_ACCESS_EVENT_INFO), kDoor + "\n"},
        {"AccessControl", 2 * sizeof(tagCFG_ACCESS_EVENT_INFO), "[ " + kDoor + ", " + kDoor + " ]\n"},
        {"AccessTimeSchedule", sizeof(CFG_ACCESS_TIMESCHEDULE_INFO),
         "{ \"Enable\" : true, \"TimeSchedule\" : " + week("1 08:00:00-18:30:00") + " }\n"},
        {"AccessWorkMode", 2 * sizeof(EM_ACCESS_WORK_MODE), "[ { \"Mode\" : \"Clean\" }, { \"Mode\" : \"Outstanding\" } ]\n"},
        {"AccessWorkMode", sizeof(EM_ACCESS_WORK_MODE), "{ \"Mode\" : \"Unused\" }\n"},
        {"OpenDoorGroup", sizeof(tagCFG_OPEN_DOOR_GROUP_INFO),
         "{ \"Group\" : [ { \"Count\" : 2, \"Detail\" : [ { \"Method\" : \"Card\", \"UserID\" : \"u1\" }, { \"Method\" : "
         "\"C|P|F\", \"UserID\" : \"u2\" } ] } ] }\n"},
        {"OpenDoorRoute", sizeof(tagCFG_OPEN_DOOR_ROUTE_INFO),
         "{ \"DoorList\" : [ { \"Doors\" : [ { \"ReaderID\" : \"r1\" }, { \"ReaderID\" : \"r2\" } ] } ] }\n"},
        {"AccessControlTextDisplay", sizeof(CFG_ACCESS_TEXT_DISPLAY_INFO),
         "{ \"OpenFailed\" : \"Denied\", \"OpenSucceed\" : \"Welcome\" }\n"},
    };
    alarmtest::expectRoundTrips(tables);
}

TEST(AccessControlCodec, DoorWordsAndOneWayNumbers)
{
    struct Case {
        const char* member;
        int tagCFG_ACCESS_EVENT_INFO::*field;
        int value;
        const char* packed;
    };
    const Case cases[] = {
        {"\"State\":\"normal\"", &tagCFG_ACCESS_EVENT_INFO::emState, 5, "\"State\" : \"\""},
        {"\"Mode\":\"saferoom\"", &tagCFG_ACCESS_EVENT_INFO::emMode, 1, "\"Mode\" : \"SafeRoom\""},
        {"\"Mode\":\"Lobby\"", &tagCFG_ACCESS_EVENT_INFO::emMode, -1, "\"Mode\" : \"\""},
        {"\"Method\":11", &tagCFG_ACCESS_EVENT_INFO::emDoorOpenMethod, 12, "\"Method\" : 11"},
        {"\"Method\":12", &tagCFG_ACCESS_EVENT_INFO::emDoorOpenMethod, 0, "\"Method\" : -1"},
        {"\"Method\":-1", &tagCFG_ACCESS_EVENT_INFO::emDoorOpenMethod, 0, "\"Method\" : -1"},
        {"\"RemoteDetail\":{\"TimeOutDoorStatus\":\"Close\"}", &tagCFG_ACCESS_EVENT_INFO::nTimeOutDoorStatus, 0,
         "\"TimeOutDoorStatus\" : \"Close\""},
        {"\"RemoteDetail\":{\"TimeOutDoorStatus\":\"OPEN\"}", &tagCFG_ACCESS_EVENT_INFO::nTimeOutDoorStatus, 1,
         "\"TimeOutDoorStatus\" : \"Open\""},
    };
    for (const Case& c : cases) {
        auto door = std::make_unique<tagCFG_ACCESS_EVENT_INFO>();
        std::memset(static_cast<void*>(door.get()), 0, sizeof *door);
        ASSERT_EQ(parse("AccessControl", reply(std::string("{") + c.member + "}"), door.get(), sizeof *door), 1);
        EXPECT_EQ((*door).*c.field, c.value) << c.member;
        EXPECT_NE(pack("AccessControl", door.get(), sizeof *door).find(c.packed), std::string::npos) << c.member;
    }

    std::vector<tagCFG_ACCESS_EVENT_INFO> doors(3);
    std::memset(static_cast<void*>(doors.data()), 0, 3 * sizeof doors[0]);
    std::strcpy(doors[0].szChannelName, "kept?");
    doors[0].bSnapshotEnable = 7;
    unsigned retLen = 0;
    const unsigned twoAndAHalf = 2 * sizeof doors[0] + sizeof doors[0] / 2;
    ASSERT_EQ(parse("AccessControl", reply("[{\"TimeSchedule\":[[{\"TimeSection\":\"08:00:00-18:00\",\"Method\":3}],5]},{},{}]"),
                    doors.data(), twoAndAHalf, &retLen), 1);
    EXPECT_EQ(retLen, 2 * sizeof doors[0]);
    EXPECT_EQ(doors[0].szChannelName[0], 0);
    EXPECT_EQ(doors[0].bSnapshotEnable, 7);
    EXPECT_EQ(doors[0].stuDoorTimeSection[0][0].nEndHour, 18);
    EXPECT_EQ(doors[0].stuDoorTimeSection[0][0].nEndSec, 0);
    EXPECT_EQ(doors[0].stuDoorTimeSection[0][0].emDoorOpenMethod, 4);
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("AccessControl", doors.data(), sizeof doors[0]));
    EXPECT_EQ(packed["TimeSchedule"].size(), 7u);
    EXPECT_EQ(packed["TimeSchedule"].subscript(0).subscript(0)["TimeSection"].asString(), "08:00:00-18:00:00");
    EXPECT_EQ(packed["TimeSchedule"].subscript(6).subscript(3)["Method"].asInt(), -1);
    EXPECT_EQ(pack("AccessControl", doors.data(), sizeof doors[0] / 2), "<failed>");
    EXPECT_EQ(parse("AccessControl", "{\"params\":{\"table\":{}}}", doors.data(), sizeof doors[0]), 0);
}

TEST(AccessControlCodec, ControllerListsAndCaps)
{
    auto general = std::make_unique<CFG_ACCESS_GENERAL_INFO>();
    std::memset(static_cast<void*>(general.get()), 0, sizeof *general);
    ASSERT_EQ(parse("AccessControlGeneral", reply("{\"ABLock\":{\"Doors\":[[1,2,3,4,5],[6]]},\"AccessProperty\":\"UNIDIRECT\"}"),
                    general.get(), sizeof *general), 1);
    EXPECT_EQ(general->stuABLockInfo.nDoors, 2);
    EXPECT_EQ(general->stuABLockInfo.stuDoors[0].nDoor, 4);
    EXPECT_EQ(general->stuABLockInfo.stuDoors[1].nDoor, 1);
    EXPECT_EQ(general->emAccessProperty, 2);
    general->stuABLockInfo.nDoors = 0;
    general->emAccessProperty = 3;
    const std::string text = pack("AccessControlGeneral", general.get(), sizeof *general);
    EXPECT_NE(text.find("\"ABLock\" : { \"Doors\" : null, \"Enable\" : false }"), std::string::npos) << text;
    EXPECT_EQ(text.find("AccessProperty"), std::string::npos);
    EXPECT_EQ(text.find("DuressPassword"), std::string::npos);

    EM_ACCESS_WORK_MODE modes[3] = {9, 9, 9};
    unsigned retLen = 0;
    ASSERT_EQ(parse("AccessWorkMode", reply(codectest::arrayOf("{\"Mode\":\"clean\"}", 5)), modes, sizeof modes, &retLen), 1);
    EXPECT_EQ(retLen, sizeof modes);
    EXPECT_EQ(modes[2], 0);
    EXPECT_EQ(parse("AccessWorkMode", reply("null"), modes, sizeof modes), 0);

    auto groups = std::make_unique<tagCFG_OPEN_DOOR_GROUP_INFO[]>(2);
    std::memset(static_cast<void*>(groups.get()), 0, 2 * sizeof groups[0]);
    groups[0].stuGroupInfo[0].stuGroupDetail[1].emMethod = 3;
    ASSERT_EQ(parse("OpenDoorGroup", reply("[{\"Group\":[{\"Detail\":[{\"Method\":\"card\"},{\"Method\":\"Face\"},"
                                           "{\"Method\":\"\"}]}]},{}]"),
                    groups.get(), sizeof groups[0], &retLen), 1);
    EXPECT_EQ(retLen, sizeof groups[0]);
    EXPECT_EQ(groups[0].stuGroupInfo[0].stuGroupDetail[0].emMethod, 1);
    EXPECT_EQ(groups[0].stuGroupInfo[0].stuGroupDetail[1].emMethod, 3);
    EXPECT_EQ(groups[0].stuGroupInfo[0].stuGroupDetail[2].emMethod, 0);
    groups[0].nGroup = -2;
    EXPECT_EQ(pack("OpenDoorGroup", groups.get(), sizeof groups[0]), "null\n");
    auto routes = std::make_unique<tagCFG_OPEN_DOOR_ROUTE_INFO>();
    std::memset(static_cast<void*>(routes.get()), 0, sizeof *routes);
    routes->nDoorList = 100;
    routes->stuDoorList[0].nDoors = 100;
    EXPECT_EQ(codectest::jsonOf(pack("OpenDoorRoute", routes.get(), sizeof *routes))["DoorList"].size(), 16u);
    EXPECT_EQ(parse("OpenDoorRoute", reply("null"), routes.get(), sizeof *routes), 0);

    CFG_CAP_ACCESSCONTROL_INFO caps{};
    ASSERT_EQ(parse("accessControlManager.getCaps",
                    "{\"result\":true,\"params\":{\"caps\":{\"AccessControlChannels\":4,\"AccessControlAlarmRecord\":true}}}",
                    &caps, sizeof caps, &retLen), 1);
    EXPECT_EQ(caps.nAccessControlGroups, 4);
    EXPECT_EQ(caps.bSupAccessControlAlarmRecord, 1);
    CFG_CAP_RECORDFINDER_INFO finder{};
    ASSERT_EQ(parse("RecordFinder.getCaps", "{\"result\":true,\"params\":{\"caps\":{\"MaxPageSize\":512}}}", &finder,
                    sizeof finder), 1);
    EXPECT_EQ(finder.nMaxPageSize, 512);
    EXPECT_EQ(parse("RecordFinder.getCaps", "{\"result\":false}", &finder, sizeof finder), 0);

    CFG_ACCESS_TIMESCHEDULE_INFO schedule{};
    schedule.stuTime[3][0].nBeginHour = 9;
    ASSERT_EQ(parse("AccessTimeSchedule", reply("{\"TimeSchedule\":[[\"1 01:00:00-02:00:00\"],[]]}"), &schedule,
                    sizeof schedule), 1);
    EXPECT_EQ(schedule.stuTime[0][0].nEndHour, 2);
    EXPECT_EQ(schedule.stuTime[3][0].nBeginHour, 9);
}

} // namespace
