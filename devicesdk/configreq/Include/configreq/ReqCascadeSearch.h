// The caller's form of a remote device with its video inputs, and the
// conversion between it and the SDK's own record.
#pragma once

#include <cstdint>

#include "configreq/RemoteDeviceRecords.h"

struct tagQX_VIDEO_INPUTS {
    uint32_t dwSize;
    char szChnName[64];
    int bEnable;
    char szControlID[128];
    char szMainStreamUrl[260];
    char szExtraStreamUrl[260];
    int nOptionalMainUrlCount;
    char szOptionalMainUrls[8][260];
    int nOptionalExtraUrlCount;
    char szOptionalExtraUrls[8][260];
};
static_assert(sizeof(tagQX_VIDEO_INPUTS) == 4888, "the caller's video-input record");

struct tagQX_REMOTE_DEVICE {
    uint32_t dwSize;
    int bEnable;
    char szIP[16];
    char szUser[8];
    char szPwd[8];
    int nPort;
    int nDefinition;
    int emProtocol;
    char szName[64];
    int nVideoInputChannels;
    int nAudioInputChannels;
    char szDevClass[32];
    char szDevType[32];
    uint32_t nHttpPort;
    int nMaxVideoInputs;
    int nRetVideoInputs;
    tagQX_VIDEO_INPUTS* pstuVideoInputs;
    char szMachineAddress[256];
    char szSerialNo[48];
    uint32_t nRtspPort;
    char szUserEx[32];
    char szPwdEx[32];
};
static_assert(sizeof(tagQX_REMOTE_DEVICE) == 584, "the caller's remote-device record");

class CReqCascadeSearch {
public:
    // Fills the caller's record; its video-input array (the caller's, at the
    // stride of its first element) receives at most its capacity.
    static void CopyRemoteDevice(const QXRemoteDevice& from, tagQX_REMOTE_DEVICE& to);
    // Rebuilds the SDK's record from the caller's; the record owns the
    // video-input array it allocates, and keeps none when that fails.
    static void CopyRemoteDevice(const tagQX_REMOTE_DEVICE& from, QXRemoteDevice& to);

    static void InterfaceParamConvert(const tagQX_VIDEO_INPUTS* from, tagQX_VIDEO_INPUTS* to);
};
