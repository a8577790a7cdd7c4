// Newer devices (protocol 6 and above) give each channel whose sub-connection
// was lost, or whose device logged in again, a new sub-connection one channel
// at a time: the manager obtains the new connection id from the device, the
// task reconnects the socket, acknowledges it and restarts the stream. One
// short step per call on the manager's heartbeat thread.
#include <algorithm>

#include "devicesdk/LoginSdk.h"
#include "qxdvr/DvrLog.h"
#include "qxdvr/Net/TcpSocket.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrdownloadchannel.h"
#include "qxdvr/dvrdevice/dvrmediachannel.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

namespace {

enum DynamicStep { kAwaitId = 8, kIdle = 10, kReconnect = 11, kAwaitAck = 12, kRestore = 13 };

afk_connect_param_t connOf(CDvrChannel* channel)
{
    if (auto* download = dynamic_cast<CDvrDownLoadChannel*>(channel)) return download->GetParam().conn;
    return static_cast<CDvrMediaChannel*>(channel)->GetParam().conn;
}

bool listed(const std::list<CDvrChannel*>& channels, const void* channel)
{
    return std::find(channels.begin(), channels.end(), channel) != channels.end();
}

} // namespace

void CDvrDevice::markChannelsForReopen()
{
    for (ChannelList* list : {&m_lstMediaChannels, &m_lstDownloadChannels}) {
        list->lock.Read();
        for (CDvrChannel* channel : list->channels) channel->SetReopenMark(true);
        list->lock.UnRead();
    }
}

bool CDvrDevice::findLostChannel(ChannelList& list)
{
    list.lock.Read();
    CDvrChannel* found = nullptr;
    for (CDvrChannel* channel : list.channels) {
        auto* socket = static_cast<CTcpSocket*>(channel->GetSubSocket());
        if (socket && (!socket->GetIsOnline() || channel->HasReopenMark())) {
            found = channel;
            break;
        }
    }
    if (found) {
        const afk_connect_param_t& conn = connOf(found);
        m_stDynamicTask.nChannel = static_cast<int>(conn.nConnectID);
        m_stDynamicTask.nChannelKind = conn.nSubConnKind;
        m_stDynamicTask.pChannel = found;
        m_stDynamicTask.pSocket = found->GetSubSocket();
    }
    list.lock.UnRead();
    return found != nullptr;
}

void CDvrDevice::restoreChannel()
{
    const int kind = m_stDynamicTask.nChannelKind;
    ChannelList& list = kind == 1 ? m_lstMediaChannels : m_lstDownloadChannels;
    if (kind != 1 && kind != 3 && kind != 4) return;
    list.lock.Read();
    auto* channel = static_cast<CDvrChannel*>(m_stDynamicTask.pChannel);
    if (listed(list.channels, channel)) {
        if (kind == 1) {
            const afk_media_channel_param_s& p = static_cast<CDvrMediaChannel*>(channel)->GetParam();
            sendMonitor_comm(this, p.nChannelID, p.nStreamType, true, static_cast<int>(p.conn.nNetType),
                             p.conn.nConnectID, p.conn.szLocalIp, p.conn.nLocalPort, 0);
        } else {
            auto* download = static_cast<CDvrDownLoadChannel*>(channel);
            const afk_download_channel_param_s p = download->GetParam();
            sendDownload_dvr2(this, p.info, true, p.nIsTime, p.conn.nConnectID, p.nDownload != 0, 0, 0, 0, nullptr,
                              0);
            if (kind == 3) {
                afk_playspeed_control_param_s speed = download->GetSpeed();
                speed.nConnectID = p.conn.nConnectID;
                sendPlaySpeed_control_dvr2(this, &speed);
            }
        }
        channel->SetReopenMark(false);
        --m_nSubDisconnectCount;
        TellChannelLink(channel, 1, kind == 1 ? 1 : 3);
    }
    list.lock.UnRead();
}

int CDvrDevice::ExecuteDynamicTask()
{
    if (m_nLinkState == 1) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param");
        return 0;
    }
    if (!m_pMainSocket || !m_pMainSocket->GetIsOnline()) {
        DVR_LOG(LOG_LEVEL_DEBUG, 0, "Invalid param");
        return 0;
    }
    if (m_nLoginType == CLIENT_LOGIN_TYPE_SERVER_CONNECTION || m_nLoginType == CLIENT_LOGIN_TYPE_MULTICAST ||
        m_nLoginType == CLIENT_LOGIN_TYPE_UDP) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Not support speccap:%d", m_nLoginType.load());
        return 0;
    }
    if (m_nSubDisconnectCount <= 0) {
        DVR_LOG(LOG_LEVEL_DEBUG, 0, "Invalid param");
        return 0;
    }
    if (m_nSubLinkState < kAwaitId || m_nSubLinkState > kRestore) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010016), "Invalid task type:%d", m_nSubLinkState.load());
        return 0;
    }
    auto idle = [this] {
        m_nDynamicTaskValue = 0;
        m_nSubLinkState = kIdle;
        return 0;
    };
    auto socketListed = [this] {
        const auto* socket = static_cast<CTcpSocket*>(m_stDynamicTask.pSocket);
        return socket && std::find(m_lstSubSockets.begin(), m_lstSubSockets.end(), socket) != m_lstSubSockets.end();
    };
    const unsigned int wait = static_cast<unsigned int>(m_stStartConnectBlock.nLoginWait);
    for (;;) {
        switch (m_nSubLinkState) {
        case kIdle:
            if (!findLostChannel(m_lstMediaChannels) && !findLostChannel(m_lstDownloadChannels)) return 0;
            m_nDynamicTaskValue = 0;
            m_nSubLinkState = kAwaitId;
            return 2;
        case kAwaitId: {
            if (m_nDynamicTaskValue == 0) return 3;
            m_csSubSockets.Read();
            const bool known = socketListed();
            m_csSubSockets.UnRead();
            if (!known) return idle();
            m_nSubLinkState = kReconnect;
            static_cast<CTcpSocket*>(m_stDynamicTask.pSocket)->CloseSubConn();
            continue;
        }
        case kReconnect: {
            m_csSubSockets.Read();
            auto* socket = static_cast<CTcpSocket*>(m_stDynamicTask.pSocket);
            if (!socketListed()) {
                m_csSubSockets.UnRead();
                return idle();
            }
            if (socket->ConnectSubConn(nullptr, 0) >= 0 && socket->GetIsOnline()) {
                socket->m_bSend = 1;
                sendSubChannelAck(socket, m_stDynamicTask.nNewConnectID);
                m_nTaskTick = GetTickCountEx();
                m_nSubLinkState = kAwaitAck;
            }
            m_csSubSockets.UnRead();
            return 0;
        }
        case kAwaitAck: {
            m_csSubSockets.Read();
            auto* socket = static_cast<CTcpSocket*>(m_stDynamicTask.pSocket);
            if (!socketListed()) {
                m_csSubSockets.UnRead();
                return idle();
            }
            const bool answered = WaitForSingleObjectEx(socket->m_hReplyEvent, 0) == 0;
            if (answered) ResetEventEx(socket->m_hReplyEvent);
            m_csSubSockets.UnRead();
            if (answered) {
                m_nSubLinkState = kRestore;
                continue;
            }
            // The channel stays lost or marked, so it is taken again.
            if (GetTickCountEx() - m_nTaskTick >= wait) return idle();
            return 0;
        }
        case kRestore:
            restoreChannel();
            return idle();
        default: return 0;
        }
    }
}
