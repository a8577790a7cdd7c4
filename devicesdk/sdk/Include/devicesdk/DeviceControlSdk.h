/* Device control by type: CLIENT_ControlDevice and CLIENT_ControlDeviceEx
 * take a control type and an untyped parameter whose record the type
 * decides; each type below names that record (or says it takes none, so
 * that NULL serves). A record that starts with its 32-bit dwSize is
 * versioned: set dwSize to the size of the record you pass; the call reads
 * nothing past it. A type reads the whole record it names (for
 * CLIENT_ControlDeviceEx, the whole input record), unless its line says it
 * reads up to a member. A dwSize smaller than what the type reads, 0
 * included, is refused before anything is sent to the device: with last
 * error CLIENT_ERR_INVALID_PARAM, or, for a dwSize below 4 (too short for
 * the size member itself), with the type's size fault: CLIENT_ERR_BAD_SIZE
 * where its line says "size fault: CLIENT_ERR_BAD_SIZE", and for every type
 * of CLIENT_ControlDeviceEx's own table, whose output record is refused the
 * same way; CLIENT_ERR_INVALID_PARAM otherwise.
 * The caller's records of the binary and text commands are defined here. */
#ifndef STROVIN_DEVICESDK_DEVICECONTROLSDK_H
#define STROVIN_DEVICESDK_DEVICECONTROLSDK_H

#include "devicesdk/SdkBase.h"

/* Types of CLIENT_ControlDevice (and of CLIENT_ControlDeviceEx, whose pOutBuf
 * they do not use). "none": NULL serves; "bytes": no record of its own, the
 * command reads what the comment says. Another type is refused with
 * CLIENT_ERR_INVALID_PARAM. */
enum QX_CTRL_TYPE {
    QX_CTRL_REBOOT = 0, /* none: reboot the device. */
    QX_CTRL_SHUTDOWN = 1, /* none: shut the device down. */
    /* bytes: a disk operation: a record starting with its 32-bit size, the disk index at byte 4 and the
     * operation at byte 8; from a size of 24 on, the disk named by bytes 21 to 23 in place of the index. A
     * size below 12 is refused. */
    QX_CTRL_DISK = 2,
    /* bytes: to QX_CTRL_KEY_LAST: command 30, sub-code type - 3, with bytes 0 to 3 of the parameter (NULL:
     * command 1 without values); not awaited. */
    QX_CTRL_KEY_FIRST = 3,
    QX_CTRL_KEY_LAST = 47, /* bytes: the last type of the range above. */
    QX_CTRL_CODE2_SUB0 = 100, /* bytes: command 2/0 with the 32-bit values at bytes 8 and 4 (a record of 12 bytes). */
    QX_CTRL_ALARM_OUT = 101, /* _ALARMCTRL_PARAM: an alarm output switched on or off. */
    QX_CTRL_CODE3 = 102, /* bytes: command 3 with the 32-bit values at bytes 4 and 8 (a record of 12 bytes). */
    QX_CTRL_CODE0_SUB7 = 103, /* bytes: command 0/7 with the 32-bit values at bytes 4 and 8 (a record of 12 bytes). */
    /* bytes: command 4/1: 32-bit values at bytes 0 and 4, then the data from byte 5; not awaited. */
    QX_CTRL_PICTURE_IN_PICTURE = 104,
    QX_CTRL_CODE4_SUB0 = 105, /* bytes: command 4/0 with the 32-bit values at bytes 0 and 4; not awaited. */
    QX_CTRL_CODE5 = 106, /* bytes: command 5 carrying the parameter as it is; not awaited. */
    QX_CTRL_CODE6 = 107, /* bytes: command 6 carrying the parameter as it is; not awaited. */
    QX_CTRL_CODE7 = 108, /* none: command 7; not awaited. */
    QX_CTRL_CODE8 = 109, /* bytes: command 8 carrying the parameter as it is; not awaited. */
    /* bytes: the configuration file deleted (command 9 carrying the parameter, or the JSON form where the
     * device offers it). */
    QX_CTRL_DELETE_CONFIG_FILE = 110,
    QX_CTRL_CODE10 = 111, /* bytes: command 10 carrying a text of at most 15 characters (byte 15 is set to 0). */
    QX_CTRL_CLEAR_LOG = 112, /* bytes: the device log cleared: an optional byte (NULL sends 0). */
    QX_CTRL_CODE12 = 200, /* bytes: command 12 with the 32-bit values at bytes 8 and 4 (a record of 12 bytes). */
    QX_CTRL_RECORD_COMMAND = 201, /* NET_RECORDFILE_INFO: a command on one recording; not awaited. */
    /* bytes: disk partitions: the count (byte 0), the disk index (byte 1) and one size byte per partition
     * from byte 2. */
    QX_CTRL_DISK_PARTITION = 202,
    QX_CTRL_BACKUP_OPTION = 203, /* bytes: the backup option: a 32-bit value. */
    QX_CTRL_CODE4_SUB2 = 204, /* bytes: command 4/2 with the 32-bit values at bytes 0 and 4; not awaited. */
    QX_CTRL_CODE4_SUB3 = 205, /* bytes: command 4/3 with the 32-bit values at bytes 0 and 4; not awaited. */
    QX_CTRL_CODE4_SUB4 = 206, /* bytes: command 4/4 with the 32-bit values at bytes 0 and 4; not awaited. */
    QX_CTRL_CODE14 = 207, /* bytes: command 14 with the byte at the parameter; not awaited. */
    QX_CTRL_BACKUP_RECORDS = 208, /* QXCTRL_BACKUP_RECORDS: recordings backed up onto a named device (at most 1024). */
    QX_CTRL_SETUP_303 = 209, /* bytes: request 303 carrying the parameter, whose first byte must be nonzero. */
    QX_CTRL_WIFI_ADD = 210, /* QXCTRL_WIFI_CONFIG: an on-vehicle Wi-Fi network added. */
    QX_CTRL_WIFI_DELETE = 211, /* QXCTRL_WIFI_CONFIG: an on-vehicle Wi-Fi network removed. */
    QX_CTRL_CODE15 = 212, /* none: command 15; not awaited. */
    QX_CTRL_CODE16 = 213, /* none: command 16. */
    QX_CTRL_NET_USERS_FORBID = 214, /* QXCTRL_NET_USER_LIST: network users listed without times. */
    QX_CTRL_NET_USERS_FORBID_TIMED = 215, /* QXCTRL_NET_USER_LIST: network users listed with their forbidden times. */
    QX_CTRL_CODE19 = 216, /* none: command 19. */
    QX_CTRL_CODE20 = 217, /* bytes: command 20 carrying the parameter as it is. */
    QX_CTRL_CODE21 = 218, /* none: command 21. */
    QX_CTRL_SMS_MESSAGE = 219, /* QXCTRL_SMS_MSG: a text message or a navigation order (NULL: an empty text). */
    /* bytes: command 23 carrying 10,240 bytes from the parameter, whatever it points to: the caller's buffer
     * must hold 10,240 bytes. */
    QX_CTRL_BLOCK_10240 = 220,
    QX_CTRL_SETUP_339 = 221, /* bytes: request 339 carrying the parameter, whose first byte must be nonzero. */
    QX_CTRL_SPLIT_MODE = 222, /* bytes: a split mode and its sub-mode: two 32-bit values. */
    QX_CTRL_TEXT_COMMAND = 223, /* bytes: command 25 carrying a text of at most 1,023 characters. */
    QX_CTRL_DISK_GROUP = 224, /* QXCTRL_DISK_GROUP: a disk group. */
    QX_CTRL_HOT_SPARES = 225, /* QXCTRL_HOT_SPARE_LIST: hot-spare disks. */
    QX_CTRL_WIFI_CONNECT = 226, /* QXCTRL_WIFI_CONFIG: an on-vehicle Wi-Fi network connected (its name only). */
    QX_CTRL_WIFI_DISCONNECT = 227, /* QXCTRL_WIFI_CONFIG: an on-vehicle Wi-Fi network disconnected (its name only). */
    QX_CTRL_ARM_DISARM = 228, /* __CTRL_ARM_DISARM_PARAM: arm or disarm. */
    /* __QXCTRL_IPMODIFY_PARAM: a device re-addressed; reads at least up to szRemoteIP, the other texts
     * where dwSize reaches them. */
    QX_CTRL_IP_MODIFY = 229,
    QX_CTRL_CONNECT_WIFI_BY_WPS = 230, /* tagQXCTRL_CONNECT_WIFI_BYWPS: a wireless network joined by WPS. */
    /* QXCTRL_STORAGE_DEVICE: a partition of a storage device formatted; reads up to pszPartitionName,
     * pszFileSystem where dwSize reaches it. */
    QX_CTRL_FORMAT_PARTITION = 231,
    /* QXCTRL_STORAGE_DEVICE: a storage device ejected (reads its name only, up to pszStorageName). */
    QX_CTRL_STORAGE_EJECT = 232,
    /* QXCTRL_STORAGE_DEVICE: a storage device loaded (reads its name only, up to pszStorageName). */
    QX_CTRL_STORAGE_LOAD = 233,
    QX_CTRL_BURNER_CLOSE = 234, /* tagNET_CTRL_BURNERDOOR: a burner's door closed. */
    QX_CTRL_BURNER_EJECT = 235, /* tagNET_CTRL_BURNERDOOR: a burner's door opened, or its disc ejected safely. */
    QX_CTRL_CLEAR_ALARM = 236, /* tagNET_CTRL_CLEAR_ALARM: an alarm event confirmed. */
    QX_CTRL_MONITOR_WALL_TV_INFO = 237, /* tagNET_CTRL_MONITORWALL_TVINFO: a monitor wall's screen information. */
    QX_CTRL_VIDEO_ANALYSE_START = 238, /* QXCTRL_VIDEO_ANALYSE: video analysis of a channel started. */
    QX_CTRL_VIDEO_ANALYSE_STOP = 239, /* QXCTRL_VIDEO_ANALYSE: video analysis of a channel stopped. */
    QX_CTRL_START_UPGRADE = 240, /* none: a device upgrade started. */
    /* tagNET_CTRL_MULTIPLAYBACK_CHANNALES: the channels of a multi-channel playback changed. */
    QX_CTRL_MULTI_PLAYBACK_CHANNELS = 241,
    QX_CTRL_SEQUENCE_POWER_OPEN = 242, /* tagNET_CTRL_SEQPOWER_PARAM: a sequence power unit's outlet opened. */
    QX_CTRL_SEQUENCE_POWER_CLOSE = 243, /* tagNET_CTRL_SEQPOWER_PARAM: a sequence power unit's outlet closed. */
    /* tagNET_CTRL_SEQPOWER_PARAM: every outlet of a sequence power unit opened. */
    QX_CTRL_SEQUENCE_POWER_OPEN_ALL = 244,
    /* tagNET_CTRL_SEQPOWER_PARAM: every outlet of a sequence power unit closed. */
    QX_CTRL_SEQUENCE_POWER_CLOSE_ALL = 245,
    QX_CTRL_PROJECTOR_RISE = 246, /* tagNET_CTRL_PROJECTOR_PARAM: a projector screen raised. */
    QX_CTRL_PROJECTOR_FALL = 247, /* tagNET_CTRL_PROJECTOR_PARAM: a projector screen lowered. */
    QX_CTRL_PROJECTOR_STOP = 248, /* tagNET_CTRL_PROJECTOR_PARAM: a projector screen stopped. */
    QX_CTRL_INFRARED_KEY = 249, /* tagNET_CTRL_INFRARED_KEY_PARAM: an infrared remote key sent. */
    QX_CTRL_START_PLAY_AUDIO = 250, /* tagNET_CTRL_START_PLAYAUDIO: an audio file played on the device. */
    QX_CTRL_STOP_PLAY_AUDIO = 251, /* none: the device's audio playback stopped. */
    QX_CTRL_ALARM_BELL_START = 252, /* tagNET_CTRL_ALARMBELL: an alarm bell rung. */
    QX_CTRL_ALARM_BELL_STOP = 253, /* tagNET_CTRL_ALARMBELL: an alarm bell silenced. */
    QX_CTRL_ACCESS_OPEN = 254, /* tagNET_CTRL_ACCESS_OPEN: a door opened. */
    QX_CTRL_SET_BYPASS = 255, /* tagNET_CTRL_SET_BYPASS: alarm inputs bypassed. */
    QX_CTRL_RECORDSET_INSERT = 256, /* tagNET_CTRL_RECORDSET_INSERT_PARAM: a record inserted into a record set. */
    QX_CTRL_RECORDSET_UPDATE = 257, /* tagNET_CTRL_RECORDSET_PARAM: a record of a record set updated. */
    QX_CTRL_RECORDSET_REMOVE = 258, /* tagNET_CTRL_RECORDSET_PARAM: a record of a record set removed. */
    QX_CTRL_RECORDSET_CLEAR = 259, /* tagNET_CTRL_RECORDSET_PARAM: a record set cleared. */
    QX_CTRL_ACCESS_CLOSE = 260, /* tagNET_CTRL_ACCESS_CLOSE: a door closed. */
    QX_CTRL_ALARM_SUBSYSTEM_ACTIVE = 261, /* tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE: an alarm subsystem activated. */
    QX_CTRL_FORBID_OPEN_STROBE = 262, /* tagNET_CTRL_FORBID_OPEN_STROBE: a barrier kept from opening. */
    /* tagNET_CTRL_OPEN_STROBE: a barrier opened (CLIENT_StartControlDevice: tagNET_CTRL_OPEN_STROBE_ASYN). */
    QX_CTRL_OPEN_STROBE = 263,
    /* none: refused with CLIENT_ERR_NOT_SUPPORTED: no command in this protocol. */
    QX_CTRL_NOT_BUILT_264 = 264,
    /* tagCTRL_ARM_DISARM_PARAM_EX: arm or disarm, with the inputs and links that kept the device from
     * arming; its dwSize must reach the dwSize of its stuIn and stuOut, each nonzero. */
    QX_CTRL_ARM_DISARM_EX = 265,
    /* none: refused with CLIENT_ERR_NOT_SUPPORTED: no command in this protocol. */
    QX_CTRL_NOT_BUILT_266 = 266,
    QX_CTRL_AIRCONDITION_OPEN = 401, /* tagNET_CTRL_OPEN_AIRCONDITION: an air conditioner switched on. */
    QX_CTRL_AIRCONDITION_CLOSE = 402, /* tagNET_CTRL_OPEN_AIRCONDITION: an air conditioner switched off. */
    /* tagNET_CTRL_SET_TEMPERATURE: an air conditioner's temperature set. */
    QX_CTRL_AIRCONDITION_SET_TEMPERATURE = 403,
    /* tagNET_CTRL_ADJUST_TEMPERATURE: an air conditioner's temperature moved by steps. */
    QX_CTRL_AIRCONDITION_ADJUST_TEMPERATURE = 404,
    QX_CTRL_AIRCONDITION_SET_MODE = 405, /* tagNET_CTRL_AIRCONDITION_SETMODE: an air conditioner's mode. */
    /* tagNET_CTRL_AIRCONDITION_SETWINDMODE: an air conditioner's fan mode. */
    QX_CTRL_AIRCONDITION_SET_WIND_MODE = 406,
    QX_CTRL_RESTORE_DEFAULT = 407, /* tagNET_CTRL_RESTORE_DEFAULT: configurations restored to their defaults. */
    QX_CTRL_NOTIFY_EVENT = 408, /* tagNET_NOTIFY_EVENT_DATA: an event notified to the device. */
    QX_CTRL_SILENT_ALARM = 409, /* none: the alarm silenced. */
    /* tagNET_CTRL_START_PLAYAUDIOEX: audio files played on the device; size fault: CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_START_PLAY_AUDIO_EX = 410,
    QX_CTRL_STOP_PLAY_AUDIO_EX = 411, /* none: the device's audio playback (of QX_CTRL_START_PLAY_AUDIO_EX) stopped. */
    /* tagNET_CTRL_CLOSE_STROBE: a barrier closed; size fault: CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_CLOSE_STROBE = 412,
    /* tagNET_CTRL_SET_ORDER_STATE: a parking space's order state; size fault: CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_SET_ORDER_STATE = 413,
    QX_CTRL_RECORDSET_INSERT_EX = 414, /* tagNET_CTRL_RECORDSET_INSERT_PARAM: a record inserted, fingerprints apart. */
    QX_CTRL_RECORDSET_UPDATE_EX = 415, /* tagNET_CTRL_RECORDSET_PARAM: a record updated, fingerprints apart. */
    /* tagNET_CTRL_CAPTURE_FINGER_PRINT: a fingerprint captured; size fault: CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_CAPTURE_FINGER_PRINT = 416,
    /* tagNET_CTRL_ECK_LED_SET_PARAM: a parking entrance's sign; size fault: CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_ECK_LED_SET = 417,
    /* tagNET_CTRL_ECK_IC_CARD_IMPORT_PARAM: cards imported into a parking entrance; size fault: CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_ECK_IC_CARD_IMPORT = 418,
    /* tagNET_CTRL_ECK_SYNC_IC_CARD_PARAM: a parking entrance's cards synchronised; size fault:
     * CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_ECK_SYNC_IC_CARD = 419,
    /* tagNET_CTRL_LOWRATEWPAN_REMOVE: a low-rate wireless unit removed; size fault: CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_LOWRATEWPAN_REMOVE = 420,
    /* tagNET_CTRL_LOWRATEWPAN_ADD: a low-rate wireless unit changed; size fault: CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_LOWRATEWPAN_MODIFY = 421,
    /* tagNET_CTRL_ECK_SET_PARK_INFO_PARAM: a parking entrance's space information; size fault:
     * CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_ECK_SET_PARK_INFO = 422,
    /* tagNET_CTRL_VTP_DISCONNECT: a video-talk call hung up; size fault: CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_VTP_DISCONNECT = 423,
    /* tagNET_CTRL_UPDATE_FILES: the device's audio files replaced; size fault: CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_SPEAK_UPDATE_FILES = 424,
    /* tagNET_CTRL_MATRIX_SAVE_SWITCH: a matrix's switching saved; size fault: CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_MATRIX_SAVE_SWITCH = 425,
    /* tagNET_CTRL_MATRIX_RESTORE_SWITCH: a matrix's saved switching restored; size fault: CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_MATRIX_RESTORE_SWITCH = 426,
    /* tagNET_CTRL_VTP_DIVERTACK: a diverted video-talk call answered; size fault: CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_VTP_DIVERT_ACK = 427,
    QX_CTRL_RAINBRUSH_MOVE_ONCE = 428, /* tagNET_CTRL_RAINBRUSH_MOVEONCE: a wiper moved once. */
    /* tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY: a wiper moved continuously; reads up to nChannel,
     * nInterval where dwSize reaches it (else 0). */
    QX_CTRL_RAINBRUSH_MOVE_CONTINUOUSLY = 429,
    QX_CTRL_RAINBRUSH_STOP_MOVE = 430, /* tagNET_CTRL_RAINBRUSH_STOPMOVE: a wiper stopped. */
    QX_CTRL_ALARM_ACK = 431, /* tagNET_CTRL_ALARM_ACK: an alarm acknowledged. */
    QX_CTRL_RECORDSET_IMPORT = 432, /* tagNET_CTRL_RECORDSET_PARAM: records imported into a record set. */
    QX_CTRL_DELIVERY_FILE = 433, /* tagNET_CTRL_DELIVERY_FILE: files delivered for the device to play. */
    QX_CTRL_FORCE_BREAKING = 434, /* tagNET_CTRL_FORCE_BREAKING: a forced barrier break. */
    QX_CTRL_RESTORE_EXCEPT = 435, /* tagNET_CTRL_RESTORE_EXCEPT: configurations restored but for those named. */
    /* tagNET_CTRL_SET_PARK_INFO: a parking space's information; size fault: CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_SET_PARK_INFO = 436,
    /* tagNET_CTRL_LOWRATEWPAN_ADD: a low-rate wireless unit added; size fault: CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_LOWRATEWPAN_ADD = 0x10011,
    /* tagNET_CTRL_LOWRATEWPAN_REMOVEALL: every low-rate wireless unit removed; size fault: CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_LOWRATEWPAN_REMOVE_ALL = 0x10012,
    /* tagNET_IN_CTRL_LOWRATEWPAN_SETWORKMODE: the low-rate wireless work mode; size fault: CLIENT_ERR_BAD_SIZE. */
    QX_CTRL_LOWRATEWPAN_WORK_MODE = 0x10016,
};

/* The types of CLIENT_ControlDeviceEx's own table, each with its input
 * (pInBuf) and output (pOutBuf) records. */
enum QX_CTRL_EX_TYPE {
    /* tagNET_IN_THERMO_EN_SHUTTER, tagNET_OUT_THERMO_EN_SHUTTER: a thermal camera's shutter. */
    QX_CTRL_EX_THERMO_ENABLE_SHUTTER = 0x10000,
    /* tagNET_IN_RADIOMETRY_SETOSDMARK, tagNET_OUT_RADIOMETRY_SETOSDMARK: a radiometry overlay mark (reads
     * up to stCondition: the input's byReserved is not read). */
    QX_CTRL_EX_RADIOMETRY_SET_OSD_MARK = 0x10001,
    /* tagNET_IN_AUDIO_REC_MNG_NAME, tagNET_OUT_AUDIO_REC_MNG_NAME: a named audio recording started. */
    QX_CTRL_EX_AUDIO_RECORD_START_NAME = 0x10002,
    /* tagNET_IN_AUDIO_REC_MNG_NAME, tagNET_OUT_AUDIO_REC_MNG_NAME: a named audio recording stopped. */
    QX_CTRL_EX_AUDIO_RECORD_STOP_NAME = 0x10003,
    QX_CTRL_EX_SNAP_MANAGER_SHOT = 0x10004, /* tagNET_IN_SNAP_MNG_SHOT, tagNET_OUT_SNAP_MNG_SHOT: a snapshot taken. */
    QX_CTRL_EX_LOG_STOP = 0x10005, /* tagNET_IN_LOG_MNG_CTRL, tagNET_OUT_LOG_MNG_CTRL: the device log stopped. */
    QX_CTRL_EX_LOG_RESUME = 0x10006, /* tagNET_IN_LOG_MNG_CTRL, tagNET_OUT_LOG_MNG_CTRL: the device log resumed. */
    QX_CTRL_EX_POS_ADD = 0x10007, /* tagNET_IN_POS_ADD, tagNET_OUT_POS_ADD: a point-of-sale terminal added. */
    /* tagNET_IN_POS_REMOVE, tagNET_OUT_POS_REMOVE: a point-of-sale terminal removed. */
    QX_CTRL_EX_POS_REMOVE = 0x10008,
    /* tagNET_IN_POS_REMOVE_MULTI, tagNET_OUT_POS_REMOVE_MULTI: point-of-sale terminals removed. */
    QX_CTRL_EX_POS_REMOVE_MULTI = 0x10009,
    QX_CTRL_EX_POS_MODIFY = 0x1000a, /* tagNET_IN_POS_ADD, tagNET_OUT_POS_ADD: a point-of-sale terminal changed. */
    QX_CTRL_EX_SOUND_ALARM = 0x1000b, /* tagNET_IN_SOUND_ALARM, tagNET_OUT_SOUND_ALARM: a sound alarm. */
    /* tagNET_IN_AUDIO_MATRIX_SILENCE, tagNET_OUT_AUDIO_MATRIX_SILENCE: an audio matrix silenced. */
    QX_CTRL_EX_AUDIO_MATRIX_SILENCE = 0x1000c,
    /* tagNET_IN_MANUAL_UPLOAD_PICTURE, tagNET_OUT_MANUAL_UPLOAD_PICTURE: a picture uploaded by hand. */
    QX_CTRL_EX_MANUAL_UPLOAD_PICTURE = 0x1000d,
    /* tagNET_IN_REBOOT_NET_DECODING_DEV, tagNET_OUT_REBOOT_NET_DECODING_DEV: a network decoder rebooted. */
    QX_CTRL_EX_REBOOT_NET_DECODING_DEV = 0x1000e,
    /* tagNET_IN_SET_IC_SENDER, tagNET_OUT_SET_IC_SENDER: a parking card dispenser. */
    QX_CTRL_EX_SET_IC_SENDER = 0x1000f,
    /* tagNET_CTRL_SET_MEDIAKIND, tagNET_OUT_SET_MEDIAKIND: the media kinds a stream carries. */
    QX_CTRL_EX_SET_MEDIA_KIND = 0x10010,
    QX_CTRL_EX_TEST_MAIL = 0x10014, /* tagNET_IN_TEST_MAIL, tagNET_OUT_TEST_MAIL: a test mail sent. */
    /* tagNET_IN_CONTROL_SMART_SWITCH, tagNET_OUT_CONTROL_SMART_SWITCH: a smart switch. */
    QX_CTRL_EX_SMART_SWITCH = 0x10015,
};

/* QX_CTRL_ALARM_OUT: an alarm output switched on (nAction 1) or off. */
typedef struct _ALARMCTRL_PARAM {
    uint32_t dwSize;
    int nAlarmNo;
    int nAction;
} _ALARMCTRL_PARAM;

/* QX_CTRL_ARM_DISARM: bState 0 disarms, 1 arms, 2 forces arming; the scene
 * ("profile") 1 to 6. The older record has no size member. */
typedef struct __CTRL_ARM_DISARM_PARAM {
    uint8_t bState;
    const char* szDevPwd;
    int emSceneMode;
    const char* szDevID;
    char reserved[16];
} __CTRL_ARM_DISARM_PARAM;

/* QX_CTRL_IP_MODIFY: IP, mask, gateway, MAC and device type of a device to
 * re-address; each text is taken only where dwSize reaches past it. */
typedef struct __QXCTRL_IPMODIFY_PARAM {
    uint32_t dwSize;
    char szRemoteIP[64];
    char szSubmask[16];
    char szGateway[64];
    char szMac[40];
    char szDeviceType[32];
} __QXCTRL_IPMODIFY_PARAM;

/* The records of the text commands: each text field is a terminated string
 * of its width. */
typedef struct QXCTRL_NET_USER {
    char szIP[64];
    char szGroupName[64];
    char szUserName[64];
    int nForbiddenTime;
} QXCTRL_NET_USER;
/* QX_CTRL_NET_USERS_FORBID (without times) and QX_CTRL_NET_USERS_FORBID_TIMED. */
typedef struct QXCTRL_NET_USER_LIST {
    int nCount;
    QXCTRL_NET_USER stuUsers[16];
} QXCTRL_NET_USER_LIST;

typedef struct QXCTRL_NAV_POINT {
    char chLatitudeMark; /* 'N' or 'S'; 0 ends a list */
    double dbLatitude;
    char chLongitudeMark; /* 'E' or 'W' */
    double dbLongitude;
} QXCTRL_NAV_POINT;
/* QX_CTRL_SMS_MESSAGE: a text message, or a navigation order when its type
 * is "Navigation". */
typedef struct QXCTRL_SMS_MSG {
    char szPhoneNum[32];
    NET_TIME stuMsgTime;
    char szMsgType[32];
    char szMsgContext[256];
    int nNavValue;
    QXCTRL_NAV_POINT stuDestination;
    char szNavText1[64];
    char szNavText2[64];
    QXCTRL_NAV_POINT stuWayPoints[5];
    QXCTRL_NAV_POINT stuAvoidPoints[5];
} QXCTRL_SMS_MSG;

/* QX_CTRL_DISK_GROUP: a disk group. */
typedef struct QXCTRL_DISK_GROUP {
    char szAction[32];
    char szName[64];
    int nType;
    int nStatus;
    int nCapacity;
    int nRemainSpace;
    int nTank;
    int nMembers[32];
} QXCTRL_DISK_GROUP;

/* QX_CTRL_HOT_SPARES: hot-spare disks. "Enable" (any case) enables, "Global"
 * makes a global spare; the JSON form asks the named storage device's object. */
typedef struct QXCTRL_HOT_SPARE {
    char szAction[16];
    char szScope[16];
    char szName[16];
    int nSequence;
    const char* pszStorageName;
    char byReserved[128];
} QXCTRL_HOT_SPARE;
typedef struct QXCTRL_HOT_SPARE_LIST {
    int nCount;
    QXCTRL_HOT_SPARE stuDisks[32];
} QXCTRL_HOT_SPARE_LIST;

/* QX_CTRL_WIFI_ADD and QX_CTRL_WIFI_DELETE: an on-vehicle Wi-Fi network;
 * QX_CTRL_WIFI_CONNECT and QX_CTRL_WIFI_DISCONNECT use its name. */
typedef struct QXCTRL_WIFI_CONFIG {
    char szSSID[128];
    int nPriority;
    int nPriLevel;
    int nDhcp;
    int nSafeType;   /* 0 to 6 */
    int nEncryption; /* 0 to 6 */
    char szKey[128];
    char szHostIP[128];
    char szHostNetmask[128];
    char szHostGateway[128];
    int nWepIndex;
} QXCTRL_WIFI_CONFIG;

/* QX_CTRL_BACKUP_RECORDS: recordings to back up onto a named device. */
typedef struct QXCTRL_BACKUP_RECORDS {
    char szDeviceName[32];
    int nRecordNum;
    const struct NET_RECORDFILE_INFO* pRecords;
} QXCTRL_BACKUP_RECORDS;

/* QX_CTRL_VIDEO_ANALYSE_START and QX_CTRL_VIDEO_ANALYSE_STOP: video analysis
 * of one channel. */
typedef struct QXCTRL_VIDEO_ANALYSE {
    uint32_t dwSize;
    int nChannel;
} QXCTRL_VIDEO_ANALYSE;

/* QX_CTRL_FORMAT_PARTITION to QX_CTRL_STORAGE_LOAD: a storage device by name;
 * the format takes a partition of it (with a file system, or the device's
 * choice for NULL). */
typedef struct QXCTRL_STORAGE_DEVICE {
    uint32_t dwSize;
    const char* pszStorageName;
    const char* pszPartitionName;
    const char* pszFileSystem;
} QXCTRL_STORAGE_DEVICE;

CLIENT_SDK_ASSERT(sizeof(__QXCTRL_IPMODIFY_PARAM) == 220, "__QXCTRL_IPMODIFY_PARAM");
CLIENT_SDK_ASSERT(sizeof(__CTRL_ARM_DISARM_PARAM) == 48, "__CTRL_ARM_DISARM_PARAM");

typedef struct tagNET_IN_AUDIO_REC_MNG_NAME {
    uint32_t dwSize;
    int nChannel;
    int emStream; /* 1 "Main" .. 5 "Talkback" */
} tagNET_IN_AUDIO_REC_MNG_NAME;
typedef struct tagNET_OUT_AUDIO_REC_MNG_NAME {
    uint32_t dwSize;
    char szName[260];
} tagNET_OUT_AUDIO_REC_MNG_NAME;
typedef struct tagNET_IN_SNAP_MNG_SHOT {
    uint32_t dwSize;
    int nChannel;
    int nTime;
} tagNET_IN_SNAP_MNG_SHOT;
typedef struct tagNET_OUT_SNAP_MNG_SHOT {
    uint32_t dwSize;
} tagNET_OUT_SNAP_MNG_SHOT;
typedef struct tagNET_IN_LOG_MNG_CTRL {
    uint32_t dwSize;
} tagNET_IN_LOG_MNG_CTRL;
typedef struct tagNET_OUT_LOG_MNG_CTRL {
    uint32_t dwSize;
} tagNET_OUT_LOG_MNG_CTRL;
typedef struct tagNET_IN_SOUND_ALARM {
    uint32_t dwSize;
} tagNET_IN_SOUND_ALARM;
typedef struct tagNET_OUT_SOUND_ALARM {
    uint32_t dwSize;
} tagNET_OUT_SOUND_ALARM;
typedef struct tagNET_IN_SET_IC_SENDER {
    uint32_t dwSize;
    int emMode; /* 1 sends "enable" true */
} tagNET_IN_SET_IC_SENDER;
typedef struct tagNET_OUT_SET_IC_SENDER {
    uint32_t dwSize;
} tagNET_OUT_SET_IC_SENDER;
typedef struct tagNET_IN_TEST_MAIL {
    uint32_t dwSize;
} tagNET_IN_TEST_MAIL;
typedef struct tagNET_OUT_TEST_MAIL {
    uint32_t dwSize;
} tagNET_OUT_TEST_MAIL;

/* A control by type with the caller's wait in milliseconds. */
CLIENT_SDK_API BOOL CLIENT_ControlDevice(LLONG lLoginID, int type, void* param, int waittime);
/* Types of QX_CTRL_EX_TYPE select a request of the control table; the
 * others are those of CLIENT_ControlDevice, whose pOutBuf is not used. */
CLIENT_SDK_API BOOL CLIENT_ControlDeviceEx(LLONG lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime);
/* A control whose outcome comes later (QX_CTRL_OPEN_STROBE with
 * tagNET_CTRL_OPEN_STROBE_ASYN). */
CLIENT_SDK_API BOOL CLIENT_StartControlDevice(LLONG lLoginID, int type, void* param);

#endif
