#pragma once
// Bit readers for elementary-stream syntax. CBitsStream reads most
// significant bit first over a byte buffer it does not own; positions past
// the buffer's end read as zero bits, so a truncated header never reads
// beyond the caller's data. CBitsOperate cuts bit fields out of one value.

#include <cstdint>

namespace Velkor {
namespace StreamParser {

class CBitsStream {
public:
    void Init(const void* buffer, unsigned int length);

    uint32_t ShowBits(unsigned int n) const;
    uint32_t GetBits(unsigned int n);
    uint32_t GetOneBit() { return GetBits(1); }
    void Skip(unsigned int n);
    void ByteAlign();
    uint32_t GetUeGolomb();
    int32_t GetSeGolomb();

    uint32_t Pos() const { return m_consumedWords * 32 + m_bitPos; }
    uint32_t Length() const { return m_length; }
    // True once the read position has passed the end of the buffer.
    bool Overrun() const { return Pos() > m_length * 8u; }

private:
    uint32_t LoadWord(uint64_t byteOffset) const;

    uint32_t m_cur = 0;
    uint32_t m_next = 0;
    uint32_t m_bitPos = 0;
    uint32_t m_consumedWords = 0;
    const unsigned char* m_start = nullptr;
    uint32_t m_length = 0;
};

template <int N, typename T>
class CBitsValue {
public:
    // Bits [from, to) of value, bit 0 being the most significant.
    static T Get(T value, int from, int to)
    {
        if (to <= from || from < 0 || to > N)
            return 0;
        const int width = to - from;
        const uint64_t mask = width >= 64 ? ~0ull : ((1ull << width) - 1);
        return static_cast<T>((static_cast<uint64_t>(value) >> (N - to)) & mask);
    }
};

class CBitsOperate {
public:
    static unsigned char GetBitsFromByte(unsigned char value, int from, int to);
    // The 16- and 32-bit forms take the value as loaded from memory on this
    // little-endian host: bit 0 is the top bit of the first byte in memory.
    static unsigned short GetBitsFromShort(unsigned short value, int from, int to);
    static unsigned int GetBitsFromInt(unsigned int value, int from, int to);
};

} // namespace StreamParser
} // namespace Velkor
