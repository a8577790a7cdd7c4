// An alarm panel's settings: the mobile-network link, the network and
// telephone alarm centres, the arming profiles, analog sensor inputs, alarm
// outputs, keypads and the panel's own power, chassis and emergency events.
// None of the parsers clears the caller's record first: fields whose members
// are absent keep what the caller put there.
#pragma once

#include <cstdint>

#include "codec/AlarmEventHandler.h"
#include "codec/CodecExport.h"

// Enumeration fields are held as plain int: a device may send any number.
// EM_WIRELESS_APN 0 "CTNET"; EM_DAY3GFLUX_TACTIC 0 "ByFlux", 1 "ByTime";
// EM_DAY3GFLUX_ACTION 0 "Nothing", 1 "3GNetDown".
struct tagCFG_WIRELESS_INFO {
    int bEnable;
    int nKeepAlive;
    int emAPN;
    char szUseName[64];
    char szPassword[64];
    int emDay3GFluxTactic;
    uint32_t dwDay3GFluxUp;
    uint32_t dwDay3GFluxUse;
    int emDay3GFluxAction;
    tagCFG_TIME_SECTION stuTimeSection[7][6];
};

struct tagCFG_ALARMSERVER_INFO {
    int bEnable;
    char szProtocol[32];
    char szConnection[32];
    char szAddress[256];
    int nPort;
    char szUserName[64];
    char szPsw[64];
    int nReportWeekDay;
    int nHour;
    int nMinute;
    int nSecond;
};

struct CFG_ALARMSERVER_TABLE_INFO {
    tagCFG_ALARMSERVER_INFO stuMainServer;
    int nBackupAlarmServerNum;
    tagCFG_ALARMSERVER_INFO stuBackupAlarmServer[8];
};

// 0 "" (no mode), 1 "Outdoor", 2 "AtHome", 3 "Whole", 4 "RightNow",
// 5 "Auto", 6 "Force", 7 "Sleeping", 8 "Custom".
enum tagemCFG_SCENE_MODE : int {};

// The channel array is the caller's: its capacity goes in nAlarmInChannels
// before a parse, which leaves there the number stored.
struct CFG_COMMGLOBAL_PROFILE_INFO {
    int emName;
    int nAlarmInChannels;
    int nRetAlarmInChannels;
    int* pnAlarmInChannels;
};

struct CFG_COMMGLOBAL_INFO {
    int bAlarmEnable;
    int bProfileEnable;
    int emCurrentProfile;
    int nProfileNum;
    CFG_COMMGLOBAL_PROFILE_INFO stuProfiles[8];
};

struct tagCFG_ANALOGALARM_INFO {
    int bEnable;
    char szChnName[64];
    float fUpperLimit;
    float fLowerLimit;
    int nSensitivity;
    float fCompensation;
    float fLimit1;
    float fLimit2;
    float fLimit3;
    float fLimit4;
    uint8_t byMode; // bit i: the mode of alarm limit i
    __CFG_UNION_EVENT_HANDLE stuEventHandler;
    int emSense;
    char szSensorType[64];
    int nSlot;
    int nLevel1;
    bool abLevel2;
    int nLevel2;
    int nAlarmLimitNum;
    float fAlarmLimits[8];
    int nNotifyInterval;
    int nAlarmInterval;
};

struct tagCFG_ALARMOUT_INFO {
    int nChannelID; // carried as it is
    char szChnName[64];
    char szOutputType[128];
    int nOutputMode;
    int nPulseDelay;
    int nSlot;
    int nLevel1;
    bool abLevel2;
    int nLevel2;
};

// emProtocol 1 "CID"; emMode 1 "DTMF 5/S", 2 "DTMF 10/S"; 0 any other.
struct tagCFG_PSTN_ALARM_SERVER_INFO {
    char szName[128];
    char szNumber[32];
    int emProtocol;
    int emMode;
    int nTryCount;
    int nDelay;
    char szAccount[32];
};

struct CFG_PSTNALARMSERVER_TABLE_INFO {
    int bEnable;
    int nServerCount;
    tagCFG_PSTN_ALARM_SERVER_INFO stuPSTNAlarmServer[8];
};

// The serial attributes are indexes into the baud, data-bit, stop-bit and
// parity tables.
struct tagCFG_ALARMKEYBOARD_INFO {
    int bEnable;
    char szProtocolName[32];
    int nPort;
    int nAddress;
    uint8_t byDataBit;
    uint8_t byStopBit;
    uint8_t byParity;
    uint8_t byBaudRate;
};

struct CFG_POWERFAULT_ITEM {
    int bEnable;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    int nDelay;
    int bEncodeBlend;
    tagCFG_RECT stuPosition;
};

struct CFG_POWERFAULT_INFO {
    int nPowerCount;
    CFG_POWERFAULT_ITEM stuPowerFault[8];
};

struct CFG_CHASSISINTRUSION_INFO {
    int bEnable;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
};

struct CFG_EMERGENCY_INFO {
    int bEnable;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
};

// Any case; 0 for no match and for the empty text.
CFGCODEC_API tagemCFG_SCENE_MODE StringToSceneMode(const char* text);
// Null outside 0..8.
CFGCODEC_API const char* SceneModeToString(const tagemCFG_SCENE_MODE& mode);

extern "C" {

CFGCODEC_API int Wireless_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Wireless_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AlarmDevice_AlarmServer_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AlarmDevice_AlarmServer_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int CommGlobal_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int CommGlobal_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AnalogAlarm_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AnalogAlarm_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AlarmOut_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AlarmOut_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AlarmDevice_PSTN_Alarm_Server_Prase(const char* json, void* out, unsigned int outSize,
                                                     unsigned int* retLen);
CFGCODEC_API int AlarmDevice_PSTN_Alarm_Server_Packet(const void* in, unsigned int inSize, char* out,
                                                      unsigned int outSize);
CFGCODEC_API int AlarmKeyboard_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AlarmKeyboard_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AlarmDevice_PowerFault_Prase(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AlarmDevice_PowerFault_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AlarmDevice_ChassisIntrusion_Prase(const char* json, void* out, unsigned int outSize,
                                                    unsigned int* retLen);
CFGCODEC_API int AlarmDevice_ChassisIntrusion_Packet(const void* in, unsigned int inSize, char* out,
                                                     unsigned int outSize);
CFGCODEC_API int AlarmDevice_Urgency_Prase(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AlarmDevice_Urgency_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);

} // extern "C"
