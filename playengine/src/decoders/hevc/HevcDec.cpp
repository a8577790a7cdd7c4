#include "decoders/HevcDec.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>

#include "decoders/common/PoolFrameBinding.h"
#include "decoders/common/ReadyPictures.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}

struct HEVC_DEC_HANDLE {
    const AVCodec* codec = nullptr;
    AVCodecContext* ctx = nullptr;
    AVPacket* packet = nullptr;
    qxplay::PoolFrameBinding binding;
    qxplay::ReadyPictures ready;
    bool draining = false;
    int temporalLayer = 0;
};

namespace {

std::mutex HEVCDecoder_mutex;
constexpr int kEmptyDrain = -5;

void FreeHandle(HEVC_DEC_HANDLE* h)
{
    {
        std::lock_guard<std::mutex> guard(HEVCDecoder_mutex);
        h->ready.Clear();
        avcodec_free_context(&h->ctx);
        h->binding.ReleaseUntaken();
    }
    av_packet_free(&h->packet);
    delete h;
}

}  // namespace

extern "C" {

int Hevc_Dec_Init(void)
{
    return 0;
}

int Hevc_Dec_DeInit(void)
{
    return 0;
}

int Hevc_Dec_get_version(void)
{
    std::printf("HevcDecLib's svn version is %d.%d.%s \n", 0, 1, "41951.\nplayengine/src/decoders/hevc");
    return 1;
}

HEVC_DEC_HANDLE* Hevc_Dec_Open(HEVC_DEC_OPEN_PARAM* param)
{
    if (param == nullptr) return nullptr;
    HEVC_DEC_HANDLE* h = new (std::nothrow) HEVC_DEC_HANDLE;
    if (h == nullptr) {
        std::printf("%s:%d: malloc fail(%d)\n", __FILE__, __LINE__, int(sizeof(HEVC_DEC_HANDLE)));
        return nullptr;
    }
    h->packet = av_packet_alloc();
    if (h->packet == nullptr) {
        std::printf("%s:%d: malloc fail(%d)\n", __FILE__, __LINE__, int(sizeof(AVPacket)));
        FreeHandle(h);
        return nullptr;
    }
    {
        std::lock_guard<std::mutex> guard(HEVCDecoder_mutex);
        h->codec = avcodec_find_decoder(AV_CODEC_ID_HEVC);
        if (h->codec == nullptr) {
            std::fprintf(stderr, "Codec not found decoder\n");
        } else if ((h->ctx = avcodec_alloc_context3(h->codec)) == nullptr) {
            std::fprintf(stderr, "Could not allocate video codec context\n");
        }
        if (h->ctx != nullptr) {
            h->binding.Attach(h->ctx, "hevc_get_buffer fail");
            h->ctx->pix_fmt = AV_PIX_FMT_YUV420P;
            const char* type = param->nThreadType == 2 ? "slice" : param->nThreadType == 1 ? "frame" : "frame+slice";
            av_opt_set(h->ctx, "thread_type", type, 0);
            av_opt_set_int(h->ctx, "threads", param->nThreadNum, 0);
            // Checksum SEI verification is the decoder's CRC check.
            h->ctx->err_recognition = param->nDecodeChecksum ? AV_EF_CRCCHECK : 0;
            h->temporalLayer = param->nTemporalLayer + 1;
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

int Hevc_Dec_Decode(HEVC_DEC_HANDLE* h, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (h == nullptr || in == nullptr || out == nullptr) return -1;
    h->ready.ReleaseHandedOut();
    int result = 0;
    if (in->nLen > 0 && in->pData != nullptr) {
        if (h->draining) {
            // Input after a drain starts the decoder afresh.
            avcodec_flush_buffers(h->ctx);
            h->binding.ReleaseUntaken();
            h->draining = false;
        }
        // The decoder reads a little past the end of a packet: give it a padded copy.
        av_packet_unref(h->packet);
        if (av_new_packet(h->packet, in->nLen) < 0) return AVERROR(ENOMEM);
        std::memcpy(h->packet->data, in->pData, in->nLen);
        h->binding.Submit(h->ctx, in->pRef);
        const int ret = avcodec_send_packet(h->ctx, h->packet);
        av_packet_unref(h->packet);
        if (h->ctx->active_thread_type != FF_THREAD_FRAME) h->binding.ReleaseUntaken();
        result = ret < 0 ? ret : in->nLen;
        const int pumped = h->ready.Pump(h->ctx);
        if (ret >= 0 && pumped < 0) result = pumped;
    } else {
        h->binding.Submit(h->ctx, nullptr);
        if (!h->draining) {
            avcodec_send_packet(h->ctx, nullptr);
            h->draining = true;
            h->binding.ReleaseUntaken();
        }
        const int pumped = h->ready.Pump(h->ctx);
        if (pumped < 0) return pumped;
    }
    const bool got = h->ready.Handout(h->binding, out);
    out->nIsUseful = got ? 1 : 0;
    if (!got && in->nLen == 0) return kEmptyDrain;
    return result;
}

void Hevc_Dec_Close(HEVC_DEC_HANDLE* h)
{
    if (h == nullptr) return;
    FreeHandle(h);
}

}  // extern "C"
