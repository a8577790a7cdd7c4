// Feeds arbitrary frames to the H.26L decoder. Input: one byte choosing the
// picture size, then frames, each a kind byte, a B-frame count byte, a 16-bit
// little-endian length and that many bytes (the frame with its 20-byte header).
#include "QuietLog.h"
#include "QuietStdout.h"
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "decoders/H26LDec.h"

namespace {

constexpr int kArenaBytes = 14680064;
constexpr int kSizes[4][2] = {{32, 32}, {64, 48}, {48, 64}, {176, 144}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    static std::unique_ptr<uint8_t[]> arena(new uint8_t[kArenaBytes]);
    const int w = kSizes[data[0] % 4][0], h = kSizes[data[0] % 4][1];
    size_t pos = 1;
    H26LImageContext* decoder = nullptr;
    H26LMemPool pool{};
    pool.slot[2].address = arena.get();
    pool.slot[2].size = kArenaBytes;
    for (int frames = 0; frames < 16 && pos + 4 <= size; ++frames) {
        const int kind = data[pos], bFrames = data[pos + 1];
        size_t len = size_t(data[pos + 2]) | size_t(data[pos + 3]) << 8;
        pos += 4;
        if (len > size - pos) len = size - pos;
        // The decoder keeps no pointer into a frame: a copy shows overreads.
        std::vector<uint8_t> frame(data + pos, data + pos + len);
        pos += len;
        H26LInputParam in{};
        in.frame.width = w;
        in.frame.height = h;
        in.frame.data = frame.data();
        in.frame.data_len = int(frame.size());
        in.frame.frame_kind = kind;
        in.frame.b_frames = bFrames;
        if (decoder == nullptr) {
            H26LOpenParam open{};
            open.ref_frames = 5;
            open.pool = &pool;
            open.first_frame = &in.frame;
            decoder = H26L_Dec_Open(&open);
            if (decoder == nullptr) return 0;
        }
        H26LOutputParam out{};
        H26L_Dec_Start(decoder, &in, &out);
    }
    if (decoder) H26L_Dec_Close(decoder);
    return 0;
}
