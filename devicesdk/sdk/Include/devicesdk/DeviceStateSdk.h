/* Device states by type: CLIENT_QueryDevState and CLIENT_QueryRemotDevState
 * fill pBuf (nBufLen bytes) with the output the state type names and set
 * *pRetLen to the bytes written. An output record that starts with its
 * 32-bit dwSize is versioned: set its dwSize (and that of every item of an
 * array of them) before the call. A buffer shorter than the type's output
 * is refused (CLIENT_ERR_INVALID_PARAM or CLIENT_ERR_BUFFER_TOO_SMALL). Another type is refused with
 * CLIENT_ERR_INVALID_PARAM; 0x1565 to 0x1567 give CLIENT_ERR_NOT_SUPPORTED. */
#ifndef STROVIN_DEVICESDK_DEVICESTATESDK_H
#define STROVIN_DEVICESDK_DEVICESTATESDK_H

#include "devicesdk/SdkBase.h"

enum QX_DEVSTATE_TYPE {
    QX_DEVSTATE_ALARM_CHANNELS = 1, /* Alarm and channel state block, 56 or 136 bytes. */
    QX_DEVSTATE_RECORDING_STATES_16 = 2, /* 16 state bytes. */
    QX_DEVSTATE_RECORDING = 3, /* One recording byte per channel. */
    QX_DEVSTATE_DISKS = 4, /* Disk block, 388 or 3076 bytes (at least 388). */
    QX_DEVSTATE_LOAD = 5, /* Three load values, 12 bytes. */
    QX_DEVSTATE_CHANNEL_VALUES = 6, /* One 32-bit value per channel. */
    QX_DEVSTATE_CONNECTIONS = 7, /* The connected addresses (at least 4 bytes). */
    QX_DEVSTATE_PROTOCOL_VERSION = 8, /* The protocol version, 32-bit. */
    QX_DEVSTATE_TALK_FORMATS = 9, /* QXDEV_TALKFORMAT_LIST, 4932 bytes. */
    QX_DEVSTATE_STORAGE_UNITS = 10, /* Storage units, 3076 bytes. */
    QX_DEVSTATE_BURNERS = 11, /* Burner devices, 1796 bytes. */
    QX_DEVSTATE_UNIT_STATUS = 12, /* The status block, 48 bytes, of the unit whose number *pRetLen holds on entry. */
    QX_DEVSTATE_DEVICE_TEXT_12 = 13, /* The device's answer as it sends it. */
    QX_DEVSTATE_DEVICE_TEXT_16 = 14, /* The device's answer as it sends it (at least 136 bytes). */
    QX_DEVSTATE_SOFTWARE = 15, /* Device and software information, 1004 bytes. */
    QX_DEVSTATE_LANGUAGES = 16, /* The language list, 256 bytes. */
    QX_DEVSTATE_VIDEO_STANDARDS = 17, /* Video standards and serial data, 280 bytes. */
    QX_DEVSTATE_TWO_TEXTS = 18, /* Two texts, 384 bytes. */
    QX_DEVSTATE_NET_USERS = 19, /* QXDEV_TOTAL_NET_STATE, 42116 bytes. */
    QX_DEVSTATE_DEVICE_TEXT = 20, /* The device's text. */
    QX_DEVSTATE_SNAPSHOT_CAPS = 21, /* Snapshot capabilities, 5508 bytes. */
    QX_DEVSTATE_RECORDING_TIMES = 22, /* The recording time range, 176 bytes. */
    /* The mobile network state, 280 bytes, of the interface *pRetLen holds on entry. */
    QX_DEVSTATE_MOBILE_NETWORK = 23,
    QX_DEVSTATE_BACKUP_FLAG = 24, /* The backup flag, 32-bit. */
    QX_DEVSTATE_DEVICE_NAMES = 25, /* Device names, 516 bytes. */
    QX_DEVSTATE_STORAGE_BY_NAME = 26, /* A storage device by name, 172 bytes. */
    QX_DEVSTATE_STORAGE_SPACE = 27, /* A storage device's space by name, 40 bytes. */
    QX_DEVSTATE_TRADE_TYPES = 28, /* Trade and exception types, 131080 bytes. */
    QX_DEVSTATE_SIP_REGISTRATION = 29, /* The SIP registration of each channel, 132 bytes. */
    QX_DEVSTATE_WIFI = 30, /* The Wi-Fi state, 1552 bytes. */
    QX_DEVSTATE_TEST_1 = 31, /* A test result, 36 bytes. */
    QX_DEVSTATE_DISK_SMART = 32, /* Disks' SMART information, 6496 bytes. */
    QX_DEVSTATE_TEST_2 = 33, /* A test result, 36 bytes. */
    QX_DEVSTATE_CHANNEL_BYTES = 34, /* One state byte per channel. */
    QX_DEVSTATE_MODULE_VERSIONS = 35, /* Sub-module versions, 8452 bytes. */
    QX_DEVSTATE_DISK_DAMAGE = 36, /* Disk damage levels, 144 bytes. */
    QX_DEVSTATE_REMOTE_DEVICE_TYPES = 37, /* Remote device types, 132 bytes. */
    QX_DEVSTATE_ON_OFF = 38, /* An on/off state, 32 bytes. */
    QX_DEVSTATE_STATE_BYTE = 39, /* One state byte. */
    QX_DEVSTATE_TEST_3 = 40, /* A test result inside a 476-byte block. */
    QX_DEVSTATE_STATE_BLOCK_32 = 41, /* A state byte in 32 bytes. */
    QX_DEVSTATE_STORAGE_STRATEGIES = 42, /* Storage strategies, 76 bytes each. */
    QX_DEVSTATE_THREE_TEXTS = 43, /* Three texts, 160 bytes. */
    QX_DEVSTATE_SPEED = 44, /* The speed state, 104 bytes. */
    QX_DEVSTATE_VIDEO_STANDARDS_EX = 45, /* Extended video standards, 952 bytes. */
    QX_DEVSTATE_SYSTEM_37 = 46, /* 256 bytes as the device sends them. */
    QX_DEVSTATE_NUMBERED_TEXTS = 47, /* Ten numbered texts, 6444 bytes. */
    QX_DEVSTATE_SYSTEM_39 = 48, /* 1024 bytes. */
    QX_DEVSTATE_HARD_KEYS = 49, /* The hard key state, 68 bytes. */
    QX_DEVSTATE_ISCSI_PATHS = 50, /* ISCSI paths, 15364 bytes. */
    QX_DEVSTATE_SPLIT_MODES = 51, /* Split modes, 212 bytes. */
    QX_DEVSTATE_WIFI_CHANNELS = 52, /* Wi-Fi channels by country, 58628 bytes. */
    QX_DEVSTATE_DEVICE_VALUE = 53, /* A 32-bit value. */
    QX_DEVSTATE_PTZ_LOCATION = 54, /* QX_PTZ_LOCATION_INFO, 1028 bytes, of the remote channel. */
    QX_DEVSTATE_PRESET_OBJECTS = 55, /* Preset object counts, 4740 bytes. */
    QX_DEVSTATE_STORAGE_GROUPS = 56, /* Storage groups, 3268 bytes. */
    QX_DEVSTATE_REMOTE_SERVER_TEST = 57, /* A remote server test, 1128 bytes. */
    QX_DEVSTATE_REMOTE_CHANNEL_LINK = 58, /* A remote channel's link state, a record with its size first. */
    QX_DEVSTATE_EVENT_DATA = 59, /* Event data, 12 bytes, its size first. */
    QX_DEVSTATE_CHANNEL_LIST = 60, /* A channel list, 164 bytes. */
    QX_DEVSTATE_ALARM_INPUTS = 62, /* Alarm input states, a 264-byte block with its size first. */
    QX_DEVSTATE_CHANNEL_ALARMS_3 = 63, /* Channel alarm states, a 264-byte block with its size first. */
    QX_DEVSTATE_CHANNEL_ALARMS_2 = 64, /* Channel alarm states, a 264-byte block with its size first. */
    QX_DEVSTATE_CHANNEL_ALARM_DETAILS = 65, /* Channel alarm details, 16 bytes each. */
    QX_DEVSTATE_VEHICLE = 66, /* Vehicle information, 20144 bytes. */
    QX_DEVSTATE_CHANNEL_ALARMS_4 = 67, /* Channel alarm states, a 264-byte block with its size first. */
    QX_DEVSTATE_MOBILE_MODULES = 68, /* QXDEV_VEHICLE_3GMODULE, ten records of their size. */
    QX_DEVSTATE_NET_INTERFACES = 69, /* 64 tagQXDEV_NETINTERFACE_INFO. */
    QX_DEVSTATE_PIP_CHANNELS = 70, /* Picture-in-picture channels, 4 bytes each. */
    QX_DEVSTATE_COMPOSITE_CHANNELS = 71, /* Composite channels (at least 200 bytes). */
    QX_DEVSTATE_WHOLE_RECORDING = 72, /* The whole recording state, 32-bit. */
    QX_DEVSTATE_WHOLE_ENCODING = 73, /* The whole encoding state, 32-bit. */
    QX_DEVSTATE_DISK_RECORDING_TIMES = 74, /* Recording times per disk, 164 bytes each. */
    QX_DEVSTATE_BURNER_DOOR = 75, /* tagNET_DEVSTATE_BURNERDOOR. */
    QX_DEVSTATE_DATA_CHECK = 76, /* tagNET_DEVSTATE_DATA_CHECK. */
    QX_DEVSTATE_ALARM_IN_CHANNELS = 79, /* An array of tagNET_ALARM_IN_CHANNEL. */
    QX_DEVSTATE_ALARM_CHANNEL_COUNT = 80, /* tagNET_ALARM_CHANNEL_COUNT. */
    QX_DEVSTATE_PTZ_VIEW_RANGE = 81, /* tagQX_OUT_PTZ_VIEW_RANGE_STATUS of the remote channel. */
    QX_DEVSTATE_CHANNEL_COUNT = 82, /* tagNET_DEV_CHN_COUNT_INFO. */
    QX_DEVSTATE_RTSP_URLS = 83, /* tagNET_DEV_RTSPURL_LIST. */
    QX_DEVSTATE_DEVICE_BYTE = 84, /* One byte. */
    QX_DEVSTATE_SERIAL_PORTS = 85, /* The serial port count. */
    QX_DEVSTATE_RECORD_STATE_DETAILS = 86, /* An array of tagNET_RECORD_STATE_DETAIL. */
    QX_DEVSTATE_PTZ_PRESETS = 87, /* tagNET_PTZ_PRESET_LIST of the remote channel. */
    QX_DEVSTATE_EXTERNAL_DEVICES = 88, /* An array of tagNET_EXTERNAL_DEVICE. */
    QX_DEVSTATE_UPGRADE_STATE = 89, /* tagQXDEV_UPGRADE_STATE_INFO, 1160 bytes. */
    QX_DEVSTATE_MULTI_PLAYBACK_SPLIT_CAPS = 90, /* tagNET_MULTIPLAYBACK_SPLIT_CAP. */
    QX_DEVSTATE_BURN_SESSIONS = 91, /* The burn session count, 32-bit. */
    QX_DEVSTATE_LOCK_INFRARED = 92, /* State, lock and infrared values, 16 bytes. */
    QX_DEVSTATE_PTZ_ZOOM = 94, /* tagQX_OUT_PTZ_ZOOM_INFO of the remote channel. */
    QX_DEVSTATE_POWER_STATUS = 338, /* tagQX_POWER_STATUS. */
    QX_DEVSTATE_ALARM_CHANNELS_STATE = 339, /* The alarm module's channel states. */
    QX_DEVSTATE_ALARM_KEYBOARDS = 340, /* The alarm keyboard count. */
    QX_DEVSTATE_EX_ALARM_CHANNELS = 341, /* The extension alarm channels. */
    QX_DEVSTATE_BYPASS_MODE = 342, /* The bypass modes. */
    QX_DEVSTATE_ACTIVATED_DEFENCE_AREAS = 343, /* The activated defence areas. */
    QX_DEVSTATE_RECORDSET = 344, /* tagNET_CTRL_RECORDSET_PARAM: one record of a record set. */
    QX_DEVSTATE_DOOR_STATUS = 345, /* tagNET_DOOR_STATUS_INFO. */
    QX_DEVSTATE_REMOTE_CHANNEL = 0x1000, /* A remote channel's state, 12 bytes. */
    QX_DEVSTATE_REMOTE_CHANNEL_ACTION = 0x1001, /* A remote channel's start or stop, 296 bytes. */
    QX_DEVSTATE_ANALOG_ALARM_CHANNELS = 0x1560, /* The analog alarm channels. */
    QX_DEVSTATE_SENSORS = 0x1561, /* The sensor list. */
    QX_DEVSTATE_ALARM_CHANNELS_EX = 0x1562, /* The alarm channels. */
    QX_DEVSTATE_ALARM_SUBSYSTEM_ACTIVE = 0x1563, /* An alarm subsystem's active state. */
    QX_DEVSTATE_AIRCONDITION = 0x1564, /* tagNET_GET_AIRCONDITION_STATE. */
    QX_DEVSTATE_CLUSTER = 0x1568, /* tagNET_CLUSTER_STATE_INFO. */
    QX_DEVSTATE_SCADA_POINTS = 0x1569, /* tagNET_SCADA_POINT_LIST_INFO. */
    QX_DEVSTATE_SCADA = 0x156A, /* tagNET_SCADA_INFO. */
    QX_DEVSTATE_SCADA_CAPS = 0x156B, /* tagNET_SCADA_CAPS. */
    QX_DEVSTATE_LOWRATEWPAN_CODE_COUNT = 0x156C, /* tagNET_GET_CODEID_COUNT. */
    QX_DEVSTATE_LOWRATEWPAN_CODES = 0x156D, /* tagNET_GET_CODEID_LIST. */
    QX_DEVSTATE_ANALOG_ALARM_DATA = 0x156E, /* tagNET_GET_ANALOGALARM_DATA. */
    QX_DEVSTATE_VTP_CALL_STATE = 0x156F, /* tagNET_GET_VTP_CALLSTATE. */
    QX_DEVSTATE_SCADA_BY_ID = 0x1570, /* tagNET_SCADA_INFO_BY_ID. */
    QX_DEVSTATE_SCADA_DEVICES = 0x1571, /* tagNET_SCADA_DEVICE_LIST. */
    QX_DEVSTATE_RECORDSET_EX = 0x1572, /* tagNET_CTRL_RECORDSET_PARAM: one record, fingerprints apart. */
    QX_DEVSTATE_MONITOR_WALL_TV_INFO = 0x1574, /* tagNET_CTRL_MONITORWALL_TVINFO. */
    QX_DEVSTATE_POS = 0x1575, /* tagNET_POS_ALL_INFO. */
    QX_DEVSTATE_ROADS = 0x1576, /* tagNET_ROAD_LIST_INFO. */
    QX_DEVSTATE_HEAT_MAP = 0x1577, /* tagNET_QUERY_HEAT_MAP. */
    QX_DEVSTATE_WORK_STATE = 0x1578, /* tagNET_QUERY_WORK_STATE. */
    QX_DEVSTATE_WIRELESS_DEVICE = 0x1579, /* tagNET_GET_WIRELESS_DEVICE_STATE. */
    QX_DEVSTATE_REDUNDANT_POWER = 0x157A, /* tagNET_GET_REDUNDANCE_POWER_INFO. */
};

CLIENT_SDK_API BOOL CLIENT_QueryDevState(LLONG lLoginID, int nType, char* pBuf, int nBufLen, int* pRetLen,
                                         int waittime);
/* The same for a remote channel: QX_DEVSTATE_PTZ_LOCATION, _PTZ_VIEW_RANGE,
 * _PTZ_PRESETS, _PTZ_ZOOM, _REMOTE_CHANNEL and _REMOTE_CHANNEL_ACTION use
 * nChannelID. */
CLIENT_SDK_API BOOL CLIENT_QueryRemotDevState(LLONG lLoginID, int nType, int nChannelID, char* pBuf, int nBufLen,
                                              int* pRetLen, int waittime);

#endif
