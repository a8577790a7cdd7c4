// Containers no stream parser reads (MP4, Matroska: files only), made by
// ffmpeg: pushed into a port they are refused, from the push whose bytes
// make the type known, however the bytes are cut, and the port's last error
// says why; played from their files they play, and neither use writes a
// line on standard error at the console's default level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../video/VideoTestSupport.h"
#include "Infra/ConsoleLog.h"
#include "PlayTestSupport.h"

using namespace playtest;

namespace {

const std::string kPictures =
    "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 -t 2 "
    "-pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -c:a aac -b:a 64k ";

struct Container {
    const char* name;
    const char* format;
};
const Container kFileOnly[] = {{"pushed_type.mp4", "mp4"}, {"pushed_type.mkv", "matroska"}};

std::string MakeContainer(const Container& c)
{
    return videotest::MakeStream(c.name, kPictures + "-f " + c.format);
}

// What a use of the library wrote on standard error is only judged at the
// console's default level: a developer's STROVIN_LOG_LEVEL may ask for more.
bool AtDefaultConsoleLevel() { return Velkor::Infra::consoleLogLevel() == 3; }

struct StreamPort {
    TakenPort taken;
    Received received;
    StreamPort()
    {
        EXPECT_EQ(PLAY_SetStreamOpenMode(taken.p, PLAY_STREAM_FILE_STREAM), 1);
        EXPECT_EQ(PLAY_OpenStream(taken.p, nullptr, 0, 4 * 1024 * 1024), 1);
        EXPECT_EQ(PLAY_SetDecCallBackEx(taken.p, &OnDecode, &received), 1);
        EXPECT_EQ(PLAY_SetFileEndCallBack(taken.p, &OnFileEnd, &received), 1);
        EXPECT_EQ(PLAY_Play(taken.p, nullptr), 1);
    }
    ~StreamPort()
    {
        PLAY_Stop(taken.p);
        EXPECT_EQ(PLAY_CloseStream(taken.p), 1);
    }
};

// The answer of each push, and the last error right after it.
struct Pushed {
    std::vector<int> answers;
    std::vector<int> errors;
    std::vector<size_t> starts;
};

Pushed PushInPieces(int port, std::vector<uint8_t>& bytes, size_t piece)
{
    Pushed pushed;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        const size_t n = std::min(piece, bytes.size() - at);
        pushed.starts.push_back(at);
        pushed.answers.push_back(PLAY_InputData(port, bytes.data() + at, static_cast<unsigned int>(n)));
        pushed.errors.push_back(PLAY_GetLastError(port));
    }
    return pushed;
}

TEST(PlayPushedType, FileOnlyContainersAreRefusedFromThePushThatTellsTheirType)
{
    const size_t kWhole = ~size_t(0);
    for (const Container& c : kFileOnly) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = videotest::ReadFile(MakeContainer(c));
        ASSERT_FALSE(bytes.empty());
        // The byte whose push makes the type known, found with single bytes:
        // every other cut is refused from the push that holds it.
        size_t told = 0;
        for (size_t piece : {size_t(1), kWhole, size_t(7), size_t(188), size_t(4096)}) {
            SCOPED_TRACE(piece);
            StreamPort port;
            testing::internal::CaptureStderr();
            const Pushed pushed = PushInPieces(port.taken.p, bytes, piece);
            const std::string written = testing::internal::GetCapturedStderr();
            const size_t first =
                std::find(pushed.answers.begin(), pushed.answers.end(), 0) - pushed.answers.begin();
            ASSERT_LT(first, pushed.answers.size()) << "no push was refused";
            if (piece == 1) told = first;
            EXPECT_LE(pushed.starts[first], told);
            EXPECT_GT(pushed.starts[first] + std::min(piece, bytes.size()), told);
            for (size_t i = 0; i < pushed.answers.size(); ++i) {
                const bool refused = i >= first;
                EXPECT_EQ(pushed.answers[i], refused ? 0 : 1) << "push " << i;
                EXPECT_EQ(pushed.errors[i], refused ? PLAY_ERR_STREAM_TYPE : PLAY_NOERROR) << "push " << i;
            }
            if (AtDefaultConsoleLevel()) {
                EXPECT_EQ(written, "");
            }

            // The end still comes, with nothing played, and the cause stays.
            EXPECT_EQ(PLAY_Flush(port.taken.p), 1);
            EXPECT_TRUE(port.received.WaitFor([](Received& r) { return r.fileEnds == 1; }, 30));
            std::lock_guard<std::mutex> guard(port.received.lock);
            EXPECT_TRUE(port.received.pictureMd5.empty());
            EXPECT_EQ(PLAY_GetLastError(port.taken.p), PLAY_ERR_STREAM_TYPE);
        }
        EXPECT_GT(told, 0u);
    }
}

// After its source buffer is reset, a port that refused a container takes a
// stream it reads and plays every picture of it; its last error still names
// what was refused since it was opened.
TEST(PlayPushedType, AResetPortTakesAStreamItReads)
{
    std::vector<uint8_t> mp4 = videotest::ReadFile(MakeContainer(kFileOnly[0]));
    const std::string tsPath = videotest::MakeStream("pushed_type.ts", kPictures + "-c:a mp2 -f mpegts");
    const std::vector<uint8_t> ts = videotest::ReadFile(tsPath);
    ASSERT_FALSE(mp4.empty());
    ASSERT_FALSE(ts.empty());
    const std::vector<std::string> expected = videotest::FrameMd5(tsPath);
    ASSERT_EQ(expected.size(), 50u);

    StreamPort port;
    EXPECT_EQ(PLAY_InputData(port.taken.p, mp4.data(), static_cast<unsigned int>(mp4.size())), 0);
    EXPECT_EQ(PLAY_InputData(port.taken.p, mp4.data(), static_cast<unsigned int>(mp4.size())), 0);
    ASSERT_EQ(PLAY_ResetSourceBuffer(port.taken.p), 1);
    ASSERT_TRUE(PushAll(port.taken.p, ts, 4096));
    EXPECT_EQ(PLAY_Flush(port.taken.p), 1);
    EXPECT_TRUE(port.received.WaitFor([](Received& r) { return r.fileEnds == 1; }, 60));
    std::lock_guard<std::mutex> guard(port.received.lock);
    EXPECT_EQ(port.received.pictureMd5, expected);
    EXPECT_EQ(PLAY_GetLastError(port.taken.p), PLAY_ERR_STREAM_TYPE);
}

// Played from their files, the same containers (and a transport stream,
// which only a stream parser reads) play every picture without a line on
// standard error.
TEST(PlayPushedType, FilesPlayWithoutALineOnStandardError)
{
    std::vector<std::string> paths;
    for (const Container& c : kFileOnly) paths.push_back(MakeContainer(c));
    paths.push_back(videotest::MakeStream("pushed_type.ts", kPictures + "-c:a mp2 -f mpegts"));
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::vector<std::string> expected = videotest::FrameMd5(path);
        ASSERT_EQ(expected.size(), 50u);
        TakenPort taken;
        Received received;
        testing::internal::CaptureStderr();
        EXPECT_EQ(PLAY_SetDecCallBackEx(taken.p, &OnDecode, &received), 1);
        EXPECT_EQ(PLAY_SetFileEndCallBack(taken.p, &OnFileEnd, &received), 1);
        EXPECT_EQ(PLAY_OpenFile(taken.p, const_cast<char*>(path.c_str())), 1);
        EXPECT_EQ(PLAY_Play(taken.p, nullptr), 1);
        EXPECT_TRUE(received.WaitFor([](Received& r) { return r.fileEnds >= 1; }, 60));
        EXPECT_EQ(PLAY_GetLastError(taken.p), PLAY_NOERROR);
        EXPECT_EQ(PLAY_Stop(taken.p), 1);
        EXPECT_EQ(PLAY_CloseFile(taken.p), 1);
        const std::string written = testing::internal::GetCapturedStderr();
        if (AtDefaultConsoleLevel()) {
            EXPECT_EQ(written, "");
        }
        std::lock_guard<std::mutex> guard(received.lock);
        EXPECT_EQ(received.pictureMd5, expected);
    }
}

}  // namespace
