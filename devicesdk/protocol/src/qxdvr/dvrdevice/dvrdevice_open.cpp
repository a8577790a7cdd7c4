// Opening channels: refuse a second channel of the same identity, create the
// channel, register it, then send its starting request or let it open itself;
// a channel that failed to start is never left registered.
#include <unistd.h>

#include <new>

#include "qxdvr/DvrLog.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrdownloadchannel.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrdevice/dvrmediachannel.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrsearchchannel.h"
#include "qxdvr/dvrdevice/dvrstatiscchannel.h"
#include "qxdvr/dvrdevice/dvrupgradechannel.h"

namespace {

const int kAlreadyOpen = static_cast<int>(0x90001003);
const int kUnsupported = static_cast<int>(0x90001004);
const int kInvalidChannel = static_cast<int>(0x90001002);
const int kNewFailed = static_cast<int>(0x90000002);
const int kSendFailed = static_cast<int>(0x90002008);
const int kNotOffered = static_cast<int>(0x8000004f);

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
    case 23: return device_open_jsonsearchpic_channel(parameters, error);
    case 20: case 28: case 43: case 44: case 62: case 65: return device_open_json_channel(kind, parameters, error);
    case 21: case 32: case 33: case 36: return device_open_load_picture_channel(kind, parameters, error);
    case 50: case 52: case 53: case 60: return device_open_asyn_json_query_channel(kind, parameters, error);
    default:
        if (!isUnsupportedKind(kind) && kind >= 24) return device_open_attach_channel(kind, parameters, error);
        // The other kinds open through the request families' builders,
        // which this build does not have yet.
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
        if (m_pMainSocket && m_pMainSocket->m_replyArea[9] != 8) param->bWait = 0;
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
    if (!m_stDeviceInfo.bByte1Set) return failWith(error, kNotOffered);
    auto* channel = newChannel<CDvrPreviewChannel>(error, this, *static_cast<afk_media_channel_param_s*>(parameters));
    if (!channel) return nullptr;
    return registerAndOpen(channel, m_lstPreviewChannels, error);
}

afk_channel_s* CDvrDevice::device_open_download_channel(void* parameters, int* error)
{
    if (!parameters) return failWith(error, static_cast<int>(0x90000001));
    auto* param = static_cast<afk_download_channel_param_s*>(parameters);
    int channelNo = static_cast<int>(param->info.ch);
    if (device_get_info(81, &channelNo) != 1) {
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
    } else if (type != 1) {
        // The device queries beyond records and the log are built by the
        // request families, which this build does not have yet.
        DVR_LOG(LOG_LEVEL_ERROR, kUnsupported, "Unspported channel subtype:%d", type);
        return failWith(error, kUnsupported);
    }
    auto* channel = newChannel<CDvrSearchChannel>(error, this, *param);
    if (!channel) return nullptr;
    registerSearchChannel(channel);
    const bool sent = type == 1 ? sendQueryLog_comm(this, param->nRequestValue, param->nSubType, nullptr, 0)
                                : sendQueryRecord_comm(this, param->query, param->nRequestValue);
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
    if (param->nUpgradeMode != 0) {
        // Configuration import and camera upgrades are built by the request
        // families, which this build does not have yet.
        DVR_LOG(LOG_LEVEL_ERROR, kUnsupported, "Unspported channel subtype:%d", param->nUpgradeMode);
        return failWith(error, kUnsupported);
    }
    auto* channel = newChannel<CDvrUpgradeChannel>(error, this, *param);
    if (!channel) return nullptr;
    m_pUpgradeChannel.lock.Write();
    m_pUpgradeChannel.channel = channel;
    m_pUpgradeChannel.lock.UnWrite();
    return registerAndSend(channel, nullptr, &m_pUpgradeChannel, sendUpgradeControl_comm(this, param), error);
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
    if (kind != 2 || opened || !param || param->nSearchType != 100 ||
        !sendQueryIPByName_comm(this, param->pText, param->nTextLength))
        return nullptr;
    auto* channel = new (std::nothrow) CDvrSearchChannel_DDNS(this, *param);
    if (!channel) return failWith(error, kNewFailed);
    registerSearchChannel(channel);
    return channel;
}
