// Pushes a stream into a play port in pieces the input chooses, and between
// the pushes clears, resets, steps, stops or closes the port. Input: one
// setup byte (bits 0-1 the open mode, bit 2 a decode callback, bit 3 a
// display callback, bits 4-5 the decoding thread count less one, bit 6 start
// paused), then operations, each a byte:
//   0-3  push: a 16-bit little-endian length and that many bytes
//   4    PLAY_ResetBuffer of the buffer the next byte names
//   5    PLAY_ResetSourceBuffer or PLAY_Flush (next byte)
//   6    PLAY_OneByOne, PLAY_Pause on or off, or PLAY_RefreshPlay (next byte)
//   7    PLAY_Stop and PLAY_Play again, or the port closed and opened again
// At the end the stream is flushed and played out (150 ms at most), and the
// port closed: the close waits for the port's threads, so every picture and
// callback of the input is over before the next input.
#include "QuietFfmpegLog.h"
#include "QuietLog.h"
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "play/PlayApi.h"

namespace {

std::atomic<unsigned> g_seen{0};

void OnDecoded(int, FRAME_DECODE_INFO* decode, FRAME_INFO_EX*, void*)
{
    // Touch what the port hands out: a wrong size or a freed plane shows.
    if (decode == nullptr) return;
    if (decode->nFrameType == PLAY_FRAME_AUDIO && decode->pPcm != nullptr && decode->nPcmLen > 0)
        g_seen += static_cast<const unsigned char*>(decode->pPcm)[decode->nPcmLen - 1];
    if (decode->nFrameType == PLAY_FRAME_VIDEO && decode->pPlane[0] != nullptr && decode->nStride[0] > 0 &&
        decode->nHeight[0] > 0 && decode->nWidth[0] > 0)
        g_seen += static_cast<const unsigned char*>(
            decode->pPlane[0])[static_cast<size_t>(decode->nStride[0]) * (decode->nHeight[0] - 1) + decode->nWidth[0] - 1];
}

// The port's end: its last frame played after the flush.
struct End {
    std::mutex lock;
    std::condition_variable came;
    bool ended = false;
};
End g_end;

void OnFileEnd(int, void*)
{
    std::lock_guard<std::mutex> guard(g_end.lock);
    g_end.ended = true;
    g_end.came.notify_all();
}

void OnDisplayed(int, char* data, int size, int, int, int, int, void*)
{
    if (data != nullptr && size > 0) g_seen += static_cast<unsigned char>(data[size - 1]);
}

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool more() const { return at < size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
};

bool Open(int port, uint8_t setup)
{
    PLAY_SetStreamOpenMode(port, setup & 1);
    if (PLAY_OpenStream(port, nullptr, 0, 256 * 1024) != 1) return false;
    if (setup & 4) PLAY_SetDecodeCallBack(port, &OnDecoded, nullptr);
    if (setup & 8) PLAY_SetDisplayCallBack(port, &OnDisplayed, nullptr);
    PLAY_SetFileEndCallBack(port, &OnFileEnd, nullptr);
    PLAY_SetDecodeThreadNum(port, 1 + (setup >> 4 & 3));
    if (setup & 64) PLAY_Pause(port, 1);
    PLAY_Play(port, nullptr);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    static const bool quiet = FuzzSupport::Quiet();
    (void)quiet;
    Reader in{data, size};
    const uint8_t setup = in.byte();
    unsigned int taken = 0;
    if (PLAY_GetFreePort(&taken) != 1) return 0;
    const int port = static_cast<int>(taken);
    bool open = Open(port, setup);
    bool paused = (setup & 64) != 0;
    while (in.more() && open) {
        const uint8_t op = in.byte() & 7;
        if (op < 4) {
            size_t length = in.byte();
            length |= static_cast<size_t>(in.byte()) << 8;
            if (length > in.size - in.at) length = in.size - in.at;
            std::vector<unsigned char> piece(data + in.at, data + in.at + length);
            in.at += length;
            PLAY_InputData(port, piece.empty() ? nullptr : piece.data(), static_cast<unsigned>(piece.size()));
            continue;
        }
        const uint8_t arg = in.byte();
        switch (op) {
        case 4: PLAY_ResetBuffer(port, 1 + arg % 4); break;
        case 5:
            if (arg & 1) PLAY_Flush(port);
            else PLAY_ResetSourceBuffer(port);
            break;
        case 6:
            if (arg % 3 == 0) PLAY_OneByOne(port);
            else if (arg % 3 == 1) PLAY_Pause(port, (paused = !paused) ? 1 : 0);
            else PLAY_RefreshPlay(port);
            break;
        default:
            if (arg & 1) {
                PLAY_Stop(port);
                PLAY_Play(port, nullptr);
            } else {
                PLAY_CloseStream(port);
                if (PLAY_GetFreePort(&taken) != 1) return 0;
                open = Open(static_cast<int>(taken), setup) && static_cast<int>(taken) == port;
                if (!open) PLAY_CloseStream(static_cast<int>(taken));
            }
            break;
        }
    }
    if (open) {
        // What was pushed is played out (for a while at most) before the
        // close, so the pictures reach the render line and the callbacks.
        {
            std::lock_guard<std::mutex> guard(g_end.lock);
            g_end.ended = false;
        }
        PLAY_Pause(port, 0);
        PLAY_Flush(port);
        std::unique_lock<std::mutex> guard(g_end.lock);
        g_end.came.wait_for(guard, std::chrono::milliseconds(150), [] { return g_end.ended; });
        guard.unlock();
        PLAY_CloseStream(port);
    }
    return 0;
}
