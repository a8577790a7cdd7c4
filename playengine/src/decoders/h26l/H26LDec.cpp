// The H.26L decoder's function interface: opening over the caller's pool,
// loading each coded frame into the context, and handing pictures out in
// display order, one reference picture late.
#include <cstdio>
#include <cstring>

#include "Infra/ConsoleLog.h"
#include "H26LContext.h"

namespace {

// Turns a caller's memory pool and frame data into a running decoder and a stream of picture
// pointers. H26L_Dec_Open carves the context, bitstream buffer, frame stores and motion arrays
// from slot 2 of the pool and fixes the picture geometry from the first frame's header. After
// that, each H26L_Dec_Start call takes one coded frame through validation, numbering, decoding and
// hand-out, running the decode loop twice when the frame holds two fields. The context carries the
// state between calls, above all the display counters and ref_pic_count, so frames must arrive in
// coding order. Errors come back as null or a negative value.
const char kVersion[] = "h26l decoder revision 1\nplayengine/src/decoders/h26l\n";

// Each byte is widened to unsigned before its shift, so a top byte of 128 or more does not
// overflow a signed int; the result may then be negative. The length is not checked here, so
// callers first make sure that a whole frame header is present.
int32_t ReadLe32(const uint8_t* p)
{
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

// Returns zeroed, 16-byte aligned elements from pool slot 2, or null once the slot is exhausted.
// img->pool must be set before the first call.
template <typename T>
T* Alloc(H26LImageContext* img, int64_t count)
{
    return static_cast<T*>(H26L_ID_GetMem(&img->pool->slot[2], count * int64_t(sizeof(T)), 16));
}

// Sizes the arrays from the decoded height, which is the field height with field coding. For
// 352x288 that gives 6336 entries per 4x4-block array and 396 macroblocks.
int H26L_init_global_buffers(H26LImageContext* img)
{
    const int64_t w = img->width, h = img->height;
    const int64_t blocks = w * h / 16;
    if (!(img->last_P_no = Alloc<int32_t>(img, img->frame_store_count))) {
        Velkor::Infra::printDiagnostic(2, "H26L_init_global_buffers: last_P_no!\n");
        return -1;
    }
    img->p_ref = Alloc<int8_t>(img, blocks);
    if (!(img->mb_data = Alloc<H26LMacroblock>(img, w * h / 256))) {
        Velkor::Infra::printDiagnostic(2, "H26L_init_global_buffers: img->mb_data\n");
        return -1;
    }
    // Without constrained_intra the pointer stays null, because the context was zeroed when it was
    // allocated.
    if (img->constrained_intra && !(img->intra_block = Alloc<uint8_t>(img, w * h / 256 * 4))) {
        Velkor::Infra::printDiagnostic(2, "H26L_init_global_buffers: img->intra_block\n");
        return -1;
    }
    img->p_mv_first = Alloc<H26LMv>(img, blocks);
    img->p_mv_second = Alloc<H26LMv>(img, blocks);
    img->ipred_top = Alloc<int8_t>(img, w / 4);
    img->direct_fw_mv = Alloc<H26LMv>(img, blocks);
    img->direct_bw_mv = Alloc<H26LMv>(img, blocks);
    img->b_fw_ref = Alloc<int8_t>(img, blocks);
    img->b_bw_ref = Alloc<int8_t>(img, blocks);
    img->b_fw_mv = Alloc<H26LMv>(img, blocks);
    img->b_bw_mv = Alloc<H26LMv>(img, blocks);
    // These results can be tested together at the end because a failed request exhausts the slot:
    // once one allocation returns null, the later ones do too.
    const bool ok = img->p_ref && img->p_mv_first && img->p_mv_second && img->ipred_top && img->direct_fw_mv &&
                    img->direct_bw_mv && img->b_fw_ref && img->b_bw_ref && img->b_fw_mv && img->b_bw_mv;
    return ok ? 0 : -1;
}

// Assigns display numbers (tr) to frames that arrive in coding order. A reference followed by B
// frames skips ahead by their count, and the B frames then fill the gap. With tr_counter at 97 and
// two B frames, the P frame gets 99 and leaves the counter alone, and the B frames get 97 and 98.
// The results are written into the caller's frame parameters.
void H26L_set_frame_info(H26LImageContext* img, H26LFrameParam* f)
{
    // More than two B frames between references is outside the format; the
    // count is held to it so the ratios of direct mode stay finite.
    const int nb = f->b_frames < 0 ? 0 : f->b_frames > 2 ? 2 : f->b_frames;
    switch (f->frame_kind) {
    case 0:
        img->b_counter = 0;
        f->b_index = 0;
        f->b_distance = 1;
        f->tr = img->tr_counter++;
        img->b_run = 0;
        f->picture_type = H26L_I;
        break;
    case 1:
        f->b_index = 0;
        if (nb == 0) {
            img->b_counter = 0;
            f->b_distance = 1;
            f->tr = img->tr_counter++;
        } else {
            img->b_counter = 1;
            f->b_distance = nb + 1;
            // The counter is not advanced here, since the B frames coded after this picture are
            // displayed before it and take the numbers from tr_counter upwards.
            f->tr = img->tr_counter + nb;
        }
        img->b_run = 0;
        f->picture_type = H26L_P;
        break;
    default:
        if (nb == 1 || nb == 2) {
            f->b_index = img->b_counter++;
            f->b_distance = nb + 1;
        }
        f->tr = img->tr_counter++;
        // The last B frame of the run steps over the number its P frame already holds: after tr 98
        // the counter becomes 100, not 99. b_run counts the B frames already seen, so the last one
        // is found at 0 for a run of one and at 1 for a run of two.
        if (img->b_run == (nb == 1 ? 0 : 1)) img->tr_counter = f->tr + 2;
        ++img->b_run;
        // Other frame kinds keep the picture_type the caller supplied, which H26L_set_decoder then
        // brings into range.
        if (f->frame_kind == 2) f->picture_type = H26L_B;
        break;
    }
    f->decode_action = 2;
    f->start_bit = 8 * H26L_FRAME_HEADER_SIZE;
    f->qp = int8_t(f->data[12]);
    f->header_flags = ReadLe32(f->data + 8);
    f->header_byte14 = f->data[14];
    f->header_byte15 = f->data[15];
}

int H26L_start_slice(H26LImageContext* img)
{
    if (img->file_format != 0) {
        Velkor::Infra::printDiagnostic(2, "Input File Mode %d not supported\n", img->file_format);
        return -3;
    }
    img->slice->dp_mode = 0;
    static const H26LInterpretMbMode interpret[7] = {
        H26L_interpret_mb_mode_P, H26L_interpret_mb_mode_P, H26L_interpret_mb_mode_I, H26L_interpret_mb_mode_B,
        H26L_interpret_mb_mode_B, H26L_interpret_mb_mode_P, H26L_interpret_mb_mode_P};
    img->interpret_mb_mode = interpret[img->picture_type];
    img->pred8x8 = H26L_pred8x8_table;
    const bool bicubic = img->header_flags & 2;
    img->luma_block = bicubic ? bicubic_block : tap_block;
    img->luma_block_ave = bicubic ? bicubic_block_add_ave : tap_block_add_ave;
    return 0;
}

// start_bit counts from offset, not from the start of the buffer. load_end is derived from the
// whole frame's data_len, so that must be set first, and the limit is the same for both fields.
void PointBitstream(H26LImageContext* img, int offset, int bytes, int start_bit)
{
    img->bs.bits_start = img->buffer + offset;
    img->bs.stream_end = img->bs.bits_start + bytes;
    img->bs.size_in_bits = 8 * bytes;
    img->bs.bit_pos = start_bit;
    img->bs.load_end = img->buffer + img->data_len + H26L_BUFFER_PADDING;
}

// Copies picture_type and qp from the context, so both must be final before the call; the rest of
// the slice state starts from zero for each field.
void LoadSlice(H26LImageContext* img)
{
    img->slice->picture_type = img->picture_type;
    img->slice->qp = img->qp;
    img->slice->slice_state = 0;
    img->slice->counters[0] = img->slice->counters[1] = 0;
}

int H26L_set_decoder(H26LImageContext* img, H26LFrameParam* f)
{
    // The frame must hold its header and fit the copy buffer; field lengths
    // must stay inside the frame.
    if (f->data == nullptr || f->data_len < H26L_FRAME_HEADER_SIZE || f->data_len > H26L_MAX_FRAME_BYTES) {
        Velkor::Infra::printDiagnostic(2, "H26L_set_decoder: frame of %d bytes not decodable\n", f->data_len);
        return -1;
    }
    const int32_t first_len = ReadLe32(f->data + 4);
    const int32_t coded_len = ReadLe32(f->data + 16);
    const int32_t body = f->data_len - H26L_FRAME_HEADER_SIZE;
    // Comparing differences avoids a sum that could overflow on hostile lengths. With a body of
    // 1000, first_len 600 and coded_len 900, the second field is 300 bytes and fits into the 400
    // left. These tests precede H26L_set_frame_info, so a frame refused here does not use up a
    // display number.
    if (img->field_coding && (first_len < 0 || first_len > body || coded_len < first_len || coded_len - first_len > body - first_len)) {
        Velkor::Infra::printDiagnostic(2, "H26L_set_decoder: field lengths %d/%d exceed the frame\n", first_len, coded_len);
        return -1;
    }
    H26L_set_frame_info(img, f);
    // The stored qp is signed and offset by 12, so values from -12 to 39 are accepted.
    if (f->qp + 12 < 0 || f->qp + 12 > 51) {
        Velkor::Infra::printDiagnostic(2, "ERROR: cur_qp (%d) < 0 or > 51\n", f->qp + 12);
        return -1;
    }
    img->data_len = f->data_len;
    std::memcpy(img->buffer, f->data, size_t(f->data_len));
    // Clears what a longer earlier frame may have left behind the new data, so reads into the
    // padding see zeros. The buffer was allocated with this padding beyond the largest accepted
    // frame.
    std::memset(img->buffer + f->data_len, 0, H26L_BUFFER_PADDING);
    PointBitstream(img, 0, f->data_len, f->start_bit);
    // Types outside 0..6 (a caller's value kept for unknown frame kinds) read as P.
    img->picture_type = f->picture_type >= 0 && f->picture_type <= 6 ? f->picture_type : H26L_P;
    img->qp = f->qp;
    LoadSlice(img);
    img->decode_action = f->decode_action;
    img->tr = f->tr;
    img->b_index = f->b_index;
    img->b_distance = f->b_distance;
    img->frame_kind = f->frame_kind;
    img->header_flags = f->header_flags;
    ++img->pic_counter;
    // The field lengths mean something only with field coding (checked above).
    img->first_field_len = img->field_coding ? first_len : 0;
    img->second_field_len = img->field_coding ? coded_len - first_len : 0;
    img->first_field_flag = 1;
    return H26L_start_slice(img);
}

// Only pointers are passed on. They address the first visible sample inside the padded plane, so a
// reader needs the strides from H26LOutputParam, and the samples last only until the store is
// reused.
void SetPicture(H26LPicture* p, const H26LFrameStore* s)
{
    p->luma = s->luma;
    p->cr = s->chroma[1];
    p->cb = s->chroma[0];
    p->unused = nullptr;
}

// B pictures are shown at once from the end of the store list, while a reference picture releases
// the one before it. The first reference therefore produces no output, and a reference leaves the
// decoder only when a later one is decoded.
void HandOut(H26LImageContext* img, H26LOutputParam* out, int type)
{
    H26LFrameStore** list = img->fb->picbuf_short;
    const int last = img->frame_store_count - 1;
    if (IsB(type)) {
        if (!img->field_coding) {
            SetPicture(&out->picture[0], list[last]);
            out->picture_ready = 1;
        } else if (img->first_field_flag == 0) {
            SetPicture(&out->picture[1], list[last]);
            // A B frame is complete only with its second field, so the first pass fills its entry
            // without reporting a picture.
            out->picture_ready = 0;
        } else {
            SetPicture(&out->picture[2], list[last - 1]);
            out->picture_ready = 1;
        }
        return;
    }
    if (img->ref_pic_count <= 0) return;
    if (!img->field_coding) {
        SetPicture(&out->picture[0], list[1]);
        out->picture_ready = 1;
    } else if (img->first_field_flag == 0 && type <= H26L_I) {
        SetPicture(&out->picture[1], list[2]);
        SetPicture(&out->picture[2], list[1]);
        out->picture_ready = 1;
    }
}

}  // namespace

// Bump allocator: blocks are cut from the front of the slot and never returned singly. Alignment
// must be zero or a power of two. An address ending in 9 with alignment 16 needs 7 bytes of
// padding. Each block is followed by a red zone that counts against the slot, and its contents are
// zeroed, which callers rely on for initial state.
void* H26L_ID_GetMem(H26LMemSlot* slot, int64_t bytes, int alignment)
{
    if (slot->address == nullptr || bytes < 0) return nullptr;
    const int64_t padding = alignment ? int64_t((-reinterpret_cast<uintptr_t>(slot->address)) & uintptr_t(alignment - 1)) : 0;
    const int64_t taken = padding + bytes + H26L_POOL_REDZONE;
    if (taken > slot->size) {
        // Nothing is given back; the slot is left exhausted.
        slot->address += slot->size > 0 ? slot->size : 0;
        // A size of -1 makes every later request fail as well, even a small one that would have
        // fitted.
        slot->size = -1;
        return nullptr;
    }
    uint8_t* p = slot->address + padding;
    slot->address += taken;
    slot->size -= int32_t(taken);
    H26L_UNPOISON(p, bytes);
    H26L_POISON(p + bytes, H26L_POOL_REDZONE);
    std::memset(p, 0, size_t(bytes));
    return p;
}

// Returns null on any failure without giving anything back to the pool, which stays the caller's.
// The order matters: geometry and img->pool must be set before the frame and global buffers are
// sized and carved.
H26LImageContext* H26L_Dec_Open(H26LOpenParam* param)
{
    Velkor::Infra::printDiagnostic(4, "%s, %s, %s.\n\n", __DATE__, __TIME__, H26L_Dec_lib_get_version());
    if (param == nullptr || param->pool == nullptr || param->first_frame == nullptr) return nullptr;
    H26LMemSlot* slot = &param->pool->slot[2];
    H26LImageContext* img = static_cast<H26LImageContext*>(H26L_ID_GetMem(slot, sizeof(H26LImageContext), 16));
    if (img == nullptr) {
        Velkor::Infra::printDiagnostic(2, "main: img could not allocate memory\n");
        return nullptr;
    }
    img->buffer = static_cast<uint8_t*>(H26L_ID_GetMem(slot, H26L_MAX_FRAME_BYTES + H26L_BUFFER_PADDING, 16));
    if (img->buffer == nullptr) {
        Velkor::Infra::printDiagnostic(2, "img->buffer could not allocate memory\n");
        return nullptr;
    }
    img->constrained_intra = param->constrained_intra;
    img->file_format = param->file_format;
    img->symbol_mode = param->symbol_mode;
    img->frame_store_count = param->ref_frames + 1;
    if (img->file_format != 0) {
        Velkor::Infra::printDiagnostic(2, "Output File Mode %d not supported\n", img->file_format);
        return nullptr;
    }
    // Hand-out reads list entries 1 and 2 and B pictures predict from two
    // references beside their own store: fewer stores cannot work.
    if (param->ref_frames < 2 || img->frame_store_count > H26L_MAX_FRAME_STORES) {
        Velkor::Infra::printDiagnostic(2, "ref_frames %d not supported (2..%d)\n", param->ref_frames, H26L_MAX_FRAME_STORES - 1);
        return nullptr;
    }
    if (!(img->slice = static_cast<H26LSlice*>(H26L_ID_GetMem(slot, sizeof(H26LSlice), 16)))) {
        Velkor::Infra::printDiagnostic(2, "Memory allocation for Slice datastruct in NAL-mode %d failed\n", img->file_format);
        return nullptr;
    }
    if (param->partition_mode == 1) {
        Velkor::Infra::printDiagnostic(2, "Data Partitioning Mode 3 in 26L-Format not supported\n");
        return nullptr;
    }
    if (param->partition_mode != 0) {
        Velkor::Infra::printDiagnostic(2, "Data Partitioning Mode not supported\n");
        return nullptr;
    }
    img->slice->max_partitions = 1;
    if (!(img->slice->partition = static_cast<H26LDataPartition*>(H26L_ID_GetMem(slot, sizeof(H26LDataPartition), 16)))) {
        Velkor::Infra::printDiagnostic(2, "Memory allocation for Data Partition datastruct in NAL-mode %d failed\n", img->file_format);
        return nullptr;
    }
    if (!(img->slice->partition->bitstream = static_cast<H26LBitstream*>(H26L_ID_GetMem(slot, sizeof(H26LBitstream), 16)))) {
        Velkor::Infra::printDiagnostic(2, "Memory allocation for Bitstream datastruct in NAL-mode %d failed\n", img->file_format);
        return nullptr;
    }
    // Saturation table for indices -512..511 relative to img->clip: clip[-3] reads entry 509 and
    // gives 0, clip[100] gives 100, and clip[300] reads entry 812 and gives 255.
    for (int i = 0; i < 1024; ++i) img->clip_table[i] = uint8_t(i < 512 ? 0 : i > 767 ? 255 : i - 512);
    img->clip = img->clip_table + 512;
    img->ref_pic_count = 0;
    img->picture_type = H26L_I;
    img->b_counter = 0;
    img->tr_counter = 96;
    img->b_run = 0;
    img->tr_gap_pending = 1;

    H26LFrameParam* first = param->first_frame;
    if (first->data == nullptr || first->data_len < H26L_FRAME_HEADER_SIZE) {
        Velkor::Infra::printDiagnostic(2, "H26L_Dec_Open: first frame without a header\n");
        return nullptr;
    }
    first->header_flags = ReadLe32(first->data + 8);
    img->header_flags = first->header_flags;
    img->width = first->width;
    img->height = first->height;
    // Field coding is fixed here for the whole session, because the buffer sizes depend on it.
    // Later frames replace header_flags but not this value.
    img->field_coding = (img->header_flags >> 5) & 1;
    // Macroblocks must tile the picture (each field with field coding).
    const int row_unit = img->field_coding ? 32 : 16;
    if (img->width < 16 || img->height < row_unit || img->width % 16 || img->height % row_unit ||
        img->width > 4096 || img->height > 4096) {
        Velkor::Infra::printDiagnostic(2, "H26L_Dec_Open: picture size %dx%d not supported\n", img->width, img->height);
        return nullptr;
    }
    img->luma_stride = img->width + 2 * H26L_LUMA_BORDER;
    img->chroma_stride = img->luma_stride >> 1;
    img->chroma_width = img->width / 2;
    if (img->field_coding) {
        // From here on height means the rows of one field, and each field is decoded into a frame
        // store of its own.
        img->height = first->height / 2;
        img->chroma_height = first->height / 4;
    } else {
        img->chroma_height = img->height / 2;
    }
    img->hk_mode = (img->header_flags >> 3) & 1;
    img->pool = param->pool;
    if (H26L_init_frame_buffers(img) < 0) {
        Velkor::Infra::printDiagnostic(2, "Memory allocation frame buffers failed\n");
        return nullptr;
    }
    if (H26L_init_global_buffers(img) < 0) {
        Velkor::Infra::printDiagnostic(2, "Memory allocation global buffers failed\n");
        return nullptr;
    }
    return img;
}

// Decodes one coded frame. The return value is negative on error; otherwise picture_ready tells
// whether out holds something to show, which is not the case for the first reference picture.
int H26L_Dec_Start(H26LImageContext* img, H26LInputParam* in, H26LOutputParam* out)
{
    if (img == nullptr || in == nullptr || out == nullptr) {
        Velkor::Infra::printDiagnostic(2, "%s:%d: NULL pointer\n", __FILE__, __LINE__);
        return -2;
    }
    out->picture_ready = 0;
    out->field_pair = 0;
    out->luma_stride = img->luma_stride;
    out->chroma_stride = img->chroma_stride;
    int ret = H26L_set_decoder(img, &in->frame);
    if (ret < 0) return ret;
    for (;;) {
        ret = H26L_decode_one_frame(img);
        if (ret < 0) return ret;
        const int type = img->picture_type;
        // Hand-out comes before the count is raised, so the first reference finds ref_pic_count at
        // 0 and releases nothing.
        HandOut(img, out, type);
        // The local type keeps the value that was decoded, so the count below is unaffected by
        // this change.
        if (type == H26L_I) img->picture_type = H26L_P;
        if (!IsB(type)) ++img->ref_pic_count;
        if (H26L_exit_frame(img) < 0) return -1;
        img->current_mb_nr = 0;
        img->slice_nr = 0;
        if (!(img->field_coding && img->first_field_flag == 0)) break;
        // The second field starts right behind the first one's bytes and has no header of its own,
        // so reading begins at bit 0.
        PointBitstream(img, H26L_FRAME_HEADER_SIZE + img->first_field_len, img->second_field_len, 0);
        LoadSlice(img);
        // The second field of an I frame is a P field: its dispatch follows.
        H26L_start_slice(img);
    }
    out->field_pair = img->field_coding;
    return ret;
}

// Frees nothing, since the context and all its buffers live in the caller's pool.
void H26L_Dec_Close(H26LImageContext*)
{
    Velkor::Infra::printDiagnostic(4, "\nBuild time: %s / %s\n\n", __DATE__, __TIME__);
}

const char* H26L_Dec_lib_get_version(void)
{
    return kVersion;
}
