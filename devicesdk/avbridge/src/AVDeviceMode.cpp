// Device modes through the library: the talk's audio coding (mode 2), and
// the talk mode with its video and target (mode 9), whose values the talk
// start uses.
#include <cstring>

#include "AVBridgeErrors.h"
#include "avbridge/AVDuzADEMgr.h"
#include "devicesdk/LiveViewSdk.h"

using namespace avbridge;

namespace {

// The library's records of the three talk settings.
struct TalkEncode {
    uint32_t dwSize; // 28
    int emCodingType;
    int nSampleRate;
    int nBitDepth;
    int nPacketPeriod;
    uint8_t byReserved[8];
};
struct TalkVideo {
    uint32_t dwSize; // 12
    int emVideoType;
    int nVideoParam;
};
struct TalkTarget {
    uint32_t dwSize; // 60
    char szTalkTarget[48];
    int nTalkValue2;
    int nTalkValue1;
};
static_assert(sizeof(TalkEncode) == 28 && sizeof(TalkVideo) == 12 && sizeof(TalkTarget) == 60,
              "library talk settings");

// The caller's records, in the shapes the modes hand over.
struct TalkDecodeInfo {
    int emCodingType;
    int nBitDepth;
    uint32_t nSampleRate;
    int nPacketPeriod;
};
struct TalkModeParam {
    int nUnused1;
    int nTalkParam1;
    int nTalkParam2;
    int nTalkParam3;
    long long nTalkParam4;
    int nUnused2;
    uint32_t dwVideoCompression;
    int nVideoParam;
    char szTalkTarget[40];
    uint16_t wTalkValue1;
    uint16_t wTalkValue2;
};

enum LibraryMode { kLibraryEncode = 2, kLibraryVideo = 3, kLibraryTarget = 4 };

} // namespace

int CAVDuzADEMgr::ConvertQXTalkToAVTalk(int codingType)
{
    switch (codingType) {
    case 2: return 2;
    case 3: return 7;
    case 4: return 3;
    case 5: return 4;
    case 8: return 8;
    case 21: return 1;
    default: return 0;
    }
}

int CAVDuzADEMgr::ConvertQXVideoToAVVideo(unsigned int compression)
{
    switch (compression) {
    case 4: return 1;
    case 8: return 2;
    case 16: return 4;
    case 32: return 3;
    case 128: return 5;
    case 256: return 6;
    case 512: return 7;
    default: return 0;
    }
}

int CAVDuzADEMgr::SetDeviceMode(long lLoginID, int mode, void* value)
{
    if (!GetDeviceInfo(lLoginID)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!m_AVDuzADEAPI.AV_SetDeviceMode) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    switch (mode) {
    case CLIENT_DEVMODE_TALK_SDK_SOUND:
    case CLIENT_DEVMODE_TALK_OWN_SOUND:
        return m_AVDuzADEAPI.AV_SetDeviceMode(lLoginID, mode, nullptr);
    case CLIENT_DEVMODE_TALK_ENCODE: {
        if (!value) return Fail(CLIENT_ERR_INVALID_PARAM);
        TalkDecodeInfo info;
        memcpy(&info, value, sizeof(info));
        TalkEncode encode{sizeof(encode), ConvertQXTalkToAVTalk(info.emCodingType),
                          static_cast<int>(info.nSampleRate), info.nBitDepth, info.nPacketPeriod, {}};
        return m_AVDuzADEAPI.AV_SetDeviceMode(lLoginID, kLibraryEncode, &encode);
    }
    case CLIENT_DEVMODE_AV_TALK_MODE: {
        if (!value) return Fail(CLIENT_ERR_INVALID_PARAM);
        TalkModeParam param;
        memcpy(&param, value, sizeof(param));
        {
            QXLockScope scope(m_csDeviceInfo);
            COnlineDeviceInfo* device = GetDeviceInfo(lLoginID);
            if (!device) return Fail(CLIENT_ERR_INVALID_HANDLE);
            device->m_stuTalkMode = {param.nTalkParam1, param.nTalkParam2, param.nTalkParam3, param.nTalkParam4};
        }
        TalkVideo video{sizeof(video), ConvertQXVideoToAVVideo(param.dwVideoCompression), param.nVideoParam};
        m_AVDuzADEAPI.AV_SetDeviceMode(lLoginID, kLibraryVideo, &video);
        TalkTarget target{};
        target.dwSize = sizeof(target);
        memcpy(target.szTalkTarget, param.szTalkTarget, strnlen(param.szTalkTarget, sizeof(param.szTalkTarget)));
        target.nTalkValue2 = param.wTalkValue2;
        target.nTalkValue1 = param.wTalkValue1;
        m_AVDuzADEAPI.AV_SetDeviceMode(lLoginID, kLibraryTarget, &target);
        // The device keeps the talk mode whatever the library says of the two.
        return 1;
    }
    default: return Fail(CLIENT_ERR_NOT_OFFERED);
    }
}
