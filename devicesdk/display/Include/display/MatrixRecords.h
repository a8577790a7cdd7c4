// The caller's records of the matrix requests (switching, saved switch
// states, plug-in cards, logical cameras and their users) and the SDK's own
// logical-camera record.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "configreq/ReqCascadeSearch.h"
#include "display/SplitModeNames.h"
#include "manager/SpecialChannels.h"

struct tagNET_IN_MATRIX_SWITCH {
    uint32_t dwSize;
    tagQX_SPLIT_MODE emSplitMode;
    int* pnOutputChannels;
    int nOutputChannelCount;
    int* pnInputChannels;
    int nInputChannelCount;
};

struct tagNET_CTRL_MATRIX_SAVE_SWITCH {
    uint32_t dwSize;
    const char* pszName;
};
struct tagNET_CTRL_MATRIX_RESTORE_SWITCH {
    uint32_t dwSize;
    const char* pszName;
};

struct tagQX_MATRIX_CAMERA_INFO {
    uint32_t dwSize;
    char szName[128];
    char szDevID[128];
    char szControlID[128];
    int nChannelID;
    int nUniqueChannel;
    int bRemoteDevice;
    tagQX_REMOTE_DEVICE stuRemoteDevice;
    int emStreamType;
    int emChannelType;
};

struct tagQX_IN_MATRIX_GET_CAMERAS {
    uint32_t dwSize;
};
struct tagQX_OUT_MATRIX_GET_CAMERAS {
    uint32_t dwSize;
    tagQX_MATRIX_CAMERA_INFO* pstuCameras;
    int nMaxCameraCount;
    int nRetCameraCount;
};
struct tagQX_IN_MATRIX_SET_CAMERAS {
    uint32_t dwSize;
    tagQX_MATRIX_CAMERA_INFO* pstuCameras;
    int nCameraCount;
};
struct tagQX_OUT_MATRIX_SET_CAMERAS {
    uint32_t dwSize;
};

struct tagMATRIX_CAMERA_USERS_INFO {
    int nChannel;
    char szName[128];
    char szPassword[128];
    char byReserved[512];
};
struct tagNET_IN_MATRIX_GET_CAMERA_USERS {
    uint32_t dwSize;
    uint32_t nChannelOffset;
    uint32_t nCount;
};
struct tagNET_OUT_MATRIX_GET_CAMERA_USERS {
    uint32_t dwSize;
    tagMATRIX_CAMERA_USERS_INFO* pstuUsers;
    int nRetCount;
};

// A channel range: first and last.
struct QXChannelRange {
    int nFirst;
    int nLast;
};

struct tagQX_MATRIX_CARD {
    uint32_t dwSize;
    int bEnable;
    uint32_t dwCardType;
    char szInterface[16];
    char szAddress[64];
    int nPort;
    int nDefinition;
    int nVideoInput;
    int nAudioInput;
    int nVideoOutput;
    int nAudioOutput;
    int nVideoEncode;
    int nAudioEncode;
    int nVideoDecode;
    int nAudioDecode;
    int nStauts;
    int nCommPorts;
    QXChannelRange stuVideoInputRange;
    QXChannelRange stuAudioInputRange;
    QXChannelRange stuVideoOutputRange;
    QXChannelRange stuAudioOutputRange;
    QXChannelRange stuVideoEncodeRange;
    QXChannelRange stuAudioEncodeRange;
    QXChannelRange stuVideoDecodeRange;
    QXChannelRange stuAudioDecodeRange;
    int nCascadeChannels;
    int nCascadeChannelBitrate;
    int nAlarmInputChannels;
    QXChannelRange stuAlarmInputRange;
    int nAlarmOutputChannels;
    QXChannelRange stuAlarmOutputRange;
    int nVideoAnalyseChannels;
    QXChannelRange stuVideoAnalyseRange;
    QXChannelRange stuCommRange;
    char szVersion[32];
    NET_TIME stuBuildTime;
    char szBIOSVersion[64];
    char szMAC[40];
};

const int kMaxMatrixCards = 128;
struct tagQX_MATRIX_CARD_LIST {
    uint32_t dwSize;
    int nCount;
    tagQX_MATRIX_CARD stuCards[kMaxMatrixCards];
};
