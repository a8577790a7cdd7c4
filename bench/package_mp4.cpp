// MP4 writing of a 1080p H.264+AAC transport stream: the stream is parsed
// into frames once and held in memory, then written through SG_* into an
// in-memory file; against it, `ffmpeg -c copy -f mp4` of the same stream.
// Counters give throughput (source bytes per second), CPU seconds and peak
// resident memory (ffmpeg's from the children's usage).
#include "StreamPackage/StreamPackageApi.h"
#include "StreamParser/StreamParserApi.h"

#include "ResourceUsage.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char kInput[] = "package_mp4_input.ts";
const char kSource[] = "-f lavfi -i testsrc2=size=1920x1080:rate=25 -f lavfi -i sine=r=48000 -t 60 -c:v libx264 "
                       "-preset ultrafast -g 50 -bf 0 -b:v 6M -c:a aac -pes_payload_size 0 -f mpegts";

struct Frame {
    SGFrameInfo info;
    std::vector<unsigned char> data;
};

struct Input {
    size_t bytes = 0;
    std::vector<Frame> frames;
};

const Input& Load()
{
    static Input input;
    if (!input.frames.empty())
        return input;
    std::ifstream probe(kInput, std::ios::binary);
    if (!probe.good()) {
        const std::string make = std::string("ffmpeg -nostdin -y -loglevel error ") + kSource + " " + kInput;
        if (std::system(make.c_str()) != 0)
            return input;
        probe = std::ifstream(kInput, std::ios::binary);
    }
    std::vector<unsigned char> ts((std::istreambuf_iterator<char>(probe)), std::istreambuf_iterator<char>());
    input.bytes = ts.size();
    const intptr_t parser = SP_CreateStreamParserEx(12, 0);
    auto pull = [&] {
        SP_FRAME_INFO f;
        while (std::memset(&f, 0, sizeof(f)), SP_GetOneFrame(parser, &f) == 0) {
            Frame out;
            out.data.assign(f.frameData, f.frameData + f.frameDataLen);
            std::memset(&out.info, 0, sizeof(out.info));
            out.info.dwSize = sizeof(out.info);
            out.info.nFrameType = static_cast<uint32_t>(f.frameType);
            out.info.nFrameSubType = static_cast<uint32_t>(f.frameSubType);
            out.info.nEncodeType = static_cast<uint32_t>(f.encodeType);
            out.info.nWidth = static_cast<uint32_t>(f.width);
            out.info.nHeight = static_cast<uint32_t>(f.height);
            out.info.nFrameRate = 25;
            out.info.nSampleRate = static_cast<uint32_t>(f.samplesPerSec);
            out.info.nChannels = static_cast<uint32_t>(f.channels);
            out.info.nBitsPerSample = 16;
            input.frames.push_back(std::move(out));
        }
    };
    for (size_t at = 0; at < ts.size(); at += 65536) {
        SP_ParseData(parser, ts.data() + at, static_cast<int>(std::min<size_t>(65536, ts.size() - at)));
        pull();
    }
    SP_FlushBuffer(parser);
    pull();
    SP_Destroy(parser);
    for (Frame& f : input.frames) {
        f.info.pData = f.data.data();
        f.info.nDataLen = static_cast<uint32_t>(f.data.size());
    }
    return input;
}

struct MemoryFile {
    std::vector<unsigned char> bytes;
    static void OnData(SGOutputData* out, void* user)
    {
        auto& file = static_cast<MemoryFile*>(user)->bytes;
        const size_t end = static_cast<size_t>(out->llOffset) + out->nDataLen;
        if (file.size() < end)
            file.resize(end);
        std::memcpy(file.data() + out->llOffset, out->pData, out->nDataLen);
    }
};

void BM_OurMp4Writer(benchmark::State& state)
{
    const Input& input = Load();
    if (input.frames.empty()) {
        state.SkipWithError("no input");
        return;
    }
    const double cpu0 = CpuSeconds(RUSAGE_SELF);
    size_t written = 0;
    for (auto _ : state) {
        MemoryFile file;
        file.bytes.reserve(input.bytes + (1 << 20));
        SGCreateParam param;
        std::memset(&param, 0, sizeof(param));
        param.pUserData = &file;
        param.pfnDataCallback = &MemoryFile::OnData;
        void* handle = SG_CreateHandle(0, &param);
        SG_CreateHeader(handle, nullptr);
        for (const Frame& f : input.frames) {
            SGFrameInfo frame = f.info;
            SG_InputFrame(handle, &frame);
        }
        SG_CreateTailer(handle, nullptr);
        SG_DestroyHandle(handle);
        written = file.bytes.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.bytes));
    state.counters["cpu_s_per_file"] = (CpuSeconds(RUSAGE_SELF) - cpu0) / static_cast<double>(state.iterations());
    state.counters["peak_rss_KiB"] = static_cast<double>(PeakKiB(RUSAGE_SELF));
    state.counters["mp4_bytes"] = static_cast<double>(written);
}

void BM_FfmpegCopy(benchmark::State& state)
{
    const Input& input = Load();
    if (input.frames.empty()) {
        state.SkipWithError("no input");
        return;
    }
    const double cpu0 = CpuSeconds(RUSAGE_CHILDREN);
    const std::string command = std::string("ffmpeg -nostdin -y -v error -i ") + kInput + " -c copy -f mp4 package_mp4_ffmpeg.mp4";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("ffmpeg failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.bytes));
    state.counters["cpu_s_per_file"] = (CpuSeconds(RUSAGE_CHILDREN) - cpu0) / static_cast<double>(state.iterations());
    state.counters["peak_rss_KiB"] = static_cast<double>(PeakKiB(RUSAGE_CHILDREN));
}

} // namespace

BENCHMARK(BM_OurMp4Writer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FfmpegCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
