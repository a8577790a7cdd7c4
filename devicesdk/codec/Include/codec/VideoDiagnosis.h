// The video diagnosis service: its capabilities, detection profiles,
// projects (week schedules of tasks), the projects run per channel, the
// collected channel count and the running state.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CodecExport.h"
#include "rpc/JsonShapes.h"

struct CFG_VIDEODIAGNOSIS_CAPS_INFO {
    int nTypeCount;
    char szSupportedType[11][260];
    int nMaxProfiles;
    int nMaxTasks;
    int nMaxSourcesOfTask;
    int nMaxProjects;
};

struct CFG_DIAGNOSIS_THRESHOLD_DETECTION {
    int bEnable;
    int nMinDuration;
    uint8_t byThreshold1;
    uint8_t byThreshold2;
};

struct CFG_DIAGNOSIS_STRIATION_DETECTION {
    int bEnable;
    int nMinDuration;
    uint8_t byThreshold1;
    uint8_t byThreshold2;
    int bUVDetection;
};

struct CFG_DIAGNOSIS_RANGE_DETECTION {
    int bEnable;
    int nMinDuration;
    uint8_t byLowerThreshold1;
    uint8_t byLowerThreshold2;
    uint8_t byUpperThreshold1;
    uint8_t byUpperThreshold2;
};

struct CFG_DIAGNOSIS_DURATION_DETECTION {
    int bEnable;
    int nMinDuration;
};

struct CFG_DIAGNOSIS_SWITCH_DETECTION {
    int bEnable;
};

// Each detection points at a record of the caller's; null: not wanted.
struct CFG_VIDEODIAGNOSIS_PROFILE {
    char szProfileName[260];
    CFG_DIAGNOSIS_THRESHOLD_DETECTION* pstDither;
    CFG_DIAGNOSIS_STRIATION_DETECTION* pstStriation;
    CFG_DIAGNOSIS_DURATION_DETECTION* pstLoss;
    CFG_DIAGNOSIS_THRESHOLD_DETECTION* pstCover;
    CFG_DIAGNOSIS_DURATION_DETECTION* pstFrozen;
    CFG_DIAGNOSIS_RANGE_DETECTION* pstBrightness;
    CFG_DIAGNOSIS_RANGE_DETECTION* pstContrast;
    CFG_DIAGNOSIS_THRESHOLD_DETECTION* pstUnbalance;
    CFG_DIAGNOSIS_THRESHOLD_DETECTION* pstNoise;
    CFG_DIAGNOSIS_THRESHOLD_DETECTION* pstBlur;
    CFG_DIAGNOSIS_THRESHOLD_DETECTION* pstSceneChange;
    CFG_DIAGNOSIS_SWITCH_DETECTION* pstVideoDelay;
    CFG_DIAGNOSIS_SWITCH_DETECTION* pstPTZMoving;
};

struct CFG_VIDEODIAGNOSIS_PROFILE_INFO {
    int nTotalProfileNum;
    int nReturnProfileNum;
    CFG_VIDEODIAGNOSIS_PROFILE* pstProfiles;
};

struct CFG_PROJECT_TASK {
    int bEnable;
    char szTaskName[260];
    tagCFG_TIME_SECTION stTimeSection[7][6];
    int bIsCycle;
};

struct CFG_VIDEODIAGNOSIS_PROJECT {
    char szProjectName[260];
    int nTotalTaskNum;
    int nReturnTaskNum;
    CFG_PROJECT_TASK* pstTasks;
};

struct CFG_VIDEODIAGNOSIS_PROJECT_INFO {
    int nTotalProjectNum;
    int nReturnProjectNum;
    CFG_VIDEODIAGNOSIS_PROJECT* pstProjects;
};

struct CFG_VIDEODIAGNOSIS_GLOBAL_CHANNEL {
    int bTourProject;
    char szTourProject[260];
    int bRealTimeProject;
    char szRealTimeProject[260];
};

struct CFG_VIDEODIAGNOSIS_GLOBAL_INFO {
    int nTotalChannelNum;
    int nReturnChannelNum;
    CFG_VIDEODIAGNOSIS_GLOBAL_CHANNEL* pstChannels;
};

struct CFG_VIDEODIAGNOSIS_COLLECT_INFO {
    int nChannelCount;
};

struct tagCFG_VIDEODIAGNOSIS_STATE_INFO {
    int bEnable;
    int bRunning;
    char szCurrentProject[260];
    char szCurrentTask[260];
    char szCurrentProfile[260];
    int nCurrentSourceCount;
    int nCurrentSourceIndex;
    tagCFG_TIME_SECTION stCurrentTimeSection;
    int nCurrentTaskCount;
    int nCurrentTaskIndex;
};

namespace videodiagnosis {
// The reply's result: "result" by its boolean value, true when absent.
bool resultFlag(const DuzADE::Json::Value& root);
// A time section read whole, or left as it was.
void readSection(const DuzADE::Json::Value& value, tagCFG_TIME_SECTION& section);
} // namespace videodiagnosis

CFGCODEC_API void ParseVideoDiagnosisState(DuzADE::Json::Value& node, tagCFG_VIDEODIAGNOSIS_STATE_INFO* out);

extern "C" {
CFGCODEC_API int VideoDiagnosis_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VideoDiagnosis_Caps_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int VideoDiagnosis_Profile_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VideoDiagnosis_Profile_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int VideoDiagnosis_Project_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VideoDiagnosis_Project_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int VideoDiagnosis_Global_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VideoDiagnosis_Global_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int VideoDiagnosis_GetCollect_Parse(const char* json, void* out, unsigned int outSize,
                                                 unsigned int* retLen);
CFGCODEC_API int VideoDiagnosis_GetState_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
}
