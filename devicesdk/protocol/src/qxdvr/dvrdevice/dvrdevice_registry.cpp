// The device's registry of open channels: one container per kind, each with
// its own lock; lookups add a reference for the caller while the lock holds.
#include <cstring>

#include "qxdvr/DvrLog.h"
#include "qxdvr/dvrdevice/dvrchannel.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrdownloadchannel.h"
#include "qxdvr/dvrdevice/dvrmediachannel.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrdevice/dvrsearchchannel.h"
#include "qxdvr/dvrdevice/dvrupgradechannel.h"

namespace {

void logUnsupported(int kind)
{
    DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90001004), "Unspported channel type:%d", kind);
}

bool isJsonKind(int kind)
{
    return kind == 20 || kind == 28 || kind == 43 || kind == 44 || kind == 62 || kind == 65;
}

bool isQueryKind(int kind)
{
    return kind == 50 || kind == 52 || kind == 53 || kind == 60;
}

} // namespace

bool CDvrDevice::isUnsupportedKind(int kind) const
{
    switch (kind) {
    case 13: case 14: case 15: case 16: case 29: case 39: case 46: case 48: case 67: return true;
    default: return kind < 1 || kind > 68;
    }
}

CDvrDevice::ChannelList* CDvrDevice::listForKind(int kind)
{
    switch (kind) {
    case 1: return &m_lstMediaChannels;
    case 2: return &m_lstSearchChannels;
    case 3: case 34: return &m_lstDownloadChannels;
    case 5: return &m_lstPreviewChannels;
    case 8: return &m_lstConfigChannels;
    case 10: return &m_lstTransChannels;
    case 18: return &m_lstGpsChannels;
    case 19: return &m_lstRequestChannels;
    case 22: return &m_lstNewConfigChannels;
    case 23: return &m_lstJsonSearchPicChannels;
    default: break;
    }
    if (isJsonKind(kind)) return &m_lstJsonChannels;
    if (isQueryKind(kind)) return &m_lstAsynQueryChannels;
    if (!isUnsupportedKind(kind) && kind >= 21) return &m_lstAttachChannels;
    return nullptr;
}

template <class Match>
CDvrChannel* CDvrDevice::findIn(ChannelList& list, Match match)
{
    CDvrChannel* found = nullptr;
    list.lock.Read();
    for (CDvrChannel* channel : list.channels) {
        if (!match(channel)) continue;
        found = channel;
        found->channel_addRef();
        break;
    }
    list.lock.UnRead();
    return found;
}

CDvrChannel* CDvrDevice::takeFrom(SingleSlot& slot)
{
    slot.lock.Read();
    CDvrChannel* channel = slot.channel;
    if (channel) channel->channel_addRef();
    slot.lock.UnRead();
    return channel;
}

CDvrChannel* CDvrDevice::device_get_channel(int kind, unsigned int index, unsigned int subIndex)
{
    if (isUnsupportedKind(kind)) {
        logUnsupported(kind);
        return nullptr;
    }
    switch (kind) {
    case 4:
        if (index == 0) return takeFrom(m_pUpgradeChannel);
        if (index == 1) return takeFrom(m_pImportConfigChannel);
        if (index != 2) return nullptr;
        return findIn(m_lstUpgradeChannels,
                      [&](CDvrChannel* c) { return c->MatchesKey(kind, index, subIndex); });
    case 6: return takeFrom(m_pAlarmChannel);
    case 7: return takeFrom(m_pControlChannel);
    case 9: return takeFrom(m_pStatiscChannel);
    case 12: return takeFrom(m_pUserChannel);
    case 11: {
        CDvrChannel* found = nullptr;
        m_csTalkChannels.Read();
        auto entry = m_mapTalkChannels.find(static_cast<int>(index));
        if (entry != m_mapTalkChannels.end() && entry->second) {
            found = entry->second;
            found->channel_addRef();
        }
        m_csTalkChannels.UnRead();
        return found;
    }
    case 17: {
        CDvrChannel* found = nullptr;
        m_csCaptureChannels.Read();
        if (index < m_vecCaptureChannels.size() && m_vecCaptureChannels[index]) {
            found = m_vecCaptureChannels[index];
            found->channel_addRef();
        }
        m_csCaptureChannels.UnRead();
        return found;
    }
    default: break;
    }
    ChannelList* list = listForKind(kind);
    if (!list) return nullptr;
    return findIn(*list, [&](CDvrChannel* c) {
        // Lists shared by several kinds match the kind as well, except the
        // download list, where kind 3 and 34 answer the same lookup.
        if (list != &m_lstDownloadChannels && (isJsonKind(kind) || list == &m_lstAttachChannels) &&
            c->GetChannelType() != kind)
            return false;
        return c->MatchesKey(kind, index, subIndex);
    });
}

CDvrChannel* CDvrDevice::channelByTransaction(ChannelList& list, int id)
{
    return findIn(list, [&](CDvrChannel* channel) { return channel->CarriesTransaction(id); });
}

CDvrChannel* CDvrDevice::GetPlaybackChannel(int id) { return channelByTransaction(m_lstDownloadChannels, id); }
CDvrChannel* CDvrDevice::GetMonitorChannel(int id) { return channelByTransaction(m_lstMediaChannels, id); }
CDvrChannel* CDvrDevice::GetPreviewChannel(int id) { return channelByTransaction(m_lstPreviewChannels, id); }

void CDvrDevice::device_remove_channel(CDvrChannel* channel)
{
    if (!channel) return;
    const int kind = channel->GetChannelType();
    if (kind >= 13 && kind <= 15) return;
    if (isUnsupportedKind(kind)) {
        logUnsupported(kind);
        return;
    }
    auto clearIf = [](SingleSlot& slot, CDvrChannel* which) {
        slot.lock.Write();
        if (!which || slot.channel == which) slot.channel = nullptr;
        slot.lock.UnWrite();
    };
    switch (kind) {
    case 4:
        clearIf(m_pUpgradeChannel, channel);
        clearIf(m_pImportConfigChannel, channel);
        break;
    case 6: clearIf(m_pAlarmChannel, nullptr); return;
    case 9: clearIf(m_pStatiscChannel, nullptr); return;
    case 12: clearIf(m_pUserChannel, nullptr); return;
    case 7:
        if (channel->MatchesKey(7, 4, 0)) clearIf(m_pControlChannel, nullptr);
        return;
    case 11:
        m_csTalkChannels.Write();
        for (auto it = m_mapTalkChannels.begin(); it != m_mapTalkChannels.end(); ++it)
            if (it->second == channel) {
                m_mapTalkChannels.erase(it);
                break;
            }
        m_csTalkChannels.UnWrite();
        return;
    case 17:
        m_csCaptureChannels.Write();
        for (CDvrChannel*& slot : m_vecCaptureChannels)
            if (slot == channel) slot = nullptr;
        m_csCaptureChannels.UnWrite();
        return;
    default: break;
    }
    ChannelList* list = kind == 4 ? &m_lstUpgradeChannels : listForKind(kind);
    if (!list) return;
    list->lock.Write();
    list->channels.remove(channel);
    list->lock.UnWrite();
}

int CDvrDevice::device_channel_is_opened(int kind, void* parameters)
{
    if (!parameters && kind != 6 && kind != 9 && kind != 12) return 0;
    unsigned int index = 0;
    unsigned int subIndex = 0;
    switch (kind) {
    case 1:
    case 5: index = static_cast<unsigned int>(static_cast<afk_media_channel_param_s*>(parameters)->nChannelID); break;
    case 2: {
        const auto* p = static_cast<afk_search_channel_param_s*>(parameters);
        index = static_cast<unsigned int>(p->nSearchType);
        subIndex = static_cast<unsigned int>(p->nSubType);
        break;
    }
    case 3:
    case 34: subIndex = static_cast<afk_download_channel_param_s*>(parameters)->info.ch; break;
    case 4: {
        const auto* p = static_cast<afk_upgrade_channel_param_s*>(parameters);
        index = static_cast<unsigned int>(p->nUpgradeMode);
        subIndex = static_cast<unsigned int>(p->nPacketValue);
        break;
    }
    case 6:
    case 9:
    case 12:
    case 16: break;
    case 7:
        if (static_cast<afk_control_channel_param_s*>(parameters)->nType != 4) return 0;
        index = 4;
        break;
    case 8: index = static_cast<unsigned int>(static_cast<afk_config_channel_param_s*>(parameters)->nConfigType); break;
    case 17: index = static_cast<unsigned int>(static_cast<afk_snap_channel_param_s*>(parameters)->nChannel); break;
    case 11: index = static_cast<unsigned int>(static_cast<afk_talk_channel_param_s*>(parameters)->nTalkValue1); break;
    case 18: index = static_cast<unsigned int>(static_cast<afk_gps_channel_param_s*>(parameters)->nType); break;
    case 10: {
        // Serial-port type in the low half, port number in the high half.
        int type = 0, selector = 0, port = 0;
        CDvrTransChannel::ParseParam(static_cast<afk_trans_channel_param_s*>(parameters)->nTransType, type, selector,
                                     port);
        const uint32_t key = static_cast<uint32_t>(type | port << 16);
        bool found = false;
        m_lstTransChannels.lock.Read();
        for (CDvrChannel* channel : m_lstTransChannels.channels)
            found = found || channel->MatchesKey(10, key, 0xFFFFFFFFu);
        m_lstTransChannels.lock.UnRead();
        return found ? 1 : 0;
    }
    case 13:
    case 14:
    case 15: logUnsupported(kind); return 0;
    default: return 0; // channels that may be open many times at once
    }
    CDvrChannel* channel = device_get_channel(kind, index, subIndex);
    if (!channel) return 0;
    channel->channel_decRef();
    return 1;
}

int CDvrDevice::device_sendspecialpacket(int which, void* parameters)
{
    if (which == 2) {
        if (m_stKeepAlive[0] && m_pMainSocket) {
            unsigned char packet[32] = {};
            packet[0] = dvrproto::kHeartbeat;
            sendcammand_dvr2(this, packet, sizeof packet);
        }
        return 0;
    }
    if (which != 1) {
        logUnsupported(which);
        return 0;
    }
    struct Group {
        afk_channel_connect_handle_param* records;
        int count;
        unsigned char stop;
    };
    const auto* group = static_cast<Group*>(parameters);
    if (!group || !group->records || group->count <= 0) return 0;
    for (int i = 0; i < group->count; ++i) {
        auto* media = static_cast<CDvrMediaChannel*>(group->records[i].pMediaChannel);
        if (!media) continue;
        if (!group->stop && media->GetNetType() != 0) {
            DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000200a), "Unsupport net type, %d", media->GetNetType());
            return 0;
        }
        group->records[i].nConnectID = media->GetConnectID();
        group->records[i].nConnTag = media->GetConnTag();
    }
    if (!sendMonitor_comm_multirealplay(this, group->records, group->count, group->stop == 0)) return 0;
    for (int i = 0; i < group->count; ++i)
        if (auto* media = static_cast<CDvrMediaChannel*>(group->records[i].pMediaChannel))
            media->SetStopped(group->stop ? 1 : 0);
    return 1;
}
