// Records of the access-control record sets: the cards a device accepts
// and its users' door passwords. Fingerprint bytes travel outside the JSON
// text; only their lengths and counts are members here.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/AccessControlRecordsSdk.h"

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

