// The find call's input and output and the search condition of each
// record-set type. Every structure is versioned by its leading size; flags
// are 32-bit integers.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "manager/RecordSetTypes.h"
#include "devicesdk/RecordFinderRecordsSdk.h"

// Types 1 and 2.
struct FIND_RECORD_TRAFFICREDLIST_CONDITION {
    uint32_t dwSize;
    char szPlateNumber[32];
    char szPlateNumberVague[32];
    int nQueryResultBegin;
    int bRapidQuery;
};
struct FIND_RECORD_BURN_CASE_CONDITION {
    uint32_t dwSize;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
};
struct tagFIND_RECORD_ACCESSCTLCARD_CONDITION {
    uint32_t dwSize;
    char szCardNo[32];
    char szUserID[32];
    int bIsValid;
    int abCardNo;
    int abUserID;
    int abIsValid;
};
struct tagFIND_RECORD_ACCESSCTLPWD_CONDITION {
    uint32_t dwSize;
    char szUserID[32];
};
struct tagFIND_RECORD_ACCESSCTLHOLIDAY_CONDITION {
    uint32_t dwSize;
    char szHolidayNo[32];
};
struct tagFIND_RECORD_TRAFFICFLOW_CONDITION {
    uint32_t dwSize;
    int abChannel;
    int nChannel;
    int abLane;
    int nLane;
    int bStartTime;
    NET_TIME stuStartTime;
    int bEndTime;
    NET_TIME stuEndTime;
    int bStatisticsTime;
};
struct tagFIND_RECORD_VIDEO_TALK_LOG_CONDITION {
    uint32_t dwSize;
    int bCallTypeEnable;
    int nCallTypeNum;
    int emCallType[16]; // 1 incoming, 2 outgoing
    int bEndStateEnable;
    int nEndStateNum;
    int emEndState[16]; // 1 missed, 2 received
    uint8_t byReserved[52];
};
struct tagFIND_RECORD_REGISTER_USER_STATE_CONDITION {
    uint32_t dwSize;
    int bUserIDEnable;
    char szUserID[32];
    int bOnlineEnable;
    int nOnline;
    int bVideoTalkStateEnable;
    int emVideoTalkState;
};
struct tagFIND_RECORD_VIDEO_TALK_CONTACT_CONDITION {
    uint32_t dwSize;
    int bVTShortNumberEnable;
    char szVTShortNumber[32];
};
struct tagFIND_RECORD_COMMODITY_NOTICE_CONDITION {
    uint32_t dwSize;
    int bIDEnable;
    char szID[64];
};
struct tagFIND_RECORD_HEALTH_CARE_NOTICE_CONDITION {
    uint32_t dwSize;
    int bIDEnable;
    char szID[64];
};
struct tagFIND_RECORD_ACCESSCTLCARDREC_CONDITION_EX {
    uint32_t dwSize;
    int bCardNoEnable;
    char szCardNo[32];
    int bTimeEnable;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
};
struct tagFIND_RECORD_RESIDENT_CONDTION {
    uint32_t dwSize;
    char szIC[32];
};
struct tagFIND_RECORD_SENSORRECORD_CONDITION {
    uint32_t dwSize;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    uint32_t nID; // 0xFFFFFFFF: none
    int bIDEnable;
    int bStatusEnable;
    uint8_t byStatus; // 255: none
};
struct tagFIND_RECORD_ELECTRONICSTAG_CONDITION {
    uint32_t dwSize;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int bDevIDEnable;
    uint32_t nDevID;
    int bMatchEnable;
    int bMatch;
    int bPlateNumberEnable;
    char szPlateNumber[32];
};
