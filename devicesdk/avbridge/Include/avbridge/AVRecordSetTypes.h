// The library's access-control record sets: its search records, the
// condition of each kind and the record of each kind. Every record begins
// with its dwSize and record number; every embedded time is a tagAV_Time,
// so the library's offsets run ahead of the SDK's by 8 bytes per time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "avbridge/AVLibraryTypes.h"

namespace AV_DUZADE {

enum tagAV_RecordSet_Type : int {
    AV_RECORDSET_CARD = 1,
    AV_RECORDSET_PASSWORD = 2,
    AV_RECORDSET_CARDREC = 3,
    AV_RECORDSET_HOLIDAY = 4,
    AV_RECORDSET_VIDEO_TALK_CONTACT = 5,
    AV_RECORDSET_VIDEO_TALK_LOG = 6,
    AV_RECORDSET_REGISTER_USER_STATE = 7,
    AV_RECORDSET_ANNOUNCEMENT = 8,
    AV_RECORDSET_ALARMRECORD = 9,
};

struct tagAV_IN_FindRecordSet {
    uint32_t dwSize;
    int emType;
    void* pCondition; // null when the caller gave no condition
};
struct tagAV_IN_FindNextRecordSet {
    uint32_t dwSize;
    int nCount; // records wanted
};
struct tagAV_OUT_FindNextRecordSet {
    uint32_t dwSize;
    void* pRecords;
    int nMaxCount;
    int nRetCount;
};
struct tagAV_OUT_QueryRecordSetSize {
    uint32_t dwSize;
    int nCount;
};

// A record of a set read by number.
struct tagAV_RecordSet_Param {
    uint32_t dwSize; // 24
    int emType;
    void* pRecord;
    int nBufLen;
};
static_assert(sizeof(tagAV_RecordSet_Param) == 24, "library record-set parameter");

// Conditions. The contact, registered-user and time-range conditions carry
// the SDK condition's leading switch as it is.
struct tagAV_Condition_Card {
    uint32_t dwSize;
    char szCardNo[32];
    char szUserID[32];
    int bIsValid;
};
struct tagAV_Condition_Password {
    uint32_t dwSize;
    char szUserID[32];
};
struct tagAV_Condition_CardRec {
    uint32_t dwSize;
    char szCardNo[32];
    tagAV_Time stuStartTime;
    tagAV_Time stuEndTime;
    int bCardNoEnable;
    int bTimeEnable;
};
struct tagAV_Condition_Contact {
    uint32_t dwSize;
    int nSwitch;
    char szText[32];
};
struct tagAV_Condition_TalkLog {
    uint32_t dwSize;
    uint8_t byFilters[148]; // the SDK condition's type and state filters, whole
    tagAV_Time stuStartTime;
    tagAV_Time stuEndTime;
};
struct tagAV_Condition_UserState {
    uint32_t dwSize;
    int nSwitch;
    char szUserID[32];
    uint8_t byFilters[16];
};
struct tagAV_Condition_TimeRange {
    uint32_t dwSize;
    int nSwitch;
    tagAV_Time stuStartTime;
    tagAV_Time stuEndTime;
};

// Records.
struct tagAV_FingerPrint {
    uint32_t dwSize; // 24
    int nLength;
    int nCount;
    char* pPacketData;
};
struct tagAV_FingerPrintEx {
    int nLength;
    int nCount;
    char* pPacketData;
    int nReserved;
    int nPacketLen;
    uint8_t byReserved[1024];
};
struct tagAV_RecordSet_AccessCtlCard {
    uint32_t dwSize;
    int nRecNo;
    tagAV_Time stuCreateTime;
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
    tagAV_Time stuValidStartTime;
    tagAV_Time stuValidEndTime;
    int bIsValid;
    tagAV_FingerPrint stuFingerPrintInfo;
    int bFirstEnter;
    char szCardName[64];
    char szVTOPosition[64];
    int bHandicap;
    int bEnableExtended;
    tagAV_FingerPrintEx stuFingerPrintInfoEx;
    char szDynamicCheckCode[16];
};
struct tagAV_RecordSet_AccessCtlPsw {
    uint32_t dwSize;
    int nRecNo;
    tagAV_Time stuCreateTime;
    char szUserID[32];
    char szDoorOpenPwd[64];
    char szAlarmPwd[64];
    int nDoorNum;
    int sznDoors[32];
};
struct tagAV_RecordSet_AccessCtlCardRec {
    uint32_t dwSize;
    int nRecNo;
    char szCardNo[32];
    char szPwd[64];
    tagAV_Time stuTime;
    int bStatus;
    int emMethod;
    int nDoor;
    char szUserID[32];
    char szURL[260];
    char szReaderID[32];
    int emCardType;
    int nErrorCode;
};
struct tagAV_RecordSet_Holiday {
    uint32_t dwSize;
    int nRecNo;
    int nDoorNum;
    int sznDoors[32];
    tagAV_Time stuStartTime;
    tagAV_Time stuEndTime;
    int bEnable;
    char szHolidayNo[32];
};
struct tagAV_RecordSet_VideoTalkContact {
    uint32_t dwSize;
    int nRecNo;
    tagAV_Time stuCreateTime;
    char szFirstName[32];
    char szFamilyName[32];
    char szVTShortNumber[16];
    char szVTMiddleNumber[32];
    char szVTLongNumber[64];
    char szVTNetAddress[40];
    char szVTOPosition[64];
    int emVTSlaveBindMode;
    char szAuxText1[32];
    char szAuxText2[32];
    char szVTSlaveAddress[64];
    char szNickname[64];
    char szNotes[64];
    int emType;
    int emRegisterType;
    char szVTHPassword[64];
    char szVTOBuilding[64];
    char szVTOUnit[64];
    char szGroupNumber[64];
    int nVTSlaveId;
    int nVTSlavePort;
};
struct tagAV_RecordSet_VideoTalkLog {
    uint32_t dwSize;
    int nRecNo;
    tagAV_Time stuCreateTime;
    int emCallType;
    int emEndState;
    char szPeerNumber[64];
    int emPeerType;
    char szLocalNumber[64];
    int nTalkTime;
    int nMessageTime;
    char szPicturePath[128];
};
struct tagAV_RecordSet_RegisterUserState {
    uint32_t dwSize;
    int nRecNo;
    tagAV_Time stuCreateTime;
    char szUserID[32];
    int bOnline;
    char szAddress[64];
    int nPort;
    int emVideoTalkState;
    tagAV_Time stuOnlineTime;
    tagAV_Time stuOfflineTime;
    int emDevType;
    int bSupportLock;
    int emMonitorState;
};
struct tagAV_RecordSet_Announcement_Info {
    uint32_t dwSize;
    int nRecNo;
    tagAV_Time stuCreateTime;
    tagAV_Time stuIssueTime;
    char szTitle[64];
    char szContent[256];
    char szUser[16];
    tagAV_Time stuExpireTime;
    int emState;
    int nReadFlag;
};
struct taAV_RecordSet_Alarmrecord_Info {
    uint32_t dwSize;
    int nRecNo;
    tagAV_Time stuCreateTime;
    int nChannel;
    int emSenseMethod;
    char szRoomNumber[32];
    int nReadFlag;
};

static_assert(sizeof(tagAV_IN_FindRecordSet) == 16 && sizeof(tagAV_IN_FindNextRecordSet) == 8 &&
                  sizeof(tagAV_OUT_FindNextRecordSet) == 24 && offsetof(tagAV_OUT_FindNextRecordSet, pRecords) == 8 &&
                  offsetof(tagAV_OUT_FindNextRecordSet, nRetCount) == 20 && sizeof(tagAV_OUT_QueryRecordSetSize) == 8,
              "library search records");
static_assert(sizeof(tagAV_Condition_Card) == 72 && sizeof(tagAV_Condition_Password) == 36 &&
                  sizeof(tagAV_Condition_CardRec) == 108 && offsetof(tagAV_Condition_CardRec, bTimeEnable) == 104 &&
                  sizeof(tagAV_Condition_Contact) == 40 && sizeof(tagAV_Condition_TalkLog) == 216 &&
                  offsetof(tagAV_Condition_TalkLog, stuEndTime) == 184 && sizeof(tagAV_Condition_UserState) == 56 &&
                  sizeof(tagAV_Condition_TimeRange) == 72,
              "library conditions");
static_assert(sizeof(tagAV_RecordSet_AccessCtlCard) == 1744 &&
                  offsetof(tagAV_RecordSet_AccessCtlCard, stuFingerPrintInfo) == 512 &&
                  offsetof(tagAV_RecordSet_AccessCtlCard, stuFingerPrintInfo.pPacketData) == 528 &&
                  offsetof(tagAV_RecordSet_AccessCtlCard, bEnableExtended) == 672 &&
                  offsetof(tagAV_RecordSet_AccessCtlCard, stuFingerPrintInfoEx.pPacketData) == 688 &&
                  offsetof(tagAV_RecordSet_AccessCtlCard, stuFingerPrintInfoEx.nPacketLen) == 700 &&
                  offsetof(tagAV_RecordSet_AccessCtlCard, szDynamicCheckCode) == 1728,
              "library card");
static_assert(sizeof(tagAV_RecordSet_AccessCtlPsw) == 332 && sizeof(tagAV_RecordSet_AccessCtlCardRec) == 480 &&
                  offsetof(tagAV_RecordSet_AccessCtlCardRec, szReaderID) == 440 &&
                  sizeof(tagAV_RecordSet_Holiday) == 240 && offsetof(tagAV_RecordSet_Holiday, szHolidayNo) == 208 &&
                  sizeof(tagAV_RecordSet_VideoTalkContact) == 852 &&
                  offsetof(tagAV_RecordSet_VideoTalkContact, szAuxText2) == 356 &&
                  offsetof(tagAV_RecordSet_VideoTalkContact, nVTSlavePort) == 848 &&
                  sizeof(tagAV_RecordSet_VideoTalkLog) == 316 && sizeof(tagAV_RecordSet_RegisterUserState) == 224 &&
                  offsetof(tagAV_RecordSet_RegisterUserState, emDevType) == 212 &&
                  sizeof(tagAV_RecordSet_Announcement_Info) == 448 &&
                  offsetof(tagAV_RecordSet_Announcement_Info, stuExpireTime) == 408 &&
                  sizeof(taAV_RecordSet_Alarmrecord_Info) == 84,
              "library records");

} // namespace AV_DUZADE
