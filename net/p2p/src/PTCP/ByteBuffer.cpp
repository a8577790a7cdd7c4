#include "Tou/ByteBuffer.h"

#include <algorithm>
#include <cstring>

namespace Velkor {
namespace Tou {

namespace {
const unsigned kDefaultCapacity = 4096;
}

CByteBuffer::CByteBuffer() : CByteBuffer(ORDER_NETWORK) {}

CByteBuffer::CByteBuffer(ByteOrder order) : m_data(kDefaultCapacity, 0), m_order(order) {}

CByteBuffer::CByteBuffer(const char* data, unsigned length) : CByteBuffer(data, length, ORDER_NETWORK) {}

CByteBuffer::CByteBuffer(const char* data, unsigned length, ByteOrder order) : m_data(length, 0), m_order(order) {
    if (data != nullptr && length > 0) {
        std::memcpy(m_data.data(), data, length);
        m_writeEnd = length;
    }
}

CByteBuffer::CByteBuffer(const char* text) : CByteBuffer(text, text != nullptr ? std::strlen(text) : 0) {}

bool CByteBuffer::readUInt(unsigned bytes, uint64_t* value) {
    if (value == nullptr || length() < bytes)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(m_data.data() + m_readPos);
    uint64_t v = 0;
    for (unsigned i = 0; i < bytes; ++i) {
        // Network order: most significant first. Host order on this
        // little-endian target: least significant first.
        const unsigned index = m_order == ORDER_NETWORK ? i : bytes - 1 - i;
        v = (v << 8) | p[index];
    }
    *value = v;
    m_readPos += bytes;
    return true;
}

bool CByteBuffer::readUInt8(uint8_t* value) {
    uint64_t v;
    if (value == nullptr || !readUInt(1, &v))
        return false;
    *value = static_cast<uint8_t>(v);
    return true;
}
bool CByteBuffer::readUInt16(uint16_t* value) {
    uint64_t v;
    if (value == nullptr || !readUInt(2, &v))
        return false;
    *value = static_cast<uint16_t>(v);
    return true;
}
bool CByteBuffer::readUInt24(uint32_t* value) {
    uint64_t v;
    if (value == nullptr || !readUInt(3, &v))
        return false;
    *value = static_cast<uint32_t>(v);
    return true;
}
bool CByteBuffer::readUInt32(uint32_t* value) {
    uint64_t v;
    if (value == nullptr || !readUInt(4, &v))
        return false;
    *value = static_cast<uint32_t>(v);
    return true;
}
bool CByteBuffer::readUInt64(uint64_t* value) { return readUInt(8, value); }

bool CByteBuffer::readBytes(char* out, unsigned n) {
    if (out == nullptr || length() < n)
        return false;
    std::memcpy(out, m_data.data() + m_readPos, n);
    m_readPos += n;
    return true;
}

bool CByteBuffer::readString(std::string* out, unsigned n) {
    if (out == nullptr || length() < n)
        return false;
    out->append(m_data.data() + m_readPos, n);
    m_readPos += n;
    return true;
}

void CByteBuffer::writeUInt(unsigned bytes, uint64_t value) {
    auto* p = reinterpret_cast<unsigned char*>(reserveWriteBuffer(bytes));
    for (unsigned i = 0; i < bytes; ++i) {
        const unsigned shift = 8 * (m_order == ORDER_NETWORK ? bytes - 1 - i : i);
        p[i] = static_cast<unsigned char>(value >> shift);
    }
}

void CByteBuffer::writeUInt8(uint8_t value) { writeUInt(1, value); }
void CByteBuffer::writeUInt16(uint16_t value) { writeUInt(2, value); }
void CByteBuffer::writeUInt24(uint32_t value) { writeUInt(3, value & 0xFFFFFF); }
void CByteBuffer::writeUInt32(uint32_t value) { writeUInt(4, value); }
void CByteBuffer::writeUInt64(uint64_t value) { writeUInt(8, value); }

void CByteBuffer::writeBytes(const char* data, unsigned n) {
    if (n == 0 || data == nullptr)
        return;
    std::memcpy(reserveWriteBuffer(n), data, n);
}

void CByteBuffer::writeString(const std::string& text) {
    writeBytes(text.data(), static_cast<unsigned>(text.size()));
}

char* CByteBuffer::reserveWriteBuffer(unsigned n) {
    const unsigned needed = length() + n;
    if (capacity() - m_readPos < needed)
        resize(needed);
    char* where = m_data.data() + m_writeEnd;
    m_writeEnd += n;
    return where;
}

void CByteBuffer::resize(unsigned size) {
    const unsigned keep = std::min(size, length());
    if (capacity() < size) {
        std::vector<char> grown(std::max<unsigned>(size, capacity() * 3 / 2), 0);
        std::memcpy(grown.data(), m_data.data() + m_readPos, keep);
        m_data.swap(grown);
    } else {
        std::memmove(m_data.data(), m_data.data() + m_readPos, keep);
    }
    m_readPos = 0;
    m_writeEnd = keep;
    ++m_generation;
}

bool CByteBuffer::consume(unsigned n) {
    if (length() < n)
        return false;
    m_readPos += n;
    return true;
}

bool CByteBuffer::setReadPosition(const CReadPosition& position) {
    if (position.generation != m_generation)
        return false;
    m_readPos = position.position;
    return true;
}

void CByteBuffer::clear() {
    std::fill(m_data.begin(), m_data.end(), 0);
    m_readPos = 0;
    m_writeEnd = 0;
    ++m_generation;
}

}  // namespace Tou
}  // namespace Velkor
