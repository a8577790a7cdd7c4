/* Records of the configurations "AccessControlGeneral",
 * "accessControlManager.getCaps", "AccessTimeSchedule",
 * "RecordFinder.getCaps", "OpenDoorGroup", "OpenDoorRoute",
 * "AccessControlTextDisplay", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_ACCESSCONTROLCONFIGSDK_H
#define STROVIN_DEVICESDK_ACCESSCONTROLCONFIGSDK_H

#include "devicesdk/SdkBase.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct CFG_ABLOCK_GROUP_INFO {
    int nDoor;
    int anDoor[4];
} CFG_ABLOCK_GROUP_INFO;

typedef struct CFG_ABLOCK_INFO {
    int bEnable;
    int nDoors;
    CFG_ABLOCK_GROUP_INFO stuDoors[8];
} CFG_ABLOCK_INFO;

/* emAccessProperty: 0 not given, 1 "bidirect", 2 "unidirect". The project
 * and duress passwords are table text; the codec never logs them. */
typedef struct CFG_ACCESS_GENERAL_INFO {
    char szOpenDoorAudioPath[256];
    char szCloseDoorAudioPath[256];
    char szInUsedAuidoPath[256];
    char szPauseUsedAudioPath[256];
    char szNotClosedAudioPath[256];
    char szWaitingAudioPath[256];
    int nUnlockReloadTime;
    int nUnlockHoldTime;
    bool abProjectPassword;
    bool abAccessProperty;
    bool abABLockInfo;
    bool abReserved;
    char szProjectPassword[64];
    int emAccessProperty;
    CFG_ABLOCK_INFO stuABLockInfo;
    char szDuressPassword[64];
    int bDuressEnable;
} CFG_ACCESS_GENERAL_INFO;

typedef struct CFG_CAP_ACCESSCONTROL_INFO {
    int nAccessControlGroups;
    int bSupAccessControlAlarmRecord;
} CFG_CAP_ACCESSCONTROL_INFO;

typedef struct CFG_CAP_RECORDFINDER_INFO {
    int nMaxPageSize;
} CFG_CAP_RECORDFINDER_INFO;

typedef struct CFG_ACCESS_TIMESCHEDULE_INFO {
    tagCFG_TIME_SECTION stuTime[7][4];
    int bEnable;
} CFG_ACCESS_TIMESCHEDULE_INFO;

/* emMethod: 0 "", 1 "Card", 2 "Password", 3 "Fingerprint", 4 "C|P|F". */
typedef struct CFG_OPEN_DOOR_GROUP_USER {
    char szUserID[32];
    int emMethod;
} CFG_OPEN_DOOR_GROUP_USER;

typedef struct CFG_OPEN_DOOR_GROUP_ITEM {
    int nGroupNum;
    int nUserCount;
    CFG_OPEN_DOOR_GROUP_USER stuGroupDetail[64];
} CFG_OPEN_DOOR_GROUP_ITEM;

typedef struct tagCFG_OPEN_DOOR_GROUP_INFO {
    int nGroup;
    CFG_OPEN_DOOR_GROUP_ITEM stuGroupInfo[4];
} tagCFG_OPEN_DOOR_GROUP_INFO;

typedef struct CFG_OPEN_DOOR_ROUTE_ITEM {
    int nDoors;
    char szReaderID[8][32];
} CFG_OPEN_DOOR_ROUTE_ITEM;

typedef struct tagCFG_OPEN_DOOR_ROUTE_INFO {
    int nDoorList;
    CFG_OPEN_DOOR_ROUTE_ITEM stuDoorList[16];
} tagCFG_OPEN_DOOR_ROUTE_INFO;

typedef struct CFG_ACCESS_TEXT_DISPLAY_INFO {
    char szOpenSucceedText[32];
    char szOpenFailedText[32];
} CFG_ACCESS_TEXT_DISPLAY_INFO;

/* Open methods are the device's method number plus one; 0 is not given. */
typedef struct CFG_DOOR_TIME_SECTION_INFO {
    int nBeginHour;
    int nBeginMin;
    int nBeginSec;
    int nEndHour;
    int nEndMin;
    int nEndSec;
    int emDoorOpenMethod;
} CFG_DOOR_TIME_SECTION_INFO;

/* emState: 0 "Normal" .. 4 "NoPersonNO", 5 for another text. emMode:
 * 0 "HandProtected", 1 "SafeRoom", 2 "Other", -1 for another text.
 * emFirstEnterStatus: 1 "KeepOpen", 2 "Normal". */
typedef struct tagCFG_ACCESS_EVENT_INFO {
    char szChannelName[128];
    int emState;
    int emMode;
    int nEnableMode;
    int bSnapshotEnable;
    bool abDoorOpenMethod;
    bool abUnlockHoldInterval;
    bool abCloseTimeout;
    bool abOpenAlwaysTimeIndex;
    bool abCloseAlwaysTimeIndex;
    bool abHolidayTimeIndex;
    bool abBreakInAlarmEnable;
    bool abRepeatEnterAlarmEnable;
    bool abDoorNotClosedAlarmEnable;
    bool abDuressAlarmEnable;
    bool abDoorTimeSection;
    bool abSensorEnable;
    bool abFirstEnterEnable;
    bool abRemoteCheck;
    bool abRemoteDetail;
    bool abHandicapTimeOut;
    bool abCheckCloseSensor;
    bool abAutoRemoteCheck;
    int emDoorOpenMethod;
    int nUnlockHoldInterval;
    int nCloseTimeout;
    int nOpenAlwaysTimeIndex;
    int nCloseAlwaysTimeIndex;
    int nHolidayTimeRecoNo;
    int bBreakInAlarmEnable;
    int bRepeatEnterAlarm;
    int bDoorNotClosedAlarmEnable;
    int bDuressAlarmEnable;
    CFG_DOOR_TIME_SECTION_INFO stuDoorTimeSection[7][4];
    int bSensorEnable;
    int bFirstEnterEnable;
    int emFirstEnterStatus;
    int nFirstEnterTimeIndex;
    int bRemoteCheck;
    int nRemoteCheckTimeOut;
    int nTimeOutDoorStatus; /* 1 open, 0 closed */
    int nHandicapUnlockHoldInterval;
    int nHandicapCloseTimeout;
    int bCloseCheckSensor;
    int bAutoRemoteCheckEnable;
    int nAutoRemoteCheckTime;
    int bLocalControlEnable;
    int bRemoteControlEnable;
    int nSensorDelay;
    int nHumanStatusSensitivity;
    int nDetectSensitivity;
    int bLockTongueEnable;
    int nABLockRoute;
} tagCFG_ACCESS_EVENT_INFO;

#endif /* STROVIN_DEVICESDK_ACCESSCONTROLCONFIGSDK_H */
