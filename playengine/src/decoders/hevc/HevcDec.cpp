/*
 * Wraps libavcodec's HEVC decoder in a C interface built around an opaque handle. Open allocates
 * the handle and its packet and configures the codec; Decode feeds in one buffer, or drains when
 * there is none, and hands out at most one picture per call; Close frees everything. Pictures pass
 * through the ready queue of LavcDecoder, while its binding ties them to the caller's pRef. One
 * mutex is shared by all handles for opening and freeing codecs.
 */
#include "decoders/HevcDec.h"
#include "Infra/ConsoleLog.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>

#include "decoders/common/LavcDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}

struct HEVC_DEC_HANDLE {
    qxplay::LavcDecoder dec;
    int temporalLayer = 0;
};

namespace {

std::mutex HEVCDecoder_mutex;
// Returned when an empty input yields no further picture, which tells the caller that draining is
// over.
constexpr int kEmptyDrain = -5;

void FreeHandle(HEVC_DEC_HANDLE* h)
{
    h->dec.Free(HEVCDecoder_mutex);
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
    Velkor::Infra::printDiagnostic(4, "HevcDecLib's svn version is %d.%d.%s \n", 0, 1, "41951.\nplayengine/src/decoders/hevc");
    return 1;
}

HEVC_DEC_HANDLE* Hevc_Dec_Open(HEVC_DEC_OPEN_PARAM* param)
{
    if (param == nullptr) return nullptr;
    HEVC_DEC_HANDLE* h = new (std::nothrow) HEVC_DEC_HANDLE;
    if (h == nullptr) {
        Velkor::Infra::printDiagnostic(2, "%s:%d: malloc fail(%d)\n", __FILE__, __LINE__, int(sizeof(HEVC_DEC_HANDLE)));
        return nullptr;
    }
    h->dec.packet = av_packet_alloc();
    if (h->dec.packet == nullptr) {
        Velkor::Infra::printDiagnostic(2, "%s:%d: malloc fail(%d)\n", __FILE__, __LINE__, int(sizeof(AVPacket)));
        // Once the handle exists, failures leave through FreeHandle so that the decoder state is
        // released along with it.
        FreeHandle(h);
        return nullptr;
    }
    const bool opened =
        h->dec.OpenCodec(HEVCDecoder_mutex, AV_CODEC_ID_HEVC, "hevc_get_buffer fail", [&](AVCodecContext* ctx) {
            ctx->pix_fmt = AV_PIX_FMT_YUV420P;
            // 2 selects slice threads and 1 frame threads; any other value allows both.
            const char* type = param->nThreadType == 2 ? "slice" : param->nThreadType == 1 ? "frame" : "frame+slice";
            av_opt_set(ctx, "thread_type", type, 0);
            av_opt_set_int(ctx, "threads", param->nThreadNum, 0);
            // Checksum SEI verification is the decoder's CRC check.
            ctx->err_recognition = param->nDecodeChecksum ? AV_EF_CRCCHECK : 0;
            h->temporalLayer = param->nTemporalLayer + 1;
        });
    if (!opened) {
        FreeHandle(h);
        return nullptr;
    }
    return h;
}

int Hevc_Dec_Decode(HEVC_DEC_HANDLE* h, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (h == nullptr || in == nullptr || out == nullptr) return -1;
    qxplay::LavcDecoder& dec = h->dec;
    // Comes before any new work, so the caller should be done with the previous picture before
    // calling again.
    dec.ready.ReleaseHandedOut();
    int result = 0;
    if (in->nLen > 0 && in->pData != nullptr) {
        // Input after a drain starts the decoder afresh.
        if (dec.draining) dec.Restart();
        // The decoder reads a little past the end of a packet: give it a padded copy.
        av_packet_unref(dec.packet);
        if (av_new_packet(dec.packet, in->nLen) < 0) return AVERROR(ENOMEM);
        std::memcpy(dec.packet->data, in->pData, in->nLen);
        // The caller's reference is registered before the packet is sent, since sending may
        // already lead to output.
        dec.binding.Submit(dec.ctx, in->pRef);
        const int ret = avcodec_send_packet(dec.ctx, dec.packet);
        av_packet_unref(dec.packet);
        result = dec.AfterSend(ret, in->nLen);
    } else {
        dec.SendEndOfStream();  // the end is told once; only collecting can fail here
        const int pumped = dec.ready.Pump(dec.ctx);
        // On this early return out is left unwritten, so the caller must check the result before
        // reading nIsUseful.
        if (pumped < 0) return pumped;
    }
    const bool got = dec.ready.Handout(dec.binding, out);
    out->nIsUseful = got ? 1 : 0;
    // Depends on the length alone: a null pData with a nonzero length also drains, but returns 0
    // when nothing is left.
    if (!got && in->nLen == 0) return kEmptyDrain;
    return result;
}

void Hevc_Dec_Close(HEVC_DEC_HANDLE* h)
{
    if (h == nullptr) return;
    FreeHandle(h);
}

}  // extern "C"
