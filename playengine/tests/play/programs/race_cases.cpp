// Small cases a test runs as a child of its own, each built like the tests
// (under the thread sanitizer with the suppressions file in force):
//   release-exit   a thread gives pool frames back while main returns
//   ffmpeg-block   a block from FFmpeg's allocator, written on one thread of
//                  ours and read on another with nothing ordering the two
//   h264-beside    one thread decodes while another closes the same handle
//   h264-after     the same, the close ordered after the decode (a join)
//   openssl-store  an X509 store's lock used on one thread, the store freed
//                  on another with nothing ordering the two
// The racing cases hand a pointer over through a relaxed atomic, which the
// sanitizer takes for no order at all, so nothing runs at the same time for
// real and each race is there on every run. Each case prints "done" and
// ends with status 0 when nothing stopped it.
#include <openssl/x509_vfy.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "RefFrameReleases.h"
#include "decoders/H264Dec.h"

extern "C" {
#include <libavutil/mem.h>
}

namespace {

// Never destroyed: a thread left running may still read them at exit.
std::atomic<int>* const g_started = new std::atomic<int>(0);
std::atomic<void*>* const g_handed = new std::atomic<void*>(nullptr);

void* WaitRelaxed()
{
    void* p;
    while ((p = g_handed->load(std::memory_order_relaxed)) == nullptr) std::this_thread::yield();
    return p;
}

[[noreturn]] void Park()
{
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

int ReleaseExit()
{
    std::thread([] {
        int32_t state = 0;
        for (;;) {
            qxplay::RefFrameReleases::Release(&state);
            g_started->store(1, std::memory_order_release);
        }
    }).detach();
    while (g_started->load(std::memory_order_acquire) == 0) std::this_thread::yield();
    std::puts("done");
    return 0;  // the statics go while the thread still signals
}

int FfmpegBlock()
{
    std::thread([] {
        auto* block = static_cast<unsigned char*>(av_malloc(64));
        block[0] = 1;
        g_handed->store(block, std::memory_order_relaxed);
    }).detach();
    auto* block = static_cast<unsigned char*>(WaitRelaxed());
    std::printf("%d\n", block[0]);
    std::puts("done");
    return 0;
}

// Annex B units: a sequence and a picture parameter set's worth of bytes and
// a few slices; whether they decode does not matter, the queue runs anyway.
std::vector<uint8_t> Units()
{
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 8; ++i) {
        const uint8_t unit[] = {0, 0, 0, 1, uint8_t(i == 0 ? 0x67 : (i == 1 ? 0x68 : 0x65)), 0x42, 0x80, 0x1e, 0x88, 0x84};
        bytes.insert(bytes.end(), unit, unit + sizeof unit);
    }
    return bytes;
}

void DecodeSome(H264_DEC_HANDLE* h)
{
    std::vector<uint8_t> bytes = Units();
    DEC_INPUT_PARAM in{};
    in.pData = bytes.data();
    in.nLen = static_cast<int>(bytes.size());
    DEC_OUTPUT_PARAM out{};
    for (int i = 0; i < 4; ++i) H264_Dec_Decode(h, &in, &out);
}

int H264(bool beside)
{
    H264_DEC_OPEN_PARAM param{};
    param.nThreadNum = beside ? 1 : 2;
    H264_DEC_HANDLE* h = H264_Dec_Open(&param);
    if (h == nullptr) return 2;
    if (beside) {
        std::thread([h] {
            DecodeSome(h);
            g_handed->store(h, std::memory_order_relaxed);
            Park();  // never touches the handle again
        }).detach();
        WaitRelaxed();
    } else {
        std::thread([h] { DecodeSome(h); }).join();
    }
    H264_Dec_Close(h);
    std::puts("done");
    return 0;
}

int OpensslStore()
{
    // Made here, before the thread starts: what races is the store's lock,
    // used on the thread and freed here.
    X509_STORE* store = X509_STORE_new();
    if (store == nullptr) return 2;
    std::thread([store] {
        X509_STORE_lock(store);
        X509_STORE_unlock(store);
        g_handed->store(store, std::memory_order_relaxed);
        Park();
    }).detach();
    X509_STORE_free(static_cast<X509_STORE*>(WaitRelaxed()));
    std::puts("done");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* c = argc > 1 ? argv[1] : "";
    if (std::strcmp(c, "release-exit") == 0) return ReleaseExit();
    if (std::strcmp(c, "ffmpeg-block") == 0) return FfmpegBlock();
    if (std::strcmp(c, "h264-beside") == 0) return H264(true);
    if (std::strcmp(c, "h264-after") == 0) return H264(false);
    if (std::strcmp(c, "openssl-store") == 0) return OpensslStore();
    std::fprintf(stderr, "unknown case '%s'\n", c);
    return 2;
}
