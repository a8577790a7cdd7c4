/*
 * Turns symbols, level/run pairs and macroblocks into H.26L test bits. The tables map code numbers
 * to values, as a decoder reads them, and the helpers search them backwards for the code of a
 * wanted value. The picture builders append macroblocks in raster order to a BitWriter the caller
 * owns, and MakeFrame then puts the header before the finished bytes. WriteFlatIntraPicture also
 * rebuilds each block as it goes, because later blocks predict from those samples. Random choices
 * come from the caller's generator, so an equal generator state gives an equal stream.
 */
#include "H26LStreamWriter.h"

#include <algorithm>
#include <stdexcept>

namespace h26lw {

namespace {

// Row k - 1 of the table holds the 1 << (k - 1) pairs of (magnitude, run) coded with k info bits.
// levrun[run] is the largest magnitude the table has for that run, so escapes start one above it.
// The bias makes that hold for Intra too, whose first escape group has a base of 2 instead of 1.
struct LevRunMapping {
    int table_k;  // largest k of the table part
    const uint8_t (*table)[8][2];
    const uint8_t* levrun;
    int run_bits;
    int bias;
};

constexpr uint8_t kInterTable[4][8][2] = {
    {{1, 0}},
    {{1, 1}, {1, 2}},
    {{2, 0}, {1, 3}, {1, 4}, {1, 5}},
    {{3, 0}, {2, 1}, {2, 2}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {4, 0}}};
constexpr uint8_t kIntraTable[4][8][2] = {
    {{1, 0}},
    {{1, 1}, {2, 0}},
    {{1, 2}, {3, 0}, {4, 0}, {5, 0}},
    {{1, 3}, {1, 4}, {2, 1}, {3, 1}, {6, 0}, {7, 0}, {8, 0}, {9, 0}}};
constexpr uint8_t kChromaTable[2][8][2] = {{{1, 0}}, {{2, 0}, {1, 1}}};
constexpr uint8_t kInterLevRun[16] = {4, 2, 2, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
constexpr uint8_t kIntraLevRun[8] = {9, 3, 1, 1, 1, 0, 0, 0};
constexpr uint8_t kChromaLevRun[4] = {2, 1, 0, 0};

LevRunMapping MappingOf(Mapping m)
{
    switch (m) {
    case Mapping::Inter: return {4, kInterTable, kInterLevRun, 4, 0};
    case Mapping::Intra: return {4, kIntraTable, kIntraLevRun, 3, -1};
    default: return {2, kChromaTable, kChromaLevRun, 2, 0};
    }
}

// Probability orders and mode prediction of intra 4x4 modes.
constexpr uint8_t kIpredOrder[36][2] = {
    {0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 0}, {3, 0}, {2, 1}, {1, 2}, {0, 3}, {0, 4}, {1, 3},
    {2, 2}, {3, 1}, {4, 0}, {5, 0}, {4, 1}, {3, 2}, {2, 3}, {1, 4}, {0, 5}, {1, 5}, {2, 4}, {3, 3},
    {4, 2}, {5, 1}, {5, 2}, {4, 3}, {3, 4}, {2, 5}, {3, 5}, {4, 4}, {5, 3}, {5, 4}, {4, 5}, {5, 5}};
// Indexed by [up + 1][left + 1], so a missing neighbour (-1) selects index 0; each row lists modes
// by order. Rows with a missing neighbour are filled up with zeros, so a search must stop at its
// first match. Mode 0 is in every row.
constexpr uint8_t kPredIpred[7][7][6] = {
    {{0, 0, 0, 0, 0, 0}, {0, 4, 5, 0, 0, 0}, {0, 4, 5, 0, 0, 0}, {0, 4, 5, 0, 0, 0}, {0, 4, 5, 0, 0, 0}, {4, 0, 5, 0, 0, 0}, {5, 0, 4, 0, 0, 0}},
    {{0, 2, 1, 0, 0, 0}, {0, 4, 1, 3, 5, 2}, {0, 1, 4, 3, 2, 5}, {0, 1, 2, 3, 4, 5}, {3, 0, 4, 1, 5, 2}, {4, 0, 3, 5, 1, 2}, {5, 4, 0, 3, 1, 2}},
    {{1, 0, 2, 0, 0, 0}, {1, 0, 4, 3, 2, 5}, {1, 0, 2, 4, 3, 5}, {1, 0, 2, 3, 4, 5}, {3, 1, 0, 4, 2, 5}, {4, 0, 1, 5, 3, 2}, {0, 1, 5, 4, 3, 2}},
    {{2, 0, 1, 0, 0, 0}, {2, 3, 0, 4, 1, 5}, {2, 0, 3, 1, 4, 5}, {2, 1, 0, 3, 4, 5}, {2, 3, 1, 0, 5, 4}, {2, 4, 0, 3, 5, 1}, {2, 0, 1, 4, 5, 3}},
    {{0, 1, 2, 0, 0, 0}, {3, 0, 4, 2, 1, 5}, {0, 3, 2, 1, 4, 5}, {3, 0, 2, 1, 4, 5}, {3, 0, 4, 2, 1, 5}, {4, 3, 0, 5, 1, 2}, {5, 3, 0, 4, 1, 2}},
    {{0, 1, 2, 0, 0, 0}, {0, 4, 3, 1, 5, 2}, {0, 4, 1, 3, 2, 5}, {0, 4, 2, 1, 3, 5}, {4, 0, 3, 5, 1, 2}, {4, 0, 3, 5, 1, 2}, {4, 5, 0, 3, 1, 2}},
    {{0, 1, 2, 0, 0, 0}, {0, 4, 3, 5, 1, 2}, {0, 1, 4, 3, 5, 2}, {0, 1, 3, 2, 4, 5}, {3, 0, 5, 4, 1, 2}, {4, 0, 5, 3, 1, 2}, {5, 0, 4, 1, 3, 2}},
};

// Coded-block pattern code numbers (intra and inter column).
constexpr uint8_t kNcbp[48][2] = {
    {47, 0},  {31, 16}, {15, 1},  {0, 2},   {23, 4},  {27, 8},  {29, 32}, {30, 3},  {7, 5},   {11, 10}, {13, 12}, {14, 15},
    {39, 47}, {43, 7},  {45, 11}, {46, 13}, {16, 14}, {3, 6},   {5, 9},   {10, 31}, {12, 35}, {19, 37}, {21, 42}, {26, 44},
    {28, 33}, {35, 34}, {37, 36}, {42, 40}, {44, 39}, {1, 43},  {2, 45},  {4, 46},  {8, 17},  {17, 18}, {18, 20}, {20, 24},
    {24, 19}, {6, 21},  {9, 26},  {22, 28}, {25, 23}, {32, 27}, {33, 29}, {34, 30}, {36, 22}, {40, 25}, {38, 38}, {41, 41}};

// Inverts kNcbp by linear search. The columns number the patterns differently: pattern 0 is code 3
// in the intra column (0) but code 0 in the inter column (1).
uint32_t CbpCode(int cbp, int column)
{
    for (uint32_t n = 0; n < 48; ++n)
        if (kNcbp[n][column] == cbp) return n;
    throw std::invalid_argument("no code for this coded-block pattern");
}

// The ipred word that codes `mode1` and `mode2` for a pair whose first block
// has the neighbours (up1, left1) and whose second block has up2 above.
uint32_t IpredWord(int up1, int left1, int mode1, int up2, int mode2)
{
    // Each mode becomes its place in the row its neighbours select, and the pair of places becomes
    // the word. With no neighbours at all, modes 0 and 4 give places 0 and 1, and {0, 1} is word
    // 2.
    int o1 = -1, o2 = -1;
    for (int o = 0; o < 6 && o1 < 0; ++o)
        if (kPredIpred[up1 + 1][left1 + 1][o] == mode1) o1 = o;
    // The left neighbour of the second block is the first block itself, so mode1 picks the row
    // here.
    for (int o = 0; o < 6 && o2 < 0; ++o)
        if (kPredIpred[up2 + 1][mode1 + 1][o] == mode2) o2 = o;
    if (o1 < 0 || o2 < 0) throw std::invalid_argument("mode not codable from these neighbours");
    for (uint32_t w = 0; w < 36; ++w)
        if (kIpredOrder[w][0] == o1 && kIpredOrder[w][1] == o2) return w;
    // kIpredOrder holds all 36 pairs of places 0 to 5, so this is reached only if the table is
    // edited wrongly.
    throw std::logic_error("ipred order incomplete");
}

// Modes the probability table can code for a block, given its neighbours'
// modes; each must also give a flat prediction on flat blocks from the
// samples that exist.
std::vector<int> FlatModes(int up, int left, bool hasTop, bool hasLeft)
{
    std::vector<int> modes;
    // Mode 3 is not offered: the prediction switch in WriteFlatIntraPicture would treat it like
    // mode 0. Mode 0 needs no neighbour and is in every row, so the result is never empty and
    // callers may take a remainder by its size.
    for (int m : {0, 1, 2, 4, 5}) {
        if ((m == 1 || m == 2) && !hasTop) continue;
        if ((m == 4 || m == 5) && !hasLeft) continue;
        for (int o = 0; o < 6; ++o)
            if (kPredIpred[up + 1][left + 1][o] == m) {
                modes.push_back(m);
                // Stopping at the first match keeps the zeros that fill up edge rows from adding
                // mode 0 several times, which would skew the random choice.
                break;
            }
    }
    return modes;
}

}  // namespace

// Appends the low bits of value, highest first; a count of 0 writes nothing.
void BitWriter::Put(uint32_t value, int bits)
{
    for (int i = bits - 1; i >= 0; --i) {
        // A byte starts out as zero and only set bits are ORed in, so an unfinished last byte ends
        // in zero bits.
        if (m_bits % 8 == 0) m_bytes.push_back(0);
        if ((value >> i) & 1) m_bytes.back() |= uint8_t(0x80 >> (m_bits % 8));
        ++m_bits;
    }
}

// Writes k zeros and then n + 1 in k + 1 bits, where k is the place of the highest set bit of n +
// 1. For n = 3 that is 4 with k = 2, giving 00100. n + 1 must stay below 1 << 31 for the shifts to
// be valid.
void BitWriter::Ue(uint32_t n)
{
    int k = 0;
    while ((n + 1) >> (k + 1)) ++k;
    Put(0, k);
    Put(n + 1, k + 1);
}

void BitWriter::Se(int v)
{
    // Positive values take the odd code numbers and the others the even ones: 1, -1, 2 become 1,
    // 2, 3, and 0 stays 0.
    Ue(v > 0 ? uint32_t(2 * v - 1) : uint32_t(-2 * v));
}

// Looks for the pair in the mapping's table first and falls back to an escape code, which has more
// info bits than any table entry.
void BitWriter::LevRun(Mapping m, int level, int run)
{
    if (level == 0) {
        Eob();
        return;
    }
    const LevRunMapping map = MappingOf(m);
    const int sign = level < 0 ? 1 : 0, mag = level < 0 ? -level : level;
    for (int k = 1; k <= map.table_k; ++k)
        for (int j = 0; j < (1 << (k - 1)); ++j)
            if (map.table[k - 1][j][0] == mag && map.table[k - 1][j][1] == run) {
                // (1 << k) - 1 is the first code number with k info bits; the place in the row and
                // then the sign fill those bits. Inter level -1 with run 1 has k = 2 and j = 0, so
                // it becomes 3 + 0 + 1 = 4.
                Ue(uint32_t((1 << k) - 1 + 2 * j + sign));
                return;
            }
    // The escape has run_bits bits for the run, and levrun has just 1 << run_bits entries, so this
    // check also guards the index below.
    if (run >= (1 << map.run_bits)) throw std::invalid_argument("run too long for an escape");
    // At most 15 info bits are tried, which keeps the codeword to 31 bits, the longest the reader
    // takes.
    for (int k = map.table_k + 1; k <= 15; ++k) {
        // Each further info bit doubles the magnitudes a group covers, and the groups follow on
        // without gaps. Intra level 80 with run 0 fits at k = 10: base is 64, high is 80 - 64 - 9
        // + 1 = 8, info is 8 << 4 = 128, and the code number is 1023 + 128 = 1151.
        const int base = 1 << (k - map.run_bits - 1);
        const int high = mag - base - map.levrun[run] - map.bias;
        if (high >= 0 && high < base) {
            const int info = (high << (map.run_bits + 1)) | (run << 1) | sign;
            Ue(uint32_t((1 << k) - 1 + info));
            return;
        }
    }
    // Only magnitudes that are too large get here, since the table and the first escape group
    // meet; Inter with run 0 ends at 2051.
    throw std::invalid_argument("level not codable");
}

std::vector<uint8_t> MakeFrame(int flags, int qp, const BitWriter& first, const BitWriter* second)
{
    std::vector<uint8_t> f(20, 0);
    // Stores a value low byte first, whatever the byte order of the host.
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) f[at + i] = uint8_t(v >> (8 * i));
    };
    const uint32_t firstLen = uint32_t(first.Bytes().size());
    // With no second field the total equals the first length, so both header fields hold the same
    // number.
    const uint32_t total = firstLen + uint32_t(second ? second->Bytes().size() : 0);
    put32(4, firstLen);
    put32(8, uint32_t(flags));
    f[12] = uint8_t(int8_t(qp));
    put32(16, total);
    f.insert(f.end(), first.Bytes().begin(), first.Bytes().end());
    if (second) f.insert(f.end(), second->Bytes().begin(), second->Bytes().end());
    return f;
}

// Width and height must be even, so that a quarter of the luma size matches the rows of w / 2
// samples that C() steps through.
Planes::Planes(int width, int height, uint8_t fill)
    : w(width), h(height), y(size_t(width) * height, fill), u(size_t(width) * height / 4, fill),
      v(size_t(width) * height / 4, fill)
{
}

uint8_t Planes::YAt(int x, int yy) const
{
    return y[size_t(std::clamp(yy, 0, h - 1)) * w + std::clamp(x, 0, w - 1)];
}

uint8_t Planes::CAt(int plane, int x, int yy) const
{
    const int cw = w / 2, ch = h / 2;
    return (plane ? v : u)[size_t(std::clamp(yy, 0, ch - 1)) * cw + std::clamp(x, 0, cw - 1)];
}

// Width and height should be multiples of 16: samples outside whole macroblocks get no bits and
// keep the fill value. Modes and steps are chosen and reconstructed first, then written in
// bitstream order.
Planes WriteFlatIntraPicture(BitWriter& bits, int w, int h, std::mt19937& rng, bool inPPicture)
{
    Planes pic(w, h);
    const int mbw = w / 16, mbh = h / 16;
    // -1 stands for no neighbour, and the + 1 in the kPredIpred lookups turns it into index 0.
    std::vector<int8_t> modeTop(size_t(w / 4), -1);  // modes of the 4x4 row above
    for (int my = 0; my < mbh; ++my) {
        int8_t leftModes[4] = {-1, -1, -1, -1};
        for (int mx = 0; mx < mbw; ++mx) {
            // Luma: modes and DC steps per 4x4 block, in raster order.
            int mode[4][4], step[4][4];
            for (int by = 0; by < 4; ++by)
                for (int bx = 0; bx < 4; ++bx) {
                    const int px = 16 * mx + 4 * bx, py = 16 * my + 4 * by;
                    const int up = by > 0 ? mode[by - 1][bx] : my > 0 ? modeTop[4 * mx + bx] : -1;
                    const int left = bx > 0 ? mode[by][bx - 1] : mx > 0 ? leftModes[by] : -1;
                    // The second block of a pair is coded against the first's mode.
                    const std::vector<int> options = FlatModes(up, left, py > 0, px > 0);
                    const int m = options[rng() % options.size()];
                    mode[by][bx] = m;
                    // Neighbouring blocks are flat, so one sample above and one to the left stand
                    // for the whole edge; -1 marks an edge outside the picture.
                    const int a = py > 0 ? pic.Y(px, py - 1) : -1, b = px > 0 ? pic.Y(px - 1, py) : -1;
                    int pred;
                    switch (m) {
                    case 1:
                    case 2: pred = a; break;
                    case 4:
                    case 5: pred = b; break;
                    // Same rounding as a mean of eight edge samples: a = 100 and b = 103 give 816
                    // >> 3 = 102. With one edge missing the other is used alone, and with none the
                    // value is 128.
                    default: pred = a >= 0 && b >= 0 ? (4 * a + 4 * b + 4) >> 3 : a >= 0 ? a : b >= 0 ? b : 128;
                    }
                    // Starts in -10..10 and moves until the result fits a sample, so nothing is
                    // clipped and the picture stays exact. From pred 20, -10 becomes -4, giving 0.
                    // The loop ends because pred itself fits.
                    int k = int(rng() % 21) - 10;
                    while (pred + 5 * k < 0 || pred + 5 * k > 255) k += pred + 5 * k < 0 ? 1 : -1;
                    step[by][bx] = k;
                    // The block is stored at once, since the blocks to its right and below predict
                    // from it.
                    for (int j = 0; j < 4; ++j)
                        for (int i = 0; i < 4; ++i) pic.Y(px + i, py + j) = uint8_t(pred + 5 * k);
                }
            // Chroma: DC prediction per 4x4 block, one DC step per plane.
            int cstep[2];
            for (int c = 0; c < 2; ++c) {
                const int cx = 8 * mx, cy = 8 * my;
                int pred[4];
                for (int b = 0; b < 4; ++b) {
                    const int bx = b & 1, by = b >> 1;
                    int S = 0, L = 0;
                    for (int i = 0; i < 4; ++i) {
                        if (my > 0) S += pic.C(c, cx + 4 * bx + i, cy - 1);
                        if (mx > 0) L += pic.C(c, cx - 1, cy + 4 * by + i);
                    }
                    const bool up = my > 0, left = mx > 0;
                    // With both edges present, the two blocks on the diagonal average them, the
                    // top right one uses only the row above and the bottom left one only the
                    // column to the left. With one edge present, all four use that one.
                    if (up && left && bx == by)
                        pred[b] = (S + L + 4) >> 3;
                    else if (up && (!left || bx == 1))
                        pred[b] = (S + 2) >> 2;
                    else if (left)
                        pred[b] = (L + 2) >> 2;
                    else
                        pred[b] = 128;
                }
                // The step is shared by the four blocks of the plane, so it shrinks towards 0
                // until it fits every prediction; 0 fits by itself.
                int k = int(rng() % 13) - 6;
                auto fits = [&](int kk) {
                    return std::all_of(pred, pred + 4, [&](int p) { return p + 5 * kk >= 0 && p + 5 * kk <= 255; });
                };
                while (!fits(k)) k += k > 0 ? -1 : 1;
                cstep[c] = k;
                for (int b = 0; b < 4; ++b)
                    for (int j = 0; j < 4; ++j)
                        for (int i = 0; i < 4; ++i)
                            pic.C(c, cx + 4 * (b & 1) + i, cy + 4 * (b >> 1) + j) = uint8_t(pred[b] + 5 * k);
            }
            // Bits: type, ipred words by pair, cbp, quantiser delta, levels.
            if (inPPicture) {
                bits.Ue(0);  // no skipped macroblocks before this one
                bits.Ue(5);  // P type 6: intra 4x4
            } else {
                bits.Ue(0);  // I type 0: intra 4x4
            }
            // (x, y) of the first block of each pair. The pairs go through one 8x8 block after
            // another, unlike the raster order in which the modes were chosen.
            static const int kPairs[8][2] = {{0, 0}, {0, 1}, {2, 0}, {2, 1}, {0, 2}, {0, 3}, {2, 2}, {2, 3}};
            for (const auto& p : kPairs) {
                const int x = p[0], y = p[1];
                const int up1 = y > 0 ? mode[y - 1][x] : my > 0 ? modeTop[4 * mx + x] : -1;
                const int left1 = x > 0 ? mode[y][x - 1] : mx > 0 ? leftModes[y] : -1;
                const int up2 = y > 0 ? mode[y - 1][x + 1] : my > 0 ? modeTop[4 * mx + x + 1] : -1;
                // These neighbours are the ones FlatModes was given for the same blocks, so each
                // mode is in its row and IpredWord finds a word.
                bits.Ue(IpredWord(up1, left1, mode[y][x], up2, mode[y][x + 1]));
            }
            // Bits 0 to 3 mark 8x8 luma blocks with a nonzero step, and 16 marks chroma DC. There
            // is no chroma AC, so 32 is never used.
            int cbp = (cstep[0] || cstep[1]) ? 16 : 0;
            for (int b8 = 0; b8 < 4; ++b8)
                for (int b4 = 0; b4 < 4; ++b4)
                    if (step[(b8 >> 1) * 2 + (b4 >> 1)][(b8 & 1) * 2 + (b4 & 1)]) cbp |= 1 << b8;
            bits.Ue(CbpCode(cbp, 0));
            // The quantiser delta is in the stream only when something is coded, and 0 keeps the
            // frame's quantiser.
            if (cbp) bits.Se(0);
            for (int b8 = 0; b8 < 4; ++b8) {
                if (!(cbp & (1 << b8))) continue;
                for (int b4 = 0; b4 < 4; ++b4) {
                    // Double scan (intra block, quantiser 0): the DC is place 0 of pass 0.
                    const int k = step[(b8 >> 1) * 2 + (b4 >> 1)][(b8 & 1) * 2 + (b4 & 1)];
                    // A DC level of 8 * k stands for the 5 * k added to each sample above. Blocks
                    // with step 0 inside a coded 8x8 block still need the end of block for both
                    // passes.
                    if (k) bits.LevRun(Mapping::Intra, 8 * k, 0);
                    bits.Eob();
                    bits.Eob();
                }
            }
            // Once the pattern has chroma, both planes write their scan, so a plane with step 0
            // sends a bare end of block.
            for (int c = 0; c < 2 && cbp >= 16; ++c) {
                if (cstep[c]) bits.LevRun(Mapping::ChromaDc, 16 * cstep[c], 0);
                bits.Eob();
            }
            // Saved only after the bits are written, because the ipred words above still need the
            // modes of the previous macroblock and row.
            for (int i = 0; i < 4; ++i) {
                leftModes[i] = int8_t(mode[i][3]);
                modeTop[4 * mx + i] = int8_t(mode[3][i]);
            }
        }
    }
    return pic;
}

void WriteUniformMotionP(BitWriter& bits, int mbCount, int vx, int vy)
{
    for (int i = 0; i < mbCount; ++i) {
        bits.Ue(0);  // no skip run
        bits.Ue(0);  // P type 1: 16x16
        // A zero difference repeats the predicted vector, so after the first macroblock each one
        // costs five one-bit codes.
        bits.Se(i == 0 ? vx : 0);
        bits.Se(i == 0 ? vy : 0);
        bits.Ue(CbpCode(0, 1));
    }
}

void WriteAllSkipped(BitWriter& bits, int mbCount)
{
    // A single run covers the whole picture, and no macroblock type follows it.
    bits.Ue(uint32_t(mbCount));
}

namespace {

// Random level/run pairs of one scan: runs keep the position within `span`
// positions and fewer than `maxPairs` pairs are written, then end of block.
void RandomScan(BitWriter& bits, Mapping m, int span, int maxPairs, std::mt19937& rng)
{
    int used = 0;
    const int pairs = int(rng() % 4);
    for (int i = 0; i < pairs && i + 1 < maxPairs; ++i) {
        const int run = int(rng() % 3);
        // A pair takes up its run of zeros plus the level itself; stopping before the write keeps
        // the scan inside its block.
        if (used + run + 1 > span) break;
        used += run + 1;
        int level = int(rng() % 6) + 1;
        if (rng() % 8 == 0) level += 40;  // an escape code now and then
        bits.LevRun(m, rng() % 2 ? level : -level, run);
    }
    bits.Eob();
}

// Coefficients of a macroblock: luma by coded-block pattern and scan, chroma.
// With the alternative tool set an 8x8 block is four groups of 16 positions;
// the second double-scan pass of an intra 8x8 macroblock starts at position 8.
void RandomResidual(BitWriter& bits, int cbp, bool intra16, const int subMode[4], int qp, bool hk, bool intra8x8,
                    std::mt19937& rng)
{
    // The DC levels of intra 16x16 have their own scan, written by the caller, which leaves 15
    // places per block.
    const int span = intra16 ? 15 : 16;
    for (int b8 = 0; b8 < 4; ++b8) {
        if (!(cbp & (1 << b8))) continue;
        // 11 marks an intra 4x4 block. Intra 16x16 leaves subMode at 0, so it takes the single
        // scan at any quantiser.
        const bool dbl = subMode[b8] == 11 && qp <= 23;
        for (int part = 0; part < 4; ++part) {
            if (hk && dbl) {
                RandomScan(bits, Mapping::Intra, 16, 9, rng);
                RandomScan(bits, Mapping::Intra, intra8x8 ? 8 : 16, 9, rng);
            } else if (dbl) {
                RandomScan(bits, Mapping::Intra, 8, 8, rng);
                RandomScan(bits, Mapping::Intra, 8, 8, rng);
            } else {
                RandomScan(bits, Mapping::Inter, span, span, rng);
            }
        }
    }
    // A pattern of 32 or more also passes this test, so the AC scans below always follow the two
    // DC scans.
    for (int c = 0; c < 2 && cbp >= 16; ++c) RandomScan(bits, Mapping::ChromaDc, 4, 4, rng);
    for (int c = 0; c < 8 && cbp >= 32; ++c) RandomScan(bits, Mapping::Inter, 15, 15, rng);
}

// Block width and height in units of 4 samples, by block mode 1 to 7: mode 1 is 16x16, mode 5 is
// 8x4. Entry 0 must not be used as a divisor.
constexpr int kBlockStep[8][2] = {{0, 0}, {4, 4}, {4, 2}, {2, 4}, {2, 2}, {2, 1}, {1, 2}, {1, 1}};
// Directions of the first and second half by B type: 0 and 1 name one direction, 2 means both.
// Types 4 to 21 are used, even for 16x8 and odd for 8x16.
constexpr int kPdir16x8[22][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 1}, {1, 0},
                                  {1, 0}, {0, 2}, {0, 2}, {1, 2}, {1, 2}, {2, 0}, {2, 0}, {2, 1}, {2, 1}, {2, 2}, {2, 2}};
constexpr int kPV2b8[5] = {4, 5, 6, 7, 11};
// kBV2b8 and kBV2pd are read with the same sub-type number: the block mode and its direction. The
// last entry is intra, so its direction is -1.
constexpr int kBV2b8[14] = {0, 4, 4, 4, 5, 6, 5, 6, 5, 6, 7, 7, 7, 11};
constexpr int kBV2pd[14] = {2, 0, 1, 2, 0, 0, 1, 1, 2, 2, 0, 1, 2, -1};

}  // namespace

// Chooses each code at random and keeps just the state that decides which codes must come next, in
// the order type, sub-types, ipred words, vectors, pattern, quantiser delta, levels.
void WriteRandomPicture(BitWriter& bits, int pictureType, int mbCount, int qp, std::mt19937& rng, bool hk)
{
    const bool isB = pictureType == 3, isI = pictureType == 2;
    int mb = 0;
    while (mb < mbCount) {
        if (!isI) {
            // The run stops one short of the end, so a coded macroblock always follows it and the
            // picture needs no closing run.
            const int run = std::min(int(rng() % 3), mbCount - mb - 1);
            bits.Ue(uint32_t(run));
            mb += run;
        }
        // Kind: 0 intra 4x4, 1 intra 16x16, 2 16x16, 3 16x8, 4 8x16, 5 8x8, 6 direct (B).
        const int kind = isI ? int(rng() % 2) : int(rng() % (isB ? 7 : 6));
        int subMode[4] = {0, 0, 0, 0}, pdir[4] = {0, 0, 0, 0};
        int type = 0, mbType;
        if (kind == 0) {
            type = isI ? 0 : isB ? 23 : 6 - 1;
            mbType = 9;
            std::fill(subMode, subMode + 4, 11);
        } else if (kind == 1) {
            const int offset = int(rng() % 24);
            // The offset is six patterns times four, and the pattern is taken back out of the type
            // further down; the three bases here and there must agree.
            type = isI ? 1 + offset : isB ? 24 + offset : 7 + offset - 1;
            mbType = 10;
        } else if (kind == 6) {
            type = 0;
            mbType = 0;
            std::fill(pdir, pdir + 4, 2);
        } else if (kind == 2) {
            const int d = isB ? int(rng() % 3) : 0;
            type = isB ? 1 + d : 0;
            mbType = 1;
            std::fill(subMode, subMode + 4, 1);
            std::fill(pdir, pdir + 4, d);
        } else if (kind == 3 || kind == 4) {
            const int v = isB ? 4 + 2 * int(rng() % 9) + (kind == 4) : 0;
            type = isB ? v : kind - 2;
            mbType = kind == 3 ? 2 : 3;
            std::fill(subMode, subMode + 4, mbType);
            for (int b8 = 0; b8 < 4; ++b8) {
                // Halves are top and bottom for 16x8, left and right for 8x16.
                const int second = kind == 3 ? b8 >= 2 : (b8 & 1);
                pdir[b8] = isB ? kPdir16x8[v][second] : 0;
            }
        } else {
            type = isB ? 22 : 3;
            mbType = 8;
        }
        bits.Ue(uint32_t(type));
        if (mbType == 8)
            for (int b8 = 0; b8 < 4; ++b8) {
                const int v = int(rng() % (isB ? 14 : 5));
                bits.Ue(uint32_t(v));
                subMode[b8] = isB ? kBV2b8[v] : kPV2b8[v];
                pdir[b8] = isB ? kBV2pd[v] : (v == 4 ? -1 : 0);
            }
        const bool intra8x8 = hk && mbType == 9;
        // With 8x8 blocks, two words cover the four blocks; otherwise each intra 8x8 block takes
        // two words for its four 4x4 blocks.
        if (intra8x8)
            for (int pair = 0; pair < 2; ++pair) bits.Ue(rng() % 36);
        else if (mbType == 9 || mbType == 8)
            for (int pair = 0; pair < 8; ++pair) {
                static const int kPairBlock[8] = {0, 0, 1, 1, 2, 2, 3, 3};
                if (subMode[kPairBlock[pair]] == 11) bits.Ue(rng() % 36);
            }
        if (mbType != 0 && mbType != 9 && mbType != 10) {
            const int step = mbType == 8 ? 2 : 0;
            // Every vector of direction 0 comes before the first one of direction 1.
            for (int dir = 0; dir < (isB ? 2 : 1); ++dir) {
                const int sx = step ? 2 : kBlockStep[mbType][0], sy = step ? 2 : kBlockStep[mbType][1];
                for (int py = 0; py < 4; py += sy)
                    for (int px = 0; px < 4; px += sx) {
                        const int b8 = 2 * (py / 2) + px / 2;
                        // Skips blocks without a vector in this direction. Direct blocks have mode
                        // 0 and intra ones direction -1, so neither reaches the kBlockStep lookup
                        // below.
                        if (!(pdir[b8] == dir || pdir[b8] == 2) || subMode[b8] == 0) continue;
                        const int ssx = kBlockStep[subMode[b8]][0], ssy = kBlockStep[subMode[b8]][1];
                        // One vector per sub-block: a 4x8 split of an 8x8 block gives (2 / 1) * (2
                        // / 2) = 2.
                        for (int n = 0; n < (sx / ssx) * (sy / ssy); ++n) {
                            bits.Se(int(rng() % 5) - 2);
                            bits.Se(int(rng() % 5) - 2);
                        }
                    }
            }
        }
        if (mbType == 10) {
            bits.Se(0);
            RandomScan(bits, Mapping::Inter, 16, 16, rng);
            static const int kIcbp[6] = {0, 16, 32, 15, 31, 47};
            const int offset = (type - (isI ? 1 : isB ? 24 : 6)) / 4;
            RandomResidual(bits, kIcbp[offset], true, subMode, qp, hk, false, rng);
        } else {
            const int code = int(rng() % 48);
            bits.Ue(uint32_t(code));
            // Only a whole intra 4x4 macroblock uses the intra column; an 8x8 one with intra parts
            // uses the inter column.
            const int cbp = kNcbp[code][mbType == 9 ? 0 : 1];
            if (cbp) bits.Se(0);
            RandomResidual(bits, cbp, false, subMode, qp, hk, intra8x8, rng);
        }
        ++mb;
    }
}

// Positions outside the reference repeat its edge. Chroma moves by dx / 2 and dy / 2 whole
// samples, so the vector should be even where chroma matters.
Planes Shifted(const Planes& ref, int dx, int dy)
{
    Planes out(ref.w, ref.h);
    for (int y = 0; y < ref.h; ++y)
        for (int x = 0; x < ref.w; ++x) out.Y(x, y) = ref.YAt(x + dx, y + dy);
    for (int c = 0; c < 2; ++c)
        for (int y = 0; y < ref.h / 2; ++y)
            for (int x = 0; x < ref.w / 2; ++x) out.C(c, x, y) = ref.CAt(c, x + dx / 2, y + dy / 2);
    return out;
}

// Both pictures must have the same size. Halves round up: 100 and 101 give 101.
Planes Average(const Planes& a, const Planes& b)
{
    Planes out(a.w, a.h);
    for (size_t i = 0; i < a.y.size(); ++i) out.y[i] = uint8_t((a.y[i] + b.y[i] + 1) >> 1);
    for (size_t i = 0; i < a.u.size(); ++i) {
        out.u[i] = uint8_t((a.u[i] + b.u[i] + 1) >> 1);
        out.v[i] = uint8_t((a.v[i] + b.v[i] + 1) >> 1);
    }
    return out;
}

}  // namespace h26lw
