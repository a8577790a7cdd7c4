// Variable-length symbols of the H.26L bitstream: Exp-Golomb codewords read
// as unsigned, signed and mapped values, and as level/run pairs.
#include <cstdio>

#include "Infra/ConsoleLog.h"
#include "H26LContext.h"

namespace {

struct GolombTables {
    uint8_t len[32];    // H26L_golomb_vlc_len: codeword length by the top 5 bits
    uint16_t ue[512];   // H26L_ue_golomb_vlc_code: code number by the top 9 bits
    int16_t se[512];    // H26L_se_golomb_vlc_code: signed value by the top 9 bits
};

constexpr GolombTables MakeGolombTables()
{
    GolombTables t{};
    for (int i = 1; i < 32; ++i) {
        int top = 4;
        while (!(i & (1 << top))) --top;
        t.len[i] = uint8_t(2 * (4 - top) + 1);
    }
    for (int i = 16; i < 512; ++i) {
        int top = 8;
        while (!(i & (1 << top))) --top;
        const int zeros = 8 - top;
        const int code = (i >> (top - zeros)) - 1;
        t.ue[i] = uint16_t(code);
        t.se[i] = int16_t(code & 1 ? (code + 1) / 2 : -code / 2);
    }
    return t;
}

constexpr GolombTables H26L_golomb = MakeGolombTables();

// Level/run tables: (level, run) by k - 1 and info >> 1.
constexpr uint8_t NTAB1[4][8][2] = {
    {{1, 0}},
    {{1, 1}, {1, 2}},
    {{2, 0}, {1, 3}, {1, 4}, {1, 5}},
    {{3, 0}, {2, 1}, {2, 2}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {4, 0}},
};
constexpr uint8_t LEVRUN1[16] = {4, 2, 2, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
constexpr uint8_t NTAB2[4][8][2] = {
    {{1, 0}},
    {{1, 1}, {2, 0}},
    {{1, 2}, {3, 0}, {4, 0}, {5, 0}},
    {{1, 3}, {1, 4}, {2, 1}, {3, 1}, {6, 0}, {7, 0}, {8, 0}, {9, 0}},
};
constexpr uint8_t LEVRUN2[8] = {9, 3, 1, 1, 1, 0, 0, 0};
constexpr uint8_t NTAB3[2][2][2] = {{{1, 0}}, {{2, 0}, {1, 1}}};
constexpr uint8_t LEVRUN3[4] = {2, 1, 0, 0};

// The code number a codeword too long for the window reads as: the longest
// codeword that fits (15 leading zeros, all info bits set).
constexpr uint32_t kLongestCode = 65534;
constexpr int kLongestLength = 31;

// 32 bits from bit_pos on, most significant first. Bytes at or past load_end
// read as zero: the frame's zero padding continues without end, so damaged
// data can never make a reader touch memory behind the copy buffer.
uint32_t Window(const H26LBitstream* s)
{
    const int64_t byte = s->bit_pos >> 3;
    const int64_t avail = s->load_end - s->bits_start;
    uint64_t w = 0;
    for (int i = 0; i < 5; ++i) w = (w << 8) | (byte + i < avail && byte + i >= 0 ? s->bits_start[byte + i] : 0);
    return uint32_t(w >> (8 - (s->bit_pos & 7)));
}

struct VlcCode {
    uint32_t number;
    int length;
};

VlcCode ReadCode(H26LBitstream* s)
{
    const uint32_t w = Window(s);
    VlcCode c;
    if (w >= (1u << 27)) {
        c.length = H26L_golomb.len[w >> 27];
        c.number = H26L_golomb.ue[w >> 23];
    } else if (w >= (1u << 16)) {
        const int b = 31 - __builtin_clz(w);
        c.length = 63 - 2 * b;
        c.number = (w >> (2 * b - 31)) - 1;
    } else {
        c.length = kLongestLength;
        c.number = kLongestCode;
    }
    s->bit_pos += c.length;
    return c;
}

int SignedOf(uint32_t n)
{
    return n & 1 ? int((n + 1) / 2) : -int(n / 2);
}

// One level/run pair through a mapping: `limit` is the longest codeword of the
// table part, `escape_bits` the bits of run in the escape form and `bias` what
// the escape level adds (intra levels start one lower).
template <int K, int N>
void ReadLevRun(H26LBitstream* s, int* level, int* run, const uint8_t (&table)[K][N][2], const uint8_t* levrun,
                int limit, int run_bits, int bias)
{
    const VlcCode c = ReadCode(s);
    if (c.length == 1) {
        *level = 0;
        return;
    }
    const int k = c.length / 2;
    const int info = int(c.number + 1 - (1u << k));
    int lev;
    if (c.length <= limit) {
        lev = table[k - 1][info >> 1][0];
        *run = table[k - 1][info >> 1][1];
    } else {
        *run = (info >> 1) & ((1 << run_bits) - 1);
        lev = (info >> (run_bits + 1)) + (1 << (k - run_bits - 1)) + levrun[*run] + bias;
    }
    *level = info & 1 ? -lev : lev;
}

}  // namespace

const uint8_t NCBP[48][2] = {
    {47, 0}, {31, 16}, {15, 1}, {0, 2},  {23, 4}, {27, 8},  {29, 32}, {30, 3},  {7, 5},   {11, 10}, {13, 12}, {14, 15},
    {39, 47}, {43, 7}, {45, 11}, {46, 13}, {16, 14}, {3, 6},  {5, 9},   {10, 31}, {12, 35}, {19, 37}, {21, 42}, {26, 44},
    {28, 33}, {35, 34}, {37, 36}, {42, 40}, {44, 39}, {1, 43}, {2, 45},  {4, 46},  {8, 17},  {17, 18}, {18, 20}, {20, 24},
    {24, 19}, {6, 21},  {9, 26},  {22, 28}, {25, 23}, {32, 27}, {33, 29}, {34, 30}, {36, 22}, {40, 25}, {38, 38}, {41, 41},
};

int H26L_get_ue_golomb(H26LBitstream* s)
{
    return int(ReadCode(s).number);
}

int H26L_get_se_golomb(H26LBitstream* s)
{
    return SignedOf(ReadCode(s).number);
}

int H26L_get_me_golomb_intra(H26LBitstream* s)
{
    const uint32_t n = ReadCode(s).number;
    if (n < 48) return NCBP[n][0];
    Velkor::Infra::printDiagnostic(2, "ERROR: H26L_get_me_golomb_intra cbp_idx (%d) > 47\n", int(n));
    return -1;
}

int H26L_get_me_golomb_inter(H26LBitstream* s)
{
    const uint32_t n = ReadCode(s).number;
    if (n < 48) return NCBP[n][1];
    Velkor::Infra::printDiagnostic(2, "ERROR: H26L_get_me_golomb_inter cbp_idx (%d) > 47\n", int(n));
    return -1;
}

void H26L_get_levrun_inter(H26LBitstream* s, int* level, int* run)
{
    ReadLevRun(s, level, run, NTAB1, LEVRUN1, 9, 4, 0);
}

void H26L_get_levrun_intra(H26LBitstream* s, int* level, int* run)
{
    ReadLevRun(s, level, run, NTAB2, LEVRUN2, 9, 3, -1);
}

void H26L_get_levrun_c2x2(H26LBitstream* s, int* level, int* run)
{
    ReadLevRun(s, level, run, NTAB3, LEVRUN3, 5, 2, 0);
}

int H26L_Get_startcode_follows(H26LBitstream* s)
{
    const int end = s->size_in_bits >> 3;
    if ((s->bit_pos >> 3) > end) {
        Velkor::Infra::printDiagnostic(2, "ERROR: byteoffset (%ld) > s->size_in_bits >> 3 (%d)\n", long(s->bit_pos >> 3), end);
        return -5;
    }
    int pos = s->bit_pos;
    auto bit = [&](int p) { return (s->bits_start[p >> 3] >> (7 - (p & 7))) & 1; };
    int zeros = 0;
    for (;;) {
        if ((pos >> 3) >= end) return -1;
        if (bit(pos++)) break;
        ++zeros;
    }
    if (((pos + zeros - 1) >> 3) >= end && zeros > 0) return -1;
    return 2 * zeros + 1;
}

int H26L_uvlc_startcode_follows(H26LImageContext* img)
{
    const int r = H26L_Get_startcode_follows(&img->bs);
    if (r == -1) return 1;
    if (r == -5) return -5;
    return 0;
}
