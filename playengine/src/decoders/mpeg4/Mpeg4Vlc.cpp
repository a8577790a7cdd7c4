// Variable-length codes of MPEG-4 part 2 (ISO/IEC 14496-2 Annex B) and the
// block coefficient readers.
#include <cstdlib>
#include <cstring>

#include "Mpeg4Types.h"

namespace mpeg4 {

namespace {

// One code word serves two events, so a row holds both. The word sits right-aligned in code: {15,
// 4, ...} is 1111, which means last 0, run 0, level 2 in an inter block and level 3 in an intra
// block.
struct CodeRow {
    uint16_t code;
    uint8_t len;  // without the sign bit
    uint8_t interLast, interRun, interLevel;
    uint8_t intraLast, intraRun, intraLevel;
};

// The TCOEF codes (escape excluded) and the event each one stands for in
// inter and in intra blocks: both tables share their code words.
const CodeRow kCoeffRows[102] = {
    {2, 2, 0, 0, 1, 0, 0, 1},     {15, 4, 0, 0, 2, 0, 0, 3},    {21, 6, 0, 0, 3, 0, 0, 6},
    {23, 7, 0, 0, 4, 0, 0, 9},    {31, 8, 0, 0, 5, 0, 0, 10},   {37, 9, 0, 0, 6, 0, 0, 13},
    {36, 9, 0, 0, 7, 0, 0, 14},   {33, 10, 0, 0, 8, 0, 0, 17},  {32, 10, 0, 0, 9, 0, 0, 18},
    {7, 11, 0, 0, 10, 0, 0, 21},  {6, 11, 0, 0, 11, 0, 0, 22},  {32, 11, 0, 0, 12, 0, 0, 23},
    {6, 3, 0, 1, 1, 0, 0, 2},     {20, 6, 0, 1, 2, 0, 1, 2},    {30, 8, 0, 1, 3, 0, 0, 11},
    {15, 10, 0, 1, 4, 0, 0, 19},  {33, 11, 0, 1, 5, 0, 0, 24},  {80, 12, 0, 1, 6, 0, 0, 25},
    {14, 4, 0, 2, 1, 0, 1, 1},    {29, 8, 0, 2, 2, 0, 0, 12},   {14, 10, 0, 2, 3, 0, 0, 20},
    {81, 12, 0, 2, 4, 0, 0, 26},  {13, 5, 0, 3, 1, 0, 0, 4},    {35, 9, 0, 3, 2, 0, 0, 15},
    {13, 10, 0, 3, 3, 0, 1, 7},   {12, 5, 0, 4, 1, 0, 0, 5},    {34, 9, 0, 4, 2, 0, 4, 2},
    {82, 12, 0, 4, 3, 0, 0, 27},  {11, 5, 0, 5, 1, 0, 2, 1},    {12, 10, 0, 5, 2, 0, 2, 4},
    {83, 12, 0, 5, 3, 0, 1, 9},   {19, 6, 0, 6, 1, 0, 0, 7},    {11, 10, 0, 6, 2, 0, 3, 4},
    {84, 12, 0, 6, 3, 0, 6, 3},   {18, 6, 0, 7, 1, 0, 0, 8},    {10, 10, 0, 7, 2, 0, 4, 3},
    {17, 6, 0, 8, 1, 0, 3, 1},    {9, 10, 0, 8, 2, 0, 8, 2},    {16, 6, 0, 9, 1, 0, 4, 1},
    {8, 10, 0, 9, 2, 0, 5, 3},    {22, 7, 0, 10, 1, 0, 1, 3},   {85, 12, 0, 10, 2, 0, 1, 10},
    {21, 7, 0, 11, 1, 0, 2, 2},   {20, 7, 0, 12, 1, 0, 7, 1},   {28, 8, 0, 13, 1, 0, 1, 4},
    {27, 8, 0, 14, 1, 0, 3, 2},   {33, 9, 0, 15, 1, 0, 0, 16},  {32, 9, 0, 16, 1, 0, 1, 5},
    {31, 9, 0, 17, 1, 0, 1, 6},   {30, 9, 0, 18, 1, 0, 2, 3},   {29, 9, 0, 19, 1, 0, 3, 3},
    {28, 9, 0, 20, 1, 0, 5, 2},   {27, 9, 0, 21, 1, 0, 6, 2},   {26, 9, 0, 22, 1, 0, 7, 2},
    {34, 11, 0, 23, 1, 0, 1, 8},  {35, 11, 0, 24, 1, 0, 9, 2},  {86, 12, 0, 25, 1, 0, 2, 5},
    {87, 12, 0, 26, 1, 0, 7, 3},  {7, 4, 1, 0, 1, 1, 0, 1},     {25, 9, 1, 0, 2, 0, 11, 1},
    {5, 11, 1, 0, 3, 1, 0, 6},    {15, 6, 1, 1, 1, 1, 1, 1},    {4, 11, 1, 1, 2, 1, 0, 7},
    {14, 6, 1, 2, 1, 1, 2, 1},    {13, 6, 1, 3, 1, 0, 5, 1},    {12, 6, 1, 4, 1, 1, 0, 2},
    {19, 7, 1, 5, 1, 1, 5, 1},    {18, 7, 1, 6, 1, 0, 6, 1},    {17, 7, 1, 7, 1, 1, 3, 1},
    {16, 7, 1, 8, 1, 1, 4, 1},    {26, 8, 1, 9, 1, 1, 9, 1},    {25, 8, 1, 10, 1, 0, 8, 1},
    {24, 8, 1, 11, 1, 0, 9, 1},   {23, 8, 1, 12, 1, 0, 10, 1},  {22, 8, 1, 13, 1, 1, 0, 3},
    {21, 8, 1, 14, 1, 1, 6, 1},   {20, 8, 1, 15, 1, 1, 7, 1},   {19, 8, 1, 16, 1, 1, 8, 1},
    {24, 9, 1, 17, 1, 0, 12, 1},  {23, 9, 1, 18, 1, 1, 0, 4},   {22, 9, 1, 19, 1, 1, 1, 2},
    {21, 9, 1, 20, 1, 1, 10, 1},  {20, 9, 1, 21, 1, 1, 11, 1},  {19, 9, 1, 22, 1, 1, 12, 1},
    {18, 9, 1, 23, 1, 1, 13, 1},  {17, 9, 1, 24, 1, 1, 14, 1},  {7, 10, 1, 25, 1, 0, 13, 1},
    {6, 10, 1, 26, 1, 1, 0, 5},   {5, 10, 1, 27, 1, 1, 1, 3},   {4, 10, 1, 28, 1, 1, 2, 2},
    {36, 11, 1, 29, 1, 1, 3, 2},  {37, 11, 1, 30, 1, 1, 4, 2},  {38, 11, 1, 31, 1, 1, 15, 1},
    {39, 11, 1, 32, 1, 1, 16, 1}, {88, 12, 1, 33, 1, 0, 14, 1}, {89, 12, 1, 34, 1, 1, 0, 8},
    {90, 12, 1, 35, 1, 1, 5, 2},  {91, 12, 1, 36, 1, 1, 6, 2},  {92, 12, 1, 37, 1, 1, 17, 1},
    {93, 12, 1, 38, 1, 1, 18, 1}, {94, 12, 1, 39, 1, 1, 19, 1}, {95, 12, 1, 40, 1, 1, 20, 1},
};

// Decoded form of one table slot. len leaves out the sign bit, so a reader consumes len + 1 bits
// for a plain code.
struct Event {
    uint8_t len, last, run;
    int8_t level;  // 0: no code starts with these bits
};

// [inter 0 / intra 1][next 12 bits]
Event DCT3D[2][4096];
// Largest level with its own code per run, and largest run per level.
uint8_t max_level[2][2][64];
// The third index is a run in max_level but a level in max_run. Both feed the escape forms in
// GetCoeff, which extend an event past the largest one that has its own code.
uint8_t max_run[2][2][64];

// A short code table indexed by the next `bits` bits: value and length, or
// length 0 for no code.
struct Vlc {
    int16_t value;
    uint8_t len;
};

// The code is written as text, its first character being the first bit in the stream; its length
// is the string length.
struct CodeWord {
    int16_t value;
    const char* bits;
};

// MCBPC for I-VOPs: type 3 or 4 with the chroma pattern in bits 4 and 5.
const CodeWord kMcbpcIntra[] = {
    {3, "1"}, {0x13, "001"}, {0x23, "010"}, {0x33, "011"}, {4, "0001"}, {0x14, "000001"}, {0x24, "000010"},
    {0x34, "000011"},
};
// MCBPC for P-VOPs, with macroblock stuffing as 255.
const CodeWord kMcbpcInter[] = {
    {0, "1"},           {0x10, "0011"},     {0x20, "0010"},       {0x30, "000101"},    {1, "011"},
    {0x11, "0000111"},  {0x21, "0000110"},  {0x31, "000000101"},  {2, "010"},          {0x12, "0000101"},
    {0x22, "0000100"},  {0x32, "00000101"}, {3, "00011"},         {0x13, "00000100"},  {0x23, "00000011"},
    {0x33, "0000011"},  {4, "000100"},      {0x14, "000000100"},  {0x24, "000000011"}, {0x34, "000000010"},
    {255, "000000001"},
};
// CBPY as the intra pattern (bit 3 block 0 .. bit 0 block 3).
const CodeWord kCbpy[] = {
    {0, "0011"},  {1, "00101"}, {2, "00100"}, {3, "1001"}, {4, "00011"}, {5, "0111"},
    {6, "000010"}, {7, "1011"}, {8, "00010"}, {9, "000011"}, {10, "0101"}, {11, "1010"},
    {12, "0100"}, {13, "1000"}, {14, "0110"}, {15, "11"},
};
// Motion vector data 1..32 without the sign bit, which follows (1 negative).
const char* const kMvdCodes[32] = {
    "01", "001", "0001", "000011", "0000101", "0000100",
    "0000011", "000001011", "000001010", "000001001", "0000010001", "0000010000",
    "0000001111", "0000001110", "0000001101", "0000001100", "0000001011", "0000001010",
    "0000001001", "0000001000", "0000000111", "0000000110", "0000000101", "0000000100",
    "00000000111", "00000000110", "00000000101", "00000000100", "00000000011", "00000000010",
    "000000000011", "000000000010",
};

// Each size is 2 to the power of the bits looked at, which must cover the longest code of the
// table: 9 bits for MCBPC, 6 for CBPY.
Vlc mcbpc_intra_table[512];
Vlc mcbpc_inter_table[512];
Vlc cbpy_table[64];
// The longest motion code has 12 bits and its sign adds one, hence 13.
Vlc mvd_table[8192];  // next 13 bits

// Writes the entry into every slot whose leading bits equal the code, so one look-up works
// whatever bits follow. With bits 6, the code "11" gives c = 3, first = 48 and count = 16, filling
// slots 48 to 63. len must not exceed bits, or the shifts go negative.
void Fill(Vlc* table, int bits, int16_t value, const char* code, int len)
{
    uint32_t c = 0;
    for (int i = 0; i < len; ++i) c = c << 1 | uint32_t(code[i] - '0');
    const uint32_t first = c << (bits - len), count = 1u << (bits - len);
    for (uint32_t i = 0; i < count; ++i) table[first + i] = {value, uint8_t(len)};
}

template <size_t N>
void FillAll(Vlc* table, int bits, const CodeWord (&words)[N])
{
    for (const CodeWord& w : words) Fill(table, bits, w.value, w.bits, int(std::strlen(w.bits)));
}

// Reports a missing code as -1, so it suits only tables whose values are not negative. mvd_table
// holds negative values and is read directly in MPEG4_DEC_get_mv.
inline int GetVlc(Bitstream& bs, const Vlc* table, int bits)
{
    const Vlc& e = table[bs.Show(bits)];
    if (e.len == 0) return -1;  // consumes nothing
    bs.Skip(e.len);
    return e.value;
}

}  // namespace

// Zigzag, alternate horizontal and alternate vertical scans.
const uint16_t scan_tables[3][64] = {
    {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
     41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
     30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63},
    {0,  1,  2,  3,  8,  9,  16, 17, 10, 11, 4,  5,  6,  7,  15, 14, 13, 12, 19, 18, 24, 25,
     32, 33, 26, 27, 20, 21, 22, 23, 28, 29, 30, 31, 34, 35, 40, 41, 48, 49, 42, 43, 36, 37,
     38, 39, 44, 45, 46, 47, 50, 51, 56, 57, 58, 59, 52, 53, 54, 55, 60, 61, 62, 63},
    {0,  8,  16, 24, 1,  9,  2,  10, 17, 25, 32, 40, 48, 56, 57, 49, 41, 33, 26, 18, 3,  11,
     4,  12, 19, 27, 34, 42, 50, 58, 35, 43, 51, 59, 20, 28, 5,  13, 6,  14, 21, 29, 36, 44,
     52, 60, 37, 45, 53, 61, 22, 30, 7,  15, 23, 31, 38, 46, 54, 62, 39, 47, 55, 63},
};

// Must run before any reader here: until then each slot has length 0 or level 0 and reads as a bad
// code. Clearing first matters on a repeated call too, since slots without a code are not written
// again and the maxima only grow.
void MPEG4_DEC_init_vlc_tables()
{
    std::memset(DCT3D, 0, sizeof DCT3D);
    std::memset(max_level, 0, sizeof max_level);
    std::memset(max_run, 0, sizeof max_run);
    for (const CodeRow& row : kCoeffRows) {
        const uint8_t events[2][3] = {{row.interLast, row.interRun, row.interLevel},
                                      {row.intraLast, row.intraRun, row.intraLevel}};
        for (int intra = 0; intra < 2; ++intra) {
            const uint8_t last = events[intra][0], run = events[intra][1], level = events[intra][2];
            // Same prefix expansion as in Fill, over 12 bits. The row {2, 2, ...} gives first =
            // 2048 and count = 1024, so slots 2048 to 3071 all hold that event.
            const uint32_t first = uint32_t(row.code) << (12 - row.len), count = 1u << (12 - row.len);
            for (uint32_t i = 0; i < count; ++i) DCT3D[intra][first + i] = {row.len, last, run, int8_t(level)};
            // The maxima come from the rows themselves and so cannot drift from the codes. For
            // inter, last 0 and run 0 the level climbs to 12; for inter, last 0 and level 1 the
            // run climbs to 26.
            if (level > max_level[intra][last][run]) max_level[intra][last][run] = level;
            if (run > max_run[intra][last][level]) max_run[intra][last][level] = run;
        }
    }
    std::memset(mcbpc_intra_table, 0, sizeof mcbpc_intra_table);
    std::memset(mcbpc_inter_table, 0, sizeof mcbpc_inter_table);
    std::memset(cbpy_table, 0, sizeof cbpy_table);
    std::memset(mvd_table, 0, sizeof mvd_table);
    FillAll(mcbpc_intra_table, 9, kMcbpcIntra);
    FillAll(mcbpc_inter_table, 9, kMcbpcInter);
    FillAll(cbpy_table, 6, kCbpy);
    // The zero vector is the single bit 1 and carries no sign, so it is filled apart from the
    // signed codes below.
    Fill(mvd_table, 13, 0, "1", 1);
    for (int m = 1; m <= 32; ++m) {
        char code[16];
        const size_t n = std::strlen(kMvdCodes[m - 1]);
        std::memcpy(code, kMvdCodes[m - 1], n);
        // The sign becomes part of the looked-up code, so one look-up yields a signed value. The
        // bytes are not terminated, which is why Fill takes the length explicitly; 16 bytes hold
        // the 13 characters of the longest.
        code[n] = '0';
        Fill(mvd_table, 13, int16_t(m), code, int(n + 1));
        code[n] = '1';
        Fill(mvd_table, 13, int16_t(-m), code, int(n + 1));
    }
    // The four patterns that start no code read as +-32 and +-31.
    for (int i = 0; i < 4; ++i) mvd_table[i] = mvd_table[i + 4];
}

// Only looks ahead, so the position is unchanged whatever the answer. Returns 1 if the bits up to
// the byte boundary are valid stuffing and a marker follows them.
int MPEG4_DEC_check_resync_marker(const Bitstream& bs, int extra_bits)
{
    const int n = int(bs.BitsToByteAlign());
    const uint32_t stuffing = bs.Show(n);
    // Valid stuffing is a 0 followed by ones up to the boundary: with n = 3 it is 011, which is 3.
    // The formula needs n to be at least 1.
    if (stuffing != (1u << (n - 1)) - 1) return 0;
    const int markerBits = 17 + extra_bits;
    // Both parts are compared through a single Show, which can deliver 32 bits at most; a longer
    // combination counts as no marker.
    if (n + markerBits > 32) return 0;
    // The marker is a row of zeros closed by a 1: 16 zeros when extra_bits is 0, and one more zero
    // for each extra bit. Masking removes the stuffing already checked.
    return (bs.Show(n + markerBits) & ((1u << markerBits) - 1)) == 1 ? 1 : 0;
}

int MPEG4_DEC_get_mcbpc_intra(Bitstream& bs)
{
    return GetVlc(bs, mcbpc_intra_table, 9);
}

int MPEG4_DEC_get_mcbpc_inter(Bitstream& bs)
{
    return GetVlc(bs, mcbpc_inter_table, 9);
}

// Inter blocks use the same codes with the pattern inverted: "11" gives 15 for intra and 0 for
// inter. A bad code lies outside 0 to 15 in both cases, as -1 for intra and 16 for inter, so the
// caller has to test for a different value depending on intra.
int MPEG4_DEC_get_cbpy(Bitstream& bs, int intra)
{
    const int cbpy = GetVlc(bs, cbpy_table, 6);
    if (cbpy < 0) return intra ? -1 : 16;
    return intra ? cbpy : 15 - cbpy;
}

// Combines the table value with fcode - 1 extra bits that refine its magnitude. With fcode 3 and
// data 5, r is 0 to 3 and the result is 4 * 4 + r + 1, that is 17 to 20; data -5 gives the same
// range negated. Zero has no extra bits, so it must return before they are read.
int MPEG4_DEC_get_mv(Bitstream& bs, int fcode)
{
    const Vlc& e = mvd_table[bs.Show(13)];
    bs.Skip(e.len);
    const int data = e.value;
    if (fcode <= 1 || data == 0) return data;
    const int scaleBits = fcode - 1;
    const int r = int(bs.Get(scaleBits));
    const int m = ((std::abs(data) - 1) << scaleBits) + r + 1;
    return data < 0 ? -m : m;
}

// Long codes are a row of zeros closed by a 1, and the loop tries them from longest to shortest by
// dropping the last bit each time. 0001 matches at i = 4 and returns 5; ten zeros and a 1 match at
// i = 11 and return 12.
int MPEG4_DEC_get_dc_size_lum(Bitstream& bs)
{
    uint32_t code = bs.Show(11);
    for (int i = 11; i > 3; --i, code >>= 1) {
        if (code == 1) {
            bs.Skip(i);
            return i + 1;
        }
    }
    // After eight shifts code holds just the first 3 bits. Two-bit codes take two slots each: 10x
    // is size 2 and 11x is size 1. Slot 0 is reached only when all 11 bits are zero; it returns 0
    // and consumes nothing.
    static const Vlc kShort[8] = {{0, 0}, {4, 3}, {3, 3}, {0, 3}, {2, 2}, {2, 2}, {1, 2}, {1, 2}};
    const Vlc& e = kShort[code];
    bs.Skip(e.len);
    return e.value;
}

// Same search as for luma, but here the size equals the code length: 001 is 3 and 0001 is 4. What
// remains are two-bit codes counting down from 3: 11 is size 0, 10 is size 1 and 01 is size 2.
int MPEG4_DEC_get_dc_size_chrom(Bitstream& bs)
{
    uint32_t code = bs.Show(12);
    for (int i = 12; i > 2; --i, code >>= 1) {
        if (code == 1) {
            bs.Skip(i);
            return i;
        }
    }
    return 3 - int(bs.Get(2));
}

// A leading 0 bit marks a negative difference, stored as the inverted bits of its magnitude. With
// size 3, 101 is 5, while 010 is -(2 ^ 7) = -5. dc_size must be at least 1, as the shift by
// dc_size - 1 shows; a size of 0 means there is no difference to read.
int MPEG4_DEC_get_dc_dif(Bitstream& bs, int dc_size)
{
    const int code = int(bs.Get(dc_size));
    if ((code >> (dc_size - 1)) == 0) return -(code ^ ((1 << dc_size) - 1));
    return code;
}

namespace {

// One coefficient event; run -1 for a bad code.
inline int GetCoeff(Bitstream& bs, int* run, int* last, int intra)
{
    const uint32_t bits = bs.Show(32);
    // The seven bits 0000011 are the escape prefix; anything else is a plain table code.
    if ((bits >> 25) != 3) {
        // One look at the stream serves the code and its sign bit (codes are at most 12 bits).
        const Event& e = DCT3D[intra][bits >> 20];
        // A bad code consumes nothing and leaves *last as it was, so callers must look at run
        // before they use anything else.
        if (e.level == 0) {
            *run = -1;
            return 0;
        }
        *last = e.last;
        *run = e.run;
        bs.Skip(e.len + 1);
        // Shifting the code out brings the sign to the top bit of the word already fetched.
        return (bits << e.len) & 0x80000000u ? -e.level : e.level;
    }
    bs.Skip(7);
    const uint32_t form = bs.Show(2);
    // Bits 11 select the fixed-length form: last, a 6-bit run and a 12-bit level, with a marker
    // bit on each side of the level that is skipped unread.
    if (form == 3) {
        bs.Skip(2);
        *last = int(bs.Get1());
        *run = int(bs.Get(6));
        bs.Skip(1);
        const int level = int(bs.Get(12));
        bs.Skip(1);
        // Sign-extends 12 bits: 0xFFF becomes -1. A level of 0 can come out here, which is why
        // failure is signalled through run and not through the returned level.
        return level & 0x800 ? level - 4096 : level;
    }
    // The two other escapes differ in length. A first bit of 0 is the whole selector and means a
    // larger level; 10 means a longer run. Skipping too many bits would put the table code that
    // follows out of step.
    const bool moreLevel = (form >> 1) == 0;
    bs.Skip(moreLevel ? 1 : 2);
    const Event& e = DCT3D[intra][bs.Show(12)];
    if (e.level == 0) {
        *run = -1;
        return 0;
    }
    bs.Skip(e.len);
    int level = e.level;
    *last = e.last;
    *run = e.run;
    // The coded event counts on from the largest one in the table. For inter, last 0, run 0, a
    // coded level 1 means 12 + 1 = 13; for inter, last 0, level 1, a coded run 0 means 26 + 0 + 1
    // = 27. The sign is read last and applies to the extended level.
    if (moreLevel)
        level += max_level[intra][e.last][e.run];
    else
        *run += max_run[intra][e.last][e.level] + 1;
    return bs.Get1() ? -level : level;
}

}  // namespace

// Stores the levels without scaling them, beginning at scan position start. Only coded positions
// are written, so the block must arrive with zeros in the others. Returns -1 for a bad code.
int MPEG4_DEC_get_intra_block(DECODER* dec, Bitstream& bs, int16_t* block, int direction, int start)
{
    const uint16_t* scan = scan_tables[direction];
    int p = start;
    int run, last = 0;
    do {
        const int level = GetCoeff(bs, &run, &last, 1);
        if (run == -1) return -1;
        p += run;
        // A run past the last coefficient ends the block with 0, keeping what was stored; the
        // check comes before the write so that scan and block stay in range.
        if (p > 63) return 0;
        MPEG4_DEC_water_mark_fun(dec, level, p);
        block[scan[p]] = int16_t(level);
        ++p;
    } while (!last);
    return 0;
}

// Dequantises while reading, with no matrix; the unnamed parameter keeps the signature equal to
// that of MPEG4_DEC_get_inter_block_mpeg. A bad code or an overlong run just ends the block, and
// the caller is not told.
void MPEG4_DEC_get_inter_block_h263(Bitstream& bs, int16_t* block, int direction, int quant, const uint16_t*)
{
    const uint16_t* scan = scan_tables[direction];
    const int q2 = quant * 2;
    // The offset is odd for any quant: quant 5 turns level -3 into -30 - 5 = -35, and quant 4
    // turns level 2 into 16 + 3 = 19.
    const int qadd = (quant & 1) ? quant : quant - 1;
    int p = 0;
    int run, last = 0;
    do {
        const int level = GetCoeff(bs, &run, &last, 0);
        if (run == -1) return;
        if (p + run > 63) return;
        p += run;
        int value;
        if (level < 0) {
            value = level * q2 - qadd;
            if (value < -2048) value = -2048;
        } else {
            value = level * q2 + qadd;
            if (value > 2047) value = 2047;
        }
        block[scan[p]] = int16_t(value);
        ++p;
    } while (!last);
}

// Dequantises with a weighting matrix, indexed by block position and not by scan position. The
// block must arrive zeroed, because the parity covers only the values written here.
void MPEG4_DEC_get_inter_block_mpeg(Bitstream& bs, int16_t* block, int direction, int quant, const uint16_t* matrix)
{
    const uint16_t* scan = scan_tables[direction];
    int p = 0;
    int run, last = 0;
    uint32_t parity = 0;
    do {
        const int level = GetCoeff(bs, &run, &last, 0);
        // Leaves the loop instead of returning, so the parity correction below also runs for a
        // block cut short.
        if (run == -1 || p + run > 63) break;
        p += run;
        const int k = scan[p];
        // The magnitude is scaled first and the sign added later, so the shift rounds towards
        // zero. Level -2 with matrix entry 16 and quant 4 gives 5 * 16 * 4 >> 4 = 20, stored as
        // -20. The product can exceed 32 bits with large matrix entries, hence int64_t.
        const int64_t m = (int64_t(2 * std::abs(level) + 1) * matrix[k] * quant) >> 4;
        const int value = level < 0 ? -int(m > 2048 ? 2048 : m) : int(m > 2047 ? 2047 : m);
        block[k] = int16_t(value);
        parity ^= uint32_t(value);
        ++p;
    } while (!last);
    // Mismatch control: the low bit of the XOR equals the parity of the sum of coefficients. An
    // even sum flips the lowest bit of the last coefficient, which makes the sum odd.
    if ((parity & 1) == 0) block[63] ^= 1;
}

// Collects the lowest bit of each intra level of 4 or more, leaving out position 0 and negative
// levels, and leaves the level itself untouched. Every 32 bits form a word, first bit lowest, that
// moves the state on: 0 takes the tag, 1 the length, 2 the payload; 3 is complete and 4 refused.
void MPEG4_DEC_water_mark_fun(DECODER* dec, int level, int position)
{
    // Complete or refused: further bits are dropped.
    if (!dec->wm_enabled || position <= 0 || level < 4 || dec->wm_state >= 3) return;
    dec->wm_bit_buf |= uint32_t(level & 1) << dec->wm_bit_count;
    if (++dec->wm_bit_count < 32) return;
    const uint32_t word = dec->wm_bit_buf;
    switch (dec->wm_state) {
    case 0:
        dec->wm_tag = word;
        dec->wm_state = 1;
        break;
    case 1:
        dec->wm_length = uint16_t(word & 0xFFFF);
        dec->wm_extra = uint16_t(word >> 16);
        // The limit of 128 bounds the index written in state 2.
        dec->wm_state = dec->wm_length <= 128 ? 2 : 4;
        break;
    case 2: {
        // The last word may be used in part: a length of 6 takes four bytes from the first word
        // and two from the second. With length 0 one more word is still collected before the state
        // becomes 3.
        int n = dec->wm_length - dec->wm_received;
        if (n > 4) n = 4;
        for (int i = 0; i < n; ++i) dec->wm_payload[dec->wm_received + i] = uint8_t(word >> (8 * i));
        dec->wm_received = uint16_t(dec->wm_received + n);
        if (dec->wm_received >= dec->wm_length) dec->wm_state = 3;
        break;
    }
    }
    // Bits are merged with OR, so the buffer has to be cleared before the next word.
    dec->wm_bit_buf = 0;
    dec->wm_bit_count = 0;
}

}  // namespace mpeg4
