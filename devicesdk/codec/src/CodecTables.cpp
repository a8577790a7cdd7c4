#include "CodecTables.h"

#include <cctype>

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
    {"Encode", Both, Encode_Common_Parse, Encode_Common_Packet}, {"Record", Both, Record_Common_Parse, Record_Common_Packet}, {"Alarm", Both, Alarm_Input_Parse, Alarm_Input_Packet}, {"NetAlarm", Both, Alarm_Net_Parse, Alarm_Net_Packet}, {"MotionDetect", Both, Alarm_Motion_Ex_Parse, Alarm_Motion_Ex_Packet}, {"LossDetect", Both, Alarm_Lost_Parse, Alarm_Lost_Packet}, {"BlindDetect", Both, Alarm_Blind_Parse, Alarm_Blind_Packet},
    {"StorageNotExist", Both, Alarm_NoDisk_Parse, Alarm_NoDisk_Packet}, {"StorageFailure", Both, Alarm_StorageError_Parse, Alarm_StorageError_Packet}, {"StorageLowSpace", Both, Alarm_NoDiskSpace_Parse, Alarm_NoDiskSpace_Packet}, {"NetAbort", Both, Alarm_NetAbort_Parse, Alarm_NetAbort_Packet}, {"IPConflict", Both, Alarm_IPConflict_Parse, Alarm_IPConflict_Packet}, {"SnapInfo", Both, Encode_SnapCap_Parse, Encode_SnapCap_Packet}, {"Ptz", Both, Comm_PTZ_Parse, Comm_PTZ_Packet},
    {"PtzAutoMovement", Both, PTZ_AUTO_MOVE_Parse, PTZ_AUTO_MOVE_Packet}, {"WaterMark", Both, Encode_WaterMark_Parse, Encode_WaterMark_Packet}, {"VideoAnalyseGlobal", Both, VideoAnalyse_Global_Parse, VideoAnalyse_Global_Packet}, {"VideoAnalyseModule", Both, VideoAnalyse_Module_Parse, VideoAnalyse_Module_Packet}, {"VideoAnalyseRule", Both, VideoAnalyse_Rule_Parse, VideoAnalyse_Rule_Packet},
    {"devVideoAnalyse.getCaps", ParseOnly, VideoAnalyse_Caps_Parse}, {"devVideoAnalyse.getCapsEx", ParseOnly, VideoAnalyse_Caps_ParseEx}, {"VideoAnalyseSource", Both, VideoAnalyse_Source_Parse, VideoAnalyse_Source_Packet},
    {"RainBrush", Both, VideoAnalyse_RainBrush_Parse, VideoAnalyse_RainBrush_Packet}, {"TrafficSnapshot", Both, VideoAnalyze_IntellectiveTrafficSnapShot_Parse, VideoAnalyze_IntellectiveTrafficSnapShot_Packet}, {"TrafficGlobal", Both, VideoAnalyze_IntellectiveTrafficGlobal_Parse, VideoAnalyze_IntellectiveTrafficGlobal_Packet}, {"General", Both, VideoAnalyze_IntellectiveDevGeneral_Parse, VideoAnalyze_IntellectiveDevGeneral_Packet}, {"FetchMoneyOverTime", Both, Alarm_ATMMotion_Parse, Alarm_ATMMotion_Packet},
    {"DeviceStatus", ParseOnly, Comm_DEVSTATUS_Parse}, {"HardDiskTank", Both, Comm_HardDiskTank_Parse, Comm_HardDiskTank_Packet}, {"RaidGroup", Both, Comm_Raid_Parse, Comm_Raid_Packet}, {"StoragePoolGroup", ParseOnly, Comm_StoragePool_Parse},
    {"StoragePositionGroup", ParseOnly, Comm_StoragePosition_Parse}, {"VideoInDevGroup", ParseOnly, Comm_VideoInDev_Parse}, {"DevRecordGroup", ParseOnly, Comm_DevRecordGroup_Parse},
    {"IpsServer", ParseOnly, Comm_IpsServer_Parse}, {"SnapSource", Both, VideoAnalyse_SnapSource_Parse, VideoAnalyse_SnapSource_Packet}, {"netApp.getRemoteDeviceStatus", ParseOnly, VideoAnalyse_RemoteDeviceStatus_Parse},
    {"intelli.getVideoAnalyseDeviceChannels", ParseOnly, VideoAnalyse_Device_Caps_Parse}, {"devVideoAnalyse.factory.getCollect", ParseOnly, VideoAnalyse_Device_Caps_Parse},
    {"SplitTour", Both, Comm_SplitTour_Parse, Comm_SplitTour_Packet}, {"SpotMatrix", Both, Comm_SpotMatrix_Parse, Comm_SpotMatrix_Packet}, {"DspEncodeCap", Both, Comm_HdvrDsp_Parse, Comm_HdvrDsp_Packet}, {"VideoEncodeROI", Both, Encode_VideoEncodeROI_Parse, Encode_VideoEncodeROI_Packet}, {"VideoInMetering", Both, Camera_VideoInMetering_Parse, Camera_VideoInMetering_Packet},
    {"devVideoInput.getCaps", ParseOnly, Camera_VideoInPut_Parse}, {"TrafficFlowStat", Both, VideoAnalyse_TrafficFlowstat_Parse, VideoAnalyse_TrafficFlowstat_Packet}, {"VideoInOptions", Both, Camera_VideoInOptions_Parse, Camera_VideoInOptions_Packet}, {"RTSP", Both, Net_RTSP_Parse, Net_RTSP_Packet}, {"Multicast", Both, Net_Multicast_Parse, Net_Multicast_Packet},
    {"userManager.getActiveUserInfoAll", ParseOnly, Comm_ActiveUserAllInfo_Parse}, {"videoStatServer.getSummary", ParseOnly, Comm_VideoStatSummaryInfo_Parse},
    {"TrafficSnapshotNew", Both, VideoAnalyze_TrafficSnapShot_Parse, VideoAnalyze_TrafficSnapShot_Packet}, {"ChannelTitle", Both, Media_ChannelTitle_Parse, Media_ChannelTitle_Packet},
    {"RecordMode", Both, Media_RecordMode_Parse, Media_RecordMode_Packet}, {"VideoOut", Both, Media_VideoOut_Parse, Media_VideoOut_Packet}, {"RemoteDevice", Both, Device_RemoteDevice_Parse, Device_RemoteDevice_Packet}, {"RemoteChannel", Both, Device_RemoteChannel_Parse, Device_RemoteChannel_Packet}, {"MonitorTour", Both, Media_MonitorTour_Parse, Media_MonitorTour_Packet}, {"MonitorCollection", Both, Media_MonitorCollection_Parse, Media_MonitorCollection_Packet},
    {"DisplaySource", Both, Media_DisplaySource_Parse, Media_DisplaySource_Packet}, {"Raid", Both, Storage_Raid_Parse, Storage_Raid_Packet}, {"RecordSource", Both, Media_RecordSource_Parse, Media_RecordSource_Packet}, {"VideoColor", Both, Media_VideoColor_Parse, Media_VideoColor_Packet}, {"VideoWidget", Both, Media_VideoWidget_Parse, Media_VideoWidget_Packet}, {"StorageGroup", Both, Storage_Group_Parse, Storage_Group_Packet}, {"Locales", Both, Device_Locales_Parse, Device_Locales_Packet},
    {"Language", Both, Device_Language_Parse, Device_Language_Packet}, {"AccessFilter", Both, Device_AccesFilter_Parse, Device_AccesFilter_Packet}, {"AutoMaintain", Both, Device_AutoMaintain_Parse, Device_AutoMaintain_Packet}, {"RemoteEvent", Both, Device_RemoteEvent_Parse, Device_RemoteEvent_Packet}, {"videoDiagnosisServer.getCaps", Both, VideoDiagnosis_Caps_Parse, VideoDiagnosis_Caps_Packet},
    {"VideoDiagnosisProfile", Both, VideoDiagnosis_Profile_Parse, VideoDiagnosis_Profile_Packet}, {"VideoDiagnosisTask", Both, VideoDiagnosis_Task_Parse, VideoDiagnosis_Task_Packet}, {"VideoDiagnosisTask.x", Both, VideoDiagnosis_TaskOne_Parse, VideoDiagnosis_TaskOne_Packet}, {"VideoDiagnosisProject", Both, VideoDiagnosis_Project_Parse, VideoDiagnosis_Project_Packet},
    {"VideoDiagnosisGlobal", Both, VideoDiagnosis_Global_Parse, VideoDiagnosis_Global_Packet}, {"videoDiagnosisServer.factory.getCollect", ParseOnly, VideoDiagnosis_GetCollect_Parse},
    {"videoDiagnosisServer.getState", ParseOnly, VideoDiagnosis_GetState_Parse}, {"MonitorWall", Both, Media_MonitorWall_Parse, Media_MonitorWall_Packet}, {"VideoOutputComposite", Both, Media_VideoOutputComposite_Parse, Media_VideoOutputComposite_Packet}, {"RecordBackupRestore", Both, Media_RecordBackup_Parse, Media_RecordBackup_Packet},
    {"RecordDownloadSpeed", Both, Media_RecordDownloadSpeed_Parse, Media_RecordDownloadSpeed_Packet}, {"TemperatureAlarm", Both, AlarmTemperatureParse, AlarmTemperaturePacket}, {"FanSpeedAlarm", Both, AlarmFanSpeedParse, AlarmFanSpeedPacket}, {"WorkState", Both, Traffic_WorkState_Parse, Traffic_WorkState_Packet}, {"StorageDevGroup", Both, StorageDevGroup_Parse, StorageDevGroup_Packet},
    {"RemoteStorageLimit", Both, Storage_RemoteLimit_Parse, Storage_RemoteLimit_Packet}, {"RecordToGroup", Both, RecordToGroup_Parse, RecordToGroup_Packet}, {"IVSFramRule", ParseOnly, Fram_Rule_Parse}, {"Comm", Both, Comm_Comm_Parse, Comm_Comm_Packet}, {"Network", Both, Net_Network_Parse, Net_Network_Packet}, {"NAS", Both, Storage_NAS_Parse, Storage_NAS_Packet},
    {"RecordStoragePoint", Both, Storage_Point_Parse, Storage_Point_Packet}, {"IntelliTrackScene", Both, Intelligent_SceneTrack_Parse, Intelligent_SceneTrack_Packet}, {"MetaDataServer", Both, MetaData_Server_Parse, MetaData_Server_Packet}, {"trafficSnap.getDeviceStatus", ParseOnly, Device_Status_Parse},
    {"system.listService", ParseOnly, Dev_Service_List_Parse}, {"capsManager.get&EventManagerEventHandler", ParseOnly, EventHandler_Caps_Parse},
    {"alarm.getAlarmCaps", ParseOnly, Alarm_Caps_Parse}, {"FlashLight", Both, Alarm_FlashLight_Parse, Alarm_FlashLight_Packet}, {"AudioAnalyseRule", Both, VideoAnalyse_Rule_Parse, VideoAnalyse_Rule_Packet}, {"devAudioAnalyse.getCaps", ParseOnly, AudioAnalyse_Caps_Parse},
    {"Judicature", Both, Record_Judicature_Parse, Record_Judicature_Packet}, {"VBSMSet", Both, AlarmGoodsWeightParse, AlarmGoodsWeightPacket}, {"VideoIn", Both, Media_VideoIn_Parse, Media_VideoIn_Packet}, {"EncodePlan", Both, Encode_Plan_Parse, Encode_Plan_Packet}, {"PicInPic", Both, Encode_PicInPic_Parse, Encode_PicInPic_Packet},
    {"masterSlaveTracker.factory.getCollect", ParseOnly, MasterSlaver_GetCollect_Parse}, {"MasterSlaveTrackerGlobal", Both, MasterSlaver_GLOBAL_Parse, MasterSlaver_GLOBAL_Packet},
    {"capsManager.get&MasterSlaveTracker", ParseOnly, MasterSlaver_Caps_Parse}, {"VideoAnalyseWhole", Both, VideoAnalyse_Whole_Parse, VideoAnalyse_Whole_Packet}, {"AnalogMatrix", Both, AnalogMatrixParse, AnalogMatrixPacket},
    {"MonitorWallCollection", Both, MonitorWallCollectionParse, MonitorWallCollectionPacket}, {"VideoInBoundary", Both, VideoInBoundaryParse, VideoInBoundaryPacket}, {"AnalogMatrixProtocol", Both, AnalogMatrixProtocolParse, AnalogMatrixProtocolPacket}, {"VideoOutputTitle", Both, VideoOutTitleParse, VideoOutTitlePacket},
    {"netApp.getCaps", ParseOnly, Device_Net_Cap_Parse}, {"BurnFull", Both, Alarm_BurnFull_Parse, Alarm_BurnFull_Packet}, {"devVideoInput.getFocusStatus", ParseOnly, Camera_FocusState_Parse},
    {"ptz.factory.instance", ParseOnly, PTZ_Enable_Parse}, {"DiskFluxAlarm", Both, AlarmDiskFluxParse, AlarmDiskFluxPacket}, {"NetFluxAlarm", Both, AlarmNetFluxParse, AlarmNetFluxPacket}, {"HolidaySchedule", Both, Holiday_Schedule_Parse, Holiday_Schedule_Packet}, {"DVRIP", Both, Net_DVRIP_Parse, Net_DVRIP_Packet},
    {"ParkingSpaceScreen", Both, Traffic_ParkingspaceScreen_Parse, Traffic_ParkingspaceScreen_Packet}, {"ParkingSpaceCellStatus", Both, Traffic_ParkingspaceStatus_Parse, Traffic_ParkingspaceStatus_Packet}, {"ClientCustomData", Both, Device_ClientCustomData_Parse, Device_ClientCustomData_Packet}, {"recordManager.getCaps", ParseOnly, Record_Caps_Parse},
    {"BurnRecordFormat", Both, Burn_RecordFormat_Parse, Burn_RecordFormat_Packet}, {"MultiBurn", Both, Burn_Multi_Parse, Burn_Multi_Packet}, {"BurnManager.getCaps", ParseOnly, Burn_ManagerCap_Parse}, {"EncodeEncrypt", Both, Encode_Encrypt_Parse, Encode_Encrypt_Packet}, {"VideoInZoom", Both, VideoInZoomParse, VideoInZoomPacket},
    {"Snap", Both, SnapParse, SnapPacket}, {"ptz.getCurrentProtocolCaps", ParseOnly, PtzCapsParse}, {"ptz.getProtocol", ParseOnly, PtzProtocolParse},
    {"encode.getCaps", ParseOnly, EncodeCaps_Parse}, {"SpecialDirectoryDefine", Both, SpecialDirectoryDefineParse, SpecialDirectoryDefinePacket}, {"AutoStartupDelay", Both, Vehicle_AutoStartupDelay_Parse, Vehicle_AutoStartupDelay_Packet},
    {"VideoDiagnosisRealProject", PackOnly, nullptr, VideoDiagnosis_RealProject_Packet}, {"devVideoInput.getCapsEx", ParseOnly, Camera_VideoInPutEx_Parse}, {"CANFilter", Both, CAN_Filter_Parse, CAN_Filter_Packet}, {"VideoInFocus", Both, VideoInFocusParse, VideoInFocusPacket},
    {"intelli.getCaps.AnalyseMode", ParseOnly, Analyse_Mode_Parse}, {"EncodeAdapt", Both, Encode_Adapt_Parse, Encode_Adapt_Packet}, {"VideoAnalyseCalibrate", Both, VideoAnalyseCalibrate_Parse, VideoAnalyseCalibrate_Packet}, {"PtzPreset", Both, PtzPresetParse, PtzPresetPacket},
    {"AudioSpirit", Both, AudioSpiritParse, AudioSpiritPacket}, {"AudioMatrixConfig", Both, AudioMatrixParse, AudioMatrixPacket}, {"AudioMatrixSilence", Both, AudioMatrixSilenceParse, AudioMatrixSilencePacket}, {"ComposeChannel", Both, ComposeChannelParse, ComposeChannelPacket}, {"ComposeLinkage", Both, ComposeChannelParse, ComposeChannelPacket},
    {"LowerMatrix", Both, LowerMatrixParse, LowerMatrixPacket}, {"TimeSpeedLimit", Both, TimeSpeedLimitParse, TimeSpeedLimitPacket}, {"VoiceAlert", Both, VoiceAlertParse, VoiceAlertPacket}, {"InfraredBoardTemplate", Both, InfraredBoardTemplateParse, InfraredBoardTemplatePacket}, {"InfraredBoard", Both, InfraredBoardParse, InfraredBoardPacket},
    {"DeviceKeepAlive", Both, Device_KeepAlive_Parse, Device_KeepAlive_Packet}, {"VideoInExposure", Both, Camera_VideoInExposure_Parse, Camera_VideoInExposure_Packet}, {"AccessControlGeneral", Both, Access_General_Parse, Access_General_Packet}, {"AccessControl", Both, Access_Event_Parse, Access_Event_Packet}, {"Wireless", Both, Wireless_Parse, Wireless_Packet},
    {"AlarmServer", Both, AlarmDevice_AlarmServer_Parse, AlarmDevice_AlarmServer_Packet}, {"CommGlobal", Both, CommGlobal_Parse, CommGlobal_Packet}, {"AnalogAlarm", Both, AnalogAlarm_Parse, AnalogAlarm_Packet}, {"AlarmOut", Both, AlarmOut_Parse, AlarmOut_Packet}, {"NTP", Both, Device_NTP_Parse, Device_NTP_Packet}, {"AlarmBell", Both, Device_AlarmBell_Parse, Device_AlarmBell_Packet}, {"Mobile", Both, Net_Mobile_Parse, Net_Mobile_Packet},
    {"PhoneEventNotify", Both, Device_PhoneEventNotify_Parse, Device_PhoneEventNotify_Packet}, {"PSTNAlarmServer", Both, AlarmDevice_PSTN_Alarm_Server_Prase, AlarmDevice_PSTN_Alarm_Server_Packet}, {"AudioOutputVolume", Both, AudioOutputVolumeParse, AudioOutputVolumePacket}, {"AudioInputVolume", Both, AudioInputVolumeParse, AudioInputVolumePacket}, {"AudioMixVolume", Both, AudioMixVolumeParse, AudioMixVolumePacket},
    {"AlarmKeyboard", Both, AlarmKeyboard_Parse, AlarmKeyboard_Packet}, {"FileManager.getCaps", ParseOnly, FileManager_Parse}, {"eventManager.getCaps", ParseOnly, Device_EventManager_Cap_Parse}, {"PowerFault", Both, AlarmDevice_PowerFault_Prase, AlarmDevice_PowerFault_Packet},
    {"ChassisIntrusion", Both, AlarmDevice_ChassisIntrusion_Prase, AlarmDevice_ChassisIntrusion_Packet}, {"ExAlarmBox", Both, AlarmExAlarmBox_Parse, AlarmExAlarmBox_Packet}, {"ExAlarmOut", Both, AlarmExAlarmOutput_Parse, AlarmExAlarmOutput_Packet}, {"ExAlarm", Both, AlarmExAlarmInput_Parse, AlarmExAlarmInput_Packet}, {"log.getCaps", ParseOnly, LogService_Parse},
    {"speak.getCaps", ParseOnly, Speak_Parse}, {"accessControlManager.getCaps", ParseOnly, AccessControlManager_Parse}, {"alarm.getExAlarmBoxCaps", ParseOnly, ExAlarmBox_Caps_Parse},
    {"alarm.getExAlarmCaps", ParseOnly, ExAlarm_Caps_Parse}, {"AccessTimeSchedule", Both, Access_Time_Schedule_Parse, Access_Time_Schedule_Packet}, {"RecordFinder.getCaps", ParseOnly, RecordFinderCap_Parse}, {"Emergency", Both, AlarmDevice_Urgency_Prase, AlarmDevice_Urgency_Packet},
    {"AnalogAlarm.getCaps", ParseOnly, AnalogAlarm_Caps_Parse}, {"SensorSampling", Both, SensorSample_Parse, SensorSample_Packet}, {"STP", Both, STP_Parse, STP_Packet}, {"AlarmSubSystem", Both, AlarmSubSystem_Parse, AlarmSubSystem_Packet}, {"BatteryLowPowerAlarm", Both, BatteryLowPower_Parse, BatteryLowPower_Packet},
    {"SnapLinkage", Both, SnapLinkage_Parse, SnapLinkage_Packet}, {"AudioInput", Both, AudioInputParse, AudioInputPacket}, {"Email", Both, Net_Email_Parse, Net_Email_Packet}, {"TrafficTransferOffline", Both, TrafficTransferOffline_Parse, TrafficTransferOffline_Packet}, {"CommSubscribe", Both, Device_CommSubscribe_Parse, Device_CommSubscribe_Packet},
    {"ParkingSpaceLightState", Both, ParkingSpaceLightState_Parse, ParkingSpaceLightState_Packet}, {"AirCondition", Both, Device_AirCondition_Parse, Device_AirCondition_Packet}, {"CompressPlay", Both, CompressPlay_Parse, CompressPlay_Packet}, {"Building", Both, Building_Parse, Building_Packet}, {"BuildingExternal", Both, BuildingExternal_Parse, BuildingExternal_Packet}, {"DialRule", Both, DialRule_Parse, DialRule_Packet},
    {"OilMassInfo", Both, OilMassInfo_Parse, OilMassInfo_Packet}, {"FishEye", Both, Camera_FishEye_Detail_Parse, Camera_FishEye_Detail_Packet}, {"VTNoAnswerForward", Both, VTNoAnswerForward_Parse, VTNoAnswerForward_Packet}, {"VTOCall", Both, VTOCall_Parse, VTOCall_Packet}, {"MacConflict", Both, Alarm_MacConflict_Parse, Alarm_MacConflict_Packet}, {"IdleMotion", Both, IdleMotionParse, IdleMotionPacket},
    {"MonitorWallCollectionTour", Both, MonitorWallCollectionTourParse, MonitorWallCollectionTourPacket}, {"PSTNBreakLine", Both, Alarm_PSTNBreakLine_Parse, Alarm_PSTNBreakLine_Packet}, {"NetCollection", Both, NetCollection_Parse, NetCollection_Packet}, {"AlarmSlotBond", Both, AlarmSlotBond_Parse, AlarmSlotBond_Packet}, {"TrafficStrobe", Both, TrafficStrobeParse, TrafficStrobePacket},
    {"TrafficVoiceBroadcast", Both, TrafficVoiceParse, TrafficVoicePacket}, {"StandingTime", Both, StandingTimeParse, StandingTimePacket}, {"EnclosureTimeSchedule", Both, EnclosureTimeScheduleParse, EnclosureTimeSchedulePacket}, {"ECKConfig", Both, ECK_Config_Parse, ECK_Config_Packet}, {"ParkingCard", Both, Parking_Card_Parse, Parking_Card_Packet},
    {"RCEmergencyCall", Both, Alarm_RCEmergencyCall_Parse, Alarm_RCEmergencyCall_Packet}, {"LanesStateReport", Both, LaneStateReportParse, LaneStateReportPacket}, {"OpenDoorGroup", Both, Access_OpenDoorGroup_Parse, Access_OpenDoorGroup_Packet}, {"OpenDoorRoute", Both, Access_OpenDoorRoute_Parse, Access_OpenDoorRoute_Packet}, {"BurnPlan", Both, BurnPlan_Parse, BurnPlan_Packet}, {"SCADADev", Both, SCADADevParse, SCADADevPacket},
    {"VSP_GAYS", Both, VSPGAYS_Parse, VSPGAYS_Packet}, {"LowRateWPAN.getCaps", ParseOnly, LowRateWPAN_Caps_Parse}, {"AudioDetect", Both, AudioDetect_Parse, AudioDetect_Packet}, {"GuideScreen", Both, Guide_Screen_Config_Parse, Guide_Screen_Config_Packet}, {"VTSCallInfo", Both, VTS_Call_Info_Parse, VTS_Call_Info_Packet}, {"DevList", Both, Dev_List_Info_Parse, Dev_List_Info_Packet},
    {"CalibrateMatrix", Both, MasterSlaver_CalibrateMatrix_Parse, MasterSlaver_CalibrateMatrix_Packet}, {"DefenceAreaDelay", Both, DefenceAreaDelay_Parse, DefenceAreaDelay_Packet}, {"Lighting", Both, LightInfo_Parse, LightInfo_Packet}, {"RainBrushMode", Both, TrafficSnap_RainBrushMode_Parse, TrafficSnap_RainBrushMode_Packet}, {"EmergencyRecordForPull", Both, EmergencyRecordForPull_Parse, EmergencyRecordForPull_Packet},
    {"AlarmShieldRule", Both, AlarmShieldRule_Parse, AlarmShieldRule_Packet}, {"VideoInAnalyseRule", Both, VideoInAnalyseRule_Parse, VideoInAnalyseRule_Packet}, {"AccessWorkMode", Both, Access_Word_Mode_Parse, Access_Word_Mode_Packet}, {"VideoTalkPhoneGeneral", Both, Video_Talk_Phone_General_Parse, Video_Talk_Phone_General_Packet}, {"PtzTour", Both, PtzTourParse, PtzTourPacket},
    {"VTOInfo", Both, VTOParse, VTOPacket}, {"UnFocusDetect", Both, UnFocusDetect_Parse, UnFocusDetect_Packet}, {"MovedDetect", Both, Scene_MoveDetect_Parse, Scene_MoveDetect_Packet}, {"Floodlight", Both, AtmController_Floodlight_Parse, AtmController_Floodlight_Packet}, {"AirFan", Both, AtmController_AirFan_Parse, AtmController_AirFan_Packet}, {"SmartEncode", Both, SmartEncode_Parse, SmartEncode_Packet}, {"HighSpeed", Both, VEHICLE_HIGHSPEED_Parse, VEHICLE_HIGHSPEED_Packet},
    {"LowSpeed", Both, VEHICLE_LOWSPEED_Parse, VEHICLE_LOWSPEED_Packet}, {"VideoInDefog", Both, Video_In_Defog_Parse, Video_In_Defog_Packet}, {"RTMP", Both, RTMP_Parse, RTMP_Packet}, {"AudioOutEqualizer", Both, AudioOutQualizer_Parse, AudioOutQualizer_Packet}, {"AudioOutSuppression", Both, AudioOutSuppression_Parse, AudioOutSuppression_Packet}, {"AudioInControl", Both, AudioInControl_Parse, AudioInControl_Packet},
    {"Oil4GFlow", Both, OIL_4G_OVERFLOW_Parse, OIL_4G_OVERFLOW_Packet}, {"VideoWidget4GFlow", Both, OIL_VIDEOWIDGET_4G_FLOW_Parse, OIL_VIDEOWIDGET_4G_FLOW_Packet}, {"AccessControlTextDisplay", Both, Access_TextDisplay_Parse, Access_TextDisplay_Packet}, {"NvrEncrypt", Both, NetNvr_Encrypt_Parse, NetNvr_Encrypt_Packet}, {"AIOAppConfig", Both, AIO_App_Config_Parse, AIO_App_Config_Packet},
    {"StroboscopicLamp", Both, Stroboscopic_Lamp_Parse, Stroboscopic_Lamp_Packet}, {"UserLockAlarm", Both, Alarm_UserLockAlarm_Parse, Alarm_UserLockAlarm_Packet}, {"encode.getNAACaps", ParseOnly, AdaptEncode_Parse}, {"IOT_InfraredDetect", Both, IOT_InfraredDetect_Parse, IOT_InfraredDetect_Packet},
    {"IOT_RecordHandle", Both, IOT_RecordHandle_Parse, IOT_RecordHandle_Packet}, {"IOT_SnapHandle", Both, IOT_SnapHandle_Parse, IOT_SnapHandle_Packet}, {"VideoInBacklight", Both, Video_In_BackLight_Parse, Video_In_BackLight_Packet}, {"Telnet", Both, Telnet_Parse, Telnet_Packet}, {"encode.getCropCaps", ParseOnly, MediaCrop_Parse},
    {"GpsNotAligned", Both, GPS_Not_Aligned_Parse, GPS_Not_Aligned_Packet}, {"WireLessNotConnected", Both, Wireless_Not_Connected_Parse, Wireless_Not_Connected_Packet}, {"OSDManager.getCaps", ParseOnly, OsdManagerGetCaps_Parse},
    {"OSDManager.getCustomCaps", ParseOnly, OsdCustomGetCaps_Parse}, {"MCSGeneralCapacityLow", Both, MCS_General_Capacity_Low_Parse, MCS_General_Capacity_Low_Packet}, {"MCSDataNodeOffline", Both, MCS_Data_Node_Offline_Parse, MCS_Data_Node_Offline_Packet}, {"MCSDiskOffline", Both, MCS_Disk_Offline_Parse, MCS_Disk_Offline_Packet},
    {"MCSDiskSlow", Both, MCS_Disk_Slow_Parse, MCS_Disk_Slow_Packet}, {"MCSDiskBroken", Both, MCS_Disk_Broken_Parse, MCS_Disk_Broken_Packet}, {"MCSDiskUnknowError", Both, MCS_Disk_Unknow_Error_Parse, MCS_Disk_Unknow_Error_Packet}, {"MCSMetadataServerAbnormal", Both, MCS_Metadata_Server_Abnormal_Parse, MCS_Metadata_Server_Abnormal_Packet},
    {"MCSCatalogServerAbnormal", Both, MCS_Catalog_Server_Abnormal_Parse, MCS_Catalog_Server_Abnormal_Packet}, {"MCSGeneralCapacityResume", Both, MCS_General_Capacity_Resume_Parse, MCS_General_Capacity_Resume_Packet}, {"MCSDataNodeOnline", Both, MCS_Data_Node_Online_Parse, MCS_Data_Node_Online_Packet}, {"MCSDiskOnline", Both, MCS_Disk_Online_Parse, MCS_Disk_Online_Packet},
    {"MCSMetadataSlaveOnline", Both, MCS_Metadata_Slave_Online_Parse, MCS_Metadata_Slave_Online_Packet}, {"MCSCatalogServerOnline", Both, MCS_Catalog_Server_Online_Parse, MCS_Catalog_Server_Online_Packet}, {"LightGlobal", Both, Light_Global_Parse, Light_Global_Packet},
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
