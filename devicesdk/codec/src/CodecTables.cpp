#include "CodecTables.h"

#include <cctype>
#include <cstring>

#include "codec/AnalyseGlobal.h"
#include "codec/AnalyseModule.h"
#include "codec/AnalyseRules.h"
#include "codec/AudioConfig.h"
#include "codec/AnalyseRules.h"
#include "codec/AccessControlConfig.h"
#include "codec/AlarmConditionConfig.h"
#include "codec/AlarmHostConfig.h"
#include "codec/BuildingConfig.h"
#include "codec/CameraExposure.h"
#include "codec/ChannelTitle.h"
#include "codec/DeviceSettingsConfig.h"
#include "codec/DeviceStatusConfig.h"
#include "codec/EncodeCaps.h"
#include "codec/EncodeConfig.h"
#include "codec/EncodeExtras.h"
#include "codec/EventDeviceConfig.h"
#include "codec/LightingAudioIotConfig.h"
#include "codec/ExtensionAlarmConfig.h"
#include "codec/LocalAlarmConfig.h"
#include "codec/MasterSlaveTracker.h"
#include "codec/NetAppsConfig.h"
#include "codec/MatrixCompose.h"
#include "codec/NetworkConfig.h"
#include "codec/OutputsToursSources.h"
#include "codec/OwnSerializers.h"
#include "codec/PeripheralAccessConfig.h"
#include "codec/PicInPicEncrypt.h"
#include "codec/PtzCapsReplies.h"
#include "codec/PtzConfig.h"
#include "codec/RecordConfig.h"
#include "codec/RemoteDevice.h"
#include "codec/SerialPeripheralConfig.h"
#include "codec/SmartHomeConfig.h"
#include "codec/SnapIntercomLights.h"
#include "codec/TypedConfigSerializers.h"
#include "codec/VideoColorWidget.h"
#include "codec/StorageClusterAlarm.h"
#include "codec/TemperatureFanAlarm.h"
#include "codec/TypedConfigSerializers.h"
#include "codec/VehiclePeripheralAlarm.h"
#include "codec/VideoInOptions.h"
#include "codec/BurnConfig.h"
#include "codec/IpsServerState.h"
#include "codec/NetworkStorage.h"
#include "codec/StorageArrays.h"
#include "codec/StorageDevGroups.h"
#include "codec/StorageDirectories.h"
#include "codec/StorageLists.h"
#include "codec/StoragePoints.h"
#include "codec/WallBackupVideoIn.h"
#include "codec/WallCollections.h"
#include "codec/VideoAnalyseCaps.h"
#include "codec/AnalyseSources.h"
#include "codec/AnalyseServiceCaps.h"
#include "codec/CalibrateOfflineLights.h"
#include "codec/ThermalConfig.h"
#include "codec/WlanConfig.h"
#include "codec/TrafficSnapshot.h"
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
#include "rpc/VideoTalkHomeConfig.h"
#include "rpc/CustomAudioConfig.h"
#include "codec/DevGeneral.h"
#include "codec/TrafficPeripherals.h"
#include "codec/VehiclePeripherals.h"
#include "codec/TrafficGlobal.h"
#include "codec/TrafficFlowStat.h"
#include "codec/IntelliTrackScene.h"
#include "codec/VideoDiagnosis.h"
#include "codec/VideoDiagnosisTask.h"
#include "codec/VideoInAnalyse.h"

namespace {

constexpr Presence Both = Presence::Both;
constexpr Presence ParseOnly = Presence::ParseOnly;
constexpr Presence PackOnly = Presence::PackOnly;

// Configurations with a parser and packer of their own, in the parse table's
// order (the pack table differs in order only, which changes no lookup).
constexpr HandlerRow kHandlers[] = {
    {"Encode", Both, Encode_Common_Parse, Encode_Common_Packet, reads<tagCFG_ENCODE_INFO>()}, {"Record", Both, Record_Common_Parse, Record_Common_Packet, reads<tagCFG_RECORD_INFO>()}, {"Alarm", Both, Alarm_Input_Parse, Alarm_Input_Packet, reads<CFG_ALARMINPUT_INFO>()}, {"NetAlarm", Both, Alarm_Net_Parse, Alarm_Net_Packet, reads<CFG_NETALARM_INFO>()}, {"MotionDetect", Both, Alarm_Motion_Ex_Parse, Alarm_Motion_Ex_Packet, reads<CFG_MOTIONDETECT_INFO>()}, {"LossDetect", Both, Alarm_Lost_Parse, Alarm_Lost_Packet, reads<CFG_LOSSDETECT_INFO>()}, {"BlindDetect", Both, Alarm_Blind_Parse, Alarm_Blind_Packet, reads<CFG_BLINDDETECT_INFO>()},
    {"StorageNotExist", Both, Alarm_NoDisk_Parse, Alarm_NoDisk_Packet, reads<CFG_ABNORMAL_EVENT_INFO>()}, {"StorageFailure", Both, Alarm_StorageError_Parse, Alarm_StorageError_Packet, reads<CFG_ABNORMAL_EVENT_INFO>()}, {"StorageLowSpace", Both, Alarm_NoDiskSpace_Parse, Alarm_NoDiskSpace_Packet, reads<CFG_STORAGELOWSPACE_INFO>()}, {"NetAbort", Both, Alarm_NetAbort_Parse, Alarm_NetAbort_Packet, reads<CFG_ABNORMAL_EVENT_INFO>()}, {"IPConflict", Both, Alarm_IPConflict_Parse, Alarm_IPConflict_Packet, reads<CFG_ABNORMAL_EVENT_INFO>()}, {"SnapInfo", Both, Encode_SnapCap_Parse, Encode_SnapCap_Packet, reads<tagCFG_SNAP_CAPS>()}, {"Ptz", Both, Comm_PTZ_Parse, Comm_PTZ_Packet, reads<tagCFG_PTZ_INFO>()},
    {"PtzAutoMovement", Both, PTZ_AUTO_MOVE_Parse, PTZ_AUTO_MOVE_Packet, reads<tagCFG_PTZ_AUTOMOVE_LIST>()}, {"WaterMark", Both, Encode_WaterMark_Parse, Encode_WaterMark_Packet, reads<tagCFG_WATERMARK_INFO>()}, {"VideoAnalyseGlobal", Both, VideoAnalyse_Global_Parse, VideoAnalyse_Global_Packet, reads<tagCFG_ANALYSEGLOBAL_INFO>()}, {"VideoAnalyseModule", Both, VideoAnalyse_Module_Parse, VideoAnalyse_Module_Packet, reads<tagCFG_ANALYSEMODULES_INFO>()}, {"VideoAnalyseRule", Both, VideoAnalyse_Rule_Parse, VideoAnalyse_Rule_Packet, reads<tagCFG_ANALYSERULES_INFO>()},
    {"devVideoAnalyse.getCaps", ParseOnly, VideoAnalyse_Caps_Parse}, {"devVideoAnalyse.getCapsEx", ParseOnly, VideoAnalyse_Caps_ParseEx}, {"VideoAnalyseSource", Both, VideoAnalyse_Source_Parse, VideoAnalyse_Source_Packet, reads<CFG_ANALYSESOURCE_INFO>()},
    {"RainBrush", Both, VideoAnalyse_RainBrush_Parse, VideoAnalyse_RainBrush_Packet, reads<CFG_RAINBRUSH_INFO>()}, {"TrafficSnapshot", Both, VideoAnalyze_IntellectiveTrafficSnapShot_Parse, VideoAnalyze_IntellectiveTrafficSnapShot_Packet, reads<tagCFG_TRAFFICSNAPSHOT_INFO>()}, {"TrafficGlobal", Both, VideoAnalyze_IntellectiveTrafficGlobal_Parse, VideoAnalyze_IntellectiveTrafficGlobal_Packet, reads<CFG_TRAFFICGLOBAL_INFO>()}, {"General", Both, VideoAnalyze_IntellectiveDevGeneral_Parse, VideoAnalyze_IntellectiveDevGeneral_Packet, reads<CFG_DEV_GENERAL_INFO>()}, {"FetchMoneyOverTime", Both, Alarm_ATMMotion_Parse, Alarm_ATMMotion_Packet, reads<CFG_FETCHMONEYOVERTIME_INFO>()},
    {"DeviceStatus", ParseOnly, Comm_DEVSTATUS_Parse}, {"HardDiskTank", Both, Comm_HardDiskTank_Parse, Comm_HardDiskTank_Packet, reads<tagCFG_DISK_TANK_LIST>()}, {"RaidGroup", Both, Comm_Raid_Parse, Comm_Raid_Packet, reads<tagCFG_RAID_GROUP_LIST>()}, {"StoragePoolGroup", ParseOnly, Comm_StoragePool_Parse},
    {"StoragePositionGroup", ParseOnly, Comm_StoragePosition_Parse}, {"VideoInDevGroup", ParseOnly, Comm_VideoInDev_Parse}, {"DevRecordGroup", ParseOnly, Comm_DevRecordGroup_Parse},
    {"IpsServer", ParseOnly, Comm_IpsServer_Parse}, {"SnapSource", Both, VideoAnalyse_SnapSource_Parse, VideoAnalyse_SnapSource_Packet, reads<CFG_SNAPSOURCE_INFO>()}, {"netApp.getRemoteDeviceStatus", ParseOnly, VideoAnalyse_RemoteDeviceStatus_Parse},
    {"intelli.getVideoAnalyseDeviceChannels", ParseOnly, VideoAnalyse_Device_Caps_Parse}, {"devVideoAnalyse.factory.getCollect", ParseOnly, VideoAnalyse_Device_Caps_Parse},
    {"SplitTour", Both, Comm_SplitTour_Parse, Comm_SplitTour_Packet, reads<tagCFG_SPLIT_TOUR_INFO>()}, {"SpotMatrix", Both, Comm_SpotMatrix_Parse, Comm_SpotMatrix_Packet, reads<tagCFG_SPLIT_TOUR_INFO>()}, {"DspEncodeCap", Both, Comm_HdvrDsp_Parse, Comm_HdvrDsp_Packet, reads<tagCFG_DSP_ENCODE_CAPS>()}, {"VideoEncodeROI", Both, Encode_VideoEncodeROI_Parse, Encode_VideoEncodeROI_Packet, reads<tagCFG_VIDEO_ENCODE_ROI_INFO>()}, {"VideoInMetering", Both, Camera_VideoInMetering_Parse, Camera_VideoInMetering_Packet, reads<tagCFG_VIDEOIN_METERING_LIST>()},
    {"devVideoInput.getCaps", ParseOnly, Camera_VideoInPut_Parse}, {"TrafficFlowStat", Both, VideoAnalyse_TrafficFlowstat_Parse, VideoAnalyse_TrafficFlowstat_Packet, reads<tagCFG_TRAFFIC_FLOWSTAT_INFO>()}, {"VideoInOptions", Both, Camera_VideoInOptions_Parse, Camera_VideoInOptions_Packet, reads<tagCFG_VIDEO_IN_OPTIONS>()}, {"RTSP", Both, Net_RTSP_Parse, Net_RTSP_Packet, reads<tagCFG_RTSP_INFO_OUT>()}, {"Multicast", Both, Net_Multicast_Parse, Net_Multicast_Packet, reads<tagCFG_MULTICASTS_INFO_IN>()},
    {"userManager.getActiveUserInfoAll", ParseOnly, Comm_ActiveUserAllInfo_Parse}, {"videoStatServer.getSummary", ParseOnly, Comm_VideoStatSummaryInfo_Parse},
    {"TrafficSnapshotNew", Both, VideoAnalyze_TrafficSnapShot_Parse, VideoAnalyze_TrafficSnapShot_Packet, readsSmallerOf<CFG_TRAFFICSNAPSHOT_GROUP_INFO, CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO>()}, {"ChannelTitle", Both, Media_ChannelTitle_Parse, Media_ChannelTitle_Packet, reads<AV_CFG_ChannelName>()},
    {"RecordMode", Both, Media_RecordMode_Parse, Media_RecordMode_Packet, reads<AV_CFG_RecordMode>()}, {"VideoOut", Both, Media_VideoOut_Parse, Media_VideoOut_Packet, reads<AV_CFG_VideoOutAttr>()}, {"RemoteDevice", Both, Device_RemoteDevice_Parse, Device_RemoteDevice_Packet, reads<AV_CFG_RemoteDevice>()}, {"RemoteChannel", Both, Device_RemoteChannel_Parse, Device_RemoteChannel_Packet, reads<AV_CFG_RemoteChannel>()}, {"MonitorTour", Both, Media_MonitorTour_Parse, Media_MonitorTour_Packet, reads<AV_CFG_MonitorTour>()}, {"MonitorCollection", Both, Media_MonitorCollection_Parse, Media_MonitorCollection_Packet, reads<AV_CFG_MonitorCollection>()},
    {"DisplaySource", Both, Media_DisplaySource_Parse, Media_DisplaySource_Packet, reads<AV_CFG_ChannelDisplaySource>()}, {"Raid", Both, Storage_Raid_Parse, Storage_Raid_Packet, reads<AV_CFG_Raid>()}, {"RecordSource", Both, Media_RecordSource_Parse, Media_RecordSource_Packet, reads<AV_CFG_RecordSource>()}, {"VideoColor", Both, Media_VideoColor_Parse, Media_VideoColor_Packet, reads<AV_CFG_ChannelVideoColor>()}, {"VideoWidget", Both, Media_VideoWidget_Parse, Media_VideoWidget_Packet, reads<AV_CFG_VideoWidget>()}, {"StorageGroup", Both, Storage_Group_Parse, Storage_Group_Packet, reads<AV_CFG_StorageGroup>()}, {"Locales", Both, Device_Locales_Parse, Device_Locales_Packet, reads<AV_CFG_Locales>()},
    {"Language", Both, Device_Language_Parse, Device_Language_Packet, reads<AV_CFG_Language>()}, {"AccessFilter", Both, Device_AccesFilter_Parse, Device_AccesFilter_Packet, reads<AV_CFG_AccessFilter>()}, {"AutoMaintain", Both, Device_AutoMaintain_Parse, Device_AutoMaintain_Packet, reads<AV_CFG_AutoMaintain>()}, {"RemoteEvent", Both, Device_RemoteEvent_Parse, Device_RemoteEvent_Packet, reads<AV_CFG_RemoteEvent>()}, {"videoDiagnosisServer.getCaps", Both, VideoDiagnosis_Caps_Parse, VideoDiagnosis_Caps_Packet, reads<CFG_VIDEODIAGNOSIS_CAPS_INFO>()},
    {"VideoDiagnosisProfile", Both, VideoDiagnosis_Profile_Parse, VideoDiagnosis_Profile_Packet, reads<CFG_VIDEODIAGNOSIS_PROFILE_INFO>()}, {"VideoDiagnosisTask", Both, VideoDiagnosis_Task_Parse, VideoDiagnosis_Task_Packet, reads<CFG_VIDEODIAGNOSIS_TASK_INFO>()}, {"VideoDiagnosisTask.x", Both, VideoDiagnosis_TaskOne_Parse, VideoDiagnosis_TaskOne_Packet, reads<CFG_VIDEODIAGNOSIS_TASK_INFO>()}, {"VideoDiagnosisProject", Both, VideoDiagnosis_Project_Parse, VideoDiagnosis_Project_Packet, reads<CFG_VIDEODIAGNOSIS_PROJECT_INFO>()},
    {"VideoDiagnosisGlobal", Both, VideoDiagnosis_Global_Parse, VideoDiagnosis_Global_Packet, reads<CFG_VIDEODIAGNOSIS_GLOBAL_INFO>()}, {"videoDiagnosisServer.factory.getCollect", ParseOnly, VideoDiagnosis_GetCollect_Parse},
    {"videoDiagnosisServer.getState", ParseOnly, VideoDiagnosis_GetState_Parse}, {"MonitorWall", Both, Media_MonitorWall_Parse, Media_MonitorWall_Packet, reads<AV_CFG_MonitorWall>()}, {"VideoOutputComposite", Both, Media_VideoOutputComposite_Parse, Media_VideoOutputComposite_Packet, reads<AV_CFG_SpliceScreen>()}, {"RecordBackupRestore", Both, Media_RecordBackup_Parse, Media_RecordBackup_Packet, reads<tagAV_CFG_RecordBackup>()},
    {"RecordDownloadSpeed", Both, Media_RecordDownloadSpeed_Parse, Media_RecordDownloadSpeed_Packet, reads<tagCFG_RECORD_DOWNLOAD_SPEED>()}, {"TemperatureAlarm", Both, AlarmTemperatureParse, AlarmTemperaturePacket, reads<tagAV_CFG_TemperatureAlarm>()}, {"FanSpeedAlarm", Both, AlarmFanSpeedParse, AlarmFanSpeedPacket, reads<tagAV_CFG_FanSpeedAlarm>()}, {"WorkState", Both, Traffic_WorkState_Parse, Traffic_WorkState_Packet, reads<CFG_WORKSTATE_INFO>()}, {"StorageDevGroup", Both, StorageDevGroup_Parse, StorageDevGroup_Packet, reads<tagCFG_STORAGE_DEV_GROUP_ENTRY>()},
    {"RemoteStorageLimit", Both, Storage_RemoteLimit_Parse, Storage_RemoteLimit_Packet, reads<tagCFG_REMOTE_STORAGELIMIT_GROUP>()}, {"RecordToGroup", Both, RecordToGroup_Parse, RecordToGroup_Packet, reads<tagCFG_RECORD_TO_GROUP_ENTRY>()}, {"IVSFramRule", ParseOnly, Fram_Rule_Parse}, {"Comm", Both, Comm_Comm_Parse, Comm_Comm_Packet, reads<tagCFG_COMM_LIST>()}, {"Network", Both, Net_Network_Parse, Net_Network_Packet, reads<tagCFG_NETWORK_INFO>()}, {"NAS", Both, Storage_NAS_Parse, Storage_NAS_Packet, reads<tagCFG_NAS_INFO_NEW>()},
    {"RecordStoragePoint", Both, Storage_Point_Parse, Storage_Point_Packet, reads<tagCFG_RECORDTOSTORAGEPOINT_INFO>()}, {"IntelliTrackScene", Both, Intelligent_SceneTrack_Parse, Intelligent_SceneTrack_Packet, reads<tagCFG_INTELLITRACKSCENE_INFO>()}, {"MetaDataServer", Both, MetaData_Server_Parse, MetaData_Server_Packet, reads<__tagCFG_METADATA_SERVER>()}, {"trafficSnap.getDeviceStatus", ParseOnly, Device_Status_Parse},
    {"system.listService", ParseOnly, Dev_Service_List_Parse}, {"capsManager.get&EventManagerEventHandler", ParseOnly, EventHandler_Caps_Parse},
    {"alarm.getAlarmCaps", ParseOnly, Alarm_Caps_Parse}, {"FlashLight", Both, Alarm_FlashLight_Parse, Alarm_FlashLight_Packet, reads<CFG_FLASHLIGHT_INFO>()}, {"AudioAnalyseRule", Both, VideoAnalyse_Rule_Parse, VideoAnalyse_Rule_Packet, reads<tagCFG_ANALYSERULES_INFO>()}, {"devAudioAnalyse.getCaps", ParseOnly, AudioAnalyse_Caps_Parse},
    {"Judicature", Both, Record_Judicature_Parse, Record_Judicature_Packet, reads<tagCFG_JUDICATURE_INFO>()}, {"VBSMSet", Both, AlarmGoodsWeightParse, AlarmGoodsWeightPacket, reads<CFG_GOODS_WEIGHT_INFO>()}, {"VideoIn", Both, Media_VideoIn_Parse, Media_VideoIn_Packet, reads<tagCFG_VIDEO_IN_INFO>()}, {"EncodePlan", Both, Encode_Plan_Parse, Encode_Plan_Packet, reads<tagCFG_ENCODE_PLAN_INFO>()}, {"PicInPic", Both, Encode_PicInPic_Parse, Encode_PicInPic_Packet, reads<tagCFG_PICINPIC_INFO>()},
    {"masterSlaveTracker.factory.getCollect", ParseOnly, MasterSlaver_GetCollect_Parse}, {"MasterSlaveTrackerGlobal", Both, MasterSlaver_GLOBAL_Parse, MasterSlaver_GLOBAL_Packet, reads<tagCFG_MASTERSLAVE_GLOBAL_INFO>()},
    {"capsManager.get&MasterSlaveTracker", ParseOnly, MasterSlaver_Caps_Parse}, {"VideoAnalyseWhole", Both, VideoAnalyse_Whole_Parse, VideoAnalyse_Whole_Packet, reads<int>()}, {"AnalogMatrix", Both, AnalogMatrixParse, AnalogMatrixPacket, reads<tagCFG_ANALOG_MATRIX_INFO>()},
    {"MonitorWallCollection", Both, MonitorWallCollectionParse, MonitorWallCollectionPacket, reads<tagCFG_MONITORWALL_COLLECTION_LIST>()}, {"VideoInBoundary", Both, VideoInBoundaryParse, VideoInBoundaryPacket, reads<tagCFG_VIDEO_IN_BOUNDARY>()}, {"AnalogMatrixProtocol", Both, AnalogMatrixProtocolParse, AnalogMatrixProtocolPacket, reads<tagCFG_ANALOG_MATRIX_PROTOCOL>()}, {"VideoOutputTitle", Both, VideoOutTitleParse, VideoOutTitlePacket, reads<tagCFG_VIDEO_OUT_TITLE>()},
    {"netApp.getCaps", ParseOnly, Device_Net_Cap_Parse}, {"BurnFull", Both, Alarm_BurnFull_Parse, Alarm_BurnFull_Packet, reads<CFG_BURNFULL_INFO>()}, {"devVideoInput.getFocusStatus", ParseOnly, Camera_FocusState_Parse},
    {"ptz.factory.instance", ParseOnly, PTZ_Enable_Parse}, {"DiskFluxAlarm", Both, AlarmDiskFluxParse, AlarmDiskFluxPacket, reads<CFG_FLUXALARM_INFO>()}, {"NetFluxAlarm", Both, AlarmNetFluxParse, AlarmNetFluxPacket, reads<CFG_FLUXALARM_INFO>()}, {"HolidaySchedule", Both, Holiday_Schedule_Parse, Holiday_Schedule_Packet, reads<tagCFG_HOLIDAY_SCHEDULE>()}, {"DVRIP", Both, Net_DVRIP_Parse, Net_DVRIP_Packet, reads<tagCFG_DVRIP_INFO>()},
    {"ParkingSpaceScreen", Both, Traffic_ParkingspaceScreen_Parse, Traffic_ParkingspaceScreen_Packet, reads<tagCFG_PARKINGSPACE_SCREEN_INFO>()}, {"ParkingSpaceCellStatus", Both, Traffic_ParkingspaceStatus_Parse, Traffic_ParkingspaceStatus_Packet, reads<tagCFG_PARKINGSPACE_STATUS_INFO>()}, {"ClientCustomData", Both, Device_ClientCustomData_Parse, Device_ClientCustomData_Packet, reads<tagCFG_CLIENT_CUSTOM_INFO>()}, {"recordManager.getCaps", ParseOnly, Record_Caps_Parse},
    {"BurnRecordFormat", Both, Burn_RecordFormat_Parse, Burn_RecordFormat_Packet, reads<tagCFG_BURN_RECORD_FORMAT>()}, {"MultiBurn", Both, Burn_Multi_Parse, Burn_Multi_Packet, reads<tagCFG_MULTIBURN_INFO>()}, {"BurnManager.getCaps", ParseOnly, Burn_ManagerCap_Parse}, {"EncodeEncrypt", Both, Encode_Encrypt_Parse, Encode_Encrypt_Packet, reads<tagCFG_ENCODE_ENCRYPT_CHN_INFO>()}, {"VideoInZoom", Both, VideoInZoomParse, VideoInZoomPacket, reads<tagCFG_VIDEO_IN_ZOOM>()},
    {"Snap", Both, SnapParse, SnapPacket, reads<tagCFG_TIME_SCHEDULE>()}, {"ptz.getCurrentProtocolCaps", ParseOnly, PtzCapsParse}, {"ptz.getProtocol", ParseOnly, PtzProtocolParse},
    {"encode.getCaps", ParseOnly, EncodeCaps_Parse}, {"SpecialDirectoryDefine", Both, SpecialDirectoryDefineParse, SpecialDirectoryDefinePacket, reads<tagCFG_SPECIAL_DIR_INFO>()}, {"AutoStartupDelay", Both, Vehicle_AutoStartupDelay_Parse, Vehicle_AutoStartupDelay_Packet, reads<CFG_AUTOSTARTUPDELAY_INFO>()},
    {"VideoDiagnosisRealProject", PackOnly, nullptr, VideoDiagnosis_RealProject_Packet, reads<CFG_VIDEODIAGNOSIS_REALPROJECT_INFO>()}, {"devVideoInput.getCapsEx", ParseOnly, Camera_VideoInPutEx_Parse}, {"CANFilter", Both, CAN_Filter_Parse, CAN_Filter_Packet, reads<tagCFG_CAN_FILTER_LIST>()}, {"VideoInFocus", Both, VideoInFocusParse, VideoInFocusPacket, reads<tagCFG_VIDEO_IN_FOCUS>()},
    {"intelli.getCaps.AnalyseMode", ParseOnly, Analyse_Mode_Parse}, {"EncodeAdapt", Both, Encode_Adapt_Parse, Encode_Adapt_Packet, reads<tagCFG_ENCODE_ADAPT_INFO>()}, {"VideoAnalyseCalibrate", Both, VideoAnalyseCalibrate_Parse, VideoAnalyseCalibrate_Packet, reads<CFG_ANALYSECALIBRATE_INFO>()}, {"PtzPreset", Both, PtzPresetParse, PtzPresetPacket, reads<tagCFG_PTZ_PRESET_LIST>()},
    {"AudioSpirit", Both, AudioSpiritParse, AudioSpiritPacket, reads<tagCFG_AUDIO_SPIRIT>()}, {"AudioMatrixConfig", Both, AudioMatrixParse, AudioMatrixPacket, reads<tagCFG_AUDIO_MATRIX_CONFIG>()}, {"AudioMatrixSilence", Both, AudioMatrixSilenceParse, AudioMatrixSilencePacket, reads<tagCFG_AUDIO_MATRIX_SILENCE>()}, {"ComposeChannel", Both, ComposeChannelParse, ComposeChannelPacket, reads<tagCFG_COMPOSE_CHANNEL>()}, {"ComposeLinkage", Both, ComposeChannelParse, ComposeChannelPacket, reads<tagCFG_COMPOSE_CHANNEL>()},
    {"LowerMatrix", Both, LowerMatrixParse, LowerMatrixPacket, reads<tagCFG_LOWER_MATRIX_LIST>()}, {"TimeSpeedLimit", Both, TimeSpeedLimitParse, TimeSpeedLimitPacket, reads<CFG_TIMESPEEDLIMIT_INFO>()}, {"VoiceAlert", Both, VoiceAlertParse, VoiceAlertPacket, reads<CFG_VOICEALERT_INFO>()}, {"InfraredBoardTemplate", Both, InfraredBoardTemplateParse, InfraredBoardTemplatePacket, reads<tagCFG_INFRARED_BOARD_TEMPLATE_GROUP>()}, {"InfraredBoard", Both, InfraredBoardParse, InfraredBoardPacket, reads<tagCFG_INFRARED_BOARD_GROUP>()},
    {"DeviceKeepAlive", Both, Device_KeepAlive_Parse, Device_KeepAlive_Packet, reads<tagCFG_DEVICE_KEEPALIVE_SETTING>()}, {"VideoInExposure", Both, Camera_VideoInExposure_Parse, Camera_VideoInExposure_Packet, reads<tagCFG_VIDEOIN_EXPOSURE_LIST>()}, {"AccessControlGeneral", Both, Access_General_Parse, Access_General_Packet, reads<CFG_ACCESS_GENERAL_INFO>()}, {"AccessControl", Both, Access_Event_Parse, Access_Event_Packet, reads<tagCFG_ACCESS_EVENT_INFO>()}, {"Wireless", Both, Wireless_Parse, Wireless_Packet, reads<tagCFG_WIRELESS_INFO>()},
    {"AlarmServer", Both, AlarmDevice_AlarmServer_Parse, AlarmDevice_AlarmServer_Packet, reads<CFG_ALARMSERVER_TABLE_INFO>()}, {"CommGlobal", Both, CommGlobal_Parse, CommGlobal_Packet, reads<CFG_COMMGLOBAL_INFO>()}, {"AnalogAlarm", Both, AnalogAlarm_Parse, AnalogAlarm_Packet, reads<tagCFG_ANALOGALARM_INFO>()}, {"AlarmOut", Both, AlarmOut_Parse, AlarmOut_Packet, reads<tagCFG_ALARMOUT_INFO>()}, {"NTP", Both, Device_NTP_Parse, Device_NTP_Packet, reads<tagCFG_NTP_SETTING>()}, {"AlarmBell", Both, Device_AlarmBell_Parse, Device_AlarmBell_Packet, reads<tagCFG_ALARMBELL_SETTING>()}, {"Mobile", Both, Net_Mobile_Parse, Net_Mobile_Packet, reads<tagCFG_MOBILE_INFO>()},
    {"PhoneEventNotify", Both, Device_PhoneEventNotify_Parse, Device_PhoneEventNotify_Packet, reads<tagCFG_PHONE_EVENT_NOTIFY_SETTING>()}, {"PSTNAlarmServer", Both, AlarmDevice_PSTN_Alarm_Server_Prase, AlarmDevice_PSTN_Alarm_Server_Packet, reads<CFG_PSTNALARMSERVER_TABLE_INFO>()}, {"AudioOutputVolume", Both, AudioOutputVolumeParse, AudioOutputVolumePacket, reads<tagCFG_AUDIO_OUTPUT_VOLUME>()}, {"AudioInputVolume", Both, AudioInputVolumeParse, AudioInputVolumePacket, reads<tagCFG_AUDIO_INPUT_VOLUME>()}, {"AudioMixVolume", Both, AudioMixVolumeParse, AudioMixVolumePacket, reads<tagCFG_AUDIO_MIX_VOLUME>()},
    {"AlarmKeyboard", Both, AlarmKeyboard_Parse, AlarmKeyboard_Packet, reads<tagCFG_ALARMKEYBOARD_INFO>()}, {"FileManager.getCaps", ParseOnly, FileManager_Parse}, {"eventManager.getCaps", ParseOnly, Device_EventManager_Cap_Parse}, {"PowerFault", Both, AlarmDevice_PowerFault_Prase, AlarmDevice_PowerFault_Packet, reads<CFG_POWERFAULT_INFO>()},
    {"ChassisIntrusion", Both, AlarmDevice_ChassisIntrusion_Prase, AlarmDevice_ChassisIntrusion_Packet, reads<CFG_CHASSISINTRUSION_INFO>()}, {"ExAlarmBox", Both, AlarmExAlarmBox_Parse, AlarmExAlarmBox_Packet, reads<tagCFG_EXALARMBOX_INFO>()}, {"ExAlarmOut", Both, AlarmExAlarmOutput_Parse, AlarmExAlarmOutput_Packet, reads<CFG_EXALARMOUTPUT_INFO>()}, {"ExAlarm", Both, AlarmExAlarmInput_Parse, AlarmExAlarmInput_Packet, reads<CFG_ALARMINPUT_INFO>()}, {"log.getCaps", ParseOnly, LogService_Parse},
    {"speak.getCaps", ParseOnly, Speak_Parse}, {"accessControlManager.getCaps", ParseOnly, AccessControlManager_Parse}, {"alarm.getExAlarmBoxCaps", ParseOnly, ExAlarmBox_Caps_Parse},
    {"alarm.getExAlarmCaps", ParseOnly, ExAlarm_Caps_Parse}, {"AccessTimeSchedule", Both, Access_Time_Schedule_Parse, Access_Time_Schedule_Packet, reads<CFG_ACCESS_TIMESCHEDULE_INFO>()}, {"RecordFinder.getCaps", ParseOnly, RecordFinderCap_Parse}, {"Emergency", Both, AlarmDevice_Urgency_Prase, AlarmDevice_Urgency_Packet, reads<CFG_EMERGENCY_INFO>()},
    {"AnalogAlarm.getCaps", ParseOnly, AnalogAlarm_Caps_Parse}, {"SensorSampling", Both, SensorSample_Parse, SensorSample_Packet, reads<CFG_SENSORSAMPLING_INFO>()}, {"STP", Both, STP_Parse, STP_Packet, reads<tagCFG_STP_INFO>()}, {"AlarmSubSystem", Both, AlarmSubSystem_Parse, AlarmSubSystem_Packet, reads<tagCFG_ALARM_SUBSYSTEM_INFO>()}, {"BatteryLowPowerAlarm", Both, BatteryLowPower_Parse, BatteryLowPower_Packet, reads<CFG_BATTERYLOWPOWER_INFO>()},
    {"SnapLinkage", Both, SnapLinkage_Parse, SnapLinkage_Packet, reads<CFG_SNAPLINKAGE_INFO>()}, {"AudioInput", Both, AudioInputParse, AudioInputPacket, reads<tagCFG_AUDIO_INPUT>()}, {"Email", Both, Net_Email_Parse, Net_Email_Packet, reads<tagCFG_EMAIL_INFO>()}, {"TrafficTransferOffline", Both, TrafficTransferOffline_Parse, TrafficTransferOffline_Packet, reads<CFG_TRAFFIC_TRANSFER_OFFLINE_INFO>()}, {"CommSubscribe", Both, Device_CommSubscribe_Parse, Device_CommSubscribe_Packet, reads<tagCFG_COMM_SUBSCRIBE_SETTING>()},
    {"ParkingSpaceLightState", Both, ParkingSpaceLightState_Parse, ParkingSpaceLightState_Packet, reads<CFG_PARKINGSPACE_LIGHT_STATE_INFO>()}, {"AirCondition", Both, Device_AirCondition_Parse, Device_AirCondition_Packet, reads<tagCFG_AIRCONDITION_LIST>()}, {"CompressPlay", Both, CompressPlay_Parse, CompressPlay_Packet, reads<tagCFG_COMPRESS_PLAY_INFO>()}, {"Building", Both, Building_Parse, Building_Packet, reads<CFG_BUILDING_INFO>()}, {"BuildingExternal", Both, BuildingExternal_Parse, BuildingExternal_Packet, reads<CFG_BUILDING_EXTERNAL_INFO>()}, {"DialRule", Both, DialRule_Parse, DialRule_Packet, reads<CFG_DIAL_RULE_INFO>()},
    {"OilMassInfo", Both, OilMassInfo_Parse, OilMassInfo_Packet, reads<tagCFG_OILMASS_SETTING>()}, {"FishEye", Both, Camera_FishEye_Detail_Parse, Camera_FishEye_Detail_Packet, reads<tagCFG_FISHEYE_DETAIL_INFO>()}, {"VTNoAnswerForward", Both, VTNoAnswerForward_Parse, VTNoAnswerForward_Packet, reads<CFG_VT_NOANSWER_FORWARD_INFO>()}, {"VTOCall", Both, VTOCall_Parse, VTOCall_Packet, reads<CFG_VTOCALL_INFO>()}, {"MacConflict", Both, Alarm_MacConflict_Parse, Alarm_MacConflict_Packet, reads<CFG_ABNORMAL_EVENT_INFO>()}, {"IdleMotion", Both, IdleMotionParse, IdleMotionPacket, reads<tagCFG_IDLE_MOTION_INFO>()},
    {"MonitorWallCollectionTour", Both, MonitorWallCollectionTourParse, MonitorWallCollectionTourPacket, reads<tagCFG_MONITORWALL_COLLECTION_TOUR_INFO>()}, {"PSTNBreakLine", Both, Alarm_PSTNBreakLine_Parse, Alarm_PSTNBreakLine_Packet, reads<CFG_ABNORMAL_EVENT_INFO>()}, {"NetCollection", Both, NetCollection_Parse, NetCollection_Packet, reads<tagCFG_NETCOLLECTION_INFO>()}, {"AlarmSlotBond", Both, AlarmSlotBond_Parse, AlarmSlotBond_Packet, reads<tagCFG_ALARMSLOTBOND_INFO>()}, {"TrafficStrobe", Both, TrafficStrobeParse, TrafficStrobePacket, reads<tagCFG_TRAFFICSTROBE_INFO>()},
    {"TrafficVoiceBroadcast", Both, TrafficVoiceParse, TrafficVoicePacket, reads<CFG_TRAFFICVOICEBROADCAST_INFO>()}, {"StandingTime", Both, StandingTimeParse, StandingTimePacket, reads<tagCFG_STANDING_TIME_INFO>()}, {"EnclosureTimeSchedule", Both, EnclosureTimeScheduleParse, EnclosureTimeSchedulePacket, reads<tagCFG_ENCLOSURE_TIME_SCHEDULE_INFO>()}, {"ECKConfig", Both, ECK_Config_Parse, ECK_Config_Packet, reads<CFG_ECK_CONFIG_INFO>()}, {"ParkingCard", Both, Parking_Card_Parse, Parking_Card_Packet, reads<CFG_PARKING_CARD_INFO>()},
    {"RCEmergencyCall", Both, Alarm_RCEmergencyCall_Parse, Alarm_RCEmergencyCall_Packet, reads<CFG_RCEMERGENCY_CALL_INFO>()}, {"LanesStateReport", Both, LaneStateReportParse, LaneStateReportPacket, reads<CFG_LANESSTATEREPORT_INFO>()}, {"OpenDoorGroup", Both, Access_OpenDoorGroup_Parse, Access_OpenDoorGroup_Packet, reads<tagCFG_OPEN_DOOR_GROUP_INFO>()}, {"OpenDoorRoute", Both, Access_OpenDoorRoute_Parse, Access_OpenDoorRoute_Packet, reads<tagCFG_OPEN_DOOR_ROUTE_INFO>()}, {"BurnPlan", Both, BurnPlan_Parse, BurnPlan_Packet, reads<tagCFG_BURNPLAN_INFO>()}, {"SCADADev", Both, SCADADevParse, SCADADevPacket, reads<tagCFG_SCADA_DEV_INFO>()},
    {"VSP_GAYS", Both, VSPGAYS_Parse, VSPGAYS_Packet, reads<tagCFG_VSP_GAYS_SETTING>()}, {"LowRateWPAN.getCaps", ParseOnly, LowRateWPAN_Caps_Parse}, {"AudioDetect", Both, AudioDetect_Parse, AudioDetect_Packet, reads<tagCFG_AUDIO_DETECT_INFO>()}, {"GuideScreen", Both, Guide_Screen_Config_Parse, Guide_Screen_Config_Packet, reads<CFG_GUIDESCREEN_INFO>()}, {"VTSCallInfo", Both, VTS_Call_Info_Parse, VTS_Call_Info_Packet, reads<tagCFG_TIME_SECTION>()}, {"DevList", Both, Dev_List_Info_Parse, Dev_List_Info_Packet, reads<CFG_DEV_LIST_INFO>()},
    {"CalibrateMatrix", Both, MasterSlaver_CalibrateMatrix_Parse, MasterSlaver_CalibrateMatrix_Packet, readsSmallerOf<tagCFG_CALIBRATE_MATRIX_INFO, tagCFG_CALIBRATE_MATRIX_EX_INFO>()}, {"DefenceAreaDelay", Both, DefenceAreaDelay_Parse, DefenceAreaDelay_Packet, reads<CFG_DEFENCE_AREA_DELAY_INFO>()}, {"Lighting", Both, LightInfo_Parse, LightInfo_Packet, reads<tagCFG_LIGHTING_INFO>()}, {"RainBrushMode", Both, TrafficSnap_RainBrushMode_Parse, TrafficSnap_RainBrushMode_Packet, reads<tagCFG_RAINBRUSHMODE_INFO>()}, {"EmergencyRecordForPull", Both, EmergencyRecordForPull_Parse, EmergencyRecordForPull_Packet, reads<tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO>()},
    {"AlarmShieldRule", Both, AlarmShieldRule_Parse, AlarmShieldRule_Packet, reads<CFG_ALARM_SHIELD_RULE_INFO>()}, {"VideoInAnalyseRule", Both, VideoInAnalyseRule_Parse, VideoInAnalyseRule_Packet, reads<tagCFG_VIDEO_IN_ANALYSE_RULE_INFO>()}, {"AccessWorkMode", Both, Access_Word_Mode_Parse, Access_Word_Mode_Packet, reads<int>()}, {"VideoTalkPhoneGeneral", Both, Video_Talk_Phone_General_Parse, Video_Talk_Phone_General_Packet, reads<CFG_VIDEO_TALK_PHONE_GENERAL_INFO>()}, {"PtzTour", Both, PtzTourParse, PtzTourPacket, reads<tagCFG_PTZ_TOUR_INFO>()},
    {"VTOInfo", Both, VTOParse, VTOPacket, reads<tagCFG_VTO_INFO_ALL>()}, {"UnFocusDetect", Both, UnFocusDetect_Parse, UnFocusDetect_Packet, reads<CFG_UNFOCUS_DETECT_INFO>()}, {"MovedDetect", Both, Scene_MoveDetect_Parse, Scene_MoveDetect_Packet, reads<tagCFG_SCENE_MOVE_DETECT>()}, {"Floodlight", Both, AtmController_Floodlight_Parse, AtmController_Floodlight_Packet, reads<tagCFG_ATM_CONTROLLER_INFO>()}, {"AirFan", Both, AtmController_AirFan_Parse, AtmController_AirFan_Packet, reads<tagCFG_ATM_CONTROLLER_INFO>()}, {"SmartEncode", Both, SmartEncode_Parse, SmartEncode_Packet, reads<tagCFG_SMART_ENCODE_INFO>()}, {"HighSpeed", Both, VEHICLE_HIGHSPEED_Parse, VEHICLE_HIGHSPEED_Packet, reads<CFG_VEHICLE_HIGHSPEED_INFO>()},
    {"LowSpeed", Both, VEHICLE_LOWSPEED_Parse, VEHICLE_LOWSPEED_Packet, reads<CFG_VEHICLE_LOWSPEED_INFO>()}, {"VideoInDefog", Both, Video_In_Defog_Parse, Video_In_Defog_Packet, reads<tagCFG_VIDEOINDEFOG_LIST>()}, {"RTMP", Both, RTMP_Parse, RTMP_Packet, reads<tagCFG_RTMP_INFO>()}, {"AudioOutEqualizer", Both, AudioOutQualizer_Parse, AudioOutQualizer_Packet, reads<tagCFG_AUDIO_OUT_EQUALIZER_INFO>()}, {"AudioOutSuppression", Both, AudioOutSuppression_Parse, AudioOutSuppression_Packet, reads<tagCFG_AUDIO_OUT_SUPPRESSION_INFO>()}, {"AudioInControl", Both, AudioInControl_Parse, AudioInControl_Packet, reads<tagCFG_AUDIO_IN_CONTROL_INFO>()},
    {"Oil4GFlow", Both, OIL_4G_OVERFLOW_Parse, OIL_4G_OVERFLOW_Packet, reads<CFG_OIL_4G_FLOW_INFO>()}, {"VideoWidget4GFlow", Both, OIL_VIDEOWIDGET_4G_FLOW_Parse, OIL_VIDEOWIDGET_4G_FLOW_Packet, reads<CFG_VIDEOWIDGET_4G_FLOW_INFO>()}, {"AccessControlTextDisplay", Both, Access_TextDisplay_Parse, Access_TextDisplay_Packet, reads<CFG_ACCESS_TEXT_DISPLAY_INFO>()}, {"NvrEncrypt", Both, NetNvr_Encrypt_Parse, NetNvr_Encrypt_Packet, reads<tagCFG_NETNVR_ENCRYPT_INFO>()}, {"AIOAppConfig", Both, AIO_App_Config_Parse, AIO_App_Config_Packet, reads<tagCFG_AIO_APP_CONFIG_INFO>()},
    {"StroboscopicLamp", Both, Stroboscopic_Lamp_Parse, Stroboscopic_Lamp_Packet, reads<tagCFG_STROBOSCOPIC_LAMP_INFO>()}, {"UserLockAlarm", Both, Alarm_UserLockAlarm_Parse, Alarm_UserLockAlarm_Packet, reads<tagCFG_ALARM_MSG_HANDLE>()}, {"encode.getNAACaps", ParseOnly, AdaptEncode_Parse}, {"IOT_InfraredDetect", Both, IOT_InfraredDetect_Parse, IOT_InfraredDetect_Packet, reads<tagCFG_IOT_INFRARED_DETECT_INFO>()},
    {"IOT_RecordHandle", Both, IOT_RecordHandle_Parse, IOT_RecordHandle_Packet, reads<tagCFG_IOT_RECORD_HANDLE_INFO>()}, {"IOT_SnapHandle", Both, IOT_SnapHandle_Parse, IOT_SnapHandle_Packet, reads<tagCFG_IOT_SNAP_HANDLE_INFO>()}, {"VideoInBacklight", Both, Video_In_BackLight_Parse, Video_In_BackLight_Packet, reads<tagCFG_VIDEOIN_BACKLIGHT_INFO>(3)}, {"Telnet", Both, Telnet_Parse, Telnet_Packet, reads<tagCFG_TELNET_INFO>()}, {"encode.getCropCaps", ParseOnly, MediaCrop_Parse},
    {"GpsNotAligned", Both, GPS_Not_Aligned_Parse, GPS_Not_Aligned_Packet, reads<CFG_GPS_NOT_ALIGNED_INFO>()}, {"WireLessNotConnected", Both, Wireless_Not_Connected_Parse, Wireless_Not_Connected_Packet, reads<CFG_WIRELESS_NOT_CONNECTED_INFO>()}, {"OSDManager.getCaps", ParseOnly, OsdManagerGetCaps_Parse},
    {"OSDManager.getCustomCaps", ParseOnly, OsdCustomGetCaps_Parse}, {"MCSGeneralCapacityLow", Both, MCS_General_Capacity_Low_Parse, MCS_General_Capacity_Low_Packet, reads<CFG_MCS_ALARM_INFO>()}, {"MCSDataNodeOffline", Both, MCS_Data_Node_Offline_Parse, MCS_Data_Node_Offline_Packet, reads<CFG_MCS_ALARM_INFO>()}, {"MCSDiskOffline", Both, MCS_Disk_Offline_Parse, MCS_Disk_Offline_Packet, reads<CFG_MCS_ALARM_INFO>()},
    {"MCSDiskSlow", Both, MCS_Disk_Slow_Parse, MCS_Disk_Slow_Packet, reads<CFG_MCS_ALARM_INFO>()}, {"MCSDiskBroken", Both, MCS_Disk_Broken_Parse, MCS_Disk_Broken_Packet, reads<CFG_MCS_ALARM_INFO>()}, {"MCSDiskUnknowError", Both, MCS_Disk_Unknow_Error_Parse, MCS_Disk_Unknow_Error_Packet, reads<CFG_MCS_ALARM_INFO>()}, {"MCSMetadataServerAbnormal", Both, MCS_Metadata_Server_Abnormal_Parse, MCS_Metadata_Server_Abnormal_Packet, reads<CFG_MCS_ALARM_INFO>()},
    {"MCSCatalogServerAbnormal", Both, MCS_Catalog_Server_Abnormal_Parse, MCS_Catalog_Server_Abnormal_Packet, reads<CFG_MCS_ALARM_INFO>()}, {"MCSGeneralCapacityResume", Both, MCS_General_Capacity_Resume_Parse, MCS_General_Capacity_Resume_Packet, reads<CFG_MCS_ALARM_INFO>()}, {"MCSDataNodeOnline", Both, MCS_Data_Node_Online_Parse, MCS_Data_Node_Online_Packet, reads<CFG_MCS_ALARM_INFO>()}, {"MCSDiskOnline", Both, MCS_Disk_Online_Parse, MCS_Disk_Online_Packet, reads<CFG_MCS_ALARM_INFO>()},
    {"MCSMetadataSlaveOnline", Both, MCS_Metadata_Slave_Online_Parse, MCS_Metadata_Slave_Online_Packet, reads<CFG_MCS_ALARM_INFO>()}, {"MCSCatalogServerOnline", Both, MCS_Catalog_Server_Online_Parse, MCS_Catalog_Server_Online_Packet, reads<CFG_MCS_ALARM_INFO>()}, {"LightGlobal", Both, Light_Global_Parse, Light_Global_Packet, reads<tagCFG_LIGHT_GLOBAL>()},
};

constexpr bool Y = true;
constexpr bool N = false;
#define SERIALIZED(T) &CommonCfgParse<T>::deserialize_imp, &CommonCfgPacket<T>::serialize_imp, sizeof(T)
#define PARSED(T) &CommonCfgParse<T>::deserialize_imp, nullptr, sizeof(T)

// Configurations of the generic codec: element dimension, array allowed,
// zero first (parse); array mode, force array (pack).
constexpr GenericRow kGenerics[] = {
    {"ThermographyOptions", 1, Y, Y, Y, N, Both, SERIALIZED(tagCFG_THERMOGRAPHY_INFO)},
    {"ThermometryRule", 1, Y, Y, Y, N, Both, SERIALIZED(tagCFG_RADIOMETRY_RULE_INFO)},
    {"TemperatureStatistics", 1, Y, Y, Y, N, Both, SERIALIZED(tagCFG_TEMP_STATISTICS_INFO)},
    {"HeatImagingThermometry", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_THERMOMETRY_INFO)},
    {"TrafficSnapMosaic", 0, Y, Y, Y, N, Both, SERIALIZED(tagCFG_TRAFFIC_SNAP_MOSAIC_INFO)},
    {"SceneSnapShotWithRule", 1, N, Y, N, N, Both, SERIALIZED(tagCFG_SCENE_SNAPSHOT_RULE_INFO)},
    {"TSPoint", 1, N, Y, N, N, Both, SERIALIZED(tagCFG_TSPOINT_INFO)},
    {"VTHNumberInfo", 1, N, Y, N, N, Both, SERIALIZED(tagCFG_VTH_NUMBER_INFO)},
    {"GPS", 1, N, Y, N, N, Both, SERIALIZED(tagCFG_GPS_INFO_ALL)},
    {"VTOBasicInfo", 1, N, Y, N, N, Both, SERIALIZED(tagCFG_VTO_BASIC_INFO)},
    {"ShortcutCall", 1, N, N, N, N, Both, SERIALIZED(tagCFG_SHORTCUT_CALL_INFO)},
    {"GPSLocationVersion", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_LOCATION_VER_INFO)},
    {"ParkingSpaceAccessFilter", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO)},
    {"WorkTime", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_WORK_TIME_INFO)},
    {"ParkingSpaceLightGroup", 1, N, Y, N, N, Both, SERIALIZED(tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO_ALL)},
    {"CustomAudio", 0, N, N, N, N, Both, SERIALIZED(tagCFG_CUSTOM_AUDIO)},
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
    {"WLan", 0, N, Y, N, N, Both, SERIALIZED(tagCFG_NETAPP_WLAN)},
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
    // A device method's reply: the class stands in "params" itself.
    {"magicBox.getDeviceClass", 0, Y, Y, N, N, ParseOnly, PARSED(tagCFG_DEVICE_CLASS_INFO), ReplyMember::Params},
};

#undef SERIALIZED
#undef PARSED

// Every row holds the converters its presence offers, so the entry points
// call them without looking. GCC cannot fold a function's address against
// null once it keeps null-pointer checks, as its UndefinedBehaviorSanitizer
// does (ASan always comes with it here); the plain build still checks.
#if defined(__clang__) || !defined(__SANITIZE_ADDRESS__)
template <class Row, size_t N, class Holds>
constexpr bool everyRow(const Row (&rows)[N], Holds holds)
{
    for (const Row& row : rows)
        if (!holds(row)) return false;
    return true;
}
static_assert(everyRow(kHandlers, [](const HandlerRow& row) {
                  return (row.presence == PackOnly || row.parse) && (row.presence == ParseOnly || row.pack);
              }),
              "a handler row without the parser or packer its presence offers");
static_assert(everyRow(kHandlers, [](const HandlerRow& row) { return row.presence == ParseOnly || row.record.size > 0; }),
              "a packing handler row that does not say what it reads");
static_assert(everyRow(kGenerics, [](const GenericRow& row) {
                  return row.presence != PackOnly && row.deserializer && row.elementSize > 0 &&
                         (row.presence == ParseOnly) == !row.serializer;
              }),
              "a generic row without the converters its presence offers");
#endif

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

bool RecordFits(const InputRecord& record, const void* buffer, unsigned int size)
{
    if (!record.versioned) return size >= record.size;
    int32_t declared = 0;
    if (size < sizeof declared) return false;
    memcpy(&declared, buffer, sizeof declared);
    return declared >= static_cast<int32_t>(sizeof declared) && static_cast<uint32_t>(declared) <= size;
}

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
