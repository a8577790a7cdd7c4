/* The records of AccessControlSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_ACCESSCONTROLRECORDSSDK_H
#define STROVIN_DEVICESDK_ACCESSCONTROLRECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET {
    uint32_t dwSize;
    int nLength;
    char* pPacketData;
    int nPacketLen;
} tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET;
typedef struct tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET_EX {
    int nLength;
    int nCount;
    char* pPacketData;
    int nPacketLen;
    int nRealPacketLen;
    uint8_t byReserved[1024];
} tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET_EX;
typedef struct tagNET_RECORDSET_ACCESS_CTL_CARD {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuCreateTime;
    char szCardNo[32];
    char szUserID[32];
    int emStatus;
    int emType;
    char szPsw[64];
    int nDoorNum;
    int sznDoors[32];
    int nTimeSectionNum;
    int sznTimeSectionNo[32];
    int nUserTime;
    NET_TIME stuValidStartTime;
    NET_TIME stuValidEndTime;
    int bIsValid;
    tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET stuFingerPrintInfo;
    int bFirstEnter;
    char szCardName[64];
    char szVTOPosition[64];
    int bHandicap;
    int bEnableExtended;
    tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET_EX stuFingerPrintInfoEx;
    int nFaceDataNum;
    char szFaceData[20][2048];
    char szDynamicCheckCode[16];
    int nRepeatEnterRouteNum;
    int arRepeatEnterRoute[12];
    int nRepeatEnterRouteTimeout;
    int bUseNewDoorLists;
    int nNewDoorNum;
    int nNewDoors[128];
    int nNewTimeSectionNum;
    int nNewTimeSectionNo[128];
} tagNET_RECORDSET_ACCESS_CTL_CARD;
typedef struct tagNET_IN_CTRL_ACCESS_SET_DOOR_WORK_MODE {
    uint32_t dwSize;
    int emMode;
} tagNET_IN_CTRL_ACCESS_SET_DOOR_WORK_MODE;
typedef struct tagNET_OUT_CTRL_ACCESS_SET_DOOR_WORK_MODE {
    uint32_t dwSize;
} tagNET_OUT_CTRL_ACCESS_SET_DOOR_WORK_MODE;
typedef struct tagNET_IN_CLEAR_REPEAT_ENTER {
    char szCardNo[32];
    uint8_t byReserved[1024];
} tagNET_IN_CLEAR_REPEAT_ENTER;
typedef struct tagNET_IN_GET_AUTHORITY_INFO_LIST {
    uint32_t dwSize;
} tagNET_IN_GET_AUTHORITY_INFO_LIST;
typedef struct tagNET_AUTHORITY_INFO {
    int emMainAuthority;
    int emSubAuthority;
    int nChannel;
    char byReserved[128];
} tagNET_AUTHORITY_INFO;
typedef struct tagNET_OUT_GET_AUTHORITY_INFO_LIST {
    uint32_t dwSize;
    int nRetAuthInfoCount;
    tagNET_AUTHORITY_INFO stuAuthInfo[256];
} tagNET_OUT_GET_AUTHORITY_INFO_LIST;
typedef struct tagNET_ATTENDANCE_USERINFO {
    char szUserID[32];
    char szUserName[36];
    char szCardNo[32];
    int emAuthority;
    char szPassword[32];
    int nPhotoLength;
    uint8_t byReserved[256];
} tagNET_ATTENDANCE_USERINFO;
typedef struct tagNET_IN_ATTENDANCE_ADDUSER {
    uint32_t dwSize;
    tagNET_ATTENDANCE_USERINFO stuUserInfo;
    char* pbyPhotoData;
} tagNET_IN_ATTENDANCE_ADDUSER;
typedef struct tagNET_OUT_ATTENDANCE_ADDUSER {
    uint32_t dwSize;
} tagNET_OUT_ATTENDANCE_ADDUSER;
typedef struct tagNET_IN_ATTENDANCE_DELUSER {
    uint32_t dwSize;
    char szUserID[32];
} tagNET_IN_ATTENDANCE_DELUSER;
/* A modify takes what an add takes, a get what a delete takes; the delete
 * and modify outputs carry nothing back (only dwSize is read). */
typedef tagNET_IN_ATTENDANCE_ADDUSER tagNET_IN_ATTENDANCE_ModifyUSER;
typedef tagNET_IN_ATTENDANCE_DELUSER tagNET_IN_ATTENDANCE_GetUSER;
typedef tagNET_OUT_ATTENDANCE_ADDUSER tagNET_OUT_ATTENDANCE_ModifyUSER;
typedef tagNET_OUT_ATTENDANCE_ADDUSER tagNET_OUT_ATTENDANCE_DELUSER;
typedef struct tagNET_OUT_ATTENDANCE_GetUSER {
    uint32_t dwSize;
    tagNET_ATTENDANCE_USERINFO stuUserInfo;
    int nMaxLength;
    char* pbyPhotoData;
} tagNET_OUT_ATTENDANCE_GetUSER;
/* The locks to upgrade: the first nLockNum channels, 32 at most. */
typedef struct tagNET_IN_SELECT_UPDATE_LOCK_INFO {
    uint32_t dwSize;
    int nLockNum;
    int nChannel[32];
} tagNET_IN_SELECT_UPDATE_LOCK_INFO;
typedef struct tagNET_OUT_SELECT_UPDATE_LOCK_INFO {
    uint32_t dwSize;
} tagNET_OUT_SELECT_UPDATE_LOCK_INFO;

/* Type 5. */
typedef struct tagNET_RECORDSET_ACCESS_CTL_PWD {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuCreateTime;
    char szUserID[32];
    char szDoorOpenPwd[64];
    char szAlarmPwd[64];
    int nDoorNum;
    int sznDoors[32];
    char szVTOPosition[64];
    int nTimeSectionNum;
    int sznTimeSectionNo[32];
} tagNET_RECORDSET_ACCESS_CTL_PWD;

#endif /* STROVIN_DEVICESDK_ACCESSCONTROLRECORDSSDK_H */
