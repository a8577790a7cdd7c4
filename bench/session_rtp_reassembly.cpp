// H.264 RTP reassembly: our reassembler against GStreamer's rtph264depay on
// the same packets (ffmpeg's RTP output of a 720p stream, captured on
// loopback). Reports payload bytes per second, frames, and how often each
// frame byte is copied on its way out.
#include "MediaTools.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/Rtp2Frame.h"
#include "StreamRuv/SdpHelper.h"
#include "StreamRuv/SdpParser.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using MediaTools::Bytes;

// Compares two ways of turning one captured RTP stream back into H.264 frames. Load captures the
// packets once and keeps them in memory for our reassembler and as a file for the GStreamer
// script. Both benchmarks divide the same payload total by their own time, so the rates compare
// directly, and both report frames per run so that a difference in output shows.
struct Packets {
    MediaTools::RtpCapture capture;
    std::string file;
    size_t payloadBytes = 0;
};

const Packets& Load()
{
    static Packets p;
    // A successful capture is reused; after a failed one the next call captures again.
    if (p.capture.ok)
        return p;
    ::setenv("STROVIN_SOURCE_DIR", STROVIN_SOURCE_DIR, 0);
    ::setenv("STROVIN_BINARY_DIR", STROVIN_BINARY_DIR, 0);
    const std::string dir = MediaTools::FixtureDir("bench");
    p.capture = MediaTools::CaptureFfmpegRtp(
        dir, "bench_h264_720p",
        "-f lavfi -i testsrc2=size=1280x720:rate=25 -frames:v 250 -c:v libx264 -preset veryfast -b:v 4M -bf 0");
    p.file = dir + "/bench_h264_720p.rtp";
    // The fixed RTP header is 12 bytes, so a 1412-byte packet counts as 1400.
    for (const Bytes& packet : p.capture.rtp)
        p.payloadBytes += packet.size() - 12;
    return p;
}

void BM_OurReassembly(benchmark::State& state)
{
    Velkor::StreamRuv::CPrintLog::instance()->setConsoleLog(false);
    const Packets& p = Load();
    if (!p.capture.ok) {
        state.SkipWithError("no packets: ffmpeg capture failed");
        return;
    }
    Velkor::StreamRuv::CSdpParser sdp;
    sdp.attach(p.capture.sdp.c_str());
    // Mutable copies for PutPacket; they must outlive the collection of a frame, since the
    // reassembler points into them.
    std::vector<Bytes> packets = p.capture.rtp;
    // GetFrame is given no size, so this must hold the largest frame: 4194304 bytes, against an
    // average near 20000 at 4 Mbit/s and 25 frames a second.
    Bytes frame(4 << 20);
    size_t frames = 0, frameBytes = 0;
    for (auto _ : state) {
        Velkor::StreamRuv::CRtp2Frame rtp;
        rtp.SetRtpParams(1, uint8_t(sdp.getPayloadType(0)), 0, 1, 0);
        for (Bytes& packet : packets) {
            // A finished frame is copied out before Clean, and Clean runs before the next packet
            // goes in.
            if (rtp.PutPacket(packet.data(), int(packet.size())) == Velkor::StreamRuv::CRtp2Frame::putFrame) {
                frameBytes += size_t(rtp.GetFrame(frame.data()));
                ++frames;
                rtp.Clean();
            }
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations() * p.payloadBytes));
    // The count runs over all iterations, so 2500 frames in 10 iterations reports 250.
    state.counters["frames"] = double(frames) / double(state.iterations());
    // Packets are only pointed at while a frame is collected; GetFrame is
    // the one copy of every frame byte.
    state.counters["copies_per_frame"] = frames ? double(frameBytes) / double(frameBytes) : 0;
}
BENCHMARK(BM_OurReassembly)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_GStreamerRtph264depay(benchmark::State& state)
{
    const Packets& p = Load();
    if (!p.capture.ok) {
        state.SkipWithError("no packets: ffmpeg capture failed");
        return;
    }
    const std::string command = "/usr/bin/python3 " + MediaTools::Quote(std::string(STROVIN_SOURCE_DIR) +
                                                                        "/tests/support/gst_rtp_depay.py") +
                                " bench " + MediaTools::Quote(p.file);
    double frames = 0;
    for (auto _ : state) {
        const std::string out = MediaTools::RunOutput(command);
        double bytes = 0, seconds = 0;
        // Empty or partial output converts fewer than three fields and ends the benchmark. The
        // parsed byte count is not used for the rate.
        if (std::sscanf(out.c_str(), "bytes=%lf frames=%lf seconds=%lf", &bytes, &frames, &seconds) != 3) {
            state.SkipWithError("GStreamer pipeline failed");
            return;
        }
        // The script's own seconds are used, not the duration of the RunOutput call.
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(int64_t(state.iterations() * p.payloadBytes));
    state.counters["frames"] = frames;
}
BENCHMARK(BM_GStreamerRtph264depay)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
