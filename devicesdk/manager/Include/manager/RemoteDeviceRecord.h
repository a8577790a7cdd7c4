// A remote device as the SDK keeps it: its fixed part and the video inputs
// it owns (a copy duplicates them).
#pragma once

#include <cstdint>

struct QXVideoInput {
    int bEnable;
    char szName[64];
    char szControlID[128];
    char szMainStreamUrl[260];
    char szExtraStreamUrl[260];
    int nServiceType; // -1 automatic, 0 TCP, 1 UDP, 2 multicast
    int nOptionalMainUrlCount;
    char szOptionalMainUrls[8][260];
    int nOptionalExtraUrlCount;
    char szOptionalExtraUrls[8][260];
};
static_assert(sizeof(QXVideoInput) == 4888, "the video-input record");

// One remote device; it owns its video-input array, which a copy duplicates.
struct QXRemoteDevice {
    QXRemoteDevice() = default;
    QXRemoteDevice(const QXRemoteDevice& other) { *this = other; }
    QXRemoteDevice& operator=(const QXRemoteDevice& other);
    ~QXRemoteDevice() { delete[] pVideoInputs; }

    char szID[128] = {};
    char szName[64] = {};
    int bEnable = 0;
    int nReserved = 0;
    int nDefinition = 0;
    int nProtocolType = 0;
    int nVideoInputChannels = 0;
    int nAudioInputChannels = 0;
    char szIp[16] = {};
    int nPort = 0;
    char szUser[128] = {};
    char szPwd[128] = {};
    char szDevClass[32] = {};
    char szDevType[32] = {};
    uint32_t nHttpPort = 0;
    uint32_t nRtspPort = 0;
    char szMachineAddress[260] = {};
    char szSerialNo[128] = {};
    int nManufactory = 0;
    int nHint = 0;
    QXVideoInput* pVideoInputs = nullptr;
    int nVideoInputCount = 0;
};
static_assert(sizeof(QXRemoteDevice) == 976, "the remote-device record");
