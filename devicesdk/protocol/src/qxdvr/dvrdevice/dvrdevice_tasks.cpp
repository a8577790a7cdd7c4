// The re-login of a device whose main link came back: one short step per
// call on the manager's heartbeat thread, the state kept in the device.
#include <cstring>
#include <ctime>
#include <string>

#include "../LoginCredentials.h"
#include "Utils/PasswordUtils.h"
#include "qxdvr/DvrLog.h"
#include "qxdvr/dvrdevice/dvrchannel.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrmediachannel.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"

bool CDvrDevice::sendRelogin(int form)
{
    const unsigned int now = static_cast<unsigned int>(std::time(nullptr));
    int loginTime = static_cast<int>(now);
    device_set_info(35, &loginTime);
    unsigned char packet[512] = {};
    unsigned int extLen = 0;
    void* extra = m_szLoginExtra[0] ? m_szLoginExtra : nullptr;
    if (form == kEncrypted) {
        char user[9];
        char password[9];
        const int userLength = hideCredential(m_szUser, user);
        const int passwordLength = hideCredential(m_szPassword, password);
        build_login_packet(packet, user, password, m_nLoginType, extra, &extLen, static_cast<int>(now), 0,
                           m_nLoginPacketOption, 0, 1, userLength, passwordLength);
        memset(password, 0, sizeof password);
    } else if (form == kDigest) {
        afk_parse_logpacket_info info{};
        CTcpSocket::ReplyCopy challenge = m_pMainSocket->CopyReply();
        if (!parse_login_respond(challenge.bytes, challenge.length, info.stuDevInfo,
                                 &info.nError, &info.nProtocolVer, &info.nExtFlag, &info.nReplyByte1,
                                 &info.nReplyByte20, nullptr, nullptr, nullptr, &info.cloudParam) &&
            info.nError != 13 && info.nError != 14)
            return false;
        const std::string user = m_szUser;
        const std::string ha1 = digestOf(user + ":" + info.cloudParam.szRealm + ":" + m_szPassword, false);
        const std::string response = digestOf(user + ":" + info.cloudParam.szRandom + ":" + ha1, false);
        signed char hidden[64] = {};
        QX_Superencipherment(hidden, reinterpret_cast<unsigned char*>(m_szPassword));
        const std::string second = digestOf(user + ":" + info.cloudParam.szRandom + ":" +
                                                reinterpret_cast<const char*>(hidden),
                                            false);
        const std::string answer = response + second;
        build_login_packet(packet, m_szUser, answer.c_str(), m_nLoginType, extra, &extLen, static_cast<int>(now), 0,
                           m_nLoginPacketOption, 0, 8, -1, -1);
    } else {
        build_login_packet(packet, m_szUser, m_szPassword, m_nLoginType, extra, &extLen, static_cast<int>(now), 0,
                           m_nLoginPacketOption, 0, 0, -1, -1);
    }
    const bool sent = m_pMainSocket->WriteData(reinterpret_cast<char*>(packet), 32 + static_cast<int>(extLen)) >= 0;
    memset(packet, 0, sizeof packet);
    m_nTaskTick = GetTickCountEx();
    return sent;
}

void CDvrDevice::restartStreams()
{
    m_lstMediaChannels.lock.Read();
    for (CDvrChannel* channel : m_lstMediaChannels.channels) {
        auto* media = static_cast<CDvrMediaChannel*>(channel);
        const afk_media_channel_param_s& p = media->GetParam();
        sendMonitor_comm(this, p.nChannelID, p.nStreamType, true, static_cast<int>(p.conn.nNetType),
                         p.conn.nConnectID, p.conn.szLocalIp, p.conn.nLocalPort, 0);
    }
    m_lstMediaChannels.lock.UnRead();
    m_lstPreviewChannels.lock.Read();
    for (CDvrChannel* channel : m_lstPreviewChannels.channels) {
        auto* preview = static_cast<CDvrPreviewChannel*>(channel);
        int number = 0, type = 0;
        preview->GetPreviewType(&number, &type);
        const afk_media_channel_param_s& p = preview->GetParam();
        sendPreview_comm(this, type, number, true, static_cast<int>(p.conn.nNetType), p.conn.nConnectID,
                         p.conn.szLocalIp, p.conn.nLocalPort, 0);
    }
    m_lstPreviewChannels.lock.UnRead();
    m_nLinkState = 0;
    TellLinkBack();
}

void CDvrDevice::reloginAccepted()
{
    m_pMainSocket->m_bSend = 1;
    m_nConnectionIdValue = (m_nConnectionIdValue + 1) % 255;
    if (m_nConnectionIdValue == 0) m_nConnectionIdValue = 1;
    m_csServiceMethods.Write();
    m_mapServiceMethods.clear();
    m_csServiceMethods.UnWrite();
    m_csConfigMembers.Write();
    m_lstConfigMembers.clear();
    m_csConfigMembers.UnWrite();
    int session = static_cast<int>(dvrproto::getLe32(m_pMainSocket->CopyReply().bytes + 16));
    device_set_info(5, &session);
}

// Reconnects the sub-links of an older device one per call; true when done.
bool CDvrDevice::reconnectSubLinks()
{
    m_csSubSockets.Read();
    auto listed = [&](CTcpSocket* socket) {
        for (CTcpSocket* s : m_lstSubSockets)
            if (s == socket) return true;
        return false;
    };
    auto next = [&](CTcpSocket* socket) -> CTcpSocket* {
        for (auto it = m_lstSubSockets.begin(); it != m_lstSubSockets.end(); ++it)
            if (*it == socket) return ++it == m_lstSubSockets.end() ? nullptr : *it;
        return nullptr;
    };
    bool done = false;
    while (!done) {
        if (m_pTaskSubSocket && !listed(m_pTaskSubSocket))
            m_pTaskSubSocket = m_lstSubSockets.empty() ? nullptr : m_lstSubSockets.front();
        if (!m_pTaskSubSocket) {
            done = true;
            break;
        }
        if (m_nSubLinkState == 4) {
            const bool answered = WaitForSingleObjectEx(m_pTaskSubSocket->m_hReplyEvent, 0) == 0;
            const unsigned int wait = static_cast<unsigned int>(m_stStartConnectBlock.nLoginWait);
            if (!answered && GetTickCountEx() - m_nTaskTick < wait) break;
            if (!answered)
                DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010014), "Reconnect sub connection timeout(%d)", wait);
            ResetEventEx(m_pTaskSubSocket->m_hReplyEvent);
            m_pTaskSubSocket = next(m_pTaskSubSocket);
            m_nSubLinkState = 3;
            continue;
        }
        if (m_pTaskSubSocket->ConnectSubConn(nullptr, 0) < 0 || !m_pTaskSubSocket->GetIsOnline()) break;
        m_pTaskSubSocket->m_bSend = 1;
        sendSubLinkHeader(m_pTaskSubSocket, static_cast<uint32_t>(m_pTaskSubSocket->m_nConnId));
        if (m_pMainSocket->ReplyByte(9) == 8) {
            m_nTaskTick = GetTickCountEx();
            m_nSubLinkState = 4;
            continue;
        }
        m_pTaskSubSocket = next(m_pTaskSubSocket);
    }
    m_csSubSockets.UnRead();
    return done;
}

void CDvrDevice::ExecuteAllTask()
{
    if (m_nLinkState == 0 || !m_pMainSocket) return;
    const bool encrypted = m_nLoginReplyValue78 != 0 || !DvrPlainLoginFallbackAllowed();
    for (;;) {
        switch (m_nSubLinkState) {
        case 0:
            sendRelogin(encrypted ? kEncrypted : kPlain);
            m_nSubLinkState = 1;
            return;
        case 1: {
            if (WaitForSingleObjectEx(m_pMainSocket->m_hReplyEvent, 0) != 0) {
                const unsigned int wait = static_cast<unsigned int>(m_stStartConnectBlock.nLoginWait);
                // Devices logged in at once wait 0: the reply is due by the next step.
                if (GetTickCountEx() - m_nTaskTick < wait) return;
                DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010014), "Reconnect device timeout(%d)", wait);
                m_nSubLinkState = 0;
                m_pMainSocket->Disconnect(); // its own reconnection starts again
                m_nLinkState = 0;
                return;
            }
            ResetEventEx(m_pMainSocket->m_hReplyEvent);
            m_nSubLinkState = 2;
            continue;
        }
        case 2: {
            // A copy: the device may send more while it is read.
            const CTcpSocket::ReplyCopy answer = m_pMainSocket->CopyReply();
            const unsigned char* reply = answer.bytes;
            if (reply[8] != 0) {
                const int e = reply[9];
                if (e == 0 || e == 1) {
                    int code = e + 1;
                    if (m_cbDeviceEvent) m_cbDeviceEvent(this, 8, &code, m_pUserData);
                    int down = 0;
                    device_set_info(17, &down);
                    DVR_LOG(LOG_LEVEL_ERROR, 0, "Test, login return password error, set flag 1");
                    int refused = 1;
                    device_set_info(90, &refused);
                } else if (e == 14 && m_nLoginReplyValue78 != 0) {
                    if (!sendRelogin(kDigest)) {
                        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010015),
                                "Failed to parse login response in reconnect fun.");
                        int code = e + 1;
                        if (m_cbDeviceEvent) m_cbDeviceEvent(this, 8, &code, m_pUserData);
                        m_nLinkState = 0;
                        return;
                    }
                    m_nSubLinkState = 1;
                } else {
                    m_nSubLinkState = 0;
                }
                return;
            }
            reloginAccepted();
            if (m_nProtocolVersion >= 6) {
                m_nLinkState = 0;
                markChannelsForReopen();
                TellLinkBack();
                m_nSubLinkState = 10;
                return;
            }
            m_csSubSockets.Read();
            for (CTcpSocket* socket : m_lstSubSockets) socket->CloseSubConn();
            m_pTaskSubSocket = m_lstSubSockets.empty() ? nullptr : m_lstSubSockets.front();
            m_csSubSockets.UnRead();
            m_nSubLinkState = 3;
            continue;
        }
        case 3:
        case 4:
            if (!reconnectSubLinks()) return;
            m_nSubLinkState = 5;
            continue;
        case 5:
            restartStreams();
            m_nSubLinkState = 0;
            return;
        default:
            DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010016), "Unknown state type:%d", m_nSubLinkState.load());
            return;
        }
    }
}
