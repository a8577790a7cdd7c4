#include "MediaFixtures.h"
#include "formats/WavStream.h"

#include <gtest/gtest.h>

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {

struct WavCase {
    const char* name;
    const char* args;
    int encodeType;
    int bits;
    uint32_t frameSize;
};

class WavCompare : public ::testing::TestWithParam<WavCase> {};

// ffprobe cuts WAV into packets of its own size; our rule is frames of a
// fixed size (4096 bytes, or the block align for IMA ADPCM) over exactly the
// bytes of the "data" chunk, so the bytes and their order must agree.
TEST_P(WavCompare, FramesCoverTheDataChunk)
{
    const WavCase& c = GetParam();
    const std::string path = Fixture(c.name, std::string("-f lavfi -i sine=frequency=440:sample_rate=8000 -t 1 ") + c.args);
    ASSERT_FALSE(path.empty());
    long probed = 0;
    for (const ProbePacket& p : Probe(path))
        probed += p.size;
    const Bytes file = ReadAll(path);

    CWavFile reader;
    ScanResult scan = ScanFile(&reader, path);
    ASSERT_FALSE(scan.frames.empty());
    long total = 0;
    for (size_t i = 0; i < scan.frames.size(); ++i) {
        const OwnedFrame& f = scan.frames[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(f.info.frameSeq, static_cast<int>(i + 1));
        EXPECT_EQ(f.info.encodeType, c.encodeType);
        EXPECT_EQ(f.info.bitsPerSample, c.bits);
        EXPECT_EQ(f.info.samplesPerSec, 8000);
        EXPECT_EQ(f.info.channels, 1);
        if (i + 1 < scan.frames.size()) {
            EXPECT_EQ(f.data.size(), c.frameSize);
        }
        // The index points at the frame's bytes in the file.
        ASSERT_LE(f.index.frameOffset + static_cast<int64_t>(f.data.size()), static_cast<int64_t>(file.size()));
        EXPECT_TRUE(std::equal(f.data.begin(), f.data.end(), file.begin() + f.index.frameOffset));
        total += static_cast<long>(f.data.size());
    }
    EXPECT_EQ(total, probed);
    const std::vector<OwnedFrame> back = ReadBack(&reader, scan.frames.size());
    ASSERT_EQ(back.size(), scan.frames.size());
    for (size_t i = 0; i < back.size(); ++i)
        EXPECT_EQ(back[i].data, scan.frames[i].data);
    const std::vector<OwnedFrame> streamed = StreamPass(17, file, 333);
    ASSERT_EQ(streamed.size(), scan.frames.size());
    for (size_t i = 0; i < streamed.size(); ++i)
        EXPECT_EQ(streamed[i].data, scan.frames[i].data);
}

INSTANTIATE_TEST_SUITE_P(Formats, WavCompare,
                         ::testing::Values(WavCase{"pcm16.wav", "-c:a pcm_s16le", 16, 16, 4096},
                                           // 24 bits are reported as 16; ffmpeg writes them with the
                                           // extensible tag, which has no encode type.
                                           WavCase{"pcm24.wav", "-c:a pcm_s24le", 0, 16, 4096},
                                           // G.711 tags keep encode type 0 in WAV.
                                           WavCase{"alaw.wav", "-c:a pcm_alaw", 0, 8, 4096},
                                           WavCase{"ima.wav", "-c:a adpcm_ima_wav", 9, 16, 1024}),
                         [](const ::testing::TestParamInfo<WavCase>& info) {
                             std::string n = info.param.name;
                             return n.substr(0, n.find('.'));
                         });

Bytes Wav(uint32_t dataSize, size_t present)
{
    Bytes b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
               0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a', uint8_t(dataSize),
               uint8_t(dataSize >> 8), uint8_t(dataSize >> 16), uint8_t(dataSize >> 24)};
    for (size_t i = 0; i < present; ++i)
        b.push_back(static_cast<unsigned char>(i));
    return b;
}

TEST(WavStream, DataChunkSizes)
{
    struct {
        uint32_t declared;
        size_t present;
        std::vector<size_t> sizes;
    } cases[] = {
        {10000, 10000, {4096, 4096, 1808}},
        {0, 5000, {}},
        {5000, 9000, {4096, 904}}, // bytes after the chunk are not cut
    };
    for (const auto& c : cases) {
        for (size_t block : {size_t(7), size_t(50000)}) {
            std::vector<OwnedFrame> frames = StreamPass(17, Wav(c.declared, c.present), block);
            std::vector<size_t> sizes;
            for (const OwnedFrame& f : frames)
                sizes.push_back(f.data.size());
            EXPECT_EQ(sizes, c.sizes) << c.declared << " in blocks of " << block;
        }
    }
}

} // namespace
