// Connecting a link, directly or through a SOCKS5 proxy (RFC 1928, user and
// password authentication by RFC 1929).
#include <cstring>

#include "qxdvr/DvrLog.h"
#include "qxdvr/Net/TcpSocket.h"

namespace {

const int kWaitFailed = static_cast<int>(0x90002001);
const int kInvalidAddress = static_cast<int>(0x90002016);
const int kUnsupportedReply = static_cast<int>(0x90004005);
const int kBadReply = static_cast<int>(0x90004006);
const int kConnectFailed = static_cast<int>(0x9001000d);
const int kSocks5Failed = static_cast<int>(0x90010018);
const int kBadProxyUser = static_cast<int>(0x90010019);
const size_t kMaxAuthField = 127;

} // namespace

int CTcpSocket::ConnectHost(const char* ip, int port, int timeoutMs)
{
    forgetLoginFault();
    if (!m_bProxy) {
        recordPeer(ip, port);
        return Connect(ip, port, timeoutMs);
    }
    if (m_proxyInfo.szProxyIp[0] == '\0') {
        DVR_LOG(LOG_LEVEL_ERROR, kInvalidAddress, "Invalid IP address");
        return -1;
    }
    if (ip) {
        std::memset(m_proxyInfo.szDestHost, 0, sizeof m_proxyInfo.szDestHost);
        std::strncpy(m_proxyInfo.szDestHost, ip, sizeof m_proxyInfo.szDestHost - 1);
    }
    m_proxyInfo.nDestPort = static_cast<uint16_t>(port);
    recordPeer(m_proxyInfo.szProxyIp, m_proxyInfo.nProxyPort);
    m_nSocks5Stage = 0;
    if (Connect(m_proxyInfo.szProxyIp, m_proxyInfo.nProxyPort, timeoutMs) != 0) {
        DVR_LOG(LOG_LEVEL_ERROR, kConnectFailed, "Failed to connect host, ip:%s, port:%d, timeout:%d",
                m_proxyInfo.szProxyIp, m_proxyInfo.nProxyPort, timeoutMs);
        return -1;
    }
    if (Socks5_send_data(timeoutMs) != 0) {
        DVR_LOG(LOG_LEVEL_ERROR, kSocks5Failed, "Failed to send socket 5 data");
        Close();
        return -1;
    }
    return 1;
}

int CTcpSocket::takeProxyReply(unsigned char* buffer, int length)
{
    const int expected = m_nSocks5Stage == 2 ? 10 : 2;
    if (length != expected) return length;
    std::memcpy(m_socks5Reply, buffer, static_cast<size_t>(expected));
    SetEventEx(m_hProxyEvent);
    return 0;
}

// Sends one handshake message and waits for the proxy's reply in m_socks5Reply.
int CTcpSocket::socks5Exchange(const unsigned char* request, int length, int timeoutMs)
{
    ResetEventEx(m_hProxyEvent);
    QXTools::CReferableObj<CAutoBuffer> buffer =
        CAutoBuffer::CreateBuffer(length, reinterpret_cast<const char*>(request));
    if (!buffer || Send(0, buffer) < 0) return -1;
    const int waited = WaitForSingleObjectEx(m_hProxyEvent, static_cast<unsigned int>(timeoutMs));
    if (waited != 0) {
        DVR_LOG(LOG_LEVEL_ERROR, kWaitFailed, "Wait for response error, ret:%d", waited);
        return -1;
    }
    return 0;
}

int CTcpSocket::Socks5_send_data(int timeoutMs)
{
    if (!m_bProxy) {
        DVR_LOG(LOG_LEVEL_ERROR, kSocks5Failed, "Failed to send socket5 data for not support.");
        return -1;
    }
    m_nSocks5Stage = 0;
    const unsigned char greeting[4] = {5, 2, 0, 2};
    if (socks5Exchange(greeting, 4, timeoutMs) != 0) return -1;
    if (m_socks5Reply[0] != 5 || (m_socks5Reply[1] != 0 && m_socks5Reply[1] != 2)) {
        DVR_LOG(LOG_LEVEL_ERROR, kUnsupportedReply, "Unsupported receive type:%d", m_socks5Reply[0]);
        return -1;
    }
    if (m_socks5Reply[1] == 2) {
        m_nSocks5Stage = 1;
        const char* user = m_proxyInfo.szProxyUser;
        const char* password = m_proxyInfo.szProxyPassword;
        if (user[0] == '\0' || password[0] == '\0') {
            // Only whether each is empty: a proxy credential never reaches the log.
            DVR_LOG(LOG_LEVEL_ERROR, kBadProxyUser, "Invalid user or password, user:%s, password:%s",
                    user[0] ? "set" : "empty", password[0] ? "set" : "empty");
            return -1;
        }
        const size_t userLen = strnlen(user, kMaxAuthField);
        const size_t passwordLen = strnlen(password, kMaxAuthField);
        unsigned char auth[3 + 2 * kMaxAuthField];
        size_t n = 0;
        auth[n++] = 1;
        auth[n++] = static_cast<unsigned char>(userLen);
        std::memcpy(auth + n, user, userLen);
        n += userLen;
        auth[n++] = static_cast<unsigned char>(passwordLen);
        std::memcpy(auth + n, password, passwordLen);
        n += passwordLen;
        const int sent = socks5Exchange(auth, static_cast<int>(n), timeoutMs);
        std::memset(auth, 0, sizeof auth);
        if (sent != 0) return -1;
        if (m_socks5Reply[1] != 0) {
            DVR_LOG(LOG_LEVEL_ERROR, kBadReply, "Invalid header format");
            return -1;
        }
    }
    m_nSocks5Stage = 2;
    const size_t hostLen = strnlen(m_proxyInfo.szDestHost, sizeof m_proxyInfo.szDestHost);
    if (hostLen == 0 || m_proxyInfo.nDestPort == 0) {
        DVR_LOG(LOG_LEVEL_ERROR, kInvalidAddress, "Invalid ip or port");
        return -1;
    }
    unsigned char connect[5 + sizeof m_proxyInfo.szDestHost + 2] = {5, 1, 0, 3, static_cast<unsigned char>(hostLen)};
    std::memcpy(connect + 5, m_proxyInfo.szDestHost, hostLen);
    connect[5 + hostLen] = static_cast<unsigned char>(m_proxyInfo.nDestPort >> 8);
    connect[6 + hostLen] = static_cast<unsigned char>(m_proxyInfo.nDestPort & 0xFF);
    if (socks5Exchange(connect, static_cast<int>(7 + hostLen), timeoutMs) != 0) return -1;
    if (m_socks5Reply[1] != 0) {
        DVR_LOG(LOG_LEVEL_ERROR, kBadReply, "Invalid header ack format");
        return -1;
    }
    m_nSocks5Stage = 3;
    return 0;
}
