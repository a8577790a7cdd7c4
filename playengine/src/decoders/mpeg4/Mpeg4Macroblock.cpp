// Macroblocks of I- and P-VOPs (S-VOPs take the P-VOP road): video packets,
// macroblock headers, motion vectors, motion-compensated prediction from the
// reference and reconstruction of intra and residual blocks.
#include <algorithm>
#include <cstring>

#include "Infra/ConsoleLog.h"
#include "Mpeg4Types.h"

namespace mpeg4 {

namespace {

// Indexed by two bits from the stream. The sum goes through ClampQuant afterwards, so 31 + 2 stays
// 31.
const int dquant_table[4] = {-1, -2, 1, 2};
// Rounds the chroma vector of a four-vector macroblock, indexed by the low four bits of the vector
// sum.
const int roundtab_76[16] = {0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1};
// Rounds the chroma vector of a one-vector macroblock, indexed by the low two bits of the luma
// vector.
const int roundtab_79[4] = {0, 1, 0, 0};

// Step size of the intra DC coefficient, which grows more slowly than the quantiser in the middle
// range: quantiser 10 gives 18 for luma and 11 for chroma, 28 gives 40 and 22.
int DcScaler(int quant, bool luma)
{
    if (quant < 5) return 8;
    if (luma) return quant < 9 ? 2 * quant : quant < 25 ? quant + 8 : 2 * quant - 16;
    return quant < 25 ? (quant + 13) / 2 : quant - 6;
}

int ClampQuant(int q)
{
    return q < 1 ? 1 : (q > 31 ? 31 : q);
}

bool IsIntraMode(int mode)
{
    return mode == MODE_INTRA || mode == MODE_INTRA_Q;
}

// Where a plane's rows of blocks go: luma with `field_dct` interleaves the
// two fields' blocks.
struct BlockDest {
    uint8_t* dst[6];
    int stride[6];
};

BlockDest DestinationsOf(const DECODER* dec, int x, int y, bool fieldDct)
{
    const IMAGE& cur = dec->cur_image;
    const int s = cur.stride[0], cs = cur.stride[1];
    uint8_t* yd = cur.y + int64_t(16 * y) * s + 16 * x;
    BlockDest d;
    const int ls = fieldDct ? 2 * s : s;
    // With field DCT, blocks 0 and 1 fill the even rows and blocks 2 and 3 the odd ones, so the
    // lower pair starts one row down instead of eight. Chroma keeps its plain layout either way.
    const int64_t lowerOffset = fieldDct ? s : int64_t(8) * s;
    d.dst[0] = yd;
    d.dst[1] = yd + 8;
    d.dst[2] = yd + lowerOffset;
    d.dst[3] = yd + lowerOffset + 8;
    d.dst[4] = cur.u + int64_t(8 * y) * cs + 8 * x;
    d.dst[5] = cur.v + int64_t(8 * y) * cs + 8 * x;
    for (int i = 0; i < 4; ++i) d.stride[i] = ls;
    d.stride[4] = d.stride[5] = cs;
    return d;
}

// The area of a reference plane a prediction may read: its picture rounded
// up to whole macroblocks and the replicated border around it. Vectors that
// point further out read the border's edge, which holds the same samples.
struct RefArea {
    int minX, maxX, minY, maxY;
};

RefArea AreaOf(int width, int height, int border, int blockRows)
{
    // A half-sample block reads 9 samples across and blockRows + 1 down. From the largest x
    // allowed, the ninth sample is at width + border - 1, the last one in the border.
    return {-border, width + border - 9, -border, height + border - blockRows - 1};
}

// One 8x8 or 8x4 block of prediction, at half-sample precision; destination
// and reference rows share the stride.
void Predict(uint8_t* dst, const uint8_t* plane, int stride, int x, int y, bool halfX, bool halfY,
             const RefArea& area, int rows, int rounding)
{
    // Clamping the full-sample position is enough, since the area already keeps a spare column and
    // row for the half-sample filters.
    x = std::min(std::max(x, area.minX), area.maxX);
    y = std::min(std::max(y, area.minY), area.maxY);
    const uint8_t* src = plane + int64_t(y) * stride + x;
    const Routines& r = g_routines;
    if (rows == 8) {
        if (halfX && halfY) r.interpolate8x8_halfpel_hv(dst, src, stride, rounding);
        else if (halfX) r.interpolate8x8_halfpel_h(dst, src, stride, rounding);
        else if (halfY) r.interpolate8x8_halfpel_v(dst, src, stride, rounding);
        else r.transfer8x8_copy(dst, src, stride);
    } else {
        if (halfX && halfY) r.interpolate8x4_halfpel_hv(dst, src, stride, rounding);
        else if (halfX) r.interpolate8x4_halfpel_h(dst, src, stride, rounding);
        else if (halfY) r.interpolate8x4_halfpel_v(dst, src, stride, rounding);
        else r.transfer8x4_copy(dst, src, stride);
    }
}

// Writes the prediction for one macroblock straight into the current picture; the residual is
// added on top later by decoder_mb_decode.
void PredictFrame(DECODER* dec, const MACROBLOCK& mb, int x, int y, int rounding)
{
    const IMAGE& ref = dec->ref_image;
    IMAGE& cur = dec->cur_image;
    const int s = cur.stride[0], cs = cur.stride[1];
    // The limits use the size in whole macroblocks, not the picture size, as blocks at the right
    // and bottom may extend past the picture.
    const int w16 = dec->mb_width * 16, h16 = dec->mb_height * 16;
    const RefArea luma = AreaOf(w16, h16, EDGE, 8);
    const RefArea chroma = AreaOf(w16 / 2, h16 / 2, EDGE / 2, 8);
    const bool qpel = dec->quarter_sample != 0;
    for (int k = 0; k < 4; ++k) {
        // Modes with one vector use mv[0] for all four luma blocks.
        const VECTOR mv = mb.mode == MODE_INTER4V ? mb.mv[k] : mb.mv[0];
        const int bx = 16 * x + 8 * (k & 1), by = 16 * y + 8 * (k >> 1);
        uint8_t* dst = cur.y + int64_t(by) * s + bx;
        if (qpel) {
            // Quarter-sample vectors are followed to the full sample at or before them.
            Predict(dst, ref.y, s, (4 * bx + mv.x) >> 2, (4 * by + mv.y) >> 2, false, false, luma, 8, rounding);
        } else {
            // The shift rounds down and the low bit adds the half: -3 becomes -2 full samples plus
            // a half, which is -1.5.
            Predict(dst, ref.y, s, bx + (mv.x >> 1), by + (mv.y >> 1), mv.x & 1, mv.y & 1, luma, 8, rounding);
        }
    }
    int cx, cy;
    if (mb.mode == MODE_INTER4V) {
        int sx = 0, sy = 0;
        for (const VECTOR& v : mb.mv) {
            // Quarter-sample vectors are first halved towards zero, which brings them to the
            // half-sample units the rounding tables expect.
            sx += qpel ? v.x / 2 : v.x;
            sy += qpel ? v.y / 2 : v.y;
        }
        // The sum of four luma vectors over 8 is the chroma vector in half samples: 12 gives 1 + 0
        // = 1, and 14 gives 1 + 1 = 2, a full sample.
        cx = (sx >> 3) + roundtab_76[sx & 15];
        cy = (sy >> 3) + roundtab_76[sy & 15];
    } else {
        const int mx = qpel ? mb.mv[0].x / 2 : mb.mv[0].x;
        const int my = qpel ? mb.mv[0].y / 2 : mb.mv[0].y;
        // Quarter positions go to the half sample between them: 5 gives 2 + 1 = 3 and 7 gives 3 +
        // 0 = 3, both one and a half chroma samples.
        cx = (mx >> 1) + roundtab_79[mx & 3];
        cy = (my >> 1) + roundtab_79[my & 3];
    }
    const int px = 8 * x + (cx >> 1), py = 8 * y + (cy >> 1);
    const int64_t at = int64_t(8 * y) * cs + 8 * x;
    Predict(cur.u + at, ref.u, cs, px, py, cx & 1, cy & 1, chroma, 8, rounding);
    Predict(cur.v + at, ref.v, cs, px, py, cx & 1, cy & 1, chroma, 8, rounding);
}

// Each field of the macroblock from the reference field its vector names.
void PredictFields(DECODER* dec, const MACROBLOCK& mb, int x, int y, int rounding)
{
    const IMAGE& ref = dec->ref_image;
    IMAGE& cur = dec->cur_image;
    const int s = cur.stride[0], cs = cur.stride[1];
    const int w16 = dec->mb_width * 16, h16 = dec->mb_height * 16;
    // A field has half the rows of the frame, so height and vertical border are halved. The same
    // smaller border is applied sideways, which stays within the real one.
    const RefArea luma = AreaOf(w16, h16 / 2, EDGE / 2, 8);
    const RefArea chroma = AreaOf(w16 / 2, h16 / 4, EDGE / 4, 4);
    for (int f = 0; f < 2; ++f) {
        VECTOR mv = mb.mv[f];
        if (dec->quarter_sample) mv = {mv.x / 2, mv.y / 2};
        // 0 picks the even rows of the reference and 1 the odd ones, separately for each field
        // being predicted.
        const int from = f == 0 ? mb.field_for_top : mb.field_for_bot;
        for (int half = 0; half < 2; ++half) {
            uint8_t* dst = cur.y + int64_t(16 * y + f) * s + 16 * x + 8 * half;
            // Field vectors are stored with twice their vertical value, hence the extra shift:
            // mv.y 6 means one field row and a half. The doubled stride keeps the reads within one
            // field.
            Predict(dst, ref.y + int64_t(from) * s, 2 * s, 16 * x + 8 * half + (mv.x >> 1), 8 * y + (mv.y >> 2),
                    mv.x & 1, (mv.y >> 1) & 1, luma, 8, rounding);
        }
        const int64_t at = int64_t(8 * y + f) * cs + 8 * x;
        // Chroma takes the whole part by shifting, and anything left over counts as a half sample:
        // mv.x 5 is one sample and a half.
        const int px = 8 * x + (mv.x >> 2), py = 4 * y + (mv.y >> 3);
        Predict(cur.u + at, ref.u + int64_t(from) * cs, 2 * cs, px, py, (mv.x & 3) != 0, (mv.y & 7) != 0, chroma,
                4, rounding);
        Predict(cur.v + at, ref.v + int64_t(from) * cs, 2 * cs, px, py, (mv.x & 3) != 0, (mv.y & 7) != 0, chroma,
                4, rounding);
    }
}

// Copies the same position of the reference, four luma and two chroma blocks, with no vector and
// no residual.
void CopyNotCoded(DECODER* dec, int x, int y)
{
    const IMAGE& ref = dec->ref_image;
    IMAGE& cur = dec->cur_image;
    const int s = cur.stride[0], cs = cur.stride[1];
    const int64_t l = int64_t(16 * y) * s + 16 * x;
    const int64_t c = int64_t(8 * y) * cs + 8 * x;
    const Routines& r = g_routines;
    r.transfer8x8_copy(cur.y + l, ref.y + l, s);
    r.transfer8x8_copy(cur.y + l + 8, ref.y + l + 8, s);
    r.transfer8x8_copy(cur.y + l + 8 * s, ref.y + l + 8 * s, s);
    r.transfer8x8_copy(cur.y + l + 8 * s + 8, ref.y + l + 8 * s + 8, s);
    r.transfer8x8_copy(cur.u + c, ref.u + c, cs);
    r.transfer8x8_copy(cur.v + c, ref.v + c, cs);
}

// Rebuilds six blocks from the stream alone. Each goes through prediction, DC, coefficients,
// dequantisation and inverse transform in that order, and overwrites the picture. Returns -1 when
// the coefficients of a block cannot be read.
int MPEG4_DEC_decoder_mbintra(DECODER* dec, MACROBLOCK* mb, int x, int y, int acpred_flag, int cbp, Bitstream& bs,
                              int quant, int intra_dc_threshold, int bound)
{
    alignas(32) int16_t block[64];
    alignas(32) int16_t data[64];
    const BlockDest dest = DestinationsOf(dec, x, y, dec->interlaced && mb->field_dct);
    for (int i = 0; i < 6; ++i) {
        const int dcScaler = DcScaler(quant, i < 4);
        int16_t predictors[8] = {};
        MPEG4_DEC_predict_acdc(dec->mb_array, x, y, dec->mb_width, i, quant, dcScaler, predictors, bound,
                               acpred_flag != 0);
        // The direction also selects the scan below, so without AC prediction it must be 0.
        if (!acpred_flag) mb->acpred_directions[i] = 0;
        std::memset(block, 0, sizeof block);
        int start = 0;
        // At or above the threshold the DC value travels with the other coefficients, and start
        // stays 0 so that the block reader fills position 0 as well.
        if (quant < intra_dc_threshold) {
            const int dcSize = i < 4 ? MPEG4_DEC_get_dc_size_lum(bs) : MPEG4_DEC_get_dc_size_chrom(bs);
            const int dcDif = dcSize ? MPEG4_DEC_get_dc_dif(bs, dcSize) : 0;
            // A DC difference longer than 8 bits is followed by one extra bit that carries no
            // value.
            if (dcSize > 8) bs.Skip(1);
            block[0] = int16_t(dcDif);
            start = 1;
        }
        // Block 0 has the highest of the six bits and block 5 the lowest: a cbp of 33 marks blocks
        // 0 and 5. An unmarked block still gets its DC and prediction.
        if (cbp & (1 << (5 - i))) {
            const int direction = dec->alternate_vertical_scan ? 2 : mb->acpred_directions[i];
            if (MPEG4_DEC_get_intra_block(dec, bs, block, direction, start) < 0) {
                Velkor::Infra::printDiagnostic(2, "%s:%d MPEG4_DEC_get_intra_block ERROR\n", __FILE__, __LINE__);
                return -1;
            }
        }
        // Prediction works on quantised levels, so it has to be added before dequantisation.
        MPEG4_DEC_add_acdc(mb, i, block, dcScaler, predictors);
        if (dec->quant_type)
            g_routines.dequant4_intra(data, block, quant, dcScaler, dec->matrices);
        else
            g_routines.dequant_intra(data, block, quant, dcScaler, dec->matrices);
        g_routines.idct(data);
        g_routines.transfer_16to8copy(dest.dst[i], data, dest.stride[i]);
    }
    return 0;
}

// Adds the residual to what is already in the current picture, so the prediction must have been
// written first. Blocks without a cbp bit keep the plain prediction.
void decoder_mb_decode(DECODER* dec, int cbp, Bitstream& bs, const MACROBLOCK* mb, int x, int y)
{
    alignas(32) int16_t data[64];
    const BlockDest dest = DestinationsOf(dec, x, y, dec->interlaced && mb->field_dct);
    const int direction = dec->alternate_vertical_scan ? 2 : 0;
    for (int i = 0; i < 6; ++i) {
        if (!(cbp & (1 << (5 - i)))) continue;
        // Cleared for each block, or coefficients of the previous one would remain.
        std::memset(data, 0, sizeof data);
        // The inter readers are given the quantiser themselves, so their output goes to the
        // inverse transform with no dequantisation call between.
        if (dec->quant_type)
            MPEG4_DEC_get_inter_block_mpeg(bs, data, direction, mb->quant, dec->matrices->inter);
        else
            MPEG4_DEC_get_inter_block_h263(bs, data, direction, mb->quant, nullptr);
        g_routines.idct(data);
        g_routines.transfer_16to8add(dest.dst[i], data, dest.stride[i]);
    }
}

struct Range {
    int low, high, range;
};

// Vector limits for an fcode: 1 gives -32 to 31 with a span of 64, and 3 gives -128 to 127 with a
// span of 256. An fcode of 0 counts as 1.
Range RangeOf(int fcode)
{
    const int scale = 1 << (std::max(fcode, 1) - 1);
    return {-32 * scale, 32 * scale - 1, 64 * scale};
}

// Turns a sum that left the range back in from the other end: with fcode 1, 30 + 5 = 35 becomes
// -29. At most one turn is made.
int Wrap(int v, const Range& r)
{
    if (v < r.low) v += r.range;
    else if (v > r.high) v -= r.range;
    return v;
}

// The vector a neighbour's block stands for: field-predicted macroblocks
// stand for the average of their field vectors.
VECTOR CandidateVector(const MACROBLOCK& mb, int block)
{
    return mb.field_pred ? mb.field_mv_avg : mb.mv[block];
}

VECTOR PredictVector(const DECODER* dec, int x, int y, int block, int bound)
{
    // For each block, three neighbours as column offset, row offset and block number. An offset of
    // 0, 0 is the current macroblock, so its earlier vectors must already be stored.
    static const int kCandidates[4][3][3] = {
        {{-1, 0, 1}, {0, -1, 2}, {1, -1, 2}},
        {{0, 0, 0}, {0, -1, 3}, {1, -1, 2}},
        {{-1, 0, 3}, {0, 0, 0}, {0, 0, 1}},
        {{0, 0, 2}, {0, 0, 0}, {0, 0, 1}},
    };
    VECTOR v[3] = {{0, 0}, {0, 0}, {0, 0}};
    int available = 0, last = 0;
    for (int i = 0; i < 3; ++i) {
        const int mx = x + kCandidates[block][i][0], my = y + kCandidates[block][i][1];
        const int index = my * dec->mb_width + mx;
        // Macroblocks before bound belong to another video packet or lie above the picture. The
        // column test on the right is needed separately: in the last column, the index of the
        // above-right neighbour would be the first macroblock of the current row.
        if (mx < 0 || index < bound || (i == 2 && mx >= dec->mb_width)) continue;
        v[i] = CandidateVector(dec->mb_array[index], kCandidates[block][i][2]);
        ++available;
        last = i;
    }
    if (available == 0) return {0, 0};
    // A single neighbour is used as it is. With two, the missing one counts as zero in the median:
    // 4, 10 and 0 give 4.
    if (available == 1) return v[last];
    auto median = [](int a, int b, int c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); };
    return {median(v[0].x, v[1].x, v[2].x), median(v[0].y, v[1].y, v[2].y)};
}

// Prediction plus the difference from the stream, horizontal part first, each wrapped into the
// range of the fcode.
VECTOR MPEG4_DEC_get_motion_vector(const DECODER* dec, Bitstream& bs, int x, int y, int block, int fcode, int bound)
{
    const Range r = RangeOf(fcode);
    const VECTOR p = PredictVector(dec, x, y, block, bound);
    const int dx = MPEG4_DEC_get_mv(bs, std::max(fcode, 1));
    const int dy = MPEG4_DEC_get_mv(bs, std::max(fcode, 1));
    return {Wrap(p.x + dx, r), Wrap(p.y + dy, r)};
}

void ReadInterlacedVectors(DECODER* dec, Bitstream& bs, MACROBLOCK* mb, int x, int y, int fcode, int bound)
{
    fcode = std::max(fcode, 1);
    const Range r = RangeOf(fcode);
    if (!mb->field_pred) {
        const VECTOR p = MPEG4_DEC_get_pmv2_interlaced(dec->mb_array, dec->mb_width, bound, x, y);
        const int dx = MPEG4_DEC_get_mv(bs, fcode), dy = MPEG4_DEC_get_mv(bs, fcode);
        const VECTOR v = {Wrap(p.x + dx, r), Wrap(p.y + dy, r)};
        // All four entries get the vector, because neighbours may ask for any block of this
        // macroblock.
        for (VECTOR& mv : mb->mv) mv = v;
        return;
    }
    VECTOR field[2];
    for (VECTOR& f : field) {
        const VECTOR p = MPEG4_DEC_get_pmv2_interlaced(dec->mb_array, dec->mb_width, bound, x, y);
        const int dx = MPEG4_DEC_get_mv(bs, fcode), dy = MPEG4_DEC_get_mv(bs, fcode);
        // The vertical part is predicted in field rows and stored doubled, in line with frame
        // vectors: p.y 7 and dy 3 give 6 + 6 = 12.
        f = {Wrap(p.x + dx, r), Wrap(2 * dy + 2 * (p.y / 2), r)};
    }
    // Even entries hold the vector of the top field and odd ones that of the bottom field;
    // PredictFields reads entries 0 and 1.
    mb->mv[0] = mb->mv[2] = field[0];
    mb->mv[1] = mb->mv[3] = field[1];
    const int sx = field[0].x + field[1].x, sy = field[0].y + field[1].y;
    // An odd sum ends on an odd value, so the half sample is kept: 5 gives 2 | 1 = 3. Neighbours
    // read this average through CandidateVector.
    mb->field_mv_avg = {(sx >> 1) | (sx & 1), (sy >> 1) | (sy & 1)};
}

// Resync marker and range checks at the start of a macroblock; false ends the VOP.
bool StartMacroblock(DECODER* dec, Bitstream& bs, int addbits, int* x, int* y, int* bound, int* quant)
{
    // A marker moves the caller's loop to the macroblock the packet names, also replacing quant:
    // number 25 in rows of 11 is column 3, row 2. From then on bound shuts out neighbours of
    // earlier packets.
    if (MPEG4_DEC_check_resync_marker(bs, addbits)) {
        *bound = MPEG4_DEC_read_video_packet_header(bs, dec, addbits, quant);
        *x = *bound % dec->mb_width;
        *y = *bound / dec->mb_width;
    }
    // Tested before the caller indexes mb_array, because the number comes from the stream and may
    // exceed the picture.
    if (*bound > dec->mb_width * dec->mb_height - 1) {
        Velkor::Infra::printDiagnostic(2, "macroblock (%d, %d) out of range (%d, %d)\n", *x, *y, dec->mb_width, dec->mb_height);
        return false;
    }
    return true;
}

}  // namespace

// Decodes macroblocks in raster order, with quant and bound carried from one to the next. Both
// loop counters may be moved by a video packet header. Any failure gives up the whole picture.
int MPEG4_DEC_decoder_iframe(DECODER* dec, Bitstream& bs, int quant, int intra_dc_threshold)
{
    int bound = 0;
    for (int y = 0; y < dec->mb_height; ++y) {
        for (int x = 0; x < dec->mb_width; ++x) {
            // Data that ends exactly at the limit is still accepted; only reading past it stops
            // the picture.
            if (bs.Consumed() > bs.length) {
                Velkor::Infra::printDiagnostic(2, "Iframe stream of macroblock(%d,%d) finished\n", x, y);
                return -1;
            }
            while (bs.Show(9) == 1) bs.Skip(9);
            // Runs after the stuffing codes are dropped, so a marker behind stuffing is still
            // seen.
            if (!StartMacroblock(dec, bs, 0, &x, &y, &bound, &quant)) return -1;
            MACROBLOCK* mb = &dec->mb_array[y * dec->mb_width + x];
            const int mcbpc = MPEG4_DEC_get_mcbpc_intra(bs);
            // The low three bits carry the mode, and the chroma part of the block pattern starts
            // at bit 4.
            mb->mode = mcbpc & 7;
            const int cbpc = mcbpc >> 4;
            const int acpred = int(bs.Get1());
            const int cbpy = MPEG4_DEC_get_cbpy(bs, 1);
            // The change is lasting: later macroblocks start from this quantiser until another
            // change or a packet header.
            if (mb->mode == MODE_INTRA_Q) quant += dquant_table[bs.Get(2)];
            quant = ClampQuant(quant);
            mb->quant = quant;
            std::memset(mb->mv, 0, sizeof mb->mv);
            mb->field_pred = mb->field_dct = 0;
            if (dec->interlaced) mb->field_dct = int(bs.Get1());
            // Four luma bits go above two chroma bits: cbpy 9 and cbpc 2 make 38, which marks
            // blocks 0, 3 and 4.
            if (MPEG4_DEC_decoder_mbintra(dec, mb, x, y, acpred, int(unsigned(cbpc) | unsigned(cbpy) << 2), bs, quant, intra_dc_threshold,
                                          bound) < 0) {
                Velkor::Infra::printDiagnostic(2, "%s:%d MPEG4_DEC_decoder_mbintra ERROR\n", __FILE__, __LINE__);
                return -1;
            }
        }
    }
    return 0;
}

int MPEG4_DEC_decoder_pframe(DECODER* dec, Bitstream& bs, int rounding, int quant, int fcode, int intra_dc_threshold)
{
    // Vectors may point outside the picture, so the borders of the reference have to be filled
    // before the first prediction.
    if (MPEG4_DEC_image_setedges(&dec->ref_image, dec->padded_width, dec->padded_height, dec->width, dec->height) < 0) {
        Velkor::Infra::printDiagnostic(2, "%s:%d MPEG4_DEC_decoder_pframe ERROR\n", __FILE__, __LINE__);
        return -1;
    }
    int bound = 0;
    for (int y = 0; y < dec->mb_height; ++y) {
        for (int x = 0; x < dec->mb_width; ++x) {
            if (bs.Consumed() > bs.length) {
                Velkor::Infra::printDiagnostic(2, "Pframe stream of macroblock(%d,%d) finished\n", x, y);
                return -1;
            }
            while (bs.Show(10) == 1) bs.Skip(10);
            // The resync marker of a P-VOP grows with fcode, so its extra length is passed along;
            // fcode 1 adds nothing.
            if (!StartMacroblock(dec, bs, std::max(fcode, 1) - 1, &x, &y, &bound, &quant)) return -1;
            MACROBLOCK* mb = &dec->mb_array[y * dec->mb_width + x];
            // The array is reused between pictures, so the flags are cleared before the not-coded
            // branch can leave early.
            mb->field_pred = mb->field_dct = 0;
            if (bs.Get1()) {  // not coded
                mb->mode = MODE_NOT_CODED;
                // Recorded for skipped macroblocks too, as WriteQuantTable reports one value for
                // each macroblock.
                mb->quant = quant;
                std::memset(mb->mv, 0, sizeof mb->mv);
                CopyNotCoded(dec, x, y);
                continue;
            }
            const int mcbpc = MPEG4_DEC_get_mcbpc_inter(bs);
            mb->mode = mcbpc & 7;
            const int cbpc = mcbpc >> 4;
            const bool intra = IsIntraMode(mb->mode);
            const int acpred = intra ? int(bs.Get1()) : 0;
            const int cbpy = MPEG4_DEC_get_cbpy(bs, intra ? 1 : 0);
            if (mb->mode == MODE_INTER_Q || mb->mode == MODE_INTRA_Q) quant += dquant_table[bs.Get(2)];
            quant = ClampQuant(quant);
            mb->quant = quant;
            const int cbp = int(unsigned(cbpc) | unsigned(cbpy) << 2);
            if (dec->interlaced) {
                // The field DCT bit is sent only when there are coefficients to place or the
                // macroblock is intra.
                if (cbp || intra) mb->field_dct = int(bs.Get1());
                // Field prediction is offered to the one-vector modes alone, so a four-vector
                // macroblock keeps field_pred 0.
                if (mb->mode == MODE_INTER || mb->mode == MODE_INTER_Q) {
                    mb->field_pred = int(bs.Get1());
                    if (mb->field_pred) {
                        mb->field_for_top = int(bs.Get1());
                        mb->field_for_bot = int(bs.Get1());
                    }
                }
            }
            if (intra) {
                // Later macroblocks may use this one as a neighbour in vector prediction, where
                // intra counts as a zero vector.
                std::memset(mb->mv, 0, sizeof mb->mv);
                if (MPEG4_DEC_decoder_mbintra(dec, mb, x, y, acpred, cbp, bs, quant, intra_dc_threshold, bound) < 0)
                    return -1;
                continue;
            }
            if (mb->mode == MODE_INTER4V) {
                // Each vector is stored before the next is read, since blocks 1 to 3 predict from
                // earlier blocks of the same macroblock.
                for (int k = 0; k < 4; ++k) mb->mv[k] = MPEG4_DEC_get_motion_vector(dec, bs, x, y, k, fcode, bound);
            } else if (dec->interlaced) {
                ReadInterlacedVectors(dec, bs, mb, x, y, fcode, bound);
            } else {
                const VECTOR v = MPEG4_DEC_get_motion_vector(dec, bs, x, y, 0, fcode, bound);
                for (VECTOR& mv : mb->mv) mv = v;
            }
            if (mb->field_pred)
                PredictFields(dec, *mb, x, y, rounding);
            else
                PredictFrame(dec, *mb, x, y, rounding);
            // Comes after the prediction because the residual is added to the samples it wrote.
            if (cbp) decoder_mb_decode(dec, cbp, bs, mb, x, y);
        }
    }
    return 0;
}

}  // namespace mpeg4
