// What the talker's work thread spends on one 1024-byte capture block
// (64 ms at 8000 Hz): encode into the shared buffer, then pack in place.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "AudioTalk/AudioEncoder.h"
#include "AudioTalk/AudioPacker.h"
#include "KQCommon/MobileLog.h"

using namespace Velkor::KQCommon;

namespace {

std::vector<unsigned char> toneBlock()
{
    std::vector<unsigned char> block(1024);
    for (size_t i = 0; i < block.size() / 2; ++i) {
        const short s = short(20000 * std::sin(double(i) * 0.3));
        block[2 * i] = static_cast<unsigned char>(s & 0xFF);
        block[2 * i + 1] = static_cast<unsigned char>((s >> 8) & 0xFF);
    }
    return block;
}

void encodeAndPack(benchmark::State& state)
{
    setMobileLogLevel(0, "");  // the manager's lines are not what is measured
    __AENC_OPEN_PARAM param = {8000, 16, int(state.range(0))};
    void* encoder = CAudioEncoderManager::getAudioEncoder(&param);
    std::vector<unsigned char> block = toneBlock();
    QXAVAudioPacker packer;
    for (auto _ : state) {
        __AENC_INPUT_PARAM in = {block.data(), int(block.size())};
        __AENC_OUTPUT_PARAM out = {nullptr, 0, QXAVAudioPacker::kHeaderRoom};
        CAudioEncoderManager::encode(encoder, &in, &out);
        benchmark::DoNotOptimize(packer.pack(out.data, out.len, param.encodeType, 8000, 16, false));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(block.size()));
    CAudioEncoderManager::releaseAudioEncoder(encoder);
}

}  // namespace

BENCHMARK(encodeAndPack)->Arg(kEncodeG711A)->Arg(kEncodeG711U)->Arg(kEncodeRawPcm);
BENCHMARK_MAIN();
