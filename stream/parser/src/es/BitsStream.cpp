/*
 * Keeps two big-endian words in hand, m_cur and m_next, with m_bitPos below 32 inside the first,
 * so that showing up to 32 bits needs no further load. After Init the position moves in Skip
 * alone, and GetBits, ByteAlign and the Golomb decoders all go through it. The CBitsOperate
 * functions stand apart and keep no state.
 */
#include "BitsStream.h"

#include "SPConvert.h"

namespace Velkor {
namespace StreamParser {

uint32_t CBitsStream::LoadWord(uint64_t byteOffset) const
{
    uint32_t word = 0;
    for (int i = 0; i < 4; ++i) {
        const uint64_t at = byteOffset + static_cast<uint64_t>(i);
        word = (word << 8) | (at < m_length ? m_start[at] : 0u);
    }
    return word;
}

void CBitsStream::Init(const void* buffer, unsigned int length)
{
    m_start = static_cast<const unsigned char*>(buffer);
    m_length = m_start ? length : 0;
    m_bitPos = 0;
    m_consumedWords = 0;
    m_cur = LoadWord(0);
    m_next = LoadWord(4);
}

uint32_t CBitsStream::ShowBits(unsigned int n) const
{
    // Shifting a 64-bit value by 64 is undefined, so a request for no bits is answered here.
    if (n == 0)
        return 0;
    if (n > 32)
        n = 32;
    const uint64_t both = (static_cast<uint64_t>(m_cur) << 32) | m_next;
    return static_cast<uint32_t>((both << m_bitPos) >> (64 - n));
}

uint32_t CBitsStream::GetBits(unsigned int n)
{
    const uint32_t value = ShowBits(n);
    Skip(n > 32 ? 32 : n);
    return value;
}

void CBitsStream::Skip(unsigned int n)
{
    // Past the end everything reads as zero; stop advancing once well beyond
    // it so that the position cannot wrap.
    const uint64_t limitWords = static_cast<uint64_t>(m_length) / 4 + 4;
    uint64_t pos = static_cast<uint64_t>(m_bitPos) + n;
    while (pos >= 32) {
        pos -= 32;
        if (m_consumedWords >= limitWords) {
            m_cur = 0;
            m_next = 0;
            continue;
        }
        ++m_consumedWords;
        m_cur = m_next;
        m_next = LoadWord(static_cast<uint64_t>(m_consumedWords) * 4 + 4);
    }
    m_bitPos = static_cast<uint32_t>(pos);
}

void CBitsStream::ByteAlign()
{
    if (m_bitPos % 8)
        Skip(8 - m_bitPos % 8);
}

uint32_t CBitsStream::GetUeGolomb()
{
    // A run of zeros longer than 31 cannot encode a 32-bit value (it also
    // covers the zero bits past the end of the buffer).
    unsigned int zeros = 0;
    while (GetOneBit() == 0) {
        if (++zeros > 31)
            return 0;
    }
    if (zeros == 0)
        return 0;
    // The code 00101 has two zeros, a one, then 01, which gives 1 + 3 = 4. With 31 zeros the sum
    // peaks at 2^32 - 2, so it still fits.
    return GetBits(zeros) + ((1u << zeros) - 1u);
}

int32_t CBitsStream::GetSeGolomb()
{
    const uint32_t u = GetUeGolomb();
    // Odd codes are positive and even ones negative or zero: 1, 2, 3, 4 become 1, -1, 2, -2.
    if (u & 1)
        return static_cast<int32_t>((u + 1) / 2);
    return -static_cast<int32_t>(u / 2);
}

unsigned char CBitsOperate::GetBitsFromByte(unsigned char value, int from, int to)
{
    return CBitsValue<8, unsigned char>::Get(value, from, to);
}

unsigned short CBitsOperate::GetBitsFromShort(unsigned short value, int from, int to)
{
    // The bytes 12 34 in memory load as 0x3412; swapped to 0x1234, bits [0, 4) give 1.
    return CBitsValue<16, unsigned short>::Get(CSPConvert::ShortSwapBytes(value), from, to);
}

unsigned int CBitsOperate::GetBitsFromInt(unsigned int value, int from, int to)
{
    return CBitsValue<32, unsigned int>::Get(CSPConvert::IntSwapBytes(value), from, to);
}

} // namespace StreamParser
} // namespace Velkor
