// WAV: headers read back by soxi and ffprobe; the formats a file declares.

#include "WriterFixture.h"

#include <gtest/gtest.h>

using namespace PackageTest;

namespace {

// Feeds a WAV writer sound in two codings, or none, then checks the sizes stored in its header and
// what soxi and ffprobe read from the saved file. Each case also offers frames the writer must
// refuse with 3: sound before the header, a picture, and AAC. Header fields are little-endian, so
// they are put together byte by byte, whatever the host's byte order.
uint32_t Le32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

struct WavCase {
    const char* name;
    uint32_t encodeType;
    size_t frames;
    size_t dataSize;
    const char* soxEncoding;
    const char* codec;
};

} // namespace

TEST(WavPacket, FinalSizesAndFormat)
{
    // The first frame of a file only fixes its format and is not written.
    const WavCase cases[] = {
        {"pcm", 16, 3, 640, "Signed Integer PCM", "pcm_s16le"},
        {"alaw", 14, 3, 640, "A-law", "pcm_alaw"},
        {"empty", 16, 0, 0, nullptr, nullptr},
    };
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.name);
        FileWriter w(16, false);
        void* handle = w.handle;
        Bytes samples = Filler(320), video = Filler(10);
        SGFrameInfo early = Audio(16, 8000, 1, 0, samples);
        EXPECT_EQ(SG_InputFrame(handle, &early), 3) << "before the header";
        EXPECT_EQ(SG_CreateHeader(handle, nullptr), 0);
        for (size_t i = 0; i < c.frames; ++i) {
            SGFrameInfo frame = Audio(c.encodeType, 8000, 1, 0, samples);
            EXPECT_EQ(SG_InputFrame(handle, &frame), 0);
        }
        SGFrameInfo picture = Video(0, video);
        EXPECT_EQ(SG_InputFrame(handle, &picture), 3);
        SGFrameInfo aac = Audio(26, 8000, 1, 0, samples);
        EXPECT_EQ(SG_InputFrame(handle, &aac), 3); // a coding WAV does not carry: refused, nothing written
        const Bytes& bytes = w.Finish();
        // Refused frames would show up here as extra bytes. It is an ASSERT because the reads at
        // offsets 4 and 40 need a whole 44-byte header.
        ASSERT_EQ(bytes.size(), 44 + c.dataSize);
        EXPECT_EQ(Le32(bytes, 4), 36 + c.dataSize);
        EXPECT_EQ(Le32(bytes, 40), c.dataSize);
        // The empty case has null strings, which must not reach std::string below.
        if (!c.codec)
            continue;
        const std::string path = SaveTemp(std::string("out_wav_") + c.name + ".wav", bytes);
        EXPECT_EQ(RunCommand("soxi -V1 -e '" + path + "'"), std::string(c.soxEncoding) + "\n");
        // 640 bytes are 320 samples of 16-bit PCM, but 640 of one-byte A-law.
        EXPECT_EQ(RunCommand("soxi -V1 -s '" + path + "'"), c.encodeType == 16 ? "320\n" : "640\n");
        EXPECT_EQ(RunCommand("ffprobe -v error -show_entries stream=codec_name,sample_rate,channels -of csv=p=0 '" +
                             path + "'"),
                  std::string(c.codec) + ",8000,1\n");
    }
}
