// Privacy covers per channel: the cover block of configuration type 34, a
// 32-byte header and one 52-byte entry per cover.
#include <algorithm>
#include <cstring>
#include <vector>

#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "DeviceHandle.h"
#include "Platform/SdkLog.h"
#include "WritePause.h"
#include "config/DevConfig.h"
#include "config/LegacyOverlayStructures.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kCoverType = 34;
const int kCoverHead = 32;
const int kCoverEntry = 52;
const int kTail = 30;
const int kReadRoom = 864;


bool wellFormed(int length) { return length >= kCoverHead && (length - kCoverHead) % kCoverEntry == 0; }

void readCover(const unsigned char* entry, QX_VIDEO_COVER_ATTR& cover)
{
    for (int i = 0; i < 4; ++i) cover.rcBlock[i] = cfgbytes::Le32(entry + 4 * i);
    memcpy(cover.bgrColor, entry + 16, 4);
    cover.bBlockType = entry[20];
    cover.bEncodeBlend = entry[21];
    cover.bPreviewBlend = entry[22];
}

void writeCover(const QX_VIDEO_COVER_ATTR& cover, unsigned char* entry)
{
    for (int i = 0; i < 4; ++i) cfgbytes::Put32(entry + 4 * i, cover.rcBlock[i]);
    memcpy(entry + 16, cover.bgrColor, 4);
    entry[20] = cover.bBlockType;
    entry[21] = cover.bEncodeBlend;
    entry[22] = cover.bPreviewBlend;
}

void clearCovers(__QXDEV_VIDEOCOVER_CFG& config)
{
    memset(&config, 0, sizeof config);
    config.dwSize = sizeof config;
}

using cfgdevice::channelsOf;

// Entries announced and present; more than the record holds counts as a mismatch.
bool countMatches(int count, int length) { return count <= QX_COVERS && count == (length - kCoverHead) / kCoverEntry; }

} // namespace

int CDevConfig::coverBlocksSupported(afk_device_s* device, int waitTime)
{
    unsigned char answer[kReadRoom] = {};
    int returned = 0;
    if (QuerySystemInfo(device, 15, reinterpret_cast<char*>(answer), sizeof answer, &returned, waitTime, 0) == 0 &&
        returned == 64 && answer[0] == 1)
        return answer[1];
    return QX_COVERS;
}

int CDevConfig::GetDevConfig_ChnCoverCfg(afk_device_s* device, __QXDEV_VIDEOCOVER_CFG& config, int channel,
                                         int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int channels = channelsOf(device);
    if (channel < 0 || channel >= channels) {
        SDK_LOG(0, cfglog::kLogBadParam, "error channel number. lChannel=%d, channel_count=%d", channel, channels);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    clearCovers(config);
    char names[512] = {};
    int named = 0;
    int result = QueryChannelName(device, names, sizeof names, &named, waitTime);
    if (result < 0) return result;
    if (channel < 16) memcpy(config.szChannelName, names + channel * 32, 32);
    config.bTotalBlocks = static_cast<uint8_t>(coverBlocksSupported(device, waitTime));

    unsigned char block[kReadRoom] = {};
    int returned = 0;
    if (QueryConfig(device, kCoverType, channel + 1, reinterpret_cast<char*>(block), kReadRoom, &returned, waitTime) < 0)
        return 0;
    if (!wellFormed(returned)) {
        SDK_LOG(0, cfglog::kLogReplyLength, "response data len error. retlen=%d, s1=%d, s2=%d", returned, kCoverHead,
                kCoverEntry);
        return 0;
    }
    config.bCoverCount = block[1];
    memcpy(config.reserved1, block + 2, kTail);
    if (!countMatches(block[1], returned)) {
        SDK_LOG(0, cfglog::kLogReplyLength, "response data len error. retlen=%d, nCoverCount=%d", returned, block[1]);
        return 0;
    }
    for (int i = 0; i < block[1]; ++i) readCover(block + kCoverHead + i * kCoverEntry, config.CoverBlock[i]);
    return 0;
}

int CDevConfig::GetDevConfig_AllChnCoverCfg(afk_device_s* device, __QXDEV_VIDEOCOVER_CFG* configs, int count,
                                            int waitTime)
{
    if (!configs || count < 0 || count > QX_COVERS) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    for (int i = 0; i < count; ++i) clearCovers(configs[i]);
    char names[512] = {};
    int named = 0;
    int result = QueryChannelName(device, names, sizeof names, &named, waitTime);
    if (result < 0) return result;
    const int total = coverBlocksSupported(device, waitTime);
    for (int channel = 0; channel < count; ++channel) {
        __QXDEV_VIDEOCOVER_CFG& config = configs[channel];
        memcpy(config.szChannelName, names + channel * 32, 32);
        config.bTotalBlocks = static_cast<uint8_t>(total);
        unsigned char block[kReadRoom] = {};
        int returned = 0;
        result = QueryConfig(device, kCoverType, channel + 1, reinterpret_cast<char*>(block), kReadRoom, &returned,
                             waitTime);
        if (result < 0) return result;
        if (!wellFormed(returned)) {
            SDK_LOG(0, cfglog::kLogReplyLength, "response data len error. retlen=%d, s1=%d, s2=%d.", returned, kCoverHead,
                    kCoverEntry);
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        if (!countMatches(block[1], returned)) {
            SDK_LOG(0, cfglog::kLogReplyLength, "response data len error. retlen=%d, nCoverCount=%d.", returned,
                    block[1]);
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        config.bCoverCount = block[1];
        for (int i = 0; i < block[1]; ++i) readCover(block + kCoverHead + i * kCoverEntry, config.CoverBlock[i]);
    }
    return 0;
}

int CDevConfig::SetDevConfig_ChnCoverCfg(afk_device_s* device, const __QXDEV_VIDEOCOVER_CFG* config, int channel,
                                         int waitTime)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!config || channel < 0 || channel > 15 || channel >= channelsOf(device) || config->bCoverCount > QX_COVERS)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::vector<unsigned char> block(sizeof(__QXDEV_VIDEOCOVER_CFG), 0);
    int returned = 0;
    const int result = QueryConfig(device, kCoverType, channel + 1, reinterpret_cast<char*>(block.data()),
                                   static_cast<int>(block.size()), &returned, waitTime);
    if (result < 0) return result;
    if (!wellFormed(returned)) {
        SDK_LOG(0, cfglog::kLogReplyLength, "response data len error. retlen=%d, s1=%d, s2=%d", returned, kCoverHead,
                kCoverEntry);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    block[0] = static_cast<unsigned char>(channel + 1);
    block[1] = config->bCoverCount;
    for (int i = 0; i < config->bCoverCount; ++i) writeCover(config->CoverBlock[i], &block[kCoverHead + i * kCoverEntry]);
    const int sent = SetupConfig(device, kCoverType, channel, reinterpret_cast<const char*>(block.data()),
                                 kCoverHead + config->bCoverCount * kCoverEntry);
    if (sent >= 0) cfgpause::Pause(cfgpause::kBlockMs);
    return sent;
}
