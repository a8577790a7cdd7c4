#include "PoolFrameBinding.h"
#include "Infra/ConsoleLog.h"

#include <cstdint>
#include <cstdio>

#include "RefFrameReleases.h"

namespace qxplay {

namespace {

// Plane starts and row sizes are aligned for the decoders' widest vector stores.
constexpr uintptr_t kPlaneAlign = 64;
constexpr int kLumaRowAlign = 128;  // chroma rows (half) stay 64-aligned

uint8_t* AlignUp(uint8_t* p)
{
    return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + kPlaneAlign - 1) & ~(kPlaneAlign - 1));
}

void NoRelease(void*, uint8_t*) {}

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
    return static_cast<PoolFrameBinding*>(ctx->opaque)->Take(ctx, frame);
}

int PoolFrameBinding::Take(AVCodecContext* ctx, AVFrame* frame)
{
    DEC_REF_FRAME* ref = reinterpret_cast<DEC_REF_FRAME*>(static_cast<intptr_t>(frame->reordered_opaque));
    if (ref == nullptr || ref->pY == nullptr || ref->pU == nullptr || ref->pV == nullptr) {
        Velkor::Infra::printDiagnostic(2, "%s\n", m_failText);
        return AVERROR(EINVAL);
    }
    if (frame->format != AV_PIX_FMT_YUV420P && frame->format != AV_PIX_FMT_YUVJ420P) {
        Velkor::Infra::printDiagnostic(2, "%s: pixel format %d is not planar 4:2:0 8-bit\n", m_failText, frame->format);
        return AVERROR_PATCHWELCOME;
    }
    // The rows and columns the decoder may touch, as it would allocate them itself.
    int width = frame->width;
    int height = frame->height;
    int rowAlign[AV_NUM_DATA_POINTERS];
    avcodec_align_dimensions2(ctx, &width, &height, rowAlign);
    const int64_t lumaStride = (int64_t(width) + kLumaRowAlign - 1) / kLumaRowAlign * kLumaRowAlign;
    const int64_t chromaStride = lumaStride / 2;
    const int64_t chromaRows = (int64_t(height) + 1) / 2;
    uint8_t* y = AlignUp(ref->pY);
    uint8_t* u = AlignUp(ref->pU);
    uint8_t* v = AlignUp(ref->pV);
    const int64_t lumaNeed = (y - ref->pY) + lumaStride * height;
    const int64_t chromaNeed = (u - ref->pU) + chromaStride * chromaRows;
    const int64_t chromaNeedV = (v - ref->pV) + chromaStride * chromaRows;
    if (lumaNeed > RefFrameLumaBytes(*ref) || chromaNeed > RefFrameChromaBytes(*ref) ||
        chromaNeedV > RefFrameChromaBytes(*ref)) {
        // The stream announces a larger picture than the pool frame was made for.
        Velkor::Infra::printDiagnostic(2, "%s: picture %dx%d does not fit pool frame %d\n", m_failText, frame->width, frame->height,
                                       ref->index);
        return AVERROR(EINVAL);
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_nInUse >= MAX_IN_USE) {
            Velkor::Infra::printDiagnostic(2, "%s: too many pictures held\n", m_failText);
            return AVERROR(ENOMEM);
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
    }
    StoreState(ref, DEC_STATE_HELD);
    // Releasing buf[0] gives the pool frame back; the chroma buffers only ride along.
    frame->buf[0] = av_buffer_create(y, int(lumaStride * height), &PoolFrameBinding::ReleaseBuffer, this, 0);
    frame->buf[1] = av_buffer_create(u, int(chromaStride * chromaRows), NoRelease, nullptr, 0);
    frame->buf[2] = av_buffer_create(v, int(chromaStride * chromaRows), NoRelease, nullptr, 0);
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
    frame->linesize[0] = int(lumaStride);
    frame->linesize[1] = frame->linesize[2] = int(chromaStride);
    frame->extended_data = frame->data;
    return 0;
}

void PoolFrameBinding::Submit(AVCodecContext* ctx, DEC_REF_FRAME* ref)
{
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
