#include "decoders/H264Dec.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include "FrameNumGap.h"
#include "H264Cutter.h"
#include "PicQueue.h"
#include "decoders/common/PoolFrameBinding.h"
#include "decoders/common/ReadyPictures.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

struct H264_DEC_HANDLE {
    const AVCodec* codec = nullptr;
    AVCodecContext* ctx = nullptr;
    AVPacket* packet = nullptr;
    qxplay::PoolFrameBinding binding;
    qxplay::ReadyPictures ready;
    H264_PIC_QUEUE queue{};
    bool draining = false;
    bool dropFrameGaps = false;
    qxplay::FrameNumGapFilter gapFilter;
    std::vector<uint8_t> gapKept;
};

namespace {

// Serialises creating, opening and freeing decoders across instances.
std::mutex QX_NH264_avcodec_mutex;

constexpr int kStrategyExplode = 8;
constexpr int kStrategyFrameGap = 16;
constexpr int kStreamModeDecodeOrder = 3;

void FreeHandle(H264_DEC_HANDLE* h)
{
    if (h->queue.front != nullptr) DestoryQueue(&h->queue);
    {
        std::lock_guard<std::mutex> guard(QX_NH264_avcodec_mutex);
        h->ready.Clear();
        avcodec_free_context(&h->ctx);
        h->binding.ReleaseUntaken();  // lets the decoder's pool frames go
    }
    av_packet_free(&h->packet);
    delete h;
}

// Stream mode 3 asks for pictures in decoding order: no reorder delay beyond
// what the sequence parameter set declares.
void ApplyStreamMode(H264_DEC_HANDLE* h, int mode)
{
    if (mode == kStreamModeDecodeOrder)
        h->ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
    else
        h->ctx->flags &= ~AV_CODEC_FLAG_LOW_DELAY;
}

// Points the packet at the picture's bytes; with gap dropping on, a picture
// after a frame_num gap keeps only its non-slice units. False when nothing is
// left to give the decoder (the picture counts as consumed, without output).
bool PreparePacket(H264_DEC_HANDLE* h, H264_PIC_NODE* node, const H264_PIC_ELEM& elem)
{
    if (h->dropFrameGaps) {
        bool dropped = false;
        int length = 0;
        const uint8_t* bytes = h->gapFilter.Filter(elem.pData, elem.nLen, h->gapKept, &length, &dropped);
        if (dropped) {
            if (length == 0) return false;
            h->packet->buf = av_buffer_alloc(length + AV_INPUT_BUFFER_PADDING_SIZE);
            if (h->packet->buf == nullptr) return true;
            std::memcpy(h->packet->buf->data, bytes, length);
            std::memset(h->packet->buf->data + length, 0, AV_INPUT_BUFFER_PADDING_SIZE);
            h->packet->data = h->packet->buf->data;
            h->packet->size = length;
            return true;
        }
    }
    h->packet->buf = av_buffer_ref(node->copy);
    h->packet->data = elem.pData;
    h->packet->size = elem.nLen;
    return true;
}

}  // namespace

extern "C" {

int H264_Dec_Init(void)
{
    return 0;
}

int H264_Dec_GetCPUCaps(void)
{
    return 0;
}

void H264_Dec_DeInit(void) {}

int H264_Dec_GetInfo(void*, int, void*)
{
    return 0;
}

H264_DEC_HANDLE* H264_Dec_Open(H264_DEC_OPEN_PARAM* param)
{
    if (param == nullptr) return nullptr;
    H264_DEC_HANDLE* h = new (std::nothrow) H264_DEC_HANDLE;
    if (h == nullptr) {
        std::printf("%s:%d: malloc fail(%d)\n", __FILE__, __LINE__, int(sizeof(H264_DEC_HANDLE)));
        return nullptr;
    }
    h->packet = av_packet_alloc();
    if (InitQueue(&h->queue) == nullptr || h->packet == nullptr) {
        std::printf("%s:%d: malloc fail(%d)\n", __FILE__, __LINE__, int(sizeof(H264_PIC_NODE)));
        FreeHandle(h);
        return nullptr;
    }
    {
        std::lock_guard<std::mutex> guard(QX_NH264_avcodec_mutex);
        h->codec = avcodec_find_decoder(AV_CODEC_ID_H264);
        if (h->codec == nullptr) {
            std::fprintf(stderr, "Codec not found decoder\n");
        } else if ((h->ctx = avcodec_alloc_context3(h->codec)) == nullptr) {
            std::fprintf(stderr, "Could not allocate video codec context\n");
        }
        if (h->ctx != nullptr) {
            h->binding.Attach(h->ctx, "h264_get_buffer fail");
            int threads = param->nThreadNum;
            if (threads < 1) threads = 1;
            if (threads > 8) threads = 8;
            h->ctx->thread_count = threads;
            int recognition = 0;
            if (param->nStrategy & kStrategyExplode) recognition = kStrategyExplode;
            if (param->nStrategy & kStrategyFrameGap) recognition |= kStrategyFrameGap;
            h->ctx->err_recognition = recognition;
            h->dropFrameGaps = (param->nStrategy & kStrategyFrameGap) != 0;
            h->ctx->workaround_bugs = 0;
            if (avcodec_open2(h->ctx, h->codec, nullptr) < 0) {
                std::fprintf(stderr, "Could not open codec\n");
                avcodec_free_context(&h->ctx);
            }
        }
    }
    if (h->ctx == nullptr) {
        FreeHandle(h);
        return nullptr;
    }
    return h;
}

int H264_Dec_Decode(H264_DEC_HANDLE* h, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (h == nullptr || out == nullptr) return -1;
    const int total = in ? in->nLen : 0;
    h->ready.ReleaseHandedOut();  // the previous picture's planes were valid until now

    if (in != nullptr && in->nLen > 0 && in->pData != nullptr) {
        bool queued = qxplay::CutH264Pictures(in->pData, in->nLen, [&](int start, int len) {
            return EnQueue(&h->queue, H264_PIC_ELEM{in->pData + start, len, in->nStreamMode, in->pRef}) == 1;
        });
        if (!queued) {
            std::printf("%s:%d: malloc fail(%d)\n", __FILE__, __LINE__, in->nLen);
            return AVERROR(ENOMEM);
        }
        if (h->draining && !QueueEmpty(h->queue.front, h->queue.rear)) {
            // The decoder was drained at an earlier end of input: start it afresh.
            avcodec_flush_buffers(h->ctx);
            h->binding.ReleaseUntaken();
            h->gapFilter.Reset();
            h->draining = false;
        }
    }

    int lastResult = 0;
    bool got = false;
    while (!(got = h->ready.Handout(h->binding, out)) && !QueueEmpty(h->queue.front, h->queue.rear)) {
        H264_PIC_ELEM elem;
        H264_PIC_NODE* node = h->queue.front->next;
        GetHead(h->queue.front, h->queue.rear, &elem);
        h->binding.Submit(h->ctx, elem.pRef);
        ApplyStreamMode(h, elem.nStreamMode);
        av_packet_unref(h->packet);
        out->nIsUseful = 0;
        int ret = 0;
        if (PreparePacket(h, node, elem)) {
            ret = h->packet->buf ? avcodec_send_packet(h->ctx, h->packet) : AVERROR(ENOMEM);
        }
        av_packet_unref(h->packet);
        DeQueue(&h->queue, &elem);
        if (h->ctx->active_thread_type != FF_THREAD_FRAME) h->binding.ReleaseUntaken();
        int result = ret < 0 ? ret : elem.nLen;
        const int pumped = h->ready.Pump(h->ctx);
        if (ret >= 0 && pumped < 0) result = pumped;
        lastResult = result;
    }

    if (!got && in == nullptr) {
        // Drain: the decoder hands out what it still holds back.
        h->binding.Submit(h->ctx, nullptr);
        ApplyStreamMode(h, 0);
        out->nIsUseful = 0;
        lastResult = 0;
        if (!h->draining) {
            const int ret = avcodec_send_packet(h->ctx, nullptr);
            h->draining = true;
            h->binding.ReleaseUntaken();
            if (ret < 0 && ret != AVERROR_EOF) lastResult = ret;
        }
        const int pumped = h->ready.Pump(h->ctx);
        if (pumped < 0) lastResult = pumped;
        h->ready.Handout(h->binding, out);
    }
    return lastResult < 0 ? lastResult : total;
}

void H264_Dec_Close(H264_DEC_HANDLE* h)
{
    if (h == nullptr) return;
    FreeHandle(h);
}

}  // extern "C"
