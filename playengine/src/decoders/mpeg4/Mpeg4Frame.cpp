// Frame level of the MPEG-4 decoder: decoder life, laying pictures over pool
// frames, one decode call per VOP and the hand-over of reference frames.
#include <cstring>

#include "Infra/ConsoleLog.h"
#include "Mpeg4Types.h"
#include "RefFrameReleases.h"

namespace mpeg4 {

namespace {

// One decode call may re-lay its buffers four times; if the fifth header read still asks for
// another size, the call fails instead of looping.
enum { MAX_RELAYOUTS = 4 };

// The state word belongs to the pool frame, not to the decoder. The release store makes samples
// written earlier visible to a thread that reads the new state with acquire order.
inline void SetInUse(IMAGE& img, int32_t value)
{
    if (value == DEC_STATE_RELEASED)
        qxplay::RefFrameReleases::Release(img.in_use);
    else if (img.in_use)
        __atomic_store_n(img.in_use, value, __ATOMIC_RELEASE);
}

// Rounds up to whole macroblocks and adds a border on both sides: 1080 becomes 1088 + 2 * EDGE.
int Padded(int v)
{
    return ((v + 15) & ~15) + 2 * EDGE;
}

void FreeArrays(DECODER* dec)
{
    MPEG4_DEC_xvid_free(dec->mb_array);
    MPEG4_DEC_xvid_free(dec->prev_mb_array);
    MPEG4_DEC_xvid_free(dec->wm_payload);
    MPEG4_DEC_xvid_free(dec->matrices);
    // Cleared pointers keep a later call from freeing the same blocks again, and a null mb_array
    // is how MPEG4_DEC_decoder_decode knows that a re-layout failed.
    dec->mb_array = dec->prev_mb_array = nullptr;
    dec->wm_payload = nullptr;
    dec->matrices = nullptr;
}

// Macroblock arrays, watermark buffer and matrix block for the current size.
bool AllocateArrays(DECODER* dec)
{
    dec->mb_width = (dec->width + 15) / 16;
    dec->mb_height = (dec->height + 15) / 16;
    dec->padded_width = Padded(dec->width);
    dec->padded_height = Padded(dec->height);
    const size_t mbBytes = sizeof(MACROBLOCK) * size_t(dec->mb_width) * size_t(dec->mb_height);
    dec->mb_array = static_cast<MACROBLOCK*>(MPEG4_DEC_xvid_malloc(mbBytes, 32));
    dec->prev_mb_array = static_cast<MACROBLOCK*>(MPEG4_DEC_xvid_malloc(mbBytes, 32));
    dec->wm_payload = static_cast<uint8_t*>(MPEG4_DEC_xvid_malloc(128, 32));
    dec->matrices = static_cast<QuantMatrices*>(MPEG4_DEC_xvid_malloc(sizeof(QuantMatrices), 32));
    // All four blocks or none: one failed allocation frees the rest, so a decoder is never left
    // with part of its arrays.
    if (!dec->mb_array || !dec->prev_mb_array || !dec->wm_payload || !dec->matrices) {
        FreeArrays(dec);
        return false;
    }
    std::memset(dec->mb_array, 0, mbBytes);
    std::memset(dec->prev_mb_array, 0, mbBytes);
    std::memset(dec->wm_payload, 0, 128);
    MPEG4_DEC_init_mpeg_matrix(dec->matrices);
    return true;
}

// Whether the pool frame holds the bordered planes of a picture of the given
// size (plus the 15 bytes the alignment may cost).
bool FrameHolds(const DEC_REF_FRAME* pic, int width, int height)
{
    // Each plane is measured with its border on every side; chroma has half the padded width and
    // half the padded height.
    const int64_t pw = Padded(width), ph = Padded(height);
    const int64_t luma = pw * ph + 15;
    const int64_t chroma = (pw / 2) * (ph / 2) + 15;
    return pic->pY && pic->pU && pic->pV && luma <= RefFrameLumaBytes(*pic) && chroma <= RefFrameChromaBytes(*pic);
}

uint8_t* AlignedPlane(uint8_t* base, int stride, int border)
{
    // Rounds the base up to 16 bytes, then steps over the top and left border, so the result is
    // picture sample (0, 0) and offsets down to -border stay in the plane. A base ending in 9
    // moves up 7 bytes; the worst case is the 15 that FrameHolds allows for.
    const uintptr_t aligned = (reinterpret_cast<uintptr_t>(base) + 15) & ~uintptr_t(15);
    return reinterpret_cast<uint8_t*>(aligned) + int64_t(border) * stride + border;
}

// Hands out pointers into the pool frame, not copies of the samples.
void FillOutput(const IMAGE& img, DEC_OUTPUT_PARAM* out)
{
    out->pY = img.y;
    out->pU = img.u;
    out->pV = img.v;
    out->nStrideY = img.stride[0];
    out->nStrideU = img.stride[1];
    out->nStrideV = img.stride[2];
    out->nWidthY = img.plane_width[0];
    out->nWidthU = img.plane_width[1];
    out->nWidthV = img.plane_width[2];
    out->nHeightY = img.plane_height[0];
    out->nHeightU = img.plane_height[1];
    out->nHeightV = img.plane_height[2];
    out->nIsUseful = 1;
    out->index = img.frame_index;
}

// Copies whole strides, side borders included, so both images must be laid out for the same size.
void CopyPlanes(const IMAGE& from, IMAGE& to)
{
    uint8_t* dst[3] = {to.y, to.u, to.v};
    const uint8_t* src[3] = {from.y, from.u, from.v};
    for (int i = 0; i < 3; ++i)
        std::memcpy(dst[i], src[i], size_t(from.stride[i]) * size_t(from.plane_height[i]));
}

// Rows of the table are one entry longer than the macroblock row: with 45 macroblocks across, row
// 2, column 3 lands at 2 * 46 + 3 = 95.
void WriteQuantTable(const DECODER* dec, DEC_REF_FRAME* pic)
{
    for (int r = 0; r < dec->mb_height; ++r)
        for (int c = 0; c < dec->mb_width; ++c)
            pic->pQpTable[r * (dec->mb_width + 1) + c] = uint8_t(dec->mb_array[r * dec->mb_width + c].quant);
}

}  // namespace

// One stride serves both the layout and the macroblock loops: the width
// rounded up to whole macroblocks plus both borders.
void LayOutImage(IMAGE& img, DEC_REF_FRAME* pic, int width, int height)
{
    const int stride = Padded(width);
    img.y_base = pic->pY;
    img.u_base = pic->pU;
    img.v_base = pic->pV;
    img.y = AlignedPlane(pic->pY, stride, EDGE);
    img.u = AlignedPlane(pic->pU, stride / 2, EDGE / 2);
    img.v = AlignedPlane(pic->pV, stride / 2, EDGE / 2);
    img.stride[0] = stride;
    img.stride[1] = img.stride[2] = stride / 2;
    img.plane_width[0] = width;
    img.plane_width[1] = img.plane_width[2] = width / 2;
    img.plane_height[0] = height;
    img.plane_height[1] = img.plane_height[2] = height / 2;
    // Points at the pool frame's own state word, which is what SetInUse later writes through.
    img.in_use = pic->pState;
    img.frame_index = pic->index;
    img.frame_width = width;
    img.frame_height = height;
}

int MPEG4_DEC_decoder_create(CREATE_PARAM* param)
{
    auto* dec = static_cast<DECODER*>(MPEG4_DEC_xvid_malloc(sizeof(DECODER), 32));
    if (dec == nullptr) return 1;
    std::memset(dec, 0, sizeof(DECODER));
    dec->width = param->width ? param->width : 2000;
    dec->height = param->height ? param->height : 2000;
    if (!AllocateArrays(dec)) {
        MPEG4_DEC_xvid_free(dec);
        return 1;
    }
    param->handle = dec;
    return 0;
}

int MPEG4_DEC_decoder_destroy(DECODER* dec)
{
    // The frames must be let go before the decoder is freed, since the pointers to their state
    // words live inside it.
    SetInUse(dec->ref_image, 0);
    SetInUse(dec->cur_image, 0);
    FreeArrays(dec);
    MPEG4_DEC_xvid_free(dec);
    return 0;
}

// Starts the decoder afresh at dec->width by dec->height. The reference and all header state are
// lost, so the caller has to read the headers again from the start of the data.
int MPEG4_DEC_decoder_resize(DECODER* dec)
{
    SetInUse(dec->cur_image, 0);
    SetInUse(dec->ref_image, 0);
    FreeArrays(dec);
    const int32_t width = dec->width, height = dec->height;
    // The current image describes this call's pool frame and is carried over the wipe; the
    // reference is not, which together with has_ref 0 makes P-VOPs wait for a new I-VOP.
    const IMAGE cur = dec->cur_image;
    std::memset(dec, 0, sizeof(DECODER));
    dec->width = width;
    dec->height = height;
    dec->cur_image = cur;
    if (!AllocateArrays(dec)) return 1;
    // These match the strides LayOutImage computes, but the plane pointers still follow the old
    // size until LayOutImage runs again at the top of the decode loop.
    dec->cur_image.stride[0] = dec->padded_width;
    dec->cur_image.stride[1] = dec->cur_image.stride[2] = dec->padded_width / 2;
    dec->cur_image.plane_width[0] = width;
    dec->cur_image.plane_width[1] = dec->cur_image.plane_width[2] = width / 2;
    dec->cur_image.plane_height[0] = height;
    dec->cur_image.plane_height[1] = dec->cur_image.plane_height[2] = height / 2;
    return 0;
}

// Returns 0 with a picture in out, -2 when there is nothing to show and -1 on failure. Headers are
// read first, repeatedly if the size changes, and only then is the VOP decoded by type.
int MPEG4_DEC_decoder_decode(DECODER* dec, FRAME* frame, DEC_OUTPUT_PARAM* out)
{
    if (dec->mb_array == nullptr) return -1;  // a failed re-layout leaves nothing to decode with
    Bitstream bs;
    VopParams vop{};
    int type = -1;
    for (int relayouts = 0;; ++relayouts) {
        // Each pass begins again at the first byte, because the re-layout has wiped what the
        // headers had set.
        bs.Init(frame->data, uint32_t(frame->length));
        LayOutImage(dec->cur_image, frame->picture, frame->width, frame->height);
        type = MPEG4_DEC_BitstreamReadHeaders(bs, dec, *frame, vop);
        if (type != -3 && type >= -2) break;  // below -3: a size code
        if (relayouts == MAX_RELAYOUTS) {
            type = -1;  // VOLs that keep changing the size: no picture comes of them
            break;
        }
        // ReadVol has already stored the new size in the decoder, so the frame only has to follow
        // it.
        if (type == -3) {
            frame->width = dec->width;
            frame->height = dec->height;
        } else {
            // The code has bit 31 set, the width from bit 15 up and the height in the low 13 bits:
            // 1920x1080 arrives as 0x83C00438.
            const uint32_t code = uint32_t(type);
            const int width = int((code >> 15) & 0x1FFF), height = int(code & 0x1FFF);
            // A size the pool frame cannot hold is refused before anything is laid out for it.
            if (!FrameHolds(frame->picture, width, height)) {
                Velkor::Infra::printDiagnostic(2, "mpeg4: pool frame too small for %dx%d\n", width, height);
                type = -1;
                break;
            }
            frame->width = width;
            frame->height = height;
            out->nWidthY = frame->width;
            out->nWidthU = out->nWidthV = frame->width / 2;
            out->nHeightY = frame->height;
            out->nHeightU = out->nHeightV = frame->height / 2;
            dec->width = frame->width;
            dec->height = frame->height;
        }
        if (MPEG4_DEC_decoder_resize(dec) != 0) return -1;
    }

    IMAGE& cur = dec->cur_image;
    IMAGE& ref = dec->ref_image;
    if (type == -2) {
        SetInUse(cur, 0);
        return -2;
    }
    // The picture is written into this call's pool frame: it must hold it,
    // whatever size the stream declares.
    const bool writes = type == VOP_I || type == VOP_P || type == VOP_S || type == VOP_NOT_CODED;
    if (writes && !FrameHolds(frame->picture, dec->width, dec->height)) {
        Velkor::Infra::printDiagnostic(2, "mpeg4: pool frame too small for %dx%d\n", dec->width, dec->height);
        type = -1;
    }
    // B- and not-coded VOPs repeat the reference: without one there is nothing to show.
    if ((type == VOP_B || type == VOP_NOT_CODED) && !dec->has_ref) {
        SetInUse(cur, 0);
        return -2;
    }
    int ret = 0;
    switch (type) {
    case VOP_I:
        SetInUse(cur, 1);
        ret = MPEG4_DEC_decoder_iframe(dec, bs, vop.quant, vop.intra_dc_threshold);
        break;
    case VOP_P:
    case VOP_S:
        SetInUse(cur, 1);
        ret = dec->has_ref ? MPEG4_DEC_decoder_pframe(dec, bs, vop.rounding, vop.quant, vop.fcode_forward,
                                                      vop.intra_dc_threshold)
                           : -1;
        if (!dec->has_ref) Velkor::Infra::printDiagnostic(2, "%s:%d MPEG4_DEC_image_setedges ERROR\n", __FILE__, __LINE__);
        break;
    case VOP_B:
        // The macroblocks of a B-VOP are not parsed. The frame is released before the copy, while
        // cur still names this call's frame.
        SetInUse(cur, 0);
        MPEG4_DEC_image_copy(&cur, &ref);
        break;
    case VOP_NOT_CODED:
        break;
    default:
        ret = -1;
        break;
    }
    // Header errors end up here as well. Dropping the reference means that P-VOPs fail until an
    // I-VOP sets a new one, rather than predict from a damaged picture.
    if (ret < 0) {
        SetInUse(cur, 0);
        SetInUse(ref, 0);
        dec->has_ref = 0;
        g_routines.emms();
        return -1;
    }
    frame->length = int32_t(bs.Consumed());
    // Has to run before the macroblock arrays are exchanged below. B- and not-coded VOPs decode no
    // macroblocks, so they have no quantisers of their own to report.
    if (frame->mode == 2 && frame->picture->pQpTable && type != VOP_B && type != VOP_NOT_CODED)
        WriteQuantTable(dec, frame->picture);

    if (type == VOP_NOT_CODED) {
        SetInUse(cur, 0);
        CopyPlanes(ref, cur);
        FillOutput(cur, out);
    } else if (type == VOP_S) {
        // An S-VOP is shown but does not become the reference, so later VOPs still predict from
        // the older picture.
        FillOutput(cur, out);
        SetInUse(cur, 0);
    } else {
        // Must come before the swap, after which cur is the old reference.
        FillOutput(cur, out);
        if (type != VOP_B) {
            MPEG4_DEC_image_swap(&cur, &ref);
            dec->has_ref = 1;
            // The old reference is let go, unless it is the frame just decoded into.
            if (cur.in_use != ref.in_use) SetInUse(cur, 0);
            // After a P-VOP, prev_mb_array holds its macroblocks and the next VOP overwrites the
            // older set; I-VOPs leave the two arrays where they are.
            if (type == VOP_P) {
                MACROBLOCK* t = dec->mb_array;
                dec->mb_array = dec->prev_mb_array;
                dec->prev_mb_array = t;
            }
        }
    }
    g_routines.emms();
    return 0;
}

}  // namespace mpeg4
