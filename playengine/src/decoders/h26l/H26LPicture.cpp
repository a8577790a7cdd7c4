// Decoding of one H.26L picture (a frame or one field): set-up, choice of the
// receiving frame store, the macroblock loop, rollback after a failure,
// deblocking and completion of reference pictures.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Infra/ConsoleLog.h"
#include "H26LContext.h"

namespace {

// The count is in elements, not bytes: for a vector array, T is the whole two-component vector, so
// one count covers both components.
template <typename T>
void Clear(T* p, int64_t count)
{
    std::memset(p, 0, size_t(count) * sizeof(T));
}

}  // namespace

// A reference picture takes the last store and moves it to the front, so with stores A B C D the
// order becomes D A B C, and after a second field C D A B. A B picture leaves the order alone and
// writes into one of the two stores at the tail, which needs at least two stores.
void H26L_set_dpb(H26LImageContext* img)
{
    H26LFrameList* fb = img->fb;
    H26LFrameStore** list = fb->picbuf_short;
    const int n = img->frame_store_count;
    H26LFrameStore* target;
    if (IsB(img->picture_type)) {
        target = list[img->first_field_flag == 1 ? n - 1 : n - 2];
    } else {
        // Saved only when the flag is 1 and before the count grows, so a rollback in the second
        // field also undoes what the first one added.
        if (img->first_field_flag == 1) img->filled_before_frame = fb->short_filled;
        std::rotate(list, list + n - 1, list + n);
        target = list[0];
        target->used = 1;
        target->frame_num = img->pic_counter;
        target->long_term_id = -1;
        if (fb->short_filled < n) ++fb->short_filled;
    }
    img->cur_luma = target->luma;
    img->cur_chroma[0] = target->chroma[0];
    img->cur_chroma[1] = target->chroma[1];
}

void H26L_reset_dpb(H26LImageContext* img)
{
    H26LFrameStore** list = img->fb->picbuf_short;
    const int n = img->frame_store_count;
    // A failed second field takes back both rotations: C D A B turned left by two is A B C D
    // again.
    const int moved = img->first_field_flag == 1 ? 1 : 2;
    std::rotate(list, list + moved, list + n);
    // The stores went back unused: they must not count as holding pictures,
    // or a later B picture would predict from a store that never held one.
    img->fb->short_filled = img->filled_before_frame;
}

int H26L_init_frame(H26LImageContext* img)
{
    img->mb_count = img->width * img->height / 256;
    img->current_mb_nr = 0;
    img->slice_nr = 0;
    img->mb_x = img->mb_y = img->block_x = img->block_y = 0;
    img->pix_x = img->pix_y = img->pix_c_x = img->pix_c_y = 0;

    // Only the low eight bits of tr are kept, so differences between these numbers have to be
    // taken modulo 256.
    const uint8_t tr = uint8_t(img->tr);
    if (img->ref_pic_count == 0) {
        img->tr_first = img->tr_last_ref = tr;
    } else if (!IsB(img->picture_type)) {
        if (img->first_field_flag == 1) {
            // The history shifts before tr_last_ref is overwritten below, because its new head is
            // the previous reference's number. The ranges overlap, hence memmove.
            std::memmove(img->last_P_no + 1, img->last_P_no, size_t(img->frame_store_count - 1) * sizeof(int32_t));
            img->last_P_no[0] = img->tr_last_ref;
        }
        img->tr_last_ref = tr;
        if (img->tr_gap_pending && img->first_field_flag == 1) {
            img->tr_gap_pending = 0;
            // The cast makes the gap survive wraparound: from 250 to 4 it is 10, not -246.
            img->tr_ref_gap = uint8_t(img->tr_last_ref - img->tr_first);
        }
    }
    // An out-of-range type is decoded as P. This has to come before the decoder tables are chosen
    // below.
    if (img->picture_type > 6 || img->picture_type < 0) img->picture_type = H26L_P;
    if (img->constrained_intra) std::memset(img->intra_block, 1, size_t(img->mb_count) * 4);
    // Slice numbers start at 0, so -1 matches none and entries left from the previous picture
    // cannot pass the same-slice neighbour test of intra prediction.
    for (int i = 0; i < img->mb_count; ++i) img->mb_data[i].slice_nr = -1;

    const int blocks = img->width * img->height / 16;
    if (img->picture_type == H26L_I) {
        img->decode_luma = decode_iluma;
        img->decode_chroma = decode_ichroma;
    } else if (IsB(img->picture_type)) {
        const uint8_t index = uint8_t(img->b_index), distance = uint8_t(img->b_distance);
        // Index 1 and distance 4 give 0.25 forward and -0.75 backward. A zero distance yields zero
        // ratios instead of a division by zero.
        img->b_ratio = distance ? float(index) / float(distance) : 0.0f;
        img->b_ratio_minus = distance ? float(int(index) - int(distance)) / float(distance) : 0.0f;
        img->decode_luma = decode_bluma;
        img->decode_chroma = decode_bchroma;
        Clear(img->direct_fw_mv, blocks);
        Clear(img->direct_bw_mv, blocks);
        Clear(img->b_fw_mv, blocks);
        Clear(img->b_bw_mv, blocks);
    } else {
        img->decode_luma = decode_pluma;
        img->decode_chroma = decode_pchroma;
        Clear(img->p_ref, blocks);
        // Only the vectors of the current field are cleared; the other array still holds its own
        // field's vectors.
        Clear(img->first_field_flag == 1 ? img->p_mv_first : img->p_mv_second, blocks);
    }
    return 0;
}

int H26L_decode_one_slice(H26LImageContext* img)
{
    img->skip_run = -1;
    for (;;) {
        H26L_start_macroblock(img);
        const int read = H26L_read_one_macroblock(img);
        if (read < 0) {
            Velkor::Infra::printDiagnostic(2, "need to trigger H26L_error concealment or something here\n");
            return -3;
        }
        // A read result of 0 means the macroblock is copied from the reference, and a positive one
        // that it was parsed and needs reconstruction.
        const int rec = read == 0 ? H26L_decode_one_CopyMB(img) : H26L_decode_one_macroblock(img);
        if (rec < 0) return -1;
        const int exit = H26L_exit_macroblock(img);
        if (exit == 1) return 0;
        if (exit == -5) {
            Velkor::Infra::printDiagnostic(2, "need to trigger H26L_error concealment or something here\n");
            return -5;
        }
    }
}

int H26L_decode_one_frame(H26LImageContext* img)
{
    H26L_init_frame(img);
    // Reordering comes before a store is taken, so a failure here needs no rollback.
    if (H26L_reorder_mref(img) < 0) return -1;
    H26L_set_dpb(img);
    if (H26L_decode_one_slice(img) < 0) {
        // A B picture never rotated the list, so rolling it back would disturb the order.
        if (!IsB(img->picture_type)) H26L_reset_dpb(img);
        return -1;
    }
    ++img->slice_nr;
    if (img->slice->slice_state != 2) {
        // The data ran out before the last macroblock; with one slice per
        // picture the rest can never come, so the picture fails at once.
        Velkor::Infra::printDiagnostic(2, "H26L_decode_one_frame: data ended at macroblock %d of %d\n", img->current_mb_nr, img->mb_count);
        if (!IsB(img->picture_type)) H26L_reset_dpb(img);
        return -1;
    }
    // Filtering waits until every macroblock is reconstructed, so intra prediction works from
    // unfiltered neighbours.
    H26L_DeblockFrame(img, img->cur_luma, img->cur_chroma);
    return 2;
}

int H26L_exit_frame(H26LImageContext* img)
{
    if (IsB(img->picture_type)) return 0;
    return H26L_copy2fb(img) < 0 ? -1 : 0;
}
