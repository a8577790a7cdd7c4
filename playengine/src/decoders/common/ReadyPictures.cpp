#include "ReadyPictures.h"

namespace qxplay {

ReadyPictures::~ReadyPictures()
{
    Clear();
}

int ReadyPictures::Pump(AVCodecContext* ctx)
{
    for (;;) {
        AVFrame* frame = av_frame_alloc();
        if (frame == nullptr) return AVERROR(ENOMEM);
        const int ret = avcodec_receive_frame(ctx, frame);
        // Made on a frame thread: freed on this one, later or at once (what
        // a call that hands out no picture left in the frame, as the end of
        // a drain may).
        if (ctx->opaque != nullptr) static_cast<PoolFrameBinding*>(ctx->opaque)->FfmpegHandsBack();
        if (ret < 0) {
            av_frame_free(&frame);
            return ret == AVERROR(EAGAIN) || ret == AVERROR_EOF ? 0 : ret;
        }
        m_frames.push_back(frame);
    }
}

bool ReadyPictures::Handout(PoolFrameBinding& binding, DEC_OUTPUT_PARAM* out)
{
    ReleaseHandedOut();
    if (m_frames.empty()) return false;
    AVFrame* f = m_frames.front();
    m_frames.pop_front();
    m_handedOut = f;
    out->nWidthY = f->width;
    out->nWidthU = out->nWidthV = f->width >> 1;
    out->nHeightY = f->height;
    out->nHeightU = out->nHeightV = f->height >> 1;
    if (PoolFrameBinding::Converted(f->format)) {
        // 4:2:2 and 4:4:4 leave as the 4:2:0 the engine's pictures are.
        if (!binding.ConvertInto(f, out)) {
            ReleaseHandedOut();
            return false;
        }
        out->nIsUseful = 1;
        return true;
    }
    out->pY = f->data[0];
    out->pU = f->data[1];
    out->pV = f->data[2];
    out->nStrideY = f->linesize[0];
    out->nStrideU = f->linesize[1];
    out->nStrideV = f->linesize[2];
    out->index = binding.IndexOf(f->data[0]);
    out->nIsUseful = 1;
    return true;
}

void ReadyPictures::ReleaseHandedOut()
{
    av_frame_free(&m_handedOut);
}

void ReadyPictures::Clear()
{
    ReleaseHandedOut();
    for (AVFrame* f : m_frames) av_frame_free(&f);
    m_frames.clear();
}

}  // namespace qxplay
