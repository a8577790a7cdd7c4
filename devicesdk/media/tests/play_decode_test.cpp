// Live view of ffmpeg's streams through the stand-in device: the session
// set-up and media sub-link of a newer device, payloads reaching the data
// callback and the save file byte for byte, and decoded by the play engine
// to ffmpeg's own picture digests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "LiveViewSupport.h"
#include "PlayTestSupport.h"

using devsdktest::FakeDevice;
using devsdktest::mediaPacket;
using devsdktest::waitFor;
using mediatest::Collected;
using mediatest::g_startError;
using mediatest::startView;

class LiveViewStreams : public ::testing::TestWithParam<bool> {};

TEST_P(LiveViewStreams, PayloadsReachTheCallbackAndTheFileAndDecodeAsFfmpegDoes)
{
    const std::string path = mediatest::StreamFile(GetParam());
    const std::string file = mediatest::ReadFile(path);
    ASSERT_GT(file.size(), 10000u) << "ffmpeg could not make " << path;
    const std::vector<std::string> expected = mediatest::FrameMd5(path);
    ASSERT_EQ(50u, expected.size());

    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    FakeDevice media;
    Collected c;
    std::string start;
    // The first packet answers the start without a payload.
    const long handle = startView(d, media, c, mediaPacket(0, ""), &start);
    ASSERT_NE(0, handle) << std::hex << g_startError;
    EXPECT_NE(std::string::npos, start.find("channel:0\r\nstate:1\r\nConnectionID:5\r\nstream:0")) << start;
    const std::string saved = mediatest::BuildDir() + "/saved_" + (GetParam() ? "ps" : "ts");
    ASSERT_EQ(0, d.realPlay().StartSaveRealData(handle, saved.c_str()));

    // Device-sized packets of uneven length.
    for (size_t at = 0, n = 1; at < file.size(); at += n, n = 1 + (n * 7919) % 9000)
        ASSERT_TRUE(media.sendBytes(mediaPacket(0, file.substr(at, n))));
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> guard(c.lock);
        return c.bytes.size() >= file.size();
    }));
    ASSERT_EQ(0, d.realPlay().StopSaveRealData(handle));
    {
        std::lock_guard<std::mutex> guard(c.lock);
        EXPECT_TRUE(c.bytes == file) << "callback bytes differ from the file";
    }
    EXPECT_EQ(0, system(("cmp -s '" + saved + "' '" + path + "'").c_str()));

    ASSERT_EQ(0, d.realPlay().StopRealPlay(handle));
    EXPECT_NE(std::string::npos, devsdktest::nextTextRequest(d.fake).find("state:0"));
    EXPECT_EQ(static_cast<int>(0x80000004), d.realPlay().StopRealPlay(handle));

    // What the callback received, pushed into a play port, decodes to ffmpeg's pictures.
    playtest::TakenPort port;
    ASSERT_GE(port.p, 0);
    playtest::Received received;
    ASSERT_EQ(1, PLAY_SetStreamOpenMode(port.p, 1));
    ASSERT_EQ(1, PLAY_OpenStream(port.p, nullptr, 0, 4 * 1024 * 1024));
    ASSERT_EQ(1, PLAY_SetDecCallBackEx(port.p, &playtest::OnDecode, &received));
    ASSERT_EQ(1, PLAY_SetFileEndCallBack(port.p, &playtest::OnFileEnd, &received));
    ASSERT_EQ(1, PLAY_Play(port.p, nullptr));
    ASSERT_TRUE(playtest::PushAll(port.p, std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()), 65536));
    ASSERT_EQ(1, PLAY_Flush(port.p));
    EXPECT_TRUE(received.WaitFor([](playtest::Received& r) { return r.fileEnds == 1; }, 60));
    {
        std::lock_guard<std::mutex> guard(received.lock);
        EXPECT_EQ(expected, received.pictureMd5);
        EXPECT_GT(received.audioBytes, 0u);
    }
    PLAY_Stop(port.p);
    PLAY_CloseStream(port.p);
}

INSTANTIATE_TEST_SUITE_P(TransportAndProgramStream, LiveViewStreams, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "PS" : "TS"; });
