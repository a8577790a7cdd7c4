/* Face recognition: face databases, groups and person types, detection, searches and person
 * collection. */
#ifndef STROVIN_DEVICESDK_FACERECOGNITIONSDK_H
#define STROVIN_DEVICESDK_FACERECOGNITIONSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/EventBlocksSdk.h"

typedef struct QX_PIC_INFO_EX3 {
    uint32_t dwOffSet;
    uint32_t dwFileLenth;
    uint16_t wWidth;
    uint16_t wHeight;
    char szFilePath[64];
    uint8_t bIsDetected;
} QX_PIC_INFO_EX3;
typedef struct tagFACERECOGNITION_PERSON_INFO {
    char szPersonName[16]; /* the short name, or the custom type's text */
    uint16_t wYear;
    uint8_t byMonth;
    uint8_t byDay;
    char szID[32];
    uint8_t bImportantRank;
    uint8_t bySex; /* 1 male, 2 female */
    uint16_t wFacePicNum;
    QX_PIC_INFO szFacePicInfo[48];
    uint8_t byType; /* 1 "Normal" .. 6 "Staff" */
    uint8_t byIDType; /* 1 "IC", 2 "Passport" */
    uint8_t byReserved[2];
    char szProvince[64];
    char szCity[64];
    char szPersonNameEx[64];
    char szUID[32];
    char szCountry[3];
    uint8_t byIsCustomType;
    /* In a record the library delivers, its text, valid for as long as the
     * delivering call says (a caller never frees it); in one a caller
     * passes, the caller's. */
    char* pszComment;
    uint8_t byReserved1[64];
} tagFACERECOGNITION_PERSON_INFO;
typedef struct tagCANDIDATE_INFO {
    tagFACERECOGNITION_PERSON_INFO stPersonInfo;
    uint8_t bySimilarity;
    uint8_t byRange;
    uint8_t byReserved[2];
    NET_TIME stTime;
    char szAddress[260];
    int bIsHit;
    QX_PIC_INFO_EX3 stuSceneImage;
} tagCANDIDATE_INFO;
typedef struct tagNET_UID_CHAR {
    char szUID[32];
} tagNET_UID_CHAR;

/* Operation types: 1 add, 2 delete, 3 modify, 4 delete by UID. */
typedef struct __NET_IN_OPERATE_FACERECONGNITIONDB {
    uint32_t dwSize;
    int emOperateType;
    tagFACERECOGNITION_PERSON_INFO stPersonInfo;
    int nUIDNum;
    tagNET_UID_CHAR* stuUIDs;
    char* pBuffer;
    uint32_t nBufferLen;
} __NET_IN_OPERATE_FACERECONGNITIONDB;
typedef struct __NET_OUT_OPERATE_FACERECONGNITIONDB {
    uint32_t dwSize;
} __NET_OUT_OPERATE_FACERECONGNITIONDB;
typedef struct __NET_IN_DETECT_FACE {
    uint32_t dwSize;
    QX_PIC_INFO stPicInfo;
    char* pBuffer;
    uint32_t nBufferLen;
} __NET_IN_DETECT_FACE;
typedef struct __NET_OUT_DETECT_FACE {
    uint32_t dwSize;
    QX_PIC_INFO* pPicInfo;
    int nMaxPicNum;
    int nRetPicNum;
    char* pBuffer;
    int nBufferLen;
} __NET_OUT_DETECT_FACE;

/* Modes: 1 normal, 2 area, 3 auto. Areas: 1 eyebrow, 2 eye, 3 nose, 4 mouth, 5 cheek. */
typedef struct __NET_FACE_MATCH_OPTIONS {
    uint32_t dwSize;
    uint32_t nMatchImportant;
    int emMode;
    int nAreaNum;
    int szAreas[8];
    int nAccuracy;
    int nSimilarity;
    int nMaxCandidate;
} __NET_FACE_MATCH_OPTIONS;

/* Ranges (database types): 1 history, 2 black list, 3 white list, 4 alarm. */
/* Recognition types: 1 all, 2 success, 3 failure. */
typedef struct __NET_FACE_FILTER_CONDTION {
    uint32_t dwSize;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    char szMachineAddress[260];
    uint32_t nRangeNum;
    uint8_t szRange[8];
    int emFaceRecognitionType;
    int nGroupIdNum;
    char szGroupId[128][64];
} __NET_FACE_FILTER_CONDTION;
typedef struct __NET_IN_STARTFIND_FACERECONGNITION {
    uint32_t dwSize;
    int bPersonEnable;
    tagFACERECOGNITION_PERSON_INFO stPerson;
    __NET_FACE_MATCH_OPTIONS stMatchOptions;
    __NET_FACE_FILTER_CONDTION stFilterInfo;
    char* pBuffer;
    uint32_t nBufferLen;
    int nChannelID;
} __NET_IN_STARTFIND_FACERECONGNITION;
typedef struct __NET_OUT_STARTFIND_FACERECONGNITION {
    uint32_t dwSize;
    int nTotalCount;
    long long lFindHandle;
    uint32_t nToken;
} __NET_OUT_STARTFIND_FACERECONGNITION;
typedef struct __NET_IN_DOFIND_FACERECONGNITION {
    uint32_t dwSize;
    long long lFindHandle;
    int nBeginNum;
    int nCount;
} __NET_IN_DOFIND_FACERECONGNITION;
typedef struct __NET_OUT_FINDNEXT_FACERECONGNITION {
    uint32_t dwSize;
    int nCadidateNum;
    tagCANDIDATE_INFO stCadidateInfo[20];
    char* pBuffer;
    int nBufferLen;
} __NET_OUT_FINDNEXT_FACERECONGNITION;

/* Database types as above; the person count is filled by a group search only. */
typedef struct tagNET_FACERECONGNITION_GROUP_INFO {
    uint32_t dwSize;
    int emFaceDBType;
    char szGroupId[64];
    char szGroupName[128];
    char szGroupRemarks[256];
    int nGroupSize;
} tagNET_FACERECONGNITION_GROUP_INFO;

/* Operation types: 1 add, 2 modify, 3 delete; the record matches the type. */
typedef struct tagNET_IN_OPERATE_FACERECONGNITION_GROUP {
    uint32_t dwSize;
    int emOperateType;
    void* pOPerateInfo;
} tagNET_IN_OPERATE_FACERECONGNITION_GROUP;
typedef struct tagNET_ADD_FACERECONGNITION_GROUP_INFO {
    uint32_t dwSize;
    tagNET_FACERECONGNITION_GROUP_INFO stuGroupInfo;
} tagNET_ADD_FACERECONGNITION_GROUP_INFO;
typedef struct tagNET_MODIFY_FACERECONGNITION_GROUP_INFO {
    uint32_t dwSize;
    tagNET_FACERECONGNITION_GROUP_INFO stuGroupInfo;
} tagNET_MODIFY_FACERECONGNITION_GROUP_INFO;
typedef struct tagNET_DELETE_FACERECONGNITION_GROUP_INFO {
    uint32_t dwSize;
    char szGroupId[64];
} tagNET_DELETE_FACERECONGNITION_GROUP_INFO;
typedef struct tagNET_OUT_OPERATE_FACERECONGNITION_GROUP {
    uint32_t dwSize;
    char szGroupId[64];
} tagNET_OUT_OPERATE_FACERECONGNITION_GROUP;
typedef struct tagNET_IN_FIND_GROUP_INFO {
    uint32_t dwSize;
    char szGroupId[64];
} tagNET_IN_FIND_GROUP_INFO;
typedef struct tagNET_OUT_FIND_GROUP_INFO {
    uint32_t dwSize;
    tagNET_FACERECONGNITION_GROUP_INFO* pGroupInfos;
    int nMaxGroupNum;
    int nRetGroupNum;
} tagNET_OUT_FIND_GROUP_INFO;
typedef struct tagNET_IN_SET_GROUPINFO_FOR_CHANNEL {
    uint32_t dwSize;
    int nChannelID;
    int nGroupIdNum;
    char szGroupId[128][64];
} tagNET_IN_SET_GROUPINFO_FOR_CHANNEL;
typedef struct tagNET_OUT_SET_GROUPINFO_FOR_CHANNEL {
    uint32_t dwSize;
} tagNET_OUT_SET_GROUPINFO_FOR_CHANNEL;

/* One search's progress as the device pushes it. */
typedef struct tagNET_FACE_FIND_STATE {
    uint32_t dwSize;
    int nToken;
    int nProgress;
    int nCurrentCount;
} tagNET_FACE_FIND_STATE;
CLIENT_SDK_ASSERT(sizeof(tagNET_FACE_FIND_STATE) == 16, "tagNET_FACE_FIND_STATE");
typedef struct tagNET_OUT_FACE_FIND_STATE {
    uint32_t dwSize;
} tagNET_OUT_FACE_FIND_STATE;

/* Operation types: 1 add, 2 modify, 3 delete; the record matches the type. */
typedef struct tagNET_IN_OPERATE_FACERECOGNITION_PERSON_TYPE {
    uint32_t dwSize;
    int emOperateType;
    void* pOperateInfo;
} tagNET_IN_OPERATE_FACERECOGNITION_PERSON_TYPE;
typedef struct tagNET_ADD_FACERECOGNITION_PERSON_TYPE_INFO {
    uint32_t dwSize;
    char szTypeName[16];
} tagNET_ADD_FACERECOGNITION_PERSON_TYPE_INFO;
typedef struct tagNET_MODIFY_FACERECOGNITION_PERSON_TYPE_INFO {
    uint32_t dwSize;
    char szTypeName[16];
    char szNewTypeName[16];
} tagNET_MODIFY_FACERECOGNITION_PERSON_TYPE_INFO;
typedef struct tagNET_DELETE_FACERECOGNITION_PERSON_TYPE_INFO {
    uint32_t dwSize;
    char szTypeName[16];
} tagNET_DELETE_FACERECOGNITION_PERSON_TYPE_INFO;
typedef struct tagNET_OUT_OPERATE_FACERECOGNITION_PERSON_TYPE {
    uint32_t dwSize;
    char szFailedCode[16];
} tagNET_OUT_OPERATE_FACERECOGNITION_PERSON_TYPE;
typedef struct tagNET_IN_GET_FACERECOGNITION_PERSON_TYPE {
    uint32_t dwSize;
} tagNET_IN_GET_FACERECOGNITION_PERSON_TYPE;
typedef struct tagNET_OUT_GET_FACERECOGNITION_PERSON_TYPE {
    uint32_t dwSize;
    char szTypes[64][16];
    int nTypeNum;
} tagNET_OUT_GET_FACERECOGNITION_PERSON_TYPE;
typedef struct tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO {
    uint32_t dwSize;
    int nChannel;
    char szFilePath[256];
} tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO;
typedef struct tagNET_OUT_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO {
    uint32_t dwSize;
} tagNET_OUT_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO;

/* One picture inside the data block sent with a comparison. */
typedef struct tagNET_IMAGE_COMPARE_INFO {
    uint32_t dwOffset;
    uint32_t dwLength;
    uint32_t dwWidth;
    uint32_t dwHeight;
    uint8_t byReserved[128];
} tagNET_IMAGE_COMPARE_INFO;
typedef struct tagNET_MATCH_TWO_FACE_IN {
    uint32_t dwSize;
    tagNET_IMAGE_COMPARE_INFO stuOriginalImage;
    tagNET_IMAGE_COMPARE_INFO stuCompareImage;
    char* pSendBuf;
    uint32_t dwSendBufLen;
} tagNET_MATCH_TWO_FACE_IN;
typedef struct tagNET_MATCH_TWO_FACE_OUT {
    uint32_t dwSize;
    int nSimilarity;
} tagNET_MATCH_TWO_FACE_OUT;
typedef struct tagNET_PERSON_FINGERPRINT_INFO {
    uint32_t nIndex;
    char szFingerprintData[2048];
    uint8_t byReserved[256];
} tagNET_PERSON_FINGERPRINT_INFO;

/* One collected person, handed to the callback and freed after it returns. */
typedef struct tagNET_PERSON_COLLECT_INFO {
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
} tagNET_PERSON_COLLECT_INFO;
typedef struct tagNET_OUT_ATTACH_PERSONINFOCOLLECT {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_PERSONINFOCOLLECT;
typedef struct tagNET_IN_DETACH_PERSONINFOCOLLECT {
    uint32_t dwSize;
    long long lPersonHandle;
} tagNET_IN_DETACH_PERSONINFOCOLLECT;
typedef struct tagNET_OUT_DETACH_PERSONINFOCOLLECT {
    uint32_t dwSize;
} tagNET_OUT_DETACH_PERSONINFOCOLLECT;
typedef void (*fFaceFindState)(long lLoginID, long lAttachHandle, tagNET_FACE_FIND_STATE* pstStates, long nStateNum,
    long long dwUser);
typedef struct tagNET_IN_FACE_FIND_STATE {
    uint32_t dwSize;
    int nTokenNum;
    int* nTokens;
    fFaceFindState cbFaceFindState;
    long long dwUser;
} tagNET_IN_FACE_FIND_STATE;

/* The picture of the person follows the push's JSON text; the last */
/* argument is always null. */
typedef int (*fNotifyPersonInfo)(long lLoginID, long lAttachHandle, tagNET_PERSON_COLLECT_INFO* pstuPersonInfo,
      char* pBuf, uint32_t dwBufLen, long long dwUser, void* pReserved);
typedef struct tagNET_IN_ATTACH_PERSONINFOCOLLECT {
    uint32_t dwSize;
    int nWaitTime;
    fNotifyPersonInfo cbNotifyPersonInfo;
    long long dwUser;
} tagNET_IN_ATTACH_PERSONINFOCOLLECT;

CLIENT_SDK_API BOOL CLIENT_OperateFaceRecognitionDB(LLONG lLoginID, const __NET_IN_OPERATE_FACERECONGNITIONDB* pstInParam,
                                                    __NET_OUT_OPERATE_FACERECONGNITIONDB* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StartFindFaceRecognition(LLONG lLoginID, const __NET_IN_STARTFIND_FACERECONGNITION* pstInParam,
                                                    __NET_OUT_STARTFIND_FACERECONGNITION* pstOutParam, int nWaitTime);
/* The texts of the candidates a page delivers (pszComment and the pictures'
 * pszFilePath) are the library's: they stay valid until the next
 * CLIENT_DoFindFaceRecognition or the CLIENT_StopFindFaceRecognition of
 * the same find handle, which free them. */
CLIENT_SDK_API BOOL CLIENT_DoFindFaceRecognition(const __NET_IN_DOFIND_FACERECONGNITION* pstInParam,
                                                 __NET_OUT_FINDNEXT_FACERECONGNITION* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopFindFaceRecognition(LLONG lFindHandle);
CLIENT_SDK_API BOOL CLIENT_DetectFace(LLONG lLoginID, const __NET_IN_DETECT_FACE* pstInParam,
                                      __NET_OUT_DETECT_FACE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_OperateFaceRecognitionGroup(LLONG lLoginID,
                                                       const tagNET_IN_OPERATE_FACERECONGNITION_GROUP* pstInParam,
                                                       tagNET_OUT_OPERATE_FACERECONGNITION_GROUP* pstOutParam,
                                                       int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_OperateFaceRecognitionPersonType(
    LLONG lLoginID, const tagNET_IN_OPERATE_FACERECOGNITION_PERSON_TYPE* pstInParam,
    tagNET_OUT_OPERATE_FACERECOGNITION_PERSON_TYPE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetFaceRecognitionPersonType(LLONG lLoginID,
                                                        const tagNET_IN_GET_FACERECOGNITION_PERSON_TYPE* pstInParam,
                                                        tagNET_OUT_GET_FACERECOGNITION_PERSON_TYPE* pstOutParam,
                                                        int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_FindGroupInfo(LLONG lLoginID, const tagNET_IN_FIND_GROUP_INFO* pstInParam,
                                         tagNET_OUT_FIND_GROUP_INFO* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetGroupInfoForChannel(LLONG lLoginID, const tagNET_IN_SET_GROUPINFO_FOR_CHANNEL* pstInParam,
                                                  tagNET_OUT_SET_GROUPINFO_FOR_CHANNEL* pstOutParam, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_AttachFaceFindState(LLONG lLoginID, const tagNET_IN_FACE_FIND_STATE* pstInParam,
                                                tagNET_OUT_FACE_FIND_STATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachFaceFindState(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_FaceRecognitionSetSearchImageInfo(
    LLONG lLoginID, const tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* pstInParam,
    tagNET_OUT_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MatchTwoFaceImage(LLONG lLoginID, const tagNET_MATCH_TWO_FACE_IN* pstInParam,
                                             tagNET_MATCH_TWO_FACE_OUT* pstOutParam, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_AttachPersonInfoCollect(LLONG lLoginID, const tagNET_IN_ATTACH_PERSONINFOCOLLECT* pstuInParam,
                                                    tagNET_OUT_ATTACH_PERSONINFOCOLLECT* pstuOutParam);
CLIENT_SDK_API BOOL CLIENT_DetachPersonInfoColloect(const tagNET_IN_DETACH_PERSONINFOCOLLECT* pstuInParam,
                                                    tagNET_OUT_DETACH_PERSONINFOCOLLECT* pstuOutParam);

typedef struct tagQX_PIC_INFO_EX {
    uint32_t dwSize;
    int nFileLength;
    char szFilePath[260];
} tagQX_PIC_INFO_EX;
typedef struct __NET_CANDIDAT_PIC_PATHS {
    uint32_t dwSize;
    int nFileCount;
    tagQX_PIC_INFO_EX stFiles[48];
} __NET_CANDIDAT_PIC_PATHS;
typedef struct tagDEV_EVENT_FACERECOGNITION_INFO {
    int nChannelID;
    char szName[128];
    int nEventID;
    NET_TIME_EX UTC;
    QX_MSG_OBJECT stuObject; /* the face */
    int nCandidateNum;
    /* A candidate keeps its element's place, so slots below the highest
     * filled one may be empty. */
    tagCANDIDATE_INFO stuCandidates[50];
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int bGlobalScenePic;
    QX_PIC_INFO stuGlobalScenePicInfo;
    char szSnapDevAddress[260];
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_FACERECOGNITION_INFO;

#endif /* STROVIN_DEVICESDK_FACERECOGNITIONSDK_H */
