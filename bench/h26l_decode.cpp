// Decodes H.26L streams made by the test writer (an intra frame, then P and B
// frames of random macroblocks of every kind with residuals, one B frame
// between references) at CIF and 4CIF with either interpolation set, and
// prints the frames per second of each.
//
// Usage: strovin_bench_h26l_decode [frames]  (default 300)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "H26LStreamWriter.h"
#include "decoders/H26LDec.h"

namespace {

struct Coded {
    std::vector<uint8_t> bytes;
    int kind;
};

std::vector<Coded> MakeStream(int w, int h, int flags, int frames)
{
    std::mt19937 rng(42);
    const int mbs = w * h / 256;
    std::vector<Coded> stream;
    h26lw::BitWriter intra;
    h26lw::WriteFlatIntraPicture(intra, w, h, rng);
    stream.push_back({h26lw::MakeFrame(flags, 0, intra), 0});
    for (int i = 1; i < frames; ++i) {
        const bool b = i % 2 == 0;
        h26lw::BitWriter bits;
        h26lw::WriteRandomPicture(bits, b ? 3 : 0, mbs, 26, rng);
        stream.push_back({h26lw::MakeFrame(flags, 26, bits), b ? 2 : 1});
    }
    return stream;
}

// Frames per second over the whole stream, best of three runs.
double Measure(int w, int h, const std::vector<Coded>& stream, int* decoded)
{
    const int arenaBytes = 14680064;
    std::unique_ptr<uint8_t[]> arena(new uint8_t[arenaBytes]);
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        H26LMemPool pool{};
        pool.slot[2] = {arena.get(), arenaBytes};
        std::vector<H26LInputParam> inputs(stream.size());
        for (size_t i = 0; i < stream.size(); ++i) {
            H26LFrameParam& f = inputs[i].frame;
            f.width = w;
            f.height = h;
            f.data = const_cast<uint8_t*>(stream[i].bytes.data());
            f.data_len = int(stream[i].bytes.size());
            f.frame_kind = stream[i].kind;
            f.b_frames = 1;
        }
        H26LOpenParam open{};
        open.ref_frames = 5;
        open.pool = &pool;
        open.first_frame = &inputs[0].frame;
        H26LImageContext* dec = H26L_Dec_Open(&open);
        if (dec == nullptr) return 0;
        *decoded = 0;
        const auto start = std::chrono::steady_clock::now();
        for (auto& in : inputs) {
            H26LOutputParam out{};
            if (H26L_Dec_Start(dec, &in, &out) == 2) ++*decoded;
        }
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = std::max(best, stream.size() / s);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    const struct {
        const char* name;
        int w, h;
    } sizes[] = {{"CIF", 352, 288}, {"4CIF", 704, 576}};
    for (const auto& size : sizes)
        for (int flags : {0, int(h26lw::FLAG_BICUBIC)}) {
            const std::vector<Coded> stream = MakeStream(size.w, size.h, flags, frames);
            int decoded = 0;
            const double fps = Measure(size.w, size.h, stream, &decoded);
            std::fprintf(stderr, "%-4s %dx%d %-8s %4d frames (%d decoded): %.1f frames/s\n", size.name, size.w, size.h,
                         flags ? "bicubic" : "two-tap", frames, decoded, fps);
        }
    return 0;
}
