#include "LavcDecoder.h"

#include <cstdio>

#include "Infra/ConsoleLog.h"

namespace qxplay {

// FFmpeg's whole teardown of a context, and nothing of ours around it: its
// frame threads end inside, so this is the one frame of ours the thread
// sanitizer sees on FFmpeg's own side of that teardown (tests/support/tsan.supp).
// Kept out of line and out of tail position so that the frame stays on the
// stack; the close's other work (the picture queue, the pool frames not
// taken) happens outside it, where a race of ours with the close is seen.
namespace {
__attribute__((noinline)) void LavcFreeContextAlone(AVCodecContext** ctx)
{
    avcodec_free_context(ctx);
    asm volatile("" ::: "memory");
}
}  // namespace

bool LavcDecoder::OpenCodec(std::mutex& lock, AVCodecID id, const char* bufferFailText,
                            const std::function<void(AVCodecContext*)>& configure)
{
    std::lock_guard<std::mutex> guard(lock);
    codec = avcodec_find_decoder(id);
    if (codec == nullptr) {
        Velkor::Infra::printDiagnostic(2, "Codec not found decoder\n");
    } else if ((ctx = avcodec_alloc_context3(codec)) == nullptr) {
        Velkor::Infra::printDiagnostic(2, "Could not allocate video codec context\n");
    }
    if (ctx != nullptr) {
        binding.Attach(ctx, bufferFailText);
        configure(ctx);
        if (avcodec_open2(ctx, codec, nullptr) < 0) {
            Velkor::Infra::printDiagnostic(2, "Could not open codec\n");
            LavcFreeContextAlone(&ctx);
        }
    }
    return ctx != nullptr;
}

void LavcDecoder::Free(std::mutex& lock)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        ready.Clear();
        binding.BeforeContextFree(ctx);
        LavcFreeContextAlone(&ctx);
        binding.ReleaseUntaken();  // lets the decoder's pool frames go
    }
    av_packet_free(&packet);
}

void LavcDecoder::Restart()
{
    binding.FfmpegHandsBack();  // the flush frees what the frame threads made
    avcodec_flush_buffers(ctx);
    binding.ReleaseUntaken();
    draining = false;
}

int LavcDecoder::AfterSend(int sent, int consumed)
{
    // Without frame threading a packet that started no picture is known at once.
    if (ctx->active_thread_type != FF_THREAD_FRAME) binding.ReleaseUntaken();
    int result = sent < 0 ? sent : consumed;
    const int pumped = ready.Pump(ctx);
    if (sent >= 0 && pumped < 0) result = pumped;
    return result;
}

int LavcDecoder::SendEndOfStream()
{
    binding.Submit(ctx, nullptr);
    if (draining) return 0;
    const int ret = avcodec_send_packet(ctx, nullptr);
    draining = true;
    binding.ReleaseUntaken();
    return ret;
}

}  // namespace qxplay
