// Records of the access-control record sets: the cards a device accepts
// and its users' door passwords. Fingerprint bytes travel outside the JSON
// text; only their lengths and counts are members here.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"

struct tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET {
    uint32_t dwSize;
    int nLength;       // of one fingerprint
    char* pPacketData; // the caller's bytes
    int nPacketLen;
};

struct tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET_EX {
    int nLength;
    int nCount;
    char* pPacketData;
    int nPacketLen;
    int nRealPacketLen; // set by the updater's get
    uint8_t byReserved[1024];
};

// Type 4.
struct tagNET_RECORDSET_ACCESS_CTL_CARD {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuCreateTime; // a seconds count on the wire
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
    int bEnableExtended; // stuFingerPrintInfoEx is in use
    tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET_EX stuFingerPrintInfoEx;
    int nFaceDataNum;
    char szFaceData[20][2048];
    char szDynamicCheckCode[16];
    int nRepeatEnterRouteNum;
    int arRepeatEnterRoute[12];
    int nRepeatEnterRouteTimeout;
    int bUseNewDoorLists; // the writer sends the lists of 128
    int nNewDoorNum;
    int nNewDoors[128];
    int nNewTimeSectionNum;
    int nNewTimeSectionNo[128];
};

// Type 5.
struct tagNET_RECORDSET_ACCESS_CTL_PWD {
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
};

// A card whose repeat-entry state is cleared.
struct tagNET_IN_CLEAR_REPEAT_ENTER {
    char szCardNo[32];
    uint8_t byReserved[1024];
};
