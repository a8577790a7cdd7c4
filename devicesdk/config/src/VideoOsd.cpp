// Custom titles (960-byte channel records of configuration type 44, eight
// entries from byte 192) and the six OSD lines of a channel.
#include <algorithm>
#include <cstring>
#include <vector>

#include "ChannelRecords.h"
#include "ConfigCallbacks.h"
#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "DeviceHandle.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "ReceiveData.h"
#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyOverlayStructures.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kOsdType = 44;
const int kOsdRecord = 960;
// The entries fill the record to its end: 192 + 8 * 96 = 960. Within an entry the colours take
// bytes 0 to 7, the rectangle 8 to 23, the two blend flags 24 to 31 and the text 32 to 95.
const int kEntriesAt = 192;
const int kTitleEntry = 96;
const int kTitleText = 64;
const int kLineSubType = 101;

using cfgdevice::channelsOf;


// Decodes one channel's record into a configuration that clearTitles has prepared. Entry k starts
// at 192 + 96 * k, so entry 2 is at byte 384; the 192 bytes before the entries are not taken over.
void unpackTitles(const unsigned char* record, QX_DVR_VIDEOOSD_CFG& config)
{
    for (int k = 0; k < QX_CUSTOM_TITLES; ++k) {
        const unsigned char* entry = record + kEntriesAt + kTitleEntry * k;
        QX_DVR_VIDEO_WIDGET& title = config.StOSDTitleOpt[k];
        memcpy(title.rgbaFrontground, entry, 4);
        memcpy(title.rgbaBackground, entry + 4, 4);
        for (int i = 0; i < 4; ++i) title.rcRect[i] = cfgbytes::Le32(entry + 8 + 4 * i);
        title.bPreviewBlend = cfgbytes::Le32(entry + 24);
        title.bEncodeBlend = cfgbytes::Le32(entry + 28);
        ConvertUtf8ToAnsi(reinterpret_cast<const char*>(entry + 32), kTitleText, title.szOsdData, kTitleText);
    }
}

// Writes the title entries and nothing else, so the first 192 bytes of the record keep what the
// device sent. For that reason the setter hands it records just read instead of blank ones.
void packTitles(const QX_DVR_VIDEOOSD_CFG& config, unsigned char* record)
{
    for (int k = 0; k < QX_CUSTOM_TITLES; ++k) {
        unsigned char* entry = record + kEntriesAt + kTitleEntry * k;
        const QX_DVR_VIDEO_WIDGET& title = config.StOSDTitleOpt[k];
        memcpy(entry, title.rgbaFrontground, 4);
        memcpy(entry + 4, title.rgbaBackground, 4);
        for (int i = 0; i < 4; ++i) cfgbytes::Put32(entry + 8 + 4 * i, title.rcRect[i]);
        cfgbytes::Put32(entry + 24, title.bPreviewBlend);
        cfgbytes::Put32(entry + 28, title.bEncodeBlend);
        // Cleared first so that a shorter new title leaves no bytes of the old one behind it.
        memset(entry + 32, 0, kTitleText);
        ConvertAnsiToUtf8(title.szOsdData, static_cast<int>(strnlen(title.szOsdData, kTitleText)),
                          reinterpret_cast<char*>(entry + 32), kTitleText);
    }
}

// dwSize is set after the clearing, which would otherwise wipe it. Whatever the caller had in the
// structure is lost, even when the query that follows fails.
void clearTitles(QX_DVR_VIDEOOSD_CFG& config)
{
    memset(&config, 0, sizeof config);
    config.dwSize = sizeof config;
}

} // namespace

// Fills `block` with the records of the channels from 0 on and returns how many the device sent,
// or a negative code. `records` sets the room, not the result: the answer may hold fewer, so
// callers compare their channel with the returned number before indexing the block.
int CDevConfig::readTitles(afk_device_s* device, int records, std::vector<unsigned char>& block, int waitTime)
{
    try {
        block.assign(static_cast<size_t>(records) * kOsdRecord, 0);
    } catch (const std::bad_alloc&) {
        SDK_LOG(0, cfglog::kLogNoMemory, "Cannot allocate memory, size=%d", records * kOsdRecord);
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    int returned = 0;
    const int result = QueryConfig(device, kOsdType, 0, reinterpret_cast<char*>(block.data()),
                                   static_cast<int>(block.size()), &returned, waitTime);
    if (result < 0) return result;
    // The length has to be a whole number of records: 1920 bytes are two channels, while 0 or 1000
    // bytes are refused.
    if (returned <= 0 || returned % kOsdRecord != 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    return returned / kOsdRecord;
}

// Reads the records of all channels even for one, because a record is found by its position:
// channel 2 starts at byte 1920.
int CDevConfig::GetDevConfig_VideoOSDCfg(afk_device_s* device, QX_DVR_VIDEOOSD_CFG& config, int channel, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int channels = channelsOf(device);
    if (channel < 0 || channel >= channels) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    clearTitles(config);
    std::vector<unsigned char> block;
    const int records = readTitles(device, channels, block, waitTime);
    if (records < 0) return records;
    // Without this check a short answer would pass off the zeros of the unfilled block as the
    // channel's settings.
    if (channel >= records) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    unpackTitles(&block[static_cast<size_t>(channel) * kOsdRecord], config);
    return 0;
}

int CDevConfig::GetDevConfig_AllVideoOSDCfg(afk_device_s* device, QX_DVR_VIDEOOSD_CFG* configs, int count,
                                            int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!configs || count < 0 || count > channelsOf(device)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    for (int i = 0; i < count; ++i) clearTitles(configs[i]);
    std::vector<unsigned char> block;
    const int records = readTitles(device, count, block, waitTime);
    if (records < 0) return records;
    // Fewer records than asked are no error here: the configurations past them stay cleared, with
    // dwSize set, and the call still returns 0.
    for (int i = 0; i < std::min(count, records); ++i) unpackTitles(&block[static_cast<size_t>(i) * kOsdRecord], configs[i]);
    return 0;
}

// Reads the current records, changes the titles in them and sends them back. A channel of -1 means
// every channel, and configs must then hold one entry for each returned record, up to the channel
// count. For a single channel the settings are taken from configs[0], whatever the channel's
// number.
int CDevConfig::SetDevConfig_VideoOSDCfg(afk_device_s* device, const QX_DVR_VIDEOOSD_CFG* configs, int channel,
                                         int waitTime)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int channels = channelsOf(device);
    if (channel < -1 || channel >= channels) {
        SDK_LOG(0, cfglog::kLogBadParam, "device have %d channels, invalid channel is %d, ", channels, channel);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!configs) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::vector<unsigned char> block;
    const int records = readTitles(device, channels, block, waitTime);
    if (records < 0) return records;
    // A channel of -1 passes this test, as readTitles returns at least 1 when it succeeds.
    if (channel >= records) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (channel >= 0) {
        packTitles(configs[0], &block[static_cast<size_t>(channel) * kOsdRecord]);
    } else {
        for (int i = 0; i < std::min(channels, records); ++i)
            packTitles(configs[i], &block[static_cast<size_t>(i) * kOsdRecord]);
    }
    // Sends as many records as the device returned: with 4 records for 8 channels that is 3840
    // bytes, and the unfilled end of the block stays out.
    return SetupConfig(device, kOsdType, 0, reinterpret_cast<const char*>(block.data()), records * kOsdRecord);
}

// Sends the six lines through a channel opened for this purpose rather than through SetupConfig.
// The size must match the structure exactly, which turns away a caller built with another layout
// of it.
int CDevConfig::SetupChannelOsdString(afk_device_s* device, int channel, const _QX_CHANNEL_OSDSTRING* osd, int size)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!osd || channel < 0 || channel > 31 || size != static_cast<int>(sizeof(_QX_CHANNEL_OSDSTRING)))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The caller's lines stay as given; the device gets them in UTF-8.
    cfgrec::OsdLines lines{};
    lines.channel = channel;
    lines.enable = osd->bEnable ? 1 : 0;
    memcpy(lines.positions, osd->dwPosition, sizeof lines.positions);
    for (int i = 0; i < 6; ++i) {
        const char* line = osd->szStrings[i];
        // A line need not be terminated, as at most 20 bytes of it are read. An empty line is
        // skipped, and its slot stays zero from the initialisation of `lines`.
        const int length = static_cast<int>(strnlen(line, 20));
        if (length == 0) continue;
        char converted[21] = {};
        ConvertAnsiToUtf8(line, length, converted, sizeof converted);
        memcpy(lines.lines + 20 * i, converted, 20);
    }
    int acknowledgement = -1;
    receivedata_s wait;
    // The channel parameters are built with the address of `wait`, which points on to
    // `acknowledgement`. Both live on this stack frame, so the channel has to be closed before the
    // method returns.
    wait.data = reinterpret_cast<char*>(&acknowledgement);
    wait.maxlen = sizeof acknowledgement;
    auto param = cfgrec::ConfigChannel(cfgcb::SetupConfigFunc, &wait, kLineSubType, lines);
    int error = 0;
    afk_channel_s* opened = device->open_channel(device, 8, &param, &error);
    if (!opened) return error;
    opened->close(opened);
    return 0;
}
