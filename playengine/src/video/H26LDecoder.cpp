/*
 * Runs the H.26L front end behind the engine's decoder interface and packs its pictures into the
 * caller's pool frame. Open only binds the function table and notes the size; the first Decode
 * creates the decoder, as opening it takes the first frame. Decode then copies a ready picture
 * without row padding, describes the planes in the output and releases the pool frame's state.
 * Close returns to the unopened state, so a later Decode creates a new decoder.
 */
#include "H26LDecoder.h"

#include <cstring>

#include "CodecBinding.h"
#include "Logger.h"
#include "RefFrameReleases.h"

namespace qxplay {

namespace {

enum { H26L_BUFFER_SIZE_WORD = 1048576, H26L_REF_FRAMES = 5, H26L_UNUSED_SLOT_BYTES = 184320 };

// Copies `rows` rows of `width` bytes from a decoder plane to dst.
uint8_t* PackPlaneRows(uint8_t* dst, const uint8_t* src, int stride, int width, int rows)
{
    for (int r = 0; r < rows; ++r) std::memcpy(dst + int64_t(r) * width, src + int64_t(r) * stride, size_t(width));
    return dst + int64_t(rows) * width;
}

}  // namespace

H26LDecoder::~H26LDecoder()
{
    if (m_hDecoder) Close();
}

int H26LDecoder::Open(DEC_OPEN_PARAM* param)
{
    if (LoadH26LLibrary() < 0) {
        QXPLAY_LOG(2, "load h26l dll failed.");
        return -1;
    }
    if (param != nullptr) {
        m_nWidth = param->nWidth;
        m_nHeight = param->nHeight;
    }
    return 1;
}

int H26LDecoder::Decode(__SF_FRAME_INFO* frame, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (in == nullptr || out == nullptr) return -1;
    H26LInputParam input{};
    input.width = input.frame.width = m_nWidth;
    input.height = input.frame.height = m_nHeight;
    input.frame.data = in->pData;
    input.frame.buffer_size = H26L_BUFFER_SIZE_WORD;
    input.frame.data_len = in->nLen;
    input.frame.frame_kind = frame ? frame->nFrameSubType : 0;
    input.frame.b_frames = frame ? frame->nParserFlag : 0;
    H26LOutputParam output{};
    try {
        if (!m_bOpened) {
            // The pool and open records live only for this block, whereas the arena in slot 2 is a
            // member and lasts as long as the object.
            H26LMemPool pool{};
            pool.slot[1].size = H26L_UNUSED_SLOT_BYTES;
            pool.slot[2].address = m_arena;
            pool.slot[2].size = ARENA_BYTES;
            H26LOpenParam open{};
            open.ref_frames = H26L_REF_FRAMES;
            open.pool = &pool;
            open.first_frame = &input.frame;
            m_hDecoder = g_h26l.s_fH26LDecOpen(&open);
            if (m_hDecoder == nullptr) {
                QXPLAY_LOG(2, "h26l decode open failed.");
                return -1;
            }
            // Set only after success, so a failed open is tried again with the next frame.
            m_bOpened = 1;
        }
        if (g_h26l.s_fH26LDecStart(m_hDecoder, &input, &output) < 0) {
            QXPLAY_LOG(2, "h26l decode failed.");
            return -1;
        }
    } catch (...) {
        QXPLAY_LOG(2, "h26l decode failed.");
        return -1;
    }
    DEC_REF_FRAME* ref = in->pRef;
    if (ref == nullptr) return -1;
    const int w = m_nWidth, h = m_nHeight;
    if (output.picture_ready == 1) {
        // The pool frame is one block: luma buffer, then the two chroma buffers.
        const int64_t capacity = RefFrameLumaBytes(*ref) + 2 * RefFrameChromaBytes(*ref);
        // Only the total matters, as the planes are packed from pY onwards: 352x288 needs 152064
        // bytes.
        if (int64_t(w) * h * 3 / 2 > capacity) return -1;
        uint8_t* dst = ref->pY;
        if (!output.field_pair) {
            const H26LPicture& p = output.picture[0];
            dst = PackPlaneRows(dst, p.luma, output.luma_stride, w, h);
            dst = PackPlaneRows(dst, p.cr, output.chroma_stride, w / 2, h / 2);
            PackPlaneRows(dst, p.cb, output.chroma_stride, w / 2, h / 2);
        } else {
            // The two fields are stacked, not interleaved: with 288 rows, picture 1 fills luma
            // rows 0 to 143 and picture 2 rows 144 to 287. In each chroma plane they take 72 rows
            // apiece.
            const H26LPicture& a = output.picture[1];
            const H26LPicture& b = output.picture[2];
            dst = PackPlaneRows(dst, a.luma, output.luma_stride, w, h / 2);
            dst = PackPlaneRows(dst, b.luma, output.luma_stride, w, h / 2);
            dst = PackPlaneRows(dst, a.cr, output.chroma_stride, w / 2, h / 4);
            dst = PackPlaneRows(dst, b.cr, output.chroma_stride, w / 2, h / 4);
            dst = PackPlaneRows(dst, a.cb, output.chroma_stride, w / 2, h / 4);
            PackPlaneRows(dst, b.cb, output.chroma_stride, w / 2, h / 4);
        }
    }
    out->pY = ref->pY;
    // The cr plane comes before cb, so V precedes U. At 352x288 V starts at 101376 and U at
    // 126720.
    out->pV = ref->pY + int64_t(w) * h;
    out->pU = ref->pY + int64_t(w) * h * 5 / 4;
    out->nStrideY = out->nWidthY = w;
    out->nStrideU = out->nWidthU = w / 2;
    out->nStrideV = out->nWidthV = w / 2;
    out->nHeightY = h;
    out->nHeightU = out->nHeightV = h / 2;
    // Without a ready picture nothing was copied, and readers must go by this field rather than by
    // the plane pointers, which are set anyway.
    out->nIsUseful = output.picture_ready;
    out->index = ref->index;
    // Released last, after the pixels are written and the frame's fields have been read.
    RefFrameReleases::Release(ref->pState);
    return in->nLen;
}

int H26LDecoder::Close()
{
    // The entry is still empty if no loader has run.
    if (m_hDecoder != nullptr && g_h26l.s_fH26LDecClose != nullptr) {
        try {
            g_h26l.s_fH26LDecClose(m_hDecoder);
        } catch (...) {
        }
    }
    m_hDecoder = nullptr;
    m_bOpened = 0;
    return 1;
}

}  // namespace qxplay
