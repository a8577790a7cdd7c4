// The records of the later intelligent event codes, each with every buffer
// it can own, freed by DelLoadAlarmData: the sanitizer build judges leaks
// and double frees; a second release of the same node must do nothing.
#include "RealPictureDecode.h"

using namespace realpicturetest;

TEST(LaterPictureRelease, EveryCodeFreesWhatItOwnsOnce)
{
    const std::string object = "{'ObjectID': 1, 'Image': {'FilePath': '/pic/object.jpg', 'Length': 5}}";
    const std::string comm = "{'Drivers': [" + object + "]}";
    const std::string car = "{'DeviceAddress': 'a', 'MachineAddress': 'b', 'DetailedAddress': 'c', 'PlateNumber': 'P'}";
    const std::string traffic =
        "{'Object': " + object + ", 'Vehicle': " + object + ", 'CommInfo': " + comm + ", 'TrafficCar': " + car + "}";
    const struct {
        const char* code;
        unsigned int value;
        std::string data;
    } codes[] = {
        {"TrafficBacking", 0x125, traffic},
        {"TrafficParkingOnYellowBox", 0x12A, traffic},
        {"TrafficRestrictedPlate", 0x136, traffic},
        {"TrafficOverStopLine", 0x137, traffic},
        {"TrafficWithoutSafeBelt", 0x138, traffic},
        {"TrafficDriverSmoking", 0x139, traffic},
        {"TrafficDriverCalling", 0x13A, traffic},
        {"TrafficPassNotInOrder", 0x13C, traffic},
        {"TrafficJamForbidInto", 0x163, traffic},
        {"TrafficComparePlate", 0x169, traffic},
        {"TrafficRunYellowLight", 0x127, traffic},
        {"TrafficParkingSpaceParking", 0x12B, traffic},
        {"TrafficParkingSpaceNoParking", 0x12C, traffic},
        {"TrafficParkingSpaceOverLine", 0x134, traffic},
        {"TWKTrafficCarWeight", 0x168, traffic},
        {"TrafficVideoAnalysePreSnap", 0x170, traffic},
        {"TrafficPedestrain", 0x12D, traffic},
        {"TrafficThrow", 0x12E, traffic},
        {"TrafficIdle", 0x12F, traffic},
        {"TrafficPedestrianRunRedLight", 0x13B, traffic},
        {"VehicleACC", 0x130, "{'GPS': {}}"},
        {"VehicleTurnover", 0x131, "{'GPS': {}}"},
        {"VehicleCollision", 0x132, "{}"},
        {"TrafficFcc", 0x16B, "{'Object': {'Image': {'Length': 1}}}"},
        {"Transfinite", 0x16C, "{'Text': 't'}"},
        {"AudioAbnormalDetection", 0x126, "{'Decibel': 1}"},
        {"ClimbDetection", 0x128, "{'Object': " + object + "}"},
        {"LeaveDetection", 0x129, "{'Object': " + object + "}"},
        {"MultiSceneSwitch", 0x135, "{}"},
        {"ObjectDetection", 0x141, "{'Objects': [" + object + ", " + object + ", " + object + "]}"},
        {"GetOutBedDetection", 0x155, "{'Object': " + object + "}"},
        {"PatrolDetection", 0x156, "{'Object': " + object + "}"},
        {"OnDutyDetection", 0x157, "{'Object': " + object + "}"},
        {"ShootingScoreRecognition", 0x16A, "{'BulletHoles': [{'ObjectID': 1}]}"},
        {"SceneChange", 0x16D, "{}"},
        {"NearDistanceDetection", 0x174, "{}"},
        {"TumbleDetection", 0x177, "{}"},
        {"AnalogAlarm", 0x150, "{}"},
        {"VideoStatic", 0x15D, "{}"},
        {"VideoTiming", 0x15E, "{}"},
        {"CitizenIDCard", 0x160, "{'Citizen': 'c'}"},
        {"PicInfo", 0x161, "{}"},
        {"NetPlayCheck", 0x162, "{}"},
        {"SnapByTime", 0x164, ""},
        {"PtzPreset", 0x165, "{}"},
        {"RFIDInfo", 0x166, "{}"},
        {"PersonFeature", 0x175, "{'Image': {'FilePath': '/i.jpg'}}"},
        {"NonMotorFeature", 0x176, "{'PlateNumber': 'P'}"},
    };
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        expectFreedOnce(c.code, c.value, c.data);
    }
}
