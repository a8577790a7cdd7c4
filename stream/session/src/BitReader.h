#pragma once
// MSB-first bit reader with Exp-Golomb codes that never reads past its
// buffer: a read past the end gives 0 and sets `over`.

#include <cstddef>
#include <cstdint>

#include "Utils/StartCodeSearch.h"

namespace Velkor {
namespace StreamRuv {

class BitReader {
public:
    BitReader(const unsigned char* data, int len) : m_data(data), m_bits(len > 0 && data ? size_t(len) * 8 : 0) {}

    uint32_t read(int n)
    {
        uint32_t value = 0;
        for (int i = 0; i < n; ++i) {
            if (m_pos >= m_bits) {
                over = true;
                return 0;
            }
            value = value << 1 | ((m_data[m_pos >> 3] >> (7 - (m_pos & 7))) & 1);
            ++m_pos;
        }
        return value;
    }

    void skip(size_t n)
    {
        if (m_bits - m_pos < n) {
            m_pos = m_bits;
            over = true;
        } else {
            m_pos += n;
        }
    }

    // Exp-Golomb values of the parameter sets read here stay far below 2^25;
    // longer codes are taken as damage, which keeps sums and products of the
    // values within int.
    uint32_t ue()
    {
        int zeros = 0;
        while (read(1) == 0) {
            if (over || ++zeros > 24) {
                over = true;
                return 0;
            }
        }
        return ((uint32_t(1) << zeros) - 1) + read(zeros);
    }

    int32_t se()
    {
        const uint32_t k = ue();
        return (k & 1) ? int32_t((k + 1) / 2) : -int32_t(k / 2);
    }

    size_t left() const { return m_bits - m_pos; }
    size_t position() const { return m_pos; }

    bool over = false;

private:
    const unsigned char* m_data;
    size_t m_bits;
    size_t m_pos = 0;
};

// Offset of the first 00 00 01 at or after `from`, or -1.
inline int findStartCode(const unsigned char* buf, int len, int from)
{
    if (len < 3)
        return -1;
    return int(Utils::FindStartCode(buf, from < 0 ? 0 : unsigned(from), unsigned(len)));
}

} // namespace StreamRuv
} // namespace Velkor
