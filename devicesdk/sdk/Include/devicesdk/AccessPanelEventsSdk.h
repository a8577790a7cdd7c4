/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_ACCESSPANELEVENTSSDK_H
#define STROVIN_DEVICESDK_ACCESSPANELEVENTSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/FieldPeripheralRecordsSdk.h"
#include "devicesdk/EventStreamBlocksSdk.h"

typedef struct tagALARM_PROFILE_ALARM_TRANSMIT_INFO { /* 0x31A5 */
    int dwSize;
    int nChannelID;
    int bStopped;
    NET_TIME stuTime;
    int emSenseMethod;
    char szUserID[128];
    int emDevSrcType; /* "Digit" 1, "Analog" 2, "SmartLock" 3 */
    int emAlarmType; /* "PreventRemove" 1, "LowerPower" 2, "Key" 3, "Duress" 4 */
} tagALARM_PROFILE_ALARM_TRANSMIT_INFO;

typedef struct tagALARM_LOCK_STATUS_INFO { /* 0x31A8 */
    int dwSize;
    int nChannelID;
    NET_TIME stuTime;
    int emLockStatus; /* "Open" 1, "Close" 2 */
} tagALARM_LOCK_STATUS_INFO;

typedef struct tagALARM_IGNORE_INVITE_INFO { /* 0x31AB */
    int dwSize;
} tagALARM_IGNORE_INVITE_INFO;

typedef struct tagALARM_ACCESS_CARD_OPERATE_INFO { /* 0x31B0 */
    int dwSize;
    int emActionType; /* "Insert" 1, "Update" 2, "Remove" 3 */
    char szCardNo[32];
    int emResult; /* 0, 1, or 2 for none or another value */
    int nChannelID;
} tagALARM_ACCESS_CARD_OPERATE_INFO;

typedef struct tagALARM_POLICE_CHECK_INFO { /* 0x31B1 */
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
    char szID[32];
    char szName[32];
    int emCheckType; /* "Signin" 1, "Signout" 2 */
    _NET_GPS_STATUS_INFO stuGPS;
    char szComment[1024];
} tagALARM_POLICE_CHECK_INFO;

typedef struct tagALARM_REMOTE_CTRL_STATUS_INFO { /* 0x31BD */
    NET_TIME_EX stuTime;
    unsigned int nID;
    char szName[32];
    char szUser[32];
    int emWorkMode; /* "Normal" 1, "Polling" 2 */
    uint8_t byReserved[1024];
} tagALARM_REMOTE_CTRL_STATUS_INFO;

typedef struct tagALARM_SOUND_ALARM_INFO { /* 0x31BF */
    int nChannelID;
    NET_TIME_EX stuTime;
    uint8_t byReserved[1024];
} tagALARM_SOUND_ALARM_INFO;

typedef struct tagALARM_LOCK_BREAK_INFO { /* 0x31C0 */
    int nChannelID;
    int bStopped;
    NET_TIME_EX UTC;
    uint8_t byReserved[1024];
} tagALARM_LOCK_BREAK_INFO;

typedef struct tagALARM_WIRELESSDEV_LOWPOWER_INFO { /* 0x31C8 */
    int emLowPower; /* "true" 1, "false" 0, another text 2 */
    NET_TIME stuTime;
    unsigned int nID;
    int emType; /* "RemoteControl" 1 .. "AlarmBell" 5 */
    uint8_t byReserved[1024];
} tagALARM_WIRELESSDEV_LOWPOWER_INFO;

typedef struct tagALARM_DEFENCE_ARMMODE_CHANGE_INFO { /* 0x31D2 */
    int emDefenceStatus; /* "Arming" 1, "Disarming" 2 */
    int nDefenceID;
    NET_TIME_EX stuTime;
    uint8_t byReserved[512];
} tagALARM_DEFENCE_ARMMODE_CHANGE_INFO;

typedef struct tagALARM_SUBSYSTEM_STATUS_INFO { /* 0x31D3 */
    int emState; /* "AllArming" 4, "AllDisarming" 5, "PartArming" 6 */
    NET_TIME_EX stuTime;
    char szName[64];
    int nChannelID;
    uint8_t byReserved[512];
} tagALARM_SUBSYSTEM_STATUS_INFO;

typedef struct tagALARM_RFID_INFO { /* 0x31D4 */
    int bStopped;
    int nChannelID;
    NET_TIME_EX UTC;
    int nValidCount;
    char szRFIDNum[10][12];
} tagALARM_RFID_INFO;

typedef struct tagALARM_SMOKE_DETECTION_INFO { /* 0x31D5 */
    int bStopped;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nChannel; /* the request's channel */
    uint8_t byReserved[128];
} tagALARM_SMOKE_DETECTION_INFO;

typedef struct tagALARM_TELEPHONE_CHECK_INFO { /* 0x31E3 */
    int nReserved;
    int emCallingAction; /* "ComeIn" 1, "ComeOut" 2 */
    char szTelephoneNum[32];
} tagALARM_TELEPHONE_CHECK_INFO;

typedef struct tagALARM_ACCESS_IDENTIFY_INFO { /* 0x31EB */
    NET_TIME_EX UTC;
    char szVTOBuilding[8];
    char szVTOUnit[8];
    uint8_t byReserved[1024];
} tagALARM_ACCESS_IDENTIFY_INFO;

typedef struct tagALARM_POWER_SWITCHER_INFO { /* 0x31EC */
    int nAction;
    int nChannelID;
    char szName[128];
    NET_TIME_EX UTC;
    int nPowerVoltage;
    int nPowerCurrent;
    int nPowerValue;
    int nSwitchOn;
    int nPowerState;
    uint8_t byReserved[1024];
} tagALARM_POWER_SWITCHER_INFO;

typedef struct tagALARM_CALL_NO_ANSWERED_INFO { /* 0x31F8 */
    NET_TIME_EX UTC;
    char szCallID[64];
    uint8_t byReserved[1024];
} tagALARM_CALL_NO_ANSWERED_INFO;

typedef struct tagALARM_DOOR_BELL_INFO { /* 0x3219 */
    int nChannelID;
    NET_TIME_EX UTC;
    char szName[16];
    char szSN[64];
    uint8_t byReserved[512];
} tagALARM_DOOR_BELL_INFO;

typedef struct tagALARM_WIRELESS_RESET_INFO { /* 0x321A */
    NET_TIME_EX UTC;
    char szSN[64];
    uint8_t byReserved[512];
} tagALARM_WIRELESS_RESET_INFO;

typedef struct tagALARM_ALARMBOX_INFO { /* 0x3206 */
    tagEVENT_STREAM_HEAD_A stuHead; /* its channel left 0 */
    unsigned int nAlarmBoxIndex;
    unsigned int nAlarmIndex;
    uint8_t byReserved[1024];
} tagALARM_ALARMBOX_INFO;

typedef struct tagALARM_DOOR_CLOSED_INFO { /* 0x3207 "DoorClosedManually", 0x3208 "DoorNotClosedLongTime" */
    tagEVENT_STREAM_HEAD_B stuHead;
    char szName[128];
    uint8_t byReserved[1024];
} tagALARM_DOOR_CLOSED_INFO;

typedef struct tagALARM_VOLTAGE_INFO { /* 0x3209 "UnderVoltage", 0x320A "OverVoltage" */
    tagEVENT_STREAM_HEAD_A stuHead;
    uint8_t byReserved[512];
} tagALARM_VOLTAGE_INFO;

typedef struct tagALARM_MALICIOUS_ACCESS_INFO { /* 0x3215 */
    tagEVENT_STREAM_HEAD_D stuHead;
    int emOpenMethod; /* "Card" 1, "PWD" 2, "FingerPrint" 3 */
    char szSN[32];
    uint8_t byReserved[1024];
} tagALARM_MALICIOUS_ACCESS_INFO;

typedef struct tagALARM_USERID_REGISTER_INFO { /* 0x3216 */
    tagEVENT_STREAM_HEAD_D stuHead;
    char szUserID[32];
    unsigned int nUserType;
    char szSN[32];
    uint8_t byReserved[1024];
} tagALARM_USERID_REGISTER_INFO;

typedef struct tagALARM_REVERSE_LOCK_INFO { /* 0x3217 */
    tagEVENT_STREAM_HEAD_D stuHead;
    int bState;
    unsigned int nLockType;
    char szSN[32];
    uint8_t byReserved[1024];
} tagALARM_REVERSE_LOCK_INFO;

typedef struct tagALARM_USERID_DELETE_INFO { /* 0x3218 */
    tagEVENT_STREAM_HEAD_D stuHead;
    unsigned int nUserType;
    char szSN[32];
    uint8_t byReserved[1024];
} tagALARM_USERID_DELETE_INFO;

typedef struct tagALARM_WIRELESS_NOT_CONNECTED_INFO { /* 0x321E */
    tagEVENT_STREAM_HEAD_D stuHead;
    uint8_t byReserved[1024];
} tagALARM_WIRELESS_NOT_CONNECTED_INFO;

typedef struct tagALARM_CABINET_INFO { /* 0x321F */
    tagEVENT_STREAM_HEAD_D stuHead;
    int emDoorState; /* "Open" 1, "Close" 2 */
    char szSerialNo[32];
    int nLinkChannelNum;
    int nLinkChannel[16];
    uint8_t byReserved[1024];
} tagALARM_CABINET_INFO;

#endif /* STROVIN_DEVICESDK_ACCESSPANELEVENTSSDK_H */
