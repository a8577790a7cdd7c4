// A "TrafficGlobal" table holding every member, as a device sends it (no
// particular layout): shared by the codec's tests and the stand-in device.
#pragma once

#include <string>

namespace trafficglobal {

inline const char* const kSchedule =
    "{\"Enable\":true,\"TimeSchedule\":[[\"1 08:00:00-12:00:00\",\"1 13:00:00-18:00:00\",\"0 00:00:00-00:00:00\","
    "\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\"],"
    "[\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\"],"
    "[\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\"],"
    "[\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\"],"
    "[\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\"],"
    "[\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\"],"
    "[\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"0 00:00:00-00:00:00\",\"2 22:00:00-23:59:59\"]]}";

inline std::string fullTable()
{
    return std::string("{\"ViolationCode\":{"
                       "\"Retrograde\":\"1301\",\"RetrogradeDesc\":\"against traffic\",\"RetrogradeShowName\":\"RG\","
                       "\"RetrogradeHighway\":\"1302\",\"RetrogradeHighwayDesc\":\"against traffic (highway)\","
                       "\"RunRedLight\":\"1625\",\"RunRedLightDesc\":\"red light\","
                       "\"CrossLane\":\"1208\",\"CrossLaneDesc\":\"lane change\",\"CrossLaneShowName\":\"CL\","
                       "\"TurnLeft\":\"1209\",\"TurnLeftDesc\":\"left turn\",\"TurnRight\":\"1210\",\"TurnRightDesc\":\"right turn\","
                       "\"U-Turn\":\"1044\",\"U-TurnDesc\":\"u-turn\",\"U-TurnShowName\":\"UT\","
                       "\"Jam\":\"1045\",\"JamDesc\":\"jam\",\"Parking\":\"1039\",\"ParkingDesc\":\"parking\",\"ParkingShowName\":\"PK\","
                       "\"OverSpeed\":\"1303\",\"OverSpeedDesc\":\"speeding\","
                       "\"OverSpeedConfig\":[{\"Code\":\"13031\",\"Description\":\"10-30%\",\"SpeedingPercentage\":[10,30]},"
                       "{\"Code\":\"13032\",\"Description\":\"30-50%\",\"SpeedingPercentage\":[30,50]},"
                       "{\"Code\":\"13033\",\"Description\":\"over 50%\",\"SpeedingPercentage\":[50,-1]}],"
                       "\"OverSpeedHighway\":\"1304\",\"OverSpeedHighwayDesc\":\"speeding (highway)\","
                       "\"OverSpeedHighwayConfig\":[{\"Code\":\"13041\",\"Description\":\"any\",\"SpeedingPercentage\":[10,-1]}],"
                       "\"UnderSpeed\":\"1305\",\"UnderSpeedDesc\":\"too slow\","
                       "\"UnderSpeedConfig\":[{\"Code\":\"\",\"Description\":\"\",\"SpeedingPercentage\":[0,-1]}],"
                       "\"OverLine\":\"1211\",\"OverLineDesc\":\"over the line\",\"OverLineShowName\":\"OL\","
                       "\"OverYellowLine\":\"1212\",\"OverYellowLineDesc\":\"yellow line\","
                       "\"YellowInRoute\":\"1213\",\"YellowInRouteDesc\":\"yellow plate in lane\","
                       "\"WrongRoute\":\"1214\",\"WrongRouteDesc\":\"wrong lane\","
                       "\"DrivingOnShoulder\":\"1215\",\"DrivingOnShoulderDesc\":\"on the shoulder\","
                       "\"Passing\":\"1216\",\"PassingDesc\":\"passing\",\"NoPassing\":\"1217\",\"NoPassingDesc\":\"no passing\","
                       "\"FakePlate\":\"1218\",\"FakePlateDesc\":\"fake plate\","
                       "\"ParkingSpaceParking\":\"1219\",\"ParkingSpaceParkingDesc\":\"space taken\","
                       "\"ParkingSpaceNoParking\":\"1220\",\"ParkingSpaceNoParkingDesc\":\"space free\","
                       "\"WithoutSafeBelt\":\"1240\",\"WithoutSafeBeltShowName\":\"SB\",\"WithoutSafeBeltDesc\":\"no belt\","
                       "\"DriverSmoking\":\"1241\",\"DriverSmokingShowName\":\"SM\",\"DriverSmokingDesc\":\"smoking\","
                       "\"DriverCalling\":\"1242\",\"DriverCallingShowName\":\"PH\",\"DriverCallingDesc\":\"on the phone\","
                       "\"Backing\":\"1243\",\"BackingShowName\":\"BK\",\"BackingDesc\":\"reversing\","
                       "\"VehicleInBusRoute\":\"1244\",\"VehicleInBusRouteShowName\":\"BL\",\"VehicleInBusRouteDesc\":\"bus lane\","
                       "\"PedestrianRunRedLight\":\"1245\",\"PedestrianRunRedLightShowName\":\"PR\","
                       "\"PedestrianRunRedLightDesc\":\"pedestrian on red\"},"
                       "\"EnableRedList\":true,\"EnableBlackList\":false,"
                       "\"ViolationTimeSchedule\":{\"TrafficGate\":") +
           kSchedule + ",\"VehicleOnSchoolBus\":" + kSchedule +
           "},\"Priority\":[\"RunRedLight\",\"OverSpeed\"],"
           "\"NamingFormat\":{\"Format\":\"%y%M%d_%c\"},\"VideoNamingFormat\":{\"Format\":\"%c_%t\"},"
           "\"Calibration\":{\"Unit\":\"metrology office\",\"Certificate\":\"CERT-77\","
           "\"PeriodOfValidity\":[\"2024-01-01 00:00:00\",\"2026-12-31 23:59:59\"]},"
           "\"Address\":\"North Road km 12\",\"TransferPolicy\":\"SequencePriority\","
           "\"SupportModeMaskConfig\":{\"TrafficGate\":7,\"VehicleOnSchoolBus\":-1},"
           "\"IsEnableLightState\":{\"Enable\":true},"
           "\"MixModeConfig\":{\"LaneDiffEnable\":true,\"TrafficGate\":0,\"StandUpDetection\":1,"
           "\"Lane\":[{\"TrafficRunRedLight\":1},{\"StandUpDetection\":0,\"TrafficJam\":1}]}}";
}

} // namespace trafficglobal
