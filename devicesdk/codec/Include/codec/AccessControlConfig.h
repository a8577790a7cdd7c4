// Door (access-control) configurations: the controller's settings, each
// door's settings, the capability replies, the weekly schedule, the doors'
// work modes, the opening groups and routes and the texts shown at a door.
// The parsers do not clear the caller's records: fields whose members are
// absent keep what the caller put there (texts read are emptied first).
#pragma once

#include <cstdint>

#include "codec/CodecExport.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AccessControlConfigSdk.h"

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

// One per door in "AccessWorkMode": 0 not given, 1 "Normal", 2 "Clean",
// 3 "Decoration", 4 "Unused", 5 "Outstanding".
typedef int EM_ACCESS_WORK_MODE;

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
