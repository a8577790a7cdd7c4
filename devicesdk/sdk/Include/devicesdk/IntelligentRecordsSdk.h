/* The records of IntelligentSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_INTELLIGENTRECORDSSDK_H
#define STROVIN_DEVICESDK_INTELLIGENTRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* Called on an SDK thread for every analysed event: analyser handle, event
 * type, event record, picture bytes and size, user value, sequence (0 first
 * of several, 1 middle, 2 last), reserved. */
typedef int (*fRealLoadPicCallBack)(LLONG lAnalyzerHandle, unsigned int dwAlarmType, void* pAlarmInfo,
                                      unsigned char* pBuffer, unsigned int dwBufSize, LLONG dwUser, int nSequence,
                                      void* reserved);

/* Moves a media-file search to another offset. */
typedef struct __NET_FINDING_JUMP_OPTION_INFO {
    uint32_t dwSize;
    int nOffset;
} __NET_FINDING_JUMP_OPTION_INFO;
/* Whether the client stored a picture the device uploaded (bResult non-zero). */
typedef struct tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD {
    uint32_t dwSize;
    char szFilePath[256];
    int bResult;
} tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD;
typedef struct tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD {
    uint32_t dwSize;
} tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD;
/* The number the device gave an inserted record. */
typedef struct tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD {
    uint32_t dwSize;
    int nRecordNo;
} tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD;
/* One right of a red-list vehicle: type 0 unknown, 1 open the gate. */
typedef struct tagNET_AUTHORITY_TYPE {
    uint32_t dwSize;
    int emAuthorityType;
    BOOL bAuthorityEnable;
} tagNET_AUTHORITY_TYPE;
/* A vehicle of the red list (with its rights) or the black list (with its
 * control type); nRecNo is the device's, read only. */
typedef struct tagNET_TRAFFIC_LIST_RECORD {
    uint32_t dwSize;
    int nRecNo;
    char szMasterOfCar[16];
    char szPlateNumber[32];
    int emPlateType;
    int emPlateColor;
    int emVehicleType;
    int emVehicleColor;
    NET_TIME stuBeginTime;
    NET_TIME stuCancelTime;
    int nAuthorityNum; /* entries used of stuAuthorityTypes */
    tagNET_AUTHORITY_TYPE stuAuthorityTypes[16];
    int emControlType;
} tagNET_TRAFFIC_LIST_RECORD;
/* The operate blocks: insert and update carry the record, remove its
 * number. */
typedef struct NET_INSERT_RECORD_INFO {
    uint32_t dwSize;
    tagNET_TRAFFIC_LIST_RECORD* pRecordInfo;
} NET_INSERT_RECORD_INFO;
typedef struct NET_UPDATE_RECORD_INFO {
    uint32_t dwSize;
    tagNET_TRAFFIC_LIST_RECORD* pRecordInfo;
} NET_UPDATE_RECORD_INFO;
typedef struct NET_REMOVE_RECORD_INFO {
    uint32_t dwSize;
    int nRecordNo;
} NET_REMOVE_RECORD_INFO;

/* emOperateType 0 insert, 1 update, 2 remove, with the block of that
 * operation at pstOperateInfo; emRecordType 1 red list, 2 black list. */
typedef struct tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD {
    uint32_t dwSize;
    int emOperateType;
    int emRecordType;
    void* pstOperateInfo;
} tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD;

#endif /* STROVIN_DEVICESDK_INTELLIGENTRECORDSSDK_H */
