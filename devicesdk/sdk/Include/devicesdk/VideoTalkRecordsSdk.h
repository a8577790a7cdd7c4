/* Records of the SDK manager family that callers hand to the exports or
 * receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOTALKRECORDSSDK_H
#define STROVIN_DEVICESDK_VIDEOTALKRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* Type 11. */
typedef struct tagNET_RECORD_VIDEO_TALK_CONTACT {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuCreateTime; /* a seconds count on the wire */
    char szFirstName[32];
    char szFamilyName[32];
    char szVTShortNumber[16];
    char szVTMiddleNumber[32];
    char szVTLongNumber[64];
    char szVTNetAddress[40];
    char szVTOPosition[64];
    int emVTSlaveBindMode; /* 0 unknown; 1 and 2 for the device's 0 and 1 */
    char szAuxText1[32];
    char szAuxText2[32];
    char szVTSlaveAddress[64];
    char szNickname[64];
    char szNotes[64];
    int emType;         /* 0 unknown, 1 "VTH", 2 "VTO" */
    int emRegisterType; /* 0 unknown, 1 "public", 2 "local" */
    char szVTHPassword[64];
    char szVTOBuilding[64];
    char szVTOUnit[64];
    char szGroupNumber[64];
    int nVTSlaveId;
    int nVTSlavePort;
} tagNET_RECORD_VIDEO_TALK_CONTACT;

/* Type 9. */
typedef struct tagNET_RECORD_VIDEO_TALK_LOG {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuCreateTime;
    int emCallType; /* 0 unknown, 1 "Incoming", 2 "Outgoing" */
    int emEndState; /* 0 unknown, 1 "Missed", 2 "Received" */
    char szPeerNumber[64];
    int emPeerType; /* 0 unknown, 1 "VTO", 2 "VTH", 3 "VTS" */
    char szLocalNumber[64];
    int nTalkTime;
    int nMessageTime;
    char szPicturePath[128];
} tagNET_RECORD_VIDEO_TALK_LOG;

/* Type 10. */
typedef struct tagNET_RECORD_REGISTER_USER_STATE {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuCreateTime;
    char szUserID[32];
    int bOnline;
    char szAddress[64];
    int nPort;
    int emVideoTalkState; /* 0 unknown, 1 idle ... 6 talking */
    NET_TIME stuOnlineTime;
    NET_TIME stuOfflineTime;
    int emDevType;      /* 0 unknown, 1 "DigitVTH", 2 "AnalogVTH", 3 "DigitVTO", 4 "AnalogVTO" */
    int emSupportLock;  /* 0 unknown, 1 a lock, 2 none */
    int emMonitorState; /* 0 to 2 as the device says, 3 unknown */
} tagNET_RECORD_REGISTER_USER_STATE;

#endif /* STROVIN_DEVICESDK_VIDEOTALKRECORDSSDK_H */
