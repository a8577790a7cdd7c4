#include "PoolFrameBinding.h"
#include "Infra/ConsoleLog.h"

#include <cstdint>
#include <cstdio>

#include "RefFrameReleases.h"

extern "C" {
#include <libswscale/swscale.h>
}

#if defined(__SANITIZE_THREAD__)
#define STROVIN_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define STROVIN_THREAD_SANITIZER 1
#endif
#endif

#ifdef STROVIN_THREAD_SANITIZER
extern "C" void __tsan_ignore_thread_begin(void);
extern "C" void __tsan_ignore_thread_end(void);
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
extern "C" void __tsan_write_range(void* addr, unsigned long size);
#endif

namespace qxplay {

namespace {

#ifdef STROVIN_THREAD_SANITIZER
// FFmpeg's frame threads hand blocks over through reference counts and
// progress flags that are C11 atomics inside the uninstrumented libraries,
// which the thread sanitizer cannot see: it would take a block FFmpeg made on
// one of its threads and freed or read on ours for a race. Only FFmpeg's own
// calls of the allocator and of memcpy are counted as accesses there, so on a
// thread of FFmpeg's (known as one when it asks a frame-threaded decoder's
// buffer of us) those calls are left out, except while the thread runs one of
// our callbacks: what our code does on FFmpeg's threads, and every access on
// our own threads, is still checked, and the locks are seen throughout.
struct FfmpegThreadAccesses {
    bool ffmpegThread = false;
    bool ignored = false;
    // A thread the sanitizer ignores at its end is an error: the ignoring
    // ends with the thread's own data, before the sanitizer's end of it.
    ~FfmpegThreadAccesses()
    {
        if (ignored) __tsan_ignore_thread_end();
    }
};
thread_local FfmpegThreadAccesses t_accesses;

class OurCallback {
public:
    explicit OurCallback(bool onFfmpegThread)
    {
        if (onFfmpegThread) t_accesses.ffmpegThread = true;
        if (t_accesses.ignored) {
            __tsan_ignore_thread_end();
            t_accesses.ignored = false;
        }
    }
    ~OurCallback()
    {
        if (!t_accesses.ffmpegThread) return;
        __tsan_ignore_thread_begin();
        t_accesses.ignored = true;
    }
    OurCallback(const OurCallback&) = delete;
    OurCallback& operator=(const OurCallback&) = delete;
};
#else
struct OurCallback {
    explicit OurCallback(bool) {}
};
#endif

// Plane starts and row sizes are aligned for the decoders' widest vector stores.
constexpr uintptr_t kPlaneAlign = 64;
constexpr int kLumaRowAlign = 128;  // chroma rows (half) stay 64-aligned

uint8_t* AlignUp(uint8_t* p)
{
    return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + kPlaneAlign - 1) & ~(kPlaneAlign - 1));
}

void NoRelease(void*, uint8_t*) {}

// The layout of a pool frame's planes for a picture of `width` x `height`
// as the decoder would allocate it (`ctx` aligns the size).
struct PoolLayout {
    int64_t lumaStride, chromaStride, height, chromaRows;
};

PoolLayout LayoutFor(AVCodecContext* ctx, int width, int height)
{
    int rowAlign[AV_NUM_DATA_POINTERS];
    if (ctx != nullptr) avcodec_align_dimensions2(ctx, &width, &height, rowAlign);
    PoolLayout l;
    l.lumaStride = (int64_t(width) + kLumaRowAlign - 1) / kLumaRowAlign * kLumaRowAlign;
    l.chromaStride = l.lumaStride / 2;
    l.height = height;
    l.chromaRows = (int64_t(height) + 1) / 2;
    return l;
}

void StoreState(DEC_REF_FRAME* ref, int32_t value)
{
    if (value == DEC_STATE_RELEASED)
        RefFrameReleases::Release(ref->pState);
    else if (ref->pState)
        __atomic_store_n(ref->pState, value, __ATOMIC_RELEASE);
}

}  // namespace

void PoolFrameBinding::Attach(AVCodecContext* ctx, const char* failText)
{
    m_failText = failText;
    ctx->opaque = this;
    ctx->get_buffer2 = &PoolFrameBinding::GetBuffer;
#if FF_API_THREAD_SAFE_CALLBACKS
    // The callbacks lock their own state: frame-threading workers may call them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ctx->thread_safe_callbacks = 1;
#pragma GCC diagnostic pop
#endif
}

int PoolFrameBinding::GetBuffer(AVCodecContext* ctx, AVFrame* frame, int)
{
    // A frame-threaded decoder asks for buffers on its own threads only.
    const bool frameThread = (ctx->active_thread_type & FF_THREAD_FRAME) != 0;
    OurCallback ours(frameThread);
    PoolFrameBinding* self = static_cast<PoolFrameBinding*>(ctx->opaque);
    const int ret = self->Take(ctx, frame);
#ifdef STROVIN_THREAD_SANITIZER
    // The buffer records made here (av_buffer_create's, in our callback, so
    // seen) go to the decoding thread through FFmpeg's atomics, where the
    // picture or the frame it referenced is freed: the hand-over is told to
    // the sanitizer as a release here and an acquire where FFmpeg gives back
    // (FfmpegHandsBack). Only the order FFmpeg's atomics make is added; no
    // access is left out.
    if (frameThread) __tsan_release(self);
#endif
    return ret;
}

void PoolFrameBinding::FfmpegHandsBack()
{
#ifdef STROVIN_THREAD_SANITIZER
    __tsan_acquire(this);
#endif
}

void PoolFrameBinding::BeforeContextFree(AVCodecContext* ctx)
{
    FfmpegHandsBack();
#ifdef STROVIN_THREAD_SANITIZER
    if (ctx != nullptr) __tsan_write_range(ctx, sizeof *ctx);
#else
    (void)ctx;
#endif
}

PoolFrameBinding::~PoolFrameBinding()
{
    sws_freeContext(m_scale);
}

bool PoolFrameBinding::Converted(int format)
{
    return format == AV_PIX_FMT_YUV422P || format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUV444P ||
           format == AV_PIX_FMT_YUVJ444P;
}

bool PoolFrameBinding::TakeLocked(DEC_REF_FRAME* ref)
{
    if (m_nInUse >= MAX_IN_USE) {
        Velkor::Infra::printDiagnostic(2, "%s: too many pictures held\n", m_failText);
        return false;
    }
    m_inUse[m_nInUse++] = ref;
    // Pictures take their frames in packet order: frames submitted before this
    // one were not taken by any picture.
    for (auto it = m_submitted.begin(); it != m_submitted.end(); ++it) {
        if (*it != ref) continue;
        for (auto older = m_submitted.begin(); older != it; ++older)
            if (!InUseLocked(*older)) StoreState(*older, DEC_STATE_RELEASED);
        m_submitted.erase(m_submitted.begin(), it + 1);
        break;
    }
    return true;
}

int PoolFrameBinding::Take(AVCodecContext* ctx, AVFrame* frame)
{
    DEC_REF_FRAME* ref = reinterpret_cast<DEC_REF_FRAME*>(static_cast<intptr_t>(frame->reordered_opaque));
    if (ref == nullptr || ref->pY == nullptr || ref->pU == nullptr || ref->pV == nullptr) {
        Velkor::Infra::printDiagnostic(2, "%s\n", m_failText);
        return AVERROR(EINVAL);
    }
    const bool converted = Converted(frame->format);
    if (!converted && frame->format != AV_PIX_FMT_YUV420P && frame->format != AV_PIX_FMT_YUVJ420P) {
        Velkor::Infra::printDiagnostic(2, "%s: pixel format %d is not planar 8-bit 4:2:0, 4:2:2 or 4:4:4\n", m_failText,
                                       frame->format);
        return AVERROR_PATCHWELCOME;
    }
    // The rows and columns the decoder may touch, as it would allocate them itself.
    const PoolLayout l = LayoutFor(ctx, frame->width, frame->height);
    uint8_t* y = AlignUp(ref->pY);
    uint8_t* u = AlignUp(ref->pU);
    uint8_t* v = AlignUp(ref->pV);
    const int64_t lumaNeed = (y - ref->pY) + l.lumaStride * l.height;
    const int64_t chromaNeed = (u - ref->pU) + l.chromaStride * l.chromaRows;
    const int64_t chromaNeedV = (v - ref->pV) + l.chromaStride * l.chromaRows;
    if (lumaNeed > RefFrameLumaBytes(*ref) || chromaNeed > RefFrameChromaBytes(*ref) ||
        chromaNeedV > RefFrameChromaBytes(*ref)) {
        // The stream announces a larger picture than the pool frame was made for.
        Velkor::Infra::printDiagnostic(2, "%s: picture %dx%d does not fit pool frame %d\n", m_failText, frame->width, frame->height,
                                       ref->index);
        return AVERROR(EINVAL);
    }
    if (converted) {
        // Decoded into libavcodec's own buffers; the pool frame is held, for
        // the 4:2:0 copy, as long as the picture's buffers are. The extra
        // buffer that gives it back rides in the first free slot.
        const int ret = avcodec_default_get_buffer2(ctx, frame, 0);
        if (ret < 0) return ret;
        int slot = 0;
        while (slot < AV_NUM_DATA_POINTERS && frame->buf[slot] != nullptr) ++slot;
        if (slot == AV_NUM_DATA_POINTERS) return AVERROR(ENOMEM);
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (!TakeLocked(ref)) return AVERROR(ENOMEM);
        }
        StoreState(ref, DEC_STATE_HELD);
        frame->buf[slot] = av_buffer_create(y, 0, &PoolFrameBinding::ReleaseBuffer, this, 0);
        if (frame->buf[slot] == nullptr) {
            Release(y);
            return AVERROR(ENOMEM);
        }
        return 0;
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!TakeLocked(ref)) return AVERROR(ENOMEM);
    }
    StoreState(ref, DEC_STATE_HELD);
    // Releasing buf[0] gives the pool frame back; the chroma buffers only ride along.
    frame->buf[0] = av_buffer_create(y, int(l.lumaStride * l.height), &PoolFrameBinding::ReleaseBuffer, this, 0);
    frame->buf[1] = av_buffer_create(u, int(l.chromaStride * l.chromaRows), NoRelease, nullptr, 0);
    frame->buf[2] = av_buffer_create(v, int(l.chromaStride * l.chromaRows), NoRelease, nullptr, 0);
    if (!frame->buf[0] || !frame->buf[1] || !frame->buf[2]) {
        if (frame->buf[0] == nullptr) Release(y);
        for (int i = 0; i < 3; ++i) av_buffer_unref(&frame->buf[i]);
        return AVERROR(ENOMEM);
    }
    for (int i = 0; i < AV_NUM_DATA_POINTERS; ++i) {
        frame->data[i] = nullptr;
        frame->linesize[i] = 0;
    }
    frame->data[0] = y;
    frame->data[1] = u;
    frame->data[2] = v;
    frame->linesize[0] = int(l.lumaStride);
    frame->linesize[1] = frame->linesize[2] = int(l.chromaStride);
    frame->extended_data = frame->data;
    return 0;
}

DEC_REF_FRAME* PoolFrameBinding::TargetOf(const AVFrame* frame)
{
    if (!Converted(frame->format)) return nullptr;
    std::lock_guard<std::mutex> guard(m_lock);
    for (int slot = 0; slot < AV_NUM_DATA_POINTERS && frame->buf[slot] != nullptr; ++slot) {
        if (frame->buf[slot]->size != 0) continue;
        for (int i = 0; i < m_nInUse; ++i)
            if (AlignUp(m_inUse[i]->pY) == frame->buf[slot]->data) return m_inUse[i];
    }
    return nullptr;
}

bool PoolFrameBinding::ConvertInto(const AVFrame* frame, DEC_OUTPUT_PARAM* out)
{
    DEC_REF_FRAME* ref = TargetOf(frame);
    if (ref == nullptr) return false;
    // The pool frame was sized for this picture when the decoder asked for it.
    const PoolLayout l = LayoutFor(nullptr, frame->width, frame->height);
    m_scale = sws_getCachedContext(m_scale, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                   frame->width, frame->height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr,
                                   nullptr);
    if (m_scale == nullptr) return false;
    uint8_t* planes[4] = {AlignUp(ref->pY), AlignUp(ref->pU), AlignUp(ref->pV), nullptr};
    int strides[4] = {int(l.lumaStride), int(l.chromaStride), int(l.chromaStride), 0};
    if (sws_scale(m_scale, frame->data, frame->linesize, 0, frame->height, planes, strides) <= 0) return false;
    out->pY = planes[0];
    out->pU = planes[1];
    out->pV = planes[2];
    out->nStrideY = strides[0];
    out->nStrideU = out->nStrideV = strides[1];
    out->index = ref->index;
    return true;
}

void PoolFrameBinding::Submit(AVCodecContext* ctx, DEC_REF_FRAME* ref)
{
    // The packet's send may free what the frame threads made.
    FfmpegHandsBack();
    ctx->reordered_opaque = reinterpret_cast<intptr_t>(ref);
    if (ref == nullptr) return;
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_submitted.empty() && m_submitted.back() == ref) return;
    m_submitted.push_back(ref);
    StoreState(ref, DEC_STATE_HELD);
}

void PoolFrameBinding::ReleaseUntaken()
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (DEC_REF_FRAME* ref : m_submitted)
        if (!InUseLocked(ref)) StoreState(ref, DEC_STATE_RELEASED);
    m_submitted.clear();
}

bool PoolFrameBinding::InUseLocked(const DEC_REF_FRAME* ref) const
{
    for (int i = 0; i < m_nInUse; ++i)
        if (m_inUse[i] == ref) return true;
    return false;
}

void PoolFrameBinding::ReleaseBuffer(void* opaque, uint8_t* data)
{
    OurCallback ours(false);
    static_cast<PoolFrameBinding*>(opaque)->Release(data);
}

void PoolFrameBinding::Release(const uint8_t* plane)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (int i = 0; i < m_nInUse; ++i) {
        DEC_REF_FRAME* ref = m_inUse[i];
        if (AlignUp(ref->pY) == plane && ref->pState != nullptr) {
            m_inUse[i] = m_inUse[--m_nInUse];
            // Still waiting for a picture of a later packet: keep it held.
            bool submitted = false;
            for (DEC_REF_FRAME* s : m_submitted) submitted = submitted || s == ref;
            if (!submitted && !InUseLocked(ref)) StoreState(ref, DEC_STATE_RELEASED);
            return;
        }
    }
}

int PoolFrameBinding::IndexOf(const uint8_t* plane)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (int i = 0; i < m_nInUse; ++i) {
        if (AlignUp(m_inUse[i]->pY) == plane) return m_inUse[i]->index;
    }
    return -1;
}

}  // namespace qxplay
