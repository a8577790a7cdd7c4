// Recorders fed by a player's port: a QXAV H.264 + AAC stream recorded raw
// is the stream itself (cmp); recorded as MP4 ffprobe and framemd5 read it
// like the source. Protected frames need the right key.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <thread>
#include <type_traits>

#include "CryptTestSupport.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/PlayHandleSet.h"
#include "KQPlayer/Recorder.h"
#include "MediaTools.h"
#include "PlayerTestSupport.h"
#include "QxavBuilder.h"
#include "play/PlayApi.h"

using namespace Velkor::KQCommon;
using namespace playertest;

namespace {

long fileSize(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

// A player on a real port (no view) whose demuxed frames go to a recorder of
// `type`; the whole stream is fed, then the recording stopped. A playback
// player's refused blocks are fed again; a live player drops them, as its
// data callback does.
template <class PlayerType = TestPlaybackPlayer>
void recordThroughPlayer(const std::string& stream, int type, const std::string& out, EventLog& events) {
    constexpr bool live = std::is_same<PlayerType, TestLivePlayer>::value;
    PlayerType player;
    auto* camera = new CRTSPCamera;
    camera->context = "rec";
    camera->useMiniMemory = live;  // a small port buffer, soon full
    player.setCamera(camera);
    player.setListener(&events);
    CPlayHandleSet::addPlayHandle(&player);
    player.attachWindow(nullptr);
    ASSERT_NE(player.getCamera(), nullptr);
    player.setPlayerStatus(IPlayer::STATUS_PLAYING);
    ASSERT_EQ(player.startRecordToPath(out.c_str(), type), 0);
    EXPECT_TRUE(player.isRecording());
    const std::string bytes = readFile(stream);
    for (size_t at = 0; at < bytes.size();) {
        const size_t n = std::min<size_t>(7001, bytes.size() - at);
        if (player.inputData(reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data() + at)), 0,
                             static_cast<int>(n)) == 0 || live)
            at += n;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The end of play is judged on the pictures still to be shown: frames
    // after the last picture (this stream ends with audio) may still be on
    // their way to the demux, and so to the recorder. The recording holds
    // the whole stream once the port's source has delivered every frame.
    player.notifyStreamDataEnd();
    EXPECT_TRUE(events.waitForCount("finished", 1));
    for (int i = 0; i < 2000 && PLAY_GetSourceBufferRemain(player.port()) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(PLAY_GetSourceBufferRemain(player.port()), 0u);
    EXPECT_EQ(player.stopRecord(), 0);
    EXPECT_EQ(player.stopRecord(), -1) << "no second end";
    player.detachWindow();
    CPlayHandleSet::removePlayHandle(&player);
    player.setListener(nullptr);
}

}  // namespace

TEST(Recorders, FactoryAndFileRecorderRules) {
    EXPECT_EQ(std::unique_ptr<IRecorder>(IRecorderFactory::CreateRecorder(2)), nullptr);
    std::unique_ptr<IRecorder> raw(IRecorderFactory::CreateRecorder(0));
    ASSERT_TRUE(raw);
    int code = 0;
    EXPECT_FALSE(raw->recordData("x", 1, code)) << "no file yet";
    EXPECT_FALSE(raw->startRecord("/nonexistent/dir/a.bin"));
    const std::string out = fixtureDir() + "/raw_rules.bin";
    ASSERT_TRUE(raw->startRecord(out.c_str()));
    EXPECT_TRUE(raw->recordData("abc", 0, code)) << "length 0 writes nothing";
    EXPECT_TRUE(raw->recordData("abc", 3, code));
    EXPECT_TRUE(raw->stopRecord());
    EXPECT_FALSE(raw->stopRecord());
    EXPECT_EQ(readFile(out), "abc");

    MP4Recorder mp4;
    EXPECT_FALSE(mp4.recordData("abc", 3, code)) << "not started";
    EXPECT_FALSE(mp4.setRecordExtInfo(nullptr, 16));
    EXPECT_FALSE(mp4.setRecordExtInfo("0123456789abcdef", 0));
    EXPECT_FALSE(mp4.stopRecord());
    EXPECT_FALSE(mp4.startRecord("/nonexistent/dir/a.mp4"));
}

TEST(Recorders, RawRecordingOfAPlayersStreamIsTheStream) {
    const std::string stream = qxavStream();
    ASSERT_FALSE(stream.empty()) << "ffmpeg could not make the stream";
    const std::string out = fixtureDir() + "/recorded_raw.qxav";
    EventLog events;
    recordThroughPlayer(stream, 0, out, events);
    int status = -1;
    run("cmp " + MediaTools::Quote(stream) + " " + MediaTools::Quote(out), &status);
    EXPECT_EQ(status, 0) << "cmp found a difference: " << fileSize(stream) << " against " << fileSize(out);
    ASSERT_EQ(events.count("recordstop"), 1u);
    EXPECT_EQ(events.named("recordstop")[0].a, 0);
    EXPECT_EQ(events.named("recordstop")[0].id, "rec");
}

TEST(Recorders, Mp4RecordingHoldsBothStreamsLikeTheSource) {
    const std::string stream = qxavStream();
    ASSERT_FALSE(stream.empty()) << "ffmpeg could not make the stream";
    const std::string out = fixtureDir() + "/recorded.mp4";
    EventLog events;
    recordThroughPlayer(stream, 1, out, events);
    const std::string probe = run("ffprobe -v error -show_entries stream=codec_name -of csv=p=0 " +
                                  MediaTools::Quote(out));
    EXPECT_EQ(probe, "h264\naac\n");
    const double duration = std::atof(
        run("ffprobe -v error -show_entries format=duration -of csv=p=0 " + MediaTools::Quote(out)).c_str());
    EXPECT_NEAR(duration, 4.0, 0.15);
    const std::vector<std::string> source = MediaTools::FrameMd5("-i " + MediaTools::Quote(qxavSourceTs()), "0:v:0");
    ASSERT_EQ(source.size(), 100u);
    EXPECT_EQ(MediaTools::FrameMd5("-i " + MediaTools::Quote(out), "0:v:0"), source);
}

// The whole stream arrives at once into a live port with a small buffer:
// the port fills and the display catches up, yet the recording holds every
// received picture.
TEST(Recorders, ALiveRecordingKeepsEveryFrameWhileTheDisplayLags) {
    const std::string stream = qxavStream();
    ASSERT_FALSE(stream.empty()) << "ffmpeg could not make the stream";
    const std::string out = fixtureDir() + "/recorded_live.mp4";
    EventLog events;
    recordThroughPlayer<TestLivePlayer>(stream, 1, out, events);
    EXPECT_EQ(run("ffprobe -v error -select_streams v:0 -count_frames -show_entries stream=nb_read_frames -of csv=p=0 " +
                  MediaTools::Quote(out)),
              "100\n");
    const std::vector<std::string> source = MediaTools::FrameMd5("-i " + MediaTools::Quote(qxavSourceTs()), "0:v:0");
    EXPECT_EQ(MediaTools::FrameMd5("-i " + MediaTools::Quote(out), "0:v:0"), source);
}

TEST(Recorders, ProtectedFramesNeedTheRightKey) {
    const std::string stream = protectedStream();
    ASSERT_FALSE(stream.empty()) << "the protected stream could not be made";
    const std::vector<std::string> frames = splitQxav(readFile(stream));
    ASSERT_EQ(frames.size(), 100u);
    // No key fails as a wrong one does.
    for (const char* key : {"0123456789abcdef", "fedcba9876543210", static_cast<const char*>(nullptr)}) {
        const bool right = key && key == kStreamKey;
        const std::string out = fixtureDir() + "/protected_" + (right ? "right" : key ? "wrong" : "none") + ".mp4";
        MP4Recorder recorder;
        ASSERT_TRUE(recorder.startRecord(out.c_str()));
        if (key) {
            EXPECT_TRUE(recorder.setRecordExtInfo(key, 16));
        }
        testing::internal::CaptureStderr();
        std::vector<int> codes;
        for (const std::string& f : frames) {
            int code = 0;
            if (!recorder.recordData(f.data(), f.size(), code))
                codes.push_back(code);
        }
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(recorder.stopRecord());
        if (right) {
            EXPECT_TRUE(codes.empty());
            EXPECT_EQ(MediaTools::FrameMd5("-i " + MediaTools::Quote(out), "0:v:0"),
                      MediaTools::FrameMd5("-i " + MediaTools::Quote(qxavSourceTs()), "0:v:0"));
        } else {
            // The first frame fails with the key error, later ones quietly.
            ASSERT_EQ(codes.size(), frames.size()) << (key ? key : "no key");
            EXPECT_EQ(codes[0], 14);
            EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), long(frames.size() - 1));
            size_t lines = 0;
            for (size_t at = log.find("check key failed!."); at != std::string::npos;
                 at = log.find("check key failed!.", at + 1))
                ++lines;
            EXPECT_EQ(lines, 1u);
        }
    }
}

TEST(Recorders, AWrongOrMissingKeyEndsAPlayersRecordingWithReasonOne) {
    const std::string stream = protectedStream();
    ASSERT_FALSE(stream.empty()) << "the protected stream could not be made";
    for (const char* key : {"fedcba9876543210", static_cast<const char*>(nullptr)}) {
        TestPlaybackPlayer player;
        auto* camera = new CRTSPCamera;
        camera->context = "prot";
        player.setCamera(camera);
        EventLog events;
        player.setListener(&events);
        CPlayHandleSet::addPlayHandle(&player);
        player.attachWindow(nullptr);
        player.setPlayerStatus(IPlayer::STATUS_PLAYING);
        const std::string out = fixtureDir() + "/protected_player_" + (key ? "wrong" : "none") + ".mp4";
        ASSERT_EQ(player.startRecordToPath(out.c_str(), 1), 0);
        if (key) {
            EXPECT_EQ(player.setRecordExtInfo(key, 16), 0);
        }
        std::string bytes = readFile(stream);
        EXPECT_EQ(player.inputData(reinterpret_cast<unsigned char*>(&bytes[0]), 0, int(bytes.size())), 0);
        ASSERT_TRUE(events.waitForCount("recordstop", 1)) << (key ? key : "no key");
        EXPECT_EQ(events.named("recordstop")[0].a, 1);
        EXPECT_FALSE(player.isRecording());
        EXPECT_EQ(player.stopRecord(), -1);
        CPlayHandleSet::removePlayHandle(&player);
        player.detachWindow();
        EXPECT_EQ(events.count("recordstop"), 1u) << "the detach finds no recording to end";
    }
}
