// Reconstruction of parsed H.26L macroblocks: intra, motion-compensated and
// temporal direct prediction, plus the residual, written into the picture
// being decoded.
#include <cstring>

#include "H26LContext.h"

namespace {

// Maps a raster 4x4 index to its place in coef_block, where the coefficients are grouped by 8x8
// block, 64 apiece. Raster block 2 is the first in the top right 8x8 block, so it starts at 64,
// while block 4 lies in the top left one and starts at 32.
constexpr int kLumaOffset[16] = {0, 16, 64, 80, 32, 48, 96, 112, 128, 144, 192, 208, 160, 176, 224, 240};

// The block position is in units of four samples, relative to the current macroblock.
uint8_t* LumaAt(H26LImageContext* img, int bx, int by)
{
    return img->cur_luma + (img->pix_y + 4 * by) * img->luma_stride + img->pix_x + 4 * bx;
}

void CopyBlock(uint8_t* dst, int ds, const uint8_t* src, int ss, int w, int h)
{
    for (int y = 0; y < h; ++y) std::memcpy(dst + y * ds, src + y * ss, size_t(w));
}

void LumaResidual4x4(H26LImageContext* img, const H26LMacroblock* mb, int bx, int by)
{
    uint8_t* dst = LumaAt(img, bx, by);
    const uint8_t* pred = img->mpr + 4 * by * 16 + 4 * bx;
    // Coded bits are in raster order but coefficients are not: block (2, 1) tests bit 6 and reads
    // from offset 96. Without a residual the prediction itself becomes the picture.
    if (mb->coded_blocks & (1 << (by * 4 + bx)))
        H26L_Idct_4x4(dst, img->luma_stride, img->coef_block + kLumaOffset[4 * by + bx], pred, 16, img->clip);
    else
        CopyBlock(dst, img->luma_stride, pred, 16, 4, 4);
}

void LumaResidual8x8(H26LImageContext* img, const H26LMacroblock* mb, int b8)
{
    // Block 3 becomes (2, 2) in 4x4 units, the bottom right quarter.
    const int bx = (b8 & 1) * 2, by = (b8 >> 1) * 2;
    uint8_t* dst = LumaAt(img, bx, by);
    const uint8_t* pred = img->mpr + 4 * by * 16 + 4 * bx;
    if (mb->cbp & (1 << b8))
        H26L_luma_idct_8x8(dst, pred, img->coef_block + 64 * b8, img->luma_stride, img->clip);
    else
        CopyBlock(dst, img->luma_stride, pred, 16, 8, 8);
}

// The residual of every block once the whole 16x16 prediction is formed.
int LumaResidual(H26LImageContext* img)
{
    const H26LMacroblock* mb = Current(img);
    // The transform size is chosen for the whole macroblock; either way the prediction comes from
    // mpr, whose rows are 16 samples apart.
    if (img->hk_mode) {
        for (int b8 = 0; b8 < 4; ++b8) LumaResidual8x8(img, mb, b8);
    } else {
        for (int i = 0; i < 16; ++i) LumaResidual4x4(img, mb, i % 4, i / 4);
    }
    return 0;
}

void ChromaResidual(H26LImageContext* img, int uv)
{
    uint8_t* dst = img->cur_chroma[uv] + img->pix_c_y * img->chroma_stride + img->pix_c_x;
    // The low four bits of cbp belong to the luma 8x8 blocks, so a value below 16 means no chroma
    // residual. Chroma coefficients follow the 256 luma ones, 64 per plane.
    if (Current(img)->cbp < 16)
        CopyBlock(dst, img->chroma_stride, img->mpr_c, 8, 8, 8);
    else
        H26L_chroma_idct_8x8_C(dst, img->mpr_c, img->coef_block + 256 + 64 * uv, img->chroma_stride, img->clip);
}

// ---- luma inter prediction ----

// Predicts a w x h luma block at 4x4 position (bx, by) of the macroblock.
void PredictLuma(H26LImageContext* img, int ref, const int16_t* mv, int bx, int by, int w, int h, bool ave)
{
    // Vectors are in quarter samples. The mask and the arithmetic shift below agree for negative
    // values too: -3 gives fraction 1 and whole part -1, which is -3/4.
    img->mv_frac_x = mv[0] & 3;
    img->mv_frac_y = mv[1] & 3;
    const int x = (4 * (img->pix_x + 4 * bx) + mv[0]) >> 2;
    const int y = (4 * (img->pix_y + 4 * by) + mv[1]) >> 2;
    // The averaging set blends with what mpr already holds, so a plain prediction of the same
    // block must come first.
    const H26LLumaBlock* table = ave ? img->luma_block_ave : img->luma_block;
    table[4 * img->mv_frac_y + img->mv_frac_x](ref, x, y, img, img->mpr + 4 * by * 16 + 4 * bx, w, h);
}

const H26LMv& MvAt(const H26LImageContext* img, const H26LMv* mvs, int bx, int by)
{
    return mvs[H26L_block_index(img, img->block_x + bx, img->block_y + by)];
}

// Must select the same array that H26L_init_frame clears for this field. In B pictures it supplies
// the co-located vectors for direct prediction.
const H26LMv* PMvs(const H26LImageContext* img)
{
    return img->first_field_flag == 1 ? img->p_mv_first : img->p_mv_second;
}

// Partitions of the 16x16, 16x8, 8x16 and 8x8 types: (bx, by, w, h).
struct Partition {
    // The position counts 4x4 blocks while the size counts samples, so {0, 2, 16, 8} is the lower
    // half of the macroblock.
    int bx, by, w, h;
};
constexpr Partition k16x16[1] = {{0, 0, 16, 16}};
constexpr Partition k16x8[2] = {{0, 0, 16, 8}, {0, 2, 16, 8}};
constexpr Partition k8x16[2] = {{0, 0, 8, 16}, {2, 0, 8, 16}};

// Only the vector at a partition's top left 4x4 block is read, and it moves the whole partition.
// The residual waits until all partitions are predicted, since an 8x8 or 4x4 transform works from
// the finished mpr.
template <const Partition* Parts, int N>
int PLuma(H26LImageContext* img)
{
    for (int i = 0; i < N; ++i) {
        const Partition& p = Parts[i];
        PredictLuma(img, 0, MvAt(img, PMvs(img), p.bx, p.by), p.bx, p.by, p.w, p.h, false);
    }
    return LumaResidual(img);
}

constexpr H26LMbDecoder H26L_decode_luma_PMB_16x16 = PLuma<k16x16, 1>;
constexpr H26LMbDecoder H26L_decode_luma_PMB_16x8 = PLuma<k16x8, 2>;
constexpr H26LMbDecoder H26L_decode_luma_PMB_8x16 = PLuma<k8x16, 2>;

int H26L_decode_luma_PMB_8x8(H26LImageContext* img)
{
    // Each 4x4 block is predicted with its own vector, so every sub-partition shape is handled
    // alike, provided the vector is stored for all blocks it covers.
    for (int i = 0; i < 16; ++i) PredictLuma(img, 0, MvAt(img, PMvs(img), i % 4, i / 4), i % 4, i / 4, 4, 4, false);
    return LumaResidual(img);
}

// ---- temporal direct ----

int16_t DirectComponent(const H26LImageContext* img, int v, float ratio)
{
    // The cast truncates toward zero. With ratio 0.5, 7 gives 3 and then 2, while -7 gives -3; the
    // increment below makes that -2, where masking alone would give -4.
    int r = int(float(v) * ratio);
    if (!(img->header_flags & 3)) {
        // The two-tap set has no quarter positions: round toward zero to even.
        if (r < 0) ++r;
        r &= ~1;
    }
    return int16_t(r);
}

// Direct vectors of 4x4 block (bx, by) from the co-located P vector of (cx, cy).
void DirectVectors(H26LImageContext* img, int bx, int by, int cx, int cy)
{
    // The co-located position may differ from the target block: a direct macroblock uses the
    // corner vector for all its blocks, while an 8x8 one uses each block's own.
    const H26LMv& col = MvAt(img, PMvs(img), cx, cy);
    const int i = H26L_block_index(img, img->block_x + bx, img->block_y + by);
    for (int k = 0; k < 2; ++k) {
        // A co-located vector of 8 halfway between the references (ratios 0.5 and -0.5) gives 4
        // forward and -4 backward.
        img->direct_fw_mv[i][k] = DirectComponent(img, col[k], img->b_ratio);
        img->direct_bw_mv[i][k] = DirectComponent(img, col[k], img->b_ratio_minus);
    }
}

// ---- B luma ----

// One B prediction block by direction: forward from reference 1, backward
// from reference 0, or both averaged.
void PredictB(H26LImageContext* img, int pdir, const int16_t* fw, const int16_t* bw, int bx, int by, int w, int h)
{
    if (pdir == 1) {
        PredictLuma(img, 0, bw, bx, by, w, h, false);
        return;
    }
    PredictLuma(img, 1, fw, bx, by, w, h, false);
    // The order matters: the averaging call blends the backward block into the forward one just
    // written to mpr.
    if (pdir == 2) PredictLuma(img, 0, bw, bx, by, w, h, true);
}

template <const Partition* Parts, int N>
int BLuma(H26LImageContext* img)
{
    const H26LMacroblock* mb = Current(img);
    for (int i = 0; i < N; ++i) {
        const Partition& p = Parts[i];
        // Directions are kept per 8x8 block, so the lower 16x8 partition reads entry 2 and the
        // right 8x16 partition entry 1.
        PredictB(img, mb->sub_pdir[2 * (p.by / 2) + p.bx / 2], MvAt(img, img->b_fw_mv, p.bx, p.by),
                 MvAt(img, img->b_bw_mv, p.bx, p.by), p.bx, p.by, p.w, p.h);
    }
    return LumaResidual(img);
}

constexpr H26LMbDecoder H26L_decode_luma_BMB_16x16 = BLuma<k16x16, 1>;
constexpr H26LMbDecoder H26L_decode_luma_BMB_16x8 = BLuma<k16x8, 2>;
constexpr H26LMbDecoder H26L_decode_luma_BMB_8x16 = BLuma<k8x16, 2>;

int H26L_decode_luma_BMB_8x8(H26LImageContext* img)
{
    const H26LMacroblock* mb = Current(img);
    const bool direct = mb->sub_mode[0] == SUB_DIRECT;
    for (int i = 0; i < 16; ++i) {
        const int bx = i % 4, by = i / 4;
        const int pdir = mb->sub_pdir[2 * (by / 2) + bx / 2];
        // The direct vectors are stored, not just used here: BChroma reads them later for the same
        // macroblock.
        if (pdir == 2 && direct) DirectVectors(img, bx, by, bx, by);
        const H26LMv* fw = pdir == 2 && direct ? img->direct_fw_mv : img->b_fw_mv;
        const H26LMv* bw = pdir == 2 && direct ? img->direct_bw_mv : img->b_bw_mv;
        PredictB(img, pdir, MvAt(img, fw, bx, by), MvAt(img, bw, bx, by), bx, by, 4, 4);
    }
    return LumaResidual(img);
}

int H26L_decode_luma_BMB_DIRECT(H26LImageContext* img)
{
    // All sixteen blocks get the vector derived from the corner block, so a single 16x16
    // prediction gives the same result as sixteen small ones.
    for (int i = 0; i < 16; ++i) DirectVectors(img, i % 4, i / 4, 0, 0);
    PredictB(img, 2, MvAt(img, img->direct_fw_mv, 0, 0), MvAt(img, img->direct_bw_mv, 0, 0), 0, 0, 16, 16);
    return LumaResidual(img);
}

// ---- intra ----

int H26L_decode_luma_IMB_4x4(H26LImageContext* img)
{
    const H26LMacroblock* mb = Current(img);
    if (mb->intra8x8) {
        // Prediction and residual alternate block by block, because a later block is predicted
        // from the reconstructed samples of earlier ones.
        for (int b8 = 0; b8 < 4; ++b8) {
            H26L_intrapred8x8(img, b8);
            LumaResidual8x8(img, mb, b8);
        }
        return 0;
    }
    // Raster order guarantees that the blocks to the left, above and above right within the
    // macroblock are finished first.
    for (int i = 0; i < 16; ++i) {
        const int bx = i % 4, by = i / 4;
        if (H26L_intrapred4x4(img, 4 * bx, 4 * by, bx, by)) return -1;
        LumaResidual4x4(img, mb, bx, by);
    }
    return 0;
}

int H26L_decode_luma_IMB_16x16(H26LImageContext* img)
{
    // The neighbours all lie outside the macroblock, so the residual can wait until the full
    // prediction exists.
    if (H26L_intrapred16x16(img, Current(img)->intra16_mode)) return -1;
    return LumaResidual(img);
}

int H26L_decode_chroma_IMB(H26LImageContext* img)
{
    const int per_row = img->width / 16;
    const int cur = img->current_mb_nr;
    const H26LMacroblock* mb = img->mb_data;
    // A neighbour counts only if it lies inside the picture and in the same slice. The position
    // test comes first, so the index never runs off the row or before the array.
    const bool up = img->mb_y > 0 && mb[cur - per_row].slice_nr == mb[cur].slice_nr;
    const bool left = img->mb_x > 0 && mb[cur - 1].slice_nr == mb[cur].slice_nr;
    const int stride = img->chroma_stride;
    for (int uv = 0; uv < 2; ++uv) {
        const uint8_t* s = img->cur_chroma[uv] + img->pix_c_y * stride + img->pix_c_x;
        // Sums of the four samples above each half of the block (S) and to the left of each half
        // (L).
        int S[2] = {0, 0}, L[2] = {0, 0};
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 2; ++k) {
                if (up) S[k] += s[-stride + 4 * k + i];
                if (left) L[k] += s[(4 * k + i) * stride - 1];
            }
        for (int b = 0; b < 4; ++b) {
            const int bx = b & 1, by = b >> 1;
            // Stays at mid-grey when neither neighbour is available.
            int v = 128;
            // With both edges present, the diagonal blocks average all eight samples, the top
            // right block uses only the row above and the bottom left one only the left column.
            // Sums of 400 above and 480 to the left give 110, 100 and 120 respectively.
            if (up && left && bx == by)
                v = (S[bx] + L[by] + 4) >> 3;
            else if (up && (!left || bx == 1))
                v = (S[bx] + 2) >> 2;
            else if (left)
                v = (L[by] + 2) >> 2;
            for (int y = 0; y < 4; ++y) std::memset(img->mpr_c + (4 * by + y) * 8 + 4 * bx, v, 4);
        }
        ChromaResidual(img, uv);
    }
    return 0;
}

// ---- chroma inter prediction ----

// Predicts a size x size chroma block at chroma offset (x, y) of the
// macroblock into mpr_c with a vector in eighth chroma samples.
void PredictChroma(H26LImageContext* img, int uv, int ref, const int16_t* mv, int x, int y, int size, bool ave)
{
    // Chroma has half the luma resolution, so a quarter-sample luma vector reads directly as
    // eighths here. For -3 the fraction is 5 and the whole part -1, which is -3/8.
    const int fx = mv[0] & 7, fy = mv[1] & 7;
    const int sx = img->pix_c_x + x + (mv[0] >> 3), sy = img->pix_c_y + y + (mv[1] >> 3);
    uint8_t scratch[H26L_LUMA_SCRATCH];
    int stride;
    // The source comes with its own stride, which the interpolation has to use instead of
    // chroma_stride. The scratch buffer must stay alive until then.
    const uint8_t* src = H26L_plane_source(img->ref_chroma[ref][uv], img->chroma_stride, img->chroma_width,
                                           img->chroma_height, H26L_CHROMA_BORDER, sx, sy, size, size, scratch, &stride);
    // Bilinear weights of the four surrounding samples, which always add up to 64: fractions 2 and
    // 4 give 24, 8, 24 and 8.
    const int w[4] = {(8 - fx) * (8 - fy), fx * (8 - fy), (8 - fx) * fy, fx * fy};
    H26L_ChromaBlockInterpolate(img->mpr_c + y * 8 + x, src, stride, size, w, ave);
}

// Chroma of a B block by direction, like PredictB.
void PredictChromaB(H26LImageContext* img, int uv, int pdir, const int16_t* fw, const int16_t* bw, int x, int y, int size)
{
    if (pdir == 1) {
        PredictChroma(img, uv, 0, bw, x, y, size, false);
        return;
    }
    PredictChroma(img, uv, 1, fw, x, y, size, false);
    if (pdir == 2) PredictChroma(img, uv, 0, bw, x, y, size, true);
}

// Chroma of P blocks: units of `size` chroma samples, each with the vector
// of the luma 4x4 block at twice its position.
template <int size>
int PChroma(H26LImageContext* img)
{
    // mpr_c holds a single plane, so the residual of the first must be added before the second is
    // predicted over it.
    for (int uv = 0; uv < 2; ++uv) {
        for (int y = 0; y < 8; y += size)
            for (int x = 0; x < 8; x += size)
                PredictChroma(img, uv, 0, MvAt(img, PMvs(img), x / 2, y / 2), x, y, size, false);
        ChromaResidual(img, uv);
    }
    return 0;
}

// Units of four chroma samples cover one luma 8x8 block each, enough for partitions no smaller
// than that; the 8x8 type needs units of two to follow its 4x4 vectors.
constexpr H26LMbDecoder H26L_decode_chroma_PMB_8xn = PChroma<4>;
constexpr H26LMbDecoder H26L_decode_chroma_PMB_4x4 = PChroma<2>;

// Chroma of B blocks, each unit by the direction of its 8x8 block.
template <int size>
int BChroma(H26LImageContext* img)
{
    const H26LMacroblock* mb = Current(img);
    const bool direct = mb->sub_mode[0] == SUB_DIRECT;
    for (int uv = 0; uv < 2; ++uv) {
        for (int y = 0; y < 8; y += size)
            for (int x = 0; x < 8; x += size) {
                // Unit (6, 2) maps to luma block (3, 1), whose direction is entry 1, the top right
                // 8x8 block.
                const int bx = x / 2, by = y / 2;
                const int pdir = mb->sub_pdir[2 * (by / 2) + bx / 2];
                const H26LMv* fw = pdir == 2 && direct ? img->direct_fw_mv : img->b_fw_mv;
                const H26LMv* bw = pdir == 2 && direct ? img->direct_bw_mv : img->b_bw_mv;
                PredictChromaB(img, uv, pdir, MvAt(img, fw, bx, by), MvAt(img, bw, bx, by), x, y, size);
            }
        ChromaResidual(img, uv);
    }
    return 0;
}

constexpr H26LMbDecoder H26L_decode_chroma_BMB_8xn = BChroma<4>;
constexpr H26LMbDecoder H26L_decode_chroma_BMB_4x4 = BChroma<2>;

int H26L_decode_chroma_BMB_DIRECT(H26LImageContext* img)
{
    // Relies on the corner vectors that H26L_decode_luma_BMB_DIRECT stored for this macroblock.
    for (int uv = 0; uv < 2; ++uv) {
        PredictChromaB(img, uv, 2, MvAt(img, img->direct_fw_mv, 0, 0), MvAt(img, img->direct_bw_mv, 0, 0), 0, 0, 8);
        ChromaResidual(img, uv);
    }
    return 0;
}

}  // namespace

// Dispatch tables by mb_type (0..11); entries 4-7 and 11 are never reached.
const H26LMbDecoder decode_iluma[12] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, H26L_decode_luma_IMB_4x4, H26L_decode_luma_IMB_16x16, nullptr};
const H26LMbDecoder decode_ichroma[12] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, H26L_decode_chroma_IMB, H26L_decode_chroma_IMB, nullptr};
// Entry 0 is empty because a P macroblock without data goes through H26L_decode_one_CopyMB
// instead; in the B tables the same entry is direct prediction.
const H26LMbDecoder decode_pluma[12] = {nullptr, H26L_decode_luma_PMB_16x16, H26L_decode_luma_PMB_16x8,
                                        H26L_decode_luma_PMB_8x16, nullptr, nullptr, nullptr, nullptr,
                                        H26L_decode_luma_PMB_8x8, H26L_decode_luma_IMB_4x4, H26L_decode_luma_IMB_16x16,
                                        nullptr};
const H26LMbDecoder decode_pchroma[12] = {nullptr, H26L_decode_chroma_PMB_8xn, H26L_decode_chroma_PMB_8xn,
                                          H26L_decode_chroma_PMB_8xn, nullptr, nullptr, nullptr, nullptr,
                                          H26L_decode_chroma_PMB_4x4, H26L_decode_chroma_IMB, H26L_decode_chroma_IMB,
                                          nullptr};
const H26LMbDecoder decode_bluma[12] = {H26L_decode_luma_BMB_DIRECT, H26L_decode_luma_BMB_16x16, H26L_decode_luma_BMB_16x8,
                                        H26L_decode_luma_BMB_8x16, nullptr, nullptr, nullptr, nullptr,
                                        H26L_decode_luma_BMB_8x8, H26L_decode_luma_IMB_4x4, H26L_decode_luma_IMB_16x16,
                                        nullptr};
const H26LMbDecoder decode_bchroma[12] = {H26L_decode_chroma_BMB_DIRECT, H26L_decode_chroma_BMB_8xn,
                                          H26L_decode_chroma_BMB_8xn, H26L_decode_chroma_BMB_8xn, nullptr, nullptr, nullptr,
                                          nullptr, H26L_decode_chroma_BMB_4x4, H26L_decode_chroma_IMB,
                                          H26L_decode_chroma_IMB, nullptr};

int H26L_decode_one_macroblock(H26LImageContext* img)
{
    // The type is checked against the table size before it is used as an index.
    const uint32_t type = Current(img)->mb_type;
    const H26LMbDecoder luma = type < 12 ? img->decode_luma[type] : nullptr;
    const H26LMbDecoder chroma = type < 12 ? img->decode_chroma[type] : nullptr;
    // A type without an entry (an intra type in an I picture's inter slot,
    // for instance) cannot be reconstructed.
    if (luma == nullptr || chroma == nullptr) return -1;
    // Luma must run first: it derives the direct vectors that the B chroma decoders read.
    if (luma(img) < 0) return -1;
    return chroma(img) < 0 ? -1 : 0;
}

// Copies the macroblock at the same position from reference 0, with no vector and no residual. One
// offset serves both pictures, which therefore must share their strides.
int H26L_decode_one_CopyMB(H26LImageContext* img)
{
    const int ls = img->luma_stride, cs = img->chroma_stride;
    CopyBlock(img->cur_luma + img->pix_y * ls + img->pix_x, ls, img->ref_luma[0] + img->pix_y * ls + img->pix_x, ls, 16, 16);
    for (int uv = 0; uv < 2; ++uv) {
        const int off = img->pix_c_y * cs + img->pix_c_x;
        CopyBlock(img->cur_chroma[uv] + off, cs, img->ref_chroma[0][uv] + off, cs, 8, 8);
    }
    return 0;
}
