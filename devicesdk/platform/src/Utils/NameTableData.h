// The device SDK's word tables: event and analysis-alarm names with their
// codes, rule structure sizes, GPS alarm points, sensor words and the remote
// camera protocol names. Data only; NameTables.cpp builds the lookups.
#pragma once

#include <cstdint>

namespace devsdk_tables {
struct NamedCode {
    uint32_t code;
    const char* name;
};

struct CodeValue {
    uint32_t code;
    uint32_t value;
};

struct WordCode {
    const char* word;
    int code;
};
inline constexpr NamedCode kEventNames[222] = {
    {0x2119, "CoilFault"}, {0x2120, "OverspeedEvent"}, {0x2121, "DriverCheckEvent"}, {0x2126, "EnclosureEvent"},
    {0x2134, "BatteryLowPower"}, {0x2135, "TemperatureAlarm"}, {0x2141, "VBSMInfo"}, {0x2142, "VBSMAlarm"},
    {0x2143, "GPS"}, {0x2143, "GPSStatus"}, {0x2145, "StorageLowSpace"}, {0x2162, "FanSpeedAlarm"},
    {0x2163, "StorageFailure"}, {0x2164, "RecordFailure"}, {0x2165, "StorageBreakdown"}, {0x2166, "VideoInInvalid"},
    {0x2167, "VehicleTurnover"}, {0x2168, "VehicleCollision"}, {0x2169, "VehicleConfirmInfo"},
    {0x2170, "VehicleLargeAngle"}, {0x2171, "Invite"}, {0x2175, "AlarmLocal"}, {0x2176, "VideoTiming"},
    {0x2177, "UPSInfoReport"}, {0x2178, "AudioAbnormalDetection"}, {0x2178, "AudioAnomaly"},
    {0x2179, "AudioMutation"}, {0x2180, "TyreInfoEvent"}, {0x2182, "RegisterOff"}, {0x2184, "AlarmFalling"},
    {0x2188, "CrossLineDetection"}, {0x2189, "CrossRegionDetection"}, {0x218A, "LeftDetection"},
    {0x218B, "FaceDetection"}, {0x218C, "AlarmIPC"}, {0x218D, "TakenAwayDetection"},
    {0x218E, "VideoAbnormalDetection"}, {0x218F, "VideoMotion"}, {0x2191, "HotPlug"}, {0x2192, "Oil4GFlowRate"},
    {0x2193, "MoveDetection"}, {0x2194, "WanderDetection"}, {0x2195, "CrossFenceDetection"},
    {0x2196, "ParkingDetection"}, {0x2197, "RioterDetection"}, {0x3009, "TrafficFlowInfo"},
    {0x300D, "YueQingLightingState"}, {0x3167, "StorageNotExist"}, {0x3172, "PowerFault"},
    {0x3173, "ChassisIntruded"}, {0x3174, "AlarmExtended"}, {0x3175, "ArmModeChange"}, {0x3176, "BypassModeChange"},
    {0x3177, "DoorNotClosed"}, {0x3178, "BreakIn"}, {0x3179, "RepeatEnter"}, {0x3180, "Duress"},
    {0x3181, "AccessControl"}, {0x3182, "Emergency"}, {0x3183, "AlarmInputSourceSignal"}, {0x3184, "AnalogAlarm"},
    {0x3185, "DoorStatus"}, {0x3186, "AccessSnap"}, {0x3187, "AlarmClear"}, {0x3188, "CIDEvent"},
    {0x3189, "Hangup"}, {0x318A, "BankCardInsert"}, {0x318B, "RCEmergencyCall"}, {0x318C, "OpenDoorGroup"},
    {0x318D, "Fingerprint"}, {0x318F, "SubSystemStatusChange"}, {0x3190, "BatteryPower"}, {0x3191, "BellStatus"},
    {0x3192, "DefenceStatusChange"}, {0x3193, "TicketStatistic"}, {0x3194, "LoginFailure"}, {0x3195, "ModuleLost"},
    {0x3196, "PSTNBreakLine"}, {0x3197, "AnalogPulse"}, {0x3198, "MissionConfirm"}, {0x3199, "DeviceMsgNotify"},
    {0x319A, "VehicleStandingOverTime"}, {0x319B, "EnclosureAlarm"}, {0x319C, "GuardDetect"},
    {0x319D, "GuardInfoUpdate"}, {0x319E, "NodeActive"}, {0x319F, "VideoStatic"}, {0x31A0, "RegisterReOnline"},
    {0x31A1, "ISCSIStatus"}, {0x31A2, "SCADADevAlarm"}, {0x31A3, "AuxiliaryDevState"}, {0x31A4, "ParkingCard"},
    {0x31A5, "ProfileAlarmTransmit"}, {0x31A6, "VehicleACC"}, {0x31A7, "TrafficSuspiciousCar"},
    {0x31A8, "LockStatus"}, {0x31A9, "FinaceScheme"}, {0x31AA, "HeatImagingTemper"}, {0x31AB, "IgnoreInvite"},
    {0x31AC, "BusSharpTurn"}, {0x31AD, "BusScram"}, {0x31AE, "BusSharpAccelerate"}, {0x31AF, "BusSharpDecelerate"},
    {0x31B0, "AccessControlCardOperate"}, {0x31B1, "PoliceCheck"}, {0x31B3, "NewFile"}, {0x31B5, "FireWarning"},
    {0x31B6, "RecordLoss"}, {0x31B7, "VideoFrameLoss"}, {0x31B8, "RecordVolumeFailure"}, {0x31B9, "SnapUpload"},
    {0x31BA, "AudioDetect"}, {0x31BB, "UploadPic"}, {0x31BC, "POSManage"}, {0x31BD, "RemoteControlStatus"},
    {0x31BE, "PassengerCardCheck"}, {0x31BF, "SoundAlarm"}, {0x31C0, "LockBreak"}, {0x31C5, "UploadPicFail"},
    {0x31C6, "FlowMeterInfo"}, {0x31C7, "AroudWifiSearch"}, {0x31C8, "WireLessDevLowPower"},
    {0x31C9, "PtzDiagnoses"}, {0x31CA, "FlashLightFault"}, {0x31CB, "StroboscopicLightFault"},
    {0x31CC, "NumberStat"}, {0x31CD, "BufDropFrame"}, {0x31CE, "VideoUnFocus"},
    {0x31CF, "DoubleDevVersionAbnormal"}, {0x31D0, "DCSSwtich"}, {0x31D1, "RadarConnectState"},
    {0x31D2, "DefenceArmModeChange"}, {0x31D3, "AlarmSubSystemStatus"}, {0x31D4, "RFIDInfo"},
    {0x31D5, "SmokeDetection"}, {0x31D6, "BetweenRulesTemperDiffAlarm"}, {0x31D7, "TrafficPictureAnalyse"},
    {0x31D8, "HotSpotWarning"}, {0x31D9, "ColdSpotWarning"}, {0x31DA, "FireWarningInfo"},
    {0x31DB, "FaceOverHeating"}, {0x31DC, "SensorAbnormal"}, {0x31DE, "PatientDetection"},
    {0x31DF, "RadarHighSpeed"}, {0x31E0, "PollingAlarm"}, {0x31E2, "TrafficStrobeState"},
    {0x31E3, "TelephoneCheck"}, {0x31E4, "PasteDetection"}, {0x31E5, "ShootingScoreRecognition"},
    {0x31E6, "SwipeOverTime"}, {0x31E7, "DrivingWithoutCard"}, {0x31E8, "TrafficPedestrianRunRedLight"},
    {0x31E9, "FightDetection"}, {0x31EA, "Oil4GOverFlow"}, {0x31EB, "AccessIdentify"},
    {0x31EC, "PowerSwitcherAlarm"}, {0x31ED, "SceneChange"}, {0x31EF, "AroudWifiVirtualInfo"},
    {0x31F0, "TrafficOverSpeed"}, {0x31F1, "TrafficUnderSpeed"}, {0x31F2, "TrafficPedestrain"},
    {0x31F3, "TrafficJam"}, {0x31F4, "TrafficParking"}, {0x31F5, "TrafficThrow"}, {0x31F6, "TrafficRetrograde"},
    {0x31F8, "CallNoAnswered"}, {0x31FA, "RetrogradeDetection"}, {0x31FB, "AIOAppConfigEvent"},
    {0x31FC, "AlarmRaid"}, {0x31FD, "StorageIPCFailure"}, {0x31FE, "DevStay"}, {0x31FF, "SubWayDoorState"},
    {0x3200, "SubWayPECESwitch"}, {0x3201, "SubWayFireAlarm"}, {0x3202, "SubWayEmerHandle"},
    {0x3203, "SubWayCabCover"}, {0x3204, "SubWayDeraObst"}, {0x3205, "SubWayPECUCall"}, {0x3206, "AlarmBox"},
    {0x3207, "DoorClosedManually"}, {0x3208, "DoorNotClosedLongTime"}, {0x3209, "UnderVoltage"},
    {0x320A, "OverVoltage"}, {0x320B, "AlarmCutLine"}, {0x320D, "WideViewRegion"}, {0x320E, "FibreOpticAbort"},
    {0x320F, "TailDetection"}, {0x3210, "BitRatesOverLimit"}, {0x3211, "Record"}, {0x3212, "HighDecibel"},
    {0x3213, "ShakeDetection"}, {0x3214, "TumbleDetection"}, {0x3215, "MaliciousAccessControl"},
    {0x3216, "UserIDRegister"}, {0x3217, "ReverseLock"}, {0x3218, "UserIDDelete"}, {0x3219, "DoorBell"},
    {0x321A, "WireLessDevFactoryReset"}, {0x321B, "PoliceRecordProgress"}, {0x321C, "PolicePlugin"},
    {0x321D, "GpsNotAligned"}, {0x321E, "WireLessNotConnected"}, {0x321F, "Cabinet"}, {0x3220, "SwitchScreen"},
    {0x3221, "NearDistanceDetection"}, {0x3222, "ManStandDetection"}, {0x3223, "ManNumDetection"},
    {0x3224, "MCSGeneralCapacityLow"}, {0x3225, "MCSDataNodeOffline"}, {0x3226, "MCSDiskOffline"},
    {0x3227, "MCSDiskSlow"}, {0x3228, "MCSDiskBroken"}, {0x3229, "MCSDiskUnknowError"},
    {0x322A, "MCSMetadataServerAbnormal"}, {0x322B, "MCSCatalogServerAbnormal"},
    {0x322C, "MCSGeneralCapacityResume"}, {0x322D, "MCSDataNodeOnline"}, {0x322E, "MCSDiskOnline"},
    {0x322F, "MCSMetadataSlaveOnline"}, {0x3230, "MCSCatalogServerOnline"}, {0x3231, "OfflineLogSync"},
    {0x3232, "Upgrade"},
};

inline constexpr NamedCode kAlarmNames[145] = {
    {0x001, "All"}, {0x002, "CrossLineDetection"}, {0x003, "CrossRegionDetection"}, {0x004, "PasteDetection"},
    {0x005, "LeftDetection"}, {0x006, "StayDetection"}, {0x007, "WanderDetection"}, {0x008, "Preservation"},
    {0x009, "MoveDetection"}, {0x00A, "TailDetection"}, {0x00B, "RioterDetection"}, {0x00C, "FireDetection"},
    {0x00D, "SmokeDetection"}, {0x00E, "FightDetection"}, {0x00F, "FlowStat"}, {0x010, "NumberStat"},
    {0x011, "CameraCoverdDetection"}, {0x012, "CameraMovedDetection"}, {0x013, "VideoAbnormalDetection"},
    {0x014, "VideoBadDetection"}, {0x015, "TrafficControl"}, {0x016, "TrafficAccident"}, {0x017, "TrafficJunction"},
    {0x018, "TrafficGate"}, {0x019, "TrafficSnapshot"}, {0x01A, "FaceDetection"}, {0x01B, "TrafficJam"},
    {0x100, "TrafficRunRedLight"}, {0x101, "TrafficOverLine"}, {0x102, "TrafficRetrograde"},
    {0x103, "TrafficTurnLeft"}, {0x104, "TrafficTurnRight"}, {0x105, "TrafficU-Turn"}, {0x106, "TrafficOverSpeed"},
    {0x107, "TrafficUnderSpeed"}, {0x108, "TrafficParking"}, {0x109, "TrafficWrongRoute"},
    {0x10A, "TrafficCrossLane"}, {0x10B, "TrafficOverYellowLine"}, {0x10C, "TrafficDrivingOnShoulder"},
    {0x10E, "TrafficYellowInRoute"}, {0x10E, "TrafficYellowPlateInLane"}, {0x10F, "TrafficPedestrainPriority"},
    {0x110, "ElectroSparkDetection"}, {0x111, "TrafficNoPassing"}, {0x112, "RunDetection"},
    {0x113, "RetrogradeDetection"}, {0x114, "InRegionDetection"}, {0x115, "TakenAwayDetection"},
    {0x116, "ParkingDetection"}, {0x117, "FaceRecognition"}, {0x118, "TrafficManualSnap"},
    {0x119, "TrafficFlowStat"}, {0x11A, "TrafficStay"}, {0x11B, "TrafficVehicleInRoute"}, {0x11C, "VideoMotion"},
    {0x11D, "AlarmLocal"}, {0x11E, "PrisonerRiseDetection"}, {0x11F, "CrossFenceDetection"},
    {0x120, "TrafficTollGate"}, {0x121, "DensityDetection"}, {0x122, "VideoDiagnosieResult"},
    {0x123, "QueueDetection"}, {0x124, "TrafficVehicleInBusRoute"}, {0x125, "TrafficBacking"},
    {0x126, "AudioAbnormalDetection"}, {0x127, "TrafficRunYellowLight"}, {0x128, "ClimbDetection"},
    {0x129, "LeaveDetection"}, {0x12A, "TrafficParkingOnYellowBox"}, {0x12B, "TrafficParkingSpaceParking"},
    {0x12C, "TrafficParkingSpaceNoParking"}, {0x12D, "TrafficPedestrain"}, {0x12E, "TrafficThrow"},
    {0x12F, "TrafficIdle"}, {0x130, "VehicleACC"}, {0x131, "VehicleTurnover"}, {0x132, "VehicleCollision"},
    {0x133, "VehicleLargeAngle"}, {0x134, "TrafficParkingSpaceOverLine"}, {0x135, "MultiSceneSwitch"},
    {0x136, "TrafficRestrictedPlate"}, {0x137, "TrafficOverStopLine"}, {0x138, "TrafficWithoutSafeBelt"},
    {0x139, "TrafficDriverSmoking"}, {0x13A, "TrafficDriverCalling"}, {0x13B, "TrafficPedestrianRunRedLight"},
    {0x13C, "TrafficPassNotInOrder"}, {0x141, "ObjectDetection"}, {0x150, "AnalogAlarm"}, {0x152, "Common"},
    {0x153, "VideoBlind"}, {0x154, "VideoLoss"}, {0x155, "GetOutBedDetection"}, {0x156, "PatrolDetection"},
    {0x157, "OnDutyDetection"}, {0x158, "NoAnswerCall"}, {0x159, "StorageNotExist"}, {0x15A, "StorageLowSpace"},
    {0x15B, "StorageFailure"}, {0x15C, "ProfileAlarmTransmit"}, {0x15D, "VideoStatic"}, {0x15E, "VideoTiming"},
    {0x15F, "HeatMap"}, {0x160, "CitizenIDCard"}, {0x161, "PicInfo"}, {0x162, "NetPlayCheck"},
    {0x163, "TrafficJamForbidInto"}, {0x164, "SnapByTime"}, {0x165, "PtzPreset"}, {0x166, "RFIDInfo"},
    {0x167, "StandUpDetection"}, {0x168, "TWKTrafficCarWeight"}, {0x169, "TrafficComparePlate"},
    {0x16A, "ShootingScoreRecognition"}, {0x16B, "TrafficFcc"}, {0x16C, "Transfinite"}, {0x16D, "SceneChange"},
    {0x16E, "ZoTrack"}, {0x16F, "ObjectAction"}, {0x170, "TrafficVideoAnalysePreSnap"}, {0x171, "EQState"},
    {0x172, "AlarmIPC"}, {0x173, "Pos"}, {0x174, "NearDistanceDetection"}, {0x175, "PersonFeature"},
    {0x176, "NonMotorFeature"}, {0x177, "TumbleDetection"}, {0x200, "VideoAnalyse"}, {0x201, "LinkSD"},
    {0x202, "VehicleAnalyse"}, {0x203, "Oil4GFlowRate"}, {0x204, "AccessControl"}, {0x205, "SnapManual"},
    {0x206, "TrafficEleTagInfo"}, {0x207, "TiredPhysiological"}, {0x208, "BusSharpTurn"},
    {0x209, "CitizenPictureCompare"}, {0x20A, "TrafficDriverLowerHead"}, {0x20B, "TrafficDriverLookAround"},
    {0x20C, "TrafficDriverLeavePost"}, {0x20D, "ManStandDetection"}, {0x20E, "ManNumDetection"},
    {0x20F, "StereoNumberStat"}, {0x210, "TrafficDriverYawn"},
};

inline constexpr CodeValue kRuleSizes[78] = {
    {0x111, 132}, {0x126, 339228}, {0x10F, 341276}, {0x134, 341276}, {0x139, 341276}, {0x13A, 341276},
    {0x13C, 341280}, {0x106, 341288}, {0x107, 341288}, {0x12A, 341288}, {0x117, 341292}, {0x123, 341296},
    {0x138, 341312}, {0x016, 341436}, {0x008, 341440}, {0x00A, 341440}, {0x10B, 341440}, {0x110, 341440},
    {0x120, 341440}, {0x121, 341440}, {0x004, 341444}, {0x00C, 341444}, {0x00D, 341444}, {0x00F, 341444},
    {0x124, 341444}, {0x12B, 341444}, {0x12C, 341444}, {0x12D, 341444}, {0x12E, 341444}, {0x16A, 341444},
    {0x00E, 341448}, {0x01B, 341452}, {0x108, 341452}, {0x12F, 341452}, {0x00B, 341468}, {0x010, 341480},
    {0x101, 341604}, {0x103, 341604}, {0x104, 341604}, {0x109, 341604}, {0x10A, 341604}, {0x10E, 341604},
    {0x11B, 341604}, {0x125, 341604}, {0x013, 341608}, {0x155, 341608}, {0x102, 341612}, {0x167, 341632},
    {0x100, 341772}, {0x13B, 341772}, {0x16E, 341784}, {0x11E, 341888}, {0x128, 341920}, {0x15F, 341920},
    {0x202, 341920}, {0x105, 341928}, {0x156, 341936}, {0x002, 341944}, {0x005, 341944}, {0x115, 341944},
    {0x116, 341944}, {0x006, 341952}, {0x007, 341952}, {0x112, 341952}, {0x003, 341960}, {0x009, 341960},
    {0x157, 341960}, {0x113, 342096}, {0x11F, 342112}, {0x174, 342136}, {0x20D, 342136}, {0x20E, 342136},
    {0x20F, 342136}, {0x129, 342192}, {0x01A, 342960}, {0x017, 345888}, {0x018, 346064}, {0x015, 347232},
};

inline constexpr CodeValue kGpsAlarmPoints[42] = {
    {1, 0x2101}, {2, 0x2102}, {3, 0x2103}, {4, 0x2104}, {5, 0x2105}, {6, 0x2106}, {7, 0x2107}, {10, 0x210A},
    {11, 0x210B}, {12, 0x210C}, {13, 0x210F}, {14, 0x2110}, {15, 0x2111}, {16, 0x2112}, {17, 0x2114}, {18, 0x2116},
    {19, 0x2118}, {20, 0x2117}, {22, 0x2122}, {23, 0x2123}, {25, 0x2119}, {26, 0x211A}, {27, 0x211B}, {28, 0x211C},
    {30, 0x211E}, {32, 0x211F}, {33, 0x2120}, {34, 0x2121}, {35, 0x2124}, {36, 0x2125}, {156, 0x210E},
    {161, 0x2113}, {162, 0x2115}, {164, 0x211D}, {165, 0x2126}, {166, 0x2127}, {167, 0x2128}, {168, 0x212A},
    {169, 0x212B}, {170, 0x2129}, {194, 0x2185}, {202, 0x2187},
};

inline constexpr WordCode kSenseTypes[44] = {
    {"DoorMagnetism", 0}, {"PassiveInfrared", 1}, {"GasSensor", 2}, {"SmokingSensor", 3}, {"WaterSensor", 4},
    {"ActiveInfrared", 5}, {"GlassSensor", 6}, {"EmergencySwitch", 7}, {"ShockSensor", 8}, {"DoubleMethod", 9},
    {"ThreeMethod", 10}, {"TempSensor", 11}, {"HumiditySensor", 12}, {"WindSensor", 13}, {"CallButton", 14},
    {"GasPressure", 15}, {"GasConcentration", 16}, {"GasFlow", 17}, {"OtherSensor", 18}, {"Oil", 19},
    {"MileageSensor", 20}, {"UrgencyButton", 21}, {"Steal", 22}, {"Perimeter", 23}, {"PreventRemove", 24},
    {"DoorBell", 25}, {"AlterVolt", 26}, {"DirectVolt", 27}, {"AlterCur", 28}, {"DirectCur", 29},
    {"RSUGeneral", 30}, {"RSUDoor", 31}, {"RSUPowerOff", 32}, {"Temp1500", 33}, {"TempDS18B20", 34},
    {"Humidity1500", 35}, {"Infrared", 36}, {"FireAlarm", 37}, {"CO2", 38}, {"Sound", 39}, {"PM25", 40},
    {"SF6", 41}, {"O3", 42}, {"AmbientLight", 43},
};

inline constexpr WordCode kSenseUnits[4] = {
    {"Centigrade", 0}, {"Fahrenheit", 1}, {"m/s", 2}, {"Percent", 3},
};

inline constexpr NamedCode arIPCType[68] = {
    {0, "Private"}, {1, "AEBell"}, {2, "Panasonic"}, {3, "Sony"}, {4, "Dynacolor"}, {5, "TCWS"}, {6, "Samsung"},
    {7, "YOKO"}, {8, "AXIS"}, {9, "SANYO"}, {10, "Bosch"}, {11, "Pelco"}, {12, "Provideo"}, {13, "ACTi"},
    {14, "Vivotek"}, {15, "Arecont"}, {16, "PrivateEH"}, {17, "IMatek"}, {18, "Shany"}, {19, "VideoTrec"},
    {20, "Ura"}, {21, "Bticino"}, {22, "Onvif"}, {23, "Shepherd"}, {24, "Yaan"}, {25, "Airpop"}, {26, "TYCO"},
    {27, "Xunmei"}, {28, "HIKVISION"}, {29, "LG"}, {30, "Aoqiman"}, {31, "BaoKang"}, {32, "Watchnet"},
    {33, "Xvision"}, {34, "Fusitsu"}, {35, "Canon"}, {36, "GE"}, {37, "Basler"}, {38, "Patro"}, {39, "CPKNC"},
    {40, "CPRNC"}, {41, "CPUNC"}, {42, "CPPLUS"}, {43, "XunmeiS"}, {44, "GDDW"}, {45, "PSIA"}, {46, "GB2818"},
    {47, "GDYX"}, {48, "General"}, {49, "CPUNR"}, {50, "CPUAR"}, {51, "AIRLIVE"}, {52, "NPE"}, {53, "AXVIEW"},
    {54, "DFWL"}, {56, "HYUNDAI"}, {57, "Aphd"}, {58, "WELLTRANS"}, {59, "CDJF"}, {60, "JVC"}, {61, "INFINOVA"},
    {62, "ADT"}, {63, "SIVIDI"}, {64, "CPUNP"}, {65, "HX"}, {66, "TJGS"}, {79, "Multicast"}, {84, "RVi"},
};

} // namespace devsdk_tables
