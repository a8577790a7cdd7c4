// The device SDK's word tables: event and analysis-alarm names with their
// codes, rule structure sizes, GPS alarm points, sensor words and the remote
// camera protocol names. Data only; NameTables.cpp builds the lookups.
#pragma once

#include <cstdint>

#include "devicesdk/SdkCodes.h"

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
    {CLIENT_EVENT_COIL_FAULT, "CoilFault"}, {CLIENT_EVENT_OVERSPEED_EVENT, "OverspeedEvent"}, {CLIENT_EVENT_DRIVER_CHECK_EVENT, "DriverCheckEvent"}, {CLIENT_EVENT_ENCLOSURE_EVENT, "EnclosureEvent"},
    {CLIENT_EVENT_BATTERY_LOW_POWER, "BatteryLowPower"}, {CLIENT_EVENT_TEMPERATURE_ALARM, "TemperatureAlarm"}, {CLIENT_EVENT_VBSM_INFO, "VBSMInfo"}, {CLIENT_EVENT_VBSM_ALARM, "VBSMAlarm"},
    {CLIENT_EVENT_GPS, "GPS"}, {CLIENT_EVENT_GPS_STATUS, "GPSStatus"}, {CLIENT_EVENT_STORAGE_LOW_SPACE, "StorageLowSpace"}, {CLIENT_EVENT_FAN_SPEED_ALARM, "FanSpeedAlarm"},
    {CLIENT_EVENT_STORAGE_FAILURE, "StorageFailure"}, {CLIENT_EVENT_RECORD_FAILURE, "RecordFailure"}, {CLIENT_EVENT_STORAGE_BREAKDOWN, "StorageBreakdown"}, {CLIENT_EVENT_VIDEO_IN_INVALID, "VideoInInvalid"},
    {CLIENT_EVENT_VEHICLE_TURNOVER, "VehicleTurnover"}, {CLIENT_EVENT_VEHICLE_COLLISION, "VehicleCollision"}, {CLIENT_EVENT_VEHICLE_CONFIRM_INFO, "VehicleConfirmInfo"},
    {CLIENT_EVENT_VEHICLE_LARGE_ANGLE, "VehicleLargeAngle"}, {CLIENT_EVENT_INVITE, "Invite"}, {CLIENT_EVENT_ALARM_LOCAL, "AlarmLocal"}, {CLIENT_EVENT_VIDEO_TIMING, "VideoTiming"},
    {CLIENT_EVENT_UPS_INFO_REPORT, "UPSInfoReport"}, {CLIENT_EVENT_AUDIO_ABNORMAL_DETECTION, "AudioAbnormalDetection"}, {CLIENT_EVENT_AUDIO_ANOMALY, "AudioAnomaly"},
    {CLIENT_EVENT_AUDIO_MUTATION, "AudioMutation"}, {CLIENT_EVENT_TYRE_INFO_EVENT, "TyreInfoEvent"}, {CLIENT_EVENT_REGISTER_OFF, "RegisterOff"}, {CLIENT_EVENT_ALARM_FALLING, "AlarmFalling"},
    {CLIENT_EVENT_CROSS_LINE_DETECTION, "CrossLineDetection"}, {CLIENT_EVENT_CROSS_REGION_DETECTION, "CrossRegionDetection"}, {CLIENT_EVENT_LEFT_DETECTION, "LeftDetection"},
    {CLIENT_EVENT_FACE_DETECTION, "FaceDetection"}, {CLIENT_EVENT_ALARM_IPC, "AlarmIPC"}, {CLIENT_EVENT_TAKEN_AWAY_DETECTION, "TakenAwayDetection"},
    {CLIENT_EVENT_VIDEO_ABNORMAL_DETECTION, "VideoAbnormalDetection"}, {CLIENT_EVENT_VIDEO_MOTION, "VideoMotion"}, {CLIENT_EVENT_HOT_PLUG, "HotPlug"}, {CLIENT_EVENT_OIL4_G_FLOW_RATE, "Oil4GFlowRate"},
    {CLIENT_EVENT_MOVE_DETECTION, "MoveDetection"}, {CLIENT_EVENT_WANDER_DETECTION, "WanderDetection"}, {CLIENT_EVENT_CROSS_FENCE_DETECTION, "CrossFenceDetection"},
    {CLIENT_EVENT_PARKING_DETECTION, "ParkingDetection"}, {CLIENT_EVENT_RIOTER_DETECTION, "RioterDetection"}, {CLIENT_EVENT_TRAFFIC_FLOW_INFO, "TrafficFlowInfo"},
    {CLIENT_EVENT_YUE_QING_LIGHTING_STATE, "YueQingLightingState"}, {CLIENT_EVENT_STORAGE_NOT_EXIST, "StorageNotExist"}, {CLIENT_EVENT_POWER_FAULT, "PowerFault"},
    {CLIENT_EVENT_CHASSIS_INTRUDED, "ChassisIntruded"}, {CLIENT_EVENT_ALARM_EXTENDED, "AlarmExtended"}, {CLIENT_EVENT_ARM_MODE_CHANGE, "ArmModeChange"}, {CLIENT_EVENT_BYPASS_MODE_CHANGE, "BypassModeChange"},
    {CLIENT_EVENT_DOOR_NOT_CLOSED, "DoorNotClosed"}, {CLIENT_EVENT_BREAK_IN, "BreakIn"}, {CLIENT_EVENT_REPEAT_ENTER, "RepeatEnter"}, {CLIENT_EVENT_DURESS, "Duress"},
    {CLIENT_EVENT_ACCESS_CONTROL, "AccessControl"}, {CLIENT_EVENT_EMERGENCY, "Emergency"}, {CLIENT_EVENT_ALARM_INPUT_SOURCE_SIGNAL, "AlarmInputSourceSignal"}, {CLIENT_EVENT_ANALOG_ALARM, "AnalogAlarm"},
    {CLIENT_EVENT_DOOR_STATUS, "DoorStatus"}, {CLIENT_EVENT_ACCESS_SNAP, "AccessSnap"}, {CLIENT_EVENT_ALARM_CLEAR, "AlarmClear"}, {CLIENT_EVENT_CID_EVENT, "CIDEvent"},
    {CLIENT_EVENT_HANGUP, "Hangup"}, {CLIENT_EVENT_BANK_CARD_INSERT, "BankCardInsert"}, {CLIENT_EVENT_RC_EMERGENCY_CALL, "RCEmergencyCall"}, {CLIENT_EVENT_OPEN_DOOR_GROUP, "OpenDoorGroup"},
    {CLIENT_EVENT_FINGERPRINT, "Fingerprint"}, {CLIENT_EVENT_SUB_SYSTEM_STATUS_CHANGE, "SubSystemStatusChange"}, {CLIENT_EVENT_BATTERY_POWER, "BatteryPower"}, {CLIENT_EVENT_BELL_STATUS, "BellStatus"},
    {CLIENT_EVENT_DEFENCE_STATUS_CHANGE, "DefenceStatusChange"}, {CLIENT_EVENT_TICKET_STATISTIC, "TicketStatistic"}, {CLIENT_EVENT_LOGIN_FAILURE, "LoginFailure"}, {CLIENT_EVENT_MODULE_LOST, "ModuleLost"},
    {CLIENT_EVENT_PSTN_BREAK_LINE, "PSTNBreakLine"}, {CLIENT_EVENT_ANALOG_PULSE, "AnalogPulse"}, {CLIENT_EVENT_MISSION_CONFIRM, "MissionConfirm"}, {CLIENT_EVENT_DEVICE_MSG_NOTIFY, "DeviceMsgNotify"},
    {CLIENT_EVENT_VEHICLE_STANDING_OVER_TIME, "VehicleStandingOverTime"}, {CLIENT_EVENT_ENCLOSURE_ALARM, "EnclosureAlarm"}, {CLIENT_EVENT_GUARD_DETECT, "GuardDetect"},
    {CLIENT_EVENT_GUARD_INFO_UPDATE, "GuardInfoUpdate"}, {CLIENT_EVENT_NODE_ACTIVE, "NodeActive"}, {CLIENT_EVENT_VIDEO_STATIC, "VideoStatic"}, {CLIENT_EVENT_REGISTER_RE_ONLINE, "RegisterReOnline"},
    {CLIENT_EVENT_ISCSI_STATUS, "ISCSIStatus"}, {CLIENT_EVENT_SCADA_DEV_ALARM, "SCADADevAlarm"}, {CLIENT_EVENT_AUXILIARY_DEV_STATE, "AuxiliaryDevState"}, {CLIENT_EVENT_PARKING_CARD, "ParkingCard"},
    {CLIENT_EVENT_PROFILE_ALARM_TRANSMIT, "ProfileAlarmTransmit"}, {CLIENT_EVENT_VEHICLE_ACC, "VehicleACC"}, {CLIENT_EVENT_TRAFFIC_SUSPICIOUS_CAR, "TrafficSuspiciousCar"},
    {CLIENT_EVENT_LOCK_STATUS, "LockStatus"}, {CLIENT_EVENT_FINACE_SCHEME, "FinaceScheme"}, {CLIENT_EVENT_HEAT_IMAGING_TEMPER, "HeatImagingTemper"}, {CLIENT_EVENT_IGNORE_INVITE, "IgnoreInvite"},
    {CLIENT_EVENT_BUS_SHARP_TURN, "BusSharpTurn"}, {CLIENT_EVENT_BUS_SCRAM, "BusScram"}, {CLIENT_EVENT_BUS_SHARP_ACCELERATE, "BusSharpAccelerate"}, {CLIENT_EVENT_BUS_SHARP_DECELERATE, "BusSharpDecelerate"},
    {CLIENT_EVENT_ACCESS_CONTROL_CARD_OPERATE, "AccessControlCardOperate"}, {CLIENT_EVENT_POLICE_CHECK, "PoliceCheck"}, {CLIENT_EVENT_NEW_FILE, "NewFile"}, {CLIENT_EVENT_FIRE_WARNING, "FireWarning"},
    {CLIENT_EVENT_RECORD_LOSS, "RecordLoss"}, {CLIENT_EVENT_VIDEO_FRAME_LOSS, "VideoFrameLoss"}, {CLIENT_EVENT_RECORD_VOLUME_FAILURE, "RecordVolumeFailure"}, {CLIENT_EVENT_SNAP_UPLOAD, "SnapUpload"},
    {CLIENT_EVENT_AUDIO_DETECT, "AudioDetect"}, {CLIENT_EVENT_UPLOAD_PIC, "UploadPic"}, {CLIENT_EVENT_POS_MANAGE, "POSManage"}, {CLIENT_EVENT_REMOTE_CONTROL_STATUS, "RemoteControlStatus"},
    {CLIENT_EVENT_PASSENGER_CARD_CHECK, "PassengerCardCheck"}, {CLIENT_EVENT_SOUND_ALARM, "SoundAlarm"}, {CLIENT_EVENT_LOCK_BREAK, "LockBreak"}, {CLIENT_EVENT_UPLOAD_PIC_FAIL, "UploadPicFail"},
    {CLIENT_EVENT_FLOW_METER_INFO, "FlowMeterInfo"}, {CLIENT_EVENT_AROUD_WIFI_SEARCH, "AroudWifiSearch"}, {CLIENT_EVENT_WIRE_LESS_DEV_LOW_POWER, "WireLessDevLowPower"},
    {CLIENT_EVENT_PTZ_DIAGNOSES, "PtzDiagnoses"}, {CLIENT_EVENT_FLASH_LIGHT_FAULT, "FlashLightFault"}, {CLIENT_EVENT_STROBOSCOPIC_LIGHT_FAULT, "StroboscopicLightFault"},
    {CLIENT_EVENT_NUMBER_STAT, "NumberStat"}, {CLIENT_EVENT_BUF_DROP_FRAME, "BufDropFrame"}, {CLIENT_EVENT_VIDEO_UN_FOCUS, "VideoUnFocus"},
    {CLIENT_EVENT_DOUBLE_DEV_VERSION_ABNORMAL, "DoubleDevVersionAbnormal"}, {CLIENT_EVENT_DCS_SWTICH, "DCSSwtich"}, {CLIENT_EVENT_RADAR_CONNECT_STATE, "RadarConnectState"},
    {CLIENT_EVENT_DEFENCE_ARM_MODE_CHANGE, "DefenceArmModeChange"}, {CLIENT_EVENT_ALARM_SUB_SYSTEM_STATUS, "AlarmSubSystemStatus"}, {CLIENT_EVENT_RFID_INFO, "RFIDInfo"},
    {CLIENT_EVENT_SMOKE_DETECTION, "SmokeDetection"}, {CLIENT_EVENT_BETWEEN_RULES_TEMPER_DIFF_ALARM, "BetweenRulesTemperDiffAlarm"}, {CLIENT_EVENT_TRAFFIC_PICTURE_ANALYSE, "TrafficPictureAnalyse"},
    {CLIENT_EVENT_HOT_SPOT_WARNING, "HotSpotWarning"}, {CLIENT_EVENT_COLD_SPOT_WARNING, "ColdSpotWarning"}, {CLIENT_EVENT_FIRE_WARNING_INFO, "FireWarningInfo"},
    {CLIENT_EVENT_FACE_OVER_HEATING, "FaceOverHeating"}, {CLIENT_EVENT_SENSOR_ABNORMAL, "SensorAbnormal"}, {CLIENT_EVENT_PATIENT_DETECTION, "PatientDetection"},
    {CLIENT_EVENT_RADAR_HIGH_SPEED, "RadarHighSpeed"}, {CLIENT_EVENT_POLLING_ALARM, "PollingAlarm"}, {CLIENT_EVENT_TRAFFIC_STROBE_STATE, "TrafficStrobeState"},
    {CLIENT_EVENT_TELEPHONE_CHECK, "TelephoneCheck"}, {CLIENT_EVENT_PASTE_DETECTION, "PasteDetection"}, {CLIENT_EVENT_SHOOTING_SCORE_RECOGNITION, "ShootingScoreRecognition"},
    {CLIENT_EVENT_SWIPE_OVER_TIME, "SwipeOverTime"}, {CLIENT_EVENT_DRIVING_WITHOUT_CARD, "DrivingWithoutCard"}, {CLIENT_EVENT_TRAFFIC_PEDESTRIAN_RUN_RED_LIGHT, "TrafficPedestrianRunRedLight"},
    {CLIENT_EVENT_FIGHT_DETECTION, "FightDetection"}, {CLIENT_EVENT_OIL4_G_OVER_FLOW, "Oil4GOverFlow"}, {CLIENT_EVENT_ACCESS_IDENTIFY, "AccessIdentify"},
    {CLIENT_EVENT_POWER_SWITCHER_ALARM, "PowerSwitcherAlarm"}, {CLIENT_EVENT_SCENE_CHANGE, "SceneChange"}, {CLIENT_EVENT_AROUD_WIFI_VIRTUAL_INFO, "AroudWifiVirtualInfo"},
    {CLIENT_EVENT_TRAFFIC_OVER_SPEED, "TrafficOverSpeed"}, {CLIENT_EVENT_TRAFFIC_UNDER_SPEED, "TrafficUnderSpeed"}, {CLIENT_EVENT_TRAFFIC_PEDESTRAIN, "TrafficPedestrain"},
    {CLIENT_EVENT_TRAFFIC_JAM, "TrafficJam"}, {CLIENT_EVENT_TRAFFIC_PARKING, "TrafficParking"}, {CLIENT_EVENT_TRAFFIC_THROW, "TrafficThrow"}, {CLIENT_EVENT_TRAFFIC_RETROGRADE, "TrafficRetrograde"},
    {CLIENT_EVENT_CALL_NO_ANSWERED, "CallNoAnswered"}, {CLIENT_EVENT_RETROGRADE_DETECTION, "RetrogradeDetection"}, {CLIENT_EVENT_AIO_APP_CONFIG_EVENT, "AIOAppConfigEvent"},
    {CLIENT_EVENT_ALARM_RAID, "AlarmRaid"}, {CLIENT_EVENT_STORAGE_IPC_FAILURE, "StorageIPCFailure"}, {CLIENT_EVENT_DEV_STAY, "DevStay"}, {CLIENT_EVENT_SUB_WAY_DOOR_STATE, "SubWayDoorState"},
    {CLIENT_EVENT_SUB_WAY_PECE_SWITCH, "SubWayPECESwitch"}, {CLIENT_EVENT_SUB_WAY_FIRE_ALARM, "SubWayFireAlarm"}, {CLIENT_EVENT_SUB_WAY_EMER_HANDLE, "SubWayEmerHandle"},
    {CLIENT_EVENT_SUB_WAY_CAB_COVER, "SubWayCabCover"}, {CLIENT_EVENT_SUB_WAY_DERA_OBST, "SubWayDeraObst"}, {CLIENT_EVENT_SUB_WAY_PECU_CALL, "SubWayPECUCall"}, {CLIENT_EVENT_ALARM_BOX, "AlarmBox"},
    {CLIENT_EVENT_DOOR_CLOSED_MANUALLY, "DoorClosedManually"}, {CLIENT_EVENT_DOOR_NOT_CLOSED_LONG_TIME, "DoorNotClosedLongTime"}, {CLIENT_EVENT_UNDER_VOLTAGE, "UnderVoltage"},
    {CLIENT_EVENT_OVER_VOLTAGE, "OverVoltage"}, {CLIENT_EVENT_ALARM_CUT_LINE, "AlarmCutLine"}, {CLIENT_EVENT_WIDE_VIEW_REGION, "WideViewRegion"}, {CLIENT_EVENT_FIBRE_OPTIC_ABORT, "FibreOpticAbort"},
    {CLIENT_EVENT_TAIL_DETECTION, "TailDetection"}, {CLIENT_EVENT_BIT_RATES_OVER_LIMIT, "BitRatesOverLimit"}, {CLIENT_EVENT_RECORD, "Record"}, {CLIENT_EVENT_HIGH_DECIBEL, "HighDecibel"},
    {CLIENT_EVENT_SHAKE_DETECTION, "ShakeDetection"}, {CLIENT_EVENT_TUMBLE_DETECTION, "TumbleDetection"}, {CLIENT_EVENT_MALICIOUS_ACCESS_CONTROL, "MaliciousAccessControl"},
    {CLIENT_EVENT_USER_ID_REGISTER, "UserIDRegister"}, {CLIENT_EVENT_REVERSE_LOCK, "ReverseLock"}, {CLIENT_EVENT_USER_ID_DELETE, "UserIDDelete"}, {CLIENT_EVENT_DOOR_BELL, "DoorBell"},
    {CLIENT_EVENT_WIRE_LESS_DEV_FACTORY_RESET, "WireLessDevFactoryReset"}, {CLIENT_EVENT_POLICE_RECORD_PROGRESS, "PoliceRecordProgress"}, {CLIENT_EVENT_POLICE_PLUGIN, "PolicePlugin"},
    {CLIENT_EVENT_GPS_NOT_ALIGNED, "GpsNotAligned"}, {CLIENT_EVENT_WIRE_LESS_NOT_CONNECTED, "WireLessNotConnected"}, {CLIENT_EVENT_CABINET, "Cabinet"}, {CLIENT_EVENT_SWITCH_SCREEN, "SwitchScreen"},
    {CLIENT_EVENT_NEAR_DISTANCE_DETECTION, "NearDistanceDetection"}, {CLIENT_EVENT_MAN_STAND_DETECTION, "ManStandDetection"}, {CLIENT_EVENT_MAN_NUM_DETECTION, "ManNumDetection"},
    {CLIENT_EVENT_MCS_GENERAL_CAPACITY_LOW, "MCSGeneralCapacityLow"}, {CLIENT_EVENT_MCS_DATA_NODE_OFFLINE, "MCSDataNodeOffline"}, {CLIENT_EVENT_MCS_DISK_OFFLINE, "MCSDiskOffline"},
    {CLIENT_EVENT_MCS_DISK_SLOW, "MCSDiskSlow"}, {CLIENT_EVENT_MCS_DISK_BROKEN, "MCSDiskBroken"}, {CLIENT_EVENT_MCS_DISK_UNKNOW_ERROR, "MCSDiskUnknowError"},
    {CLIENT_EVENT_MCS_METADATA_SERVER_ABNORMAL, "MCSMetadataServerAbnormal"}, {CLIENT_EVENT_MCS_CATALOG_SERVER_ABNORMAL, "MCSCatalogServerAbnormal"},
    {CLIENT_EVENT_MCS_GENERAL_CAPACITY_RESUME, "MCSGeneralCapacityResume"}, {CLIENT_EVENT_MCS_DATA_NODE_ONLINE, "MCSDataNodeOnline"}, {CLIENT_EVENT_MCS_DISK_ONLINE, "MCSDiskOnline"},
    {CLIENT_EVENT_MCS_METADATA_SLAVE_ONLINE, "MCSMetadataSlaveOnline"}, {CLIENT_EVENT_MCS_CATALOG_SERVER_ONLINE, "MCSCatalogServerOnline"}, {CLIENT_EVENT_OFFLINE_LOG_SYNC, "OfflineLogSync"},
    {CLIENT_EVENT_UPGRADE, "Upgrade"},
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
    {1, CLIENT_ALARM_GPS_POINT_1}, {2, CLIENT_ALARM_GPS_POINT_2}, {3, CLIENT_ALARM_GPS_POINT_3}, {4, CLIENT_ALARM_GPS_POINT_4}, {5, CLIENT_ALARM_GPS_POINT_5}, {6, CLIENT_ALARM_GPS_POINT_6}, {7, CLIENT_ALARM_GPS_POINT_7}, {10, CLIENT_ALARM_GPS_POINT_10},
    {11, CLIENT_ALARM_GPS_POINT_11}, {12, CLIENT_ALARM_GPS_POINT_12}, {13, CLIENT_ALARM_GPS_POINT_13}, {14, CLIENT_ALARM_GPS_POINT_14}, {15, CLIENT_ALARM_GPS_POINT_15}, {16, CLIENT_ALARM_GPS_POINT_16}, {17, CLIENT_ALARM_GPS_POINT_17}, {18, CLIENT_ALARM_GPS_POINT_18},
    {19, CLIENT_ALARM_GPS_POINT_19}, {20, CLIENT_ALARM_GPS_POINT_20}, {22, CLIENT_ALARM_GPS_POINT_22}, {23, CLIENT_ALARM_GPS_POINT_23}, {25, CLIENT_ALARM_GPS_POINT_25}, {26, CLIENT_ALARM_GPS_POINT_26}, {27, CLIENT_ALARM_GPS_POINT_27}, {28, CLIENT_ALARM_GPS_POINT_28},
    {30, CLIENT_ALARM_GPS_POINT_30}, {32, CLIENT_ALARM_GPS_POINT_32}, {33, CLIENT_ALARM_GPS_POINT_33}, {34, CLIENT_ALARM_GPS_POINT_34}, {35, CLIENT_ALARM_GPS_POINT_35}, {36, CLIENT_ALARM_GPS_POINT_36}, {156, CLIENT_ALARM_GPS_POINT_156},
    {161, CLIENT_ALARM_GPS_POINT_161}, {162, CLIENT_ALARM_GPS_POINT_162}, {164, CLIENT_ALARM_GPS_POINT_164}, {165, CLIENT_ALARM_GPS_POINT_165}, {166, CLIENT_ALARM_GPS_POINT_166}, {167, CLIENT_ALARM_GPS_POINT_167}, {168, CLIENT_ALARM_GPS_POINT_168},
    {169, CLIENT_ALARM_GPS_POINT_169}, {170, CLIENT_ALARM_GPS_POINT_170}, {194, CLIENT_ALARM_GPS_POINT_194}, {202, CLIENT_ALARM_GPS_POINT_202},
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
