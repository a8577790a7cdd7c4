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

/* The outputs of the state types that no other family holds. Texts are
 * NUL-padded; counts say how many entries of an array are filled; reserved
 * bytes carry nothing. A record that starts with dwSize is versioned as
 * above. */

/* QX_DEVSTATE_ALARM_CHANNELS: the long form, for a buffer of 136 bytes or
 * more; each state byte is 1 or 0, counts at most 32. */
typedef struct QXDEV_ALARM_CHANNEL_STATE {
    int nChannelNum;
    int nAlarmInNum;
    uint8_t byAlarmInState[32];
    uint8_t byChannelState[32];
    uint8_t byChannelStateEx[32];
    uint8_t byReserved[32];
} QXDEV_ALARM_CHANNEL_STATE;
/* The short form, for a buffer of 56 to 135 bytes: counts at most 16. */
typedef struct QXDEV_ALARM_CHANNEL_STATE_16 {
    int nChannelNum;
    int nAlarmInNum;
    uint8_t byAlarmInState[16];
    uint8_t byChannelState[16];
    uint8_t byChannelStateEx[16];
} QXDEV_ALARM_CHANNEL_STATE_16;

/* QX_DEVSTATE_UNIT_STATUS: one unit's status block. */
typedef struct QXDEV_UNIT_STATUS {
    uint8_t byFlag;
    uint8_t byValues[3];
    int nYear; /* years as the device counts them, no base added */
    int nMonth;
    int nDay;
    int nHour;
    int nMinute;
    int nSecond;
    int nValues[4];
    uint16_t wStatus;
    uint16_t wValue;
} QXDEV_UNIT_STATUS;

/* QX_DEVSTATE_ALARM_INPUTS, _CHANNEL_ALARMS_2, _3 and _4: word g holds the
 * states of inputs or channels 32 g to 32 g + 31 as bits. */
typedef struct QXDEV_ALARM_GROUP_STATE {
    uint32_t dwSize;
    int nCount;
    uint32_t dwGroupStates[64];
} QXDEV_ALARM_GROUP_STATE;

/* QX_DEVSTATE_CHANNEL_ALARM_DETAILS: one record per channel. */
typedef struct QXDEV_CHANNEL_ALARM_DETAIL {
    uint32_t dwSize; /* 16 */
    int nChannel;
    int bAlarm;
    int nLevel;
} QXDEV_CHANNEL_ALARM_DETAIL;

/* QX_DEVSTATE_REMOTE_CHANNEL. */
typedef struct QXDEV_REMOTE_CHANNEL_STATE {
    uint32_t dwSize;
    int nChannel;
    int nState;
} QXDEV_REMOTE_CHANNEL_STATE;

/* QX_DEVSTATE_REMOTE_CHANNEL_ACTION: the channel's last start (0) or stop (1). */
typedef struct QXDEV_REMOTE_CHANNEL_ACTION {
    int nChannel;
    int nAction; /* 0 start, 1 stop, -1 another */
    int nYear;
    int nMonth;
    int nDay;
    int nHour;
    int nMinute;
    int nSecond;
    char szIP[260];
    uint8_t byReserved[4];
} QXDEV_REMOTE_CHANNEL_ACTION;

/* QX_DEVSTATE_DISKS and _STORAGE_UNITS: one disk. */
typedef struct QXDEV_DISK_ENTRY {
    uint32_t dwVolume;
    uint32_t dwFreeSpace;
    uint8_t byState;
    uint8_t byAttributes[2];
    uint8_t byFlag;
} QXDEV_DISK_ENTRY;
/* The long form (256 disks); QX_DEVSTATE_DISKS gives it to a buffer of 3076
 * bytes or more. */
typedef struct QXDEV_DISK_STATE {
    int nDiskNum;
    QXDEV_DISK_ENTRY stuDisks[256];
} QXDEV_DISK_STATE;
/* The short form (32 disks), to a buffer of 388 to 3075 bytes. */
typedef struct QXDEV_DISK_STATE_32 {
    int nDiskNum;
    QXDEV_DISK_ENTRY stuDisks[32];
} QXDEV_DISK_STATE_32;

/* QX_DEVSTATE_RECORDING_TIMES: the oldest and newest recording. */
typedef struct QXDEV_RECORDING_TIME_RANGE {
    NET_TIME stuStart;
    NET_TIME stuEnd;
    uint8_t byReserved[128];
} QXDEV_RECORDING_TIME_RANGE;

/* QX_DEVSTATE_DISK_RECORDING_TIMES: one record per disk. */
typedef struct QXDEV_DISK_RECORDING_TIMES {
    NET_TIME stuStart;
    NET_TIME stuEnd;
    int bSecondRange;
    NET_TIME stuSecondStart;
    NET_TIME stuSecondEnd;
    uint8_t byAttributes[2]; /* as QXDEV_DISK_ENTRY's */
    uint8_t byReserved[62];
} QXDEV_DISK_RECORDING_TIMES;

/* QX_DEVSTATE_STORAGE_BY_NAME. */
typedef struct QXDEV_STORAGE_DEVICE {
    char szName[32];
    uint8_t byType;
    uint8_t byBus;
    uint8_t byReserved[2];
    uint32_t dwCapacity;
    uint32_t dwRemainSpace;
    char szDirectory[128];
} QXDEV_STORAGE_DEVICE;

/* QX_DEVSTATE_STORAGE_SPACE. */
typedef struct QXDEV_STORAGE_SPACE {
    char szName[32];
    uint32_t dwCapacity;
    uint32_t dwRemainSpace;
} QXDEV_STORAGE_SPACE;

/* QX_DEVSTATE_STORAGE_STRATEGIES: one record per strategy. */
typedef struct QXDEV_STORAGE_STRATEGY {
    int nStrategy;
    int nUpLimit;
    int nUsed;
    uint8_t byReserved[64];
} QXDEV_STORAGE_STRATEGY;

/* QX_DEVSTATE_STORAGE_GROUPS. */
typedef struct QXDEV_STORAGE_GROUP {
    char szName[16];
    uint8_t byType;
    uint8_t byStatus;
    uint8_t byReserved1[2];
    int nMemberNum; /* at most 16 */
    int nMembers[32];
    int nCapacity;
    int nRemainSpace;
    int nTank;
    uint8_t byReserved2[32];
} QXDEV_STORAGE_GROUP;
typedef struct QXDEV_STORAGE_GROUPS {
    int nGroupNum;
    QXDEV_STORAGE_GROUP stuGroups[16];
    uint8_t byReserved[128];
} QXDEV_STORAGE_GROUPS;

/* QX_DEVSTATE_SOFTWARE: what the device is and runs. */
typedef struct QXDEV_SOFTWARE_INFO {
    char szSerialNo[48];
    uint8_t byDeviceType;
    char szDeviceType[35];
    int nProtocolVersion;
    char szSoftwareVersion[128];
    uint32_t dwVersion; /* the device's attribute bytes 13, 12, 14, 15, high to low */
    char szInfo101[132]; /* the device's system information 101 */
    char szInfo102[132]; /* and 102 */
    char szHardwareVersion[128];
    uint8_t byReserved[392];
} QXDEV_SOFTWARE_INFO;

/* QX_DEVSTATE_LANGUAGES: each byte a language's number (0 "English",
 * 1 "SimpChinese", 2 "TradChinese", ... 37 "Bosnian"). */
typedef struct QXDEV_LANGUAGE_LIST {
    int nLanguageNum;
    uint8_t byLanguages[252];
} QXDEV_LANGUAGE_LIST;

/* QX_DEVSTATE_TWO_TEXTS: the two parts of the device's answer. */
typedef struct QXDEV_TWO_TEXTS {
    char szFirst[128];
    char szSecond[128];
    uint8_t byReserved[128];
} QXDEV_TWO_TEXTS;

/* QX_DEVSTATE_SNAPSHOT_CAPS: one entry per channel. */
typedef struct QXDEV_SNAPSHOT_CHANNEL_CAPS {
    int nValue;
    uint32_t dwSizeMask;
    int nFrequencyNum;
    uint8_t byFrequencies[128];
    int nModeNum;
    uint8_t byModes[16];
    int nFormatNum;
    uint8_t byFormats[16];
    int nQualityNum;
    uint8_t byQualities[160];
} QXDEV_SNAPSHOT_CHANNEL_CAPS;
typedef struct QXDEV_SNAPSHOT_CAPS {
    int nChannelNum;
    QXDEV_SNAPSHOT_CHANNEL_CAPS stuChannels[16];
} QXDEV_SNAPSHOT_CAPS;

/* QX_DEVSTATE_WIFI_CHANNELS. */
typedef struct QXDEV_WIFI_COUNTRY_CHANNELS {
    char szCountry[32];
    int nChannelNum; /* at most 32 */
    int nChannels[32];
    uint8_t byReserved[64];
} QXDEV_WIFI_COUNTRY_CHANNELS;
typedef struct QXDEV_WIFI_CHANNELS {
    int nCountryNum;
    QXDEV_WIFI_COUNTRY_CHANNELS stuCountries[257];
    uint8_t byReserved[28];
} QXDEV_WIFI_CHANNELS;

/* QX_DEVSTATE_VIDEO_STANDARDS: the device's video standards (bit 0 PAL,
 * bit 1 NTSC; 3 when it names another or does not say), the values and
 * flags of its encoding configuration, its stream area, and its serial
 * ports, one byte each at the port's number. */
typedef struct QXDEV_VIDEO_STANDARDS {
    uint32_t dwStandards;
    int nEncodeValues[2];
    uint32_t dwAreaFlags;
    uint8_t byArea[128];
    int nStreamValue;
    uint16_t wStreamValues[2];
    uint8_t bySerialPorts[32];
    uint8_t bySizeValue;
    uint8_t byReserved[95];
} QXDEV_VIDEO_STANDARDS;
/* QX_DEVSTATE_VIDEO_STANDARDS_EX: the same with three areas, each filled
 * when bit 1, 2 or 3 of dwAreaFlags is set, and three more values, each
 * filled when bit 1, 2 or 3 of dwMoreFlags is set. */
typedef struct QXDEV_VIDEO_STANDARDS_EX {
    uint32_t dwStandards;
    int nEncodeValues[2];
    uint32_t dwAreaFlags;
    uint8_t byAreas[3][256];
    int nStreamValue;
    uint16_t wStreamValues[2];
    uint8_t bySerialPorts[32];
    uint8_t bySizeValue;
    uint8_t byReserved1[3];
    uint32_t dwMoreFlags;
    int nMoreValues[3];
    uint8_t byReserved2[108];
} QXDEV_VIDEO_STANDARDS_EX;

/* QX_DEVSTATE_EVENT_DATA: set dwSize and nIndex; a traffic device's work
 * state comes back in nState. */
typedef struct QXDEV_EVENT_DATA {
    uint32_t dwSize; /* 12 */
    int nIndex;
    int nState;
} QXDEV_EVENT_DATA;

/* QX_DEVSTATE_MOBILE_NETWORK. */
typedef struct QXDEV_MOBILE_NETWORK_STATE {
    uint32_t dwSize; /* 280 */
    int nTDSCDMA;
    int nWCDMA;
    int nCDMA1x;
    int nEDGE;
    int nEVDO;
    int nNetType; /* 1 TD-SCDMA, 2 WCDMA, 3 CDMA1x, 4 EDGE, 5 EVDO, 6 TD-LTE; 0 none named */
    int nTDLTE;
    uint8_t byReserved[248];
} QXDEV_MOBILE_NETWORK_STATE;

/* QX_DEVSTATE_ON_OFF (0 off, 1 on, 2 forced on) and _STATE_BLOCK_32. */
typedef struct QXDEV_STATE_BYTE_BLOCK {
    uint8_t byState;
    uint8_t byReserved[31];
} QXDEV_STATE_BYTE_BLOCK;

/* QX_DEVSTATE_THREE_TEXTS: a driver check. */
typedef struct QXDEV_DRIVER_CHECK {
    char szInfoType[32];
    char szCheckInfo[32];
    char szDriverNo[32];
    uint8_t byReserved[64];
} QXDEV_DRIVER_CHECK;

/* QX_DEVSTATE_SPEED. */
typedef struct QXDEV_SPEED_STATE {
    char szSpeedAlarm[32];
    int nSpeedLimit;
    int nSpeed;
    char szCrossingID[32];
    uint8_t byReserved[32];
} QXDEV_SPEED_STATE;

/* QX_DEVSTATE_NUMBERED_TEXTS. */
typedef struct QXDEV_NUMBERED_TEXT {
    int nNumber;
    char szText[640];
} QXDEV_NUMBERED_TEXT;
typedef struct QXDEV_NUMBERED_TEXTS {
    int nTextNum;
    QXDEV_NUMBERED_TEXT stuTexts[10];
} QXDEV_NUMBERED_TEXTS;

/* QX_DEVSTATE_ISCSI_PATHS. */
typedef struct QXDEV_ISCSI_PATHS {
    int nPathNum;
    char szPaths[64][240];
} QXDEV_ISCSI_PATHS;

/* QX_DEVSTATE_PRESET_OBJECTS: entry c is channel c's. */
typedef struct QXDEV_PRESET_OBJECT_COUNT {
    int nPresetObjectNum;
    int nActualObjectNum;
    uint8_t byReserved[64];
} QXDEV_PRESET_OBJECT_COUNT;
typedef struct QXDEV_PRESET_OBJECTS {
    int nChannelNum; /* the channels the device listed */
    QXDEV_PRESET_OBJECT_COUNT stuChannels[65];
    uint8_t byReserved[56];
} QXDEV_PRESET_OBJECTS;

/* QX_DEVSTATE_REMOTE_CHANNEL_LINK: set dwSize (16 or more) and nChannelID;
 * the members after nPoEPort are filled as far as dwSize reaches. */
typedef struct QXDEV_REMOTE_CHANNEL_LINK {
    uint32_t dwSize;
    int nChannelID;
    int nLinkState; /* 0 not connected, 1 connecting, 2 connected */
    int nPoEPort;
    char szDeviceName[64];
    char szDeviceType[128];
    char szSystem[128];
    char szSerialNo[48];
    int nVideoInputs;
    int nAudioInputs;
    int nAlarmOutputs;
} QXDEV_REMOTE_CHANNEL_LINK;

/* QX_DEVSTATE_CHANNEL_LIST. */
typedef struct QXDEV_CHANNEL_LIST {
    int nChannelNum; /* at most 32 */
    uint8_t byChannels[32];
    uint8_t byReserved[128];
} QXDEV_CHANNEL_LIST;

/* QX_DEVSTATE_LOCK_INFRARED. */
typedef struct QXDEV_LOCK_INFRARED_STATE {
    int nReserved;
    int nState; /* 1 "Normal", 2 "Timeout", 3 "Emergencycall", 0 another */
    int nLock;
    int nInfrared;
} QXDEV_LOCK_INFRARED_STATE;

/* QX_DEVSTATE_DEVICE_NAMES. */
typedef struct QXDEV_DEVICE_NAMES {
    int nNameNum;
    char szNames[16][32];
} QXDEV_DEVICE_NAMES;

/* QX_DEVSTATE_TRADE_TYPES. */
typedef struct QXDEV_TRADE_TYPES {
    int nTradeTypeNum;
    int nExceptionTypeNum;
    char szTradeTypes[1024][64];
    char szExceptionTypes[1024][64];
} QXDEV_TRADE_TYPES;

/* QX_DEVSTATE_SIP_REGISTRATION: per channel 0 online, 1 offline, 2 SIP
 * invalid, 3 registering, 4 talking. */
typedef struct QXDEV_SIP_REGISTRATION {
    int nChannelNum;
    uint8_t byStates[128];
} QXDEV_SIP_REGISTRATION;

/* QX_DEVSTATE_WIFI: the link, its security type (0 "OPEN", 1 "RESTRICTE",
 * 2 "WEP", 3 "WPA", 4 "WPA2", 5 "WPA-PSK", 6 "WPA2-PSK") and encryption
 * (0 "OPEN", 1 "TKIP", 2 "WEP", 3 "AES", 4 "NONE", 5 "AUTO", 6 "SHARED"). */
typedef struct QXDEV_WIFI_STATE {
    char szSSID[128];
    int bEnable;
    int nSafeType;
    int nEncryption;
    int nStrength;
    char szHostIP[128];
    char szHostNetmask[128];
    char szHostGateway[128];
    int nPriority;
    int bDhcp;
    uint8_t byReserved[1016];
} QXDEV_WIFI_STATE;

/* QX_DEVSTATE_TEST_1 and _TEST_2. */
typedef struct QXDEV_TEST_RESULT {
    int nResult;
    uint8_t byReserved[32];
} QXDEV_TEST_RESULT;

/* QX_DEVSTATE_MODULE_VERSIONS. */
typedef struct QXDEV_MODULE_VERSION {
    char szModuleName[64];
    char szHardwareVersion[32];
    char szSoftwareVersion[32];
    uint8_t byReserved[128];
} QXDEV_MODULE_VERSION;
typedef struct QXDEV_MODULE_VERSIONS {
    int nModuleNum; /* at most 32 */
    QXDEV_MODULE_VERSION stuModules[32];
    uint8_t byReserved[256];
} QXDEV_MODULE_VERSIONS;

/* QX_DEVSTATE_HARD_KEYS. */
typedef struct QXDEV_HARD_KEY_STATE {
    int nState;
    uint8_t byReserved[64];
} QXDEV_HARD_KEY_STATE;

/* QX_DEVSTATE_REMOTE_SERVER_TEST: fill the server's members; the device's
 * verdict comes back in nResult and szMessage. */
typedef struct QXDEV_REMOTE_SERVER_TEST {
    char szProtocol[32];
    char szAddress[256];
    int nPort;
    char szHostName[256];
    char szUserName[64];
    char szPassword[288];
    int nResult;
    uint8_t byReserved[32];
    char szMessage[192];
} QXDEV_REMOTE_SERVER_TEST;

enum QX_DEVSTATE_TYPE {
    /* QXDEV_ALARM_CHANNEL_STATE, or QXDEV_ALARM_CHANNEL_STATE_16 for a buffer of 56 to 135 bytes. */
    QX_DEVSTATE_ALARM_CHANNELS = 1,
    QX_DEVSTATE_RECORDING_STATES_16 = 2, /* 16 bytes, each 1 or 0. */
    QX_DEVSTATE_RECORDING = 3, /* One byte per channel: 1 recording, 0 not. */
    /* QXDEV_DISK_STATE, or QXDEV_DISK_STATE_32 for a buffer of 388 to 3075 bytes. */
    QX_DEVSTATE_DISKS = 4,
    /* Three 32-bit values: 1 when the device is busy (else 0), then two load figures. */
    QX_DEVSTATE_LOAD = 5,
    QX_DEVSTATE_CHANNEL_VALUES = 6, /* One 32-bit value per channel (a buffer of 4 per channel). */
    /* A 32-bit count, then the connected IPv4 addresses (32-bit, network order) that fit. */
    QX_DEVSTATE_CONNECTIONS = 7,
    QX_DEVSTATE_PROTOCOL_VERSION = 8, /* The protocol version, 32-bit. */
    QX_DEVSTATE_TALK_FORMATS = 9, /* QXDEV_TALKFORMAT_LIST (TalkSdk.h). */
    QX_DEVSTATE_STORAGE_UNITS = 10, /* QXDEV_DISK_STATE. */
    QX_DEVSTATE_BURNERS = 11, /* QX_BURNING_DEVINFO (BurnSdk.h). */
    /* QXDEV_UNIT_STATUS of the unit whose number *pRetLen holds on entry. */
    QX_DEVSTATE_UNIT_STATUS = 12,
    QX_DEVSTATE_DEVICE_TEXT_12 = 13, /* The device's answer as it sends it, up to nBufLen bytes. */
    /* The device's answer as it sends it, up to nBufLen bytes (136 at least). */
    QX_DEVSTATE_DEVICE_TEXT_16 = 14,
    QX_DEVSTATE_SOFTWARE = 15, /* QXDEV_SOFTWARE_INFO. */
    QX_DEVSTATE_LANGUAGES = 16, /* QXDEV_LANGUAGE_LIST. */
    QX_DEVSTATE_VIDEO_STANDARDS = 17, /* QXDEV_VIDEO_STANDARDS. */
    QX_DEVSTATE_TWO_TEXTS = 18, /* QXDEV_TWO_TEXTS. */
    QX_DEVSTATE_NET_USERS = 19, /* QXDEV_TOTAL_NET_STATE (FieldPeripheralSdk.h). */
    QX_DEVSTATE_DEVICE_TEXT = 20, /* The device's name, NUL-terminated; *pRetLen its length. */
    QX_DEVSTATE_SNAPSHOT_CAPS = 21, /* QXDEV_SNAPSHOT_CAPS. */
    QX_DEVSTATE_RECORDING_TIMES = 22, /* QXDEV_RECORDING_TIME_RANGE. */
    /* QXDEV_MOBILE_NETWORK_STATE of the interface whose number *pRetLen holds on entry. */
    QX_DEVSTATE_MOBILE_NETWORK = 23,
    QX_DEVSTATE_BACKUP_FLAG = 24, /* The backup flag, 32-bit. */
    QX_DEVSTATE_DEVICE_NAMES = 25, /* QXDEV_DEVICE_NAMES. */
    QX_DEVSTATE_STORAGE_BY_NAME = 26, /* QXDEV_STORAGE_DEVICE. */
    QX_DEVSTATE_STORAGE_SPACE = 27, /* QXDEV_STORAGE_SPACE. */
    QX_DEVSTATE_TRADE_TYPES = 28, /* QXDEV_TRADE_TYPES. */
    QX_DEVSTATE_SIP_REGISTRATION = 29, /* QXDEV_SIP_REGISTRATION. */
    QX_DEVSTATE_WIFI = 30, /* QXDEV_WIFI_STATE. */
    QX_DEVSTATE_TEST_1 = 31, /* QXDEV_TEST_RESULT. */
    /* Disks' SMART information, 6496 bytes: set the first 16 bits to the disk; its head (248 bytes)
     * comes at byte 8, then up to 30 SMART records of 208 bytes from byte 256. */
    QX_DEVSTATE_DISK_SMART = 32,
    QX_DEVSTATE_TEST_2 = 33, /* QXDEV_TEST_RESULT. */
    QX_DEVSTATE_CHANNEL_BYTES = 34, /* One state byte per channel, 1 or 0. */
    QX_DEVSTATE_MODULE_VERSIONS = 35, /* QXDEV_MODULE_VERSIONS. */
    QX_DEVSTATE_DISK_DAMAGE = 36, /* One damage level byte per disk, disk 1 first (144 bytes). */
    /* A 32-bit count, then one remote device type code per byte (at most 128): 132 bytes. */
    QX_DEVSTATE_REMOTE_DEVICE_TYPES = 37,
    QX_DEVSTATE_ON_OFF = 38, /* QXDEV_STATE_BYTE_BLOCK: 0 off, 1 on, 2 forced on. */
    QX_DEVSTATE_STATE_BYTE = 39, /* One state byte (*pRetLen 4). */
    /* A 476-byte block: the test's input as the device takes it, the result in the
     * 32-bit value at byte 376. */
    QX_DEVSTATE_TEST_3 = 40,
    QX_DEVSTATE_STATE_BLOCK_32 = 41, /* QXDEV_STATE_BYTE_BLOCK. */
    QX_DEVSTATE_STORAGE_STRATEGIES = 42, /* An array of QXDEV_STORAGE_STRATEGY. */
    QX_DEVSTATE_THREE_TEXTS = 43, /* QXDEV_DRIVER_CHECK. */
    QX_DEVSTATE_SPEED = 44, /* QXDEV_SPEED_STATE. */
    QX_DEVSTATE_VIDEO_STANDARDS_EX = 45, /* QXDEV_VIDEO_STANDARDS_EX. */
    QX_DEVSTATE_SYSTEM_37 = 46, /* 256 bytes as the device sends them. */
    QX_DEVSTATE_NUMBERED_TEXTS = 47, /* QXDEV_NUMBERED_TEXTS. */
    QX_DEVSTATE_SYSTEM_39 = 48, /* 1024 bytes as the device sends them. */
    QX_DEVSTATE_HARD_KEYS = 49, /* QXDEV_HARD_KEY_STATE. */
    QX_DEVSTATE_ISCSI_PATHS = 50, /* QXDEV_ISCSI_PATHS. */
    /* A 32-bit count, then the split modes, one 32-bit number each (at most 52): 212 bytes. */
    QX_DEVSTATE_SPLIT_MODES = 51,
    QX_DEVSTATE_WIFI_CHANNELS = 52, /* QXDEV_WIFI_CHANNELS. */
    QX_DEVSTATE_DEVICE_VALUE = 53, /* A 32-bit value. */
    QX_DEVSTATE_PTZ_LOCATION = 54, /* QX_PTZ_LOCATION_INFO (PtzSdk.h) of the remote channel. */
    QX_DEVSTATE_PRESET_OBJECTS = 55, /* QXDEV_PRESET_OBJECTS. */
    QX_DEVSTATE_STORAGE_GROUPS = 56, /* QXDEV_STORAGE_GROUPS. */
    QX_DEVSTATE_REMOTE_SERVER_TEST = 57, /* QXDEV_REMOTE_SERVER_TEST. */
    QX_DEVSTATE_REMOTE_CHANNEL_LINK = 58, /* QXDEV_REMOTE_CHANNEL_LINK. */
    QX_DEVSTATE_EVENT_DATA = 59, /* QXDEV_EVENT_DATA. */
    QX_DEVSTATE_CHANNEL_LIST = 60, /* QXDEV_CHANNEL_LIST. */
    QX_DEVSTATE_ALARM_INPUTS = 62, /* QXDEV_ALARM_GROUP_STATE of the alarm inputs. */
    QX_DEVSTATE_CHANNEL_ALARMS_3 = 63, /* QXDEV_ALARM_GROUP_STATE of the channels. */
    QX_DEVSTATE_CHANNEL_ALARMS_2 = 64, /* QXDEV_ALARM_GROUP_STATE of the channels. */
    QX_DEVSTATE_CHANNEL_ALARM_DETAILS = 65, /* An array of QXDEV_CHANNEL_ALARM_DETAIL. */
    QX_DEVSTATE_VEHICLE = 66, /* QXDEV_VEHICLE_INFO (FieldPeripheralSdk.h). */
    QX_DEVSTATE_CHANNEL_ALARMS_4 = 67, /* QXDEV_ALARM_GROUP_STATE of the channels. */
    /* Ten QXDEV_VEHICLE_3GMODULE (FieldPeripheralSdk.h) at the first one's dwSize. */
    QX_DEVSTATE_MOBILE_MODULES = 68,
    /* 64 tagQXDEV_NETINTERFACE_INFO (NetworkConfigSdk.h) at the first one's dwSize. */
    QX_DEVSTATE_NET_INTERFACES = 69,
    QX_DEVSTATE_PIP_CHANNELS = 70, /* Picture-in-picture channels, one 32-bit number each. */
    /* Composite channels as the device sends them (200 bytes at least); a first 32-bit
     * value of 0 is taken as nBufLen. */
    QX_DEVSTATE_COMPOSITE_CHANNELS = 71,
    QX_DEVSTATE_WHOLE_RECORDING = 72, /* The whole recording state, 32-bit. */
    QX_DEVSTATE_WHOLE_ENCODING = 73, /* The whole encoding state, 32-bit. */
    QX_DEVSTATE_DISK_RECORDING_TIMES = 74, /* An array of QXDEV_DISK_RECORDING_TIMES. */
    QX_DEVSTATE_BURNER_DOOR = 75, /* tagNET_DEVSTATE_BURNERDOOR (BurnSdk.h). */
    QX_DEVSTATE_DATA_CHECK = 76, /* tagNET_DEVSTATE_DATA_CHECK (BurnSdk.h). */
    QX_DEVSTATE_ALARM_IN_CHANNELS = 79, /* An array of tagNET_ALARM_IN_CHANNEL (AlarmSdk.h). */
    QX_DEVSTATE_ALARM_CHANNEL_COUNT = 80, /* tagNET_ALARM_CHANNEL_COUNT (AlarmSdk.h). */
    /* tagQX_OUT_PTZ_VIEW_RANGE_STATUS (CameraStateSdk.h) of the remote channel. */
    QX_DEVSTATE_PTZ_VIEW_RANGE = 81,
    QX_DEVSTATE_CHANNEL_COUNT = 82, /* tagNET_DEV_CHN_COUNT_INFO (DeviceSdk.h). */
    QX_DEVSTATE_RTSP_URLS = 83, /* tagNET_DEV_RTSPURL_LIST (DeviceSdk.h). */
    QX_DEVSTATE_DEVICE_BYTE = 84, /* One byte. */
    QX_DEVSTATE_SERIAL_PORTS = 85, /* The serial port count, 32-bit. */
    QX_DEVSTATE_RECORD_STATE_DETAILS = 86, /* An array of tagNET_RECORD_STATE_DETAIL (RecordSearchSdk.h). */
    QX_DEVSTATE_PTZ_PRESETS = 87, /* tagNET_PTZ_PRESET_LIST (PtzSdk.h) of the remote channel. */
    QX_DEVSTATE_EXTERNAL_DEVICES = 88, /* An array of tagNET_EXTERNAL_DEVICE (DeviceConfigSdk.h). */
    QX_DEVSTATE_UPGRADE_STATE = 89, /* tagQXDEV_UPGRADE_STATE_INFO (DeviceSdk.h). */
    QX_DEVSTATE_MULTI_PLAYBACK_SPLIT_CAPS = 90, /* tagNET_MULTIPLAYBACK_SPLIT_CAP (DeviceSdk.h). */
    QX_DEVSTATE_BURN_SESSIONS = 91, /* The burn session count, 32-bit. */
    QX_DEVSTATE_LOCK_INFRARED = 92, /* QXDEV_LOCK_INFRARED_STATE. */
    QX_DEVSTATE_PTZ_ZOOM = 94, /* tagQX_OUT_PTZ_ZOOM_INFO (PtzSdk.h) of the remote channel. */
    QX_DEVSTATE_POWER_STATUS = 338, /* tagQX_POWER_STATUS (MatrixSdk.h). */
    QX_DEVSTATE_ALARM_CHANNELS_STATE = 339, /* tagNET_CLIENT_ALARM_CHANNELS_STATE (AlarmSdk.h). */
    QX_DEVSTATE_ALARM_KEYBOARDS = 340, /* tagNET_ALARMKEYBOARD_COUNT (AlarmSdk.h). */
    QX_DEVSTATE_EX_ALARM_CHANNELS = 341, /* tagNET_EXALARMCHANNELS (AlarmSdk.h). */
    QX_DEVSTATE_BYPASS_MODE = 342, /* tagNET_DEVSTATE_GET_BYPASS (AlarmSdk.h). */
    QX_DEVSTATE_ACTIVATED_DEFENCE_AREAS = 343, /* tagNET_ACTIVATEDEFENCEAREA (AlarmSdk.h). */
    /* tagNET_CTRL_RECORDSET_PARAM (RecordSearchSdk.h): one record of a record set. */
    QX_DEVSTATE_RECORDSET = 344,
    QX_DEVSTATE_DOOR_STATUS = 345, /* tagNET_DOOR_STATUS_INFO (AccessControlSdk.h). */
    QX_DEVSTATE_REMOTE_CHANNEL = 0x1000, /* QXDEV_REMOTE_CHANNEL_STATE of the remote channel. */
    QX_DEVSTATE_REMOTE_CHANNEL_ACTION = 0x1001, /* QXDEV_REMOTE_CHANNEL_ACTION of the remote channel. */
    QX_DEVSTATE_ANALOG_ALARM_CHANNELS = 0x1560, /* tagNET_ANALOGALARM_CHANNELS (AlarmSdk.h). */
    QX_DEVSTATE_SENSORS = 0x1561, /* tagNET_SENSOR_LIST (AlarmSdk.h). */
    QX_DEVSTATE_ALARM_CHANNELS_EX = 0x1562, /* tagNET_ALARM_CHANNELS (AlarmSdk.h). */
    /* tagNET_GET_ALARM_SUBSYSTEM_ACTIVATE_STATUES (AlarmSdk.h). */
    QX_DEVSTATE_ALARM_SUBSYSTEM_ACTIVE = 0x1563,
    QX_DEVSTATE_AIRCONDITION = 0x1564, /* tagNET_GET_AIRCONDITION_STATE (AccessControlSdk.h). */
    QX_DEVSTATE_CLUSTER = 0x1568, /* tagNET_CLUSTER_STATE_INFO (IntelligentSdk.h). */
    QX_DEVSTATE_SCADA_POINTS = 0x1569, /* tagNET_SCADA_POINT_LIST_INFO (PointStateSdk.h). */
    QX_DEVSTATE_SCADA = 0x156A, /* tagNET_SCADA_INFO (PointStateSdk.h). */
    QX_DEVSTATE_SCADA_CAPS = 0x156B, /* tagNET_SCADA_CAPS (PointStateSdk.h). */
    QX_DEVSTATE_LOWRATEWPAN_CODE_COUNT = 0x156C, /* tagNET_GET_CODEID_COUNT (AlarmSdk.h). */
    QX_DEVSTATE_LOWRATEWPAN_CODES = 0x156D, /* tagNET_GET_CODEID_LIST (AlarmSdk.h). */
    QX_DEVSTATE_ANALOG_ALARM_DATA = 0x156E, /* tagNET_GET_ANALOGALARM_DATA (AlarmSdk.h). */
    QX_DEVSTATE_VTP_CALL_STATE = 0x156F, /* tagNET_GET_VTP_CALLSTATE (AccessControlSdk.h). */
    QX_DEVSTATE_SCADA_BY_ID = 0x1570, /* tagNET_SCADA_INFO_BY_ID (PointStateSdk.h). */
    QX_DEVSTATE_SCADA_DEVICES = 0x1571, /* tagNET_SCADA_DEVICE_LIST (PointStateSdk.h). */
    /* tagNET_CTRL_RECORDSET_PARAM (RecordSearchSdk.h): one record, fingerprints apart. */
    QX_DEVSTATE_RECORDSET_EX = 0x1572,
    QX_DEVSTATE_MONITOR_WALL_TV_INFO = 0x1574, /* tagNET_CTRL_MONITORWALL_TVINFO (MatrixSdk.h). */
    QX_DEVSTATE_POS = 0x1575, /* tagNET_POS_ALL_INFO (PosSdk.h). */
    QX_DEVSTATE_ROADS = 0x1576, /* tagNET_ROAD_LIST_INFO (DeviceSdk.h). */
    QX_DEVSTATE_HEAT_MAP = 0x1577, /* tagNET_QUERY_HEAT_MAP (IntelligentSdk.h). */
    QX_DEVSTATE_WORK_STATE = 0x1578, /* tagNET_QUERY_WORK_STATE (TrafficSdk.h). */
    QX_DEVSTATE_WIRELESS_DEVICE = 0x1579, /* tagNET_GET_WIRELESS_DEVICE_STATE (DeviceSdk.h). */
    QX_DEVSTATE_REDUNDANT_POWER = 0x157A, /* tagNET_GET_REDUNDANCE_POWER_INFO (AlarmSdk.h). */
};

CLIENT_SDK_ASSERT(sizeof(QXDEV_ALARM_CHANNEL_STATE) == 136, "QXDEV_ALARM_CHANNEL_STATE");
CLIENT_SDK_ASSERT(sizeof(QXDEV_ALARM_CHANNEL_STATE_16) == 56, "QXDEV_ALARM_CHANNEL_STATE_16");
CLIENT_SDK_ASSERT(sizeof(QXDEV_UNIT_STATUS) == 48, "QXDEV_UNIT_STATUS");
CLIENT_SDK_ASSERT(sizeof(QXDEV_ALARM_GROUP_STATE) == 264, "QXDEV_ALARM_GROUP_STATE");
CLIENT_SDK_ASSERT(sizeof(QXDEV_CHANNEL_ALARM_DETAIL) == 16, "QXDEV_CHANNEL_ALARM_DETAIL");
CLIENT_SDK_ASSERT(sizeof(QXDEV_REMOTE_CHANNEL_STATE) == 12, "QXDEV_REMOTE_CHANNEL_STATE");
CLIENT_SDK_ASSERT(sizeof(QXDEV_REMOTE_CHANNEL_ACTION) == 296, "QXDEV_REMOTE_CHANNEL_ACTION");
CLIENT_SDK_ASSERT(sizeof(QXDEV_DISK_ENTRY) == 12, "QXDEV_DISK_ENTRY");
CLIENT_SDK_ASSERT(sizeof(QXDEV_DISK_STATE) == 3076, "QXDEV_DISK_STATE");
CLIENT_SDK_ASSERT(sizeof(QXDEV_DISK_STATE_32) == 388, "QXDEV_DISK_STATE_32");
CLIENT_SDK_ASSERT(sizeof(QXDEV_RECORDING_TIME_RANGE) == 176, "QXDEV_RECORDING_TIME_RANGE");
CLIENT_SDK_ASSERT(sizeof(QXDEV_DISK_RECORDING_TIMES) == 164, "QXDEV_DISK_RECORDING_TIMES");
CLIENT_SDK_ASSERT(sizeof(QXDEV_STORAGE_DEVICE) == 172, "QXDEV_STORAGE_DEVICE");
CLIENT_SDK_ASSERT(sizeof(QXDEV_STORAGE_SPACE) == 40, "QXDEV_STORAGE_SPACE");
CLIENT_SDK_ASSERT(sizeof(QXDEV_STORAGE_STRATEGY) == 76, "QXDEV_STORAGE_STRATEGY");
CLIENT_SDK_ASSERT(sizeof(QXDEV_STORAGE_GROUP) == 196, "QXDEV_STORAGE_GROUP");
CLIENT_SDK_ASSERT(sizeof(QXDEV_STORAGE_GROUPS) == 3268, "QXDEV_STORAGE_GROUPS");
CLIENT_SDK_ASSERT(sizeof(QXDEV_SOFTWARE_INFO) == 1004, "QXDEV_SOFTWARE_INFO");
CLIENT_SDK_ASSERT(sizeof(QXDEV_LANGUAGE_LIST) == 256, "QXDEV_LANGUAGE_LIST");
CLIENT_SDK_ASSERT(sizeof(QXDEV_TWO_TEXTS) == 384, "QXDEV_TWO_TEXTS");
CLIENT_SDK_ASSERT(sizeof(QXDEV_SNAPSHOT_CHANNEL_CAPS) == 344, "QXDEV_SNAPSHOT_CHANNEL_CAPS");
CLIENT_SDK_ASSERT(sizeof(QXDEV_SNAPSHOT_CAPS) == 5508, "QXDEV_SNAPSHOT_CAPS");
CLIENT_SDK_ASSERT(sizeof(QXDEV_WIFI_COUNTRY_CHANNELS) == 228, "QXDEV_WIFI_COUNTRY_CHANNELS");
CLIENT_SDK_ASSERT(sizeof(QXDEV_WIFI_CHANNELS) == 58628, "QXDEV_WIFI_CHANNELS");
CLIENT_SDK_ASSERT(sizeof(QXDEV_VIDEO_STANDARDS) == 280, "QXDEV_VIDEO_STANDARDS");
CLIENT_SDK_ASSERT(sizeof(QXDEV_VIDEO_STANDARDS_EX) == 952, "QXDEV_VIDEO_STANDARDS_EX");
CLIENT_SDK_ASSERT(sizeof(QXDEV_EVENT_DATA) == 12, "QXDEV_EVENT_DATA");
CLIENT_SDK_ASSERT(sizeof(QXDEV_MOBILE_NETWORK_STATE) == 280, "QXDEV_MOBILE_NETWORK_STATE");
CLIENT_SDK_ASSERT(sizeof(QXDEV_STATE_BYTE_BLOCK) == 32, "QXDEV_STATE_BYTE_BLOCK");
CLIENT_SDK_ASSERT(sizeof(QXDEV_DRIVER_CHECK) == 160, "QXDEV_DRIVER_CHECK");
CLIENT_SDK_ASSERT(sizeof(QXDEV_SPEED_STATE) == 104, "QXDEV_SPEED_STATE");
CLIENT_SDK_ASSERT(sizeof(QXDEV_NUMBERED_TEXT) == 644, "QXDEV_NUMBERED_TEXT");
CLIENT_SDK_ASSERT(sizeof(QXDEV_NUMBERED_TEXTS) == 6444, "QXDEV_NUMBERED_TEXTS");
CLIENT_SDK_ASSERT(sizeof(QXDEV_ISCSI_PATHS) == 15364, "QXDEV_ISCSI_PATHS");
CLIENT_SDK_ASSERT(sizeof(QXDEV_PRESET_OBJECT_COUNT) == 72, "QXDEV_PRESET_OBJECT_COUNT");
CLIENT_SDK_ASSERT(sizeof(QXDEV_PRESET_OBJECTS) == 4740, "QXDEV_PRESET_OBJECTS");
CLIENT_SDK_ASSERT(sizeof(QXDEV_REMOTE_CHANNEL_LINK) == 396, "QXDEV_REMOTE_CHANNEL_LINK");
CLIENT_SDK_ASSERT(sizeof(QXDEV_CHANNEL_LIST) == 164, "QXDEV_CHANNEL_LIST");
CLIENT_SDK_ASSERT(sizeof(QXDEV_LOCK_INFRARED_STATE) == 16, "QXDEV_LOCK_INFRARED_STATE");
CLIENT_SDK_ASSERT(sizeof(QXDEV_DEVICE_NAMES) == 516, "QXDEV_DEVICE_NAMES");
CLIENT_SDK_ASSERT(sizeof(QXDEV_TRADE_TYPES) == 131080, "QXDEV_TRADE_TYPES");
CLIENT_SDK_ASSERT(sizeof(QXDEV_SIP_REGISTRATION) == 132, "QXDEV_SIP_REGISTRATION");
CLIENT_SDK_ASSERT(sizeof(QXDEV_WIFI_STATE) == 1552, "QXDEV_WIFI_STATE");
CLIENT_SDK_ASSERT(sizeof(QXDEV_TEST_RESULT) == 36, "QXDEV_TEST_RESULT");
CLIENT_SDK_ASSERT(sizeof(QXDEV_MODULE_VERSION) == 256, "QXDEV_MODULE_VERSION");
CLIENT_SDK_ASSERT(sizeof(QXDEV_MODULE_VERSIONS) == 8452, "QXDEV_MODULE_VERSIONS");
CLIENT_SDK_ASSERT(sizeof(QXDEV_HARD_KEY_STATE) == 68, "QXDEV_HARD_KEY_STATE");
CLIENT_SDK_ASSERT(sizeof(QXDEV_REMOTE_SERVER_TEST) == 1128, "QXDEV_REMOTE_SERVER_TEST");


CLIENT_SDK_API BOOL CLIENT_QueryDevState(LLONG lLoginID, int nType, char* pBuf, int nBufLen, int* pRetLen,
                                         int waittime);
/* The same for a remote channel: QX_DEVSTATE_PTZ_LOCATION, _PTZ_VIEW_RANGE,
 * _PTZ_PRESETS, _PTZ_ZOOM, _REMOTE_CHANNEL and _REMOTE_CHANNEL_ACTION use
 * nChannelID. */
CLIENT_SDK_API BOOL CLIENT_QueryRemotDevState(LLONG lLoginID, int nType, int nChannelID, char* pBuf, int nBufLen,
                                              int* pRetLen, int waittime);

#endif
