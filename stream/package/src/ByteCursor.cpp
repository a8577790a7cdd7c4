/*
 * Serialises integers of fixed width in either byte order into a bounded buffer. The integer
 * writers split the value by shifts, so the host's byte order does not matter, and end in Put,
 * which together with Zeros checks the room and advances the position. Callers can write a whole
 * structure and check for overflow once at the end.
 */
#include "ByteCursor.h"

#include <cstring>

namespace Velkor {
namespace StreamPackage {

void CByteCursor::Put(const unsigned char* data, size_t length)
{
    // Overflow is sticky: a later, shorter write is dropped too, so the output never has a gap.
    // The subtraction cannot wrap because m_at never exceeds m_room.
    if (m_overflow || length > m_room - m_at) {
        m_overflow = true;
        return;
    }
    if (length)
        std::memcpy(m_out + m_at, data, length);
    m_at += length;
}

void CByteCursor::Be16(uint16_t value)
{
    const unsigned char b[2] = {uint8_t(value >> 8), uint8_t(value)};
    Put(b, 2);
}

void CByteCursor::Be24(uint32_t value)
{
    const unsigned char b[3] = {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
    Put(b, 3);
}

void CByteCursor::Be32(uint32_t value)
{
    const unsigned char b[4] = {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
    Put(b, 4);
}

void CByteCursor::Le32(uint32_t value)
{
    const unsigned char b[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
    Put(b, 4);
}

void CByteCursor::Le16(uint16_t value)
{
    const unsigned char b[2] = {uint8_t(value), uint8_t(value >> 8)};
    Put(b, 2);
}

void CByteCursor::Le64(uint64_t value)
{
    Le32(static_cast<uint32_t>(value));
    Le32(static_cast<uint32_t>(value >> 32));
}

void CByteCursor::Be64(uint64_t value)
{
    Be32(static_cast<uint32_t>(value >> 32));
    Be32(static_cast<uint32_t>(value));
}

void CByteCursor::Zeros(size_t count)
{
    if (m_overflow || count > m_room - m_at) {
        m_overflow = true;
        return;
    }
    std::memset(m_out + m_at, 0, count);
    m_at += count;
}

int CByteCursor::Result(int& len) const
{
    len = m_overflow ? -1 : static_cast<int>(m_at);
    return len;
}

} // namespace StreamPackage
} // namespace Velkor
