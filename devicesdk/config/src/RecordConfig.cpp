// The record configuration in both device generations: the older block with
// the schedules inside, or the options block beside the record work sheets.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "BlockReads.h"
#include "ChannelBlocks.h"
#include "ConfigLogCodes.h"
#include "DeviceHandle.h"
#include "Platform/SdkLog.h"
#include "RecordBlocks.h"
#include "WritePause.h"
#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/RecordConfigSdk.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kOldType = 3;
using cfgchannel::kMaxChannels;
using cfgrecord::kOptionsType;
const int kMaxSheets = 32;
const size_t kScheduleBytes = sizeof(QXDEV_RECORD_CFG::stSect);

using Bytes = std::vector<unsigned char>;

void clearRecord(QXDEV_RECORD_CFG& config)
{
    memset(&config, 0, sizeof config);
    config.dwSize = sizeof config;
}

// The buffer, or false (logged) when there was no memory for it.
bool allocate(Bytes& bytes, size_t size)
{
    try {
        bytes.assign(size, 0);
        return true;
    } catch (const std::bad_alloc&) {
        SDK_LOG(0, cfglog::kLogNoMemory, "Cannot allocate memory, size=%d", static_cast<int>(size));
        return false;
    }
}

bool allocate(std::vector<tagWORKSHEET>& sheets, size_t count)
{
    try {
        sheets.assign(count, tagWORKSHEET{});
        return true;
    } catch (const std::bad_alloc&) {
        SDK_LOG(0, cfglog::kLogNoMemory, "Cannot allocate memory, size=%d",
                static_cast<int>(count * sizeof(tagWORKSHEET)));
        return false;
    }
}

using cfgdevice::channelsOf;

} // namespace

int CDevConfig::readOldRecords(afk_device_s* device, unsigned char* block, int waitTime)
{
    int returned = 0;
    const int result =
        QueryConfig(device, kOldType, 0, reinterpret_cast<char*>(block), cfgrecord::kOldBlock, &returned, waitTime);
    return result < 0 || returned != cfgrecord::kOldBlock ? static_cast<int>(CLIENT_ERR_RECORD_CONFIG_UNREADABLE) : 0;
}

int CDevConfig::GetDevConfig_RecCfg(afk_device_s* device, QXDEV_RECORD_CFG& config, int channel, int waitTime)
{
    if (!device || channel < 0 || channel >= kMaxChannels) return -1;
    clearRecord(config);
    Bytes block;
    if (!allocate(block, cfgrecord::kOldBlock)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int result = readOldRecords(device, block.data(), waitTime);
    if (result < 0) return result;
    cfgrecord::UnpackOld(block.data() + channel * cfgrecord::kOldRecord, config);
    return 0;
}

int CDevConfig::GetDevConfig_AllRecCfg(afk_device_s* device, QXDEV_RECORD_CFG* configs, int count, int waitTime)
{
    if (!device || !configs || count < 0 || count > kMaxChannels) return -1;
    for (int i = 0; i < count; ++i) clearRecord(configs[i]);
    Bytes block;
    if (!allocate(block, cfgrecord::kOldBlock)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int result = readOldRecords(device, block.data(), waitTime);
    if (result < 0) return result;
    for (int i = 0; i < count; ++i) cfgrecord::UnpackOld(block.data() + i * cfgrecord::kOldRecord, configs[i]);
    return 0;
}

int CDevConfig::SetDevConfig_RecCfg(afk_device_s* device, const QXDEV_RECORD_CFG* configs, int channel, int waitTime)
{
    if (!configs || channel < -1 || channel >= kMaxChannels) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    Bytes block;
    if (!allocate(block, cfgrecord::kOldBlock)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int returned = 0;
    const int result = QueryConfig(device, kOldType, 0, reinterpret_cast<char*>(block.data()), cfgrecord::kOldBlock,
                                   &returned, waitTime);
    if (result < 0) return result;
    if (returned != cfgrecord::kOldBlock) {
        cfgblock::LogLength(returned, cfgrecord::kOldBlock);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    if (channel >= 0) {
        cfgrecord::PackOld(configs[0], block.data() + channel * cfgrecord::kOldRecord);
    } else {
        const int channels = std::min(channelsOf(device), kMaxChannels);
        for (int i = 0; i < channels; ++i) cfgrecord::PackOld(configs[i], block.data() + i * cfgrecord::kOldRecord);
    }
    return SetupConfig(device, kOldType, 0, reinterpret_cast<const char*>(block.data()), cfgrecord::kOldBlock);
}

int CDevConfig::GetDevConfig_RecCfgNew(afk_device_s* device, QXDEV_RECORD_CFG& config, int channel, int waitTime)
{
    if (channel < 0 || channel >= kMaxChannels) {
        SDK_LOG(0, cfglog::kLogBadParam, "error channel num. lChannel=%d", channel);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    clearRecord(config);
    unsigned char options[kMaxChannels * cfgrecord::kOptionsRecord] = {};
    int result = cfgblock::ReadExact(*this, device, kOptionsType, 0, reinterpret_cast<char*>(options), sizeof options,
                                     waitTime);
    if (result < 0) return result;
    cfgrecord::UnpackOptions(options + channel * cfgrecord::kOptionsRecord, config);
    std::vector<tagWORKSHEET> sheets;
    if (!allocate(sheets, static_cast<size_t>(channel) + 1)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    result = GetDevConfig_WorkSheet(device, WSHEET_RECORD, sheets.data(), waitTime, channel + 1, 0);
    if (result < 0) return result;
    memcpy(config.stSect, sheets[channel].tsSchedule, kScheduleBytes);
    return 0;
}

int CDevConfig::GetDevConfig_AllRecCfgNew(afk_device_s* device, QXDEV_RECORD_CFG* configs, int count, int waitTime)
{
    if (!configs || count < 0) {
        SDK_LOG(0, cfglog::kLogBadParam, "pstREC=%p, lChnNum=%d", static_cast<void*>(configs), count);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    for (int i = 0; i < count; ++i) clearRecord(configs[i]);
    const int channels = std::max(channelsOf(device), kMaxChannels);
    // The working arrays are as long as the device's channels: asking for more is the caller's mistake.
    if (count > channels) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    Bytes options;
    std::vector<tagWORKSHEET> sheets;
    if (!allocate(options, static_cast<size_t>(channels) * cfgrecord::kOptionsRecord) ||
        !allocate(sheets, static_cast<size_t>(channels)))
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int returned = 0;
    int result = QueryConfig(device, kOptionsType, 0, reinterpret_cast<char*>(options.data()),
                             static_cast<int>(options.size()), &returned, waitTime);
    if (result < 0) return result;
    if (returned % cfgrecord::kOptionsRecord != 0 || returned < count * cfgrecord::kOptionsRecord) {
        SDK_LOG(0, cfglog::kLogReplyLength, "response data len error. retlen=%d, expectedLen=%d, lChnNum=%d", returned,
                cfgrecord::kOptionsRecord, count);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    for (int i = 0; i < count; ++i) cfgrecord::UnpackOptions(&options[i * cfgrecord::kOptionsRecord], configs[i]);
    result = GetDevConfig_WorkSheet(device, WSHEET_RECORD, sheets.data(), waitTime, count, 0);
    for (int i = 0; i < std::min(count, kMaxSheets); ++i)
        memcpy(configs[i].stSect, sheets[i].tsSchedule, kScheduleBytes);
    return result;
}

int CDevConfig::SetDevConfig_RecCfgNew(afk_device_s* device, const QXDEV_RECORD_CFG* configs, int channel,
                                       int waitTime)
{
    if (!configs || channel < -1) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int channels = std::min(channelsOf(device), kMaxSheets);
    const int room = std::max(channels, kMaxChannels);
    // A sheet beyond the working array would be written from memory nobody gave.
    if (channel >= room) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int count = channel == -1 ? channels : 1;
    const int first = channel == -1 ? 0 : channel;
    std::vector<tagWORKSHEET> sheets;
    Bytes options;
    if (!allocate(sheets, static_cast<size_t>(room)) ||
        !allocate(options, static_cast<size_t>(room) * cfgrecord::kOptionsRecord))
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);

    bool optionsDone = false;
    int returned = 0;
    if (QueryConfig(device, kOptionsType, 0, reinterpret_cast<char*>(options.data()), static_cast<int>(options.size()),
                    &returned, waitTime) >= 0 &&
        returned % cfgrecord::kOptionsRecord == 0 && returned >= (first + 1) * cfgrecord::kOptionsRecord) {
        const int covered = returned / cfgrecord::kOptionsRecord;
        for (int i = 0; i < count && first + i < covered; ++i)
            cfgrecord::PackOptions(configs[i], &options[(first + i) * cfgrecord::kOptionsRecord]);
        if (SetupConfig(device, kOptionsType, 0, reinterpret_cast<const char*>(options.data()), returned) >= 0) {
            cfgpause::Pause(cfgpause::kBlockMs);
            optionsDone = true;
        }
    }

    bool sheetsDone = false;
    if (channel == -1) {
        for (int i = 0; i < channels; ++i) {
            sheets[i].iChannel = i;
            memcpy(sheets[i].tsSchedule, configs[i].stSect, kScheduleBytes);
        }
        sheetsDone = SetDevConfig_WorkSheet(device, WSHEET_RECORD, sheets.data(), 0, channels, 0) == 0;
    } else if (GetDevConfig_WorkSheet(device, WSHEET_RECORD, sheets.data(), waitTime, channel + 1, 0) >= 0) {
        sheets[channel].iChannel = channel;
        memcpy(sheets[channel].tsSchedule, configs[0].stSect, kScheduleBytes);
        sheetsDone = SetDevConfig_WorkSheet(device, WSHEET_RECORD, sheets.data(), 0, channel + 1, 0) == 0;
    }
    return optionsDone && sheetsDone ? 0 : static_cast<int>(CLIENT_ERR_RECORD_CONFIG_UNWRITTEN);
}
