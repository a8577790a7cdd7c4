// Decodes one MPEG-4 part 2 clip and one MJPEG clip (D1, made with ffmpeg when
// absent) with the engine's own decoders and with libavcodec, single-threaded,
// and prints both frame rates and their ratio for each.
//
// Usage: strovin_bench_own_video_decoders
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "BenchClips.h"
#include "RefFramePool.h"
#include "decoders/MjpegDec.h"
#include "decoders/Mpeg4Dec.h"

namespace {

using benchclips::ReadFile;
using benchclips::Units;
// These must agree with the size written into the ffmpeg command in Clip, since the pool and the
// MPEG-4 decoder are set up from them.
const int kWidth = 720, kHeight = 576;

// The clip is kept in the working directory and reused whenever it is not empty. Changed codecArgs
// therefore take effect only after the old file is deleted. A failed ffmpeg run gives an empty
// vector, which main detects.
std::vector<uint8_t> Clip(const std::string& name, const std::string& codecArgs)
{
    if (ReadFile(name).empty()) {
        const std::string make = "ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=720x576:rate=25 "
                                 "-frames:v 200 " + codecArgs + " " + name;
        if (std::system(make.c_str()) != 0) return {};
    }
    return ReadFile(name);
}

// A motion-JPEG stream cut at each start-of-image marker.
Units JpegUnits(const std::vector<uint8_t>& stream)
{
    Units units;
    size_t start = 0;
    // Starting at 2 steps over the marker that opens the stream, so no empty first unit is made.
    // With markers at 0 and 5000 in 9000 bytes, the units are [0, 5000) and [5000, 9000).
    // Entropy-coded JPEG data follows each 0xFF data byte with 0x00, so picture data does not
    // imitate the marker.
    for (size_t i = 2; i + 1 < stream.size(); ++i) {
        if (stream[i] == 0xFF && stream[i + 1] == 0xD8) {
            units.emplace_back(stream.begin() + long(start), stream.begin() + long(i));
            start = i;
        }
    }
    // The last picture has no marker after it and is added here. An empty stream also reaches this
    // line and yields one empty unit.
    units.emplace_back(stream.begin() + long(start), stream.end());
    return units;
}

// Creates and frees the decoder on every call, so setup and teardown are in the measured time, as
// they are for the engine's decoders.
int Libavcodec(AVCodecID id, const Units& units)
{
    const AVCodec* codec = avcodec_find_decoder(id);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    // Has to be set before avcodec_open2, which is where the threading is decided.
    ctx->thread_count = 1;
    avcodec_open2(ctx, codec, nullptr);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int pictures = 0;
    // One packet may give no picture or several, so this reads until the decoder reports that it
    // needs input or has ended.
    auto receive = [&] {
        while (avcodec_receive_frame(ctx, frame) == 0) {
            ++pictures;
            av_frame_unref(frame);
        }
    };
    for (const auto& unit : units) {
        // av_new_packet allocates the zeroed padding that libavcodec requires after the data,
        // which the unit's vector does not have. The copy counts in the measured time.
        av_new_packet(pkt, int(unit.size()));
        std::copy(unit.begin(), unit.end(), pkt->data);
        avcodec_send_packet(ctx, pkt);
        av_packet_unref(pkt);
        receive();
    }
    // A null packet starts draining, and the receive after it collects pictures the decoder was
    // still holding back.
    avcodec_send_packet(ctx, nullptr);
    receive();
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    return pictures;
}

// Feeds every unit in a fresh pool frame to `decode`; the pictures delivered.
template <typename Decode>
int FeedUnits(qxplay::CRefFramePool& pool, const Units& units, Decode decode)
{
    int pictures = 0;
    for (const auto& unit : units) {
        DEC_INPUT_PARAM in{};
        in.pRef = pool.GetRefFrame(nullptr, 1);
        in.pData = const_cast<uint8_t*>(unit.data());
        in.nLen = int(unit.size());
        in.nOutputFormat = 1;
        DEC_OUTPUT_PARAM out{};
        decode(&in, &out);
        // Adds 1 only when nIsUseful is exactly 1; a unit that delivers no picture, or any other
        // value, adds 0.
        pictures += out.nIsUseful == 1;
    }
    return pictures;
}

int OwnMpeg4(qxplay::CRefFramePool& pool, const Units& units)
{
    DEC_OPEN_PARAM open{kWidth, kHeight, 1};
    void* handle = MP4_Dec_Open(&open);
    const int pictures =
        FeedUnits(pool, units, [&](DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out) { MP4_Dec_Decode(handle, in, out); });
    MP4_Dec_Close(handle);
    return pictures;
}

int OwnMjpeg(qxplay::CRefFramePool& pool, const Units& units)
{
    MJPEG_DEC_STATE* state = MJPEG_Dec_Open(nullptr);
    const int pictures =
        FeedUnits(pool, units, [&](DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out) { MJPEG_Dec_Decode(state, in, out); });
    MJPEG_Dec_Close(state);
    return pictures;
}

template <typename Run>
double Seconds(Run run, int* pictures)
{
    // The picture count is stored before the clock is read again, so the whole run lies between
    // the two readings.
    const auto start = std::chrono::steady_clock::now();
    *pictures = run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Compare(const char* name, AVCodecID id, const Units& units, int (*own)(qxplay::CRefFramePool&, const Units&))
{
    // The pool is made once for all rounds, outside the timed calls, so its allocation does not
    // weigh on our side.
    qxplay::CRefFramePool pool;
    pool.Create();
    pool.Reset(kWidth, kHeight);
    int lavcPictures = 0, ownPictures = 0;
    // Larger than any real run, so the first round always replaces it.
    double lavc = 1e30, ours = 1e30;
    // Alternate the two so that a busy machine weighs on both alike.
    for (int round = 0; round < 5; ++round) {
        lavc = std::min(lavc, Seconds([&] { return Libavcodec(id, units); }, &lavcPictures));
        ours = std::min(ours, Seconds([&] { return own(pool, units); }, &ownPictures));
    }
    // Rates use the fastest of the five rounds: 200 pictures in a best time of 0.5 s give 400 fps.
    // The counts come from the last round.
    const double lavcFps = lavcPictures / lavc, ownFps = ownPictures / ours;
    std::printf("%s %dx%d: libavcodec %.1f fps (%d pictures), ours %.1f fps (%d pictures), ours/libavcodec %.2fx\n",
                name, kWidth, kHeight, lavcFps, lavcPictures, ownFps, ownPictures, ownFps / lavcFps);
}

}  // namespace

int main()
{
    MP4_Dec_Init(0);
    const Units mpeg4 = benchclips::SplitAccessUnits(Clip("own_bench_d1.m4v", "-c:v mpeg4 -q:v 4 -bf 0 -g 50 -flags +mv4 -f m4v"),
                                                     AV_CODEC_ID_MPEG4);
    const Units mjpeg = JpegUnits(Clip("own_bench_d1.mjpeg", "-c:v mjpeg -q:v 4 -pix_fmt yuvj420p -f mjpeg"));
    // JpegUnits never returns an empty list, so a missing MJPEG clip shows up as a single unit and
    // the test is for fewer than two.
    if (mpeg4.empty() || mjpeg.size() < 2) {
        std::fprintf(stderr, "could not make the clips with ffmpeg\n");
        return 1;
    }
    Compare("MPEG-4", AV_CODEC_ID_MPEG4, mpeg4, OwnMpeg4);
    Compare("MJPEG", AV_CODEC_ID_MJPEG, mjpeg, OwnMjpeg);
    return 0;
}
