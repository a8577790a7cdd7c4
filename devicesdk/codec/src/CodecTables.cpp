#include "CodecTables.h"

#include <cctype>

#include "codec/CameraExposure.h"
#include "codec/ChannelTitle.h"
#include "codec/DeviceSettingsConfig.h"
#include "codec/DeviceStatusConfig.h"
#include "codec/EncodeCaps.h"
#include "codec/EncodeConfig.h"
#include "codec/EncodeExtras.h"
#include "codec/EventDeviceConfig.h"
#include "codec/MasterSlaveTracker.h"
#include "codec/NetworkConfig.h"
#include "codec/OwnSerializers.h"
#include "codec/PeripheralAccessConfig.h"
#include "codec/PicInPicEncrypt.h"
#include "codec/PtzCapsReplies.h"
#include "codec/PtzConfig.h"
#include "codec/RecordConfig.h"
#include "codec/RemoteDevice.h"
#include "codec/SerialPeripheralConfig.h"
#include "codec/SmartHomeConfig.h"
#include "codec/TypedConfigSerializers.h"
#include "codec/VideoInOptions.h"
#include "rpc/SmallConfigSerializers.h"
#include "rpc/DoorIntercomSerializers.h"
#include "rpc/PtzConfigSerializers.h"
#include "rpc/CabinLedSerializers.h"
#include "rpc/VideoAnalysisSerializers.h"
#include "rpc/VideoChannelConfigSerializers.h"
#include "rpc/OsdWidgetSerializers.h"
#include "rpc/TrafficRadarSerializers.h"
#include "rpc/PoliceTerminalSerializers.h"
#include "rpc/DeviceIdentitySerializers.h"
#include "rpc/NetworkServiceSerializers.h"

namespace {

constexpr Presence Both = Presence::Both;
constexpr Presence ParseOnly = Presence::ParseOnly;
constexpr Presence PackOnly = Presence::PackOnly;

// Configurations with a parser and packer of their own, in the parse table's
// order (the pack table differs in order only, which changes no lookup).
const HandlerRow kHandlers[] = {
    {"Encode", Both, Encode_Common_Parse, Encode_Common_Packet}, {"Record", Both, Record_Common_Parse, Record_Common_Packet}, {"Alarm"}, {"NetAlarm"}, {"MotionDetect"}, {"LossDetect"}, {"BlindDetect"},
    {"StorageNotExist"}, {"StorageFailure"}, {"StorageLowSpace"}, {"NetAbort"}, {"IPConflict"}, {"SnapInfo", Both, Encode_SnapCap_Parse, Encode_SnapCap_Packet}, {"Ptz", Both, Comm_PTZ_Parse, Comm_PTZ_Packet},
    {"PtzAutoMovement", Both, PTZ_AUTO_MOVE_Parse, PTZ_AUTO_MOVE_Packet}, {"WaterMark", Both, Encode_WaterMark_Parse, Encode_WaterMark_Packet}, {"VideoAnalyseGlobal"}, {"VideoAnalyseModule"}, {"VideoAnalyseRule"},
    {"devVideoAnalyse.getCaps", ParseOnly}, {"devVideoAnalyse.getCapsEx", ParseOnly}, {"VideoAnalyseSource"},
    {"RainBrush"}, {"TrafficSnapshot"}, {"TrafficGlobal"}, {"General"}, {"FetchMoneyOverTime"},
    {"DeviceStatus", ParseOnly, Comm_DEVSTATUS_Parse}, {"HardDiskTank"}, {"RaidGroup"}, {"StoragePoolGroup", ParseOnly},
    {"StoragePositionGroup", ParseOnly}, {"VideoInDevGroup", ParseOnly, Comm_VideoInDev_Parse}, {"DevRecordGroup", ParseOnly, Comm_DevRecordGroup_Parse},
    {"IpsServer", ParseOnly}, {"SnapSource"}, {"netApp.getRemoteDeviceStatus", ParseOnly},
    {"intelli.getVideoAnalyseDeviceChannels", ParseOnly}, {"devVideoAnalyse.factory.getCollect", ParseOnly},
    {"SplitTour", Both, Comm_SplitTour_Parse, Comm_SplitTour_Packet}, {"SpotMatrix", Both, Comm_SpotMatrix_Parse, Comm_SpotMatrix_Packet}, {"DspEncodeCap", Both, Comm_HdvrDsp_Parse, Comm_HdvrDsp_Packet}, {"VideoEncodeROI", Both, Encode_VideoEncodeROI_Parse, Encode_VideoEncodeROI_Packet}, {"VideoInMetering", Both, Camera_VideoInMetering_Parse, Camera_VideoInMetering_Packet},
    {"devVideoInput.getCaps", ParseOnly, Camera_VideoInPut_Parse}, {"TrafficFlowStat"}, {"VideoInOptions", Both, Camera_VideoInOptions_Parse, Camera_VideoInOptions_Packet}, {"RTSP", Both, Net_RTSP_Parse, Net_RTSP_Packet}, {"Multicast", Both, Net_Multicast_Parse, Net_Multicast_Packet},
    {"userManager.getActiveUserInfoAll", ParseOnly, Comm_ActiveUserAllInfo_Parse}, {"videoStatServer.getSummary", ParseOnly, Comm_VideoStatSummaryInfo_Parse},
    {"TrafficSnapshotNew"}, {"ChannelTitle", Both, Media_ChannelTitle_Parse, Media_ChannelTitle_Packet},
    {"RecordMode"}, {"VideoOut"}, {"RemoteDevice", Both, Device_RemoteDevice_Parse, Device_RemoteDevice_Packet}, {"RemoteChannel", Both, Device_RemoteChannel_Parse, Device_RemoteChannel_Packet}, {"MonitorTour"}, {"MonitorCollection"},
    {"DisplaySource"}, {"Raid"}, {"RecordSource"}, {"VideoColor"}, {"VideoWidget"}, {"StorageGroup"}, {"Locales", Both, Device_Locales_Parse, Device_Locales_Packet},
    {"Language", Both, Device_Language_Parse, Device_Language_Packet}, {"AccessFilter", Both, Device_AccesFilter_Parse, Device_AccesFilter_Packet}, {"AutoMaintain", Both, Device_AutoMaintain_Parse, Device_AutoMaintain_Packet}, {"RemoteEvent", Both, Device_RemoteEvent_Parse, Device_RemoteEvent_Packet}, {"videoDiagnosisServer.getCaps"},
    {"VideoDiagnosisProfile"}, {"VideoDiagnosisTask"}, {"VideoDiagnosisTask.x"}, {"VideoDiagnosisProject"},
    {"VideoDiagnosisGlobal"}, {"videoDiagnosisServer.factory.getCollect", ParseOnly},
    {"videoDiagnosisServer.getState", ParseOnly}, {"MonitorWall"}, {"VideoOutputComposite"}, {"RecordBackupRestore"},
    {"RecordDownloadSpeed"}, {"TemperatureAlarm"}, {"FanSpeedAlarm"}, {"WorkState"}, {"StorageDevGroup"},
    {"RemoteStorageLimit"}, {"RecordToGroup"}, {"IVSFramRule", ParseOnly}, {"Comm", Both, Comm_Comm_Parse, Comm_Comm_Packet}, {"Network", Both, Net_Network_Parse, Net_Network_Packet}, {"NAS"},
    {"RecordStoragePoint"}, {"IntelliTrackScene"}, {"MetaDataServer"}, {"trafficSnap.getDeviceStatus", ParseOnly, Device_Status_Parse},
    {"system.listService", ParseOnly}, {"capsManager.get&EventManagerEventHandler", ParseOnly},
    {"alarm.getAlarmCaps", ParseOnly}, {"FlashLight"}, {"AudioAnalyseRule"}, {"devAudioAnalyse.getCaps", ParseOnly},
    {"Judicature", Both, Record_Judicature_Parse, Record_Judicature_Packet}, {"VBSMSet"}, {"VideoIn"}, {"EncodePlan", Both, Encode_Plan_Parse, Encode_Plan_Packet}, {"PicInPic", Both, Encode_PicInPic_Parse, Encode_PicInPic_Packet},
    {"masterSlaveTracker.factory.getCollect", ParseOnly, MasterSlaver_GetCollect_Parse}, {"MasterSlaveTrackerGlobal", Both, MasterSlaver_GLOBAL_Parse, MasterSlaver_GLOBAL_Packet},
    {"capsManager.get&MasterSlaveTracker", ParseOnly, MasterSlaver_Caps_Parse}, {"VideoAnalyseWhole"}, {"AnalogMatrix"},
    {"MonitorWallCollection"}, {"VideoInBoundary"}, {"AnalogMatrixProtocol"}, {"VideoOutputTitle"},
    {"netApp.getCaps", ParseOnly, Device_Net_Cap_Parse}, {"BurnFull"}, {"devVideoInput.getFocusStatus", ParseOnly, Camera_FocusState_Parse},
    {"ptz.factory.instance", ParseOnly, PTZ_Enable_Parse}, {"DiskFluxAlarm"}, {"NetFluxAlarm"}, {"HolidaySchedule", Both, Holiday_Schedule_Parse, Holiday_Schedule_Packet}, {"DVRIP", Both, Net_DVRIP_Parse, Net_DVRIP_Packet},
    {"ParkingSpaceScreen"}, {"ParkingSpaceCellStatus"}, {"ClientCustomData", Both, Device_ClientCustomData_Parse, Device_ClientCustomData_Packet}, {"recordManager.getCaps", ParseOnly, Record_Caps_Parse},
    {"BurnRecordFormat"}, {"MultiBurn"}, {"BurnManager.getCaps", ParseOnly}, {"EncodeEncrypt", Both, Encode_Encrypt_Parse, Encode_Encrypt_Packet}, {"VideoInZoom", Both, VideoInZoomParse, VideoInZoomPacket},
    {"Snap"}, {"ptz.getCurrentProtocolCaps", ParseOnly, PtzCapsParse}, {"ptz.getProtocol", ParseOnly, PtzProtocolParse},
    {"encode.getCaps", ParseOnly, EncodeCaps_Parse}, {"SpecialDirectoryDefine"}, {"AutoStartupDelay"},
    {"VideoDiagnosisRealProject", PackOnly}, {"devVideoInput.getCapsEx", ParseOnly, Camera_VideoInPutEx_Parse}, {"CANFilter", Both, CAN_Filter_Parse, CAN_Filter_Packet}, {"VideoInFocus", Both, VideoInFocusParse, VideoInFocusPacket},
    {"intelli.getCaps.AnalyseMode", ParseOnly}, {"EncodeAdapt", Both, Encode_Adapt_Parse, Encode_Adapt_Packet}, {"VideoAnalyseCalibrate"}, {"PtzPreset", Both, PtzPresetParse, PtzPresetPacket},
    {"AudioSpirit"}, {"AudioMatrixConfig"}, {"AudioMatrixSilence"}, {"ComposeChannel"}, {"ComposeLinkage"},
    {"LowerMatrix"}, {"TimeSpeedLimit"}, {"VoiceAlert"}, {"InfraredBoardTemplate", Both, InfraredBoardTemplateParse, InfraredBoardTemplatePacket}, {"InfraredBoard", Both, InfraredBoardParse, InfraredBoardPacket},
    {"DeviceKeepAlive", Both, Device_KeepAlive_Parse, Device_KeepAlive_Packet}, {"VideoInExposure", Both, Camera_VideoInExposure_Parse, Camera_VideoInExposure_Packet}, {"AccessControlGeneral"}, {"AccessControl"}, {"Wireless"},
    {"AlarmServer"}, {"CommGlobal"}, {"AnalogAlarm"}, {"AlarmOut"}, {"NTP", Both, Device_NTP_Parse, Device_NTP_Packet}, {"AlarmBell", Both, Device_AlarmBell_Parse, Device_AlarmBell_Packet}, {"Mobile"},
    {"PhoneEventNotify", Both, Device_PhoneEventNotify_Parse, Device_PhoneEventNotify_Packet}, {"PSTNAlarmServer"}, {"AudioOutputVolume"}, {"AudioInputVolume"}, {"AudioMixVolume"},
    {"AlarmKeyboard"}, {"FileManager.getCaps", ParseOnly}, {"eventManager.getCaps", ParseOnly, Device_EventManager_Cap_Parse}, {"PowerFault"},
    {"ChassisIntrusion"}, {"ExAlarmBox"}, {"ExAlarmOut"}, {"ExAlarm"}, {"log.getCaps", ParseOnly},
    {"speak.getCaps", ParseOnly}, {"accessControlManager.getCaps", ParseOnly}, {"alarm.getExAlarmBoxCaps", ParseOnly},
    {"alarm.getExAlarmCaps", ParseOnly}, {"AccessTimeSchedule"}, {"RecordFinder.getCaps", ParseOnly}, {"Emergency"},
    {"AnalogAlarm.getCaps", ParseOnly}, {"SensorSampling"}, {"STP"}, {"AlarmSubSystem"}, {"BatteryLowPowerAlarm"},
    {"SnapLinkage"}, {"AudioInput"}, {"Email"}, {"TrafficTransferOffline"}, {"CommSubscribe", Both, Device_CommSubscribe_Parse, Device_CommSubscribe_Packet},
    {"ParkingSpaceLightState"}, {"AirCondition", Both, Device_AirCondition_Parse, Device_AirCondition_Packet}, {"CompressPlay", Both, CompressPlay_Parse, CompressPlay_Packet}, {"Building"}, {"BuildingExternal"}, {"DialRule"},
    {"OilMassInfo", Both, OilMassInfo_Parse, OilMassInfo_Packet}, {"FishEye", Both, Camera_FishEye_Detail_Parse, Camera_FishEye_Detail_Packet}, {"VTNoAnswerForward"}, {"VTOCall"}, {"MacConflict"}, {"IdleMotion", Both, IdleMotionParse, IdleMotionPacket},
    {"MonitorWallCollectionTour"}, {"PSTNBreakLine"}, {"NetCollection", Both, NetCollection_Parse, NetCollection_Packet}, {"AlarmSlotBond", Both, AlarmSlotBond_Parse, AlarmSlotBond_Packet}, {"TrafficStrobe"},
    {"TrafficVoiceBroadcast"}, {"StandingTime", Both, StandingTimeParse, StandingTimePacket}, {"EnclosureTimeSchedule", Both, EnclosureTimeScheduleParse, EnclosureTimeSchedulePacket}, {"ECKConfig"}, {"ParkingCard"},
    {"RCEmergencyCall"}, {"LanesStateReport"}, {"OpenDoorGroup"}, {"OpenDoorRoute"}, {"BurnPlan"}, {"SCADADev"},
    {"VSP_GAYS", Both, VSPGAYS_Parse, VSPGAYS_Packet}, {"LowRateWPAN.getCaps", ParseOnly}, {"AudioDetect", Both, AudioDetect_Parse, AudioDetect_Packet}, {"GuideScreen"}, {"VTSCallInfo"}, {"DevList"},
    {"CalibrateMatrix", Both, MasterSlaver_CalibrateMatrix_Parse, MasterSlaver_CalibrateMatrix_Packet}, {"DefenceAreaDelay"}, {"Lighting"}, {"RainBrushMode"}, {"EmergencyRecordForPull"},
    {"AlarmShieldRule"}, {"VideoInAnalyseRule"}, {"AccessWorkMode"}, {"VideoTalkPhoneGeneral"}, {"PtzTour", Both, PtzTourParse, PtzTourPacket},
    {"VTOInfo"}, {"UnFocusDetect"}, {"MovedDetect"}, {"Floodlight"}, {"AirFan"}, {"SmartEncode", Both, SmartEncode_Parse, SmartEncode_Packet}, {"HighSpeed"},
    {"LowSpeed"}, {"VideoInDefog", Both, Video_In_Defog_Parse, Video_In_Defog_Packet}, {"RTMP"}, {"AudioOutEqualizer"}, {"AudioOutSuppression"}, {"AudioInControl"},
    {"Oil4GFlow"}, {"VideoWidget4GFlow"}, {"AccessControlTextDisplay"}, {"NvrEncrypt", Both, NetNvr_Encrypt_Parse, NetNvr_Encrypt_Packet}, {"AIOAppConfig"},
    {"StroboscopicLamp", Both, Stroboscopic_Lamp_Parse, Stroboscopic_Lamp_Packet}, {"UserLockAlarm"}, {"encode.getNAACaps", ParseOnly, AdaptEncode_Parse}, {"IOT_InfraredDetect"},
    {"IOT_RecordHandle"}, {"IOT_SnapHandle"}, {"VideoInBacklight", Both, Video_In_BackLight_Parse, Video_In_BackLight_Packet}, {"Telnet"}, {"encode.getCropCaps", ParseOnly, MediaCrop_Parse},
    {"GpsNotAligned"}, {"WireLessNotConnected"}, {"OSDManager.getCaps", ParseOnly, OsdManagerGetCaps_Parse},
    {"OSDManager.getCustomCaps", ParseOnly, OsdCustomGetCaps_Parse}, {"MCSGeneralCapacityLow"}, {"MCSDataNodeOffline"}, {"MCSDiskOffline"},
    {"MCSDiskSlow"}, {"MCSDiskBroken"}, {"MCSDiskUnknowError"}, {"MCSMetadataServerAbnormal"},
    {"MCSCatalogServerAbnormal"}, {"MCSGeneralCapacityResume"}, {"MCSDataNodeOnline"}, {"MCSDiskOnline"},
    {"MCSMetadataSlaveOnline"}, {"MCSCatalogServerOnline"}, {"LightGlobal"},
};

constexpr bool Y = true;
constexpr bool N = false;
#define SERIALIZED(T) &CommonCfgParse<T>::deserialize_imp, &CommonCfgPacket<T>::serialize_imp, sizeof(T)
#define PARSED(T) &CommonCfgParse<T>::deserialize_imp, nullptr, sizeof(T)

// Configurations of the generic codec: element dimension, array allowed,
// zero first (parse); array mode, force array (pack).
const GenericRow kGenerics[] = {
    {"ThermographyOptions", 1, Y, Y, Y, N},
    {"ThermometryRule", 1, Y, Y, Y, N},
    {"TemperatureStatistics", 1, Y, Y, Y, N},
    {"HeatImagingThermometry", 0, N, Y, N, N},
    {"TrafficSnapMosaic", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_TRAFFIC_SNAP_MOSAIC_INFO)},
    {"SceneSnapShotWithRule", 1, N, Y, N, N, Both, SERIALIZED(tagCFG_SCENE_SNAPSHOT_RULE_INFO)},
    {"TSPoint", 1, N, Y, N, N},
    {"VTHNumberInfo", 1, N, Y, N, N},
    {"GPS", 1, N, Y, N, N, Both, SERIALIZED(tagCFG_GPS_INFO_ALL)},
    {"VTOBasicInfo", 1, N, Y, N, N, Both, SERIALIZED(tagCFG_VTO_BASIC_INFO)},
    {"ShortcutCall", 1, N, N, N, N},
    {"GPSLocationVersion", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_LOCATION_VER_INFO)},
    {"ParkingSpaceAccessFilter", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO)},
    {"WorkTime", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_WORK_TIME_INFO)},
    {"ParkingSpaceLightGroup", 1, N, Y, N, N, Both, SERIALIZED(tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO_ALL)},
    {"CustomAudio", 0, N, N, N, N},
    {"VelkorRadar", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_VELKOR_RADAR)},
    {"LightingSchedule", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_LIGHTINGSCHEDULE_INFO)},
    {"AroudWifiSearch", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_WIFI_SEARCH_INFO)},
    {"G3G4AutoChange", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_G3G4AUTOCHANGE)},
    {"CheckCode", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_CHECKCODE_INFO)},
    {"VSP_SCYDKD", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_VSP_SCYDKD_INFO)},
    {"PowerUp", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_PTZ_POWERUP_INFO)},
    {"VideoInDayNight", 1, Y, Y, Y, N, Both, SERIALIZED(tagCFG_VIDEOIN_DAYNIGHT_INFO)},
    {"AudioMixChannel", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_AUDIO_MIX_CHANNEL_INFO_ALL)},
    {"AudioTouch", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_AUDIO_TOUCH_INFO_ALL)},
    {"VideoMosaic", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_VIDEO_MOSAIC_INFO)},
    {"VTHRemoteIPCInfo", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_VTH_REMOTE_IPC_INFO)},
    {"WLan", 0, N, Y, N, N},
    {"PSTNPersonServer", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_PSTN_PERSON_SERVER_INFO_ALL)},
    {"ArmLink", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_ARMLINK_INFO)},
    {"CabinLedTimeSchedule", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_CABINLED_TIME_SCHEDULE)},
    {"PSTNTestPlan", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_PSTN_TESTPLAN_INFO)},
    {"DefenceArmMode", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_DEFENCE_ARMMODE_INFO)},
    {"SensorMode", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_SENSORMODE_INFO)},
    {"MasterSlaveGroup", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_MASTERSLAVE_GROUP_INFO)},
    {"MasterSlaveGlobal", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_MASTERSLAVE_LINKAGE_INFO)},
    {"AlarmLamp", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_ALARMLAMP_INFO)},
    {"RadarSpeedMeasure", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_RADAR_SPEED_MEASURE_INFO)},
    {"LaserDistMeasure", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_LASER_DIST_MEASURE_INFO)},
    {"AtmosphereOSD", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_CFG_CMD_ATMOSPHERE_OSD_INFO)},
    {"ParkSpaceOutLight", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_PARK_SPACE_OUT_LIGHT_INFO)},
    {"VTOCallInfo", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_VTO_CALL_INFO_EXTEND)},
    {"Light", 0, Y, Y, Y, Y, Both, SERIALIZED(tagCFG_LIGHT_INFO)},
    {"Curtain", 0, Y, Y, Y, Y, Both, SERIALIZED(tagCFG_CURTAIN_INFO)},
    {"FreshAir", 0, Y, Y, Y, Y, Both, SERIALIZED(tagCFG_FRESH_AIR_INFO)},
    {"GroundHeat", 0, Y, Y, Y, Y, Both, SERIALIZED(tagCFG_GROUND_HEAT_INFO)},
    {"SceneMode", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_SCENE_MODE_INFO)},
    {"Https", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_HTTPS_INFO)},
    {"NetAutoAdaptEncode", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_NET_AUTO_ADAPT_ENCODE)},
    {"FreeCombination", 0, Y, N, Y, N, Both, SERIALIZED(tagCFG_FREECOMBINATION_INFO)},
    {"PlatformMonitorIPC", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_PLATFORMMONITORIPC_INFO)},
    {"CallForward", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_CALLFORWARD_INFO)},
    {"DoorBellSound", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_DOOR_BELLSOUND_INFO)},
    {"OSDSysAbnormal", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_OSD_SYSABNORMAL_INFO)},
    {"VideoWidget2", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_VIDEO_WIDGET2_INFO)},
    {"VideoWidgetNumberStat", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_VIDEOWIDGET_NUMBERSTAT_INFO)},
    {"PrivacyMasking", 1, Y, Y, Y, N, Both, SERIALIZED(tagCFG_PRIVACY_MASKING_INFO)},
    {"DeviceInfo", 0, Y, Y, N, N, ParseOnly, PARSED(tagCFG_DEVICE_INFO)},
    {"PoliceMap", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_POLICEID_MAP_INFO)},
    {"magicBox.getDeviceClass", 0, Y, Y, N, N, ParseOnly, PARSED(tagCFG_DEVICE_CLASS_INFO)},
};

#undef SERIALIZED
#undef PARSED

// Both names upper-cased character by character, then compared byte by byte.
bool sameName(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        const int x = islower(static_cast<unsigned char>(*a)) ? toupper(static_cast<unsigned char>(*a)) : *a;
        const int y = islower(static_cast<unsigned char>(*b)) ? toupper(static_cast<unsigned char>(*b)) : *b;
        if (x != y) return false;
        if (*a == 0) return true;
    }
}

template <class Row, size_t N>
const Row* findIn(const Row (&rows)[N], const char* name)
{
    if (!name) return nullptr;
    for (const Row& row : rows)
        if (sameName(row.name, name)) return &row;
    return nullptr;
}

} // namespace

namespace codectables {

const HandlerRow* findHandler(const char* name)
{
    return findIn(kHandlers, name);
}

const GenericRow* findGeneric(const char* name)
{
    return findIn(kGenerics, name);
}

const HandlerRow* handlers(size_t& count)
{
    count = sizeof kHandlers / sizeof kHandlers[0];
    return kHandlers;
}

const GenericRow* generics(size_t& count)
{
    count = sizeof kGenerics / sizeof kGenerics[0];
    return kGenerics;
}

} // namespace codectables
