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

#endif /* STROVIN_DEVICESDK_ACCESSCONTROLCONFIGSDK_H */
