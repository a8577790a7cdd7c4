/* Records of the configurations "Wireless", "AlarmServer", "CommGlobal",
 * "AlarmOut", "PSTNAlarmServer", "AlarmKeyboard", which CLIENT_ParseData
 * fills and CLIENT_PacketData reads, with the records they hold. The
 * library's configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_ALARMHOSTCONFIGSDK_H
#define STROVIN_DEVICESDK_ALARMHOSTCONFIGSDK_H

#include "devicesdk/SdkBase.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

/* Enumeration fields are held as plain int: a device may send any number.
 * EM_WIRELESS_APN 0 "CTNET"; EM_DAY3GFLUX_TACTIC 0 "ByFlux", 1 "ByTime";
 * EM_DAY3GFLUX_ACTION 0 "Nothing", 1 "3GNetDown". */
typedef struct tagCFG_WIRELESS_INFO {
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
} tagCFG_WIRELESS_INFO;

typedef struct tagCFG_ALARMSERVER_INFO {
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
} tagCFG_ALARMSERVER_INFO;

typedef struct CFG_ALARMSERVER_TABLE_INFO {
    tagCFG_ALARMSERVER_INFO stuMainServer;
    int nBackupAlarmServerNum;
    tagCFG_ALARMSERVER_INFO stuBackupAlarmServer[8];
} CFG_ALARMSERVER_TABLE_INFO;

/* The channel array is the caller's: its capacity goes in nAlarmInChannels
 * before a parse, which leaves there the number stored. */
typedef struct CFG_COMMGLOBAL_PROFILE_INFO {
    int emName;
    int nAlarmInChannels;
    int nRetAlarmInChannels;
    int* pnAlarmInChannels;
} CFG_COMMGLOBAL_PROFILE_INFO;

typedef struct CFG_COMMGLOBAL_INFO {
    int bAlarmEnable;
    int bProfileEnable;
    int emCurrentProfile;
    int nProfileNum;
    CFG_COMMGLOBAL_PROFILE_INFO stuProfiles[8];
} CFG_COMMGLOBAL_INFO;

typedef struct tagCFG_ALARMOUT_INFO {
    int nChannelID; /* carried as it is */
    char szChnName[64];
    char szOutputType[128];
    int nOutputMode;
    int nPulseDelay;
    int nSlot;
    int nLevel1;
    bool abLevel2;
    int nLevel2;
} tagCFG_ALARMOUT_INFO;

/* emProtocol 1 "CID"; emMode 1 "DTMF 5/S", 2 "DTMF 10/S"; 0 any other. */
typedef struct tagCFG_PSTN_ALARM_SERVER_INFO {
    char szName[128];
    char szNumber[32];
    int emProtocol;
    int emMode;
    int nTryCount;
    int nDelay;
    char szAccount[32];
} tagCFG_PSTN_ALARM_SERVER_INFO;

typedef struct CFG_PSTNALARMSERVER_TABLE_INFO {
    int bEnable;
    int nServerCount;
    tagCFG_PSTN_ALARM_SERVER_INFO stuPSTNAlarmServer[8];
} CFG_PSTNALARMSERVER_TABLE_INFO;

/* The serial attributes are indexes into the baud, data-bit, stop-bit and
 * parity tables. */
typedef struct tagCFG_ALARMKEYBOARD_INFO {
    int bEnable;
    char szProtocolName[32];
    int nPort;
    int nAddress;
    uint8_t byDataBit;
    uint8_t byStopBit;
    uint8_t byParity;
    uint8_t byBaudRate;
} tagCFG_ALARMKEYBOARD_INFO;

#endif /* STROVIN_DEVICESDK_ALARMHOSTCONFIGSDK_H */
