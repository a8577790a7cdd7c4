#pragma once
// Makes libavcodec decode straight into frames of the play graph's
// reference-frame pool. Each packet carries its pool frame through the codec
// context's reordered_opaque, so the buffer request of a picture finds the pool
// frame of the packet that started it, also on frame-threading workers.
#include <deque>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "DecoderRecords.h"

struct SwsContext;

namespace qxplay {

class PoolFrameBinding {
public:
    enum { MAX_IN_USE = 64 };

    // Installs the buffer callbacks on a context that is not yet open.
    void Attach(AVCodecContext* ctx, const char* failText);
    // Names the pool frame for the pictures the next packet starts. The frame is
    // marked held at once: a frame-threading worker may ask for it only later,
    // and the pool must not hand it out again meanwhile.
    void Submit(AVCodecContext* ctx, DEC_REF_FRAME* ref);
    // Gives back submitted frames that no picture took (the packets held no new
    // picture). Without frame threading this is known after each packet; with it,
    // at the next picture's buffer request or at the end of the stream.
    void ReleaseUntaken();
    // Index of the pool frame that holds a picture whose plane 0 is `plane`, -1 if none.
    int IndexOf(const uint8_t* plane);
    // Pictures of 8-bit 4:2:2 or 4:4:4 are decoded into libavcodec's own
    // buffers and converted to the pool frame's 4:2:0 as they are handed out.
    static bool Converted(int format);
    // The pool frame a converted picture is handed out in (held while the
    // picture is), null for a picture decoded in place.
    DEC_REF_FRAME* TargetOf(const AVFrame* frame);
    // Writes `frame` as 4:2:0 into its pool frame and points `out` at it;
    // false when it cannot.
    bool ConvertInto(const AVFrame* frame, DEC_OUTPUT_PARAM* out);
    // Called on the decoding thread where FFmpeg may give it what its frame
    // threads made in the buffer callbacks: before each packet goes in, after
    // a picture came out, before a flush or free of the context. For the
    // thread sanitizer only (PoolFrameBinding.cpp); nothing otherwise.
    void FfmpegHandsBack();
    // Just before `ctx`, the context of this binding, is freed: FfmpegHandsBack,
    // and, for the thread sanitizer, a write of ours to the whole context, so
    // that an access of ours racing the free is reported outside FFmpeg's
    // teardown (which tests/support/tsan.supp names).
    void BeforeContextFree(AVCodecContext* ctx);

private:
    static int GetBuffer(AVCodecContext* ctx, AVFrame* frame, int flags);
    static void ReleaseBuffer(void* opaque, uint8_t* data);
    int Take(AVCodecContext* ctx, AVFrame* frame);
    void Release(const uint8_t* plane);

    bool InUseLocked(const DEC_REF_FRAME* ref) const;
    // Marks `ref` held by a picture of the decoder; false when too many are.
    bool TakeLocked(DEC_REF_FRAME* ref);

    std::mutex m_lock;
    std::deque<DEC_REF_FRAME*> m_submitted;
    int m_nInUse = 0;
    DEC_REF_FRAME* m_inUse[MAX_IN_USE] = {};
    const char* m_failText = "";
    ::SwsContext* m_scale = nullptr;

public:
    PoolFrameBinding() = default;
    ~PoolFrameBinding();
    PoolFrameBinding(const PoolFrameBinding&) = delete;
    PoolFrameBinding& operator=(const PoolFrameBinding&) = delete;
};

}  // namespace qxplay
