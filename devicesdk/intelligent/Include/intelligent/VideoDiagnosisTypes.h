// The records of video diagnosis: what a caller hands in to subscribe to
// real-time results, to search stored ones and to run a real-time project,
// and the detection results a pushed or found result is made of.
#pragma once

#include <cstdint>

#include "rpc/Request.h"

// Detection states: 0 none, 1 "Normal", 2 "Warning", 3 "Abnormal".
struct tagNET_DIAGNOSIS_LEVEL_RESULT {
    uint32_t dwSize;
    int nDiagnosisValue;
    int emState;
    int nDuration;
};
struct tagNET_DIAGNOSIS_STATE_RESULT {
    uint32_t dwSize;
    int emState;
    int nDuration;
};
struct tagNET_DIAGNOSIS_DELAY_RESULT {
    uint32_t dwSize;
    int nSignal;
    int nStream;
    int nIFrame;
};
// Each direction: 0 none, 1 "Normal", 2 "NotObey", 3 "NotMove", 4 "NotDetect".
struct tagNET_DIAGNOSIS_PTZ_MOVING_RESULT {
    uint32_t dwSize;
    int emUp;
    int emDown;
    int emLeft;
    int emRight;
    int emZoomWide;
    int emZoomTele;
};
static_assert(sizeof(tagNET_DIAGNOSIS_PTZ_MOVING_RESULT) == 28, "the largest detection result");

// Ahead of each detection result in a pushed result's detail buffer: the
// result starts dwSize bytes after the header, the next header nDataLength
// bytes after the result.
struct tagNET_DIAGNOSIS_DETAIL_HEADER {
    uint32_t dwSize;
    char szDiagnosisType[260];
    int nDataLength;
};
static_assert(sizeof(tagNET_DIAGNOSIS_DETAIL_HEADER) == 268, "the detail header");

// One found result: the caller's common record and, per detection type,
// whether the result had it and the caller's record it went into.
struct tagNET_DIAGNOSIS_RESULT_ITEM {
    uint32_t dwSize;
    tagNET_VIDEODIAGNOSIS_COMMON_INFO* pstDiagnosisCommonInfo;
    int bCollectedDither;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstDither;
    int bCollectedStriation;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstStriation;
    int bCollectedLoss;
    tagNET_DIAGNOSIS_STATE_RESULT* pstLoss;
    int bCollectedCover;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstCover;
    int bCollectedFrozen;
    tagNET_DIAGNOSIS_STATE_RESULT* pstFrozen;
    int bCollectedBrightness;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstBrightness;
    int bCollectedContrast;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstContrast;
    int bCollectedUnbalance;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstUnbalance;
    int bCollectedNoise;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstNoise;
    int bCollectedBlur;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstBlur;
    int bCollectedSceneChange;
    tagNET_DIAGNOSIS_LEVEL_RESULT* pstSceneChange;
    int bCollectedVideoDelay;
    tagNET_DIAGNOSIS_DELAY_RESULT* pstVideoDelay;
    int bCollectedPTZMoving;
    tagNET_DIAGNOSIS_PTZ_MOVING_RESULT* pstPTZMoving;
};

typedef int (*fRealVideoDiagnosisCallBack)(long lDiagnosisHandle, tagNET_REALTIME_DIAGNOSIS_RESULT* pDiagnosisInfo,
                                           void* pBuf, int nBufLen, long dwUser);

// Diagnosis id -1 asks for the diagnosis manager object where the device has one.
struct tagNET_IN_VIDEODIAGNOSIS {
    uint32_t dwSize;
    int nDiagnosisID;
    uint32_t dwWaitTime;
    fRealVideoDiagnosisCallBack cbVideoDiagnosis;
    long dwUser;
};
struct tagNET_OUT_ATTACH_REALDIAGNOSIS {
    uint32_t dwSize;
    long lDiagnosisHandle;
};

struct tagNET_IN_FIND_DIAGNOSIS {
    uint32_t dwSize;
    int nDiagnosisID;
    uint32_t dwWaitTime;
    tagNET_ARRAY stuDeviceID;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nVideoChannel;
    int nTypeCount;
    tagNET_ARRAY* pstDiagnosisTypes;
    char szProjectName[260];
};
struct tagNET_OUT_FIND_DIAGNOSIS {
    uint32_t dwSize;
    long lFindHandle;
    uint32_t dwTotalCount;
};

struct tagNET_IN_DIAGNOSIS_INFO {
    uint32_t dwSize;
    int nDiagnosisID;
    uint32_t dwWaitTime;
    int nFindCount;
    int nBeginNumber;
};
struct tagNET_OUT_DIAGNOSIS_INFO {
    uint32_t dwSize;
    int nInputNum;
    int nReturnNum;
    tagNET_DIAGNOSIS_RESULT_ITEM* pstDiagnosisResult;
};

// The project description is a JSON text for the start and a comma-separated
// list of project names for the stop.
struct tagNET_IN_START_RT_PROJECT_INFO {
    uint32_t dwSize;
    char* pszProjectInfo;
};
struct tagNET_OUT_START_RT_PROJECT_INFO {
    uint32_t dwSize;
};
struct tagNET_IN_STOP_RT_PROJECT_INFO {
    uint32_t dwSize;
    char* pszProjectInfo;
};
struct tagNET_OUT_STOP_RT_PROJECT_INFO {
    uint32_t dwSize;
};
