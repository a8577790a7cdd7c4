#include "Tou/FifoBuffer.h"

#include <algorithm>
#include <cstdint>

#include "NATTraver/ProxyLog.h"

namespace Velkor {
namespace Tou {

namespace {
const char* const kFifoSource = "Src/PTCP/FifoBuffer";
const char* const kReceiverSource = "Src/PTCP/ReceiverBuffer";

int unsupported(const char* operation, int result) {
    PROXY_LOG(kFifoSource, 1, "%s %s is not support!\n", kFifoSource, operation);
    return result;
}
}  // namespace

CFifoBuffer::CFifoBuffer(unsigned int capacity) : m_capacity(capacity) {}
CFifoBuffer::~CFifoBuffer() = default;

int CFifoBuffer::read(void*, unsigned int, unsigned int*) { return unsupported("read", -1); }
int CFifoBuffer::read(Memory::CPacket&, bool) { return unsupported("read", -1); }
int CFifoBuffer::pop() { return unsupported("pop", -1); }
int CFifoBuffer::write(Memory::CPacket&, unsigned int*) { return unsupported("write", -1); }
int CFifoBuffer::readOffset(iovec*, int*, unsigned int, unsigned int, unsigned int*) {
    return unsupported("readOffset", 0);
}
int CFifoBuffer::writeOffset(Memory::CPacket&, unsigned int, unsigned int*) { return unsupported("writeOffset", 0); }
bool CFifoBuffer::consumeReadData(unsigned int) { return unsupported("consumeReadData", 0) != 0; }
int CFifoBuffer::readOffsetLocked(void*, unsigned int, unsigned int, unsigned int*) { return 0; }
int CFifoBuffer::readOffsetLocked(Memory::CPacket&, unsigned int, unsigned int*) { return 0; }
int CFifoBuffer::writeOffsetLocked(const Memory::CPacket&, unsigned int, unsigned int*) { return 0; }

bool CFifoBuffer::setCapacity(unsigned int capacity) {
    if (capacity == 0) {
        PROXY_LOG(kFifoSource, 1,
                  "%s %d buffer do not support set zero size!please check user logic whether or  not crushed\n",
                  kFifoSource, __LINE__);
        return false;
    }
    if (capacity < m_dataLength) {
        PROXY_LOG(kFifoSource, 1, "%s %d new size[%u] is lower data length[%u]\n", kFifoSource, __LINE__, capacity,
                  m_dataLength);
        return false;
    }
    m_capacity = capacity;
    return true;
}

bool CFifoBuffer::getWriteRemaining(unsigned int* remaining) const {
    if (remaining == nullptr) {
        PROXY_LOG(kFifoSource, 1, "%s %d remaining invalid param\n", kFifoSource, __LINE__);
        return false;
    }
    *remaining = m_capacity - m_dataLength;
    return true;
}

bool CFifoBuffer::consumeWriteBuffer(unsigned int n) {
    if (n == 0) {
        PROXY_LOG(kFifoSource, 1, "%s %d invalied param!\n", kFifoSource, __LINE__);
        return false;
    }
    if (n > m_capacity - m_dataLength) {
        PROXY_LOG(kFifoSource, 1, "%s %d used[%u] is larger than left length[%u]\n", kFifoSource, __LINE__, n,
                  m_capacity - m_dataLength);
        return false;
    }
    m_dataLength += n;
    return true;
}

CReceiverBuffer::CReceiverBuffer(unsigned int capacity) : CFifoBuffer(capacity) {}

int CReceiverBuffer::read(void*, unsigned int, unsigned int*) {
    PROXY_LOG(kReceiverSource, 1, "%s %d %s is not implement!\n", kReceiverSource, __LINE__, "read");
    return 0;
}

int CReceiverBuffer::readOffsetLocked(void*, unsigned int, unsigned int, unsigned int*) { return -1; }

int CReceiverBuffer::writeOffset(Memory::CPacket& packet, unsigned int offset, unsigned int* written) {
    Infra::CGuard guard(m_mutex);
    return writeOffsetLocked(packet, offset, written);
}

int CReceiverBuffer::writeOffsetLocked(const Memory::CPacket& packet, unsigned int offset, unsigned int* written) {
    if (!packet.valid()) {
        PROXY_LOG(kReceiverSource, 1, "%s %d invalid param!\n", kReceiverSource, __LINE__);
        return bufferFail;
    }
    if (m_closed)
        return bufferClosed;
    const unsigned int size = static_cast<unsigned int>(packet.size());
    // Never filled to the last byte; 64-bit sum so a huge offset cannot wrap.
    if (static_cast<uint64_t>(offset) + m_dataLength >= m_capacity)
        return bufferEmptyOrFull;
    if (offset > 0) {
        m_ahead[offset + m_position] = packet;
    } else {
        m_packets.push_back(packet);
        if (!m_ahead.empty()) {
            m_position += size;
            for (auto it = m_ahead.find(m_position); it != m_ahead.end(); it = m_ahead.find(m_position)) {
                m_position += static_cast<unsigned int>(it->second.size());
                m_packets.push_back(it->second);
                m_ahead.erase(it);
            }
            if (m_ahead.empty())
                m_position = 0;
        }
    }
    if (written != nullptr)
        *written = size;
    return bufferOk;
}

int CReceiverBuffer::read(Memory::CPacket& packet, bool peek) {
    Infra::CGuard guard(m_mutex);
    if (m_dataLength == 0)
        return m_closed ? bufferClosed : bufferEmptyOrFull;
    if (m_packets.empty()) {
        PROXY_LOG(kReceiverSource, 1, "%s %d process crushed!\n", kReceiverSource, __LINE__);
        return bufferFail;
    }
    packet = m_packets.front();
    if (!peek) {
        m_dataLength -= std::min<unsigned int>(m_dataLength, static_cast<unsigned int>(packet.size()));
        m_packets.pop_front();
    }
    m_readMark = 0;
    return bufferOk;
}

int CReceiverBuffer::pop() {
    Infra::CGuard guard(m_mutex);
    if (m_packets.empty())
        return m_closed ? bufferClosed : bufferEmptyOrFull;
    m_dataLength -= std::min<unsigned int>(m_dataLength, static_cast<unsigned int>(m_packets.front().size()));
    m_packets.pop_front();
    return bufferOk;
}

}  // namespace Tou
}  // namespace Velkor
