// A 1080p H.264 + G.711 A-law stream (AVI: ffmpeg's transport streams do
// not carry G.711) held in memory, put through "StreamToFile" from
// "UNKNOWN" to "MP4" in 64 KiB pieces, the file kept in memory; against it,
// `ffmpeg -c:v copy -c:a aac` of the same stream. Counters give throughput
// (source bytes per second), CPU seconds and peak resident memory (ffmpeg's
// from the children's usage).
#include "StreamConvertor/StreamConvertorComponent.h"

#include "Component/ComPtr.h"

#include "ResourceUsage.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char kInput[] = "convert_mp4_input.avi";
const char kSource[] = "-f lavfi -i testsrc2=size=1920x1080:rate=25 -f lavfi -i sine=r=8000 -t 60 -c:v libx264 "
                       "-preset ultrafast -g 50 -bf 0 -b:v 6M -c:a pcm_alaw -f avi";

const std::vector<unsigned char>& Load()
{
    static std::vector<unsigned char> input;
    if (!input.empty())
        return input;
    std::ifstream probe(kInput, std::ios::binary);
    if (!probe.good()) {
        const std::string make = std::string("ffmpeg -nostdin -y -loglevel error ") + kSource + " " + kInput;
        if (std::system(make.c_str()) != 0)
            return input;
        probe = std::ifstream(kInput, std::ios::binary);
    }
    input.assign(std::istreambuf_iterator<char>(probe), std::istreambuf_iterator<char>());
    return input;
}

struct MemoryFile {
    std::vector<unsigned char> bytes;
    bool Write(Velkor::StreamConvertor::ConvertorProperties& where, Velkor::StreamConvertor::IStreamConvertorData& data)
    {
        const size_t at = static_cast<size_t>(where["fileoffset"]);
        if (bytes.size() < at + data.getLen())
            bytes.resize(at + data.getLen());
        std::memcpy(bytes.data() + at, data.getBuffer(), data.getLen());
        return true;
    }
};

void BM_OurStreamToFile(benchmark::State& state)
{
    using namespace Velkor::StreamConvertor;
    const std::vector<unsigned char>& input = Load();
    if (input.empty()) {
        state.SkipWithError("no input");
        return;
    }
    initStreamConvertorComponentLibrary();
    const double cpu0 = CpuSeconds(RUSAGE_SELF);
    size_t written = 0;
    for (auto _ : state) {
        MemoryFile file;
        file.bytes.reserve(input.size() + (1 << 20));
        Velkor::Component::TComPtr<IStreamToFile> object = Velkor::Component::createComponentObject<IStreamToFile>(
            "UNKNOWN", "MP4", Velkor::Component::ClassID::local, Velkor::Component::ServerInfo::none);
        if (!object || !object->open(ConvertorDataProc(&MemoryFile::Write, &file))) {
            state.SkipWithError("no conversion");
            return;
        }
        for (size_t at = 0; at < input.size(); at += 65536)
            object->put(input.data() + at, static_cast<unsigned>(std::min<size_t>(65536, input.size() - at)));
        object->close();
        written = file.bytes.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
    state.counters["cpu_s_per_file"] = (CpuSeconds(RUSAGE_SELF) - cpu0) / static_cast<double>(state.iterations());
    state.counters["peak_rss_KiB"] = static_cast<double>(PeakKiB(RUSAGE_SELF));
    state.counters["mp4_bytes"] = static_cast<double>(written);
}

void BM_FfmpegCopyVideoEncodeAac(benchmark::State& state)
{
    const std::vector<unsigned char>& input = Load();
    if (input.empty()) {
        state.SkipWithError("no input");
        return;
    }
    const double cpu0 = CpuSeconds(RUSAGE_CHILDREN);
    const std::string command =
        std::string("ffmpeg -nostdin -y -v error -i ") + kInput + " -c:v copy -c:a aac convert_mp4_ffmpeg.mp4";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("ffmpeg failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
    state.counters["cpu_s_per_file"] = (CpuSeconds(RUSAGE_CHILDREN) - cpu0) / static_cast<double>(state.iterations());
    state.counters["peak_rss_KiB"] = static_cast<double>(PeakKiB(RUSAGE_CHILDREN));
}

} // namespace

BENCHMARK(BM_OurStreamToFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FfmpegCopyVideoEncodeAac)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
