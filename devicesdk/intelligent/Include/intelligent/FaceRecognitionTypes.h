// The caller's records of the face recognition module: database edits,
// face detection, the paged search, groups, person types, the search
// picture, the two-face comparison and the person-information collection.
// Each begins with its size; the module copies it member by member into a
// record of its own size before reading it.
#pragma once

#include <cstdint>

#include "rpc/PersonReaders.h"

struct tagNET_UID_CHAR {
    char szUID[32];
};

// Operation types: 1 add, 2 delete, 3 modify, 4 delete by UID.
struct __NET_IN_OPERATE_FACERECONGNITIONDB {
    uint32_t dwSize;
    int emOperateType;
    tagFACERECOGNITION_PERSON_INFO stPersonInfo;
    int nUIDNum;
    tagNET_UID_CHAR* stuUIDs;
    char* pBuffer; // the person's pictures, located by its picture entries
    uint32_t nBufferLen;
};

struct __NET_OUT_OPERATE_FACERECONGNITIONDB {
    uint32_t dwSize;
};

struct __NET_IN_DETECT_FACE {
    uint32_t dwSize;
    QX_PIC_INFO stPicInfo;
    char* pBuffer;
    uint32_t nBufferLen;
};

struct __NET_OUT_DETECT_FACE {
    uint32_t dwSize;
    QX_PIC_INFO* pPicInfo;
    int nMaxPicNum;
    int nRetPicNum;
    char* pBuffer;
    int nBufferLen;
};

// Modes: 1 normal, 2 area, 3 auto. Areas: 1 eyebrow, 2 eye, 3 nose, 4 mouth, 5 cheek.
struct __NET_FACE_MATCH_OPTIONS {
    uint32_t dwSize;
    uint32_t nMatchImportant;
    int emMode;
    int nAreaNum;
    int szAreas[8];
    int nAccuracy;
    int nSimilarity;
    int nMaxCandidate;
};

// Ranges (database types): 1 history, 2 black list, 3 white list, 4 alarm.
// Recognition types: 1 all, 2 success, 3 failure.
struct __NET_FACE_FILTER_CONDTION {
    uint32_t dwSize;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    char szMachineAddress[260];
    uint32_t nRangeNum;
    uint8_t szRange[8];
    int emFaceRecognitionType;
    int nGroupIdNum;
    char szGroupId[128][64];
};

struct __NET_IN_STARTFIND_FACERECONGNITION {
    uint32_t dwSize;
    int bPersonEnable;
    tagFACERECOGNITION_PERSON_INFO stPerson;
    __NET_FACE_MATCH_OPTIONS stMatchOptions;
    __NET_FACE_FILTER_CONDTION stFilterInfo;
    char* pBuffer; // the search picture
    uint32_t nBufferLen;
    int nChannelID;
};

struct __NET_OUT_STARTFIND_FACERECONGNITION {
    uint32_t dwSize;
    int nTotalCount;
    long long lFindHandle;
    uint32_t nToken;
};

struct __NET_IN_DOFIND_FACERECONGNITION {
    uint32_t dwSize;
    long long lFindHandle;
    int nBeginNum;
    int nCount;
};

struct __NET_OUT_FINDNEXT_FACERECONGNITION {
    uint32_t dwSize;
    int nCadidateNum;
    tagCANDIDATE_INFO stCadidateInfo[20];
    char* pBuffer;
    int nBufferLen;
};

// Database types as above; the person count is filled by a group search only.
struct tagNET_FACERECONGNITION_GROUP_INFO {
    uint32_t dwSize;
    int emFaceDBType;
    char szGroupId[64];
    char szGroupName[128];
    char szGroupRemarks[256];
    int nGroupSize;
};

// Operation types: 1 add, 2 modify, 3 delete; the record matches the type.
struct tagNET_IN_OPERATE_FACERECONGNITION_GROUP {
    uint32_t dwSize;
    int emOperateType;
    void* pOPerateInfo;
};

struct tagNET_ADD_FACERECONGNITION_GROUP_INFO {
    uint32_t dwSize;
    tagNET_FACERECONGNITION_GROUP_INFO stuGroupInfo;
};

struct tagNET_MODIFY_FACERECONGNITION_GROUP_INFO {
    uint32_t dwSize;
    tagNET_FACERECONGNITION_GROUP_INFO stuGroupInfo;
};

struct tagNET_DELETE_FACERECONGNITION_GROUP_INFO {
    uint32_t dwSize;
    char szGroupId[64];
};

struct tagNET_OUT_OPERATE_FACERECONGNITION_GROUP {
    uint32_t dwSize;
    char szGroupId[64];
};

struct tagNET_IN_FIND_GROUP_INFO {
    uint32_t dwSize;
    char szGroupId[64];
};

struct tagNET_OUT_FIND_GROUP_INFO {
    uint32_t dwSize;
    tagNET_FACERECONGNITION_GROUP_INFO* pGroupInfos;
    int nMaxGroupNum;
    int nRetGroupNum;
};

struct tagNET_IN_SET_GROUPINFO_FOR_CHANNEL {
    uint32_t dwSize;
    int nChannelID;
    int nGroupIdNum;
    char szGroupId[128][64];
};

struct tagNET_OUT_SET_GROUPINFO_FOR_CHANNEL {
    uint32_t dwSize;
};

// One search's progress as the device pushes it.
struct tagNET_FACE_FIND_STATE {
    uint32_t dwSize; // 16
    int nToken;
    int nProgress;
    int nCurrentCount;
};
static_assert(sizeof(tagNET_FACE_FIND_STATE) == 16, "a find-state entry's size");

using fFaceFindState = void (*)(long lLoginID, long lAttachHandle, tagNET_FACE_FIND_STATE* pstStates, long nStateNum,
                                long long dwUser);

struct tagNET_IN_FACE_FIND_STATE {
    uint32_t dwSize;
    int nTokenNum;
    int* nTokens; // the caller's array, read when the attach is written
    fFaceFindState cbFaceFindState;
    long long dwUser;
};

struct tagNET_OUT_FACE_FIND_STATE {
    uint32_t dwSize;
};

// Operation types: 1 add, 2 modify, 3 delete; the record matches the type.
struct tagNET_IN_OPERATE_FACERECOGNITION_PERSON_TYPE {
    uint32_t dwSize;
    int emOperateType;
    void* pOperateInfo;
};

struct tagNET_ADD_FACERECOGNITION_PERSON_TYPE_INFO {
    uint32_t dwSize;
    char szTypeName[16];
};

struct tagNET_MODIFY_FACERECOGNITION_PERSON_TYPE_INFO {
    uint32_t dwSize;
    char szTypeName[16];
    char szNewTypeName[16];
};

struct tagNET_DELETE_FACERECOGNITION_PERSON_TYPE_INFO {
    uint32_t dwSize;
    char szTypeName[16];
};

struct tagNET_OUT_OPERATE_FACERECOGNITION_PERSON_TYPE {
    uint32_t dwSize;
    char szFailedCode[16];
};

struct tagNET_IN_GET_FACERECOGNITION_PERSON_TYPE {
    uint32_t dwSize;
};

struct tagNET_OUT_GET_FACERECOGNITION_PERSON_TYPE {
    uint32_t dwSize;
    char szTypes[64][16];
    int nTypeNum;
};

struct tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO {
    uint32_t dwSize;
    int nChannel;
    char szFilePath[256];
};

struct tagNET_OUT_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO {
    uint32_t dwSize;
};

// One picture inside the data block sent with a comparison.
struct tagNET_IMAGE_COMPARE_INFO {
    uint32_t dwOffset;
    uint32_t dwLength;
    uint32_t dwWidth;
    uint32_t dwHeight;
    uint8_t byReserved[128];
};

struct tagNET_MATCH_TWO_FACE_IN {
    uint32_t dwSize;
    tagNET_IMAGE_COMPARE_INFO stuOriginalImage;
    tagNET_IMAGE_COMPARE_INFO stuCompareImage;
    char* pSendBuf;
    uint32_t dwSendBufLen;
};

struct tagNET_MATCH_TWO_FACE_OUT {
    uint32_t dwSize;
    int nSimilarity;
};

struct tagNET_PERSON_FINGERPRINT_INFO {
    uint32_t nIndex;
    char szFingerprintData[2048];
    uint8_t byReserved[256];
};

// One collected person, handed to the callback and freed after it returns.
struct tagNET_PERSON_COLLECT_INFO {
    uint32_t nSID;
    uint32_t nPicLength;
    char szUserID[32];
    int nFaceDataNum;
    char szFaceData[20][2048];
    char szPassword[64];
    char szCardNo[32];
    char szCardName[32];
    int nFingerprintNum;
    tagNET_PERSON_FINGERPRINT_INFO stuFingerprints[10];
    uint8_t byReserved[2048];
};

// The picture of the person follows the push's JSON text; the last
// argument is always null.
using fNotifyPersonInfo = int (*)(long lLoginID, long lAttachHandle, tagNET_PERSON_COLLECT_INFO* pstuPersonInfo,
                                  char* pBuf, uint32_t dwBufLen, long long dwUser, void* pReserved);

struct tagNET_IN_ATTACH_PERSONINFOCOLLECT {
    uint32_t dwSize;
    int nWaitTime; // 0: the network parameters' default
    fNotifyPersonInfo cbNotifyPersonInfo;
    long long dwUser;
};

struct tagNET_OUT_ATTACH_PERSONINFOCOLLECT {
    uint32_t dwSize;
};

struct tagNET_IN_DETACH_PERSONINFOCOLLECT {
    uint32_t dwSize;
    long long lPersonHandle;
};

struct tagNET_OUT_DETACH_PERSONINFOCOLLECT {
    uint32_t dwSize;
};
