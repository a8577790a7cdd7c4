/*
 * Extracts bit fields and Exp-Golomb codes from a buffer set up by svac_bits_init, which has to
 * come first. The readers look at 32 bits through svac_peek32 and then advance pos, the only state
 * that changes. Short codes come from tables built on first use; longer ones are measured by their
 * highest set bit.
 */
#include "SvacBitReader.h"

#include <array>

#include "SvacMem.h"

namespace {

// Codes of up to 9 bits are decoded with one look-up of the top 9 bits.
struct GolombTables {
    std::array<uint8_t, 512> len{};
    std::array<uint8_t, 512> ue{};
    std::array<int8_t, 512> se{};
    std::array<uint8_t, 256> log2{};
    GolombTables()
    {
        for (int i = 2; i < 256; ++i) log2[i] = uint8_t(log2[i / 2] + 1);
        for (int v = 0; v < 512; ++v) {
            if (v < 16) continue;  // longer than 9 bits
            int zeros = 0;
            while (!(v & (256 >> zeros))) ++zeros;
            // For bits 001010000 (v = 80) there are two zeros, so code = 80 >> 4 = 5. That stores
            // length 5, unsigned value 4 and signed value -2.
            const int code = (v >> (8 - 2 * zeros));  // 2*zeros+1 bits
            len[v] = uint8_t(2 * zeros + 1);
            ue[v] = uint8_t(code - 1);
            const int k = code - 1;
            se[v] = int8_t((k & 1) ? (k + 1) / 2 : -(k / 2));
        }
    }
};

const GolombTables& tables()
{
    static const GolombTables t;
    return t;
}

int log2_32(uint32_t v)
{
    const auto& t = tables();
    int n = 0;
    if (v & 0xFFFF0000u) { v >>= 16; n += 16; }
    if (v & 0xFF00u) { v >>= 8; n += 8; }
    return n + t.log2[v];
}

}  // namespace

bool svac_bits_init(SvacBitReader* br, const uint8_t* data, int64_t size_bits)
{
    // The upper limit leaves room for the + 7 below and lets pos stay within 32 bits.
    if (!data || size_bits < 0 || size_bits > 0x7FFFFFF7) {
        *br = {};
        return false;
    }
    br->data = data;
    br->end = data + (size_bits + 7) / 8;
    br->pos = 0;
    br->size_bits = int32_t(size_bits);
    return true;
}

uint32_t svac_peek32(const SvacBitReader* br)
{
    const int64_t byte = br->pos >> 3;
    const int64_t avail = br->end - br->data;
    uint64_t word = 0;
    // At an odd bit offset 32 bits touch five bytes. With offset 3 the shift drops the low 5 bits
    // and the cast drops the 3 already read.
    for (int i = 0; i < 5; ++i) {
        word <<= 8;
        if (byte + i < avail) word |= br->data[byte + i];
    }
    return uint32_t(word >> (8 - (br->pos & 7)));
}

uint32_t svac_get_bits(SvacBitReader* br, int n)
{
    if (!(n > 0 && n <= 25)) svac_report_check("n>0 && n<=25", "lib/bitstream", 213);
    if (n <= 0) return 0;
    const uint32_t v = n >= 32 ? svac_peek32(br) : svac_peek32(br) >> (32 - n);
    br->pos += n;
    return v;
}

uint32_t svac_get_bit(SvacBitReader* br)
{
    const uint32_t v = svac_peek32(br) >> 31;
    br->pos += 1;
    return v;
}

void svac_skip_bits(SvacBitReader* br, int n)
{
    const int64_t pos = int64_t(br->pos) + n;
    br->pos = pos > 0x7FFFFFF7 ? 0x7FFFFFF7 : int32_t(pos);
}

int svac_get_ue(SvacBitReader* br)
{
    const uint32_t v = svac_peek32(br);
    const auto& t = tables();
    // A 1 within the first five bits means a code of at most 9 bits.
    if (v >= (1u << 27)) {
        br->pos += t.len[v >> 23];
        return t.ue[v >> 23];
    }
    const int l = v ? log2_32(v) : 0;
    if (2 * l - 31 < 0) {
        svac_report_check("log >= 0", "lib/bitstream", 773);
        svac_skip_bits(br, 63 - 2 * l);
        return -3;
    }
    svac_skip_bits(br, 63 - 2 * l);
    // l is the index of the first 1. Five leading zeros give l = 26, so the code has 63 - 52 = 11
    // bits and the shift is 21.
    return int(v >> (2 * l - 31)) - 1;
}

int svac_get_se(SvacBitReader* br)
{
    const uint32_t v = svac_peek32(br);
    const auto& t = tables();
    if (v >= (1u << 27)) {
        br->pos += t.len[v >> 23];
        return t.se[v >> 23];
    }
    const int l = v ? log2_32(v) : 0;
    // The zeros are skipped before the rest is peeked, so codes longer than 32 bits can be read as
    // well. c is the unsigned value plus 1, so an odd c is negative: 32 gives 16 and 33 gives -16.
    svac_skip_bits(br, 31 - l);
    const uint32_t c = svac_peek32(br) >> l;
    svac_skip_bits(br, 32 - l);
    return (c & 1) ? -int(c >> 1) : int(c >> 1);
}
