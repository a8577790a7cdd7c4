/* Police terminals and body-worn recorders: records, uploads and settings. */
#ifndef STROVIN_DEVICESDK_POLICESDK_H
#define STROVIN_DEVICESDK_POLICESDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_SET_MARK_FILE {
    uint32_t dwSize;
    int32_t bByName;   /* non-zero: by file name, 0: by channel and time */
    int32_t nNameType; /* 1: the name is made of the disk fields */
    int32_t nChannel;
    char szFileName[260];
    uint8_t reserved1[8];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int32_t nDiskNo;   /* bits 3-7 the disk, bits 0-2 the partition */
    int32_t nClusterNo;
    uint8_t reserved2;
    uint8_t byFlag;    /* 1 marks, other values unmark */
    uint8_t reserved3[2];
} tagNET_IN_SET_MARK_FILE;
typedef struct tagNET_OUT_SET_MARK_FILE {
    uint32_t dwSize;
} tagNET_OUT_SET_MARK_FILE;
typedef struct tagNET_IN_SET_MARK_FILE_BY_TIME {
    uint32_t dwSize;
    int32_t nChannel;
    NET_TIME_EX stuStartTime;
    NET_TIME_EX stuEndTime;
    int32_t bFlag;
} tagNET_IN_SET_MARK_FILE_BY_TIME;
typedef struct tagNET_OUT_SET_MARK_FILE_BY_TIME {
    uint32_t dwSize;
} tagNET_OUT_SET_MARK_FILE_BY_TIME;
typedef struct tagNET_IN_GET_MARK_INFO {
    uint32_t dwSize;
} tagNET_IN_GET_MARK_INFO;
typedef struct tagNET_OUT_GET_MARK_INFO {
    uint32_t dwSize;
    int32_t nTotalSpace;
    int32_t nMarkSpace;
} tagNET_OUT_GET_MARK_INFO;

/* Record control of one channel: action 0 starts, 1 stops; event 1 is an
 * alarm recording. */
typedef struct tagNET_IN_REC_MNG_CTRL_ZLW418 {
    uint32_t dwSize;
    int nChannel;
    int emRecordEvent;
    int nAction;
} tagNET_IN_REC_MNG_CTRL_ZLW418;
typedef struct tagNET_OUT_REC_MNG_CTRL_ZLW418 {
    uint32_t dwSize;
} tagNET_OUT_REC_MNG_CTRL_ZLW418;
typedef struct tagNET_IN_GET_MPT_STATUS {
    uint32_t dwSize;
    uint32_t nOffset;
    uint32_t nCount;
} tagNET_IN_GET_MPT_STATUS;
typedef struct tagNET_MPT_SLOT_STATE {
    int nState;
    char szSN[32];
    char byReserved[256];
} tagNET_MPT_SLOT_STATE;
typedef struct tagNET_OUT_GET_MPT_STATUS {
    uint32_t dwSize;
    int nTotal;
    int nCount;
    tagNET_MPT_SLOT_STATE stuStates[64];
} tagNET_OUT_GET_MPT_STATUS;
typedef struct tagNET_POLICE_ID_SLOT {
    int nSlot;
    int nPoliceIDNum;
    char szPoliceID[32][32];
    char byReserved[512];
} tagNET_POLICE_ID_SLOT;
typedef struct tagNET_IN_WRITE_POLICE_ID {
    uint32_t dwSize;
    int nSlotNum;
    tagNET_POLICE_ID_SLOT stuSlots[64];
} tagNET_IN_WRITE_POLICE_ID;
typedef struct tagNET_OUT_WRITE_POLICE_ID {
    uint32_t dwSize;
    int nCount;
    int bResult[64];
} tagNET_OUT_WRITE_POLICE_ID;
typedef struct tagNET_IN_MARK_MPT_RECORD_FILE {
    uint32_t dwSize;
    int nChannel;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nMediaTypeNum;
    int emMediaType[64]; /* 0 any, 1 pictures, 2 recordings */
    int nCrimeType;
    int nCrimeTag;
    char szComment[256];
} tagNET_IN_MARK_MPT_RECORD_FILE;
typedef struct tagNET_OUT_MARK_MPT_RECORD_FILE {
    uint32_t dwSize;
} tagNET_OUT_MARK_MPT_RECORD_FILE;

/* By time or by file name, as the input says. */
CLIENT_SDK_API BOOL CLIENT_SetMarkFile(LLONG lLoginID, const struct tagNET_IN_SET_MARK_FILE* pInParam,
                                       struct tagNET_OUT_SET_MARK_FILE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetMarkFileByTime(LLONG lLoginID, const struct tagNET_IN_SET_MARK_FILE_BY_TIME* pInParam,
                                             struct tagNET_OUT_SET_MARK_FILE_BY_TIME* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetMarkInfo(LLONG lLoginID, const struct tagNET_IN_GET_MARK_INFO* pInParam,
                                       struct tagNET_OUT_GET_MARK_INFO* pOutParam, int nWaitTime);

/* Action 0 starts, 1 stops the channel's recording. */
CLIENT_SDK_API BOOL CLIENT_RecMngCtrlZlw418(LLONG lLoginID, const struct tagNET_IN_REC_MNG_CTRL_ZLW418* pstRecIn,
                                            struct tagNET_OUT_REC_MNG_CTRL_ZLW418* pstRecOut, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetMPTStatus(LLONG lLoginID, const struct tagNET_IN_GET_MPT_STATUS* pInParam,
                                        struct tagNET_OUT_GET_MPT_STATUS* pOutParam, int dwWaitTime);
CLIENT_SDK_API BOOL CLIENT_WritePoliceID(LLONG lLoginID, const struct tagNET_IN_WRITE_POLICE_ID* pInParam,
                                         struct tagNET_OUT_WRITE_POLICE_ID* pOutParam, int dwWaitTime);
CLIENT_SDK_API BOOL CLIENT_MarkMPTRecordFile(LLONG lLoginID, const struct tagNET_IN_MARK_MPT_RECORD_FILE* pInParam,
                                             struct tagNET_OUT_MARK_MPT_RECORD_FILE* pOutParam, int dwWaitTime);
CLIENT_SDK_API LLONG CLIENT_VT_RegisterVto(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_VT_UnRegisterVto(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ControlSpecialDevice(LLONG lLoginID, int emType, void* pInParam, void* pOutParam,
                                                int nWaitTime);

typedef struct tagCFG_POLICEID_MAP_INFO {
    char szPoliceID[64][32];
    int nIDCount;
} tagCFG_POLICEID_MAP_INFO;

#endif /* STROVIN_DEVICESDK_POLICESDK_H */
