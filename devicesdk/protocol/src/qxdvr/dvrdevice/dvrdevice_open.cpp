// Opening channels: refuse a second channel of the same identity, create the
// channel, register it, then send its starting request or let it open itself;
// a channel that failed to start is never left registered.
#include <unistd.h>

#include <cstring>

#include <new>

#include "qxdvr/DvrLog.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrdownloadchannel.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrdevice/dvrmediachannel.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrdevice/dvrsearchchannel.h"
#include "qxdvr/dvrdevice/dvrstatiscchannel.h"
#include "qxdvr/dvrdevice/dvrupgradechannel.h"

namespace {

const int kAlreadyOpen = static_cast<int>(0x90001003);
const int kUnsupported = static_cast<int>(0x90001004);
const int kInvalidChannel = static_cast<int>(0x90001002);
const int kNewFailed = static_cast<int>(0x90000002);
const int kSendFailed = static_cast<int>(0x90002008);

void setError(int* error, int code)
{
    if (error) *error = code;
}

afk_channel_s* failWith(int* error, int code)
{
    setError(error, code);
    return nullptr;
}

template <class Channel, class... Args>
Channel* newChannel(int* error, Args&&... args)
{
    Channel* channel = new (std::nothrow) Channel(std::forward<Args>(args)...);
    if (!channel) {
        DVR_LOG(LOG_LEVEL_ERROR, kNewFailed, "New channel failed");
        setError(error, kNewFailed);
    }
    return channel;
}

} // namespace

afk_channel_s* CDvrDevice::registerAndOpen(CDvrChannel* channel, ChannelList& list, int* error)
{
    list.lock.Write();
    list.channels.push_back(channel);
    list.lock.UnWrite();
    int result = 0;
    if (auto* media = dynamic_cast<CDvrMediaChannel*>(channel))
        result = media->channel_open();
    else if (auto* download = dynamic_cast<CDvrDownLoadChannel*>(channel))
        result = download->channel_open();
    if (result >= 0) return channel;
    channel->close(channel);
    DVR_LOG(LOG_LEVEL_ERROR, result, "Open channel failed");
    return failWith(error, result);
}

afk_channel_s* CDvrDevice::registerAndSend(CDvrChannel* channel, ChannelList* list, SingleSlot* slot, bool sent,
                                           int* error)
{
    if (sent) return channel;
    if (list) {
        list->lock.Write();
        list->channels.remove(channel);
        list->lock.UnWrite();
    } else if (slot) {
        slot->lock.Write();
        if (slot->channel == channel) slot->channel = nullptr;
        slot->lock.UnWrite();
    }
    DVR_LOG(LOG_LEVEL_ERROR, kSendFailed, "Failed to send message");
    delete channel;
    return failWith(error, kSendFailed);
}

afk_channel_s* CDvrDevice::device_open_channel(int kind, void* parameters, int* error)
{
    setError(error, 0);
    if (device_channel_is_opened(kind, parameters) == 1) {
        DVR_LOG(LOG_LEVEL_ERROR, kAlreadyOpen, "Channel is already open, type:%d", kind);
        return failWith(error, kAlreadyOpen);
    }
    switch (kind) {
    case 1: return device_open_media_channel(parameters, error);
    case 2: return device_open_search_channel(parameters, error);
    case 3: return device_open_download_channel(parameters, error);
    case 4: return device_open_upgrade_channel(parameters, error);
    case 5: return device_open_preview_channel(parameters, error);
    case 34: return device_open_video_synopsis_channel(parameters, error);
    case 9: {
        CDvrChannel* channel = newChannel<CDvrStatiscChannel>(error, this);
        if (!channel) return nullptr;
        m_pStatiscChannel.lock.Write();
        m_pStatiscChannel.channel = channel;
        m_pStatiscChannel.lock.UnWrite();
        return channel;
    }
    case 6: return device_open_alarm_channel(parameters, error);
    case 7: return device_open_control_channel(parameters, error);
    case 8: return device_open_config_channel(parameters, error);
    case 10: return device_open_trans_channel(parameters, error);
    case 11: return device_open_talk_channel(parameters, error);
    case 12: return device_open_user_channel(parameters, error);
    case 17: return device_open_capture_channel(parameters, error);
    case 18: return device_open_gps_channel(parameters, error);
    case 19: return device_open_request_channel(parameters, error);
    case 22: return device_open_new_config_channel(parameters, error);
    case 23: return device_open_jsonsearchpic_channel(parameters, error);
    case 20: case 28: case 43: case 44: case 62: case 65: return device_open_json_channel(kind, parameters, error);
    case 21: case 32: case 33: case 36: return device_open_load_picture_channel(kind, parameters, error);
    case 50: case 52: case 53: case 60: return device_open_asyn_json_query_channel(kind, parameters, error);
    default:
        if (!isUnsupportedKind(kind) && kind >= 24) return device_open_attach_channel(kind, parameters, error);
        DVR_LOG(LOG_LEVEL_ERROR, kUnsupported, "Unspported channel type:%d", kind);
        return failWith(error, kUnsupported);
    }
}

afk_channel_s* CDvrDevice::openJsonKind(int kind, void* parameters, ChannelList& list, bool opensItself, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    const auto& param = *static_cast<afk_json_channel_param*>(parameters);
    CDvrJsonChannel* channel = (kind == 43 || kind == 62 || kind == 65)
                                   ? newChannel<CDvrJsonChannelEx>(error, this, kind, param)
                                   : newChannel<CDvrJsonChannel>(error, this, kind, param);
    if (!channel) return nullptr;
    list.lock.Write();
    list.channels.push_back(channel);
    list.lock.UnWrite();
    int result = 0;
    if (opensItself)
        result = channel->channel_open();
    else if (!sendJsonPacket_comm(this, kind, param.nSequence, param.pJson, param.nJsonLength, param.pBinary,
                                  param.nBinaryLength, -1))
        result = kSendFailed;
    if (result == 0) return channel;
    list.lock.Write();
    list.channels.remove(channel);
    list.lock.UnWrite();
    DVR_LOG(LOG_LEVEL_ERROR, result, opensItself ? "Open channel failed" : "Failed to send message");
    delete channel;
    return failWith(error, result);
}

afk_channel_s* CDvrDevice::device_open_json_channel(int kind, void* parameters, int* error)
{
    return openJsonKind(kind, parameters, m_lstJsonChannels, false, error);
}

afk_channel_s* CDvrDevice::device_open_load_picture_channel(int kind, void* parameters, int* error)
{
    return openJsonKind(kind, parameters, m_lstAttachChannels, true, error);
}

afk_channel_s* CDvrDevice::device_open_attach_channel(int kind, void* parameters, int* error)
{
    return openJsonKind(kind, parameters, m_lstAttachChannels, false, error);
}

afk_channel_s* CDvrDevice::device_open_asyn_json_query_channel(int kind, void* parameters, int* error)
{
    return openJsonKind(kind, parameters, m_lstAsynQueryChannels, false, error);
}

afk_channel_s* CDvrDevice::device_open_jsonsearchpic_channel(void* parameters, int* error)
{
    return openJsonKind(23, parameters, m_lstJsonSearchPicChannels, false, error);
}

afk_channel_s* CDvrDevice::device_open_media_channel(void* parameters, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    auto* param = static_cast<afk_media_channel_param_s*>(parameters);
    int channelNo = param->nChannelID;
    if (device_get_info(81, &channelNo) != 1) {
        DVR_LOG(LOG_LEVEL_ERROR, kInvalidChannel, "Invalid param, no:%d", channelNo);
        return failWith(error, kInvalidChannel);
    }
    if (m_nProtocolVersion == 5 && m_nLogoutSupported == 1 && param->conn.nNetType == 0 && m_nPreviewValue == 0 &&
        !m_stDeviceInfo.bLinkGiven) {
        // Version 5 devices stream each live view on a sub-link of its own,
        // bound to the login by its header.
        if (m_pMainSocket && m_pMainSocket->ReplyByte(9) != 8) param->bWait = 0;
        m_csSubSockets.Read();
        bool exists = false;
        for (CTcpSocket* socket : m_lstSubSockets) exists = exists || socket->m_nConnId == param->nChannelID;
        m_csSubSockets.UnRead();
        if (!exists && !CreateSubConn(&param->conn)) {
            DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90002003), "Invalid socket");
            return failWith(error, static_cast<int>(0x90002003));
        }
        if (!param->bWait) usleep(50 * 1000);
    }
    auto* channel = newChannel<CDvrMediaChannel>(error, this, 1, *param);
    if (!channel) return nullptr;
    if (param->bOpenLater) {
        m_lstMediaChannels.lock.Write();
        m_lstMediaChannels.channels.push_back(channel);
        m_lstMediaChannels.lock.UnWrite();
        return channel;
    }
    return registerAndOpen(channel, m_lstMediaChannels, error);
}

afk_channel_s* CDvrDevice::device_open_preview_channel(void* parameters, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    if (!m_stDeviceInfo.bByte1Set) return failWith(error, static_cast<int>(CLIENT_ERR_NOT_OFFERED));
    auto* channel = newChannel<CDvrPreviewChannel>(error, this, *static_cast<afk_media_channel_param_s*>(parameters));
    if (!channel) return nullptr;
    return registerAndOpen(channel, m_lstPreviewChannels, error);
}

afk_channel_s* CDvrDevice::device_open_download_channel(void* parameters, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    auto* param = static_cast<afk_download_channel_param_s*>(parameters);
    int channelNo = static_cast<int>(param->info.ch);
    // A list download names no channel: its replies carry its request id.
    if (param->nMode != kDownloadList && device_get_info(81, &channelNo) != 1) {
        DVR_LOG(LOG_LEVEL_ERROR, kInvalidChannel, "Invalid param, no:%d", channelNo);
        return failWith(error, kInvalidChannel);
    }
    auto* channel = newChannel<CDvrDownLoadChannel>(error, this, 3, *param);
    if (!channel) return nullptr;
    return registerAndOpen(channel, m_lstDownloadChannels, error);
}

afk_channel_s* CDvrDevice::device_open_video_synopsis_channel(void* parameters, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    auto* channel =
        newChannel<CDvrDownLoadChannel>(error, this, 34, *static_cast<afk_download_channel_param_s*>(parameters));
    if (!channel) return nullptr;
    return registerAndOpen(channel, m_lstDownloadChannels, error);
}

afk_channel_s* CDvrDevice::device_open_search_channel(void* parameters, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    auto* param = static_cast<afk_search_channel_param_s*>(parameters);
    const int type = param->nSearchType;
    if (type == 0 || type == 18) {
        int channelNo = param->query.nChannel;
        if (channelNo != 16 && channelNo != 255 && channelNo != -1 && device_get_info(81, &channelNo) != 1) {
            DVR_LOG(LOG_LEVEL_ERROR, kInvalidChannel, "Invalid channel, no = %d", channelNo);
            return failWith(error, kInvalidChannel);
        }
    } else if (type < 1 || type > 17 || type == 14) {
        DVR_LOG(LOG_LEVEL_ERROR, kUnsupported, "Unspported channel subtype:%d", type);
        return failWith(error, kUnsupported);
    }
    auto* channel = newChannel<CDvrSearchChannel>(error, this, *param);
    if (!channel) return nullptr;
    registerSearchChannel(channel);
    bool sent = false;
    const int sub = param->nSubType;
    const int value = param->nRequestValue;
    switch (type) {
    case 0: case 18: sent = sendQueryRecord_comm(this, param->query, value); break;
    case 1: sent = sendQueryLog_comm(this, value, sub, param->pText, param->nTextLength); break;
    case 2: sent = sendQueryChannelName_comm(this); break;
    case 3: sent = sendQueryAlarmInput_comm(this); break;
    case 4: sent = sendQueryAlarmOutput_comm(this); break;
    case 5: sent = sendQueryConfig_comm(this, sub, value); break;
    case 6: sent = sendAlarmQuery_comm(this, param->nValue != 0, 0); break;
    case 7: sent = sendQueryDeviceTime_comm(this); break;
    // The extra value goes out: the sub-key stays 0, the key of the replies.
    case 8: sent = sendQueryProtocol_comm(this, 0, value); break;
    case 9: sent = sendQueryProtocol_comm(this, 1, value); break;
    case 13: sent = sendQueryProtocol_comm(this, 2, value); break;
    case 10: sent = sendQuerySystemInfo_comm(this, sub, value, param->pText, param->nTextLength); break;
    case 11: sent = sendQuerydevstate_comm(this, sub, value); break;
    case 12: sent = sendQueryAlarmState_comm(this, param->nQueryCode, value, param->nValue); break;
    case 15: sent = sendQueryAlarmTrrigerMode_comm(this); break;
    case 16: sent = sendQueryTransCom_comm(this, sub); break;
    case 17: sent = sendTestFunc_comm(this, sub, value, param->pText); break;
    default: break;
    }
    if (sent) return channel;
    DVR_LOG(LOG_LEVEL_ERROR, kSendFailed, "Failed to send message");
    channel->close(channel);
    return failWith(error, kSendFailed);
}

afk_channel_s* CDvrDevice::device_open_upgrade_channel(void* parameters, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    auto* param = static_cast<afk_upgrade_channel_param_s*>(parameters);
    if (param->nUpgradeMode == -1) return nullptr;
    const int mode = param->nUpgradeMode;
    if (mode < 0 || mode > 2) {
        DVR_LOG(LOG_LEVEL_ERROR, kUnsupported, "Unspported channel subtype:%d", mode);
        return failWith(error, kUnsupported);
    }
    auto* channel = newChannel<CDvrUpgradeChannel>(error, this, *param);
    if (!channel) return nullptr;
    if (mode == 2) {
        registerIn(m_lstUpgradeChannels, channel);
        return registerAndSend(channel, &m_lstUpgradeChannels, nullptr, sendTransIPCUpgradeFile_comm(this, param),
                               error);
    }
    SingleSlot& slot = mode == 0 ? m_pUpgradeChannel : m_pImportConfigChannel;
    slot.lock.Write();
    slot.channel = channel;
    slot.lock.UnWrite();
    const bool sent = mode == 0 ? sendUpgradeControl_comm(this, param) : sendImportCfgFile_comm(this);
    return registerAndSend(channel, nullptr, &slot, sent, error);
}

void CDvrDevice::registerSearchChannel(CDvrChannel* channel)
{
    m_lstSearchChannels.lock.Write();
    m_lstSearchChannels.channels.push_back(channel);
    m_lstSearchChannels.lock.UnWrite();
}

CDvrDevice_DDNS::CDvrDevice_DDNS(const afk_dvrdevice_info& info, CTcpSocket* mainSocket, const char* ip, int port,
                                 const char* user, const char* password, DvrDisconnectCallback disconnect,
                                 DvrDeviceEventCallback event, void* manager, int byte24)
    : CDvrDevice(info, mainSocket, ip, port, user, password, disconnect, event, manager, 0, nullptr, 60000, nullptr,
                 byte24)
{
}

afk_channel_s* CDvrDevice_DDNS::device_open_channel(int kind, void* parameters, int* error)
{
    const int opened = device_channel_is_opened(kind, parameters);
    auto* param = static_cast<afk_search_channel_param_s*>(parameters);
    if (kind != 2 || opened || !param || param->nSearchType != 100) return nullptr;
    auto* channel = new (std::nothrow) CDvrSearchChannel_DDNS(this, *param);
    if (!channel) return failWith(error, kNewFailed);
    // Listed before the look-up leaves: its answer may be read before the send returns.
    registerSearchChannel(channel);
    if (sendQueryIPByName_comm(this, param->pText, param->nTextLength)) return channel;
    channel->close(channel);
    return nullptr;
}

void CDvrDevice::registerIn(ChannelList& list, CDvrChannel* channel)
{
    list.lock.Write();
    list.channels.push_back(channel);
    list.lock.UnWrite();
}

afk_channel_s* CDvrDevice::device_open_alarm_channel(void* parameters, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    const auto& param = *static_cast<afk_alarm_channel_param_s*>(parameters);
    if (param.nMode != 0 && param.nMode != 1) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param:%d", param.nMode);
        return failWith(error, static_cast<int>(0x90000001));
    }
    auto* channel = newChannel<CDvrAlarmChannel>(error, this, param);
    if (!channel) return nullptr;
    m_pAlarmChannel.lock.Write();
    m_pAlarmChannel.channel = channel;
    m_pAlarmChannel.lock.UnWrite();
    return registerAndSend(channel, nullptr, &m_pAlarmChannel, sendAlarmQuery_comm(this, false, param.nMode), error);
}

namespace {

// The setting a configuration channel carries, by its sub-type.
struct ConfigDeviceTime {
    int year, month, day, hour, minute, second, extra;
};
struct ConfigRecordState {
    int length;
    int value;
    unsigned char states[256];
};
struct ConfigChannelTitles {
    int channel;
    int flag;
    int items[6];
    char text[120];
};
struct ConfigSetup {
    int type;
    int parameter;
    const void* record;
    int length;
};
struct ConfigForceIFrame {
    int channel;
    int stream;
};

template <class T>
T settingOf(const afk_config_channel_param_s& param)
{
    static_assert(sizeof(T) <= sizeof param.block, "a setting fits the channel's block");
    T value;
    memcpy(&value, param.block, sizeof value);
    return value;
}

bool sendConfiguration(CDvrDevice* device, const afk_config_channel_param_s& param)
{
    switch (param.nConfigType) {
    case 3: return sendSettingAlarm_comm(device, settingOf<afk_alarm_control_info_s>(param));
    case 5: {
        const auto setup = settingOf<ConfigSetup>(param);
        return sendSetupConfig_comm(device, setup.type, setup.parameter, setup.record, setup.length);
    }
    case 6: {
        const auto record = settingOf<ConfigRecordState>(param);
        const int length = record.length < 0 ? 0 : record.length > 256 ? 256 : record.length;
        return sendSetupRecordState_comm(device, record.states, length, record.value);
    }
    case 7: {
        const auto t = settingOf<ConfigDeviceTime>(param);
        return sendSetupDeviceTime_comm(device, t.year, t.month, t.day, t.hour, t.minute, t.second, t.extra);
    }
    case 15: return sendSettingAlarmTrrigerMode_comm(device, settingOf<afk_alarm_trriger_mode_s>(param));
    case 99: return sendLimitFlux_comm(device, settingOf<uint16_t>(param));
    case 100: return sendSetingDecoderAlarm_comm(device, settingOf<afk_decoder_alarm_info_s>(param));
    case 101: {
        const auto titles = settingOf<ConfigChannelTitles>(param);
        return sendSetupChannelOsdString_comm(device, titles.channel, titles.flag, titles.items, titles.text, 120);
    }
    case 102: {
        const auto frame = settingOf<ConfigForceIFrame>(param);
        return sendForceIframe_comm(device, frame.channel, frame.stream);
    }
    default: return false;
    }
}

} // namespace

afk_channel_s* CDvrDevice::device_open_config_channel(void* parameters, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    const auto& param = *static_cast<afk_config_channel_param_s*>(parameters);
    switch (param.nConfigType) {
    case 3: case 5: case 6: case 7: case 15: case 99: case 100: case 101: case 102: break;
    default:
        DVR_LOG(LOG_LEVEL_ERROR, kUnsupported, "Unspported channel type:%d", param.nConfigType);
        return failWith(error, kUnsupported);
    }
    auto* channel = newChannel<CDvrConfigChannel>(error, this, 8, param);
    if (!channel) return nullptr;
    registerIn(m_lstConfigChannels, channel);
    return registerAndSend(channel, &m_lstConfigChannels, nullptr, sendConfiguration(this, param), error);
}

afk_channel_s* CDvrDevice::device_open_capture_channel(void* parameters, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    struct Capture {
        afk_snap_channel_param_s channel;
        afk_snap_request request;
    };
    const auto& param = *static_cast<Capture*>(parameters);
    const int number = param.channel.nChannel;
    m_csCaptureChannels.Read();
    const int slots = static_cast<int>(m_vecCaptureChannels.size());
    m_csCaptureChannels.UnRead();
    if (number < 0 || number >= m_stDeviceInfo.nChannelCount || number >= slots) {
        DVR_LOG(LOG_LEVEL_ERROR, kInvalidChannel, "Invalid param, no:%d, channel:%d, size:%d", number,
                m_stDeviceInfo.nChannelCount, slots);
        return failWith(error, kInvalidChannel);
    }
    auto* channel = newChannel<CDvrSnapChannel>(error, this, param.channel);
    if (!channel) return nullptr;
    if (!channel->HasBuffer()) {
        delete channel;
        return failWith(error, kNewFailed);
    }
    m_csCaptureChannels.Write();
    if (static_cast<size_t>(number) < m_vecCaptureChannels.size()) m_vecCaptureChannels[number] = channel;
    m_csCaptureChannels.UnWrite();
    const bool sent = sendSnap_comm(this, param.request, true);
    if (sent) return channel;
    m_csCaptureChannels.Write();
    if (static_cast<size_t>(number) < m_vecCaptureChannels.size() && m_vecCaptureChannels[number] == channel)
        m_vecCaptureChannels[number] = nullptr;
    m_csCaptureChannels.UnWrite();
    DVR_LOG(LOG_LEVEL_ERROR, kSendFailed, "Failed to send message");
    delete channel;
    return failWith(error, kSendFailed);
}

afk_channel_s* CDvrDevice::device_open_trans_channel(void* parameters, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    const auto& param = *static_cast<afk_trans_channel_param_s*>(parameters);
    const int serial = param.nTransType & 0xFF;
    if (serial != 0 && serial != 1) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param, type:%d", serial);
        return failWith(error, static_cast<int>(0x90000001));
    }
    auto* channel = newChannel<CDvrTransChannel>(error, this, param);
    if (!channel) return nullptr;
    registerIn(m_lstTransChannels, channel);
    return registerAndSend(channel, &m_lstTransChannels, nullptr, sendSettingSerial_comm(this, param), error);
}

afk_channel_s* CDvrDevice::device_open_talk_channel(void* parameters, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    const auto& param = *static_cast<afk_talk_channel_param_s*>(parameters);
    if (!m_stDeviceInfo.nTalkAbility) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NOT_OFFERED), "Invalid param");
        return failWith(error, static_cast<int>(CLIENT_ERR_NOT_OFFERED));
    }
    const int key = param.nTalkValue1;
    auto* channel = newChannel<CDvrTalkChannel>(error, this, param);
    if (!channel) return nullptr;
    m_csTalkChannels.Write();
    if (m_mapTalkChannels.count(key)) {
        m_csTalkChannels.UnWrite();
        delete channel;
        DVR_LOG(LOG_LEVEL_ERROR, kAlreadyOpen, "Channel is already open, no: %d", key);
        return failWith(error, kAlreadyOpen);
    }
    m_mapTalkChannels[key] = channel;
    if (m_nProtocolVersion <= 5) {
        // Sent under the talk lock: a second talk on the key waits, then finds this one.
        const bool sent = sendTalkRequest_comm(this, key, true, param.nTalkValue2, 0);
        if (!sent) m_mapTalkChannels.erase(key);
        m_csTalkChannels.UnWrite();
        if (sent) return channel;
        delete channel;
        DVR_LOG(LOG_LEVEL_ERROR, kSendFailed, "Failed to send message");
        return failWith(error, kSendFailed);
    }
    m_csTalkChannels.UnWrite();
    const int result = channel->channel_open();
    if (result == 0) return channel;
    channel->channel_close();
    delete channel;
    return failWith(error, result);
}

afk_channel_s* CDvrDevice::device_open_user_channel(void* parameters, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    const auto& param = *static_cast<afk_user_channel_param_s*>(parameters);
    auto* channel = newChannel<CDvrUserChannel>(error, this, 12, param);
    if (!channel) return nullptr;
    m_pUserChannel.lock.Write();
    m_pUserChannel.channel = channel;
    m_pUserChannel.lock.UnWrite();
    return registerAndSend(channel, nullptr, &m_pUserChannel,
                           sendUserOperate_comm(this, param.nOperate, param.pText, param.nValue, param.bFlag != 0),
                           error);
}

afk_channel_s* CDvrDevice::device_open_gps_channel(void* parameters, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    const auto& param = *static_cast<afk_gps_open_param*>(parameters);
    const int type = param.channel.nType;
    if (type != 1 && type != 2) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param, type:%d", type);
        return failWith(error, static_cast<int>(0x90000001));
    }
    auto* channel = newChannel<CDvrGpsChannel>(error, this, 18, param.channel);
    if (!channel) return nullptr;
    registerIn(m_lstGpsChannels, channel);
    const bool sent = type == 1 ? sendGpsAlarm_comm(this, param.request) : sendGpsTempHumdity_comm(this, param.request);
    return registerAndSend(channel, &m_lstGpsChannels, nullptr, sent, error);
}

afk_channel_s* CDvrDevice::device_open_request_channel(void* parameters, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    const auto& param = *static_cast<afk_request_channel_param_s*>(parameters);
    auto* channel = newChannel<CRequestChannel>(error, this, param);
    if (!channel) return nullptr;
    registerIn(m_lstRequestChannels, channel);
    return registerAndSend(channel, &m_lstRequestChannels, nullptr,
                           sendRequestPacket_comm(this, param.nRequestType, param.nSequence, param.nArgument,
                                                  param.pData),
                           error);
}

afk_channel_s* CDvrDevice::device_open_new_config_channel(void* parameters, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    const auto& param = *static_cast<afk_newconfig_channel_param_s*>(parameters);
    auto* channel = newChannel<CDvrNewConfigChannel>(error, this, 22, param);
    if (!channel) return nullptr;
    registerIn(m_lstNewConfigChannels, channel);
    return registerAndSend(channel, &m_lstNewConfigChannels, nullptr,
                           sendNewConfigPacket_comm(this, static_cast<int>(param.nSequence),
                                                    static_cast<char*>(param.pData)),
                           error);
}

afk_channel_s* CDvrDevice::device_open_control_channel(void* parameters, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    const auto& param = *static_cast<afk_control_channel_param_s*>(parameters);
    auto* channel = newChannel<CDvrControlChannel>(error, this, 7, param);
    if (!channel) return nullptr;
    // Only device-control requests (sub-type 4) keep their channel for the replies.
    if (param.nType == 4) {
        m_pControlChannel.lock.Write();
        m_pControlChannel.channel = channel;
        m_pControlChannel.lock.UnWrite();
    }
    const bool sent = sendControl_comm(this, param.nChannel, param.nType, param.nParam[0], param.nParam[1],
                                       param.nParam[2], param.nParam[3], param.pText, param.nTextLength);
    if (sent) return channel;
    m_pControlChannel.lock.Write();
    m_pControlChannel.channel = nullptr;
    m_pControlChannel.lock.UnWrite();
    DVR_LOG(LOG_LEVEL_ERROR, kSendFailed, "Failed to send message");
    delete channel;
    return failWith(error, kSendFailed);
}
