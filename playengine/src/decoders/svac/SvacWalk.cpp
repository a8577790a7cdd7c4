// The macroblock walk: slice set-up, neighbour caches, the step to the next
// macroblock (regions of interest first, then the background) and neighbour
// availability.
#include <cstring>
#include <initializer_list>

#include "SvacContext.h"

namespace {

constexpr SvacMotionEntry kUnavailable{0, 0, 1, kSvacRefUnavailable, 0, 0};
constexpr SvacMotionEntry kUnused{0, 0, 1, kSvacRefUnused, 0, 0};

// Cache positions: 3 rows of 4 per list, list 1 at +12.
enum { kAboveLeft = 0, kAbove = 1, kAboveRight = 3, kLeftTop = 4, kCurrentTop = 5, kLeftBottom = 8, kCurrentBottom = 9 };
constexpr int kList1 = 12;

void set_both_lists(SvacLayer& l, int pos, const SvacMotionEntry& e)
{
    l.mv_cache[pos] = e;
    l.mv_cache[pos + kList1] = e;
}

void clear_left(SvacLayer& l)
{
    for (int& v : l.intra_left) v = -1;
    set_both_lists(l, kAboveLeft, kUnavailable);
    set_both_lists(l, kLeftTop, kUnavailable);
    set_both_lists(l, kLeftBottom, kUnavailable);
}

void set_addresses(SvacContext* s, SvacLayer& l)
{
    const SvacFrame* f = l.current;
    if (!f) return;
    const int p = svac_sample_bytes(s);
    const int c = s->sps->chroma_format == 2 ? 16 : 8;
    l.y_addr = f->plane[0] + 16 * p * l.mb_x + ptrdiff_t(16) * l.mb_y * f->stride[0];
    if (f->planes == 3) {
        l.cb_addr = f->plane[1] + 8 * p * l.mb_x + ptrdiff_t(c) * l.mb_y * f->stride[1];
        l.cr_addr = f->plane[2] + 8 * p * l.mb_x + ptrdiff_t(c) * l.mb_y * f->stride[2];
    } else {
        l.cb_addr = l.cr_addr = nullptr;
    }
}

template <typename T>
bool allocate(T** slot, size_t count)
{
    *slot = static_cast<T*>(QX_SVACDEC_svac_calloc(count, sizeof(T)));
    return *slot != nullptr;
}

bool in_region(const SvacContext* s, int index, int region)
{
    const int W = s->mb_width;
    const int tl = s->pps->cur_tl[region], br = s->pps->cur_br[region];
    const int x = index % W, y = index / W;
    return tl % W <= x && x <= br % W && tl / W <= y && y <= br / W;
}

// Moves the walk to index n, coming from (old_x, old_y).
void enter_macroblock(SvacContext* s, SvacLayer& l, int n, int old_x, int old_y)
{
    int x, y;
    QX_SVACDEC_get_mb_pos(n, s->mb_width, &x, &y);
    int32_t* top = l.lines.top_slice;
    const int W = s->mb_width;
    if (x == old_x && y == old_y + 1) top[x] = s->slice_count;
    l.mb_index = n;
    l.mb_x = x;
    l.mb_y = y;
    l.lines.left_slice[old_x] = s->slice_count;
    l.saved_top_left_slice = x > 0 ? top[x - 1] : 0;
    QX_SVACDEC_check_availability_of_neighbors(s);
    top[old_x] = s->slice_count;
    if (x < W) top[x] = s->slice_count;
    set_addresses(s, l);
}

int first_background_index(SvacContext* s)
{
    int n = 0;
    while (n < s->mb_count && QX_SVACDEC_get_roi_idx_of_mb(s, n) >= 0) ++n;
    return n;
}

}  // namespace

void svac_reset_motion_cache(SvacLayer* layer)
{
    for (SvacMotionEntry& e : layer->mv_cache) e = kUnavailable;
}

int QX_SVACDEC_get_mb_pos(int index, int mb_width, int* x, int* y)
{
    *x = index % mb_width;
    *y = index / mb_width;
    return *y;
}

int QX_SVACDEC_get_mb_idx(int mb_width, int x, int y) { return x + y * mb_width; }

int QX_SVACDEC_get_roi_idx_of_mb(SvacContext* s, int index)
{
    if (!s->pps || s->pps->roi_count <= 0 || !s->pps->cur_tl) return -1;
    for (int r = 0; r < s->pps->roi_count; ++r)
        if (in_region(s, index, r)) return r;
    return -1;
}

int QX_SVACDEC_svac_init_top_lines(SvacContext* s)
{
    SvacLayer& l = svac_layer(s);
    SvacLineArrays& a = l.lines;
    const size_t W = s->mb_width, H = s->mb_height;
    const bool ok = allocate(&a.mv_top[0], 2 * W + 1) && allocate(&a.mv_top[1], 2 * W + 1) &&
                    allocate(&a.intra_top, 6 * W) && allocate(&a.top_slice, W) && allocate(&a.left_slice, W) &&
                    allocate(&a.cabac_type_top, W) && allocate(&a.svc_mode_top, W) &&
                    allocate(&a.intra_modes_top, 4 * W) && allocate(&a.cbp_top, W) &&
                    allocate(&a.qp_top, W) && allocate(&a.type_top, W) &&
                    allocate(&a.chroma_mode_top[0], W) && allocate(&a.chroma_mode_top[1], W) &&
                    allocate(&a.unfiltered_y, 32 * W + 32) && allocate(&a.unfiltered_cb, 20 * W) &&
                    allocate(&a.unfiltered_cr, 20 * W) && allocate(&a.col_types, W * H) &&
                    allocate(&a.col_motion, 4 * W * H);
    if (!ok) {
        svac_free_top_lines(&l);
        return -1;
    }
    l.has_lines = true;
    if (!s->coefficients && !(s->coefficients = static_cast<int16_t*>(QX_SVACDEC_svac_mallocz(256)))) return -1;
    if (s->current_layer == 1 && s->sps->svc_flag && !s->inter_layer_line &&
        !allocate(&s->inter_layer_line, W))
        return -1;
    return 0;
}

void svac_free_top_lines(SvacLayer* layer)
{
    SvacLineArrays& a = layer->lines;
    QX_SVACDEC_svac_freep(&a.mv_top[0]);
    QX_SVACDEC_svac_freep(&a.mv_top[1]);
    QX_SVACDEC_svac_freep(&a.intra_top);
    QX_SVACDEC_svac_freep(&a.top_slice);
    QX_SVACDEC_svac_freep(&a.left_slice);
    QX_SVACDEC_svac_freep(&a.cabac_type_top);
    QX_SVACDEC_svac_freep(&a.svc_mode_top);
    QX_SVACDEC_svac_freep(&a.intra_modes_top);
    QX_SVACDEC_svac_freep(&a.cbp_top);
    QX_SVACDEC_svac_freep(&a.qp_top);
    QX_SVACDEC_svac_freep(&a.type_top);
    QX_SVACDEC_svac_freep(&a.chroma_mode_top[0]);
    QX_SVACDEC_svac_freep(&a.chroma_mode_top[1]);
    QX_SVACDEC_svac_freep(&a.unfiltered_y);
    QX_SVACDEC_svac_freep(&a.unfiltered_cb);
    QX_SVACDEC_svac_freep(&a.unfiltered_cr);
    QX_SVACDEC_svac_freep(&a.col_types);
    QX_SVACDEC_svac_freep(&a.col_motion);
    layer->has_lines = false;
}

int QX_SVACDEC_svac_init_pic(SvacContext* s)
{
    SvacLayer& l = svac_layer(s);
    clear_left(l);
    for (int pos : {int(kCurrentTop), kCurrentTop + 1, int(kCurrentBottom), kCurrentBottom + 1}) set_both_lists(l, pos, kUnused);
    const SvacFrame* f = l.current;
    const int p = svac_sample_bytes(s);
    l.y_stride = f ? f->stride[0] : 0;
    l.c_stride = f && f->planes == 3 ? f->stride[1] : 0;
    const int st = l.y_stride;
    const int b8[4] = {0, 8 * p, 8 * st, 8 * p + 8 * st};
    memcpy(l.block8_offset, b8, sizeof(b8));
    for (int q = 0; q < 4; ++q)
        for (int b = 0; b < 4; ++b) {
            const int x = (q & 1) * 2 + (b & 1), y = (q >> 1) * 2 + (b >> 1);
            l.block4_offset[q * 4 + b] = x * 4 * p + y * 4 * st;
        }
    l.neighbours = 0;
    QX_SVACDEC_get_mb_pos(l.mb_index, s->mb_width, &l.mb_x, &l.mb_y);
    set_addresses(s, l);
    return 0;
}

void QX_SVACDEC_svac_init_mb(SvacContext* s)
{
    SvacLayer& l = svac_layer(s);
    const int x = l.mb_x;
    for (int list = 0; list < 2; ++list) {
        const SvacMotionEntry* top = l.lines.mv_top[list];
        SvacMotionEntry* c = l.mv_cache + list * kList1;
        c[kAbove] = top[2 * x];
        c[kAbove + 1] = top[2 * x + 1];
        c[kAboveRight] = top[2 * x + 2];
    }
    memcpy(l.intra_above, l.lines.intra_top + 6 * x, sizeof(l.intra_above));
    if (!(l.neighbours & kSvacNeighbourTop)) {
        set_both_lists(l, kAbove, kUnavailable);
        set_both_lists(l, kAbove + 1, kUnavailable);
        for (int& v : l.intra_above) v = -1;
    }
    if (x == s->mb_width - 1) l.neighbours &= ~kSvacNeighbourTopRight;
    if (!(l.neighbours & kSvacNeighbourTopRight)) set_both_lists(l, kAboveRight, kUnavailable);
    if (!(l.neighbours & kSvacNeighbourTopLeft)) {
        set_both_lists(l, kAboveLeft, kUnavailable);
    } else if (!(l.neighbours & kSvacNeighbourLeft)) {
        l.mv_cache[kAboveLeft] = l.lines.mv_top[0][2 * x - 1];
        l.mv_cache[kAboveLeft + kList1] = l.lines.mv_top[1][2 * x - 1];
    }
    if (!(l.neighbours & kSvacNeighbourLeft)) {
        set_both_lists(l, kLeftTop, kUnavailable);
        set_both_lists(l, kLeftBottom, kUnavailable);
        for (int& v : l.intra_left) v = -1;
        l.left_carry[0] = l.left_carry[1] = -1;
    }
}

bool QX_SVACDEC_svac_next_mb(SvacContext* s)
{
    SvacLayer& l = svac_layer(s);
    --l.mbs_left;
    const int old_x = l.mb_x, old_y = l.mb_y;
    for (int list = 0; list < 2; ++list) {
        SvacMotionEntry* c = l.mv_cache + list * kList1;
        for (int row = 0; row < 3; ++row) c[row * 4] = c[row * 4 + 2];
        l.lines.mv_top[list][2 * old_x] = c[kCurrentBottom];
        l.lines.mv_top[list][2 * old_x + 1] = c[kCurrentBottom + 1];
    }
    const int r = QX_SVACDEC_get_roi_idx_of_mb(s, l.mb_index);
    int n = l.mb_index + 1;
    while (n < s->mb_count && QX_SVACDEC_get_roi_idx_of_mb(s, n) != r) ++n;
    l.picture_done = l.mbs_left == 0;
    if (l.mbs_left == 0) l.mbs_left = s->mb_count;

    enter_macroblock(s, l, n, old_x, old_y);
    if (l.mb_x != 0 && l.mb_y != old_y + 1) return true;
    clear_left(l);
    if (l.mb_y != s->mb_height) return true;
    if (s->sps->roi_flag != 1 || r < 0) return false;
    --l.regions_left;
    const bool inter = s->picture_type == kSvacPictureP || s->picture_type == kSvacPictureB;
    if (!(inter && l.regions_left == 0 && s->pps->roi_skip_flag == 1)) return false;
    // Every region is done: the background is skipped from its first macroblock on.
    const int background = first_background_index(s);
    enter_macroblock(s, l, background, l.mb_x, l.mb_y);
    l.regions_left = s->pps->roi_count;
    return background < s->mb_count;
}

void QX_SVACDEC_check_availability_of_neighbors(SvacContext* s)
{
    SvacLayer& l = svac_layer(s);
    const int W = s->mb_width, x = l.mb_x, y = l.mb_y, i = l.mb_index;
    const bool regions = s->sps->roi_flag == 1;
    const int r = regions ? QX_SVACDEC_get_roi_idx_of_mb(s, i) : -1;
    const int32_t* top = l.lines.top_slice;
    const int32_t* left = l.lines.left_slice;
    auto usable = [&](int index, int slice_of_neighbour) {
        if (!regions) return index >= s->first_mb;
        if (QX_SVACDEC_get_roi_idx_of_mb(s, index) != r) return false;
        return r >= 0 || slice_of_neighbour == s->slice_count;
    };
    int flags = 0;
    if (x > 0 && usable(i - 1, left[x - 1])) flags |= kSvacNeighbourLeft;
    if (y > 0 && y <= s->mb_height) {
        if (x < W && usable(i - W, top[x])) flags |= kSvacNeighbourTop;
        if (x < W - 1 && usable(i - W + 1, top[x + 1])) flags |= kSvacNeighbourTopRight;
        if (x > 0 && usable(i - W - 1, l.saved_top_left_slice)) flags |= kSvacNeighbourTopLeft;
    }
    l.neighbours = flags;
}
