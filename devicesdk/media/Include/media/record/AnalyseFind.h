// Filters and records of the analysis, police-terminal and synopsis kinds of
// the media file search, in the caller's layout.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"

struct __MEDIAFILE_IVS_EVENT_PARAM {
    uint32_t dwSize;
    int nChannelID;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nMediaType;   // 1 pictures, 2 videos
    int nVideoStream; // 1 main, 2-4 extra
    int nEventList[256];
    int nEventCount;
    int emFlagList[128];
    int nFlagCount;
    int nIVSRule;
    int emAction; // 1 inside, 2 cross, 3 appear, 4 disappear
};

struct __MEDIAFILE_ANALYSE_OBJECT_PARAM {
    uint32_t dwSize;
    int nChannelID;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nMediaType;
    int nVideoStream;
    int nEventList[256];
    int nEventCount;
    int emFlagList[128];
    int nFlagCount;
    int emObjectType;
};

struct __MEDIAFILE_IVS_EVENT_INFO {
    uint32_t dwSize;
    int nChannelID;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    char szFilePath[128];
    int nFileType; // 1 picture, 2 video
    uint32_t nFileSize;
    uint32_t nCluster;
    int nPicIndex;
    uint32_t nDriveNo;
    int nVideoStream;
    int nEventList[256];
    int nEventCount;
    int emFlagList[128];
    int nFlagCount;
    int nIVSRule;
    int emAction;
};

struct __MEDIAFILE_ANALYSE_OBJECT_INFO {
    uint32_t dwSize;
    int nChannelID;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    char szFilePath[128];
    int nFileType;
    uint32_t nFileSize;
    uint32_t nCluster;
    int nPicIndex;
    uint32_t nDriveNo;
    int nVideoStream;
    int nEventList[256];
    int nEventCount;
    int emFlagList[128];
    int nFlagCount;
    int emObjectType;
};

struct __MEDIAFILE_MPT_RECORD_FILE_PARAM {
    uint32_t dwSize;
    int nChannelID;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nMediaType;
    int nVideoStream;
    char szPoliceID[32];
    int nCrimeType;
    int nCrimeTag;
    char szSN[32];
};

struct __MEDIAFILE_MPT_RECORD_FILE_INFO {
    uint32_t dwSize;
    int nChannelID;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    char szFilePath[128];
    int nFileType;
    int nVideoStream;
    uint32_t nFileSize;
    uint32_t nCluster;
    int nPartition;
    int nDriveNo;
    int nCrimeType;
    int nCrimeTag;
    char szComment[256];
};

// One synopsis task behind a synopsis file.
struct SynopsisTaskSummary {
    uint32_t dwSize;
    uint32_t nRecNo;
    uint32_t dwOutputType; // 1 video summary, 2 synopsis video
    char szCurrentState[64];
};

struct SynopsisFileRecord {
    uint32_t dwSize;
    int nChannelID;
    char szFilePath[260];
    uint32_t nFileSize;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    uint32_t nWorkDirSN;
    uint32_t nCluster;
    uint8_t byRepeat;
    uint8_t byDriveNo;
    int nTaskNum;
    SynopsisTaskSummary stuTasks[16];
    char szSnapPicPath[512];
    uint32_t nMaxTime;
    uint32_t nMinTime;
};

struct ShortSynopsisFileRecord {
    uint32_t dwSize; // always 8
    char szFilePath[260];
    uint32_t nFileSize;
    uint32_t nDuration;
};

// Size-versioned copies: the members both sizes cover, the file path cut to
// 127 characters and the police id to 31.
void InterfaceParamConvert(const __MEDIAFILE_IVS_EVENT_PARAM* from, __MEDIAFILE_IVS_EVENT_PARAM* to);
void InterfaceParamConvert(const __MEDIAFILE_ANALYSE_OBJECT_PARAM* from, __MEDIAFILE_ANALYSE_OBJECT_PARAM* to);
void InterfaceParamConvert(const __MEDIAFILE_IVS_EVENT_INFO* from, __MEDIAFILE_IVS_EVENT_INFO* to);
void InterfaceParamConvert(const __MEDIAFILE_ANALYSE_OBJECT_INFO* from, __MEDIAFILE_ANALYSE_OBJECT_INFO* to);
void InterfaceParamConvert(const __MEDIAFILE_MPT_RECORD_FILE_PARAM* from, __MEDIAFILE_MPT_RECORD_FILE_PARAM* to);
void InterfaceParamConvert(const __MEDIAFILE_MPT_RECORD_FILE_INFO* from, __MEDIAFILE_MPT_RECORD_FILE_INFO* to);
