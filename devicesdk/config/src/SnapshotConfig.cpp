// Snapshot settings: the enable in the record-options block (type 123), the
// formats and values in the encode record (type 127, Part of the channel
// configuration's block).
#include <algorithm>
#include <cstring>
#include <vector>

#include "BlockReads.h"
#include "ChannelBlocks.h"
#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "DeviceHandle.h"
#include "Platform/SdkLog.h"
#include "RecordBlocks.h"
#include "WritePause.h"
#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "rpc/LegacyEncodeStructures.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

using cfgrecord::kOptionsType;
const int kOptionsRecord = 16;
const int kEnableAt = 8;
using cfgchannel::kEncodeType;


// The snapshot part of QXDEV_SNAP_CFG_EX, as the older record names it.
QXDEV_SNAP_CFG& snapshotOf(QXDEV_SNAP_CFG_EX& config) { return *reinterpret_cast<QXDEV_SNAP_CFG*>(&config); }
const QXDEV_SNAP_CFG& snapshotOf(const QXDEV_SNAP_CFG_EX& config)
{
    return *reinterpret_cast<const QXDEV_SNAP_CFG*>(&config);
}

void readSnapshot(const unsigned char* record, QXDEV_SNAP_CFG_EX& config)
{
    QXDEV_SNAP_CFG& snap = snapshotOf(config);
    cfgchannel::ReadStreamEntry(record + 116, snap.stSnapOpt[0]);
    cfgchannel::ReadStreamEntry(record + 124, snap.stSnapOpt[1]);
    snap.wSnapValue = static_cast<uint16_t>(record[132] | record[133] << 8);
    snap.bySnapByteA = record[143];
    snap.dwSnapWord = static_cast<uint32_t>(cfgbytes::Le32(record + 144));
}

void writeSnapshot(const QXDEV_SNAP_CFG_EX& config, unsigned char* record)
{
    const QXDEV_SNAP_CFG& snap = snapshotOf(config);
    cfgchannel::WriteStreamEntry(snap.stSnapOpt[0], record + 116);
    cfgchannel::WriteStreamEntry(snap.stSnapOpt[1], record + 124);
    record[132] = static_cast<unsigned char>(snap.wSnapValue);
    record[133] = static_cast<unsigned char>(snap.wSnapValue >> 8);
    record[143] = snap.bySnapByteA;
    cfgbytes::Put32(record + 144, snap.dwSnapWord);
}

using cfgdevice::channelsOf;

} // namespace

int CDevConfig::snapshotChannels(afk_device_s* device)
{
    return channelsOf(device) - (device->type(device) == 28 ? 4 : 0);
}

int CDevConfig::snapshotBlocks(afk_device_s* device, int count, int rows, std::vector<unsigned char>& options,
                               std::vector<unsigned char>& encode, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (count < snapshotChannels(device)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    try {
        options.assign(static_cast<size_t>(rows) * kOptionsRecord, 0);
        encode.assign(static_cast<size_t>(rows) * cfgchannel::kEncodeRecord, 0);
    } catch (const std::bad_alloc&) {
        SDK_LOG(0, cfglog::kLogNoMemory, "Cannot allocate memory, size=%d", rows * cfgchannel::kEncodeRecord);
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    return cfgblock::ReadExact(*this, device, kOptionsType, 0, reinterpret_cast<char*>(options.data()),
                               static_cast<int>(options.size()), waitTime);
}

int CDevConfig::GetDevConfig_SnapCfg(afk_device_s* device, QXDEV_SNAP_CFG_EX* configs, int count, int waitTime)
{
    if (!configs) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int rows = std::max(device ? channelsOf(device) : 0, cfgchannel::kMaxChannels);
    std::vector<unsigned char> options, encode;
    int result = snapshotBlocks(device, count, rows, options, encode, waitTime);
    if (result < 0) return result;
    for (int i = 0; i < std::min(count, rows); ++i)
        configs[i].bySnapEnable = static_cast<uint8_t>(cfgbytes::Le32(&options[i * kOptionsRecord + kEnableAt]));
    int returned = 0;
    result = QueryConfig(device, kEncodeType, 0, reinterpret_cast<char*>(encode.data()), static_cast<int>(encode.size()),
                         &returned, waitTime);
    if (result < 0) return result;
    const int channels = channelsOf(device);
    if (returned != cfgchannel::kMaxChannels * cfgchannel::kEncodeRecord &&
        returned != channels * cfgchannel::kEncodeRecord) {
        cfgblock::LogLength(returned, cfgchannel::kEncodeRecord);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    for (int i = 0; i < std::min(count, returned / cfgchannel::kEncodeRecord); ++i)
        readSnapshot(&encode[static_cast<size_t>(i) * cfgchannel::kEncodeRecord], configs[i]);
    return 0;
}

int CDevConfig::SetDevConfig_SnapCfg(afk_device_s* device, const QXDEV_SNAP_CFG_EX* configs, int count, int waitTime)
{
    if (!configs) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int rows = std::max(count, cfgchannel::kMaxChannels);
    std::vector<unsigned char> options, encode;
    const int result = snapshotBlocks(device, count, rows, options, encode, waitTime);
    if (result < 0) return result;
    for (int i = 0; i < count; ++i) cfgbytes::Put32(&options[i * kOptionsRecord + kEnableAt], configs[i].bySnapEnable);
    bool optionsFailed = true;
    if (SetupConfig(device, kOptionsType, 0, reinterpret_cast<const char*>(options.data()),
                    static_cast<int>(options.size())) >= 0) {
        cfgpause::Pause(cfgpause::kBlockMs);
        optionsFailed = false;
    }
    int returned = 0;
    if (QueryConfig(device, kEncodeType, 0, reinterpret_cast<char*>(encode.data()), static_cast<int>(encode.size()),
                    &returned, waitTime) < 0)
        return optionsFailed ? static_cast<int>(CLIENT_ERR_CHANNEL_CONFIG_FAILED) : 0;
    const int channels = channelsOf(device);
    if (returned != cfgchannel::kMaxChannels * cfgchannel::kEncodeRecord &&
        returned != channels * cfgchannel::kEncodeRecord) {
        SDK_LOG(0, cfglog::kLogReplyLength, "response data len error. retlen=%d, s1=%d, s2=%d", returned,
                cfgchannel::kMaxChannels * cfgchannel::kEncodeRecord, channels * cfgchannel::kEncodeRecord);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    for (int i = 0; i < std::min(count, returned / cfgchannel::kEncodeRecord); ++i)
        writeSnapshot(configs[i], &encode[static_cast<size_t>(i) * cfgchannel::kEncodeRecord]);
    if (SetupConfig(device, kEncodeType, 0, reinterpret_cast<const char*>(encode.data()), returned) < 0)
        return static_cast<int>(CLIENT_ERR_CHANNEL_CONFIG_FAILED);
    cfgpause::Pause(cfgpause::kBlockMs);
    return optionsFailed ? static_cast<int>(CLIENT_ERR_CHANNEL_CONFIG_FAILED) : 0;
}
