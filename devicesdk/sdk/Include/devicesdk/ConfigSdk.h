/* Getting and setting configurations: by number, by typed configuration, by name (the JSON
 * configurations that CLIENT_ParseData reads and CLIENT_PacketData writes), channel names, record
 * states, and change subscriptions. The tables below name, for each command, typed configuration
 * and name, the record it takes and the configuration family header that defines it. */
#ifndef STROVIN_DEVICESDK_CONFIGSDK_H
#define STROVIN_DEVICESDK_CONFIGSDK_H

#include "devicesdk/SdkBase.h"

/* Encode plans: the resolutions and bit rate that record a channel for the
 * expected time on the given capacity, and the time a resolution and bit
 * rate give. */
typedef struct tagQX_IN_GET_ENCODE_PLAN {
    uint32_t dwSize;
    uint32_t nChannel;
    uint32_t nExpectTime;
    uint32_t nCapacity;
} tagQX_IN_GET_ENCODE_PLAN;
typedef struct tagQX_OUT_GET_ENCODE_PLAN {
    uint32_t dwSize;
    int nResolutionTypeNum;
    int emResolutionTypes[64];
    int emResolution;
    uint32_t nBitRate;
} tagQX_OUT_GET_ENCODE_PLAN;
typedef struct tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION {
    uint32_t dwSize;
    uint32_t nChannel;
    int emResolution;
    uint32_t nBitRate;
    uint32_t nCapacity;
} tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION;
typedef struct tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION {
    uint32_t dwSize;
    uint32_t nExpectTime;
} tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION;
typedef struct tagNET_IN_DELETECFG {
    uint32_t dwSize;
    char* szCommand;
} tagNET_IN_DELETECFG;
typedef struct tagNET_OUT_DELETECFG {
    uint32_t dwSize;
    int nError;
    int nRestart;
    uint32_t dwOptionMask;
} tagNET_OUT_DELETECFG;
typedef struct tagNET_IN_MEMBERNAME {
    uint32_t dwSize;
    char* szCommand;
} tagNET_IN_MEMBERNAME;
typedef struct tagNET_ARRAY_NAME {
    uint32_t dwSize;
    char* pszName;
    int nNameLen;
} tagNET_ARRAY_NAME;
typedef struct tagNET_OUT_MEMBERNAME {
    uint32_t dwSize;
    int nError;
    int nRestart;
    int nTotalNameCount;
    int nRetNameCount;
    tagNET_ARRAY_NAME* pstNames;
} tagNET_OUT_MEMBERNAME;

/* The names of CLIENT_ParseData and CLIENT_PacketData, which read and write
 * the JSON text of CLIENT_GetNewDevConfig and CLIENT_SetNewDevConfig (and
 * a few device replies), each with the record its buffer holds and that
 * record's header; the buffer is an array of them where the configuration
 * has one per channel or entry. Names compare without regard to case; a
 * name not listed is refused.
 *
 * CLIENT_PacketData reads the whole record named (an array: as many whole
 * records as dwInBufferSize holds); a dwInBufferSize too short for one is
 * refused with last error CLIENT_ERR_INVALID_PARAM, and the output text is
 * left as it was.
 *
 * A record whose first member is nStructSize (the AV_CFG_* records and a
 * few others) is versioned: zero it and set nStructSize to its sizeof, in
 * every element of an array, before either call. The calls step through
 * the buffer at the first element's nStructSize and read or write no byte
 * of an element past its nStructSize (an older, shorter record counts its
 * missing members as zero). An nStructSize of 0, below 4 or larger than
 * the buffer is refused in both directions with CLIENT_ERR_INVALID_PARAM,
 * and nothing is written.
 *   "AccessControl": tagCFG_ACCESS_EVENT_INFO (AccessControlSdk.h)
 *   "AccessControlGeneral": CFG_ACCESS_GENERAL_INFO (AccessControlSdk.h)
 *   "accessControlManager.getCaps": CFG_CAP_ACCESSCONTROL_INFO (AccessControlSdk.h); CLIENT_ParseData only
 *   "AccessControlTextDisplay": CFG_ACCESS_TEXT_DISPLAY_INFO (AccessControlSdk.h)
 *   "AccessFilter": AV_CFG_AccessFilter (DeviceConfigSdk.h)
 *   "AccessTimeSchedule": CFG_ACCESS_TIMESCHEDULE_INFO (AccessControlSdk.h)
 *   "AccessWorkMode": an array of int work modes
 *   "AIOAppConfig": tagCFG_AIO_APP_CONFIG_INFO (NetworkConfigSdk.h)
 *   "AirCondition": tagCFG_AIRCONDITION_LIST (DeviceConfigSdk.h)
 *   "AirFan": tagCFG_ATM_CONTROLLER_INFO (VideoInConfigSdk.h)
 *   "Alarm": CFG_ALARMINPUT_INFO (AlarmConfigSdk.h)
 *   "alarm.getAlarmCaps": CFG_CAP_ALARM_INFO (AlarmConfigSdk.h); CLIENT_ParseData only
 *   "alarm.getExAlarmBoxCaps": CFG_CAP_EXALARMBOX_INFO (AlarmConfigSdk.h); CLIENT_ParseData only
 *   "alarm.getExAlarmCaps": CFG_CAP_EXALARM_INFO (AlarmConfigSdk.h); CLIENT_ParseData only
 *   "AlarmBell": tagCFG_ALARMBELL_SETTING (AlarmConfigSdk.h)
 *   "AlarmKeyboard": tagCFG_ALARMKEYBOARD_INFO (AlarmConfigSdk.h)
 *   "AlarmLamp": tagCFG_ALARMLAMP_INFO (DeviceConfigSdk.h)
 *   "AlarmOut": tagCFG_ALARMOUT_INFO (AlarmConfigSdk.h)
 *   "AlarmServer": CFG_ALARMSERVER_TABLE_INFO (AlarmConfigSdk.h)
 *   "AlarmShieldRule": CFG_ALARM_SHIELD_RULE_INFO (FieldPeripheralSdk.h)
 *   "AlarmSlotBond": tagCFG_ALARMSLOTBOND_INFO (DeviceConfigSdk.h)
 *   "AlarmSubSystem": tagCFG_ALARM_SUBSYSTEM_INFO (AlarmConfigSdk.h)
 *   "AnalogAlarm": tagCFG_ANALOGALARM_INFO (AlarmConfigSdk.h)
 *   "AnalogAlarm.getCaps": CFG_CAP_ANALOGALARM_INFO (AlarmConfigSdk.h); CLIENT_ParseData only
 *   "AnalogMatrix": tagCFG_ANALOG_MATRIX_INFO (MatrixSdk.h)
 *   "AnalogMatrixProtocol": tagCFG_ANALOG_MATRIX_PROTOCOL (MatrixSdk.h)
 *   "ArmLink": tagCFG_ARMLINK_INFO (DeviceConfigSdk.h)
 *   "AroudWifiSearch": tagCFG_WIFI_SEARCH_INFO (DeviceSdk.h)
 *   "AtmosphereOSD": tagCFG_CFG_CMD_ATMOSPHERE_OSD_INFO (EncodeConfigSdk.h)
 *   "AudioAnalyseRule": tagCFG_ANALYSERULES_INFO (AnalyseRulesSdk.h)
 *   "AudioDetect": tagCFG_AUDIO_DETECT_INFO (AlarmConfigSdk.h)
 *   "AudioInControl": tagCFG_AUDIO_IN_CONTROL_INFO (DeviceConfigSdk.h)
 *   "AudioInput": tagCFG_AUDIO_INPUT (AudioConfigSdk.h)
 *   "AudioInputVolume": tagCFG_AUDIO_INPUT_VOLUME (AudioConfigSdk.h)
 *   "AudioMatrixConfig": tagCFG_AUDIO_MATRIX_CONFIG (AudioConfigSdk.h)
 *   "AudioMatrixSilence": tagCFG_AUDIO_MATRIX_SILENCE (AudioConfigSdk.h)
 *   "AudioMixChannel": tagCFG_AUDIO_MIX_CHANNEL_INFO_ALL (DeviceConfigSdk.h)
 *   "AudioMixVolume": tagCFG_AUDIO_MIX_VOLUME (AudioConfigSdk.h)
 *   "AudioOutEqualizer": tagCFG_AUDIO_OUT_EQUALIZER_INFO (DeviceConfigSdk.h)
 *   "AudioOutputVolume": tagCFG_AUDIO_OUTPUT_VOLUME (AudioConfigSdk.h)
 *   "AudioOutSuppression": tagCFG_AUDIO_OUT_SUPPRESSION_INFO (DeviceConfigSdk.h)
 *   "AudioSpirit": tagCFG_AUDIO_SPIRIT (AudioConfigSdk.h)
 *   "AudioTouch": tagCFG_AUDIO_TOUCH_INFO_ALL (DeviceConfigSdk.h)
 *   "AutoMaintain": AV_CFG_AutoMaintain (DeviceConfigSdk.h)
 *   "AutoStartupDelay": CFG_AUTOSTARTUPDELAY_INFO (FieldPeripheralSdk.h)
 *   "BatteryLowPowerAlarm": CFG_BATTERYLOWPOWER_INFO (AlarmConfigSdk.h)
 *   "BlindDetect": CFG_BLINDDETECT_INFO (AlarmConfigSdk.h)
 *   "Building": CFG_BUILDING_INFO (DeviceConfigSdk.h)
 *   "BuildingExternal": CFG_BUILDING_EXTERNAL_INFO (DeviceConfigSdk.h)
 *   "BurnFull": CFG_BURNFULL_INFO (AlarmConfigSdk.h)
 *   "BurnManager.getCaps": tagCFG_CAP_BURN_MANAGER (BurnSdk.h); CLIENT_ParseData only
 *   "BurnPlan": tagCFG_BURNPLAN_INFO (BurnSdk.h)
 *   "BurnRecordFormat": tagCFG_BURN_RECORD_FORMAT (BurnSdk.h)
 *   "CabinLedTimeSchedule": tagCFG_CABINLED_TIME_SCHEDULE (VideoInConfigSdk.h)
 *   "CalibrateMatrix": tagCFG_CALIBRATE_MATRIX_INFO, or tagCFG_CALIBRATE_MATRIX_EX_INFO given its exact size
 *         (MasterSlaveSdk.h)
 *   "CallForward": tagCFG_CALLFORWARD_INFO (DeviceConfigSdk.h)
 *   "CANFilter": tagCFG_CAN_FILTER_LIST (DeviceConfigSdk.h)
 *   "capsManager.get&EventManagerEventHandler": CFG_EVENTHANDLER_CAPS_INFO (AnalyseConfigSdk.h);
 *         CLIENT_ParseData only
 *   "capsManager.get&MasterSlaveTracker": tagCFG_CAP_MASTERSLAVE_INFO (MasterSlaveSdk.h); CLIENT_ParseData only
 *   "ChannelTitle": AV_CFG_ChannelName (EncodeConfigSdk.h)
 *   "ChassisIntrusion": CFG_CHASSISINTRUSION_INFO (AlarmConfigSdk.h)
 *   "CheckCode": tagCFG_CHECKCODE_INFO (DeviceConfigSdk.h)
 *   "ClientCustomData": tagCFG_CLIENT_CUSTOM_INFO (DeviceConfigSdk.h)
 *   "Comm": tagCFG_COMM_LIST (DeviceConfigSdk.h)
 *   "CommGlobal": CFG_COMMGLOBAL_INFO (AlarmConfigSdk.h)
 *   "CommSubscribe": tagCFG_COMM_SUBSCRIBE_SETTING (DeviceConfigSdk.h)
 *   "ComposeChannel": tagCFG_COMPOSE_CHANNEL (MatrixSdk.h)
 *   "ComposeLinkage": tagCFG_COMPOSE_CHANNEL (MatrixSdk.h)
 *   "CompressPlay": tagCFG_COMPRESS_PLAY_INFO (EncodeConfigSdk.h)
 *   "Curtain": tagCFG_CURTAIN_INFO (DeviceConfigSdk.h)
 *   "CustomAudio": tagCFG_CUSTOM_AUDIO (AudioConfigSdk.h)
 *   "DefenceAreaDelay": CFG_DEFENCE_AREA_DELAY_INFO (FieldPeripheralSdk.h)
 *   "DefenceArmMode": tagCFG_DEFENCE_ARMMODE_INFO (DeviceConfigSdk.h)
 *   "devAudioAnalyse.getCaps": CFG_AUDIOANALYSE_CAPS_INFO (AnalyseConfigSdk.h); CLIENT_ParseData only
 *   "DeviceInfo": tagCFG_DEVICE_INFO (DeviceSearchSdk.h); CLIENT_ParseData only
 *   "DeviceKeepAlive": tagCFG_DEVICE_KEEPALIVE_SETTING (DeviceConfigSdk.h)
 *   "DeviceStatus": tagCFG_DEVSTATUS_INFO (DeviceConfigSdk.h); CLIENT_ParseData only
 *   "DevList": CFG_DEV_LIST_INFO (DeviceConfigSdk.h)
 *   "DevRecordGroup": tagCFG_DEVRECORD_GROUP (RecordConfigSdk.h); CLIENT_ParseData only
 *   "devVideoAnalyse.factory.getCollect": CFG_ANALYSEDEVICE_CHANNELS_INFO (AnalyseConfigSdk.h); CLIENT_ParseData
 *         only
 *   "devVideoAnalyse.getCaps": CFG_VIDEOANALYSE_CAPS_INFO (AnalyseConfigSdk.h); CLIENT_ParseData only
 *   "devVideoAnalyse.getCapsEx": CFG_VIDEOANALYSE_CAPS_EX_INFO (AnalyseConfigSdk.h); CLIENT_ParseData only
 *   "devVideoInput.getCaps": tagCFG_VIDEOINPUT_CAPS (VideoInConfigSdk.h); CLIENT_ParseData only
 *   "devVideoInput.getCapsEx": tagCFG_VIDEOINPUT_CAPS_EX (VideoInConfigSdk.h); CLIENT_ParseData only
 *   "devVideoInput.getFocusStatus": tagCFG_VIDEOIN_FOCUS_STATUS (VideoInConfigSdk.h); CLIENT_ParseData only
 *   "DialRule": CFG_DIAL_RULE_INFO (DeviceConfigSdk.h)
 *   "DiskFluxAlarm": CFG_FLUXALARM_INFO (AlarmConfigSdk.h)
 *   "DisplaySource": AV_CFG_ChannelDisplaySource (SplitWallSdk.h)
 *   "DoorBellSound": tagCFG_DOOR_BELLSOUND_INFO (AccessControlSdk.h)
 *   "DspEncodeCap": tagCFG_DSP_ENCODE_CAPS (EncodeConfigSdk.h)
 *   "DVRIP": tagCFG_DVRIP_INFO (NetworkConfigSdk.h)
 *   "ECKConfig": CFG_ECK_CONFIG_INFO (FieldPeripheralSdk.h)
 *   "Email": tagCFG_EMAIL_INFO (NetworkConfigSdk.h)
 *   "Emergency": CFG_EMERGENCY_INFO (AlarmConfigSdk.h)
 *   "EmergencyRecordForPull": tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO (DeviceConfigSdk.h)
 *   "EnclosureTimeSchedule": tagCFG_ENCLOSURE_TIME_SCHEDULE_INFO (DeviceConfigSdk.h)
 *   "Encode": tagCFG_ENCODE_INFO (EncodeConfigSdk.h)
 *   "encode.getCaps": tagCFG_ENCODE_CAPS (EncodeConfigSdk.h); CLIENT_ParseData only
 *   "encode.getCropCaps": tagCFG_ENCODE_CROP_CAPS (EncodeConfigSdk.h); CLIENT_ParseData only
 *   "encode.getNAACaps": tagCFG_ENCODE_NAA_CAPS (EncodeConfigSdk.h); CLIENT_ParseData only
 *   "EncodeAdapt": tagCFG_ENCODE_ADAPT_INFO (EncodeConfigSdk.h)
 *   "EncodeEncrypt": tagCFG_ENCODE_ENCRYPT_CHN_INFO (EncodeConfigSdk.h)
 *   "EncodePlan": tagCFG_ENCODE_PLAN_INFO (EncodeConfigSdk.h)
 *   "eventManager.getCaps": tagCFG_EVENTMANAGER_CAPS (AlarmConfigSdk.h); CLIENT_ParseData only
 *   "ExAlarm": CFG_ALARMINPUT_INFO (AlarmConfigSdk.h)
 *   "ExAlarmBox": tagCFG_EXALARMBOX_INFO (AlarmConfigSdk.h)
 *   "ExAlarmOut": CFG_EXALARMOUTPUT_INFO (AlarmConfigSdk.h)
 *   "FanSpeedAlarm": tagAV_CFG_FanSpeedAlarm (DeviceEventsSdk.h)
 *   "FetchMoneyOverTime": CFG_FETCHMONEYOVERTIME_INFO (AlarmConfigSdk.h)
 *   "FileManager.getCaps": tagCFG_CAP_FILEMANAGER (StorageSdk.h); CLIENT_ParseData only
 *   "FishEye": tagCFG_FISHEYE_DETAIL_INFO (VideoInConfigSdk.h)
 *   "FlashLight": CFG_FLASHLIGHT_INFO (AlarmConfigSdk.h)
 *   "Floodlight": tagCFG_ATM_CONTROLLER_INFO (VideoInConfigSdk.h)
 *   "FreeCombination": tagCFG_FREECOMBINATION_INFO (VideoInConfigSdk.h)
 *   "FreshAir": tagCFG_FRESH_AIR_INFO (DeviceConfigSdk.h)
 *   "G3G4AutoChange": tagCFG_G3G4AUTOCHANGE (DeviceConfigSdk.h)
 *   "General": CFG_DEV_GENERAL_INFO (DeviceConfigSdk.h)
 *   "GPS": tagCFG_GPS_INFO_ALL (DeviceSdk.h)
 *   "GPSLocationVersion": tagCFG_LOCATION_VER_INFO (DeviceSdk.h)
 *   "GpsNotAligned": CFG_GPS_NOT_ALIGNED_INFO (FieldPeripheralSdk.h)
 *   "GroundHeat": tagCFG_GROUND_HEAT_INFO (DeviceConfigSdk.h)
 *   "GuideScreen": CFG_GUIDESCREEN_INFO (FieldPeripheralSdk.h)
 *   "HardDiskTank": tagCFG_DISK_TANK_LIST (StorageSdk.h)
 *   "HeatImagingThermometry": tagCFG_THERMOMETRY_INFO (RadiometrySdk.h)
 *   "HighSpeed": CFG_VEHICLE_HIGHSPEED_INFO (FieldPeripheralSdk.h)
 *   "HolidaySchedule": tagCFG_HOLIDAY_SCHEDULE (RecordConfigSdk.h)
 *   "Https": tagCFG_HTTPS_INFO (NetworkConfigSdk.h)
 *   "IdleMotion": tagCFG_IDLE_MOTION_INFO (PtzSdk.h)
 *   "InfraredBoard": tagCFG_INFRARED_BOARD_GROUP (DeviceConfigSdk.h)
 *   "InfraredBoardTemplate": tagCFG_INFRARED_BOARD_TEMPLATE_GROUP (DeviceConfigSdk.h)
 *   "intelli.getCaps.AnalyseMode": an int, the analysis mode; CLIENT_ParseData only
 *   "intelli.getVideoAnalyseDeviceChannels": CFG_ANALYSEDEVICE_CHANNELS_INFO (AnalyseConfigSdk.h);
 *         CLIENT_ParseData only
 *   "IntelliTrackScene": tagCFG_INTELLITRACKSCENE_INFO (AnalyseConfigSdk.h)
 *   "IOT_InfraredDetect": tagCFG_IOT_INFRARED_DETECT_INFO (DeviceConfigSdk.h)
 *   "IOT_RecordHandle": tagCFG_IOT_RECORD_HANDLE_INFO (DeviceConfigSdk.h)
 *   "IOT_SnapHandle": tagCFG_IOT_SNAP_HANDLE_INFO (DeviceConfigSdk.h)
 *   "IPConflict": CFG_ABNORMAL_EVENT_INFO (AlarmConfigSdk.h)
 *   "IpsServer": tagCFG_IPS_SERVER_STATE (RegistrationSdk.h); CLIENT_ParseData only
 *   "IVSFramRule": tagCFG_ANALYSERULES_INFO (AnalyseRulesSdk.h); CLIENT_ParseData only
 *   "Judicature": tagCFG_JUDICATURE_INFO (RecordConfigSdk.h)
 *   "LanesStateReport": CFG_LANESSTATEREPORT_INFO (TrafficConfigSdk.h)
 *   "Language": AV_CFG_Language (DeviceConfigSdk.h)
 *   "LaserDistMeasure": tagCFG_LASER_DIST_MEASURE_INFO (DeviceConfigSdk.h)
 *   "Light": tagCFG_LIGHT_INFO (DeviceConfigSdk.h)
 *   "LightGlobal": tagCFG_LIGHT_GLOBAL (VideoInConfigSdk.h)
 *   "Lighting": tagCFG_LIGHTING_INFO (DeviceConfigSdk.h)
 *   "LightingSchedule": tagCFG_LIGHTINGSCHEDULE_INFO (DeviceSdk.h)
 *   "Locales": AV_CFG_Locales (DeviceConfigSdk.h)
 *   "log.getCaps": tagCFG_CAP_LOG (StorageSdk.h); CLIENT_ParseData only
 *   "LossDetect": CFG_LOSSDETECT_INFO (AlarmConfigSdk.h)
 *   "LowerMatrix": tagCFG_LOWER_MATRIX_LIST (MatrixSdk.h)
 *   "LowRateWPAN.getCaps": tagCFG_LOWRATEWPAN_CAPS_INFO (NetworkConfigSdk.h); CLIENT_ParseData only
 *   "LowSpeed": CFG_VEHICLE_LOWSPEED_INFO (FieldPeripheralSdk.h)
 *   "MacConflict": CFG_ABNORMAL_EVENT_INFO (AlarmConfigSdk.h)
 *   "magicBox.getDeviceClass": tagCFG_DEVICE_CLASS_INFO (DeviceSearchSdk.h); CLIENT_ParseData only
 *   "MasterSlaveGlobal": tagCFG_MASTERSLAVE_LINKAGE_INFO (DeviceConfigSdk.h)
 *   "MasterSlaveGroup": tagCFG_MASTERSLAVE_GROUP_INFO (DeviceConfigSdk.h)
 *   "masterSlaveTracker.factory.getCollect": tagCFG_MASTERSLAVETRACKER_INFO (MasterSlaveSdk.h); CLIENT_ParseData
 *         only
 *   "MasterSlaveTrackerGlobal": tagCFG_MASTERSLAVE_GLOBAL_INFO (MasterSlaveSdk.h)
 *   "MCSCatalogServerAbnormal": CFG_MCS_ALARM_INFO (StorageSdk.h)
 *   "MCSCatalogServerOnline": CFG_MCS_ALARM_INFO (StorageSdk.h)
 *   "MCSDataNodeOffline": CFG_MCS_ALARM_INFO (StorageSdk.h)
 *   "MCSDataNodeOnline": CFG_MCS_ALARM_INFO (StorageSdk.h)
 *   "MCSDiskBroken": CFG_MCS_ALARM_INFO (StorageSdk.h)
 *   "MCSDiskOffline": CFG_MCS_ALARM_INFO (StorageSdk.h)
 *   "MCSDiskOnline": CFG_MCS_ALARM_INFO (StorageSdk.h)
 *   "MCSDiskSlow": CFG_MCS_ALARM_INFO (StorageSdk.h)
 *   "MCSDiskUnknowError": CFG_MCS_ALARM_INFO (StorageSdk.h)
 *   "MCSGeneralCapacityLow": CFG_MCS_ALARM_INFO (StorageSdk.h)
 *   "MCSGeneralCapacityResume": CFG_MCS_ALARM_INFO (StorageSdk.h)
 *   "MCSMetadataServerAbnormal": CFG_MCS_ALARM_INFO (StorageSdk.h)
 *   "MCSMetadataSlaveOnline": CFG_MCS_ALARM_INFO (StorageSdk.h)
 *   "MetaDataServer": __tagCFG_METADATA_SERVER
 *   "Mobile": tagCFG_MOBILE_INFO (NetworkConfigSdk.h)
 *   "MonitorCollection": AV_CFG_MonitorCollection (SplitWallSdk.h)
 *   "MonitorTour": AV_CFG_MonitorTour (SplitWallSdk.h)
 *   "MonitorWall": AV_CFG_MonitorWall (SplitWallSdk.h)
 *   "MonitorWallCollection": tagCFG_MONITORWALL_COLLECTION_LIST (MonitorWallSdk.h)
 *   "MonitorWallCollectionTour": tagCFG_MONITORWALL_COLLECTION_TOUR_INFO (MonitorWallSdk.h)
 *   "MotionDetect": CFG_MOTIONDETECT_INFO (AlarmConfigSdk.h)
 *   "MovedDetect": tagCFG_SCENE_MOVE_DETECT (VideoInConfigSdk.h)
 *   "MultiBurn": tagCFG_MULTIBURN_INFO (BurnSdk.h)
 *   "Multicast": tagCFG_MULTICASTS_INFO_OUT (NetworkConfigSdk.h); CLIENT_PacketData takes
 *         tagCFG_MULTICASTS_INFO_IN (NetworkConfigSdk.h)
 *   "NAS": tagCFG_NAS_INFO_NEW (StorageSdk.h)
 *   "NetAbort": CFG_ABNORMAL_EVENT_INFO (AlarmConfigSdk.h)
 *   "NetAlarm": CFG_NETALARM_INFO (AlarmConfigSdk.h)
 *   "netApp.getCaps": tagCFG_NETAPP_ACCESS_CAPS (AlarmConfigSdk.h); CLIENT_ParseData only
 *   "netApp.getRemoteDeviceStatus": CFG_REMOTEDEVICE_STATUS_INFO (AnalyseConfigSdk.h); CLIENT_ParseData only
 *   "NetAutoAdaptEncode": tagCFG_NET_AUTO_ADAPT_ENCODE (DeviceConfigSdk.h)
 *   "NetCollection": tagCFG_NETCOLLECTION_INFO (DeviceConfigSdk.h)
 *   "NetFluxAlarm": CFG_FLUXALARM_INFO (AlarmConfigSdk.h)
 *   "Network": tagCFG_NETWORK_INFO (NetworkConfigSdk.h)
 *   "NTP": tagCFG_NTP_SETTING (DeviceConfigSdk.h)
 *   "NvrEncrypt": tagCFG_NETNVR_ENCRYPT_INFO (EncodeConfigSdk.h)
 *   "Oil4GFlow": CFG_OIL_4G_FLOW_INFO (FieldPeripheralSdk.h)
 *   "OilMassInfo": tagCFG_OILMASS_SETTING (DeviceConfigSdk.h)
 *   "OpenDoorGroup": tagCFG_OPEN_DOOR_GROUP_INFO (AccessControlSdk.h)
 *   "OpenDoorRoute": tagCFG_OPEN_DOOR_ROUTE_INFO (AccessControlSdk.h)
 *   "OSDManager.getCaps": tagCFG_OSD_MANAGER_CAPS (EncodeConfigSdk.h); CLIENT_ParseData only
 *   "OSDManager.getCustomCaps": tagCFG_OSD_CUSTOM_CAPS (EncodeConfigSdk.h); CLIENT_ParseData only
 *   "OSDSysAbnormal": tagCFG_OSD_SYSABNORMAL_INFO (EncodeConfigSdk.h)
 *   "ParkingCard": CFG_PARKING_CARD_INFO (FieldPeripheralSdk.h)
 *   "ParkingSpaceAccessFilter": tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO (DeviceConfigSdk.h)
 *   "ParkingSpaceCellStatus": tagCFG_PARKINGSPACE_STATUS_INFO (TrafficConfigSdk.h)
 *   "ParkingSpaceLightGroup": tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO_ALL (DeviceConfigSdk.h)
 *   "ParkingSpaceLightState": CFG_PARKINGSPACE_LIGHT_STATE_INFO (VideoInConfigSdk.h)
 *   "ParkingSpaceScreen": tagCFG_PARKINGSPACE_SCREEN_INFO (TrafficConfigSdk.h)
 *   "ParkSpaceOutLight": tagCFG_PARK_SPACE_OUT_LIGHT_INFO (TrafficConfigSdk.h)
 *   "PhoneEventNotify": tagCFG_PHONE_EVENT_NOTIFY_SETTING (AlarmConfigSdk.h)
 *   "PicInPic": tagCFG_PICINPIC_INFO (EncodeConfigSdk.h)
 *   "PlatformMonitorIPC": tagCFG_PLATFORMMONITORIPC_INFO (DeviceConfigSdk.h)
 *   "PoliceMap": tagCFG_POLICEID_MAP_INFO (PoliceSdk.h)
 *   "PowerFault": CFG_POWERFAULT_INFO (AlarmConfigSdk.h)
 *   "PowerUp": tagCFG_PTZ_POWERUP_INFO (PtzSdk.h)
 *   "PrivacyMasking": tagCFG_PRIVACY_MASKING_INFO (PtzSdk.h)
 *   "PSTNAlarmServer": CFG_PSTNALARMSERVER_TABLE_INFO (AlarmConfigSdk.h)
 *   "PSTNBreakLine": CFG_ABNORMAL_EVENT_INFO (AlarmConfigSdk.h)
 *   "PSTNPersonServer": tagCFG_PSTN_PERSON_SERVER_INFO_ALL (DeviceConfigSdk.h)
 *   "PSTNTestPlan": tagCFG_PSTN_TESTPLAN_INFO (DeviceConfigSdk.h)
 *   "Ptz": tagCFG_PTZ_INFO (PtzSdk.h)
 *   "ptz.factory.instance": tagCFG_PTZ_ENABLE_INFO (PtzSdk.h); CLIENT_ParseData only
 *   "ptz.getCurrentProtocolCaps": tagCFG_PTZ_PROTOCOL_CAPS_INFO (PtzSdk.h); CLIENT_ParseData only
 *   "ptz.getProtocol": tagCFG_PTZ_PROTOCOL_INFO (PtzSdk.h); CLIENT_ParseData only
 *   "PtzAutoMovement": tagCFG_PTZ_AUTOMOVE_LIST (PtzSdk.h)
 *   "PtzPreset": tagCFG_PTZ_PRESET_LIST (PtzSdk.h)
 *   "PtzTour": tagCFG_PTZ_TOUR_INFO (PtzSdk.h)
 *   "RadarSpeedMeasure": tagCFG_RADAR_SPEED_MEASURE_INFO (DeviceConfigSdk.h)
 *   "Raid": AV_CFG_Raid (StorageSdk.h)
 *   "RaidGroup": tagCFG_RAID_GROUP_LIST (StorageSdk.h)
 *   "RainBrush": CFG_RAINBRUSH_INFO (AnalyseConfigSdk.h)
 *   "RainBrushMode": tagCFG_RAINBRUSHMODE_INFO (TrafficConfigSdk.h)
 *   "RCEmergencyCall": CFG_RCEMERGENCY_CALL_INFO (FieldPeripheralSdk.h)
 *   "Record": tagCFG_RECORD_INFO (RecordConfigSdk.h)
 *   "RecordBackupRestore": tagAV_CFG_RecordBackup (SplitWallSdk.h)
 *   "RecordDownloadSpeed": tagCFG_RECORD_DOWNLOAD_SPEED (SplitWallSdk.h)
 *   "RecordFinder.getCaps": CFG_CAP_RECORDFINDER_INFO (AccessControlSdk.h); CLIENT_ParseData only
 *   "recordManager.getCaps": tagCFG_CAP_RECORD_INFO (RecordConfigSdk.h); CLIENT_ParseData only
 *   "RecordMode": AV_CFG_RecordMode (SplitWallSdk.h)
 *   "RecordSource": AV_CFG_RecordSource (SplitWallSdk.h)
 *   "RecordStoragePoint": tagCFG_RECORDTOSTORAGEPOINT_INFO (StorageSdk.h)
 *   "RecordToGroup": tagCFG_RECORD_TO_GROUP_ENTRY (StorageSdk.h)
 *   "RemoteChannel": AV_CFG_RemoteChannel (DeviceSdk.h)
 *   "RemoteDevice": AV_CFG_RemoteDevice (AnalyseConfigSdk.h)
 *   "RemoteEvent": AV_CFG_RemoteEvent (AlarmConfigSdk.h)
 *   "RemoteStorageLimit": tagCFG_REMOTE_STORAGELIMIT_GROUP (StorageSdk.h)
 *   "RTMP": tagCFG_RTMP_INFO (DeviceConfigSdk.h)
 *   "RTSP": tagCFG_RTSP_INFO_OUT (NetworkConfigSdk.h)
 *   "SCADADev": tagCFG_SCADA_DEV_INFO (FieldPeripheralSdk.h)
 *   "SceneMode": tagCFG_SCENE_MODE_INFO (DeviceConfigSdk.h)
 *   "SceneSnapShotWithRule": tagCFG_SCENE_SNAPSHOT_RULE_INFO (IntelligentSdk.h)
 *   "SensorMode": tagCFG_SENSORMODE_INFO (DeviceConfigSdk.h)
 *   "SensorSampling": CFG_SENSORSAMPLING_INFO (AlarmConfigSdk.h)
 *   "ShortcutCall": tagCFG_SHORTCUT_CALL_INFO (DeviceConfigSdk.h)
 *   "SmartEncode": tagCFG_SMART_ENCODE_INFO (EncodeConfigSdk.h)
 *   "Snap": tagCFG_TIME_SCHEDULE (ShapesSdk.h)
 *   "SnapInfo": tagCFG_SNAP_CAPS (EncodeConfigSdk.h)
 *   "SnapLinkage": CFG_SNAPLINKAGE_INFO (AlarmConfigSdk.h)
 *   "SnapSource": CFG_SNAPSOURCE_INFO (AnalyseConfigSdk.h)
 *   "speak.getCaps": tagCFG_SPEAK_CAPS (AudioConfigSdk.h); CLIENT_ParseData only
 *   "SpecialDirectoryDefine": tagCFG_SPECIAL_DIR_INFO (StorageSdk.h)
 *   "SplitTour": tagCFG_SPLIT_TOUR_INFO (DeviceConfigSdk.h)
 *   "SpotMatrix": tagCFG_SPLIT_TOUR_INFO (DeviceConfigSdk.h)
 *   "StandingTime": tagCFG_STANDING_TIME_INFO (PtzSdk.h)
 *   "StorageDevGroup": tagCFG_STORAGE_DEV_GROUP_ENTRY (StorageSdk.h)
 *   "StorageFailure": CFG_ABNORMAL_EVENT_INFO (AlarmConfigSdk.h)
 *   "StorageGroup": AV_CFG_StorageGroup (StorageSdk.h)
 *   "StorageLowSpace": CFG_STORAGELOWSPACE_INFO (AlarmConfigSdk.h)
 *   "StorageNotExist": CFG_ABNORMAL_EVENT_INFO (AlarmConfigSdk.h)
 *   "StoragePoolGroup": tagCFG_STORAGE_POOL_LIST (StorageSdk.h); CLIENT_ParseData only
 *   "StoragePositionGroup": tagCFG_STORAGE_POSITION_LIST (StorageSdk.h); CLIENT_ParseData only
 *   "STP": tagCFG_STP_INFO (NetworkConfigSdk.h)
 *   "StroboscopicLamp": tagCFG_STROBOSCOPIC_LAMP_INFO (EncodeConfigSdk.h)
 *   "system.listService": CFG_DEV_SERVICE_LIST_INFO (AnalyseConfigSdk.h); CLIENT_ParseData only
 *   "Telnet": tagCFG_TELNET_INFO (DeviceConfigSdk.h)
 *   "TemperatureAlarm": tagAV_CFG_TemperatureAlarm (DeviceEventsSdk.h)
 *   "TemperatureStatistics": tagCFG_TEMP_STATISTICS_INFO (RadiometrySdk.h)
 *   "ThermographyOptions": tagCFG_THERMOGRAPHY_INFO (RadiometrySdk.h)
 *   "ThermometryRule": tagCFG_RADIOMETRY_RULE_INFO (RadiometrySdk.h)
 *   "TimeSpeedLimit": CFG_TIMESPEEDLIMIT_INFO (AlarmConfigSdk.h)
 *   "TrafficFlowStat": tagCFG_TRAFFIC_FLOWSTAT_INFO (TrafficConfigSdk.h)
 *   "TrafficGlobal": CFG_TRAFFICGLOBAL_INFO (TrafficConfigSdk.h)
 *   "trafficSnap.getDeviceStatus": tagCFG_TRAFFICSNAP_DEVSTATUS_LIST (AlarmConfigSdk.h); CLIENT_ParseData only
 *   "TrafficSnapMosaic": tagCFG_TRAFFIC_SNAP_MOSAIC_INFO (IntelligentSdk.h)
 *   "TrafficSnapshot": tagCFG_TRAFFICSNAPSHOT_INFO (TrafficConfigSdk.h)
 *   "TrafficSnapshotNew": CFG_TRAFFICSNAPSHOT_GROUP_INFO, or CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO given its exact
 *         size (TrafficConfigSdk.h)
 *   "TrafficStrobe": tagCFG_TRAFFICSTROBE_INFO (TrafficConfigSdk.h)
 *   "TrafficTransferOffline": CFG_TRAFFIC_TRANSFER_OFFLINE_INFO (VideoInConfigSdk.h)
 *   "TrafficVoiceBroadcast": CFG_TRAFFICVOICEBROADCAST_INFO (TrafficConfigSdk.h)
 *   "TSPoint": tagCFG_TSPOINT_INFO (AccessControlSdk.h)
 *   "UnFocusDetect": CFG_UNFOCUS_DETECT_INFO (FieldPeripheralSdk.h)
 *   "UserLockAlarm": tagCFG_ALARM_MSG_HANDLE (AnalyseRulesSdk.h)
 *   "userManager.getActiveUserInfoAll": tagCFG_ACTIVEALLUSER_INFO (DeviceConfigSdk.h); CLIENT_ParseData only
 *   "VBSMSet": CFG_GOODS_WEIGHT_INFO (AlarmConfigSdk.h)
 *   "VelkorRadar": tagCFG_VELKOR_RADAR (TrafficConfigSdk.h)
 *   "VideoAnalyseCalibrate": CFG_ANALYSECALIBRATE_INFO (VideoInConfigSdk.h)
 *   "VideoAnalyseGlobal": tagCFG_ANALYSEGLOBAL_INFO (AnalyseConfigSdk.h)
 *   "VideoAnalyseModule": tagCFG_ANALYSEMODULES_INFO (AnalyseConfigSdk.h)
 *   "VideoAnalyseRule": tagCFG_ANALYSERULES_INFO (AnalyseRulesSdk.h)
 *   "VideoAnalyseSource": CFG_ANALYSESOURCE_INFO (AnalyseConfigSdk.h)
 *   "VideoAnalyseWhole": an int, the channel type
 *   "VideoColor": AV_CFG_ChannelVideoColor (VideoInConfigSdk.h)
 *   "VideoDiagnosisGlobal": CFG_VIDEODIAGNOSIS_GLOBAL_INFO (AnalyseConfigSdk.h)
 *   "VideoDiagnosisProfile": CFG_VIDEODIAGNOSIS_PROFILE_INFO (AnalyseConfigSdk.h)
 *   "VideoDiagnosisProject": CFG_VIDEODIAGNOSIS_PROJECT_INFO (AnalyseConfigSdk.h)
 *   "VideoDiagnosisRealProject": CFG_VIDEODIAGNOSIS_REALPROJECT_INFO (AnalyseConfigSdk.h); CLIENT_PacketData
 *         only
 *   "videoDiagnosisServer.factory.getCollect": CFG_VIDEODIAGNOSIS_COLLECT_INFO (AnalyseConfigSdk.h);
 *         CLIENT_ParseData only
 *   "videoDiagnosisServer.getCaps": CFG_VIDEODIAGNOSIS_CAPS_INFO (AnalyseConfigSdk.h)
 *   "videoDiagnosisServer.getState": tagCFG_VIDEODIAGNOSIS_STATE_INFO (AnalyseConfigSdk.h); CLIENT_ParseData
 *         only
 *   "VideoDiagnosisTask": CFG_VIDEODIAGNOSIS_TASK_INFO (AnalyseConfigSdk.h)
 *   "VideoDiagnosisTask.x": CFG_VIDEODIAGNOSIS_TASK_INFO (AnalyseConfigSdk.h)
 *   "VideoEncodeROI": tagCFG_VIDEO_ENCODE_ROI_INFO (EncodeConfigSdk.h)
 *   "VideoIn": tagCFG_VIDEO_IN_INFO (SplitWallSdk.h)
 *   "VideoInAnalyseRule": tagCFG_VIDEO_IN_ANALYSE_RULE_INFO (DeviceSdk.h)
 *   "VideoInBacklight": three tagCFG_VIDEOIN_BACKLIGHT_INFO per channel (VideoInConfigSdk.h)
 *   "VideoInBoundary": tagCFG_VIDEO_IN_BOUNDARY (MonitorWallSdk.h)
 *   "VideoInDayNight": tagCFG_VIDEOIN_DAYNIGHT_INFO (VideoInConfigSdk.h)
 *   "VideoInDefog": tagCFG_VIDEOINDEFOG_LIST (VideoInConfigSdk.h)
 *   "VideoInDevGroup": tagCFG_VIDEOINDEV_GROUP (RecordConfigSdk.h); CLIENT_ParseData only
 *   "VideoInExposure": tagCFG_VIDEOIN_EXPOSURE_LIST (VideoInConfigSdk.h)
 *   "VideoInFocus": tagCFG_VIDEO_IN_FOCUS (DeviceConfigSdk.h)
 *   "VideoInMetering": tagCFG_VIDEOIN_METERING_LIST (VideoInConfigSdk.h)
 *   "VideoInOptions": tagCFG_VIDEO_IN_OPTIONS (VideoInConfigSdk.h)
 *   "VideoInZoom": tagCFG_VIDEO_IN_ZOOM (DeviceConfigSdk.h)
 *   "VideoMosaic": tagCFG_VIDEO_MOSAIC_INFO (DeviceConfigSdk.h)
 *   "VideoOut": AV_CFG_VideoOutAttr (SplitWallSdk.h)
 *   "VideoOutputComposite": AV_CFG_SpliceScreen (SplitWallSdk.h)
 *   "VideoOutputTitle": tagCFG_VIDEO_OUT_TITLE (MonitorWallSdk.h)
 *   "videoStatServer.getSummary": tagCFG_CFG_VIDEOSATA_SUMMARY_INFO (DeviceConfigSdk.h); CLIENT_ParseData only
 *   "VideoTalkPhoneGeneral": CFG_VIDEO_TALK_PHONE_GENERAL_INFO (DeviceConfigSdk.h)
 *   "VideoWidget": AV_CFG_VideoWidget (VideoInConfigSdk.h)
 *   "VideoWidget2": tagCFG_VIDEO_WIDGET2_INFO (EncodeConfigSdk.h)
 *   "VideoWidget4GFlow": CFG_VIDEOWIDGET_4G_FLOW_INFO (FieldPeripheralSdk.h)
 *   "VideoWidgetNumberStat": tagCFG_VIDEOWIDGET_NUMBERSTAT_INFO (EncodeConfigSdk.h)
 *   "VoiceAlert": CFG_VOICEALERT_INFO (AlarmConfigSdk.h)
 *   "VSP_GAYS": tagCFG_VSP_GAYS_SETTING (DeviceConfigSdk.h)
 *   "VSP_SCYDKD": tagCFG_VSP_SCYDKD_INFO (DeviceConfigSdk.h)
 *   "VTHNumberInfo": tagCFG_VTH_NUMBER_INFO (AccessControlSdk.h)
 *   "VTHRemoteIPCInfo": tagCFG_VTH_REMOTE_IPC_INFO (DeviceConfigSdk.h)
 *   "VTNoAnswerForward": CFG_VT_NOANSWER_FORWARD_INFO (DeviceConfigSdk.h)
 *   "VTOBasicInfo": tagCFG_VTO_BASIC_INFO (DeviceSdk.h)
 *   "VTOCall": CFG_VTOCALL_INFO (DeviceConfigSdk.h)
 *   "VTOCallInfo": tagCFG_VTO_CALL_INFO_EXTEND (AccessControlSdk.h)
 *   "VTOInfo": tagCFG_VTO_INFO_ALL (VideoInConfigSdk.h)
 *   "VTSCallInfo": tagCFG_TIME_SECTION (SdkBase.h)
 *   "WaterMark": tagCFG_WATERMARK_INFO (EncodeConfigSdk.h)
 *   "Wireless": tagCFG_WIRELESS_INFO (AlarmConfigSdk.h)
 *   "WireLessNotConnected": CFG_WIRELESS_NOT_CONNECTED_INFO (FieldPeripheralSdk.h)
 *   "WLan": tagCFG_NETAPP_WLAN (NetworkConfigSdk.h)
 *   "WorkState": CFG_WORKSTATE_INFO (TrafficConfigSdk.h)
 *   "WorkTime": tagCFG_WORK_TIME_INFO (DeviceSdk.h) */
CLIENT_SDK_API int CLIENT_ParseData(const char* szCommand, char* szInBuffer, void* lpOutBuffer,
                                    unsigned int dwOutBufferSize, unsigned int* pRetLen);
CLIENT_SDK_API int CLIENT_PacketData(const char* szCommand, void* lpInBuffer, unsigned int dwInBufferSize,
                                     char* szOutBuffer, unsigned int dwOutBufferSize);

CLIENT_SDK_ASSERT(sizeof(tagQX_IN_GET_ENCODE_PLAN) == 16, "tagQX_IN_GET_ENCODE_PLAN");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_GET_ENCODE_PLAN) == 272, "tagQX_OUT_GET_ENCODE_PLAN");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION) == 20, "tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION) == 8, "tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_DELETECFG) == 16, "tagNET_IN_DELETECFG");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_DELETECFG) == 16, "tagNET_OUT_DELETECFG");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_MEMBERNAME) == 32, "tagNET_OUT_MEMBERNAME");

CLIENT_SDK_API BOOL CLIENT_QueryConfig(LLONG lLoginID, int nConfigType, char* pConfigbuf, int maxlen,
                                       int* nConfigbuflen, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetupConfig(LLONG lLoginID, int nConfigType, char* pConfigbuf, int buflen);
CLIENT_SDK_API BOOL CLIENT_QueryChannelName(LLONG lLoginID, char* pChannelName, int maxlen, int* nChannelCount,
                                            int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryRecordState(LLONG lLoginID, char* pRSBuffer, int maxlen, int* nRSBufferlen,
                                            int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryExtraRecordState(LLONG lLoginID, char* pRSBuffer, int maxlen, int* nRSBufferlen,
                                                 void* pReserved, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetupRecordState(LLONG lLoginID, char* pRSBuffer, int nRSBufferlen);
CLIENT_SDK_API BOOL CLIENT_SetupExtraRecordState(LLONG lLoginID, char* pRSBuffer, int nRSBufferlen, void* pReserved);
/* Commands of CLIENT_GetDevConfig and CLIENT_SetDevConfig: each names the
 * record lpOutBuffer (lpInBuffer) holds and the header that defines it. "Per
 * channel": lChannel picks one record, -1 asks for an array of one per
 * channel. The buffer must hold the record (or the array); a smaller one, or
 * a command not listed (9, 32, 43 to 47, 77, 107 to 111, above 123), is
 * refused with CLIENT_ERR_INVALID_PARAM. A read takes lChannel from -1 to 15 unless the
 * comment says otherwise. */
enum QX_DEVCONFIG_TYPE {
    QX_DEVCONFIG_SYSTEM_ATTR = 1, /* QXDEV_SYSTEM_ATTR_CFG (DeviceConfigSdk.h). */
    QX_DEVCONFIG_NETWORK = 2, /* QXDEV_NET_CFG (NetworkConfigSdk.h): two interfaces. */
    QX_DEVCONFIG_CHANNEL = 3, /* QXDEV_CHANNEL_CFG (EncodeConfigSdk.h), per channel. */
    QX_DEVCONFIG_PREVIEW = 4, /* QXDEV_PREVIEW_CFG (DeviceConfigSdk.h). */
    QX_DEVCONFIG_RECORD = 5, /* QXDEV_RECORD_CFG (RecordConfigSdk.h), per channel. */
    QX_DEVCONFIG_SERIAL = 6, /* QXDEV_COMM_CFG (DeviceConfigSdk.h). */
    QX_DEVCONFIG_ALARM = 7, /* QXDEV_ALARM_SCHEDULE (AlarmConfigSdk.h). */
    QX_DEVCONFIG_TIME = 8, /* NET_TIME (SdkBase.h): the device's clock. */
    QX_DEVCONFIG_AUTO_MAINTAIN = 10, /* QXDEV_AUTOMT_CFG (DeviceConfigSdk.h). */
    QX_DEVCONFIG_VIDEO_MATRIX = 11, /* QXDEV_VIDEO_MATRIX_CFG (DeviceConfigSdk.h). */
    QX_DEVCONFIG_DDNS = 12, /* QXDEV_MULTI_DDNS_CFG (NetworkConfigSdk.h). */
    QX_DEVCONFIG_SNAPSHOT = 13, /* QXDEV_SNAP_CFG (EncodeConfigSdk.h): an array, one per channel. */
    QX_DEVCONFIG_URL = 14, /* QXDEV_URL_CFG (NetworkConfigSdk.h). */
    QX_DEVCONFIG_FTP = 15, /* QXDEV_FTP_PROTO_CFG (NetworkConfigSdk.h). */
    /* The platform-access block of the protocol lChannel names: 4 (504 bytes), 10 (152), 11
     * (QX_PLATFORM_ACCESS_11, NetworkConfigSdk.h) or 51 (256). */
    QX_DEVCONFIG_PLATFORM_ACCESS = 16,
    QX_DEVCONFIG_VIDEO_COVER = 17, /* __QXDEV_VIDEOCOVER_CFG (EncodeConfigSdk.h), per channel. */
    QX_DEVCONFIG_TRANSFER_STRATEGY = 18, /* QXDEV_TRANSFER_STRATEGY_CFG (RecordConfigSdk.h). */
    QX_DEVCONFIG_DOWNLOAD_STRATEGY = 19, /* QXDEV_DOWNLOAD_STRATEGY_CFG (RecordConfigSdk.h). */
    QX_DEVCONFIG_WATERMARK = 20, /* __QXDEV_WATERMAKE_CFG (EncodeConfigSdk.h), per channel. */
    QX_DEVCONFIG_WLAN = 21, /* QXDEV_WLAN_INFO (NetworkConfigSdk.h). */
    /* Read: QXDEV_WLAN_DEVICE_LIST, the networks in reach; write: QXDEV_WLAN_DEVICE, the one to
     * join (NetworkConfigSdk.h). */
    QX_DEVCONFIG_WLAN_DEVICES = 22,
    QX_DEVCONFIG_REGISTER_SERVER = 23, /* QXDEV_REGISTER_SERVER (NetworkConfigSdk.h). */
    QX_DEVCONFIG_CAMERA = 24, /* __QXDEV_CAMERA_CFG (VideoInConfigSdk.h), per channel. */
    QX_DEVCONFIG_INFRARED = 25, /* QX_INFRARED_CFG (DeviceConfigSdk.h). */
    QX_DEVCONFIG_SNIFFER = 26, /* QXDEV_SNIFFER_CFG (AtmConfigSdk.h). */
    QX_DEVCONFIG_MAIL = 27, /* QXDEV_MAIL_CFG (NetworkConfigSdk.h). */
    QX_DEVCONFIG_DNS = 28, /* QXDEV_DNS_CFG (NetworkConfigSdk.h). */
    QX_DEVCONFIG_NTP = 29, /* QXDEV_NTP_CFG (NetworkConfigSdk.h). */
    QX_DEVCONFIG_AUDIO_DETECT = 30, /* QX_AUDIO_DETECT_CFG (AlarmConfigSdk.h). */
    QX_DEVCONFIG_STORAGE_STATION = 31, /* QX_STORAGE_STATION_CFG (RecordConfigSdk.h), per channel. */
    QX_DEVCONFIG_DST = 33, /* QXDEV_DST_CFG (DeviceConfigSdk.h). */
    QX_DEVCONFIG_ALARM_CENTER = 34, /* ALARMCENTER_UP_CFG (NetworkConfigSdk.h). */
    QX_DEVCONFIG_VIDEO_OSD = 35, /* QX_DVR_VIDEOOSD_CFG (EncodeConfigSdk.h), per channel (0 to 32). */
    QX_DEVCONFIG_MOBILE = 36, /* QXDEV_CDMAGPRS_CFG (NetworkConfigSdk.h), versioned, at least 1092 bytes. */
    QX_DEVCONFIG_IP_FILTER = 37, /* QXDEV_IPIFILTER_CFG (NetworkConfigSdk.h). */
    QX_DEVCONFIG_TALK_ENCODE = 38, /* QXDEV_TALK_ENCODE_CFG (AudioConfigSdk.h). */
    QX_DEVCONFIG_RECORD_PACKET = 39, /* QXDEV_RECORD_PACKET_CFG (RecordConfigSdk.h). */
    QX_DEVCONFIG_MMS = 40, /* QXDEV_MMS_CFG (NetworkConfigSdk.h). */
    QX_DEVCONFIG_SMS_ACTIVATION = 41, /* QXDEV_SMSACTIVATION_CFG (NetworkConfigSdk.h). */
    QX_DEVCONFIG_DIAL_IN_ACTIVATION = 42, /* QXDEV_DIALINACTIVATION_CFG (NetworkConfigSdk.h). */
    QX_DEVCONFIG_ATM_SNIFFER = 48, /* QX_ATM_SNIFFER_CFG_EX (AtmConfigSdk.h) of the group lChannel names. */
    QX_DEVCONFIG_DOWNLOAD_RATE = 49, /* A signed 32-bit value: the download bit rate. */
    QX_DEVCONFIG_PANORAMA_SWITCH = 50, /* __ALARM_PANORAMA_SWITCH_CFG (AlarmConfigSdk.h). */
    QX_DEVCONFIG_LOST_FOCUS = 51, /* __ALARM_LOST_FOCUS_CFG (AlarmConfigSdk.h). */
    QX_DEVCONFIG_ALARM_DECODER = 52, /* QX_ALARMDEC_CFG (AlarmConfigSdk.h): decoder 0 to 7, or -1 for all 8. */
    QX_DEVCONFIG_VIDEO_OUT = 53, /* __DEV_VIDEOOUT_INFO (DecoderSdk.h). */
    QX_DEVCONFIG_PRESET_POINTS = 54, /* _QXDEV_POINT_CFG (PtzSdk.h). */
    QX_DEVCONFIG_IP_COLLISION = 55, /* __ALARM_IP_COLLISION_CFG (AlarmConfigSdk.h). */
    QX_DEVCONFIG_OSD_ENABLE = 56, /* QXDEV_OSD_ENABLE_CFG (EncodeConfigSdk.h). */
    QX_DEVCONFIG_LOCAL_ALARM_IN = 57, /* QX_ALARMIN_CFG_EX (AlarmConfigSdk.h), per alarm input. */
    QX_DEVCONFIG_NET_ALARM_IN = 58, /* QX_ALARMIN_CFG_EX (AlarmConfigSdk.h), per network alarm input. */
    QX_DEVCONFIG_MOTION_DETECT = 59, /* QX_MOTION_DETECT_CFG_EX (AlarmConfigSdk.h), per channel. */
    QX_DEVCONFIG_VIDEO_LOST = 60, /* QX_VIDEO_LOST_CFG_EX (AlarmConfigSdk.h), per channel. */
    QX_DEVCONFIG_BLIND = 61, /* QX_BLIND_CFG_EX (AlarmConfigSdk.h), per channel. */
    QX_DEVCONFIG_DISK_ALARM = 62, /* QX_DISK_ALARM_CFG_EX (AlarmConfigSdk.h). */
    QX_DEVCONFIG_NET_BROKEN = 63, /* QX_NETBROKEN_ALARM_CFG_EX (AlarmConfigSdk.h). */
    QX_DEVCONFIG_ENCODER = 64, /* __DEV_ENCODER_CFG (DecoderSdk.h): up to 32 sources. */
    QX_DEVCONFIG_TV_ADJUST = 65, /* __DEV_TVADJUST_CFG (DecoderSdk.h) of the output lChannel names (not -1). */
    QX_DEVCONFIG_VEHICLE = 66, /* QXDEV_ABOUT_VEHICLE_CFG (VehicleConfigSdk.h). */
    QX_DEVCONFIG_ATM_OVERLAY_GENERAL = 67, /* QXDEV_ATM_OVERLAY_GENERAL (AtmConfigSdk.h); read only. */
    QX_DEVCONFIG_ATM_OVERLAY = 68, /* QXDEV_ATM_OVERLAY_CONFIG (AtmConfigSdk.h): channels 0 to 31. */
    QX_DEVCONFIG_DECODER_TOUR = 69, /* __DEV_DECODER_TOUR_CFG (DecoderSdk.h) of any channel. */
    QX_DEVCONFIG_SIP = 70, /* _QXDEV_SIP_CFG (NetworkConfigSdk.h) of channel 0 or above. */
    QX_DEVCONFIG_VEHICLE_WIFI_AP = 71, /* QXDEV_VEHICLE_WIFI_AP_CFG (VehicleConfigSdk.h). */
    /* QX_STATIC_DETECT_CFG_EX (AlarmConfigSdk.h), per channel; a buffer too short for it gets the
     * older layout without its last 68 bytes. */
    QX_DEVCONFIG_STATIC_DETECT = 72,
    QX_DEVCONFIG_DECODE_POLICY = 73, /* QXDEV_DECODE_POLICY_CFG (DecoderSdk.h) of channel 0 or above. */
    QX_DEVCONFIG_MACHINE = 74, /* __QXDEV_MACHINE_CFG (DeviceConfigSdk.h). */
    QX_DEVCONFIG_MAC_COLLISION = 75, /* __ALARM_MAC_COLLISION_CFG (AlarmConfigSdk.h). */
    QX_DEVCONFIG_RTSP = 76, /* QXDEV_RTSP_CFG (NetworkConfigSdk.h). */
    QX_DEVCONFIG_COM_CARD_LINK_78 = 78, /* __COM_CARD_SIGNAL_LINK_CFG (AlarmConfigSdk.h): the first COM card block. */
    QX_DEVCONFIG_COM_CARD_LINK_79 = 79, /* __COM_CARD_SIGNAL_LINK_CFG (AlarmConfigSdk.h): the second COM card block. */
    QX_DEVCONFIG_FTP_EX = 80, /* QXDEV_FTP_PROTO_CFG_EX (NetworkConfigSdk.h). */
    QX_DEVCONFIG_SYSLOG_SERVER = 81, /* QXDEV_SYSLOG_REMOTE_SERVER (NetworkConfigSdk.h). */
    QX_DEVCONFIG_SERIAL_EX = 82, /* QXDEV_COMM_CFG_EX (DeviceConfigSdk.h). */
    QX_DEVCONFIG_NET_CARDS = 83, /* QXDEV_NETCARD_CFG (NetworkConfigSdk.h). */
    QX_DEVCONFIG_BACKUP_VIDEO_FORMAT = 84, /* QXDEV_BACKUP_VIDEO_FORMAT (RecordConfigSdk.h). */
    QX_DEVCONFIG_STREAM_ENCRYPT = 85, /* _QXEDV_STREAM_ENCRYPT (EncodeConfigSdk.h). */
    QX_DEVCONFIG_IP_FILTER_EX = 86, /* QXDEV_IPIFILTER_CFG_EX (NetworkConfigSdk.h): 512 addresses per list. */
    QX_DEVCONFIG_CUSTOM = 87, /* _QXDEV_CUSTOM_CFG (DeviceConfigSdk.h). */
    QX_DEVCONFIG_WLAN_DEVICES_EX = 88, /* QXDEV_WLAN_DEVICE_LIST_EX (NetworkConfigSdk.h); read only. */
    QX_DEVCONFIG_ACC_POWER_OFF = 89, /* _QXDEV_ACC_POWEROFF_CFG (AlarmConfigSdk.h). */
    QX_DEVCONFIG_EXPLOSION_PROOF = 90, /* _QXDEV_EXPLOSION_PROOF_CFG (AlarmConfigSdk.h). */
    QX_DEVCONFIG_NETWORK_MULTI_ETH = 91, /* QXDEV_NET_CFG_MULTI_ETH (NetworkConfigSdk.h): up to 10 interfaces. */
    QX_DEVCONFIG_LIGHT_CONTROL = 92, /* __QXDEV_LIGHTCONTROL_CFG (DeviceConfigSdk.h). */
    /* QXDEV_3GFLOW_INFO_CFG (NetworkConfigSdk.h): an array, as many entries as the device reports
     * and the buffer holds. */
    QX_DEVCONFIG_FLOW_3G = 93,
    QX_DEVCONFIG_IPV6 = 94, /* QXDEV_IPV6_CFG (NetworkConfigSdk.h). */
    QX_DEVCONFIG_SNMP = 95, /* QXDEV_NET_SNMP_CFG (NetworkConfigSdk.h). */
    QX_DEVCONFIG_SNAP_CONTROL = 96, /* _config_snap_control (EncodeConfigSdk.h). */
    QX_DEVCONFIG_GPS_MODE = 97, /* tagQXDEV_GPS_MODE_CFG (VehicleConfigSdk.h). */
    QX_DEVCONFIG_SNAP_UPLOAD = 98, /* tagQXDEV_SNAP_UPLOAD_CFG (VehicleConfigSdk.h). */
    QX_DEVCONFIG_SPEED_LIMIT = 99, /* tagQXDEV_SPEED_LIMIT_CFG (VehicleConfigSdk.h). */
    QX_DEVCONFIG_ISCSI = 100, /* QXDEV_ISCSI_CFG (RecordConfigSdk.h). */
    QX_DEVCONFIG_WIRELESS_ROUTING = 101, /* QXDEV_WIRELESS_ROUTING_CFG (NetworkConfigSdk.h). */
    QX_DEVCONFIG_ENCLOSURE = 102, /* _QXDEV_ENCLOSURE_CFG (VehicleConfigSdk.h); write only. */
    /* _QXDEV_ENCLOSURE_VERSION_CFG (VehicleConfigSdk.h) of the component lChannel names (any
     * number). */
    QX_DEVCONFIG_ENCLOSURE_VERSION = 103,
    QX_DEVCONFIG_RAID_EVENT = 104, /* _QXDEV_RAID_EVENT_CFG (AlarmConfigSdk.h). */
    QX_DEVCONFIG_FIRE_ALARM = 105, /* QXDEV_FIRE_ALARM_CFG (AlarmConfigSdk.h), per channel. */
    /* The device's configuration text in the local code page: read into at least 544 bytes, written
     * as given. */
    QX_DEVCONFIG_TEXT = 106,
    QX_DEVCONFIG_URGENCY_RECORD = 112, /* __DEV_URGENCY_RECORD_CFG (RecordConfigSdk.h). */
    QX_DEVCONFIG_ELEVATOR = 113, /* __DEV_ELEVATOR_ATTRI_CFG (DeviceConfigSdk.h). */
    QX_DEVCONFIG_ATM_OVERLAY_EX = 114, /* QXDEV_ATM_OVERLAY_CONFIG_EX (AtmConfigSdk.h): 256 channels. */
    /* QXDEV_MACFILTER_CFG (NetworkConfigSdk.h): checked, then refused with
     * CLIENT_ERR_NOT_SUPPORTED (devices are not asked). */
    QX_DEVCONFIG_MAC_FILTER = 115,
    QX_DEVCONFIG_MAC_IP_FILTER = 116, /* QXDEV_MACIPFILTER_CFG (NetworkConfigSdk.h): as 115. */
    QX_DEVCONFIG_STREAM_ENCRYPT_TIME = 117, /* _QXEDV_STREAM_ENCRYPT (EncodeConfigSdk.h): its time form. */
    QX_DEVCONFIG_BIT_RATE_LIMIT = 118, /* _QXDEV_BIT_RATE (EncodeConfigSdk.h). */
    QX_DEVCONFIG_SNAPSHOT_EX = 119, /* QXDEV_SNAP_CFG_EX (EncodeConfigSdk.h): an array, one per channel. */
    /* __QXDEV_DECODER_URL_CFG (DecoderSdk.h) of any channel, versioned: set dwSize (0 when the
     * buffer is the record's size). */
    QX_DEVCONFIG_DECODER_URL = 120,
    QX_DEVCONFIG_TOUR_ENABLE = 121, /* tagQXDEV_TOUR_ENABLE (DecoderSdk.h) of any channel, versioned. */
    QX_DEVCONFIG_VEHICLE_WIFI_AP_EX = 122, /* QXDEV_VEHICLE_WIFI_AP_CFG_EX (VehicleConfigSdk.h). */
    QX_DEVCONFIG_ENCODER_EX = 123, /* __DEV_ENCODER_CFG_EX (DecoderSdk.h): up to 128 sources. */
};

CLIENT_SDK_API BOOL CLIENT_GetDevConfig(LLONG lLoginID, unsigned int dwCommand, int lChannel, void* lpOutBuffer,
                                        unsigned int dwOutBufferSize, unsigned int* lpBytesReturned, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetDevConfig(LLONG lLoginID, unsigned int dwCommand, int lChannel, void* lpInBuffer,
                                        unsigned int dwInBufferSize, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetupChannelName(LLONG lLoginID, char* pbuf, int nbuflen);
CLIENT_SDK_API LLONG CLIENT_AttachConfigChange(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachConfigChange(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachTransmitInfo(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachTransmitInfo(LLONG lAttachHandle, const void* pInParam, void* pOutParam,
                                              int nWaitTime);

// A message of a direct transmission: login, transmission handle, the
// message and its length without the trailing NUL, user value.
typedef void (*fTransmitInfoDirectlyCallBack)(LLONG lLoginID, LLONG lStartHandle, const char* pBuffer,
                                              unsigned int dwBufSize, LLONG dwUser);

CLIENT_SDK_API LLONG CLIENT_StartTransmitInfoDirectly(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                      fTransmitInfoDirectlyCallBack cbDirectly, LLONG dwUser,
                                                      int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopTransmitInfoDirectly(LLONG lStartHandle, const void* pInParam, void* pOutParam,
                                                    int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetupChannelOsdString(LLONG lLoginID, int nChannelNo, void* struOsdString, int nbuflen);
CLIENT_SDK_API BOOL CLIENT_QueryTransComParams(LLONG lLoginID, int TransComType, void* pCommState, int waittime);
CLIENT_SDK_API BOOL CLIENT_GetNewDevConfig(LLONG lLoginID, char* szCommand, int nChannelID, char* szOutBuffer,
                                           unsigned int dwOutBufferSize, int* error, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetNewDevConfig(LLONG lLoginID, char* szCommand, int nChannelID, char* szInBuffer,
                                           unsigned int dwInBufferSize, int* error, int* restart, int waittime);
CLIENT_SDK_API BOOL CLIENT_DeleteDevConfig(LLONG lLoginID, tagNET_IN_DELETECFG* pInParam,
                                           tagNET_OUT_DELETECFG* pOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_GetMemberNames(LLONG lLoginID, tagNET_IN_MEMBERNAME* pInParam,
                                          tagNET_OUT_MEMBERNAME* pOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_GetEncodePlan(LLONG lLoginID, tagQX_IN_GET_ENCODE_PLAN* pInParam,
                                         tagQX_OUT_GET_ENCODE_PLAN* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetEncodePlanByResolution(LLONG lLoginID, tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION* pInParam,
                                                     tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION* pOutParam,
                                                     int nWaitTime);

/* A JSON-RPC request text passed through as written, binary data after it
 * when pInBinBuffer is set. emType 0 lets the library choose the protocol
 * for configuration requests; 1 sends JSON-RPC only. */
typedef struct tagNET_IN_TRANSMIT_INFO {
    uint32_t dwSize;
    int emType;
    char* szInJsonBuffer;
    uint32_t dwInJsonBufferSize;
    unsigned char* pInBinBuffer;
    uint32_t dwInBinBufferSize;
} tagNET_IN_TRANSMIT_INFO;

/* The reply lands in szOutBuffer; the two lengths are the JSON and binary
 * parts the device announced. */
typedef struct tagNET_OUT_TRANSMIT_INFO {
    uint32_t dwSize;
    char* szOutBuffer;
    uint32_t dwOutBufferSize;
    uint32_t dwOutJsonLen;
    uint32_t dwOutBinLen;
} tagNET_OUT_TRANSMIT_INFO;

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_TRANSMIT_INFO) == 40, "tagNET_IN_TRANSMIT_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_TRANSMIT_INFO) == 32, "tagNET_OUT_TRANSMIT_INFO");

/* CLIENT_TransmitInfoForWeb's pReserved, when given: binary data sent after
 * the JSON-RPC text, and the lengths of the reply's parts. */
typedef struct tagNET_TRANSMIT_EXT_INFO {
    uint32_t dwSize;
    unsigned char* pInBinBuffer;
    uint32_t dwInBinBufferSize;
    uint32_t dwOutJsonLen;
    uint32_t dwOutBinLen;
} tagNET_TRANSMIT_EXT_INFO;

CLIENT_SDK_API BOOL CLIENT_TransmitInfoForWeb(LLONG lLoginID, char* szInBuffer, unsigned int dwInBufferSize,
                                              char* szOutBuffer, unsigned int dwOutBufferSize, void* pReserved,
                                              int waittime);
CLIENT_SDK_API BOOL CLIENT_TransmitInfoForWebEx(LLONG lLoginID, tagNET_IN_TRANSMIT_INFO* pInParam,
                                                tagNET_OUT_TRANSMIT_INFO* pOutParam, int nWaittime);

/* *pResult (when given) is 1 when the device lists the method, else 0; an
 * unlisted method is FALSE with CLIENT_ERR_NOT_OFFERED. */
CLIENT_SDK_API BOOL CLIENT_QueryRpcMethod(LLONG lLoginID, const char* pszMethod, int* pResult, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetNewDevConfigForWeb(LLONG lLoginID, char* szCommand, int nChannelID, char* szOutBuffer,
                                                 unsigned int dwOutBufferSize, int* error, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetNewDevConfigForWeb(LLONG lLoginID, char* szCommand, int nChannelID, char* szInBuffer,
                                                 unsigned int dwInBufferSize, int* error, int* restart, int waittime);

typedef struct tagNET_IN_GET_RECORD_STATE {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_GET_RECORD_STATE;
typedef struct tagNET_OUT_GET_RECORD_STATE {
    uint32_t dwSize;
    int bState;
} tagNET_OUT_GET_RECORD_STATE;

CLIENT_SDK_API BOOL
CLIENT_GetRecordState(LLONG lLoginID, tagNET_IN_GET_RECORD_STATE *pInParam,
                      tagNET_OUT_GET_RECORD_STATE *pOutParam, int nWaitTime);

typedef struct tagNET_IN_TRANSMIT_DIRECTLY {
    uint32_t dwSize;
    char* szInBuffer;
    uint32_t dwInBufferSize;
    uint64_t nReserved1; /* not read here */
    unsigned char* pInBinBuffer;
    uint32_t dwInBinBufferSize;
    uint64_t nReserved2; /* not read here */
} tagNET_IN_TRANSMIT_DIRECTLY;
typedef struct tagNET_OUT_TRANSMIT_DIRECTLY {
    uint32_t dwSize;
    char* szOutBuffer;
    uint32_t dwOutBufferSize;
    uint32_t dwOutLen;
} tagNET_OUT_TRANSMIT_DIRECTLY;
typedef struct tagNET_PARTITION_STATE {
    uint32_t dwSize;
    int emState; /* 0 "OK", 1 "ERR" */
    double dbTotal;
    double dbRemain;
} tagNET_PARTITION_STATE;
typedef struct tagNET_HDD_STATE {
    uint32_t dwSize;
    int emState;
    double dbCapacity;
    tagNET_PARTITION_STATE stuPartitions[32];
    int nPartitionNum;
} tagNET_HDD_STATE;
typedef struct tagNET_CHANNEL_STATE {
    uint32_t dwSize;
    uint8_t byRecState;
    uint8_t byVideoInState;
    uint8_t byReserved[2];
} tagNET_CHANNEL_STATE;
typedef struct __NET_SELFCHECK_INFO {
    uint32_t dwSize;
    int nAlarmIn;
    int nAlarmOut;
    NET_TIME stuTime;
    char szCarNo[32];
    char szICCID[16];
    uint8_t byOrientation;
    uint8_t byACCState;
    uint8_t byConstantElec;
    uint8_t byAntenna;
    uint8_t byReportStation;
    uint8_t byControlScreen;
    uint8_t byPOS;
    uint8_t byCoinMachine;
    int bTimerSnap;
    int bElectronEnclosure;
    int bTeleUpgrade;
    tagNET_HDD_STATE stuHDDStates[256];
    int nHDDNum;
    tagNET_CHANNEL_STATE* pstuChannelStates;
    int nChannelNum;
    int nMaxChannelNum; /* capacity of a caller's array at pstuChannelStates */
    int emConnState;
    int emHomeState;
    char szICCIDEx[256];
    uint8_t by3GState;
    uint8_t byWifiState;
    uint8_t byGpsState;
    uint8_t byBlackBoxState;
    int nCpuUsage;
    int nTemperature;
} __NET_SELFCHECK_INFO;

/* The typed configurations of CLIENT_GetConfig, CLIENT_SetConfig and
 * CLIENT_GetDevDefaultConfig (emCfgOpType): each names the record its
 * buffer holds, an array of them each with its dwSize set (the count is the
 * buffer's size over the first dwSize), its header, and the device's
 * configuration it reads or writes. Another type is refused with
 * CLIENT_ERR_NOT_SUPPORTED. C++ gives the type its 32-bit unsigned width, so
 * that any number cast to it is one. */
enum tagNET_EM_CFG_OPERATE_TYPE
#ifdef __cplusplus
    : uint32_t
#endif
{
    NET_EM_CFG_SNAP_MODE = 0, /* tagNET_SNAP_MODE (DeviceConfigSdk.h), "SnapMode". */
    NET_EM_CFG_DEV_CAR_COACH = 1, /* tagNET_DEV_CAR_COACH_INFO (DeviceConfigSdk.h), "DevCarCoach". */
    /* tagNET_YUEQING_SUPPLYLIGHTING_INFO (DeviceConfigSdk.h), "YueQingSupplyLighting". */
    NET_EM_CFG_YUEQING_SUPPLYLIGHTING = 2,
    NET_EM_CFG_MEDIA_GLOBAL = 3, /* tagNET_MEDIA_GLOBAL_INFO (DeviceConfigSdk.h), "MediaGlobal". */
    NET_EM_CFG_OSD_CHANNEL_TITLE = 1000, /* tagNET_OSD_CHANNEL_TITLE (EncodeConfigSdk.h), "VideoWidget". */
    NET_EM_CFG_OSD_TIME_TITLE = 1001, /* tagNET_OSD_TIME_TITLE (EncodeConfigSdk.h), "VideoWidget". */
    NET_EM_CFG_OSD_CUSTOM_TITLE = 1002, /* tagNET_OSD_CUSTOM_TITLE (EncodeConfigSdk.h), "VideoWidget". */
    /* tagNET_OSD_CUSTOM_TITLE_TEXT_ALIGN (EncodeConfigSdk.h), "VideoWidget". */
    NET_EM_CFG_OSD_CUSTOM_TITLE_TEXT_ALIGN = 1003,
    NET_EM_CFG_OSD_COMM = 1004, /* tagNET_OSD_COMM_INFO (EncodeConfigSdk.h), "VideoWidget". */
    NET_EM_CFG_OSD_PTZZOOM = 1005, /* tagNET_OSD_PTZZOOM_INFO (EncodeConfigSdk.h), "VideoWidget". */
    NET_EM_CFG_OSD_GPS_TITLE = 1006, /* tagNET_OSD_GPS_TITLE (EncodeConfigSdk.h), "VideoWidget". */
    /* tagNET_OSD_NUMBER_STATPLAN (DeviceConfigSdk.h), "VideoWidgetNumberPlan". */
    NET_EM_CFG_OSD_NUMBER_STATPLAN = 1007,
    NET_EM_CFG_ENCODE_VIDEO = 1100, /* tagNET_ENCODE_VIDEO_INFO (EncodeConfigSdk.h), "Encode". */
    NET_EM_CFG_ENCODE_VIDEO_PACK = 1101, /* tagNET_ENCODE_VIDEO_PACK_INFO (EncodeConfigSdk.h), "Encode". */
    NET_EM_CFG_ENCODE_VIDEO_SVC = 1102, /* tagNET_ENCODE_VIDEO_SVC_INFO (EncodeConfigSdk.h), "Encode". */
    NET_EM_CFG_ENCODE_VIDEO_PROFILE = 1103, /* tagNET_ENCODE_VIDEO_PROFILE_INFO (EncodeConfigSdk.h), "Encode". */
    /* tagNET_ENCODE_AUDIO_COMPRESSION_INFO (EncodeConfigSdk.h), "Encode". */
    NET_EM_CFG_ENCODE_AUDIO_COMPRESSION = 1104,
    NET_EM_CFG_ENCODE_AUDIO = 1105, /* tagNET_ENCODE_AUDIO_INFO (EncodeConfigSdk.h), "Encode". */
    NET_EM_CFG_ENCODE_SNAP = 1106, /* tagNET_ENCODE_SNAP_INFO (EncodeConfigSdk.h), "Encode". */
    NET_EM_CFG_ENCODE_SNAP_TIME = 1107, /* tagNET_ENCODE_SNAP_TIME_INFO (EncodeConfigSdk.h), "Encode". */
    /* tagNET_ENCODE_CHANNELTITLE_INFO (TalkSdk.h), "ChannelTitle" or "VideoIn". */
    NET_EM_CFG_ENCODE_CHANNELTITLE = 1108,
    NET_EM_CFG_ENCODE_AUDIO_SOURCE = 1200, /* tagNET_ENCODE_AUDIO_SOURCE_INFO (TalkSdk.h), "AudioInput". */
    NET_EM_CFG_AUDIOIN_DENOISE = 1201, /* tagNET_AUDIOIN_DENOISE_INFO (TalkSdk.h), "AudioInDenoise". */
    NET_EM_CFG_AUDIOIN_VOLUME = 1202, /* tagNET_AUDIOIN_VOLUME_INFO (TalkSdk.h), "AudioInputVolume". */
    NET_EM_CFG_AUDIOOUT_VOLUME = 1203, /* tagNET_AUDIOOUT_VOLUME_INFO (TalkSdk.h), "AudioOutputVolume". */
    /* tagNET_VIDEOIN_SWITCH_MODE_INFO (VideoInConfigSdk.h), "VideoInMode" or "VideoInOptions". */
    NET_EM_CFG_VIDEOIN_SWITCH_MODE = 1300,
    /* tagNET_VIDEOIN_COLOR_INFO (VideoInConfigSdk.h), "VideoColor" and "VideoInOptions". */
    NET_EM_CFG_VIDEOIN_COLOR = 1301,
    /* tagNET_VIDEOIN_IMAGE_INFO (VideoInConfigSdk.h), "VideoImageControl" or "VideoInOptions". */
    NET_EM_CFG_VIDEOIN_IMAGE = 1302,
    /* tagNET_VIDEOIN_STABLE_INFO (VideoInConfigSdk.h), "VideoImageControl" or "VideoInPreviewOptions". */
    NET_EM_CFG_VIDEOIN_STABLE = 1303,
    /* tagNET_VIDEOIN_IRISAUTO_INFO (VideoInConfigSdk.h), "VideoInExposure" or "VideoInOptions". */
    NET_EM_CFG_VIDEOIN_IRISAUTO = 1304,
    /* tagNET_VIDEOIN_IMAGEENHANCEMENT_INFO (VideoInConfigSdk.h), "ImageEnhancement". */
    NET_EM_CFG_VIDEOIN_IMAGEENHANCEMENT = 1305,
    /* tagNET_VIDEOIN_EXPOSURE_NORMAL_INFO (VideoInConfigSdk.h), "VideoInExposure" or "VideoInOptions". */
    NET_EM_CFG_VIDEOIN_EXPOSURE_NORMAL = 1306,
    /* tagNET_VIDEOIN_EXPOSURE_OTHER_INFO (VideoInConfigSdk.h), "VideoInExposure". */
    NET_EM_CFG_VIDEOIN_EXPOSURE_OTHER = 1307,
    /* tagNET_VIDEOIN_EXPOSURE_SHUTTER_INFO (VideoInConfigSdk.h), "VideoInOptions". */
    NET_EM_CFG_VIDEOIN_EXPOSURE_SHUTTER = 1308,
    /* tagNET_VIDEOIN_BACKLIGHT_INFO (VideoInConfigSdk.h), "VideoInBacklight" or "VideoInOptions". */
    NET_EM_CFG_VIDEOIN_BACKLIGHT = 1309,
    NET_EM_CFG_VIDEOIN_INTENSITY = 1310, /* tagNET_VIDEOIN_INTENSITY_INFO (VideoInConfigSdk.h), "VideoInBacklight". */
    NET_EM_CFG_VIDEOIN_LIGHTING = 1311, /* tagNET_VIDEOIN_LIGHTING_INFO (VideoInConfigSdk.h), "Lighting". */
    NET_EM_CFG_VIDEOIN_DEFOG = 1312, /* tagNET_VIDEOIN_DEFOG_INFO (VideoInConfigSdk.h), "VideoInDefog". */
    /* tagNET_VIDEOIN_FOCUSMODE_INFO (VideoInConfigSdk.h), "VideoInFocus" or "VideoInOptions". */
    NET_EM_CFG_VIDEOIN_FOCUSMODE = 1313,
    NET_EM_CFG_VIDEOIN_FOCUSVALUE = 1314, /* tagNET_VIDEOIN_FOCUSVALUE_INFO (VideoInConfigSdk.h), "VideoInFocus". */
    /* tagNET_VIDEOIN_WHITEBALANCE_INFO (VideoInConfigSdk.h), "VideoInWhiteBalance" or "VideoInOptions". */
    NET_EM_CFG_VIDEOIN_WHITEBALANCE = 1315,
    /* tagNET_VIDEOIN_DAYNIGHT_INFO (VideoInConfigSdk.h), "VideoInDayNight" or "VideoInOptions". */
    NET_EM_CFG_VIDEOIN_DAYNIGHT = 1316,
    /* tagNET_VIDEOIN_DAYNIGHT_ICR_INFO (VideoInConfigSdk.h), "VideoInDayNight". */
    NET_EM_CFG_VIDEOIN_DAYNIGHT_ICR = 1317,
    /* tagNET_VIDEOIN_SHARPNESS_INFO (VideoInConfigSdk.h), "VideoInSharpness" or "VideoInPreviewOptions". */
    NET_EM_CFG_VIDEOIN_SHARPNESS = 1318,
    NET_EM_CFG_VIDEOIN_DENOISE = 1319, /* tagNET_VIDEOIN_DENOISE_INFO (VideoInConfigSdk.h), "VideoInDenoise". */
    /* tagNET_VIDEOIN_3D_DENOISE_INFO (VideoInConfigSdk.h), "VideoInDenoise" or "VideoInPreviewOptions". */
    NET_EM_CFG_VIDEOIN_3D_DENOISE = 1320,
    NET_EM_CFG_ENCODEPLAN = 1400, /* tagNET_ENCODE_PLAN_INFO (EncodeConfigSdk.h): CLIENT_GetDevDefaultConfig only. */
    NET_EM_CFG_ALARM_SOUND = 1500, /* tagNET_ALARM_SOUND_INFO (TalkSdk.h), "AlarmSound". */
    NET_EM_CFG_NETAPP_ACCESSPOINT = 1600, /* tagNET_NETAPP_ACCESSPOINT (AccessControlSdk.h), "AccessPoint". */
    NET_EM_CFG_NAS = 1700, /* tagNET_NAS_INFO (NetworkConfigSdk.h), "NAS". */
    NET_EM_CFG_PPPOE = 1701, /* tagNET_PPPOE_INFO (NetworkConfigSdk.h), "PPPoE". */
    NET_EM_CFG_EMAIL = 1702, /* tagNET_EMAIL_INFO (NetworkConfigSdk.h), "Email". */
    NET_EM_CFG_DDNS = 1703, /* tagNET_DDNS_INFO (NetworkConfigSdk.h), "DDNS". */
    NET_EM_CFG_PROTOCOLS_MANAGER = 1800, /* tagNET_PROTOCOLS_MANAGER (RecordConfigSdk.h), "ProtocolsManager". */
    NET_EM_CFG_SCADA_DEVICEINFO = 1801, /* tagNET_SCADA_DEVICEINFO_CFG (PointStateSdk.h), "DeviceInfoCfg". */
    NET_EM_CFG_NETAPP_LINK_LAYER_VPN = 1900, /* tagNET_NETAPP_LINK_LAYER_VPN (RecordConfigSdk.h), "LinkLayerVPN". */
    NET_EM_CFG_VSP_CHINA_TOWER = 2000, /* tagNET_VSP_CHINA_TOWER (RecordConfigSdk.h), "VSP_ChinaTower". */
    /* tagNET_STEREO_CALIBRATE_INFO (DeviceConfigSdk.h), "StereoCalibrate"; read only. */
    NET_EM_CFG_STEREO_CALIBRATE = 2100,
    NET_EM_CFG_CALIBRATE_MATRIX = 2101, /* tagNET_MULTI_SENSOR_INFO (DeviceConfigSdk.h), "CalibrateMatrix". */
    NET_EM_CFG_RADAR = 2200, /* tagDEV_RADAR_CONFIG (DeviceConfigSdk.h), "Radar". */
    NET_EM_CFG_VTH_PASSWORD = 2300, /* tagNET_CFG_VTH_PASSWORD_INFO (DeviceConfigSdk.h), "VTHPassword". */
};

CLIENT_SDK_API BOOL CLIENT_GetConfig(LLONG lLoginID, int emCfgOpType, int nChannelID, void* szOutBuffer,
                                     unsigned int dwOutBufferSize, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetConfig(LLONG lLoginID, int emCfgOpType, int nChannelID, void* szInBuffer,
                                     unsigned int dwInBufferSize, int waittime, int* restart);
CLIENT_SDK_API BOOL CLIENT_GetDevDefaultConfig(LLONG lLoginID, int emCfgOpType, int nChannelID, void* lpOutBuffer,
                                               unsigned int dwOutBufferSize, int nWaittime);

/* emType 0 only: the network resource statistics. */
CLIENT_SDK_API BOOL CLIENT_RPC_NetApp(LLONG lLoginID, int emType, const void* pstuIn, void* pstuOut, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_TransmitInfoDirectly(LLONG lLoginID, const struct tagNET_IN_TRANSMIT_DIRECTLY* pstInTransmit,
                                                struct tagNET_OUT_TRANSMIT_DIRECTLY* pstOutTransmit, int nWaittime);

typedef struct tagCFG_DELETEFILE {
    uint32_t dwSize;
} tagCFG_DELETEFILE;

/* Configuration names separated by "&&". */
typedef struct tagNET_CTRL_RESTORE_DEFAULT {
    uint32_t dwSize; /* 16 */
    const char* szCfgNames;
} tagNET_CTRL_RESTORE_DEFAULT;
typedef struct tagNET_CTRL_RESTORE_EXCEPT {
    uint32_t dwSize; /* 132 */
    char szCfgNames[128];
} tagNET_CTRL_RESTORE_EXCEPT;

/* Called with each change notification of the watched configuration. */
typedef void (*fConfigChangeCallBack)(long lAttachHandle, const char* szName, const char* szBuffer, int nBufferSize,
                                      void* dwUser);
typedef struct tagNET_IN_ATTACH_CONFIGCHANNGE {
    uint32_t dwSize; /* 32 */
    const char* szName;
    fConfigChangeCallBack cbNotify;
    void* dwUser;
} tagNET_IN_ATTACH_CONFIGCHANNGE;
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_ATTACH_CONFIGCHANNGE) == 32, "tagNET_IN_ATTACH_CONFIGCHANNGE");

/* The audio capability queries: the channel (and, for encoding, the stream
 * kind the instance is made for); "params" carries the channel. */
typedef struct tagNET_IN_AUDIO_ENCODE_CAPS {
    uint32_t dwSize;
    int nChannel;
    int emStream;
} tagNET_IN_AUDIO_ENCODE_CAPS;
typedef struct tagNET_IN_AUDIO_IN_CAPS {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_AUDIO_IN_CAPS;

/* The channel names the radar object; the query itself sends no parameters. */
typedef struct tagNET_IN_TRAFFICRADAR_VERSION {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_TRAFFICRADAR_VERSION;
typedef struct tagNET_OUT_TRAFFICRADAR_VERSION {
    uint32_t dwSize;
    char szVersion[32];
} tagNET_OUT_TRAFFICRADAR_VERSION;
typedef struct tagNET_IN_IVS_REMOTE_DEV_INFO {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_IVS_REMOTE_DEV_INFO;
typedef struct tagNET_OUT_IVS_REMOTE_DEV_INFO {
    uint32_t dwSize;
    int nPort;
    char szAddress[64];
    char szUserName[64];
    char szPassword[64];
    char szMachineAddress[128];
} tagNET_OUT_IVS_REMOTE_DEV_INFO;
typedef struct tagNET_IN_EXTERNALSENSOR_CAPS {
    uint32_t dwSize;
} tagNET_IN_EXTERNALSENSOR_CAPS;
typedef struct tagNET_OUT_EXTERNALSENSOR_CAPS {
    uint32_t dwSize;
    int bSupport;
    int emNetworkingMode; /* 1 "RS-485", 2 "RFID", 0 any other */
    uint32_t nChannel;
} tagNET_OUT_EXTERNALSENSOR_CAPS;
typedef struct tagNET_IN_POS_GETCAPS {
    uint32_t dwSize;
} tagNET_IN_POS_GETCAPS;
typedef struct tagNET_OUT_POS_GETCAPS {
    uint32_t dwSize;
    int emConnectType[10]; /* 1 "Net", 2 "RS232", 3 "RS485" */
    int nConnectTypeNum;
    int emProtocol[10]; /* 1 "NONE", 2 "POS" */
    int nProtocolNum;
    int nMaxNum;
    int bSupportPosRecord;
} tagNET_OUT_POS_GETCAPS;
typedef struct tagNET_IN_USER_MNG_GETCAPS {
    uint32_t dwSize;
} tagNET_IN_USER_MNG_GETCAPS;
typedef struct tagNET_OUT_USER_MNG_GETCAPS {
    uint32_t dwSize;
    int bAccountLimitation;
    int bIndividualAccessFilter;
    uint32_t nMaxPageSize;
    uint32_t dwLimit1;
    uint32_t dwLimit0;
    char szType[128];
    char szCharList[128];
    int nCombine;
} tagNET_OUT_USER_MNG_GETCAPS;
typedef struct tagNET_IN_FACEBOARD_CAPS {
    uint32_t dwSize;
} tagNET_IN_FACEBOARD_CAPS;

/* Units: 0 centigrade, 1 fahrenheit, 2 kelvin, 3 any other name. */
typedef struct tagNET_OUT_FACEBOARD_CAPS {
    uint32_t dwSize;
    int bHasBattery;
    int bPowerVoltageDetect;
    int bSupportTemperatures;
    int bSupportOSDTemperatureUnit;
    int nOSDTemperatureUnitNum;
    int emOSDTemperatureUnit[8];
} tagNET_OUT_FACEBOARD_CAPS;
typedef struct tagRANGE {
    float fMax;
    float fMin;
    int bHasStep;
    float fStep;
    int bHasDefault;
    float fDefault;
    char byReserved[32];
} tagRANGE;

#endif /* STROVIN_DEVICESDK_CONFIGSDK_H */
