// The read and write dispatchers of the command codes below 37: the common
// checks, then the command's row.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "ConfigLogCodes.h"
#include "ConfigRows.h"
#include "Platform/SdkLog.h"
#include "Utils/LegacyConfigStrings.h"
#include "Utils/TimeFunctions.h"
#include "config/DevConfig.h"
#include "ChannelBlocks.h"
#include "MobileText.h"
#include "devicesdk/VideoInConfigSdk.h"
#include "config/LegacyAlarmSchedule.h"
#include "config/LegacyConfigBlocks.h"
#include "rpc/LegacyEncodeStructures.h"
#include "config/LegacyNetworkStructures.h"
#include "config/LegacyOverlayStructures.h"
#include "config/LegacyPeripheralStructures.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/RecordConfigSdk.h"
#include "config/LegacySystemStructures.h"
#include "config/SecretBuffer.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "devicesdk/ConfigSdk.h"

namespace {

bool isCommand(unsigned int command)
{
    return (command >= 1 && command <= 36 && command != 9 && command != 32);
}

bool channelAccepted(unsigned int command, int channel)
{
    if (channel >= -1 && channel <= 15) return true;
    return (command == QX_DEVCONFIG_VIDEO_OSD && channel >= -1 && channel <= 32) ||
           (command == QX_DEVCONFIG_PLATFORM_ACCESS && channel == 51);
}

// Families with no channel, record, cover or strategy configuration.
bool withoutChannelBlocks(afk_device_s* device, unsigned int command)
{
    const bool channelCommand = command == QX_DEVCONFIG_CHANNEL || command == QX_DEVCONFIG_RECORD ||
                                command == QX_DEVCONFIG_VIDEO_COVER || command == QX_DEVCONFIG_TRANSFER_STRATEGY ||
                                command == QX_DEVCONFIG_DOWNLOAD_STRATEGY;
    if (!channelCommand) return false;
    const int type = device->type(device);
    return type == 26 || type == 51;
}

int reportedChannels(afk_device_s* device) { return device->channelcount(device); }

bool newRecordProtocol(afk_device_s* device)
{
    int version = 0;
    device->get_info(device, 1, &version);
    return version >= 3;
}

} // namespace

void InitConfigOutBuffer(unsigned int command, void* buffer, unsigned int length)
{
    if (command != QX_DEVCONFIG_MOBILE && buffer) memset(buffer, 0, length);
}

int CDevConfig::GetDevConfig(afk_device_s* device, unsigned int command, int channel, void* buffer,
                             unsigned int bufferLength, unsigned int* returned, int waitTime)
{
    if (!buffer || !returned) {
        SDK_LOG(0, cfglog::kLogBadParam, "lpOutBuffer=%p, lpBytesReturned=%p", buffer, static_cast<void*>(returned));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!channelAccepted(command, channel)) {
        SDK_LOG(0, cfglog::kLogBadParam, "lChannel=%d, dwCommand=%d", channel, static_cast<int>(command));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    *returned = 0;
    InitConfigOutBuffer(command, buffer, bufferLength);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!isCommand(command) && command != QX_DEVCONFIG_SYSLOG_SERVER) {
        SDK_LOG(0, static_cast<int>(0x90010016), "Invalid config type: %d", static_cast<int>(command));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (withoutChannelBlocks(device, command)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    switch (command) {
    case QX_DEVCONFIG_SYSTEM_ATTR:
        return cfgrows::ReadFixed<QXDEV_SYSTEM_ATTR_CFG>(buffer, bufferLength, returned, [&](QXDEV_SYSTEM_ATTR_CFG& config) {
            return GetDevConfig_DevCfg(device, config, waitTime);
        });
    case QX_DEVCONFIG_NETWORK: return netRow(device, buffer, bufferLength, returned, false, waitTime);
    case QX_DEVCONFIG_DNS:
        return cfgrows::ReadFixed<QXDEV_DNS_CFG>(buffer, bufferLength, returned, [&](QXDEV_DNS_CFG& config) {
            return GetDevConfig_DNSCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_DDNS:
        return cfgrows::ReadFixed<QXDEV_MULTI_DDNS_CFG>(buffer, bufferLength, returned, [&](QXDEV_MULTI_DDNS_CFG& config) {
            return GetDevConfig_MultiDdnsCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_URL:
        return cfgrows::ReadFixed<QXDEV_URL_CFG>(buffer, bufferLength, returned, [&](QXDEV_URL_CFG& config) {
            return GetDevConfig_UrlCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_REGISTER_SERVER:
        return cfgrows::ReadFixed<QXDEV_REGISTER_SERVER>(buffer, bufferLength, returned, [&](QXDEV_REGISTER_SERVER& config) {
            return GetDevConfig_AutoRegisterCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_NTP:
        return cfgrows::ReadFixed<QXDEV_NTP_CFG>(buffer, bufferLength, returned, [&](QXDEV_NTP_CFG& config) {
            return GetDevConfig_NTPCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_ALARM_CENTER:
        return cfgrows::ReadFixed<ALARMCENTER_UP_CFG>(buffer, bufferLength, returned, [&](ALARMCENTER_UP_CFG& config) {
            return GetDevConfig_AlarmCenterCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_SYSLOG_SERVER:
        return cfgrows::ReadFixed<QXDEV_SYSLOG_REMOTE_SERVER>(
            buffer, bufferLength, returned,
            [&](QXDEV_SYSLOG_REMOTE_SERVER& config) { return GetDevConfig_SyslogCfg(device, &config, waitTime); });
    case QX_DEVCONFIG_FTP:
        return cfgrows::ReadFixed<QXDEV_FTP_PROTO_CFG>(buffer, bufferLength, returned, [&](QXDEV_FTP_PROTO_CFG& config) {
            return GetDevConfig_FtpCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_SNIFFER:
        return cfgrows::ReadFixed<QXDEV_SNIFFER_CFG>(buffer, bufferLength, returned, [&](QXDEV_SNIFFER_CFG& config) {
            return GetDevConfig_SnifferCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_CHANNEL: return getChannelRow(device, channel, buffer, bufferLength, returned, waitTime);
    case QX_DEVCONFIG_PREVIEW:
        return cfgrows::ReadFixed<QXDEV_PREVIEW_CFG>(buffer, bufferLength, returned, [&](QXDEV_PREVIEW_CFG& config) {
            return GetDevConfig_PreviewCfg(device, config, waitTime);
        });
    case QX_DEVCONFIG_PLATFORM_ACCESS: return platformRow(device, channel, buffer, bufferLength, returned, false, waitTime);
    case QX_DEVCONFIG_CAMERA: return getCameraRow(device, channel, buffer, bufferLength, returned, waitTime);
    case QX_DEVCONFIG_SNAPSHOT: return snapshotRow(device, buffer, bufferLength, returned, false, waitTime);
    case QX_DEVCONFIG_VIDEO_COVER: return getCoverRow(device, channel, buffer, bufferLength, returned, waitTime);
    case QX_DEVCONFIG_WATERMARK: return getWatermarkRow(device, channel, buffer, bufferLength, returned, waitTime);
    case QX_DEVCONFIG_VIDEO_OSD: return getTitlesRow(device, channel, buffer, bufferLength, returned, waitTime);
    case QX_DEVCONFIG_MAIL:
        return cfgrows::ReadFixed<QXDEV_MAIL_CFG>(buffer, bufferLength, returned, [&](QXDEV_MAIL_CFG& config) {
            return GetDevConfig_MailCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_RECORD: return getRecordRow(device, channel, buffer, bufferLength, returned, waitTime);
    case QX_DEVCONFIG_TIME:
        return cfgrows::ReadFixed<NET_TIME>(buffer, bufferLength, returned,
                                            [&](NET_TIME& time) { return QueryDeviceTime(device, &time, waitTime); });
    case QX_DEVCONFIG_TRANSFER_STRATEGY:
        return cfgrows::ReadFixed<QXDEV_TRANSFER_STRATEGY_CFG>(
            buffer, bufferLength, returned,
            [&](QXDEV_TRANSFER_STRATEGY_CFG& config) { return GetDevConfig_TransStrategyCfg(device, &config, waitTime); });
    case QX_DEVCONFIG_DOWNLOAD_STRATEGY:
        return cfgrows::ReadFixed<QXDEV_DOWNLOAD_STRATEGY_CFG>(
            buffer, bufferLength, returned, [&](QXDEV_DOWNLOAD_STRATEGY_CFG& config) {
                return GetDevConfig_DownloadStrategyCfg(device, &config, waitTime);
            });
    case QX_DEVCONFIG_STORAGE_STATION: return getStationRow(device, channel, buffer, bufferLength, returned, waitTime);
    case QX_DEVCONFIG_WLAN:
        return cfgrows::ReadFixed<QXDEV_WLAN_INFO>(buffer, bufferLength, returned, [&](QXDEV_WLAN_INFO& config) {
            return GetDevConfig_WLANCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_WLAN_DEVICES:
        return cfgrows::ReadFixed<QXDEV_WLAN_DEVICE_LIST>(buffer, bufferLength, returned, [&](QXDEV_WLAN_DEVICE_LIST& list) {
            return GetDevConfig_WLANDevCfg(device, &list, waitTime);
        });
    case QX_DEVCONFIG_MOBILE: return mobileRow(device, channel, buffer, bufferLength, returned, false, waitTime);
    case QX_DEVCONFIG_SERIAL:
        return cfgrows::ReadFixed<QXDEV_COMM_CFG>(buffer, bufferLength, returned, [&](QXDEV_COMM_CFG& config) {
            return GetDevConfig_ComCfg(device, config, waitTime);
        });
    case QX_DEVCONFIG_ALARM:
        return cfgrows::ReadFixed<QXDEV_ALARM_SCHEDULE>(buffer, bufferLength, returned, [&](QXDEV_ALARM_SCHEDULE& schedule) {
            return newRecordProtocol(device) ? GetDevConfig_AlmCfgNew(device, schedule, waitTime)
                                             : GetDevConfig_AlmCfg(device, schedule, waitTime);
        });
    case QX_DEVCONFIG_AUTO_MAINTAIN:
        return cfgrows::ReadFixed<QXDEV_AUTOMT_CFG>(buffer, bufferLength, returned, [&](QXDEV_AUTOMT_CFG& config) {
            return GetDevConfig_AutoMtCfg(device, config, waitTime);
        });
    case QX_DEVCONFIG_VIDEO_MATRIX:
        return cfgrows::ReadFixed<QXDEV_VIDEO_MATRIX_CFG>(buffer, bufferLength, returned, [&](QXDEV_VIDEO_MATRIX_CFG& config) {
            return GetDevConfig_VdMtrxCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_INFRARED:
        return cfgrows::ReadFixed<QX_INFRARED_CFG>(buffer, bufferLength, returned, [&](QX_INFRARED_CFG& config) {
            return GetDevConfig_InfraredCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_AUDIO_DETECT:
        return cfgrows::ReadFixed<QX_AUDIO_DETECT_CFG>(buffer, bufferLength, returned, [&](QX_AUDIO_DETECT_CFG& config) {
            return GetDevConfig_AudioDetectCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_DST:
        return cfgrows::ReadFixed<QXDEV_DST_CFG>(buffer, bufferLength, returned, [&](QXDEV_DST_CFG& config) {
            return GetDevConfig_DSTCfg(device, &config, waitTime);
        });
    default: return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    }
}

int CDevConfig::SetDevConfig(afk_device_s* device, unsigned int command, int channel, const void* buffer,
                             unsigned int bufferLength, int waitTime)
{
    if (!buffer) {
        SDK_LOG(0, cfglog::kLogBadParam, "SetDevConfig lpInBuffer is null");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!isCommand(command)) {
        SDK_LOG(0, cfglog::kLogBadParam, "invalid config command: %d", static_cast<int>(command));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (withoutChannelBlocks(device, command)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    switch (command) {
    case QX_DEVCONFIG_SYSTEM_ATTR:
        return cfgrows::WriteFixed<QXDEV_SYSTEM_ATTR_CFG>(buffer, bufferLength, [&](const QXDEV_SYSTEM_ATTR_CFG& config) {
            return SetDevConfig_DevCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_NETWORK: return netRow(device, const_cast<void*>(buffer), bufferLength, nullptr, true, waitTime);
    case QX_DEVCONFIG_DNS:
        return cfgrows::WriteFixed<QXDEV_DNS_CFG>(
            buffer, bufferLength, [&](const QXDEV_DNS_CFG& config) { return SetDevConfig_DNSCfg(device, &config, waitTime); });
    case QX_DEVCONFIG_DDNS:
        return cfgrows::WriteFixed<QXDEV_MULTI_DDNS_CFG>(buffer, bufferLength, [&](const QXDEV_MULTI_DDNS_CFG& config) {
            return SetDevConfig_MultiDdnsCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_URL:
        return cfgrows::WriteFixed<QXDEV_URL_CFG>(
            buffer, bufferLength, [&](const QXDEV_URL_CFG& config) { return SetDevConfig_UrlCfg(device, &config, waitTime); });
    case QX_DEVCONFIG_REGISTER_SERVER:
        return cfgrows::WriteFixed<QXDEV_REGISTER_SERVER>(buffer, bufferLength, [&](const QXDEV_REGISTER_SERVER& config) {
            return SetDevConfig_AutoRegisterCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_NTP:
        return cfgrows::WriteFixed<QXDEV_NTP_CFG>(
            buffer, bufferLength, [&](const QXDEV_NTP_CFG& config) { return SetDevConfig_NTPCfg(device, &config, waitTime); });
    case QX_DEVCONFIG_ALARM_CENTER:
        return cfgrows::WriteFixed<ALARMCENTER_UP_CFG>(buffer, bufferLength, [&](const ALARMCENTER_UP_CFG& config) {
            return SetDevConfig_AlarmCenterCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_FTP:
        return cfgrows::WriteFixed<QXDEV_FTP_PROTO_CFG>(
            buffer, bufferLength, [&](const QXDEV_FTP_PROTO_CFG& config) { return SetDevConfig_FtpCfg(device, &config, waitTime); });
    case QX_DEVCONFIG_SNIFFER:
        return cfgrows::WriteFixed<QXDEV_SNIFFER_CFG>(buffer, bufferLength, [&](const QXDEV_SNIFFER_CFG& config) {
            return SetDevConfig_SnifferCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_CHANNEL: return setChannelRow(device, channel, buffer, bufferLength, waitTime);
    case QX_DEVCONFIG_PREVIEW:
        return cfgrows::WriteFixed<QXDEV_PREVIEW_CFG>(
            buffer, bufferLength, [&](const QXDEV_PREVIEW_CFG& config) { return SetDevConfig_PreviewCfg(device, &config); });
    case QX_DEVCONFIG_PLATFORM_ACCESS:
        return platformRow(device, channel, const_cast<void*>(buffer), bufferLength, nullptr, true, waitTime);
    case QX_DEVCONFIG_CAMERA: return setCameraRow(device, channel, buffer, bufferLength, waitTime);
    case QX_DEVCONFIG_SNAPSHOT: return snapshotRow(device, const_cast<void*>(buffer), bufferLength, nullptr, true, waitTime);
    case QX_DEVCONFIG_VIDEO_COVER: return setCoverRow(device, channel, buffer, bufferLength, waitTime);
    case QX_DEVCONFIG_WATERMARK: return setWatermarkRow(device, channel, buffer, bufferLength);
    case QX_DEVCONFIG_VIDEO_OSD: return setTitlesRow(device, channel, buffer, bufferLength, waitTime);
    case QX_DEVCONFIG_MAIL:
        return cfgrows::WriteFixed<QXDEV_MAIL_CFG>(
            buffer, bufferLength, [&](const QXDEV_MAIL_CFG& config) { return SetDevConfig_MailCfg(device, &config, waitTime); });
    case QX_DEVCONFIG_RECORD: return setRecordRow(device, channel, buffer, bufferLength, waitTime);
    case QX_DEVCONFIG_TRANSFER_STRATEGY:
        return cfgrows::WriteFixed<QXDEV_TRANSFER_STRATEGY_CFG>(
            buffer, bufferLength,
            [&](const QXDEV_TRANSFER_STRATEGY_CFG& config) { return SetDevConfig_TransStrategyCfg(device, &config); });
    case QX_DEVCONFIG_DOWNLOAD_STRATEGY:
        return cfgrows::WriteFixed<QXDEV_DOWNLOAD_STRATEGY_CFG>(
            buffer, bufferLength,
            [&](const QXDEV_DOWNLOAD_STRATEGY_CFG& config) { return SetDevConfig_DownloadStrategyCfg(device, &config); });
    case QX_DEVCONFIG_STORAGE_STATION: return setStationRow(device, channel, buffer, bufferLength, waitTime);
    case QX_DEVCONFIG_WLAN:
        return cfgrows::WriteFixed<QXDEV_WLAN_INFO>(
            buffer, bufferLength, [&](const QXDEV_WLAN_INFO& config) { return SetDevConfig_WLANCfg(device, &config, waitTime); });
    case QX_DEVCONFIG_WLAN_DEVICES:
        return cfgrows::WriteFixed<QXDEV_WLAN_DEVICE>(buffer, bufferLength, [&](const QXDEV_WLAN_DEVICE& network) {
            return SetDevConfig_WLANDevCfg(device, &network, waitTime);
        });
    case QX_DEVCONFIG_MOBILE:
        return mobileRow(device, channel, const_cast<void*>(buffer), bufferLength, nullptr, true, waitTime);
    case QX_DEVCONFIG_SERIAL:
        return cfgrows::WriteFixed<QXDEV_COMM_CFG>(buffer, bufferLength, [&](const QXDEV_COMM_CFG& config) {
            return SetDevConfig_ComCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_ALARM:
        return cfgrows::WriteFixed<QXDEV_ALARM_SCHEDULE>(buffer, bufferLength, [&](const QXDEV_ALARM_SCHEDULE& schedule) {
            return newRecordProtocol(device) ? SetDevConfig_AlmCfgNew(device, schedule, waitTime)
                                             : SetDevConfig_AlmCfg(device, &schedule, waitTime);
        });
    case QX_DEVCONFIG_TIME:
        return cfgrows::WriteFixed<NET_TIME>(buffer, bufferLength,
                                             [&](const NET_TIME& time) { return SetDevConfig_Devtime(device, &time, waitTime); });
    case QX_DEVCONFIG_AUTO_MAINTAIN:
        return cfgrows::WriteFixed<QXDEV_AUTOMT_CFG>(buffer, bufferLength, [&](const QXDEV_AUTOMT_CFG& config) {
            return SetDevConfig_AutoMtCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_VIDEO_MATRIX:
        return cfgrows::WriteFixed<QXDEV_VIDEO_MATRIX_CFG>(buffer, bufferLength, [&](const QXDEV_VIDEO_MATRIX_CFG& config) {
            return SetDevConfig_VdMtrxCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_INFRARED:
        return cfgrows::WriteFixed<QX_INFRARED_CFG>(buffer, bufferLength, [&](const QX_INFRARED_CFG& config) {
            return SetDevConfig_InfraredCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_AUDIO_DETECT:
        return cfgrows::WriteFixed<QX_AUDIO_DETECT_CFG>(buffer, bufferLength, [&](const QX_AUDIO_DETECT_CFG& config) {
            return SetDevConfig_AudioDetectCfg(device, &config, waitTime);
        });
    case QX_DEVCONFIG_DST:
        return cfgrows::WriteFixed<QXDEV_DST_CFG>(buffer, bufferLength, [&](const QXDEV_DST_CFG& config) {
            return SetDevConfig_DSTCfg(device, &config, waitTime);
        });
    default: return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    }
}

int CDevConfig::getRecordRow(afk_device_s* device, int channel, void* buffer, unsigned int length,
                             unsigned int* returned, int waitTime)
{
    const bool fresh = newRecordProtocol(device);
    return cfgrows::ReadPerChannel<QXDEV_RECORD_CFG>(
        channel, reportedChannels(device), buffer, length, returned,
        "Error param. lChannel=%d, chanNum=%d, dwOutBufferSize=%d, expectedSize=%d",
        [&](QXDEV_RECORD_CFG& config, int one) {
            return fresh ? GetDevConfig_RecCfgNew(device, config, one, waitTime)
                         : GetDevConfig_RecCfg(device, config, one, waitTime);
        },
        [&](QXDEV_RECORD_CFG* configs, int count) {
            return fresh ? GetDevConfig_AllRecCfgNew(device, configs, count, waitTime)
                         : GetDevConfig_AllRecCfg(device, configs, count, waitTime);
        });
}

int CDevConfig::setRecordRow(afk_device_s* device, int channel, const void* buffer, unsigned int length,
                             int waitTime)
{
    if (channel < -1) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const size_t needed = cfgrows::WriteSize<QXDEV_RECORD_CFG>(channel, reportedChannels(device));
    if (length < needed) return cfgrows::WriteSizeRefused(length, needed);
    const auto* configs = static_cast<const QXDEV_RECORD_CFG*>(buffer);
    return newRecordProtocol(device) ? SetDevConfig_RecCfgNew(device, configs, channel, waitTime)
                                     : SetDevConfig_RecCfg(device, configs, channel, waitTime);
}

int CDevConfig::getStationRow(afk_device_s* device, int channel, void* buffer, unsigned int length,
                              unsigned int* returned, int waitTime)
{
    return cfgrows::ReadPerChannel<QX_STORAGE_STATION_CFG>(
        channel, reportedChannels(device), buffer, length, returned,
        "Error config size. lChannel=%d, ChannelNum=%d, dwOutBufferSize=%d, expectedSize=%d",
        [&](QX_STORAGE_STATION_CFG& config, int one) {
            return GetDevConfig_StorageStateCfg(device, &config, one, waitTime);
        },
        [&](QX_STORAGE_STATION_CFG* configs, int count) {
            return GetDevConfig_AllStorageStateCfg(device, configs, count, waitTime);
        });
}

int CDevConfig::setStationRow(afk_device_s* device, int channel, const void* buffer, unsigned int length,
                              int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int channels = reportedChannels(device);
    if (channel < -1 || channel >= channels) {
        SDK_LOG(0, cfglog::kLogBadParam, "error channel number. lChannel=%d, iChanNum=%d", channel, channels);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const size_t needed = cfgrows::WriteSize<QX_STORAGE_STATION_CFG>(channel, channels);
    if (length < needed) return cfgrows::WriteSizeRefused(length, needed);
    return SetDevConfig_StorageStateCfg(device, static_cast<const QX_STORAGE_STATION_CFG*>(buffer), channel, waitTime);
}

int CDevConfig::getChannelRow(afk_device_s* device, int channel, void* buffer, unsigned int length,
                              unsigned int* returned, int waitTime)
{
    const size_t size = sizeof(QXDEV_CHANNEL_CFG);
    const int channels = std::max(0, reportedChannels(device));
    if (channel != -1) {
        if (length < size) {
            SDK_LOG(0, cfglog::kLogBadParam,
                    "Error channel or config size. lChannel=%d, chanNum=%d, dwOutBufferSize=%d, expectedSize=%d",
                    channel, channels, static_cast<int>(length), static_cast<int>(size));
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        std::unique_ptr<QXDEV_CHANNEL_CFG> record(new (std::nothrow) QXDEV_CHANNEL_CFG());
        if (!record) {
            SDK_LOG(0, cfglog::kLogNoMemory, "New QXDEV_CHANNEL_CFG Failed\n");
            return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        }
        cfgchannel::Head(*record).wSize = sizeof(QXDEV_CHANNEL_CFG);
        const int result = GetDevConfig_ChnCfg(device, *record, channel, waitTime);
        if (result < 0) return result;
        memcpy(buffer, record.get(), size);
        *returned = static_cast<unsigned int>(size);
        return result;
    }
    const int read = std::min(channels, cfgchannel::kMaxChannels);
    std::unique_ptr<QXDEV_CHANNEL_CFG[]> records(new (std::nothrow) QXDEV_CHANNEL_CFG[std::max(channels, 1)]());
    if (!records) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int result = GetDevConfig_AllChnCfg(device, records.get(), read, waitTime);
    if (result < 0) return result;
    if (length >= channels * size) {
        if (channels > cfgchannel::kMaxChannels) {
            std::vector<char> names(static_cast<size_t>(channels) * 64 + 32, 0);
            int named = 0;
            result = QueryChannelName(device, names.data(), static_cast<int>(names.size()), &named, waitTime);
            for (int i = 0; i < channels; ++i)
                memcpy(cfgchannel::Head(records[i]).szChannelName, &names[static_cast<size_t>(i) * 32], 32);
        }
        memcpy(buffer, records.get(), channels * size);
        *returned = static_cast<unsigned int>(channels * size);
        return result;
    }
    if (length >= cfgchannel::kMaxChannels * size) {
        memcpy(buffer, records.get(), read * size);
        *returned = static_cast<unsigned int>(read * size);
        return 0;
    }
    return cfgrows::ReadSizeRefused(length, cfgchannel::kMaxChannels * size);
}

int CDevConfig::setChannelRow(afk_device_s* device, int channel, const void* buffer, unsigned int length,
                              int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const size_t size = sizeof(QXDEV_CHANNEL_CFG);
    const int channels = std::max(0, reportedChannels(device));
    if (channel < -1 || channel >= channels) {
        SDK_LOG(0, cfglog::kLogBadParam, "invalid channel number. lChannel=%d, iChanNum=%d", channel, channels);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const size_t needed = channel == -1 ? std::min(cfgchannel::kMaxChannels, channels) * size : size;
    if (length < needed)
        return cfgrows::WriteSizeRefused(length, channel == -1 ? cfgchannel::kMaxChannels * size : size);
    const auto* configs = static_cast<const QXDEV_CHANNEL_CFG*>(buffer);
    int result = SetDevConfig_ChnCfg(device, configs, channel, waitTime);
    if (channels < cfgchannel::kMaxChannels) return result;

    // Devices of 16 channels and more take their names through the long list as well.
    std::vector<char> names;
    try {
        names.assign(static_cast<size_t>(channels) * 64 + 32, 0);
    } catch (const std::bad_alloc&) {
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    int named = 0;
    if (QueryChannelName(device, names.data(), static_cast<int>(names.size()), &named, waitTime) < 0)
        return static_cast<int>(CLIENT_ERR_CHANNEL_CONFIG_FAILED);
    const int given = channel == -1 ? std::min<int>(channels, static_cast<int>(length / size)) : 1;
    const int first = channel == -1 ? 0 : channel;
    for (int i = 0; i < given; ++i) {
        const char* name = cfgchannel::Head(configs[i]).szChannelName;
        // An empty name keeps the device's, as the per-channel write does.
        if (!name[0]) continue;
        char* slot = &names[static_cast<size_t>(first + i) * 32];
        memset(slot, 0, 32);
        memcpy(slot, name, strnlen(name, 32));
    }
    result = SetupChannelName(device, names.data(), channels * 32, 1, 0);
    return result < 0 ? static_cast<int>(CLIENT_ERR_CHANNEL_CONFIG_FAILED) : result;
}

int CDevConfig::getCameraRow(afk_device_s* device, int channel, void* buffer, unsigned int length,
                             unsigned int* returned, int waitTime)
{
    return cfgrows::ReadPerChannel<__QXDEV_CAMERA_CFG>(
        channel, reportedChannels(device), buffer, length, returned,
        "Error config size. lChannel=%d, chanNum=%d, dwOutBufferSize=%d, expectedSize=%d",
        [&](__QXDEV_CAMERA_CFG& config, int one) { return GetDevConfig_ChnCmrCfg(device, config, one, waitTime); },
        [&](__QXDEV_CAMERA_CFG* configs, int count) {
            return GetDevConfig_AllChnCmrCfg(device, configs, count, waitTime);
        });
}

int CDevConfig::setCameraRow(afk_device_s* device, int channel, const void* buffer, unsigned int length,
                             int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (channel < -1 || channel > 15) {
        SDK_LOG(0, cfglog::kLogBadParam, "invalid channel. lChannel=%d, QX_MAX_CHANNUM=%d", channel, 16);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const size_t needed =
        cfgrows::WriteSize<__QXDEV_CAMERA_CFG>(channel, std::min(std::max(reportedChannels(device), 0), 16));
    if (length < needed) return cfgrows::WriteSizeRefused(length, needed);
    return SetDevConfig_ChnCmrCfg(device, static_cast<const __QXDEV_CAMERA_CFG*>(buffer), channel, waitTime);
}

int CDevConfig::platformRow(afk_device_s* device, int protocol, void* buffer, unsigned int length,
                            unsigned int* returned, bool write, int waitTime)
{
    const unsigned int needed = protocol == 4 ? 504 : protocol == 10 ? 152 : protocol == 11 ? 724 : protocol == 51 ? 256 : 0;
    if (needed == 0) {
        if (write) SDK_LOG(0, cfglog::kLogBadParam, "invalid channel: %d", protocol);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (length < needed) return write ? cfgrows::WriteSizeRefused(length, needed) : cfgrows::ReadSizeRefused(length, needed);
    auto* bytes = static_cast<char*>(buffer);
    if (write) return SetDevConfig_InterVedioCfg(device, bytes, 0, protocol, waitTime);
    *returned = needed;
    const int result = GetDevConfig_InterVedioCfg(device, bytes, 0, protocol, waitTime);
    if (result < 0) *returned = 0;
    return result;
}

int CDevConfig::snapshotRow(afk_device_s* device, void* buffer, unsigned int length, unsigned int* returned, bool write,
                            int waitTime)
{
    const int count = std::max(0, snapshotChannels(device));
    const size_t size = sizeof(QXDEV_SNAP_CFG);
    if (length < count * size)
        return write ? cfgrows::WriteSizeRefused(length, count * size) : cfgrows::ReadSizeRefused(length, count * size);
    std::unique_ptr<QXDEV_SNAP_CFG_EX[]> records(new (std::nothrow) QXDEV_SNAP_CFG_EX[std::max(count, 1)]());
    if (!records) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    auto* shortForms = static_cast<unsigned char*>(buffer);
    const size_t tail = size - sizeof(uint32_t);
    if (write) {
        for (int i = 0; i < count; ++i) {
            records[i].dwSize = static_cast<uint32_t>(size);
            memcpy(reinterpret_cast<unsigned char*>(&records[i]) + 4, shortForms + i * size + 4, tail);
        }
        return SetDevConfig_SnapCfg(device, records.get(), count, waitTime);
    }
    const int result = GetDevConfig_SnapCfg(device, records.get(), count, waitTime);
    if (result < 0) return result;
    for (int i = 0; i < count; ++i) {
        const uint32_t shortSize = static_cast<uint32_t>(size);
        memcpy(shortForms + i * size, &shortSize, 4);
        memcpy(shortForms + i * size + 4, reinterpret_cast<unsigned char*>(&records[i]) + 4, tail);
    }
    *returned = static_cast<unsigned int>(count * size);
    return result;
}

int CDevConfig::getCoverRow(afk_device_s* device, int channel, void* buffer, unsigned int length,
                            unsigned int* returned, int waitTime)
{
    return cfgrows::ReadPerChannel<__QXDEV_VIDEOCOVER_CFG>(
        channel, std::min(std::max(reportedChannels(device), 0), 16), buffer, length, returned,
        "Error config size. lChannel=%d, chanNum=%d, dwOutBufferSize=%d, expectedSize=%d",
        [&](__QXDEV_VIDEOCOVER_CFG& config, int one) { return GetDevConfig_ChnCoverCfg(device, config, one, waitTime); },
        [&](__QXDEV_VIDEOCOVER_CFG* configs, int count) {
            return GetDevConfig_AllChnCoverCfg(device, configs, count, waitTime);
        });
}

int CDevConfig::setCoverRow(afk_device_s* device, int channel, const void* buffer, unsigned int length,
                            int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (channel < -1 || channel > 15) {
        SDK_LOG(0, cfglog::kLogBadParam, "error channel. lChannel=%d, maxChannel=%d", channel, 16);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const int count = std::min(std::max(reportedChannels(device), 0), 16);
    const size_t needed = cfgrows::WriteSize<__QXDEV_VIDEOCOVER_CFG>(channel, count);
    if (length < needed) return cfgrows::WriteSizeRefused(length, needed);
    const auto* covers = static_cast<const __QXDEV_VIDEOCOVER_CFG*>(buffer);
    if (channel >= 0) return SetDevConfig_ChnCoverCfg(device, covers, channel, waitTime);
    int result = -1;
    for (int i = 0; i < count; ++i) {
        result = SetDevConfig_ChnCoverCfg(device, &covers[i], i, waitTime);
        if (result < 0) return result;
    }
    return result;
}

int CDevConfig::watermarkChannels(afk_device_s* device)
{
    int digital = 0;
    device->get_info(device, 63, &digital);
    return std::max(0, reportedChannels(device) - (device->type(device) == 28 ? 4 : 0) - digital);
}

int CDevConfig::getWatermarkRow(afk_device_s* device, int channel, void* buffer, unsigned int length,
                                unsigned int* returned, int waitTime)
{
    return cfgrows::ReadPerChannel<__QXDEV_WATERMAKE_CFG>(
        channel, watermarkChannels(device), buffer, length, returned,
        "Error config size. lChannel=%d, chanNum=%d, dwOutBufferSize=%d, expectedSize=%d",
        [&](__QXDEV_WATERMAKE_CFG& config, int one) { return GetDevConfig_WaterMakeCfg(device, &config, one, waitTime); },
        [&](__QXDEV_WATERMAKE_CFG* configs, int count) {
            return GetDevConfig_AllWaterMakeCfg(device, configs, count, waitTime);
        });
}

int CDevConfig::setWatermarkRow(afk_device_s* device, int channel, const void* buffer, unsigned int length)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int count = std::min(watermarkChannels(device), 16);
    if (channel < -1 || channel >= count) {
        SDK_LOG(0, cfglog::kLogBadParam, "invalid channel. lChannel=%d, iChanNum=%d", channel, count);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const size_t needed = cfgrows::WriteSize<__QXDEV_WATERMAKE_CFG>(channel, count);
    if (length < needed) return cfgrows::WriteSizeRefused(length, needed);
    const auto* marks = static_cast<const __QXDEV_WATERMAKE_CFG*>(buffer);
    return channel == -1 ? SetDevConfig_AllWaterMakeCfg(device, marks, count)
                         : SetDevConfig_WaterMakeCfg(device, marks, channel);
}

int CDevConfig::getTitlesRow(afk_device_s* device, int channel, void* buffer, unsigned int length,
                             unsigned int* returned, int waitTime)
{
    return cfgrows::ReadPerChannel<QX_DVR_VIDEOOSD_CFG>(
        channel, std::max(reportedChannels(device), 0), buffer, length, returned,
        "Error config size. lChannel=%d, ChannelNum=%d, dwOutBufferSize=%d, expectedSize=%d",
        [&](QX_DVR_VIDEOOSD_CFG& config, int one) { return GetDevConfig_VideoOSDCfg(device, config, one, waitTime); },
        [&](QX_DVR_VIDEOOSD_CFG* configs, int count) {
            return GetDevConfig_AllVideoOSDCfg(device, configs, count, waitTime);
        });
}

int CDevConfig::setTitlesRow(afk_device_s* device, int channel, const void* buffer, unsigned int length,
                             int waitTime)
{
    const int count = std::max(reportedChannels(device), 0);
    const size_t size = sizeof(QX_DVR_VIDEOOSD_CFG);
    const bool fits = (channel >= 0 && channel < count && length >= size) || (channel == -1 && length >= count * size);
    if (!fits) {
        SDK_LOG(0, cfglog::kLogBadParam,
                "Error config size. lChannel=%d, ChannelNum=%d, dwInBufferSize=%d, expectedSize=%d", channel, count,
                static_cast<int>(length), static_cast<int>(channel == -1 ? count * size : size));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return SetDevConfig_VideoOSDCfg(device, static_cast<const QX_DVR_VIDEOOSD_CFG*>(buffer), channel, waitTime);
}

// The older network structure is the leading part of each interface entry
// and the same hosts and mail as the current one.
int CDevConfig::netRow(afk_device_s* device, void* buffer, unsigned int length, unsigned int* returned, bool write,
                       int waitTime)
{
    if (length < sizeof(QXDEV_NET_CFG))
        return write ? cfgrows::WriteSizeRefused(length, sizeof(QXDEV_NET_CFG))
                     : cfgrows::ReadSizeRefused(length, sizeof(QXDEV_NET_CFG));
    cfgsecret::Buffer<QX_NET_CFG_VIEW> full(sizeof(QX_NET_CFG_VIEW));
    if (!full) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    QXDEV_NET_CFG& older = *static_cast<QXDEV_NET_CFG*>(buffer);
    QX_NET_CFG_VIEW& current = *full.get();
    auto copyCommon = [](auto& to, const auto& from) {
        memcpy(to.sDevName, from.sDevName, sizeof to.sDevName);
        memcpy(to.wPorts, from.wPorts, sizeof to.wPorts);
        for (int i = 0; i < 2; ++i)
            memcpy(&to.stEtherNet[i], &from.stEtherNet[i], sizeof(QX_NET_ETHERNET_SHORT));
        memcpy(to.struHosts, from.struHosts, sizeof to.struHosts);
        memcpy(to.sPppoeIP, from.sPppoeIP, sizeof to.sPppoeIP);
        to.struDdns = from.struDdns;
        memcpy(to.sDdnsHostName, from.sDdnsHostName, sizeof to.sDdnsHostName);
        to.struMail = from.struMail;
    };
    NET_CFG_EX* config = reinterpret_cast<NET_CFG_EX*>(full.get());
    if (write) {
        current.dwSize = sizeof(NET_CFG_EX);
        copyCommon(current, older);
        current.struEighth = older.struNinth;
        return SetDevConfig_NetCfg(device, config, 1, waitTime);
    }
    const int result = GetDevConfig_NetCfg(device, config, 1, waitTime);
    if (result < 0) return result;
    older.dwSize = sizeof(QXDEV_NET_CFG);
    copyCommon(older, current);
    older.struNinth = current.struEighth;
    *returned = sizeof(QXDEV_NET_CFG);
    return result;
}

// The caller's mobile structure may be of an older or newer version: the
// handlers work on the current one, copied as far as both size fields
// reach. A size field past the buffer is refused, so that no copy runs
// beyond it.
int CDevConfig::mobileRow(afk_device_s* device, int channel, void* buffer, unsigned int length, unsigned int* returned,
                          bool write, int waitTime)
{
    const unsigned int oldest = offsetof(QXDEV_CDMAGPRS_CFG, dwFurther) + 4;
    if (length < oldest) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    uint32_t size = 0;
    memcpy(&size, buffer, sizeof size);
    if (size == 0) size = length;
    if (size > length) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    cfgsecret::Buffer<QXDEV_CDMAGPRS_CFG> local(sizeof(QXDEV_CDMAGPRS_CFG));
    if (!local) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    local->dwSize = sizeof(QXDEV_CDMAGPRS_CFG);
    if (write) {
        // The caller's structure is read, not changed: its size goes into a copy.
        cfgsecret::Buffer<QXDEV_CDMAGPRS_CFG> given(sizeof(QXDEV_CDMAGPRS_CFG));
        if (!given) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        memcpy(given.get(), buffer, std::min<size_t>(length, sizeof(QXDEV_CDMAGPRS_CFG)));
        given->dwSize = size;
        InterfaceParamConvert(given.get(), local.get());
        return SetDevConfig_GPRSCDMACfg(device, local.get(), channel, waitTime);
    }
    auto* caller = static_cast<QXDEV_CDMAGPRS_CFG*>(buffer);
    caller->dwSize = size;
    const int result = GetDevConfig_GPRSCDMACfg(device, local.get(), channel, waitTime);
    if (result < 0) return result;
    InterfaceParamConvert(local.get(), caller);
    *returned = caller->dwSize;
    return result;
}
