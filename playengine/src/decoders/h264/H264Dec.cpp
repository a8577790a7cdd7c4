/*
 * Decodes H.264 through libavcodec behind a C interface. Decode cuts its input into pictures,
 * queues them, and sends them one packet at a time until a finished picture can be handed out; the
 * rest wait in the queue for later calls. A null input works off the queue first and then drains
 * the decoder. Queue, gap filter and codec state all live in the handle, which Open creates and
 * Close frees.
 */
#include "decoders/H264Dec.h"
#include "Infra/ConsoleLog.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include "FrameNumGap.h"
#include "H264Cutter.h"
#include "PicQueue.h"
#include "decoders/common/LavcDecoder.h"
#include "play/PlayApi.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

// The queue is zeroed at construction because FreeHandle reads its front pointer to tell whether
// InitQueue ever succeeded.
struct H264_DEC_HANDLE {
    qxplay::LavcDecoder dec;
    H264_PIC_QUEUE queue{};
    bool dropFrameGaps = false;
    qxplay::FrameNumGapFilter gapFilter;
    // Reused for each filtered picture, so its bytes must be copied before the next Filter call.
    std::vector<uint8_t> gapKept;
};

namespace {

// Serialises creating, opening and freeing decoders across instances.
std::mutex QX_NH264_avcodec_mutex;

constexpr int kStrategyExplode = PLAY_DECODE_STRATEGY_EXPLODE;
constexpr int kStrategyFrameGap = PLAY_DECODE_STRATEGY_FRAME_GAP;
constexpr int kStreamModeDecodeOrder = 3;

// Also the cleanup for a handle that Open could only build in part.
void FreeHandle(H264_DEC_HANDLE* h)
{
    if (h->queue.front != nullptr) DestoryQueue(&h->queue);
    h->dec.Free(QX_NH264_avcodec_mutex);
    delete h;
}

// Stream mode 3 asks for pictures in decoding order: no reorder delay beyond
// what the sequence parameter set declares.
void ApplyStreamMode(H264_DEC_HANDLE* h, int mode)
{
    if (mode == kStreamModeDecodeOrder)
        h->dec.ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
    else
        h->dec.ctx->flags &= ~AV_CODEC_FLAG_LOW_DELAY;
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
            // The decoder may hold on to a packet after the send, while gapKept is overwritten by
            // the next dropped picture. The bytes therefore get a reference-counted buffer of
            // their own, with the zeroed padding libavcodec requires after the data.
            h->dec.packet->buf = av_buffer_alloc(length + AV_INPUT_BUFFER_PADDING_SIZE);
            // True with no buffer makes the caller report ENOMEM; false would count the picture as
            // consumed.
            if (h->dec.packet->buf == nullptr) return true;
            std::memcpy(h->dec.packet->buf->data, bytes, length);
            std::memset(h->dec.packet->buf->data + length, 0, AV_INPUT_BUFFER_PADDING_SIZE);
            h->dec.packet->data = h->dec.packet->buf->data;
            h->dec.packet->size = length;
            return true;
        }
    }
    // An extra reference on the node's copy keeps the bytes alive after the node is dequeued. If
    // it cannot be made, the null buffer again becomes ENOMEM in the caller.
    h->dec.packet->buf = av_buffer_ref(node->copy);
    h->dec.packet->data = elem.pData;
    h->dec.packet->size = elem.nLen;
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

// Answers null for a null parameter or when a step fails; whatever was built by then is freed
// first.
H264_DEC_HANDLE* H264_Dec_Open(H264_DEC_OPEN_PARAM* param)
{
    if (param == nullptr) return nullptr;
    H264_DEC_HANDLE* h = new (std::nothrow) H264_DEC_HANDLE;
    if (h == nullptr) {
        Velkor::Infra::printDiagnostic(2, "%s:%d: malloc fail(%d)\n", __FILE__, __LINE__, int(sizeof(H264_DEC_HANDLE)));
        return nullptr;
    }
    h->dec.packet = av_packet_alloc();
    if (InitQueue(&h->queue) == nullptr || h->dec.packet == nullptr) {
        Velkor::Infra::printDiagnostic(2, "%s:%d: malloc fail(%d)\n", __FILE__, __LINE__, int(sizeof(H264_PIC_NODE)));
        FreeHandle(h);
        return nullptr;
    }
    const bool opened =
        h->dec.OpenCodec(QX_NH264_avcodec_mutex, AV_CODEC_ID_H264, "h264_get_buffer fail", [&](AVCodecContext* ctx) {
            int threads = param->nThreadNum;
            // Keeps the thread count within 1 to 8: 0 becomes 1 and 20 becomes 8.
            if (threads < 1) threads = 1;
            if (threads > 8) threads = 8;
            ctx->thread_count = threads;
            int recognition = 0;
            if (param->nStrategy & kStrategyExplode) recognition = kStrategyExplode;
            if (param->nStrategy & kStrategyFrameGap) recognition |= kStrategyFrameGap;
            ctx->err_recognition = recognition;
            // The gap strategy bit goes to libavcodec and also turns on our own filter, which then
            // sees each picture before the decoder does.
            h->dropFrameGaps = (param->nStrategy & kStrategyFrameGap) != 0;
            ctx->workaround_bugs = 0;
        });
    if (!opened) {
        FreeHandle(h);
        return nullptr;
    }
    return h;
}

// Hands out at most one picture per call. Answers a negative error or the full input length, even
// when some of its pictures are still queued.
int H264_Dec_Decode(H264_DEC_HANDLE* h, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (h == nullptr || out == nullptr) return -1;
    const int total = in ? in->nLen : 0;
    h->dec.ready.ReleaseHandedOut();  // the previous picture's planes were valid until now

    if (in != nullptr && in->nLen > 0 && in->pData != nullptr) {
        bool queued = qxplay::CutH264Pictures(in->pData, in->nLen, [&](int start, int len) {
            return EnQueue(&h->queue, H264_PIC_ELEM{in->pData + start, len, in->nStreamMode, in->pRef}) == 1;
        });
        if (!queued) {
            Velkor::Infra::printDiagnostic(2, "%s:%d: malloc fail(%d)\n", __FILE__, __LINE__, in->nLen);
            return AVERROR(ENOMEM);
        }
        // Restarts only when a picture is really waiting; input that yielded none leaves the
        // drained decoder as it is.
        if (h->dec.draining && !QueueEmpty(h->queue.front, h->queue.rear)) {
            // The decoder was drained at an earlier end of input: start it afresh.
            h->dec.Restart();
            // The restarted decoder has no earlier references, so the next picture must not be
            // compared with the old frame_num.
            h->gapFilter.Reset();
        }
    }

    int lastResult = 0;
    bool got = false;
    // Finished pictures go out before more are decoded. If three pictures arrive and the first
    // comes out at once, the other two stay queued for the next calls.
    while (!(got = h->dec.ready.Handout(h->dec.binding, out)) && !QueueEmpty(h->queue.front, h->queue.rear)) {
        H264_PIC_ELEM elem;
        // The queue's front is a dummy node, so the oldest picture is the one after it. The node
        // is needed for its buffer, which GetHead's element does not give.
        H264_PIC_NODE* node = h->queue.front->next;
        GetHead(h->queue.front, h->queue.rear, &elem);
        // Must come before the send, because the decoder may ask for the picture's buffer during
        // it.
        h->dec.binding.Submit(h->dec.ctx, elem.pRef);
        ApplyStreamMode(h, elem.nStreamMode);
        av_packet_unref(h->dec.packet);
        out->nIsUseful = 0;
        int ret = 0;
        // When nothing is left to send, ret stays 0 and the picture counts as decoded without
        // output.
        if (PreparePacket(h, node, elem)) {
            ret = h->dec.packet->buf ? avcodec_send_packet(h->dec.ctx, h->dec.packet) : AVERROR(ENOMEM);
        }
        av_packet_unref(h->dec.packet);
        // Only now may the node go: PreparePacket read its buffer, and the decoder has taken its
        // own reference.
        DeQueue(&h->queue, &elem);
        lastResult = h->dec.AfterSend(ret, elem.nLen);
    }

    // Reached only when no picture was ready and the queue is empty, so queued pictures always
    // come out before the drain starts.
    if (!got && in == nullptr) {
        // Drain: the decoder hands out what it still holds back.
        ApplyStreamMode(h, 0);
        out->nIsUseful = 0;
        lastResult = 0;
        const int ret = h->dec.SendEndOfStream();
        // AVERROR_EOF only means the end was signalled before, as happens when the caller repeats
        // null calls to collect the remaining pictures one by one.
        if (ret < 0 && ret != AVERROR_EOF) lastResult = ret;
        const int pumped = h->dec.ready.Pump(h->dec.ctx);
        if (pumped < 0) lastResult = pumped;
        // If nothing is left, nIsUseful keeps the 0 set above, which tells the caller that the
        // drain is over.
        h->dec.ready.Handout(h->dec.binding, out);
    }
    return lastResult < 0 ? lastResult : total;
}

void H264_Dec_Close(H264_DEC_HANDLE* h)
{
    if (h == nullptr) return;
    FreeHandle(h);
}

}  // extern "C"
