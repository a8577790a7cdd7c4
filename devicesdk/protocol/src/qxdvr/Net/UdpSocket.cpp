#include "qxdvr/Net/UdpSocket.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "Platform/AutoBuffer.h"
#include "qxdvr/DvrLog.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "devicesdk/SdkCodes.h"

namespace dvrnet {

namespace {

int extensionUnit(uint32_t extension, int fixed)
{
    // A header and extension of 51200 bytes or more is refused by every reader.
    if (extension >= static_cast<uint32_t>(kMaxUnitLength - 32)) return -1;
    return static_cast<int>(extension) + fixed;
}

} // namespace

int udpUnitLength(const unsigned char* at, int held)
{
    if (held < 32) return 0;
    if (memcmp(at + 4, "QXIP", 4) == 0) return extensionUnit(dvrproto::getLe32(at + 16), 32);
    if (held < 40) return 0;
    return extensionUnit(dvrproto::getLe32(at + 12), 40);
}

int multicastUnitLength(const unsigned char* at, int held)
{
    if (held < 8) return 0;
    if (memcmp(at, "QXDD", 4) == 0) return (at[6] << 8 | at[7]) + 8;
    return udpUnitLength(at, held);
}

int broadcastUnitLength(const unsigned char* at, int held)
{
    if (held < 32) return 0;
    const uint64_t length = 32ull + at[2] + dvrproto::getLe32(at + 4) + (at[20] | at[21] << 8);
    return length >= static_cast<uint64_t>(kMaxUnitLength) ? -1 : static_cast<int>(length);
}

} // namespace dvrnet

CUdpSocket::~CUdpSocket()
{
    Close();
    delete[] m_pRecvBuf;
}

namespace {

int createReserve(unsigned char*& reserve, unsigned int& reserveSize, unsigned int size)
{
    if (size == 0 || reserve) return -1;
    reserve = new (std::nothrow) unsigned char[size];
    if (!reserve) return -1;
    reserveSize = size;
    return 1;
}

} // namespace

int CUdpSocket::CreateRecvBuf(unsigned int size)
{
    return createReserve(m_pRecvBuf, m_nRecvBufSize, size);
}

template <class Transport>
int CDatagramSocketBase<Transport>::WriteData(char* data, int len)
{
    CAutoBuffer* buffer = CAutoBuffer::CreateBuffer(len, data);
    if (!buffer) return -1;
    return this->Send(0, QXTools::CReferableObj<CAutoBuffer>(buffer));
}

template class CDatagramSocketBase<NET_TOOL::TPUDPClient>;
template class CDatagramSocketBase<NET_TOOL::TPMulticastClient>;
template class CDatagramSocketBase<NET_TOOL::TPBroadcast>;

int CUdpSocket::onData(long, int, unsigned char* data, int len)
{
    if (!data || len <= 8 || !m_pRecvBuf) return 0;
    const int reserve = static_cast<int>(m_nRecvBufSize < static_cast<unsigned int>(dvrnet::kTransportBufferSize)
                                             ? m_nRecvBufSize
                                             : static_cast<unsigned int>(dvrnet::kTransportBufferSize));
    m_recvLock.Write();
    if (m_nRecvLen + len > reserve) {
        const int unread = m_nRecvLen - static_cast<int>(m_nRecvPos);
        memmove(m_pRecvBuf, m_pRecvBuf + m_nRecvPos, static_cast<size_t>(unread));
        m_nRecvLen = unread;
        m_nRecvPos = 0;
        if (unread + len > reserve - 1) {
            m_recvLock.UnWrite();
            return 0; // no room even after compacting: dropped
        }
    }
    memcpy(m_pRecvBuf + m_nRecvLen, data, static_cast<size_t>(len));
    m_nRecvLen += len;

    std::vector<std::pair<unsigned int, int>> units;
    while (m_nRecvLen - static_cast<int>(m_nRecvPos) >= 32) {
        const int held = m_nRecvLen - static_cast<int>(m_nRecvPos);
        const int unit = dvrnet::udpUnitLength(m_pRecvBuf + m_nRecvPos, held);
        if (unit < 0) {
            m_nRecvLen = 0;
            m_nRecvPos = 0;
            units.clear();
            break;
        }
        if (unit == 0 || unit > held) break;
        units.emplace_back(m_nRecvPos, unit);
        m_nRecvPos += static_cast<unsigned int>(unit);
    }
    m_recvLock.UnWrite();

    // Units are delivered in place, valid only during the call.
    for (const auto& unit : units) {
        deliver(m_pRecvBuf + unit.first, unit.second, true);
    }
    return 0;
}

CHeldDatagramReader::~CHeldDatagramReader()
{
    delete[] m_pRecvBuf;
}

int CHeldDatagramReader::CreateRecvBuf(unsigned int size)
{
    return createReserve(m_pRecvBuf, m_nRecvBufSize, size);
}

int CHeldDatagramReader::Read(unsigned char* data, int len, UnitRule rule, KeepPartial keepPartial, bool logDrops,
                              void* owner, Deliver deliver)
{
    if (!m_pRecvBuf) return len;
    if (!data || len <= 0) return 0;
    if (static_cast<unsigned int>(len) > m_nRecvBufSize) return 0; // larger than the reserve: dropped
    memcpy(m_pRecvBuf, data, static_cast<size_t>(len));
    m_nRecvLen = len;
    m_nRecvPos = 0;
    std::vector<unsigned char> area(dvrnet::kMaxUnitLength);
    while (m_nRecvLen - static_cast<int>(m_nRecvPos) >= 8) {
        unsigned char* at = m_pRecvBuf + m_nRecvPos;
        const int held = m_nRecvLen - static_cast<int>(m_nRecvPos);
        const int unit = rule(at, held);
        if (unit == 0) break; // its length has not arrived
        if (unit > held && unit <= dvrnet::kMaxUnitLength && keepPartial(at)) break;
        if (unit < 0 || unit > held || unit > dvrnet::kMaxUnitLength) {
            if (logDrops) {
                char hex[28 * 2 + 1] = {};
                for (int i = 0; i < 28 && i < held; ++i) snprintf(hex + 2 * i, 3, "%02x", at[i]);
                DVR_LOG(LOG_LEVEL_INFO, static_cast<int>(CLIENT_ERR_TALK_INPUT_TOO_LONG), "%s", hex);
            }
            m_nRecvLen = 0;
            m_nRecvPos = 0;
            break;
        }
        std::fill(area.begin(), area.end(), 0);
        memcpy(area.data(), at, static_cast<size_t>(unit));
        m_nRecvPos += static_cast<unsigned int>(unit);
        m_recvLock.Write();
        deliver(owner, area.data(), unit);
        m_recvLock.UnWrite();
    }
    const int unread = m_nRecvLen - static_cast<int>(m_nRecvPos);
    if (unread > 0) memmove(data, m_pRecvBuf + m_nRecvPos, static_cast<size_t>(unread));
    m_nRecvLen = 0;
    m_nRecvPos = 0;
    return unread;
}

int CMulticastSocket::onData(long, int, unsigned char* data, int len)
{
    return m_reader.Read(data, len, &dvrnet::multicastUnitLength,
                         [](const unsigned char* at) { return memcmp(at, "QXDD", 4) == 0; }, false, this,
                         [](void* owner, unsigned char* unit, int length) {
                             auto* self = static_cast<CMulticastSocket*>(owner);
                             if (memcmp(unit, "QXDD", 4) != 0 && memcmp(unit + 4, "QXIP", 4) == 0) {
                                 // A lead-less unit is handed on as if it had its lead.
                                 self->deliver(unit, length, false);
                                 return;
                             }
                             self->deliver(unit + 8, length - 8, false);
                         });
}

void CBroadcast::SetCallBack(BroadcastCallback callback, void* user)
{
    // Clearing waits for a callback running on the I/O thread.
    QXTools::CReadWriteMutexLock lock(m_cbLock);
    m_pfnBroadcast = callback;
    m_pUserData = user;
}

int CBroadcast::ConnectHost(int port)
{
    return Connect(nullptr, port);
}

int CBroadcast::ConnectHost(const char* localIp, int localPort, int port)
{
    return Connect(localIp, localPort, nullptr, port);
}

int CBroadcast::onData(long, int, unsigned char* data, int len)
{
    return m_reader.Read(data, len, &dvrnet::broadcastUnitLength, [](const unsigned char*) { return false; }, true,
                         this,
                         [](void* owner, unsigned char* unit, int length) {
                             auto* self = static_cast<CBroadcast*>(owner);
                             QXTools::CReadWriteMutexLock lock(self->m_cbLock, false);
                             if (self->m_pfnBroadcast)
                                 self->m_pfnBroadcast(self, unit, static_cast<unsigned int>(length), nullptr,
                                                      self->m_pUserData);
                         });
}
