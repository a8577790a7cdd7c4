/*
 * Wraps one decoder instance for a test. The constructor puts a heap block into the memory pool,
 * Open hands the pool and the first frame to the decoder, and Decode then feeds frames through the
 * context Open stored, so Open must come first. Pictures are copied out before Decode returns, so
 * results don't depend on the decoder's buffers.
 */
#pragma once
// Runs the H.26L decoder over its own pool and turns handed-out pictures into
// planes without borders.
#include <memory>
#include <vector>

#include "H26LStreamWriter.h"
#include "decoders/H26LDec.h"

namespace h26lw {

class TestDecoder {
public:
    static constexpr int kArenaBytes = 14680064;

    explicit TestDecoder(int w, int h, int arenaBytes = kArenaBytes)
        : m_arena(new uint8_t[size_t(arenaBytes)]), m_w(w), m_h(h)
    {
        // Only slot 2 gets memory; the others stay zero from the initialiser of m_pool.
        m_pool.slot[2].address = m_arena.get();
        m_pool.slot[2].size = arenaBytes;
    }

    H26LImageContext* Open(std::vector<uint8_t>& first, int refFrames = 5)
    {
        H26LFrameParam f{};
        f.width = m_w;
        f.height = m_h;
        f.data = first.data();
        f.data_len = int(first.size());
        H26LOpenParam p{};
        p.ref_frames = refFrames;
        p.pool = &m_pool;
        p.first_frame = &f;
        // The context is both kept and returned, so a test can check it before decoding.
        return m_ctx = H26L_Dec_Open(&p);
    }

    // Decodes one frame; `pictures` receives the handed-out frame, or the
    // two fields of a field pair, and stays empty when nothing came out.
    int Decode(std::vector<uint8_t>& frame, int kind, int bFrames, std::vector<Planes>* pictures = nullptr)
    {
        H26LInputParam in{};
        in.frame.width = m_w;
        in.frame.height = m_h;
        in.frame.data = frame.data();
        in.frame.data_len = int(frame.size());
        in.frame.frame_kind = kind;
        in.frame.b_frames = bFrames;
        H26LOutputParam out{};
        const int ret = H26L_Dec_Start(m_ctx, &in, &out);
        // Kept even when decoding fails, so a test can look at the raw output as well as the
        // return code.
        last = out;
        if (pictures) {
            pictures->clear();
            if (ret >= 0 && out.picture_ready) {
                if (out.field_pair) {
                    // Entries 1 and 2 are the fields, each half the height; entry 0 is the whole
                    // frame.
                    pictures->push_back(Copy(out.picture[1], out, m_h / 2));
                    pictures->push_back(Copy(out.picture[2], out, m_h / 2));
                } else {
                    pictures->push_back(Copy(out.picture[0], out, m_h));
                }
            }
        }
        return ret;
    }

    H26LImageContext* Context() const { return m_ctx; }
    H26LOutputParam last{};

private:
    // Copies row by row because the strides may be wider than the picture, while Planes has no gap
    // between rows.
    Planes Copy(const H26LPicture& p, const H26LOutputParam& out, int h) const
    {
        Planes pic(m_w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < m_w; ++x) pic.Y(x, y) = p.luma[y * out.luma_stride + x];
        for (int y = 0; y < h / 2; ++y)
            for (int x = 0; x < m_w / 2; ++x) {
                pic.C(0, x, y) = p.cb[y * out.chroma_stride + x];
                pic.C(1, x, y) = p.cr[y * out.chroma_stride + x];
            }
        return pic;
    }

    std::unique_ptr<uint8_t[]> m_arena;
    H26LMemPool m_pool{};
    H26LImageContext* m_ctx = nullptr;
    int m_w, m_h;
};

}  // namespace h26lw
