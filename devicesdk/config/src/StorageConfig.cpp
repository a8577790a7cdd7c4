// Transfer and download strategies (short device texts), the storage
// stations (one 344-byte record a channel) and the backup video format.
#include <algorithm>
#include <cstring>
#include <vector>

#include "BlockReads.h"
#include "ByteFields.h"
#include "ChannelBlocks.h"
#include "ConfigLogCodes.h"
#include "DeviceHandle.h"
#include "Platform/SdkLog.h"
#include "Utils/LegacyConfigStrings.h"
#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kTransferType = 133;
const int kDownloadType = 42;
const int kStationType = 41;
const int kBackupType = 136;
const int kStrategyText = 500;
const int kStationRecord = 344;
const int kBackupBlock = 512;
const int kBackupCarried = 7;
using cfgchannel::kMaxChannels;
// Where the function block names the storage positions and the backup formats.
const int kStoragePositionsAt = 52;
const int kBackupFormatsAt = 144;

// The station state comes from the device and is never written back.
const cfgbytes::Field kStationFields[] = {
    {offsetof(QX_STORAGE_STATION_CFG, byAddress), 0, 16},
    {offsetof(QX_STORAGE_STATION_CFG, nValue1), 16, 4},
    {offsetof(QX_STORAGE_STATION_CFG, nValue2), 20, 4},
    {offsetof(QX_STORAGE_STATION_CFG, byStationData), 24, 240},
    {offsetof(QX_STORAGE_STATION_CFG, nValue3), 268, 4},
    {offsetof(QX_STORAGE_STATION_CFG, byFlag), 272, 1},
};
const cfgbytes::Field kStationState[] = {{offsetof(QX_STORAGE_STATION_CFG, nState), 264, 4}};

void unpackStation(const char* record, QX_STORAGE_STATION_CFG& config)
{
    memset(&config, 0, sizeof config);
    config.dwSize = sizeof config;
    cfgbytes::ToStruct(kStationFields, record, &config);
    cfgbytes::ToStruct(kStationState, record, &config);
}

void packStation(const QX_STORAGE_STATION_CFG& config, char* record)
{
    cfgbytes::ToRecord(kStationFields, &config, record);
}

using cfgdevice::channelsOf;

} // namespace

int CDevConfig::functionOffered(afk_device_s* device, int offset, int waitTime)
{
    std::vector<char> block(2048, 0);
    int returned = 0;
    if (GetDevFunctionInfo(device, 26, block.data(), static_cast<int>(block.size()), &returned, waitTime) < 0 ||
        returned <= offset)
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    uint32_t mask = 0;
    memcpy(&mask, &block[offset], sizeof mask);
    return mask ? 0 : static_cast<int>(CLIENT_ERR_NOT_OFFERED);
}

int CDevConfig::GetDevConfig_TransStrategyCfg(afk_device_s* device, QXDEV_TRANSFER_STRATEGY_CFG* config, int waitTime)
{
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(config, 0, sizeof *config);
    config->dwSize = sizeof *config;
    char text[kStrategyText] = {};
    const int length = cfgblock::ReadText(*this, device, kTransferType, 0, text, kStrategyText, waitTime);
    if (length < 0) return length;
    return ParseTransStrategyCfgString(text, length, config);
}

int CDevConfig::SetDevConfig_TransStrategyCfg(afk_device_s* device, const QXDEV_TRANSFER_STRATEGY_CFG* config)
{
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    char text[kStrategyText] = {};
    int length = kStrategyText;
    QXDEV_TRANSFER_STRATEGY_CFG copy = *config;
    if (BuildTransStrategyCfgString(&copy, text, &length) < 0) return -1;
    return SetupConfig(device, kTransferType, 0, text, length);
}

int CDevConfig::GetDevConfig_DownloadStrategyCfg(afk_device_s* device, QXDEV_DOWNLOAD_STRATEGY_CFG* config,
                                                 int waitTime)
{
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(config, 0, sizeof *config);
    config->dwSize = sizeof *config;
    char text[kStrategyText] = {};
    const int length = cfgblock::ReadText(*this, device, kDownloadType, 0, text, kStrategyText, waitTime);
    if (length < 0) return length;
    return ParseDownloadStrategyCfgString(text, length, config);
}

int CDevConfig::SetDevConfig_DownloadStrategyCfg(afk_device_s* device, const QXDEV_DOWNLOAD_STRATEGY_CFG* config)
{
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    char text[kStrategyText] = {};
    int length = kStrategyText;
    QXDEV_DOWNLOAD_STRATEGY_CFG copy = *config;
    if (BuildDownloadStrategyCfgString(&copy, text, &length) < 0) return -1;
    return SetupConfig(device, kDownloadType, 0, text, length);
}

int CDevConfig::readStations(afk_device_s* device, std::vector<char>& block, int channels, int waitTime)
{
    const int offered = functionOffered(device, kStoragePositionsAt, waitTime);
    if (offered < 0) return offered;
    try {
        block.assign(static_cast<size_t>(channels) * kStationRecord, 0);
    } catch (const std::bad_alloc&) {
        SDK_LOG(0, cfglog::kLogNoMemory, "Cannot allocate memory, size=%d", channels * kStationRecord);
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    return cfgblock::ReadExact(*this, device, kStationType, 0, block.data(), static_cast<int>(block.size()), waitTime);
}

int CDevConfig::GetDevConfig_StorageStateCfg(afk_device_s* device, QX_STORAGE_STATION_CFG* config, int channel,
                                             int waitTime)
{
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int channels = channelsOf(device);
    if (channel < 0 || channel >= channels) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::vector<char> block;
    const int result = readStations(device, block, channels, waitTime);
    if (result < 0) return result;
    unpackStation(&block[static_cast<size_t>(channel) * kStationRecord], *config);
    return 0;
}

int CDevConfig::GetDevConfig_AllStorageStateCfg(afk_device_s* device, QX_STORAGE_STATION_CFG* configs, int count,
                                                int waitTime)
{
    if (!configs || count < 0 || count > kMaxChannels) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    std::vector<char> block;
    const int result = readStations(device, block, count, waitTime);
    if (result < 0) return result;
    for (int i = 0; i < count; ++i) unpackStation(&block[static_cast<size_t>(i) * kStationRecord], configs[i]);
    return 0;
}

int CDevConfig::SetDevConfig_StorageStateCfg(afk_device_s* device, const QX_STORAGE_STATION_CFG* configs, int channel,
                                             int waitTime)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(0, cfglog::kLogBadParam, "device is invalid");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    const int channels = channelsOf(device);
    if (channel < -1 || channel >= kMaxChannels || channel >= channels) {
        SDK_LOG(0, cfglog::kLogBadParam, "error channel number. lChannel=%d, iChanNum=%d", channel, channels);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!configs) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::vector<char> block;
    const int result = readStations(device, block, channels, waitTime);
    if (result < 0) return result;
    if (channel >= 0) {
        packStation(configs[0], &block[static_cast<size_t>(channel) * kStationRecord]);
    } else {
        for (int i = 0; i < channels; ++i) packStation(configs[i], &block[static_cast<size_t>(i) * kStationRecord]);
    }
    return SetupConfig(device, kStationType, 0, block.data(), static_cast<int>(block.size()));
}

int CDevConfig::GetDevConfig_BackupVideoFormat(afk_device_s* device, QXDEV_BACKUP_VIDEO_FORMAT* format, int waitTime)
{
    if (!device || !format) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int offered = functionOffered(device, kBackupFormatsAt, waitTime);
    if (offered < 0) return offered;
    memset(format, 0, sizeof *format);
    char block[kBackupBlock] = {};
    const int result = cfgblock::ReadExact(*this, device, kBackupType, 0, block, kBackupBlock, waitTime);
    if (result < 0) return result;
    memcpy(format, block, kBackupCarried);
    return 0;
}

int CDevConfig::SetDevConfig_BackupVideoFormat(afk_device_s* device, const QXDEV_BACKUP_VIDEO_FORMAT* format,
                                               int waitTime)
{
    if (!device || !format) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int offered = functionOffered(device, kBackupFormatsAt, waitTime);
    if (offered < 0) return offered;
    char block[kBackupBlock] = {};
    memcpy(block, format, kBackupCarried);
    return SetupConfig(device, kBackupType, 0, block, kBackupBlock);
}
