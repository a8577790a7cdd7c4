// A transport stream that lost one video packet on the way, pushed into a
// port: the parser marks the frame the loss cut, and the port still decodes
// that frame and every one after it, as a decoder conceals a gap better than
// a dropped frame would (a dropped frame would break every later picture of
// its group, and a recording would lose them).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../video/VideoTestSupport.h"
#include "PlayTestSupport.h"

using namespace playtest;

namespace {

const std::string kPictures =
    "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 -t 2 "
    "-pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -c:a mp2 -f mpegts";

const int kVideoPid = 0x100;  // ffmpeg's first elementary stream

// The offsets of the video packets that carry payload but begin no PES packet.
std::vector<size_t> VideoContinuations(const std::vector<uint8_t>& ts)
{
    std::vector<size_t> at;
    for (size_t i = 0; i + 188 <= ts.size(); i += 188) {
        const int pid = ((ts[i + 1] & 0x1F) << 8) | ts[i + 2];
        if (ts[i] == 0x47 && pid == kVideoPid && !(ts[i + 1] & 0x40) && (ts[i + 3] & 0x10)) at.push_back(i);
    }
    return at;
}

size_t PicturesOf(std::vector<uint8_t>& bytes)
{
    TakenPort taken;
    Received received;
    EXPECT_EQ(PLAY_SetStreamOpenMode(taken.p, PLAY_STREAM_FILE_STREAM), 1);
    EXPECT_EQ(PLAY_OpenStream(taken.p, nullptr, 0, 4 * 1024 * 1024), 1);
    EXPECT_EQ(PLAY_SetDecCallBackEx(taken.p, &OnDecode, &received), 1);
    EXPECT_EQ(PLAY_SetFileEndCallBack(taken.p, &OnFileEnd, &received), 1);
    EXPECT_EQ(PLAY_Play(taken.p, nullptr), 1);
    EXPECT_TRUE(PushAll(taken.p, bytes, 4096));
    EXPECT_EQ(PLAY_Flush(taken.p), 1);
    EXPECT_TRUE(received.WaitFor([](Received& r) { return r.fileEnds == 1; }, 60));
    PLAY_Stop(taken.p);
    EXPECT_EQ(PLAY_CloseStream(taken.p), 1);
    std::lock_guard<std::mutex> guard(received.lock);
    return received.pictureMd5.size();
}

TEST(PlayLostPacket, TheFrameALossCutAndThoseAfterItAreStillDecoded)
{
    std::vector<uint8_t> clean = videotest::ReadFile(videotest::MakeStream("lost_packet.ts", kPictures));
    ASSERT_FALSE(clean.empty());
    const std::vector<size_t> video = VideoContinuations(clean);
    ASSERT_GT(video.size(), 30u);
    ASSERT_EQ(PicturesOf(clean), 50u);

    // In the first picture, and in a picture in the middle of a group, so that
    // the later pictures of the group depend on the damaged one. ffmpeg, given
    // the same file, says how many pictures can be had from it.
    for (size_t at : {video[2], video[video.size() / 3]}) {
        SCOPED_TRACE(at);
        std::vector<uint8_t> bytes = clean;
        bytes.erase(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 188);
        const std::string path = videotest::BinaryDir() + "/video_fixture_lost_packet_" + std::to_string(at) + ".ts";
        FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
        std::fclose(out);
        const size_t ffmpegPictures = videotest::FrameMd5(path).size();
        EXPECT_GE(PicturesOf(bytes), ffmpegPictures);
    }
}

}  // namespace
