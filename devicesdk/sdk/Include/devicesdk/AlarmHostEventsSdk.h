/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_ALARMHOSTEVENTSSDK_H
#define STROVIN_DEVICESDK_ALARMHOSTEVENTSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/FieldPeripheralRecordsSdk.h"
#include "devicesdk/LegacyEventHandlerSdk.h"

typedef struct tagALARM_LOCAL_ALARM_INFO { /* 0x2175 "AlarmLocal" */
    int dwSize;
    int nChannelID;
    int bStopped; /* the stop flag: 0 for "Start" */
    NET_TIME stuTime;
    int emSenseType; /* sensor type number, -1 for an unknown one, 0 absent */
    QX_MSG_HANDLE_EX stuEventHandler;
    int emDefenceAreaType;
    int nReserved;
    char szName[32];
    int nEventCount;
} tagALARM_LOCAL_ALARM_INFO;

typedef struct tagALARM_CHASSISINTRUDED_INFO { /* 0x3173 */
    int dwSize;
    int bStopped;
    NET_TIME stuTime;
    int nChannelID;
    char szReaderID[32];
} tagALARM_CHASSISINTRUDED_INFO;

typedef struct tagALARM_EXTENDED_INFO { /* 0x3174 "AlarmExtended", 0x3183 "AlarmInputSourceSignal" */
    int dwSize;
    int nChannelID;
    int bStopped;
    NET_TIME stuTime;
} tagALARM_EXTENDED_INFO;

typedef struct tagALARM_ARMMODE_CHANGE_INFO { /* 0x3175 */
    int dwSize;
    NET_TIME stuTime;
    int emMode; /* "Disarming" 0, "Arming" 1, "PartArming" 3, other -1 */
    int emSceneMode; /* "Outdoor" 1, "AtHome" 2, "Whole" 3, "RightNow" 4 */
    unsigned int dwID;
    int emTriggerMode;
} tagALARM_ARMMODE_CHANGE_INFO;

typedef struct tagALARM_BYPASSMODE_CHANGE_INFO { /* 0x3176 */
    int dwSize;
    int nChannelID;
    NET_TIME stuTime;
    int emInputType; /* "Alarm" 1, "AnalogAlarm" 2 */
    int bExtended;
    int emMode; /* "Bypass" 1, "Normal" 2, "Isolated" 3 */
    unsigned int dwID;
    int emTriggerMode;
} tagALARM_BYPASSMODE_CHANGE_INFO;

typedef struct tagALARM_ACCESS_CTL_EVENT_INFO { /* 0x3181 "AccessControl" */
    int dwSize;
    int nDoor;
    char szDoorName[128];
    NET_TIME stuTime;
    int emEventType; /* "Entry" 1, "Exit" 2 */
    int bStatus;
    int emCardType; /* 0 to 6 and 255, else -1 */
    int emOpenMethod;
    char szCardNo[32];
    char szPwd[64];
    char szReaderID[32];
    char szUserID[64];
    char szSnapURL[256];
    int nErrorCode;
    int nPunchingRecNo;
    int nNumbers;
} tagALARM_ACCESS_CTL_EVENT_INFO;

typedef struct tagALARM_EMERGENCY_INFO { /* 0x3182 */
    int dwSize;
    NET_TIME stuTime;
    unsigned int dwID;
} tagALARM_EMERGENCY_INFO;

typedef struct tagALARM_ANALOGALARM_EVENT_INFO { /* 0x3184 */
    int dwSize;
    int nChannelID;
    int bStopped;
    NET_TIME stuTime;
    int emSensorType;
    char szName[128];
    int nIsValid; /* -1 when the device did not say */
    int emStatus;
    float fValue;
    NET_TIME stuCollectTime;
    _NET_GPS_STATUS_INFO stuGPS;
} tagALARM_ANALOGALARM_EVENT_INFO;

typedef struct tagALARM_ACCESS_CTL_STATUS_INFO { /* 0x3185 "DoorStatus" */
    int nReserved;
    int nDoor;
    NET_TIME stuTime;
    int emStatus; /* "Open" 1, "Close" 2 */
} tagALARM_ACCESS_CTL_STATUS_INFO;

typedef struct tagALARM_ACCESS_SNAP_INFO { /* 0x3186 */
    int dwSize;
    int emAccessType; /* "Card" 1, "Password" 2 */
    char szCardNo[32];
    char szPwd[64];
    char szFtpUrl[260];
    int nPicNum;
    uint8_t byReserved[1024];
} tagALARM_ACCESS_SNAP_INFO;

typedef struct tagALARM_ALARMCLEAR_INFO { /* 0x3187 */
    int dwSize;
    int nChannelID;
    NET_TIME stuTime;
    int nEventAction;
} tagALARM_ALARMCLEAR_INFO;

typedef struct tagALARM_TALKING_HANGUP_INFO { /* 0x3189 */
    int dwSize;
    NET_TIME stuTime;
} tagALARM_TALKING_HANGUP_INFO;

typedef struct tagALARM_BANKCARDINSERT_INFO { /* 0x318A */
    int dwSize;
    int emState; /* 0 "Start", 1 "Stop", else -1 */
} tagALARM_BANKCARDINSERT_INFO;

typedef struct tagALARM_RCEMERGENCY_CALL_INFO { /* 0x318B */
    int dwSize;
    int emState;
    int emAlarmType;
    NET_TIME stuTime;
    int emMode;
    unsigned int dwID;
} tagALARM_RCEMERGENCY_CALL_INFO;

typedef struct tagALARM_OPEN_DOOR_GROUP_INFO { /* 0x318C */
    int dwSize;
    int nChannelID;
    NET_TIME stuTime;
} tagALARM_OPEN_DOOR_GROUP_INFO;

typedef struct tagALARM_FINGER_PRINT_INFO { /* 0x318D */
    int dwSize;
    int nChannelID;
    NET_TIME stuTime;
    char szReaderID[32];
    int nPacketLen;
    int nPacketNum;
    char* szFingerPrintInfo; /* the fingerprint's bytes, owned by the record */
} tagALARM_FINGER_PRINT_INFO;

typedef struct tagALARM_SUBSYSTEM_STATE_CHANGE_INFO { /* 0x318F */
    int dwSize;
    int nChannelID;
    NET_TIME stuTime;
    int emState; /* "Active" 1, "Inactive" 2 */
} tagALARM_SUBSYSTEM_STATE_CHANGE_INFO;

typedef struct tagALARM_MODULE_LOST_INFO { /* 0x3195 */
    int dwSize;
    NET_TIME stuTime;
    int nChannelID;
    int emBusType; /* "M-BUS" 1, "RS-485" 2, "CAN" 3 */
    int nAddr;
    int anAddr[256];
    char szDevType[64];
    int bOnline;
} tagALARM_MODULE_LOST_INFO;

typedef struct tagALARM_ANALOGPULSE_INFO { /* 0x3197 */
    int dwSize;
    int nChannelID;
    NET_TIME stuTime;
    int emSensorType;
    char szName[128];
    int emStatus;
    float fValue;
    NET_TIME stuCollectTime;
    _NET_GPS_STATUS_INFO stuGPS;
} tagALARM_ANALOGPULSE_INFO;

typedef struct tagALARM_GUARD_DETECT_INFO { /* 0x319C */
    int dwSize;
    int bStopped;
    int nReserved;
    int nIDCount;
    int anID[64];
    NET_TIME stuTime;
} tagALARM_GUARD_DETECT_INFO;

typedef struct tagALARM_GUARD_INFO_UPDATE_INFO { /* 0x319D */
    int dwSize;
    int emType; /* "OnGuard" 1, "OffGuard" 2 */
    int nIDCount;
    int anID[64];
    NET_TIME stuTime;
} tagALARM_GUARD_INFO_UPDATE_INFO;

typedef struct tagALARM_ACCESS_CTL_NOT_CLOSE_INFO { /* 0x3177 */
    int dwSize;
    int nDoor;
    char szDoorName[128];
    NET_TIME stuTime;
    int bStopped;
    unsigned int nEventID;
} tagALARM_ACCESS_CTL_NOT_CLOSE_INFO;

typedef struct tagALARM_ACCESS_CTL_BREAK_IN_INFO { /* 0x3178 */
    int dwSize;
    int nDoor;
    char szDoorName[128];
    NET_TIME stuTime;
    unsigned int nEventID;
} tagALARM_ACCESS_CTL_BREAK_IN_INFO;

typedef struct tagALARM_ACCESS_CTL_REPEAT_ENTER_INFO { /* 0x3179 */
    int dwSize;
    int nDoor;
    char szDoorName[128];
    NET_TIME stuTime;
    char szCardNo[32];
    unsigned int nEventID;
} tagALARM_ACCESS_CTL_REPEAT_ENTER_INFO;

typedef struct tagALARM_ACCESS_CTL_DURESS_INFO { /* 0x3180 */
    int dwSize;
    int nDoor;
    char szDoorName[128];
    char szCardNo[32];
    NET_TIME stuTime;
    unsigned int nEventID;
} tagALARM_ACCESS_CTL_DURESS_INFO;

#endif /* STROVIN_DEVICESDK_ALARMHOSTEVENTSSDK_H */
