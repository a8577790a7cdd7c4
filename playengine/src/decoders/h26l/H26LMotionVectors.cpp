// Motion vectors of H.26L macroblocks: prediction from the neighbouring
// blocks (median, single match, directional 16x8 and 8x16 rules) and the
// reading of vector differences into the picture-wide arrays.
#include <algorithm>
#include <cstdio>

#include "Infra/ConsoleLog.h"
#include "H26LContext.h"

namespace {

// Block width and height in 4x4 units. Entry 0 has no size, and a step of 0 would stall the loops
// in H26L_readMotionInfoFromNAL.
constexpr int BLOCK_STEP[8][2] = {{0, 0}, {4, 4}, {4, 2}, {2, 4}, {2, 2}, {2, 1}, {1, 2}, {1, 1}};

// ref is -1 both for a missing neighbour and for one that does not use this direction; available
// tells the two apart, which matters for the fallback to the left neighbour.
struct Neighbour {
    bool available;
    int ref;
    int mv[2];
};

Neighbour At(const H26LImageContext* img, const int8_t* refs, const H26LMv* mvs, bool available, int bx, int by)
{
    // Returns before any index is computed, so positions outside the picture are not looked up.
    // The zero vector still takes part in the median.
    if (!available) return {false, -1, {0, 0}};
    const int i = H26L_block_index(img, img->block_x + bx, img->block_y + by);
    return {true, refs[i], {mvs[i][0], mvs[i][1]}};
}

int Median(int a, int b, int c)
{
    // Removing the smallest and largest from the sum leaves the middle value: 3, -8, 10 gives 5 +
    // 8 - 10 = 3.
    return int16_t(a + b + c - std::min({a, b, c}) - std::max({a, b, c}));
}

struct Direction {
    const int8_t* refs;
    H26LMv* mvs;
    const char* name;
};

}  // namespace

// bx and by count 4x4 blocks inside the macroblock, while width and height are in samples.
// References and vectors of earlier blocks must already be stored in the arrays.
void H26L_SetMotionVectorPredictor(H26LImageContext* img, int pred[2], int ref, const int8_t* refs, const H26LMv* mvs,
                                   int bx, int by, int width, int height)
{
    const int per_row = img->width / 16;
    const int cur = img->current_mb_nr;
    const H26LMacroblock* mb = img->mb_data;
    const int slice = mb[cur].slice_nr;
    const bool mb_up = img->mb_y > 0 && mb[cur - per_row].slice_nr == slice;
    const bool mb_left = img->mb_x > 0 && mb[cur - 1].slice_nr == slice;
    const bool mb_upleft = img->mb_x > 0 && img->mb_y > 0 && mb[cur - per_row - 1].slice_nr == slice;
    const bool mb_upright = img->mb_x < per_row - 1 && img->mb_y > 0 && mb[cur - per_row + 1].slice_nr == slice;

    const bool left = bx > 0 || mb_left;
    const bool up = by > 0 || mb_up;
    // Inside the macroblock's first column the diagonal neighbour belongs to the left macroblock,
    // in its first row to the upper one, and just the corner block needs the diagonal macroblock.
    const bool upleft = bx > 0 ? up : by > 0 ? mb_left : mb_upleft;
    const int px = 4 * bx, py = 4 * by;
    bool upright;
    // On the top row the block lies above, except when the partition reaches the right edge, as
    // with width 8 at px 8; then it belongs to the macroblock above and to the right.
    if (py == 0)
        upright = px + width == 16 ? mb_upright : up;
    else if (px < 8)
        upright = !(width == 16 && py == 8) && px + width != 8;
    else
        upright = px + width != 16;

    const Neighbour A = At(img, refs, mvs, left, bx - 1, by);
    const Neighbour B = At(img, refs, mvs, up, bx, by - 1);
    const Neighbour D = At(img, refs, mvs, upleft, bx - 1, by - 1);
    // The above-left block stands in when the above-right one cannot be used, and it may be
    // unavailable too.
    const Neighbour C = upright ? At(img, refs, mvs, true, bx + width / 4, by - 1) : D;

    const bool a = A.ref == ref, b = B.ref == ref, c = C.ref == ref;
    const Neighbour* pick = nullptr;
    // A single neighbour with the same reference wins for every shape. With two or three matches,
    // 8x16 takes the left neighbour for its left half and C for its right; 16x8 takes the upper
    // one for its top half and the left one for its bottom. Otherwise the median decides.
    if (a + b + c == 1)
        pick = a ? &A : b ? &B : &C;
    else if (width == 8 && height == 16)
        pick = bx == 0 ? (a ? &A : nullptr) : (c ? &C : nullptr);
    else if (width == 16 && height == 8)
        pick = by == 0 ? (b ? &B : nullptr) : (a ? &A : nullptr);
    // With nothing usable above, the left vector is taken whatever its reference; if that is
    // missing too, the prediction is zero.
    if (pick == nullptr && !B.available && !C.available) pick = &A;
    for (int k = 0; k < 2; ++k) pred[k] = pick ? pick->mv[k] : Median(A.mv[k], B.mv[k], C.mv[k]);
}

int H26L_readMotionInfoFromNAL(H26LImageContext* img)
{
    H26LMacroblock* mb = &img->mb_data[img->current_mb_nr];
    const bool b_picture = img->picture_type == H26L_B || img->picture_type == H26L_B_MULTI;
    H26LMv* p_mv = img->first_field_flag == 1 ? img->p_mv_first : img->p_mv_second;
    const Direction dirs[2] = {{b_picture ? img->b_fw_ref : img->p_ref, b_picture ? img->b_fw_mv : p_mv, "fw"},
                               {img->b_bw_ref, img->b_bw_mv, "bw"}};
    // 64 units span one macroblock, so vectors may reach two macroblocks past the picture. At
    // column 2 of a 352 wide picture the horizontal range is -256 to 1408.
    const int limit[2][2] = {{-(64 * img->mb_x + 128), 64 * (img->width / 16 - img->mb_x) + 128},
                             {-(64 * img->mb_y + 128), 64 * (img->height / 16 - img->mb_y) + 128}};
    auto inside = [&](int k, int v) { return v >= limit[k][0] && v <= limit[k][1]; };
    const int stride = img->width / 4;
    const int type = int(mb->mb_type);
    const int step_x = BLOCK_STEP[type == MB_P8x8 ? SUB_8x8 : type][0];
    const int step_y = BLOCK_STEP[type == MB_P8x8 ? SUB_8x8 : type][1];

    // All forward vectors of the macroblock come before all backward ones.
    for (int d = 0; d < (b_picture ? 2 : 1); ++d) {
        const Direction& dir = dirs[d];
        for (int py = 0; py < 4; py += step_y)
            for (int px = 0; px < 4; px += step_x) {
                const int b8 = 2 * (py / 2) + px / 2;
                const int pdir = mb->sub_pdir[b8];
                const int sub = mb->sub_mode[b8];
                // Also skips intra quarters, whose direction is -1, and must stay ahead of the
                // BLOCK_STEP lookup, which has no entry for their sub_mode.
                if (!(pdir == d || pdir == 2) || sub == SUB_DIRECT) continue;
                const int sx = BLOCK_STEP[sub][0], sy = BLOCK_STEP[sub][1];
                for (int y = py; y < py + step_y; y += sy)
                    for (int x = px; x < px + step_x; x += sx) {
                        const int ref = dir.refs[H26L_block_index(img, img->block_x + x, img->block_y + y)];
                        int pred[2];
                        H26L_SetMotionVectorPredictor(img, pred, ref, dir.refs, dir.mvs, x, y, 4 * sx, 4 * sy);
                        int mv[2];
                        for (int k = 0; k < 2; ++k) {
                            mv[k] = pred[k] + H26L_get_se_golomb(&img->bs);
                            // For 16x16 the check waits until both components are read, so its
                            // message can show the pair; other types stop at the first bad
                            // component.
                            if (type != MB_16x16 && !inside(k, mv[k])) {
                                Velkor::Infra::printDiagnostic(2, "ERROR: %s_vec (%d) overstep the boundary\n", dir.name, mv[k]);
                                return -1;
                            }
                        }
                        if (type == MB_16x16 && !(inside(0, mv[0]) && inside(1, mv[1]))) {
                            Velkor::Infra::printDiagnostic(2, "ERROR: %s_vec (%d,%d) overstep the boundary\n", dir.name, mv[0], mv[1]);
                            return -1;
                        }
                        // The vector is copied to every 4x4 cell the block covers before the next
                        // block is predicted, because the predictor looks up neighbours cell by
                        // cell.
                        for (int j = 0; j < sy; ++j)
                            for (int i = 0; i < sx; ++i) {
                                H26LMv& v = dir.mvs[(img->block_y + y + j) * stride + img->block_x + x + i];
                                v[0] = int16_t(mv[0]);
                                v[1] = int16_t(mv[1]);
                            }
                    }
            }
    }
    return 0;
}
