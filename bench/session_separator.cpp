// The receive path of an interleaved RTSP connection: ffmpeg's RTP of a 720p
// H.264 stream framed as '$' packets, cut by the RTSP separator in 64 KB
// reads and reassembled into frames by the RTP stream decoder. Compares the
// copy strategy (each packet copied into its own frame) with the in-place
// strategy (packets handed out inside the receive buffer).
#include "MediaTools.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/StreamParser.h"
#include "StreamRuv/StreamSeparator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using MediaTools::Bytes;

const Bytes& Stream()
{
    static Bytes stream;
    if (!stream.empty())
        return stream;
    ::setenv("STROVIN_SOURCE_DIR", STROVIN_SOURCE_DIR, 0);
    ::setenv("STROVIN_BINARY_DIR", STROVIN_BINARY_DIR, 0);
    const MediaTools::RtpCapture capture = MediaTools::CaptureFfmpegRtp(
        MediaTools::FixtureDir("bench"), "bench_h264_720p",
        "-f lavfi -i testsrc2=size=1280x720:rate=25 -frames:v 250 -c:v libx264 -preset veryfast -b:v 4M -bf 0");
    for (const Bytes& p : capture.rtp) {
        stream.insert(stream.end(), {'$', 0, uint8_t(p.size() >> 8), uint8_t(p.size())});
        stream.insert(stream.end(), p.begin(), p.end());
    }
    const std::string tail = "OPTIONS * RTSP/1.0\r\nCSeq: 9\r\n\r\n";
    stream.insert(stream.end(), tail.begin(), tail.end());
    return stream;
}

void Receive(benchmark::State& state, bool inPlace)
{
    using namespace Velkor::StreamRuv;
    CPrintLog::instance()->setConsoleLog(false);
    const Bytes& stream = Stream();
    if (stream.size() < 1000) {
        state.SkipWithError("no packets: ffmpeg capture failed");
        return;
    }
    size_t frames = 0;
    for (auto _ : state) {
        CRtspSeparator sep;
        sep.setRecvStrategy(inPlace);
        Velkor::Memory::TSharedPtr<CStreamParser> dec = CStreamParser::Create(StreamType_RTP, StreamType_Raw_Frame);
        TFrameConfig config;
        config.enc_type = 1;
        config.pt = 96;
        dec->SetParam(config);
        frames = 0;
        for (size_t at = 0; at < stream.size();) {
            int room = 0;
            unsigned char* buf = sep.getBuffer(room);
            const size_t n = std::min({size_t(room), stream.size() - at, size_t(65536)});
            std::memcpy(buf, stream.data() + at, n);
            at += n;
            sep.separate(unsigned(n));
            int count = 0;
            IStreamSeparator::FrameEntry* entries = sep.getFrames(count);
            for (int i = 0; i < count; ++i)
                if (entries[i].channel == 0 && dec->Input(entries[i].frame) == 1000)
                    for (CMediaFrame f = dec->Output(); f.valid(); f = dec->Output())
                        ++frames;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
    state.counters["frames"] = double(frames);
}

void BM_ReceiveCopying(benchmark::State& state) { Receive(state, false); }
void BM_ReceiveInPlace(benchmark::State& state) { Receive(state, true); }

BENCHMARK(BM_ReceiveCopying)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiveInPlace)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
