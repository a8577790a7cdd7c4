// Decodes one 1080p H.264 clip through the front end (cutting, queue, pool
// frames) and through a bare libavcodec send/receive loop, single-threaded and
// with 4 threads, and prints the front end's overhead ratio for each.
//
// Usage: strovin_bench_video_decode [clip.h264]  (made with ffmpeg when absent)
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

#include "RefFramePool.h"
#include "BenchClips.h"
#include "decoders/H264Dec.h"

namespace {

using benchclips::ReadFile;
using benchclips::Units;

// Measures what the H.264 front end costs on top of plain libavcodec. The clip is cut into access
// units once, and BareLoop and FrontEnd each decode the same units from memory, drain their
// delayed pictures and return a picture count. main keeps one decoder of each kind per thread
// count, times them in turn and prints the ratio of their best times. Because the decoders are
// reused, each Run has to leave its decoder ready for the next.
Units SplitAccessUnits(const std::vector<uint8_t>& stream)
{
    return benchclips::SplitAccessUnits(stream, AV_CODEC_ID_H264);
}

// Both decoders live across the timed runs, as a port's decoder lives across a
// stream: the runs measure decoding, not the first touch of picture memory.
class BareLoop {
public:
    explicit BareLoop(int threads)
    {
        const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
        m_ctx = avcodec_alloc_context3(codec);
        // The thread count has to be set before avcodec_open2, which sets up the threading.
        m_ctx->thread_count = threads;
        avcodec_open2(m_ctx, codec, nullptr);
        m_pkt = av_packet_alloc();
        m_frame = av_frame_alloc();
    }
    ~BareLoop()
    {
        av_frame_free(&m_frame);
        av_packet_free(&m_pkt);
        avcodec_free_context(&m_ctx);
    }
    int Run(const Units& units)
    {
        int pictures = 0;
        auto receive = [&] {
            // Takes pictures until libavcodec wants more input or reports the end of the stream;
            // one packet may yield none or several.
            while (avcodec_receive_frame(m_ctx, m_frame) == 0) {
                ++pictures;
                av_frame_unref(m_frame);
            }
        };
        for (const auto& unit : units) {
            // av_new_packet adds the zeroed padding that libavcodec's bitstream readers may read
            // past the data, which the unit's vector lacks.
            av_new_packet(m_pkt, int(unit.size()));
            std::copy(unit.begin(), unit.end(), m_pkt->data);
            avcodec_send_packet(m_ctx, m_pkt);
            // The decoder holds its own reference to what it still needs, so the packet can be
            // reused at once.
            av_packet_unref(m_pkt);
            receive();
        }
        // A null packet starts draining, which brings out pictures held back for B-frame
        // reordering or by frame threads.
        avcodec_send_packet(m_ctx, nullptr);
        receive();
        // After draining, the decoder refuses new packets until it is flushed; without this the
        // next Run would decode nothing.
        avcodec_flush_buffers(m_ctx);
        return pictures;
    }

private:
    AVCodecContext* m_ctx;
    AVPacket* m_pkt;
    AVFrame* m_frame;
};

class FrontEnd {
public:
    explicit FrontEnd(int threads)
    {
        m_pool.Create();
        m_pool.Reset(1920, 1080);
        H264_DEC_OPEN_PARAM param{};
        param.nThreadNum = threads;
        m_handle = H264_Dec_Open(&param);
    }
    // The body runs before the members are destroyed, so the decoder is closed while the pool
    // still exists.
    ~FrontEnd() { H264_Dec_Close(m_handle); }
    int Run(const Units& units)
    {
        int pictures = 0;
        for (const auto& unit : units) {
            DEC_INPUT_PARAM in{};
            // Every unit is offered a frame requested from the pool, whether or not its call
            // returns a picture.
            in.pRef = m_pool.GetRefFrame(nullptr, 1);
            in.pData = const_cast<uint8_t*>(unit.data());
            in.nLen = int(unit.size());
            in.nStreamMode = 1;
            // Zeroed for each call, so a result left from the previous unit cannot be counted
            // again.
            DEC_OUTPUT_PARAM out{};
            H264_Dec_Decode(m_handle, &in, &out);
            pictures += out.nIsUseful == 1;
        }
        // Null input asks for the pictures still held, one per call, until a call returns none.
        for (;;) {
            DEC_OUTPUT_PARAM out{};
            H264_Dec_Decode(m_handle, nullptr, &out);
            if (out.nIsUseful != 1) break;
            ++pictures;
        }
        return pictures;
    }

private:
    qxplay::CRefFramePool m_pool;
    H264_DEC_HANDLE* m_handle;
};

// Returns the shortest of the runs, but leaves the picture count of the last one. main passes 1
// repeat and takes the minimum over its own rounds.
template <typename Run>
double BestSeconds(Run run, int repeats, int* pictures)
{
    double best = 1e30;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        *pictures = run();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string clip = argc > 1 ? argv[1] : "video_bench_1080p.h264";
    // Only the default clip is generated, and an existing one is reused; a named file that cannot
    // be read ends in the access unit error below.
    if (argc <= 1 && ReadFile(clip).empty()) {
        const std::string make = "ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=1920x1080:rate=25 "
                                 "-frames:v 120 -c:v libx264 -preset veryfast -profile:v main -bf 3 -pix_fmt yuv420p "
                                 "-f h264 " + clip;
        if (std::system(make.c_str()) != 0) {
            std::fprintf(stderr, "could not make %s with ffmpeg\n", clip.c_str());
            return 1;
        }
    }
    const Units units = SplitAccessUnits(ReadFile(clip));
    if (units.empty()) {
        std::fprintf(stderr, "no access units in %s\n", clip.c_str());
        return 1;
    }
    std::printf("%s: %zu access units\n", clip.c_str(), units.size());
    for (int threads : {1, 4}) {
        int barePictures = 0, ourPictures = 0;
        BareLoop bareLoop(threads);
        FrontEnd frontEnd(threads);
        // Alternate the two so that a busy machine weighs on both alike.
        double bare = 1e30, ours = 1e30;
        for (int round = 0; round < 5; ++round) {
            bare = std::min(bare, BestSeconds([&] { return bareLoop.Run(units); }, 1, &barePictures));
            ours = std::min(ours, BestSeconds([&] { return frontEnd.Run(units); }, 1, &ourPictures));
        }
        // An overhead above 1 means the front end is slower: 1.05 s against 1.00 s prints 1.050.
        std::printf("threads %d: bare libavcodec %.3f s (%d pictures), front end %.3f s (%d pictures), overhead %.3f\n",
                    threads, bare, barePictures, ours, ourPictures, ours / bare);
    }
    return 0;
}
