// Door (access-control) configurations: the controller's settings, each
// door's settings, the capability replies, the weekly schedule, the doors'
// work modes, the opening groups and routes and the texts shown at a door.
// The parsers do not clear the caller's records: fields whose members are
// absent keep what the caller put there (texts read are emptied first).
#pragma once

#include <cstdint>

#include "codec/CodecExport.h"
#include "rpc/JsonShapes.h"

struct CFG_ABLOCK_GROUP_INFO {
    int nDoor;
    int anDoor[4];
};

struct CFG_ABLOCK_INFO {
    int bEnable;
    int nDoors;
    CFG_ABLOCK_GROUP_INFO stuDoors[8];
};

// emAccessProperty: 0 not given, 1 "bidirect", 2 "unidirect". The project
// and duress passwords are table text; the codec never logs them.
struct CFG_ACCESS_GENERAL_INFO {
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
};

// Open methods are the device's method number plus one; 0 is not given.
struct CFG_DOOR_TIME_SECTION_INFO {
    int nBeginHour;
    int nBeginMin;
    int nBeginSec;
    int nEndHour;
    int nEndMin;
    int nEndSec;
    int emDoorOpenMethod;
};

// emState: 0 "Normal" .. 4 "NoPersonNO", 5 for another text. emMode:
// 0 "HandProtected", 1 "SafeRoom", 2 "Other", -1 for another text.
// emFirstEnterStatus: 1 "KeepOpen", 2 "Normal".
struct tagCFG_ACCESS_EVENT_INFO {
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
    int nTimeOutDoorStatus; // 1 open, 0 closed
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
};

struct CFG_CAP_ACCESSCONTROL_INFO {
    int nAccessControlGroups;
    int bSupAccessControlAlarmRecord;
};

struct CFG_CAP_RECORDFINDER_INFO {
    int nMaxPageSize;
};

struct CFG_ACCESS_TIMESCHEDULE_INFO {
    tagCFG_TIME_SECTION stuTime[7][4];
    int bEnable;
};

// One per door in "AccessWorkMode": 0 not given, 1 "Normal", 2 "Clean",
// 3 "Decoration", 4 "Unused", 5 "Outstanding".
typedef int EM_ACCESS_WORK_MODE;

// emMethod: 0 "", 1 "Card", 2 "Password", 3 "Fingerprint", 4 "C|P|F".
struct CFG_OPEN_DOOR_GROUP_USER {
    char szUserID[32];
    int emMethod;
};

struct CFG_OPEN_DOOR_GROUP_ITEM {
    int nGroupNum;
    int nUserCount;
    CFG_OPEN_DOOR_GROUP_USER stuGroupDetail[64];
};

struct tagCFG_OPEN_DOOR_GROUP_INFO {
    int nGroup;
    CFG_OPEN_DOOR_GROUP_ITEM stuGroupInfo[4];
};

struct CFG_OPEN_DOOR_ROUTE_ITEM {
    int nDoors;
    char szReaderID[8][32];
};

struct tagCFG_OPEN_DOOR_ROUTE_INFO {
    int nDoorList;
    CFG_OPEN_DOOR_ROUTE_ITEM stuDoorList[16];
};

struct CFG_ACCESS_TEXT_DISPLAY_INFO {
    char szOpenSucceedText[32];
    char szOpenFailedText[32];
};

// A device method number 0..11 gives the number plus one, any other 0.
CFGCODEC_API int ConvertStringToDoorOpenMethod(int method);

extern "C" {

CFGCODEC_API int Access_General_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Access_General_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Access_Event_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Access_Event_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AccessControlManager_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int RecordFinderCap_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Access_Time_Schedule_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Access_Time_Schedule_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Access_Word_Mode_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Access_Word_Mode_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Access_OpenDoorGroup_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Access_OpenDoorGroup_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Access_OpenDoorRoute_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Access_OpenDoorRoute_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Access_TextDisplay_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Access_TextDisplay_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);

} // extern "C"
