// Every record the picture events build, with every buffer it can own,
// freed by DelLoadAlarmData: the sanitizer build judges leaks and double
// frees; a second release of the same node must do nothing.
#include "RealPictureDecode.h"
#include "events/IntelliCommonInfo.h"
#include "devicesdk/DeviceEventsSdk.h"

using namespace realpicturetest;

TEST(RealPictureRelease, EveryCodeFreesWhatItOwnsOnce)
{
    const std::string object = "{'ObjectID': 1, 'Image': {'FilePath': '/pic/object.jpg', 'Length': 5}}";
    const std::string comm = "{'Drivers': [" + object + "]}";
    const std::string car = "{'DeviceAddress': 'a', 'MachineAddress': 'b', 'DetailedAddress': 'c'}";
    const std::string traffic =
        "{'Object': " + object + ", 'Vehicle': " + object + ", 'CommInfo': " + comm + ", 'TrafficCar': " + car + "}";
    const struct {
        const char* code;
        unsigned int value;
        std::string data;
    } codes[] = {
        {"CrossLineDetection", 0x02, "{'Object': " + object + "}"},
        {"CrossLineDetection", 0x151, "{'Object': " + object + ", 'Objects': [" + object + ", " + object + "]}"},
        {"CrossRegionDetection", 0x03, "{'Object': " + object + ", 'Objects': [" + object + "]}"},
        {"PasteDetection", 0x04, "{'Object': " + object + "}"},
        {"LeftDetection", 0x05, "{'Object': " + object + "}"},
        {"StayDetection", 0x06, "{'Object': " + object + "}"},
        {"WanderDetection", 0x07, "{'Objects': [" + object + ", " + object + "]}"},
        {"Preservation", 0x08, "{'Object': " + object + "}"},
        {"MoveDetection", 0x09, "{'Object': " + object + "}"},
        {"TailDetection", 0x0A, "{'Object': " + object + "}"},
        {"RioterDetection", 0x0B, "{'Objects': [" + object + "]}"},
        {"FireDetection", 0x0C, "{'Object': " + object + "}"},
        {"SmokeDetection", 0x0D, "{'Object': " + object + "}"},
        {"FightDetection", 0x0E, "{'Objects': [" + object + "]}"},
        {"FlowStat", 0x0F, "{'Left': 1}"},
        {"TrafficControl", 0x15, "{'Object': " + object + "}"},
        {"TrafficAccident", 0x16, "{'Objects': [" + object + "], 'TrafficCar': {'DeviceAddress': 'a'}}"},
        {"TrafficJunction", 0x17, "{'Object': " + object + ", 'Vehicle': " + object + ", 'CommInfo': " + comm +
                                      ", 'TrafficCar': " + car + "}"},
        {"TrafficGate", 0x18, "{'Object': " + object + ", 'Vehicle': " + object + ", 'CommInfo': " + comm +
                                  ", 'TrafficCar': " + car + "}"},
        {"NumberStat", 0x10, "{'Number': 1, 'Class': 'Normal'}"},
        {"VideoAbnormalDetection", 0x13, "{'Type': 'Loss', 'GroupID': 2}"},
        {"VideoBlind", 0x153, ""},
        {"TrafficSnapshot", 0x19, "{'CommInfo': " + comm + "}"},
        {"FaceDetection", 0x1A, "{'Object': " + object + "}"},
        {"TrafficJam", 0x1B, "{'CommInfo': " + comm + ", 'TrafficCar': " + car + "}"},
        {"TrafficRunRedLight", 0x100, traffic},
        {"TrafficOverLine", 0x101, traffic},
        {"TrafficRetrograde", 0x102, traffic},
        {"TrafficTurnLeft", 0x103, traffic},
        {"TrafficTurnRight", 0x104, traffic},
        {"TrafficU-Turn", 0x105, traffic},
        {"TrafficOverSpeed", 0x106, traffic},
        {"TrafficUnderSpeed", 0x107, traffic},
        {"TrafficParking", 0x108, traffic},
        {"TrafficWrongRoute", 0x109, traffic},
        {"TrafficCrossLane", 0x10A, traffic},
        {"TrafficOverYellowLine", 0x10B, traffic},
        {"TrafficDrivingOnShoulder", 0x10C, traffic},
        {"TrafficYellowInRoute", 0x10E, traffic},
        {"TrafficPedestrainPriority", 0x10F, traffic},
        {"ElectroSparkDetection", 0x110, "{'Object': " + object + "}"},
        {"TrafficNoPassing", 0x111, traffic},
        {"RunDetection", 0x112, "{'Object': " + object + "}"},
        {"RetrogradeDetection", 0x113, "{'Object': " + object + "}"},
        {"InRegionDetection", 0x114, "{'Objects': [" + object + ", " + object + "]}"},
        {"TakenAwayDetection", 0x115, "{'Object': " + object + "}"},
        {"ParkingDetection", 0x116, "{'Object': " + object + "}"},
        {"TrafficManualSnap", 0x118, traffic},
        {"TrafficFlowStat", 0x119, "{'FlowStates': [{'Lane': 1}]}"},
        {"TrafficStay", 0x11A, traffic},
        {"TrafficVehicleInRoute", 0x11B, traffic},
        {"VideoMotion", 0x11C, "{'CommInfo': " + comm + "}"},
        {"AlarmLocal", 0x11D, "{'CommInfo': " + comm + "}"},
        {"PrisonerRiseDetection", 0x11E, "{'Object': " + object + "}"},
        {"CrossFenceDetection", 0x11F, "{'Object': " + object + "}"},
        {"DensityDetection", 0x121, "{'Objects': [" + object + ", " + object + "]}"},
        {"QueueDetection", 0x123, "{'DetectLine': [[1, 2], [3, 4]]}"},
        {"TrafficVehicleInBusRoute", 0x124, traffic},
        {"LinkSD", 0x201, "{'SrcInfo': {'SrcEvent': 'Alarm', 'SrcChannel': 1}}"},
        {"Oil4GFlowRate", 0x203, "{'FlowRate': 1}"},
        {"AccessControl", 0x204, "{'Object': " + object + ", 'SnapURL': 'u'}"},
        {"SnapManual", 0x205, ""},
        {"TrafficEleTagInfo", 0x206, "{'RFIDEleTagInfo': {'ThroughTime': '2020-01-01 00:00:00'}}"},
        {"TiredPhysiological", 0x207, "{'GPS': {}}"},
        {"BusSharpTurn", 0x208, "{'GPS': {}}"},
        {"CitizenPictureCompare", 0x209, "{'Citizen': 'c'}"},
        {"TrafficDriverLowerHead", 0x20A, "{}"},
        {"TrafficDriverLookAround", 0x20B, "{}"},
        {"TrafficDriverLeavePost", 0x20C, "{}"},
        {"ManStandDetection", 0x20D, "{'ManList': [{'Center': [1, 2]}]}"},
        {"ManNumDetection", 0x20E, "{'ManList': [{'BoudingBox': [1, 2, 3, 4]}]}"},
        {"TrafficDriverYawn", 0x210, "{}"},
    };
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        expectFreedOnce(c.code, c.value, c.data);
    }
    const Decoded access = oneEvent("AccessControl", "{'Object': " + object + "}");
    const char* path = access.record<tagDEV_EVENT_ACCESSCONTROL_INFO>(0).stuObject.stPicInfo.pszFilePath;
    ASSERT_NE(path, nullptr);
    EXPECT_STREQ(path, "/pic/object.jpg");

    CReqRealPicture request;
    request.DelLoadAlarmData(nullptr);
    int stranger = 0;
    __LOADPICTURE_ALARM_DATA unknown{0x1C, &stranger, sizeof stranger};
    request.DelLoadAlarmData(&unknown); // a code without a record frees nothing
    EXPECT_EQ(unknown.pAlarmInfo, nullptr);
}
