// The camera options per channel (128-byte records of configuration type
// 38), the preview byte and the platform-access blocks by protocol.
#include <algorithm>
#include <arpa/inet.h>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BlockReads.h"
#include "ByteFields.h"
#include "ChannelBlocks.h"
#include "ConfigLogCodes.h"
#include "DeviceHandle.h"
#include "Platform/SdkLog.h"
#include "WritePause.h"
#include "config/DevConfig.h"
#include "devicesdk/VideoInConfigSdk.h"
#include "config/LegacyConfigBlocks.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kCameraType = 38;
const int kCameraRecord = 128;
const int kCameraBlock = 2048;
const int kPreviewType = 12;
const int kPreviewBlock = 32;
const int kPlatformType = 190;
const int kPlatformRoom = 1212;
using cfgchannel::kMaxChannels;
const int kIrisAt = 5;

using cfgbytes::Field;
// Byte 5 (the iris) is handled apart: its bits mean different fields.
const Field kCameraFields[] = {
    {offsetof(__QXDEV_CAMERA_CFG, bExposure), 0, 1},
    {offsetof(__QXDEV_CAMERA_CFG, bBacklight), 1, 1},
    {offsetof(__QXDEV_CAMERA_CFG, reserved0), 2, 1},
    {offsetof(__QXDEV_CAMERA_CFG, bMirror), 3, 1},
    {offsetof(__QXDEV_CAMERA_CFG, bFlip), 4, 1},
    {offsetof(__QXDEV_CAMERA_CFG, bWhiteBalance), 6, 1},
    {offsetof(__QXDEV_CAMERA_CFG, bSignalFormat), 7, 1},
    {offsetof(__QXDEV_CAMERA_CFG, bRotate90), 16, 1},
    {offsetof(__QXDEV_CAMERA_CFG, reserved2), 63, 1},
    {offsetof(__QXDEV_CAMERA_CFG, fExposureValue1), 8, 4},
    {offsetof(__QXDEV_CAMERA_CFG, fExposureValue2), 12, 4},
    {offsetof(__QXDEV_CAMERA_CFG, reserved3), 20, 40}, // the night options, whole
    {offsetof(__QXDEV_CAMERA_CFG, bGainRed), 17, 1},
    {offsetof(__QXDEV_CAMERA_CFG, bGainBlue), 18, 1},
    {offsetof(__QXDEV_CAMERA_CFG, bGainGreen), 19, 1},
    {offsetof(__QXDEV_CAMERA_CFG, bFlashMode), 60, 1},
    {offsetof(__QXDEV_CAMERA_CFG, bFlashValue), 61, 1},
    {offsetof(__QXDEV_CAMERA_CFG, bFlashPole), 62, 1},
    {offsetof(__QXDEV_CAMERA_CFG, bExternalSyncPhase), 65, 1},
    {offsetof(__QXDEV_CAMERA_CFG, bFlashPreValue), 68, 1},
    {offsetof(__QXDEV_CAMERA_CFG, wExternalSync), 66, 2},
    {offsetof(__QXDEV_CAMERA_CFG, reserved6), 70, 2},
    {offsetof(__QXDEV_CAMERA_CFG, bWideDynamicRange), 69, 1},
    {offsetof(__QXDEV_CAMERA_CFG, reserved7), 72, 1},
};

void unpackCamera(const unsigned char* record, __QXDEV_CAMERA_CFG& config)
{
    cfgbytes::ToStruct(kCameraFields, record, &config);
    config.reserved1 = (record[kIrisAt] >> 4) & 1; // whether the camera has an automatic iris
    config.bIrisAuto = record[kIrisAt] & 1;
}

void packCamera(const __QXDEV_CAMERA_CFG& config, unsigned char* record)
{
    cfgbytes::ToRecord(kCameraFields, &config, record);
    record[kIrisAt] = static_cast<unsigned char>((record[kIrisAt] & 0xF0) | (config.bIrisAuto & 0x0F));
}

void clearCamera(__QXDEV_CAMERA_CFG& config)
{
    memset(&config, 0, sizeof config);
    config.dwSize = sizeof config;
}

using cfgdevice::channelsOf;

// The protocol's device block and the caller's buffer; 0 for an unknown protocol.
struct PlatformForm {
    int protocol;
    int block;
    int sizeField; // 0: the buffer has none
};
const PlatformForm kPlatformForms[] = {{4, 500, 504}, {10, 148, 152}, {11, 1212, 724}, {51, 256, 0}};

const PlatformForm* platformForm(int protocol)
{
    for (const PlatformForm& form : kPlatformForms)
        if (form.protocol == protocol) return &form;
    return nullptr;
}

// Device texts of `width` bytes read into a terminated field, and back.
void readText(const unsigned char* from, int width, char* field)
{
    memcpy(field, from, strnlen(reinterpret_cast<const char*>(from), width));
}
void writeText(const char* field, size_t fieldSize, int width, unsigned char* to)
{
    memset(to, 0, width);
    memcpy(to, field, std::min(strnlen(field, fieldSize), static_cast<size_t>(width)));
}

struct TextField {
    size_t structAt;
    size_t size;
    int blockAt;
    int width;
};
const TextField kPlatformTexts[] = {
    {offsetof(QX_PLATFORM_ACCESS_11, szText1), 16, 12, 15},
    {offsetof(QX_PLATFORM_ACCESS_11, szText2), 32, 28, 31},
    {offsetof(QX_PLATFORM_ACCESS_11, szText3), 32, 636, 31},
    {offsetof(QX_PLATFORM_ACCESS_11, szText4), 32, 668, 31},
};
const int kChannelEntriesAt = 60;
const int kChannelEntry = 36;

void unpackPlatform11(const unsigned char* block, QX_PLATFORM_ACCESS_11& config)
{
    config.nValueA = block[0];
    config.nValueB = block[1];
    config.nValueC = block[2] | block[3] << 8;
    inet_ntop(AF_INET, block + 4, config.szServerIp, sizeof config.szServerIp);
    config.wServerPort = static_cast<uint16_t>(block[8] | block[9] << 8);
    auto* bytes = reinterpret_cast<char*>(&config);
    for (const TextField& text : kPlatformTexts) readText(block + text.blockAt, text.width, bytes + text.structAt);
    for (int i = 0; i < 16; ++i) {
        const unsigned char* entry = block + kChannelEntriesAt + kChannelEntry * i;
        config.stChannels[i].nValue = entry[0];
        readText(entry + 4, 31, config.stChannels[i].szText);
    }
}

// False when the server address is not a dotted IPv4 address.
bool packPlatform11(const QX_PLATFORM_ACCESS_11& config, unsigned char* block)
{
    char address[sizeof config.szServerIp + 1] = {};
    memcpy(address, config.szServerIp, sizeof config.szServerIp);
    in_addr server{};
    if (address[0] && inet_pton(AF_INET, address, &server) != 1) return false;
    block[0] = static_cast<unsigned char>(config.nValueA);
    block[1] = static_cast<unsigned char>(config.nValueB);
    block[2] = static_cast<unsigned char>(config.nValueC);
    block[3] = static_cast<unsigned char>(config.nValueC >> 8);
    memcpy(block + 4, &server, 4);
    block[8] = static_cast<unsigned char>(config.wServerPort);
    block[9] = static_cast<unsigned char>(config.wServerPort >> 8);
    const auto* bytes = reinterpret_cast<const char*>(&config);
    for (const TextField& text : kPlatformTexts) writeText(bytes + text.structAt, text.size, text.width, block + text.blockAt);
    for (int i = 0; i < 16; ++i) {
        unsigned char* entry = block + kChannelEntriesAt + kChannelEntry * i;
        entry[0] = static_cast<unsigned char>(config.stChannels[i].nValue);
        writeText(config.stChannels[i].szText, sizeof config.stChannels[i].szText, 31, entry + 4);
    }
    return true;
}

} // namespace

int CDevConfig::readCameraBlock(afk_device_s* device, std::vector<unsigned char>& block, int waitTime)
{
    try {
        block.assign(kCameraBlock, 0);
    } catch (const std::bad_alloc&) {
        SDK_LOG(0, cfglog::kLogNoMemory, "Cannot allocate memory, size=%d", kCameraBlock);
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    int returned = 0;
    const int result =
        QueryConfig(device, kCameraType, 0, reinterpret_cast<char*>(block.data()), kCameraBlock, &returned, waitTime);
    if (result < 0) return result;
    if (returned <= 0 || returned % kCameraRecord != 0) {
        cfgblock::LogLength(returned, kCameraRecord);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    return returned / kCameraRecord;
}

int CDevConfig::GetDevConfig_ChnCmrCfg(afk_device_s* device, __QXDEV_CAMERA_CFG& config, int channel, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (channel < 0 || channel >= channelsOf(device)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    clearCamera(config);
    std::vector<unsigned char> block;
    const int records = readCameraBlock(device, block, waitTime);
    if (records < 0) return records;
    if (channel >= records) {
        SDK_LOG(0, cfglog::kLogReplyLength, "response data len error. retlen=%d, expectedLen=%d, llChannel=%d",
                records * kCameraRecord, kCameraRecord, channel);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    unpackCamera(&block[static_cast<size_t>(channel) * kCameraRecord], config);
    return 0;
}

int CDevConfig::GetDevConfig_AllChnCmrCfg(afk_device_s* device, __QXDEV_CAMERA_CFG* configs, int count, int waitTime)
{
    if (!configs || count < 0 || count > kMaxChannels) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    for (int i = 0; i < count; ++i) clearCamera(configs[i]);
    std::vector<unsigned char> block;
    const int records = readCameraBlock(device, block, waitTime);
    if (records < 0) return records;
    for (int i = 0; i < std::min(count, records); ++i)
        unpackCamera(&block[static_cast<size_t>(i) * kCameraRecord], configs[i]);
    return 0;
}

int CDevConfig::SetDevConfig_ChnCmrCfg(afk_device_s* device, const __QXDEV_CAMERA_CFG* configs, int channel,
                                       int waitTime)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int channels = channelsOf(device);
    if (channel < -1 || channel >= kMaxChannels || !configs || (channel >= 0 && channel >= channels))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int first = channel == -1 ? 0 : channel;
    std::vector<unsigned char> block;
    const int records = readCameraBlock(device, block, waitTime);
    if (records < 0) return records;
    const int count = std::min(channel == -1 ? std::min(channels, kMaxChannels) : 1, records - first);
    if (count <= 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    for (int i = 0; i < count; ++i) packCamera(configs[i], &block[static_cast<size_t>(first + i) * kCameraRecord]);
    return SetupConfig(device, kCameraType, 0, reinterpret_cast<const char*>(block.data()),
                       (first + count) * kCameraRecord);
}

int CDevConfig::GetDevConfig_PreviewCfg(afk_device_s* device, QXDEV_PREVIEW_CFG& config, int waitTime)
{
    memset(&config, 0, sizeof config);
    config.dwSize = sizeof config;
    unsigned char block[kPreviewBlock] = {};
    const int result =
        cfgblock::ReadExact(*this, device, kPreviewType, 0, reinterpret_cast<char*>(block), kPreviewBlock, waitTime);
    if (result < 0) return result;
    config.byPreview = block[0] & 0x7F;
    return 0;
}

int CDevConfig::SetDevConfig_PreviewCfg(afk_device_s* device, const QXDEV_PREVIEW_CFG* config)
{
    if (!device || !config || m_pManager->IsDeviceValid(device, 0) < 0)
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    char block[kPreviewBlock] = {};
    block[0] = static_cast<char>(config->byPreview & 0x7F);
    return SetupConfig(device, kPreviewType, 0, block, kPreviewBlock);
}

int CDevConfig::readPlatformBlock(afk_device_s* device, int protocol, std::vector<unsigned char>& block, int waitTime)
{
    const PlatformForm* form = platformForm(protocol);
    if (!form) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    try {
        block.assign(kPlatformRoom, 0);
    } catch (const std::bad_alloc&) {
        SDK_LOG(0, cfglog::kLogNoMemory, "Cannot allocate memory, size=%d", kPlatformRoom);
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    int returned = 0;
    const int result = QueryConfig(device, kPlatformType, protocol, reinterpret_cast<char*>(block.data()),
                                   kPlatformRoom, &returned, waitTime);
    if (result < 0) return result;
    if (returned != form->block) {
        cfgblock::LogLength(returned, form->block);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    return 0;
}

int CDevConfig::GetDevConfig_InterVedioCfg(afk_device_s* device, char* buffer, int, int protocol, int waitTime)
{
    const PlatformForm* form = platformForm(protocol);
    if (!form || !buffer) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int headLength = form->sizeField ? 4 : 0;
    memset(buffer + headLength, 0, (form->sizeField ? form->sizeField : form->block) - headLength);
    if (form->sizeField) memcpy(buffer, &form->sizeField, 4);
    std::vector<unsigned char> block;
    const int result = readPlatformBlock(device, protocol, block, waitTime);
    if (result < 0) return result;
    if (protocol == 11) unpackPlatform11(block.data(), *reinterpret_cast<QX_PLATFORM_ACCESS_11*>(buffer));
    else memcpy(buffer + headLength, block.data(), form->block);
    return 0;
}

int CDevConfig::SetDevConfig_InterVedioCfg(afk_device_s* device, const char* buffer, int, int protocol, int waitTime)
{
    const PlatformForm* form = platformForm(protocol);
    if (!form || !buffer) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::vector<unsigned char> block;
    const int result = readPlatformBlock(device, protocol, block, waitTime);
    if (result < 0) return result;
    if (protocol == 11) {
        if (!packPlatform11(*reinterpret_cast<const QX_PLATFORM_ACCESS_11*>(buffer), block.data()))
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    } else {
        memcpy(block.data(), buffer + (form->sizeField ? 4 : 0), form->block);
    }
    const int sent =
        SetupConfig(device, kPlatformType, protocol, reinterpret_cast<const char*>(block.data()), form->block);
    if (sent >= 0 && protocol != 51) cfgpause::Pause(cfgpause::kSheetMs);
    return sent;
}
