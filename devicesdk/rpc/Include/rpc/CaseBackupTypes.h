// The caller's structures of a recording device's case backup: what to
// back up and how, the start's answer, and the state pushes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Utils/TimeFunctions.h"

const int kCaseBackUpMaxChannels = 32;
const int kCaseBackUpMaxFileTypes = 8;
const int kCaseBackUpMaxInquests = 8;
const int kCaseBackUpMaxDevices = 8;

struct tagNET_INQUEST_INFO {
    char szTitle[128];
    char szText[640];
};

// What to back up and how: the request of "start" and the reply of "getInfo".
struct tagNET_CASE_BACK_UP_CONDITION_MODE {
    uint32_t dwSize;
    int nChannelNum;
    int nChannels[kCaseBackUpMaxChannels];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nFileTypeNum;
    int emFileType[kCaseBackUpMaxFileTypes]; // 1 "kav", 2 "jpg", 3 "txt"
    char szCaseNo[256];
    int nInquestNum;
    tagNET_INQUEST_INFO stuInquestInfo[kCaseBackUpMaxInquests];
    char byReserved[1024];
    int emBackupMode; // 1 "Sync", 2 "Cycle"
    int nDeviceNameNum;
    char szDeviceName[kCaseBackUpMaxDevices][256];
    int emPack; // 1 "QXAV", 2 "MP4", 3 "PS"
    int bExtraFile;
    int bDataCheck;
    char byReserved2[1024];
};
struct tagNET_IN_START_CASE_BACK_UP : tagNET_CASE_BACK_UP_CONDITION_MODE {};
struct tagNET_OUT_GET_CASE_BACK_UP_INFO : tagNET_CASE_BACK_UP_CONDITION_MODE {};
static_assert(sizeof(tagNET_CASE_BACK_UP_CONDITION_MODE) == 10740, "the backup condition's layout");

struct tagNET_OUT_START_CASE_BACK_UP {
    uint32_t dwSize;
    int emErrorCode; // 1 "Normal" .. 8 "UnknownError"
};
struct tagNET_IN_STOP_CASE_BACK_UP {
    uint32_t dwSize;
};
struct tagNET_OUT_STOP_CASE_BACK_UP {
    uint32_t dwSize;
};
struct tagNET_IN_GET_CASE_BACK_UP_INFO {
    uint32_t dwSize;
};

struct tagNET_OUT_CASE_BACK_UP_STATE;
typedef void (*fCaseBackUpStateCB)(long lLoginID, long lAttachHandle, const tagNET_OUT_CASE_BACK_UP_STATE* pstState,
                                   int nLen, long dwUser);
struct tagNET_IN_ATTACH_CASE_BACK_UP_STATE {
    uint32_t dwSize;
    fCaseBackUpStateCB cbState;
    long dwUser;
};
// The other state subscription structures carry their size only.
struct tagNET_OUT_ATTACH_CASE_BACK_UP_STATE {
    uint32_t dwSize;
};
struct tagNET_IN_DETACH_CASE_BACK_UP_STATE {
    uint32_t dwSize;
};
struct tagNET_OUT_DETACH_CASE_BACK_UP_STATE {
    uint32_t dwSize;
};

struct tagNET_CASE_BACK_UP_DEVICE {
    int nDeviceId;
    char szDeviceName[256];
    int nTotalSpace;
    int nRemainSpace;
    int emState;
    int emErrorCode;
    char byReserved[512];
};
static_assert(sizeof(tagNET_CASE_BACK_UP_DEVICE) == 788, "a backup device's layout");

// One state push.
struct tagNET_OUT_CASE_BACK_UP_STATE {
    uint32_t dwSize;
    int emState;     // 1 "Init" .. 8 "UploadFileStart"
    int emErrorCode; // 1 "Normal" .. 6 "UnknownError"
    char byReserved[516];
    uint32_t nFileCount;
    uint32_t nCurFileNum;
    uint64_t nFileTotalLength;
    uint64_t nCurBackupTotalLength;
    uint64_t nCurBackupFileTotalLength;
    uint64_t nCurBackupFileLength;
    char byReserved2[512];
    int nDeviceNum;
    tagNET_CASE_BACK_UP_DEVICE stuDevice[kCaseBackUpMaxDevices];
};
static_assert(offsetof(tagNET_OUT_CASE_BACK_UP_STATE, nFileTotalLength) == 536, "the lengths are 8-aligned");
static_assert(sizeof(tagNET_OUT_CASE_BACK_UP_STATE) == 7392, "the state push's layout");
