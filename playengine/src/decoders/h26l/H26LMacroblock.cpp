// Macroblock layer of H.26L: type, sub-partitions, reference indices and
// intra prediction modes, then (in their own files) vectors and coefficients.
#include <cstdio>
#include <cstring>

#include "Infra/ConsoleLog.h"
#include "H26LContext.h"

namespace {

// The last three entries are the first three with the low four bits set.
constexpr int ICBPTAB[6] = {0, 16, 32, 15, 31, 47};
// Direction codes: 0 is forward, 1 backward, 2 both and -1 neither, as H26L_readMotionInfoFromNAL
// tests them. Entry 0 is a filler, since type 0 is handled before the lookup.
constexpr int offset2pdir16x16[4] = {0, 0, 1, 2};
// Indexed by B type 4 to 21, the first four rows being fillers. Each pair of equal rows serves one
// even type (16x8) and the odd type after it (8x16): 12 is forward on top and both below, 13 the
// same for left and right.
constexpr int offset2pdir16x8[22][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 1}, {1, 1},
                                        {0, 1}, {0, 1}, {1, 0}, {1, 0}, {0, 2}, {0, 2}, {1, 2}, {1, 2},
                                        {2, 0}, {2, 0}, {2, 1}, {2, 1}, {2, 2}, {2, 2}};
// Values 4 to 7 index BLOCK_STEP in the motion vector code. 11 lies beyond that table, and its
// direction -1 makes the vector reader skip the block before the lookup.
constexpr uint8_t p_v2b8[5] = {4, 5, 6, 7, 11};
constexpr int8_t p_v2pd[5] = {0, 0, 0, 0, -1};
constexpr uint8_t b_v2b8[14] = {0, 4, 4, 4, 5, 6, 5, 6, 5, 6, 7, 7, 7, 11};
constexpr int8_t b_v2pd[14] = {2, 0, 1, 2, 0, 0, 1, 1, 2, 2, 0, 1, 2, -1};

// The x, y of the left cell of each horizontal pair, since one codeword carries two modes. Pairs
// run quarter by quarter, so the cells above and to the left are filled before they are used.
constexpr int IPRED_COORDINATE[8][2] = {{0, 0}, {0, 1}, {2, 0}, {2, 1}, {0, 2}, {0, 3}, {2, 2}, {2, 3}};
// Splits a codeword into two positions in the probability order. Entries are sorted by the sum of
// the two positions, so the shorter codewords go to the likelier pairs.
constexpr uint8_t IPRED_ORDER[36][2] = {
    {0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 0}, {3, 0}, {2, 1}, {1, 2}, {0, 3}, {0, 4}, {1, 3},
    {2, 2}, {3, 1}, {4, 0}, {5, 0}, {4, 1}, {3, 2}, {2, 3}, {1, 4}, {0, 5}, {1, 5}, {2, 4}, {3, 3},
    {4, 2}, {5, 1}, {5, 2}, {4, 3}, {3, 4}, {2, 5}, {3, 5}, {4, 4}, {5, 3}, {5, 4}, {4, 5}, {5, 5}};

// Mode by (upper mode + 1, left mode + 1, position in the probability order).
constexpr uint8_t PRED_IPRED[7][7][6] = {
    {{0, 0, 0, 0, 0, 0}, {0, 4, 5, 0, 0, 0}, {0, 4, 5, 0, 0, 0}, {0, 4, 5, 0, 0, 0}, {0, 4, 5, 0, 0, 0}, {4, 0, 5, 0, 0, 0}, {5, 0, 4, 0, 0, 0}},
    {{0, 2, 1, 0, 0, 0}, {0, 4, 1, 3, 5, 2}, {0, 1, 4, 3, 2, 5}, {0, 1, 2, 3, 4, 5}, {3, 0, 4, 1, 5, 2}, {4, 0, 3, 5, 1, 2}, {5, 4, 0, 3, 1, 2}},
    {{1, 0, 2, 0, 0, 0}, {1, 0, 4, 3, 2, 5}, {1, 0, 2, 4, 3, 5}, {1, 0, 2, 3, 4, 5}, {3, 1, 0, 4, 2, 5}, {4, 0, 1, 5, 3, 2}, {0, 1, 5, 4, 3, 2}},
    {{2, 0, 1, 0, 0, 0}, {2, 3, 0, 4, 1, 5}, {2, 0, 3, 1, 4, 5}, {2, 1, 0, 3, 4, 5}, {2, 3, 1, 0, 5, 4}, {2, 4, 0, 3, 5, 1}, {2, 0, 1, 4, 5, 3}},
    {{0, 1, 2, 0, 0, 0}, {3, 0, 4, 2, 1, 5}, {0, 3, 2, 1, 4, 5}, {3, 0, 2, 1, 4, 5}, {3, 0, 4, 2, 1, 5}, {4, 3, 0, 5, 1, 2}, {5, 3, 0, 4, 1, 2}},
    {{0, 1, 2, 0, 0, 0}, {0, 4, 3, 1, 5, 2}, {0, 4, 1, 3, 2, 5}, {0, 4, 2, 1, 3, 5}, {4, 0, 3, 5, 1, 2}, {4, 0, 3, 5, 1, 2}, {4, 5, 0, 3, 1, 2}},
    {{0, 1, 2, 0, 0, 0}, {0, 4, 3, 5, 1, 2}, {0, 1, 4, 3, 5, 2}, {0, 1, 3, 2, 4, 5}, {3, 0, 5, 4, 1, 2}, {4, 0, 5, 3, 1, 2}, {5, 0, 4, 1, 3, 2}},
};

// MB_P8x8 is not counted even when some of its quarters are intra, so callers have to check
// sub_mode for those.
bool IsIntraType(uint32_t t)
{
    return t == MB_I4x4 || t == MB_I16x16 || t == MB_INTRA_OTHER;
}

void SetAll(H26LMacroblock* mb, int sub_mode, int pdir)
{
    // Both arrays have one byte per 8x8 block; filling with -1 sets every byte to 0xFF, which
    // reads back as -1 from the signed directions.
    std::memset(mb->sub_mode, sub_mode, 4);
    std::memset(mb->sub_pdir, pdir, 4);
}

void Intra4x4(H26LMacroblock* mb)
{
    mb->mb_type = MB_I4x4;
    SetAll(mb, SUB_INTRA, -1);
}

// offset has to be 0 to 23: the quotient by 4 selects the cbp and the remainder the prediction
// mode. Offset 13 gives cbp 15 and mode 1. The callers subtract their first 16x16 type to get into
// this range.
void Intra16x16(H26LMacroblock* mb, int offset)
{
    SetAll(mb, 0, -1);
    mb->mb_type = MB_I16x16;
    mb->cbp = ICBPTAB[offset / 4];
    mb->intra16_mode = offset % 4;
}

int TypeOutOfRange(const char* picture, uint32_t v, int max)
{
    Velkor::Infra::printDiagnostic(2, "ERROR: %s mb_type (%d) > %d\n", picture, int(v), max);
    return -1;
}

// Writes a value into the 4x4 cells of 8x8 block b8 in a picture-wide array.
template <typename T>
void Fill8x8(H26LImageContext* img, T* array, int b8, T value)
{
    const int stride = img->width / 4;
    const int x = img->block_x + (b8 & 1) * 2, y = img->block_y + (b8 >> 1) * 2;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) array[(y + j) * stride + x + i] = value;
}

// Marks each 8x8 block with reference 0 in the directions it uses and -1 elsewhere. Vector
// prediction compares these values, so they must be in place, with sub_mode and sub_pdir final,
// before vectors are read.
void H26L_init_macroblock_Bframe(H26LImageContext* img)
{
    const H26LMacroblock* mb = Current(img);
    const bool none = IsIntraType(mb->mb_type) || mb->mb_type == MB_SKIP_DIRECT;
    for (int b8 = 0; b8 < 4; ++b8) {
        const int pd = mb->sub_pdir[b8];
        const bool coded = !none && mb->sub_mode[b8] != SUB_DIRECT;
        Fill8x8<int8_t>(img, img->b_fw_ref, b8, coded && (pd == 0 || pd == 2) ? 0 : -1);
        Fill8x8<int8_t>(img, img->b_bw_ref, b8, coded && (pd == 1 || pd == 2) ? 0 : -1);
    }
}

void H26L_init_macroblock(H26LImageContext* img)
{
    const H26LMacroblock* mb = Current(img);
    if (IsIntraType(mb->mb_type)) {
        for (int b8 = 0; b8 < 4; ++b8) Fill8x8<int8_t>(img, img->p_ref, b8, -1);
    } else if (mb->mb_type == MB_P8x8) {
        // An MB_P8x8 can mix intra and inter quarters, so each one is marked by itself. Inter
        // types other than this leave p_ref untouched.
        for (int b8 = 0; b8 < 4; ++b8) Fill8x8<int8_t>(img, img->p_ref, b8, mb->sub_mode[b8] == SUB_INTRA ? -1 : 0);
    }
}

// The mode of one 4x4 (or 8x8) block from the ipred order and its neighbours.
int PredictedMode(int up, int left, int order)
{
    // The + 1 maps a missing neighbour (-1) to index 0. Those table entries hold modes that manage
    // without the edge: with no upper neighbour 0, 4 and 5, with no left one 0, 1 and 2, with
    // neither just 0.
    return PRED_IPRED[up + 1][left + 1][order];
}

int ReadIpredWord(H26LImageContext* img, const char* kind)
{
    const int w = H26L_get_ue_golomb(&img->bs);
    // IPRED_ORDER has 36 entries, so a larger word must be stopped before the lookup.
    if (w > 35) Velkor::Infra::printDiagnostic(2, "ERROR: %s ipred_word (%d) > 35\n", kind, w);
    return w > 35 ? -1 : w;
}

int H26L_get_ipredmode(H26LImageContext* img)
{
    int8_t(*g)[5] = img->ipred;
    // Row 0 and column 0 of the grid hold the neighbours' modes. The row comes from ipred_top; the
    // column was left by H26L_exit_macroblock for the previous macroblock and is replaced by -1 at
    // the left picture edge.
    for (int i = 0; i < 4; ++i) g[0][i + 1] = img->mb_y == 0 ? -1 : img->ipred_top[img->block_x + i];
    if (img->mb_x == 0)
        for (int i = 1; i <= 4; ++i) g[i][0] = -1;
    const H26LMacroblock* mb = Current(img);
    if (!mb->intra8x8) {
        for (const auto& c : IPRED_COORDINATE) {
            const int x = c[0], y = c[1];
            if (mb->sub_mode[2 * (y / 2) + x / 2] != SUB_INTRA) {
                // Inter quarters get mode 0, so later blocks see an available neighbour instead of
                // a missing one.
                g[y + 1][x + 1] = g[y + 1][x + 2] = 0;
                continue;
            }
            const int w = ReadIpredWord(img, "BLOCK_4x4");
            if (w < 0) return -1;
            g[y + 1][x + 1] = int8_t(PredictedMode(g[y][x + 1], g[y + 1][x], IPRED_ORDER[w][0]));
            // The left neighbour is the mode stored just above, so the two cannot be swapped. Word
            // 1 with upper modes 2 and 2 and left mode 0 gives position 1, mode 3, then position 0
            // with left mode 3, mode 2.
            g[y + 1][x + 2] = int8_t(PredictedMode(g[y][x + 2], g[y + 1][x + 1], IPRED_ORDER[w][1]));
        }
        return 0;
    }
    for (int y = 0; y <= 2; y += 2) {
        int m1 = 0, m2 = 0;
        // Testing the left quarter is enough for both, as intra8x8 is set just for MB_I4x4, where
        // all four quarters are intra. One word covers the two 8x8 blocks of a row.
        if (mb->sub_mode[y] == SUB_INTRA) {
            const int w = ReadIpredWord(img, "BLOCK_8x8");
            if (w < 0) return -1;
            m1 = PredictedMode(g[y][1], g[y + 1][0], IPRED_ORDER[w][0]);
            m2 = PredictedMode(g[y][3], m1, IPRED_ORDER[w][1]);
        }
        // Each mode is copied to all four cells of its block, because the next row, the next
        // macroblock and H26L_intrapred8x8 look it up by cell.
        for (int j = 1; j <= 2; ++j)
            for (int i = 1; i <= 2; ++i) {
                g[y + j][i] = int8_t(m1);
                g[y + j][i + 2] = int8_t(m2);
            }
    }
    return 0;
}

}  // namespace

// Macroblock position and the block and sample coordinates derived from it.
void SetPosition(H26LImageContext* img)
{
    // With a width of 352 there are 22 macroblocks per row, so number 25 is at column 3, row 1:
    // block_x 12, pix_x 48, pix_c_x 24.
    const int per_row = img->width / 16;
    img->mb_x = img->current_mb_nr % per_row;
    img->mb_y = img->current_mb_nr / per_row;
    img->block_x = 4 * img->mb_x;
    img->block_y = 4 * img->mb_y;
    img->pix_x = 16 * img->mb_x;
    img->pix_y = 16 * img->mb_y;
    img->pix_c_x = 8 * img->mb_x;
    img->pix_c_y = 8 * img->mb_y;
}

// Has to run before the macroblock is parsed: neighbour tests compare slice_nr, and a value left
// from an earlier picture would make them wrong.
void H26L_start_macroblock(H26LImageContext* img)
{
    SetPosition(img);
    H26LMacroblock* mb = Current(img);
    mb->slice_nr = img->slice_nr;
    mb->qp = img->qp;
    mb->mb_type = 0;
    mb->delta_qp = 0;
    mb->cbp = 0;
    mb->coded_blocks = 0;
}

int H26L_interpret_mb_mode_P(H26LImageContext* img)
{
    H26LMacroblock* mb = Current(img);
    const uint32_t v = mb->mb_type;
    // mb_type stays 0 to 3 here and doubles as sub_mode, which the vector reader uses as a block
    // size index.
    if (v <= 3) {
        SetAll(mb, int(v), 0);
    } else if (v == 4 || v == 5) {
        mb->mb_type = MB_P8x8;
        img->ref8x8_zero = v == 5;
    } else if (v == 6) {
        Intra4x4(mb);
    } else if (v <= 30) {
        Intra16x16(mb, int(v) - 7);
    } else {
        return TypeOutOfRange("P", v, 30);
    }
    return 0;
}

int H26L_interpret_mb_mode_I(H26LImageContext* img)
{
    H26LMacroblock* mb = Current(img);
    const uint32_t v = mb->mb_type;
    if (v == 0) {
        Intra4x4(mb);
    } else if (v <= 24) {
        Intra16x16(mb, int(v) - 1);
    } else {
        return TypeOutOfRange("I", v, 24);
    }
    return 0;
}

int H26L_interpret_mb_mode_B(H26LImageContext* img)
{
    H26LMacroblock* mb = Current(img);
    const uint32_t v = mb->mb_type;
    if (v == 23) {
        Intra4x4(mb);
    } else if (v == 0) {
        SetAll(mb, 0, 2);
    } else if (v >= 24 && v <= 47) {
        Intra16x16(mb, int(v) - 24);
    } else if (v == 22) {
        mb->mb_type = MB_P8x8;
    } else if (v >= 4 && v <= 21) {
        const int first = offset2pdir16x8[v][0], second = offset2pdir16x8[v][1];
        // The second direction goes to the bottom quarters 2 and 3 for 16x8, and to the right
        // quarters 1 and 3 for 8x16.
        if (v % 2 == 0) {
            mb->mb_type = MB_16x8;
            SetAll(mb, 2, first);
            mb->sub_pdir[2] = mb->sub_pdir[3] = int8_t(second);
        } else {
            mb->mb_type = MB_8x16;
            SetAll(mb, 3, first);
            mb->sub_pdir[1] = mb->sub_pdir[3] = int8_t(second);
        }
    } else if (v > 47) {
        return TypeOutOfRange("B", v, 47);
    } else {
        // Types 1 to 3 are all that is left here, which keeps the lookup inside its four entries.
        mb->mb_type = MB_16x16;
        SetAll(mb, 1, offset2pdir16x16[v]);
    }
    return 0;
}

// Returns -1 on error, 0 for a skipped P macroblock and 1 otherwise. The steps follow the order of
// the bitstream, and each relies on fields set by the one before.
int H26L_read_one_macroblock(H26LImageContext* img)
{
    H26LMacroblock* mb = Current(img);
    const int type = img->picture_type;
    if (type == H26L_I) {
        mb->mb_type = uint32_t(H26L_get_ue_golomb(&img->bs));
    } else {
        // -1 means no run has been read. A run of 2 skips two macroblocks and reaches 0; the next
        // one then finds 0, reads a coded type without reading a new run, and resets it to -1.
        if (img->skip_run == -1) img->skip_run = H26L_get_ue_golomb(&img->bs);
        if (img->skip_run > 0) {
            --img->skip_run;
            mb->mb_type = 0;
        } else {
            // P types are shifted by 1 because 0 stands for a skipped macroblock; in B pictures a
            // coded 0 is itself a valid type.
            mb->mb_type = uint32_t(H26L_get_ue_golomb(&img->bs) + (type == H26L_P || type == H26L_P_MULTI ? 1 : 0));
            img->skip_run = -1;
        }
    }
    if (img->interpret_mb_mode(img) < 0) return -1;

    if (mb->mb_type == MB_P8x8) {
        for (int b8 = 0; b8 < 4; ++b8) {
            const int v = H26L_get_ue_golomb(&img->bs);
            if (IsB(type)) {
                if (v > 13) {
                    Velkor::Infra::printDiagnostic(2, "ERROR: B_P8x8 value (%d) > 13\n", v);
                    return -1;
                }
                mb->sub_mode[b8] = b_v2b8[v];
                mb->sub_pdir[b8] = b_v2pd[v];
            } else {
                if (v > 4) {
                    Velkor::Infra::printDiagnostic(2, "ERROR: P_P8x8 value (%d) > 4\n", v);
                    return -1;
                }
                mb->sub_mode[b8] = p_v2b8[v];
                mb->sub_pdir[b8] = p_v2pd[v];
            }
        }
    }
    // Clears the flags H26L_intrapred16x16 checks in neighbouring macroblocks. MB_I16x16 is exempt
    // because its sub_mode is 0 rather than SUB_INTRA, and it would otherwise be taken for inter.
    if (img->constrained_intra && (type == H26L_P || type == H26L_P_MULTI) && mb->mb_type != MB_I16x16) {
        for (int b8 = 0; b8 < 4; ++b8)
            if (mb->sub_mode[b8] != SUB_INTRA) img->intra_block[img->current_mb_nr * 4 + b8] = 0;
    }
    if (IsB(type))
        H26L_init_macroblock_Bframe(img);
    else
        H26L_init_macroblock(img);

    // skip_run is -1 after a coded macroblock, so a value of 0 or more tells a skipped one from a
    // coded direct type, which still has coefficients to read. Nothing was read here, so stale
    // coefficients are cleared.
    if (mb->mb_type == MB_SKIP_DIRECT && IsB(type) && img->symbol_mode == 0 && img->skip_run >= 0) {
        std::memset(img->coef_block, 0, sizeof img->coef_block);
        return 1;
    }
    if (mb->mb_type == MB_SKIP_DIRECT && !IsB(type)) return 0;
    mb->intra8x8 = img->hk_mode && mb->mb_type == MB_I4x4;
    if ((mb->mb_type == MB_P8x8 || mb->mb_type == MB_I4x4) && H26L_get_ipredmode(img) < 0) return -1;
    if (!IsIntraType(mb->mb_type) && mb->mb_type != MB_SKIP_DIRECT && H26L_readMotionInfoFromNAL(img) < 0) return -1;
    return H26L_readCBPandCoeffsFromNAL(img) < 0 ? -1 : 1;
}

int H26L_exit_macroblock(H26LImageContext* img)
{
    const H26LMacroblock* mb = Current(img);
    const bool keeps_modes = mb->mb_type == MB_P8x8 || mb->mb_type == MB_I4x4;
    // Hands the right column and bottom row of modes to the next macroblocks, with 0 for types
    // that carry no modes. This must come before current_mb_nr advances, since block_x belongs to
    // the finished macroblock.
    for (int i = 0; i < 4; ++i) {
        img->ipred[i + 1][0] = keeps_modes ? img->ipred[i + 1][4] : 0;
        img->ipred_top[img->block_x + i] = keeps_modes ? img->ipred[4][i + 1] : 0;
    }
    ++img->current_mb_nr;
    SetPosition(img);
    if (img->current_mb_nr == img->mb_count) {
        // In field coding the flag alternates between 1 and 0, which switches the P vector array
        // used by the vector reader; otherwise it is set to 1.
        if (img->slice->slice_state != 1)
            img->first_field_flag = img->field_coding && img->first_field_flag == 1 ? 0 : 1;
        img->slice->slice_state = 2;
        return 1;
    }
    const int follows = H26L_uvlc_startcode_follows(img);
    if (follows == 0) return 0;
    if (follows == -5) return -5;
    const int type = img->picture_type;
    // A start code follows, but the slice goes on while skipped macroblocks are pending, since
    // those take no more bits. Returns 0 to continue, 1 at the end, and passes -5 through.
    if (type == H26L_P || type == H26L_P_MULTI || IsB(type)) return img->skip_run <= 0 ? 1 : 0;
    return 1;
}
