// Sound of files opened by path: the decode callback receives as many samples
// of the file's own channel count as ffmpeg decodes from the same file.
#include <gtest/gtest.h>

#include "FileSourceTestSupport.h"

using namespace filetest;

namespace {

struct SoundCase {
    const char* name;
    const char* audioArgs;
    int rate, channels;
    int frameSamples;  // samples per channel of one coded frame
};

class FileSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(FileSound, DecodedSamplesMatchFfmpeg)
{
    const SoundCase& c = GetParam();
    const std::string path = videotest::MakeStream(
        c.name, "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=" +
                    std::to_string(c.rate) + " -t 2 -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -ac " +
                    std::to_string(c.channels) + " " + c.audioArgs);
    const size_t reference =
        videotest::RunCommand("ffmpeg -nostdin -loglevel error -i " + path + " -map 0:a -f s16le -").size();
    ASSERT_GT(reference, 0u) << "ffmpeg decoded no sound from " << path;

    FileEvents events;
    const int port = OpenFilePort(path, events);
    ASSERT_GE(port, 101);
    ASSERT_EQ(PLAY_Play(port, reinterpret_cast<void*>(-1)), 1);
    EXPECT_TRUE(events.received.WaitFor([](playtest::Received& r) { return r.fileEnds >= 1; }, 120));
    // Decoders differ by their priming and the first and last frames; the
    // last sound block may follow the end report.
    const double slack = 4 * 2.0 * c.channels * c.frameSamples;
    events.received.WaitFor([&](playtest::Received& r) { return r.audioBytes + slack >= reference; }, 30);
    {
        std::lock_guard<std::mutex> guard(events.received.lock);
        EXPECT_NEAR(double(events.received.audioBytes), double(reference), slack);
    }
    EXPECT_EQ(PLAY_CloseFile(port), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileSound,
    ::testing::Values(SoundCase{"sound_mp3.mkv", "-c:a libmp3lame -b:a 128k -f matroska", 44100, 2, 1152},
                      SoundCase{"sound_mp3_mono.mkv", "-c:a libmp3lame -b:a 64k -f matroska", 22050, 1, 576},
                      SoundCase{"sound_mp3.avi", "-c:a libmp3lame -b:a 128k -f avi", 44100, 2, 1152},
                      SoundCase{"sound_mp3.ts", "-c:a libmp3lame -b:a 128k -f mpegts", 44100, 2, 1152},
                      SoundCase{"sound_aac_mono.mp4", "-c:a aac -b:a 64k -f mp4", 48000, 1, 1024},
                      SoundCase{"sound_aac_stereo.mp4", "-c:a aac -b:a 96k -f mp4", 44100, 2, 1024}),
    [](const ::testing::TestParamInfo<SoundCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == '.') ch = '_';
        return name;
    });

}  // namespace
