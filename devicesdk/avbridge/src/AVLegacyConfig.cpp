// The legacy numbered configurations of a library device: each is made of
// JSON configurations read from the library, parsed into the codec's
// records and converted field by field into the caller's legacy records
// (record modes and channel names are also written back the other way).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <strings.h>
#include <vector>

#include "AVBridgeErrors.h"
#include "avbridge/AVDuzADEMgr.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "codec/EncodeConfig.h"
#include "codec/OutputsToursSources.h"
#include "codec/RecordConfig.h"
#include "codec/RemoteDevice.h"
#include "codec/VideoColorWidget.h"
#include "rpc/ImageSizes.h"
#include "rpc/LegacyEncodeStructures.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/RecordConfigSdk.h"

using namespace avbridge;

namespace {

const unsigned int kLegacyFailure = 0xFFFFFFFFu;
const unsigned int kTextSize = 204800;

// The legacy records by command.
const unsigned int kChannelRecord = sizeof(QXDEV_CHANNEL_CFG);
const unsigned int kRecordPlan = sizeof(QXDEV_RECORD_CFG);
const unsigned int kTvAdjust = 144; // four margins, then reserved bytes
const unsigned int kChannelName = 32;
// The remote-channel record: a count, 32 entries of 248 bytes, 16 more bytes.
namespace remote {
const unsigned int kRecord = 7956;
const size_t kEntriesAt = 4, kEntry = 248, kEntries = 32;
const size_t kTailAt = kEntriesAt + kEntries * kEntry;
// Within an entry.
const size_t kAddressAt = 0, kAddressWidth = 16;
const size_t kPortAt = 16, kEnableAt = 18, kIndexByteAt = 19;
const size_t kUserAt = 20, kPasswordAt = 36, kCredentialWidth = 16;
const size_t kChannelAt = 52;
const size_t kNameAt = 68, kNameWidth = 64;
const size_t kDefinitionAt = 132;
const size_t kIndexAt = 244;
const int kLibraryDevices = 256, kLibraryChannels = 32;
} // namespace remote
// The library's state of the decoder's channels: its third int is the count.
const int kStateRemoteChannels = 7;

// The third overlay block of the channel record lies in its reserved tail.
const size_t kCoverOverlayAt = offsetof(QXDEV_CHANNEL_CFG, reserved2);

uint8_t lowByte(int value)
{
    return static_cast<uint8_t>(value & 0xff);
}

// A legacy overlay block from a codec overlay.
template <class Overlay>
void toOverlay(const Overlay& from, QX_ENCODE_WIDGET& to)
{
    auto pack = [](const AV_CFG_Color& c, uint8_t (&out)[4]) {
        const uint32_t value = uint32_t(lowByte(c.nRed)) << 24 | uint32_t(lowByte(c.nGreen)) << 16 |
                               uint32_t(lowByte(c.nBlue)) << 8 | lowByte(c.nAlpha);
        memcpy(out, &value, sizeof(value));
    };
    pack(from.stuFrontColor, to.rgbaFrontground);
    pack(from.stuBackColor, to.rgbaBackground);
    to.rcRect[0] = from.stuRect.nLeft;
    to.rcRect[1] = from.stuRect.nTop;
    to.rcRect[2] = from.stuRect.nRight;
    to.rcRect[3] = from.stuRect.nBottom;
    to.bEncodeBlend = lowByte(from.bEncodeBlend);
}

// The image-size code of a stream's resolution. The library's encode record
// names no video standard, and each size of the standard-dependent codes is
// listed in one standard only, so both are tried. A size not listed keeps
// the cleared record's 0.
uint8_t imageSizeOf(int width, int height)
{
    int code = -1;
    Video_WHTo_ImageSize(code, 0, width, height);
    if (code < 0) Video_WHTo_ImageSize(code, 1, width, height);
    return code < 0 ? 0 : static_cast<uint8_t>(code);
}

// One stream format of the codec as the legacy 24-byte stream options.
void toStreamOptions(const tagCFG_VIDEOENC_OPT& from, QX_VIDEOENC_OPT& to)
{
    auto clampByte = [](long value) { return static_cast<uint8_t>(std::min(255L, std::max(0L, value))); };
    to.byVideoEnable = from.bVideoEnable ? 1 : 0;
    to.byBitRateControl = clampByte(from.emBitRateControl);
    to.byFramesPerSec = clampByte(static_cast<long>(from.fFrameRate));
    to.byEncodeMode = clampByte(from.emCompression);
    to.byImageSize = imageSizeOf(from.nWidth, from.nHeight);
    to.byImageQlty = clampByte(from.nImageQuality);
    to.wLimitStream = static_cast<uint16_t>(std::min(0xffffL, std::max(0L, static_cast<long>(from.nBitRate))));
    to.byAudioEnable = from.bAudioEnable ? 1 : 0;
    to.byAudioEncodeType = clampByte(from.emAudioCompression);
    to.wBitsPerSample = static_cast<uint16_t>(std::max(0, std::min(0xffff, from.nAudioDepth)));
    to.byH264Profile = from.emProfile > 0 ? clampByte(from.emProfile) : 255;
    to.nSamplesPerSec = from.nAudioFrequency;
    to.byIFrameInterval = clampByte(from.nIFrameInterval);
}

// `count` zeroed records; false, with the error stored, when the memory
// cannot be had (a caller's large buffer asks for many parser records).
template <class Record>
bool allocate(std::vector<Record>& records, size_t count)
{
    try {
        records.assign(count, Record{});
        return true;
    } catch (const std::bad_alloc&) {
        Fail(CLIENT_ERR_NO_MEMORY);
        return false;
    }
}

void toTimeSection(int enable, int beginHour, int beginMin, int beginSec, int endHour, int endMin, int endSec,
                   tagQX_TSECT& to)
{
    to = {enable, beginHour, beginMin, beginSec, endHour, endMin, endSec};
}

} // namespace

// Reads and parses the legacy commands' configurations. Failure codes are
// stored where they arise; the methods answer 0 then.
class CAVDuzADEMgr::LegacyReader {
public:
    LegacyReader(CAVDuzADEMgr& bridge, long login, int waittime) : m_bridge(bridge), m_login(login), m_wait(waittime)
    {
    }
    bool allocated() const { return m_text != nullptr; }
    // The configuration `name` of `channel` into the text buffer.
    bool read(const char* name, int channel)
    {
        memset(m_text.get(), 0, kTextSize);
        const AV_DUZADE::tagAV_IN_QueryConfig in{sizeof(in), name, channel};
        AV_DUZADE::tagAV_OUT_QueryConfig out{sizeof(out), m_text.get(), static_cast<int>(kTextSize), 0};
        if (m_bridge.m_AVDuzADEAPI.AV_QueryConfig(m_login, &in, &out, m_wait)) return true;
        m_bridge.LegacyFailure();
        return false;
    }
    // The text parsed into `records` (sizes preset by the caller); the
    // number parsed, -1 when the parser refused.
    template <class Record>
    int parse(const char* name, std::vector<Record>& records, size_t stride = sizeof(Record))
    {
        unsigned int returned = 0;
        const unsigned int length = static_cast<unsigned int>(records.size() * sizeof(Record));
        if (!m_bridge.m_ConfigSDKAPI.CLIENT_ParseData(name, m_text.get(), records.data(), length, &returned))
            return -1;
        return static_cast<int>(std::min<size_t>(returned / stride, records.size()));
    }
    // Reads `name` and parses it into `records`: the number parsed, or -1
    // with the error stored (`refused` when the parser refused the text).
    template <class Record>
    int readParsed(const char* name, int channel, std::vector<Record>& records, size_t stride, unsigned int refused)
    {
        if (!read(name, channel)) return -1;
        const int count = parse(name, records, stride);
        if (count < 0) Fail(refused);
        return count;
    }
    long login() const { return m_login; }
    int wait() const { return m_wait; }
    std::unique_ptr<char[]> m_text{new (std::nothrow) char[kTextSize]};

private:
    CAVDuzADEMgr& m_bridge;
    long m_login;
    int m_wait;
};

// A library refusal: its own code, or the legacy failure without one.
void CAVDuzADEMgr::LegacyFailure()
{
    if (m_AVDuzADEAPI.AV_GetLastError)
        TransmitLastError();
    else
        g_Manager.SetLastError(kLegacyFailure);
}

int CAVDuzADEMgr::QueryConfig(long lLoginID, unsigned int dwCommand, int lChannel, char* lpOutBuffer,
                              unsigned int dwOutBufferSize, unsigned int* lpBytesReturned, int waittime)
{
    if (!m_AVDuzADEAPI.AV_QueryConfig || !lpOutBuffer || !dwOutBufferSize) return 0;
    LegacyReader reader(*this, lLoginID, waittime);
    if (!reader.allocated()) return Fail(CLIENT_ERR_NO_MEMORY);
    memset(lpOutBuffer, 0, dwOutBufferSize);
    unsigned int returned = 0;
    int result = 0;
    switch (dwCommand) {
    case 3:
        result = LegacyChannels(reader, lChannel, lpOutBuffer, dwOutBufferSize, returned);
        break;
    case 5:
        result = LegacyRecordPlans(reader, lChannel, lpOutBuffer, dwOutBufferSize, returned);
        break;
    case 64:
        result = LegacyRemoteChannels(reader, lChannel, lpOutBuffer, dwOutBufferSize, returned);
        break;
    case 65:
        result = LegacyTvAdjust(reader, lChannel, lpOutBuffer, dwOutBufferSize, returned);
        break;
    case 768:
    case 769:
        result = LegacyModesAndNames(reader, dwCommand == 768, lpOutBuffer, dwOutBufferSize, returned);
        break;
    default:
        return Fail(kLegacyFailure);
    }
    if (result && lpBytesReturned) *lpBytesReturned = returned;
    return result;
}

// Command 3: colours, stream options and overlays of each channel.
int CAVDuzADEMgr::LegacyChannels(LegacyReader& reader, int channel, char* buffer, unsigned int size,
                                 unsigned int& returned)
{
    if (size < kChannelRecord) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_ConfigSDKAPI.CLIENT_ParseData) return Fail(kLegacyFailure);
    const size_t channels = size / kChannelRecord;
    auto* records = reinterpret_cast<QXDEV_CHANNEL_CFG*>(buffer);

    if (!reader.read("VideoColor", channel)) return 0;
    std::vector<AV_CFG_ChannelVideoColor> colours;
    if (!allocate(colours, channels)) return 0;
    for (auto& colour : colours) {
        colour.nStructSize = sizeof(colour);
        for (auto& period : colour.stuColor) {
            period.nStructSize = sizeof(period);
            period.stuTimeSection.nStructSize = sizeof(period.stuTimeSection);
        }
    }
    const int colourCount = std::max(0, reader.parse("VideoColor", colours, sizeof(AV_CFG_ChannelVideoColor)));
    for (int i = 0; i < colourCount; ++i) {
        const int periods = std::min(std::max(colours[i].nColorNum, 0), QX_COLOR_SECTIONS);
        for (int k = 0; k < periods; ++k) {
            const AV_CFG_VideoColor& from = colours[i].stuColor[k];
            const AV_CFG_TimeSection& t = from.stuTimeSection;
            QX_COLOR_CFG& to = records[i].stColorCfg[k];
            toTimeSection(t.nMask, t.nBeginHour, t.nBeginMin, t.nBeginSec, t.nEndHour, t.nEndMin, t.nEndSec,
                          to.stSect);
            to.byBrightness = lowByte(from.nBrightness);
            to.byContrast = lowByte(from.nContrast);
            to.bySaturation = lowByte(from.nSaturation);
            to.byHue = lowByte(from.nHue);
            to.reserved[2] = lowByte(from.nGamma); // the seventh colour byte
        }
    }

    // The parser fills its own encode record, far larger than a legacy
    // channel's: the array is sized for that record, never for the legacy one.
    if (!reader.read("Encode", channel)) return 0;
    std::vector<tagCFG_ENCODE_INFO> encodes;
    if (!allocate(encodes, channels)) return 0;
    const int encodeCount = std::max(0, reader.parse("Encode", encodes));
    for (int i = 0; i < encodeCount; ++i) {
        for (int k = 0; k < QX_STREAMS; ++k) {
            toStreamOptions(encodes[i].stuMainStream[k], records[i].stMainVideoEncOpt[k]);
            toStreamOptions(encodes[i].stuExtraStream[k], records[i].stAssiVideoEncOpt[k]);
        }
    }

    if (!reader.read("VideoWidget", channel)) return 0;
    std::vector<AV_CFG_VideoWidget> widgets;
    if (!allocate(widgets, channels)) return 0;
    for (auto& widget : widgets) {
        widget.nStructSize = sizeof(widget);
        auto presetOverlay = [](auto& overlay) {
            overlay.nStructSize = sizeof(overlay);
            overlay.stuFrontColor.nStructSize = sizeof(overlay.stuFrontColor);
            overlay.stuBackColor.nStructSize = sizeof(overlay.stuBackColor);
            overlay.stuRect.nStructSize = sizeof(overlay.stuRect);
        };
        presetOverlay(widget.stuChannelTitle);
        presetOverlay(widget.stuTimeTitle);
        for (auto& cover : widget.stuCovers) presetOverlay(cover);
        for (auto& title : widget.stuCustomTitle) presetOverlay(title);
    }
    const int widgetCount = std::max(0, reader.parse("VideoWidget", widgets, sizeof(AV_CFG_VideoWidget)));
    for (int i = 0; i < widgetCount; ++i) {
        const AV_CFG_VideoWidget& widget = widgets[i];
        toOverlay(widget.stuTimeTitle, records[i].stTimeOSD);
        records[i].stTimeOSD.bShowWeek = lowByte(widget.stuTimeTitle.bShowWeek);
        toOverlay(widget.stuChannelTitle, records[i].stChannelOSD);
        if (widget.nCoverNum >= 1) {
            QX_ENCODE_WIDGET cover{};
            toOverlay(widget.stuCovers[0], cover);
            memcpy(reinterpret_cast<char*>(&records[i]) + kCoverOverlayAt, &cover, sizeof(cover));
        }
    }
    const int converted = std::max({colourCount, encodeCount, widgetCount});
    for (int i = 0; i < converted; ++i) records[i].dwSize = kChannelRecord;
    returned = static_cast<unsigned int>(converted) * kChannelRecord;
    return 1;
}

// Command 5: each channel's weekly record plan and pre-recording.
int CAVDuzADEMgr::LegacyRecordPlans(LegacyReader& reader, int channel, char* buffer, unsigned int size,
                                    unsigned int& returned)
{
    if (size < kRecordPlan) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_ConfigSDKAPI.CLIENT_ParseData) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    std::vector<tagCFG_RECORD_INFO> plans;
    if (!allocate(plans, size / kRecordPlan)) return 0;
    const int count = reader.readParsed("Record", channel, plans, sizeof(tagCFG_RECORD_INFO), CLIENT_ERR_BAD_REPLY);
    if (count < 0) return 0;
    auto* records = reinterpret_cast<QXDEV_RECORD_CFG*>(buffer);
    for (int i = 0; i < count; ++i) {
        records[i].dwSize = kRecordPlan;
        for (int day = 0; day < QX_WEEK_DAYS; ++day)
            for (int section = 0; section < QX_DAY_SECTIONS; ++section) {
                const tagCFG_TIME_SECTION& t = plans[i].stuTimeSection[day][section];
                toTimeSection(t.dwRecordMask, t.nBeginHour, t.nBeginMin, t.nBeginSec, t.nEndHour, t.nEndMin,
                              t.nEndSec, records[i].stSect[day][section]);
            }
        records[i].byPreRecord = lowByte(plans[i].nPreRecTime);
    }
    returned = static_cast<unsigned int>(count) * kRecordPlan;
    return 1;
}

// Command 64: the remote source of each of the decoder's channels, joined
// with the remote device it names.
int CAVDuzADEMgr::LegacyRemoteChannels(LegacyReader& reader, int channel, char* buffer, unsigned int size,
                                       unsigned int& returned)
{
    using namespace remote;
    if (size < kRecord) return Fail(CLIENT_ERR_INVALID_PARAM);
    buffer[kTailAt + 1] = 1;
    buffer[kTailAt + 3] = 1;
    if (m_AVDuzADEAPI.AV_QueryState) {
        int state[4] = {16, 0, 0, 0};
        // A device that cannot tell keeps the count 0.
        if (QueryLibraryState(reader.login(), kStateRemoteChannels, nullptr, state, sizeof(state), nullptr,
                              reader.wait(), true))
            memcpy(buffer, &state[2], sizeof(int));
    }
    if (!m_ConfigSDKAPI.CLIENT_ParseData) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    std::vector<AV_CFG_RemoteDevice> devices;
    if (!allocate(devices, kLibraryDevices)) return 0;
    for (auto& device : devices) device.nStructSize = sizeof(device);
    const int deviceCount =
        reader.readParsed("RemoteDevice", -1, devices, sizeof(AV_CFG_RemoteDevice), CLIENT_ERR_BAD_REPLY);
    if (deviceCount < 0) return 0;
    std::vector<AV_CFG_RemoteChannel> channels(kLibraryChannels);
    for (auto& remoteChannel : channels) remoteChannel.nStructSize = sizeof(remoteChannel);
    const int channelCount =
        reader.readParsed("RemoteChannel", channel, channels, sizeof(AV_CFG_RemoteChannel), CLIENT_ERR_NOT_SUPPORTED);
    if (channelCount < 0) return 0;
    const int searched = std::min(deviceCount, static_cast<int>(kEntries));
    for (int i = 0; i < std::min(channelCount, static_cast<int>(kEntries)); ++i) {
        const AV_CFG_RemoteChannel& source = channels[i];
        const AV_CFG_RemoteDevice* device = nullptr;
        for (int d = 0; d < searched && !device; ++d)
            if (strncasecmp(devices[d].szID, source.szDeviceID, sizeof(source.szDeviceID)) == 0) device = &devices[d];
        if (!device) continue;
        char* entry = buffer + kEntriesAt + static_cast<size_t>(i) * kEntry;
        entry[kEnableAt] = static_cast<char>(lowByte(source.bEnable));
        entry[kIndexByteAt] = static_cast<char>(i);
        memcpy(entry + kIndexAt, &i, sizeof(i));
        memcpy(entry + kChannelAt, &source.nChannel, sizeof(source.nChannel));
        auto text = [](const char* from, size_t width) { return std::string(from, strnlen(from, width)); };
        BoundedCopy(entry + kAddressAt, text(device->szIP, sizeof(device->szIP)).c_str(), kAddressWidth); // "Address"
        const uint16_t port = static_cast<uint16_t>(device->nPort);
        memcpy(entry + kPortAt, &port, sizeof(port));
        BoundedCopy(entry + kUserAt, text(device->szUser, sizeof(device->szUser)).c_str(), kCredentialWidth);
        BoundedCopy(entry + kPasswordAt, text(device->szPassword, sizeof(device->szPassword)).c_str(),
                    kCredentialWidth);
        BoundedCopy(entry + kNameAt, text(device->szName, sizeof(device->szName)).c_str(), kNameWidth);
        entry[kDefinitionAt] = device->nDefinition == 1 ? 1 : 0;
    }
    returned = kRecord;
    return 1;
}

// Command 65: the margins of each video output.
int CAVDuzADEMgr::LegacyTvAdjust(LegacyReader& reader, int channel, char* buffer, unsigned int size,
                                 unsigned int& returned)
{
    if (size < kTvAdjust) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_ConfigSDKAPI.CLIENT_ParseData) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    std::vector<AV_CFG_VideoOutAttr> outputs;
    if (!allocate(outputs, size / kTvAdjust)) return 0;
    for (auto& output : outputs) output.nStructSize = sizeof(output);
    const int count =
        reader.readParsed("VideoOut", channel, outputs, sizeof(AV_CFG_VideoOutAttr), CLIENT_ERR_BAD_REPLY);
    if (count < 0) return 0;
    for (int i = 0; i < count; ++i) {
        const int* margin = outputs[i].nMargin;
        const int entry[4] = {margin[1], margin[3], margin[0], margin[2]};
        memcpy(buffer + static_cast<size_t>(i) * kTvAdjust, entry, sizeof(entry));
    }
    returned = static_cast<unsigned int>(count) * kTvAdjust;
    return 1;
}

// Commands 768 and 769: one record state byte, or one 32-byte name, per
// channel; the answer is the number of channels read.
int CAVDuzADEMgr::LegacyModesAndNames(LegacyReader& reader, bool modes, char* buffer, unsigned int size,
                                      unsigned int& returned)
{
    if (!modes && size < kChannelName) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_ConfigSDKAPI.CLIENT_ParseData) return Fail(kLegacyFailure);
    int count = 0;
    if (modes) {
        std::vector<AV_CFG_RecordMode> records;
        if (!allocate(records, size)) return 0;
        for (auto& record : records) record.nStructSize = sizeof(record);
        count = reader.readParsed("RecordMode", -1, records, sizeof(AV_CFG_RecordMode), kLegacyFailure);
        if (count < 0) return 0;
        for (int i = 0; i < count; ++i) buffer[i] = static_cast<char>(2 - records[i].nMode % 3);
    } else {
        std::vector<AV_CFG_ChannelName> records;
        if (!allocate(records, size / kChannelName)) return 0;
        for (auto& record : records) record.nStructSize = sizeof(record);
        count = reader.readParsed("ChannelTitle", -1, records, sizeof(AV_CFG_ChannelName), kLegacyFailure);
        if (count < 0) return 0;
        for (int i = 0; i < count; ++i)
            BoundedCopy(buffer + static_cast<size_t>(i) * kChannelName, records[i].szName, kChannelName);
    }
    returned = static_cast<unsigned int>(count);
    return count;
}

int CAVDuzADEMgr::SetupConfig(long lLoginID, unsigned int dwCommand, int lChannel, void* buffer, unsigned int length,
                              int waittime)
{
    if (!m_AVDuzADEAPI.AV_SetupConfig) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    if (!buffer || !length) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (dwCommand != 768 && dwCommand != 769) return Fail(kLegacyFailure);
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    std::unique_ptr<char[]> text(new (std::nothrow) char[kTextSize]());
    if (!text) return Fail(CLIENT_ERR_NO_MEMORY);
    const char* name = dwCommand == 768 ? "RecordMode" : "ChannelTitle";
    int packed = 0;
    if (!m_ConfigSDKAPI.CLIENT_PacketData) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    auto pack = [&](auto& records) {
        return m_ConfigSDKAPI.CLIENT_PacketData(name, records.data(),
                                                static_cast<unsigned int>(records.size() * sizeof(records[0])),
                                                text.get(), kTextSize);
    };
    if (dwCommand == 768) {
        std::vector<AV_CFG_RecordMode> records;
        if (!allocate(records, length)) return 0;
        for (size_t i = 0; i < records.size(); ++i) records[i] = {sizeof(AV_CFG_RecordMode), 2 - bytes[i] % 3, 0, 0};
        packed = pack(records);
    } else {
        if (length < kChannelName) return Fail(CLIENT_ERR_INVALID_PARAM);
        std::vector<AV_CFG_ChannelName> records;
        if (!allocate(records, length / kChannelName)) return 0;
        for (size_t i = 0; i < records.size(); ++i) {
            // Slot i names channel i.
            records[i] = {sizeof(AV_CFG_ChannelName), static_cast<int>(i), {}};
            const char* slot = reinterpret_cast<const char*>(bytes) + i * kChannelName;
            memcpy(records[i].szName, slot, strnlen(slot, kChannelName));
        }
        packed = pack(records);
    }
    if (!packed) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    const AV_DUZADE::tagAV_IN_SetupConfig in{sizeof(in), name, lChannel, text.get()};
    AV_DUZADE::tagAV_OUT_SetupConfig out{sizeof(out), 0};
    if (m_AVDuzADEAPI.AV_SetupConfig(lLoginID, &in, &out, waittime)) return 1;
    LegacyFailure();
    return 0;
}
