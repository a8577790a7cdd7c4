#include "Tou/UdpSendBuffer.h"

#include <cstdint>

#include "NATTraver/ProxyLog.h"

#define PROXY_LOG_SOURCE "Src/PTCP/UdpSendBuffer"

namespace Velkor {
namespace Tou {

CUdpSendBuffer::CUdpSendBuffer(unsigned int capacity) : CFifoBuffer(capacity) {}

int CUdpSendBuffer::write(Memory::CPacket& packet, unsigned int* written) {
    unsigned int size = 0;
    const int result = writeOffsetLocked(packet, 0, &size);
    if (result == bufferOk)
        m_dataLength += size;
    if (written != nullptr)
        *written = result == bufferOk ? size : 0;
    return result;
}

int CUdpSendBuffer::writeOffsetLocked(const Memory::CPacket& packet, unsigned int offset, unsigned int* size) {
    if (!packet.valid()) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d invalid param!\n", PROXY_LOG_SOURCE, __LINE__);
        return bufferFail;
    }
    if (packet.size() == 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s:%d, invalid param, packet size=0\n", PROXY_LOG_SOURCE, __LINE__);
        return bufferFail;
    }
    if (m_closed)
        return bufferClosed;
    if (static_cast<uint64_t>(offset) + m_dataLength >= m_capacity || m_capacity - m_dataLength < packet.size())
        return bufferEmptyOrFull;
    m_packets.push_back(packet);
    if (size != nullptr)
        *size = static_cast<unsigned int>(packet.size());
    return bufferOk;
}

int CUdpSendBuffer::readOffset(iovec* vec, int* count, unsigned int, unsigned int offset, unsigned int* size) {
    if (count == nullptr || size == nullptr || vec == nullptr) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d invalid param!\n", PROXY_LOG_SOURCE, __LINE__);
        return bufferFail;
    }
    if (offset >= m_dataLength) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s:%d, offset=%u, data_length=%u\n", PROXY_LOG_SOURCE, __LINE__, offset, m_dataLength);
        return m_closed ? bufferClosed : bufferEmptyOrFull;
    }
    unsigned int rest = offset;
    for (const Memory::CPacket& packet : m_packets) {
        const unsigned int packetSize = static_cast<unsigned int>(packet.size());
        if (rest == 0) {
            vec->iov_base = packet.getBuffer();
            vec->iov_len = packetSize;
            *count = 1;
            *size = packetSize;
            return bufferOk;
        }
        if (rest < packetSize) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "offset[%u] is less than size[%u]!\n", rest, packetSize);
            return bufferFail;
        }
        rest -= packetSize;
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d offset[%d] process crushed!\n", PROXY_LOG_SOURCE, __LINE__, static_cast<int>(offset));
    return bufferFail;
}

bool CUdpSendBuffer::consumeReadData(unsigned int length) {
    if (length > m_dataLength) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "consume length[%u] is larger than data length[%u]\n", length, m_dataLength);
        return false;
    }
    // Check first, so a length ending inside a packet changes nothing.
    unsigned int rest = length;
    size_t whole = 0;
    for (; whole < m_packets.size() && rest >= m_packets[whole].size(); ++whole)
        rest -= static_cast<unsigned int>(m_packets[whole].size());
    if (rest != 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "len[%u] is less than packet size[%u]\n", rest,
                  whole < m_packets.size() ? static_cast<unsigned int>(m_packets[whole].size()) : 0u);
        return false;
    }
    m_packets.erase(m_packets.begin(), m_packets.begin() + static_cast<long>(whole));
    m_dataLength -= length;
    return true;
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
