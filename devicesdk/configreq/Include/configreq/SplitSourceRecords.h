// One split window's source: the caller's record, its cascade credentials,
// and the record a reply is first read into.
#pragma once

#include <cstdint>

#include "configreq/RemoteDeviceRecords.h"

struct tagQX_CASCADE_AUTHENTICATOR {
    uint32_t dwSize;
    char szUser[128];
    char szPwd[128];
    char szSerialNo[48];
};

struct tagQX_SPLIT_SOURCE {
    uint32_t dwSize;
    int bEnable;
    char szIp[16];
    char szUser[8];
    char szPwd[8];
    int nPort;
    int nVideoChannel;
    int nVideoStream;
    int nDefinition;
    int emProtocol;
    char szDevName[64];
    int nVideoInputChannels;
    int nAudioInputChannels;
    // From here to szServiceIp, all but byConnType, byPush, szIpEx, the
    // ports and the channel name belong to a legacy decoder's source
    // record: JSON devices neither send nor read them.
    int bEncoderInfo; // 1: filled from a legacy decoder's source record
    uint8_t byConnType;
    uint8_t byPush; // 1: the device pushes the stream (the legacy work mode)
    uint16_t wServicePort;
    char szIpEx[64];
    uint8_t bySnapMode;
    uint8_t byManufactory;
    uint8_t byDeviceType;
    uint8_t byDecodePolicy;
    int nHttpPort;
    int nRtspPort;
    char szChannelName[64];
    char szServiceIp[16]; // the transmitter's address in push mode
    char szDevice[128];
    int bRemoteDevice;
    int nLocalChannel;
    char szDeviceClass[32];
    char szDeviceType[32];
    char szMainStreamUrl[260];
    char szExtraStreamUrl[260];
    int nUniqueChannel;
    tagQX_CASCADE_AUTHENTICATOR stuCascadeAuthenticator;
    int emHint;
    int nOptionalMainUrlCount;
    char szOptionalMainUrls[8][260];
    int nOptionalExtraUrlCount;
    char szOptionalExtraUrls[8][260];
    int nInterval;
    char szUserEx[128];
    char szPwdEx[128];
    int emPushStream;
};

// How a source reached the decoder.
enum { kSourceLocal = 0, kSourceRemote = 1, kSourceUnique = 2 };

// Owns the video inputs of its remote device (the device record frees them).
struct QXSplitInnerSource {
    int bHasDevice = 0;
    int bEnable = 0;
    int emDeviceKind = 0;
    char szDevice[128] = {};
    int nMapChannel = 0;
    int nVideoChannel = 0;
    int nVideoStream = 0;
    int nAudioChannel = 0;
    int nAudioStream = 0;
    int nRemoteChannel = 0;
    QXRemoteDevice stuRemoteDevice;
    int bRemoteDevice = 0;
    int nUniqueChannel = 0;
    tagQX_CASCADE_AUTHENTICATOR stuCascadeAuthenticator{};
    int emConnectingMethod = 0;
    int nInterval = 0;
    int emPushStream = 0;
};

// Sources for a split object chosen by composite id (`emInstanceType` 1) or
// by output channel; a negative window addresses every window.
struct tagNET_IN_SET_SPLIT_SOURCE {
    uint32_t dwSize;
    int emInstanceType;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    tagQX_SPLIT_SOURCE* pstuSources;
    int nSourceCount;
};

struct tagNET_SET_SPLIT_SOURCE_RESULT {
    uint32_t dwSize;
    int nPushPort;
};

struct tagNET_OUT_SET_SPLIT_SOURCE {
    uint32_t dwSize;
    tagNET_SET_SPLIT_SOURCE_RESULT* pstuResults;
    int nMaxResultCount;
    int nRetResultCount;
};
