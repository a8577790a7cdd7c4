// Coded-block pattern, quantiser and coefficients of an H.26L macroblock:
// level/run pairs placed through the single, double and 8x8 scans and
// dequantised as they are placed.
#include <cstdio>
#include <cstring>

#include "Infra/ConsoleLog.h"
#include "H26LContext.h"

namespace {

// Place (x * 4 + y) of each single-scan position.
constexpr uint8_t SNGL_SCAN_PLACE[16] = {0, 4, 1, 2, 5, 8, 12, 9, 6, 3, 7, 10, 13, 14, 11, 15};
// Places of the two double-scan passes.
constexpr uint8_t DBL_SCAN_PLACE[2][8] = {{0, 4, 8, 9, 10, 12, 13, 14}, {1, 2, 5, 6, 3, 7, 11, 15}};
// Sixteen entries per group: position pos of group g is entry 16 * g + pos, so group 1 starts at
// entry 16, which is place 8.
constexpr uint8_t POS_Q_INTRA_INDEX8x8[64] = {
    0,  17, 40, 41, 42, 50, 44, 53, 1,  3,  12, 20, 14, 29, 31, 39, 8,  18, 33, 48, 35, 57,
    52, 54, 2,  4,  5,  27, 7,  37, 38, 47, 16, 25, 26, 56, 36, 58, 59, 61, 9,  11, 6,  28,
    15, 30, 45, 55, 24, 32, 34, 49, 43, 51, 60, 62, 10, 19, 13, 21, 22, 23, 46, 63};
// The 8x8 zig-zag scan as raster positions (8 * row + column).
constexpr uint8_t ZIGZAG8x8[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                   12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                   35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                   58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
// Chroma quantiser index by luma index, both already offset by 12. It is the identity up to 29,
// then flattens: 30 gives 29 and 51 gives 39.
constexpr uint8_t HK_QP_SCALE_CR[52] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                        18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 29, 30, 31, 32, 32, 33,
                                        34, 34, 35, 35, 36, 36, 37, 37, 37, 38, 38, 38, 39, 39, 39, 39};
// Columns are row and column both even, both odd, and mixed; MakeDequant picks among them.
constexpr int LEVEL_SCALE4x4[6][3] = {{10, 16, 13}, {11, 18, 14}, {13, 20, 16}, {14, 23, 18}, {16, 25, 20}, {18, 29, 23}};
constexpr int LEVEL_SCALE8x8[6][32] = {
    {20, 19, 25, 19, 20, 19, 25, 19, 19, 18, 24, 18, 19, 18, 24, 18, 25, 24, 32, 24, 25, 24, 32, 24, 19, 18, 24, 18, 19, 18, 24, 18},
    {22, 21, 28, 21, 22, 21, 28, 21, 21, 19, 26, 19, 21, 19, 26, 19, 28, 26, 35, 26, 28, 26, 35, 26, 21, 19, 26, 19, 21, 19, 26, 19},
    {26, 24, 33, 24, 26, 24, 33, 24, 24, 23, 31, 23, 24, 23, 31, 23, 33, 31, 42, 31, 33, 31, 42, 31, 24, 23, 31, 23, 24, 23, 31, 23},
    {28, 26, 35, 26, 28, 26, 35, 26, 26, 25, 33, 25, 26, 25, 33, 25, 35, 33, 45, 33, 35, 33, 45, 33, 26, 25, 33, 25, 26, 25, 33, 25},
    {32, 30, 40, 30, 32, 30, 40, 30, 30, 28, 38, 28, 30, 28, 38, 28, 40, 38, 51, 38, 40, 38, 51, 38, 30, 28, 38, 28, 30, 28, 38, 28},
    {36, 34, 46, 34, 36, 34, 46, 34, 34, 32, 43, 32, 34, 32, 43, 32, 46, 43, 58, 43, 46, 43, 58, 43, 34, 32, 43, 32, 34, 32, 43, 32},
};

// hk_dequant_coef: the 4x4 scales (class = (column odd) * 4 + row) and the
// 8x8 scales (class = place mod 32) by quantiser index 0..51. The 8x8 rows
// follow the level scale rule at every index (see the decoder's notes).
struct DequantTables {
    int16_t four[52][8];
    int16_t eight[52][32];
};

// Scales double every six quantiser steps. Index 28 takes row 4 shifted by 4, so its even/even
// scale is 16 << 4 = 256. The largest 4x4 entry is 23 << 8 = 5888 at index 51, which fits int16_t.
constexpr DequantTables MakeDequant()
{
    DequantTables t{};
    for (int q = 0; q < 52; ++q) {
        for (int c = 0; c < 8; ++c) {
            const bool col_odd = c >> 2, row_odd = c & 1;
            const int v = !col_odd && !row_odd ? LEVEL_SCALE4x4[q % 6][0] : col_odd && row_odd ? LEVEL_SCALE4x4[q % 6][1] : LEVEL_SCALE4x4[q % 6][2];
            t.four[q][c] = int16_t(v << (q / 6));
        }
        // Shifting up before dropping two bits keeps the most precision: 19 becomes 4 at index 0,
        // 9 at index 6 and exactly 19 at index 12.
        for (int c = 0; c < 32; ++c) t.eight[q][c] = int16_t((LEVEL_SCALE8x8[q % 6][c] << (q / 6)) >> 2);
    }
    return t;
}

constexpr DequantTables hk_dequant_coef = MakeDequant();

// Place 13 is column 3, row 1, so its class is 4 + 1 = 5 and it gets the both-odd scale.
inline int Class4x4(int place)
{
    return (place / 4 % 2) * 4 + place % 4;
}

// Turns row-major into the column-major order of the coefficient blocks: raster 1 (row 0, column
// 1) becomes place 8.
inline int Place8x8FromRaster(int raster)
{
    return (raster % 8) * 8 + raster / 8;
}

typedef void (*LevRunReader)(H26LBitstream*, int*, int*);

// Reads level/run pairs from position `counter` on: each pair moves the
// position by run + 1 and is handed to place(position, level). Stops at end
// of block or after max_pairs; false when the position passes `limit`, with
// the counter message when `report` is set.
template <class Place>
bool ReadPairs(H26LImageContext* img, LevRunReader read, int counter, int max_pairs, int limit, bool report, Place place)
{
    // A block that uses up max_pairs ends without an end-of-block code being read, so the bit
    // position depends on the right limit being passed.
    for (int n = 0; n < max_pairs; ++n) {
        int level, run = 0;
        read(&img->bs, &level, &run);
        if (level == 0) break;
        // A start of -1 lets a first run of 0 land on position 0; runs 0 and 2 then fill positions
        // 0 and 3. A start of 0 skips position 0.
        counter += run + 1;
        if (counter > limit) {
            if (report) Velkor::Infra::printDiagnostic(2, "ERROR: %s:%d:coef_ctr (%d) > %d\n", "macroblock", __LINE__, counter, limit);
            return false;
        }
        place(counter, level);
    }
    return true;
}

// Single scan of one 4x4 block.
bool ReadSingle4x4(H26LImageContext* img, int16_t* block, int start, int max_pairs, const int16_t* scale, bool* placed)
{
    // Called with start 0 and 15 pairs, this leaves block[0] alone, which keeps a DC value stored
    // there earlier.
    return ReadPairs(img, H26L_get_levrun_inter, start, max_pairs, 15, true, [&](int pos, int level) {
        const int place = SNGL_SCAN_PLACE[pos];
        block[place] = int16_t(level * scale[Class4x4(place)]);
        *placed = true;
    });
}

bool ReadDouble4x4(H26LImageContext* img, int16_t* block, const int16_t* scale, bool* placed)
{
    // Each pass restarts at -1 and has its own end of block. The two passes fill separate halves
    // of the block, so position 7 is the limit.
    for (int pass = 0; pass < 2; ++pass) {
        const bool ok = ReadPairs(img, H26L_get_levrun_intra, -1, 8, 7, false, [&](int pos, int level) {
            const int place = DBL_SCAN_PLACE[pass][pos];
            block[place] = int16_t(level * scale[Class4x4(place)]);
            *placed = true;
        });
        if (!ok) return false;
    }
    return true;
}

// One 64-coefficient block of the alternative tool set, in four groups of 16.
bool Read8x8(H26LImageContext* img, int16_t* block, int q, bool double_scan, bool intra8x8, int start)
{
    const int16_t* scale = hk_dequant_coef.eight[q];
    for (int g = 0; g < 4; ++g)
        for (int pass = 0; pass < (double_scan ? 2 : 1); ++pass) {
            // For intra8x8 the second pass starts at 7, so its first coefficient lands on position
            // 8 or later. Otherwise both passes start at position 0; `start` matters to the single
            // scan only.
            const int from = double_scan ? (pass == 1 && intra8x8 ? 7 : -1) : start;
            const bool ok = ReadPairs(img, double_scan ? H26L_get_levrun_intra : H26L_get_levrun_inter, from,
                                      double_scan ? 9 : 16, 15, true, [&](int pos, int level) {
                                          // The single scan interleaves the groups: group 1,
                                          // position 2 is zig-zag entry 9, raster 24, which is row
                                          // 3 of column 0 and so place 3.
                                          const int place = double_scan ? POS_Q_INTRA_INDEX8x8[16 * g + pos]
                                                                        : Place8x8FromRaster(ZIGZAG8x8[4 * pos + g]);
                                          // The scales repeat every four columns of eight places,
                                          // so 32 entries serve all 64 places.
                                          block[place] = int16_t(level * scale[place % 32]);
                                      });
            if (!ok) return false;
        }
    return true;
}

bool UpdateQp(H26LImageContext* img, H26LMacroblock* mb)
{
    mb->delta_qp = H26L_get_se_golomb(&img->bs);
    // Wraps the sum into -8..39: 39 with delta 1 gives 96 % 48 - 8 = -8. The remainder keeps the
    // sign of a negative sum, so -8 with delta -49 gives -9 and is caught below.
    img->qp = (img->qp + mb->delta_qp + 56) % 48 - 8;
    // Quantisers below -8 (from a far negative delta) would index the DC
    // dequantisation and loop-filter tables before their start.
    if (img->qp < -8 || img->qp > 39) {
        Velkor::Infra::printDiagnostic(2, "ERROR: cur_qp (%d) < 0 or > 51\n", img->qp + 12);
        return false;
    }
    return true;
}

bool ReadIntra16x16Dc(H26LImageContext* img)
{
    // Start of each 4x4 block in coef_block, indexed 4 * y + x. Blocks are stored by 8x8 quarter,
    // so the block at x = 2, y = 0 starts at 64.
    static const int offset[16] = {0, 16, 64, 80, 32, 48, 96, 112, 128, 144, 192, 208, 160, 176, 224, 240};
    const bool ok = ReadPairs(img, H26L_get_levrun_inter, -1, 16, 15, true, [&](int pos, int level) {
        const int place = SNGL_SCAN_PLACE[pos];  // x * 4 + y of the 4x4 block
        // The level is stored without a scale, unlike in the other readers; H26L_itrans_2 runs on
        // the raw levels once all of them are in.
        img->coef_block[offset[4 * (place % 4) + place / 4]] = int16_t(level);
    });
    if (ok) H26L_itrans_2(img);
    return ok;
}

bool ReadChroma(H26LImageContext* img, int cbp, int qc)
{
    const int16_t* scale = hk_dequant_coef.four[qc];
    // The low four cbp bits select luma quarters. A value from 16 on adds chroma DC and from 32 on
    // chroma AC as well. DC of both components comes before AC of either in the stream, hence two
    // loops.
    for (int uv = 0; uv < 2 && cbp >= 16; ++uv) {
        int c[4] = {0, 0, 0, 0};
        if (!ReadPairs(img, H26L_get_levrun_c2x2, -1, 4, 3, true, [&](int pos, int level) { c[pos] = level * scale[0]; }))
            return false;
        int16_t* dc = img->coef_block + 256 + 64 * uv;
        // A 2x2 transform spreads the DC levels over the first coefficient of each 4x4 block:
        // scaled inputs 40, 0, 0, 0 give 20 in all four.
        dc[0] = int16_t((c[0] + c[1] + c[2] + c[3]) >> 1);
        dc[16] = int16_t((c[0] - c[1] + c[2] - c[3]) >> 1);
        dc[32] = int16_t((c[0] + c[1] - c[2] - c[3]) >> 1);
        dc[48] = int16_t((c[0] - c[1] - c[2] + c[3]) >> 1);
    }
    for (int uv = 0; uv < 2 && cbp >= 32; ++uv)
        for (int b = 0; b < 4; ++b) {
            bool placed = false;
            // Starting at 0 preserves the DC just written. The placed flag is dropped because
            // coded_blocks describes luma only.
            if (!ReadSingle4x4(img, img->coef_block + 256 + 64 * uv + 16 * b, 0, 15, scale, &placed)) return false;
        }
    return true;
}

}  // namespace

// Returns 0, or -1 as soon as a stage fails, with coef_block then possibly half filled. For
// MB_I16x16 the cbp is not read here, so it must already be in the macroblock record.
int H26L_readCBPandCoeffsFromNAL(H26LImageContext* img)
{
    H26LMacroblock* mb = &img->mb_data[img->current_mb_nr];
    const bool i16 = mb->mb_type == MB_I16x16;
    if (i16) {
        // The readers store only the coefficients they meet, so the rest must be zero before the
        // DC levels go in.
        std::memset(img->coef_block, 0, sizeof img->coef_block);
        if (!UpdateQp(img, mb)) return -1;
        for (int y = 1; y <= 4; ++y)
            for (int x = 1; x <= 4; ++x) img->ipred[y][x] = 0;
        if (!ReadIntra16x16Dc(img)) return -1;
    } else {
        mb->cbp = mb->mb_type == MB_I4x4 ? H26L_get_me_golomb_intra(&img->bs) : H26L_get_me_golomb_inter(&img->bs);
        if (mb->cbp < 0) return -1;
        // A cbp of 0 carries no quantiser delta; reading one would consume bits of the next
        // element.
        if (mb->cbp != 0 && !UpdateQp(img, mb)) return -1;
        // Done even for a cbp of 0, so that no residual of the previous macroblock remains.
        std::memset(img->coef_block, 0, sizeof img->coef_block);
    }
    mb->qp = img->qp;
    const int q = img->qp + 12;
    // Still needed after UpdateQp's own test, since a cbp of 0 skips that call and uses img->qp as
    // it stands.
    if (q < 0 || q > 51) {
        Velkor::Infra::printDiagnostic(2, "ERROR: cur_qp (%d) < 0 or > 51\n", q);
        return -1;
    }
    const int qc = HK_QP_SCALE_CR[q];
    const int start = i16 ? 0 : -1;
    uint16_t coded = 0;
    if (i16) {
        // A DC-only block still carries a residual: it must be transformed.
        static const int offset[16] = {0, 16, 64, 80, 32, 48, 96, 112, 128, 144, 192, 208, 160, 176, 224, 240};
        for (int i = 0; i < 16; ++i)
            if (img->coef_block[offset[i]] != 0) coded |= uint16_t(1 << i);
    }
    for (int b8 = 0; b8 < 4; ++b8) {
        if (!(mb->cbp & (1 << b8))) continue;
        const bool double_scan = mb->sub_mode[b8] == SUB_INTRA && (img->symbol_mode != 0 || img->qp <= 23);
        int16_t* block8 = img->coef_block + 64 * b8;
        if (img->hk_mode) {
            if (!Read8x8(img, block8, q, double_scan, mb->intra8x8, start)) return -1;
            // 0x33 marks a 2x2 group of 4x4 blocks. Quarter 3 shifts it by 2 + 8 to 0xCC00, the
            // lower right; the bits are set even if no coefficient was placed.
            coded |= uint16_t(0x33 << ((b8 & 1) * 2 + (b8 >> 1) * 8));
            continue;
        }
        for (int b4 = 0; b4 < 4; ++b4) {
            bool placed = false;
            const bool ok = double_scan ? ReadDouble4x4(img, block8 + 16 * b4, hk_dequant_coef.four[q], &placed)
                                        : ReadSingle4x4(img, block8 + 16 * b4, start, i16 ? 15 : 16, hk_dequant_coef.four[q], &placed);
            if (!ok) return -1;
            // Quarter 2, block 1 lies at x = 1, y = 2 and so sets bit 9. Coded() in the deblocking
            // stage reads the same layout.
            const int x = (b8 & 1) * 2 + (b4 & 1), y = (b8 >> 1) * 2 + (b4 >> 1);
            if (placed) coded |= uint16_t(1 << (y * 4 + x));
        }
    }
    mb->coded_blocks = coded;
    return ReadChroma(img, mb->cbp, qc) ? 0 : -1;
}
