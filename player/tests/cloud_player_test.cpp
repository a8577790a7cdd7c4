// Cloud players against nginx: a recording of protected QXAV frames in
// slices with keypoint tags plays with the salted stream key and records as
// MP4 that ffmpeg decodes clean; a wrong key is reported once per start; a
// camera without key downloads nothing; a seek lands; a live playlist that
// ends finishes the live player.
#include <gtest/gtest.h>

#include <thread>

#include "HlsFixture.h"
#include "KQCommon/FrameProtection.h"
#include "KQPlayer/Bussiness.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/CloudPlayers.h"
#include "KQPlayer/PlayerManager.h"
#include "MediaTools.h"
#include "PlayerTestSupport.h"

using namespace Velkor::KQCommon;
using namespace playertest;

namespace {

// The fixture and the matching cameras share this text: the stream is protected with the key
// derived from it, so a camera given any other text cannot decipher the slices.
const std::string kKeyText = "cloud-camera-key-text";

// The protected stream in four one-second slices (a key frame each), with
// the playlist of the recording and, without its end, of a live list.
struct CloudRecording {
    // Leaves ok false when the server did not start or the stream did not split into four slices,
    // so a test checks served.error first and ok second before it uses the playlists.
    explicit CloudRecording(const std::string& tag) : served(tag) {
        if (!served.error.empty())
            return;
        const std::string stream = protectedStream(CBussiness::getStreamDecryptKey(kKeyText));
        const std::vector<std::string> frames = splitQxav(readFile(stream));
        std::string slice, tags;
        std::vector<std::string> slices;
        int index = 0, count = 0;
        // Closes the current slice: writes it to the served folder and puts its collected keypoint
        // tags between the EXTINF line and the slice name. Clearing slice and tags makes the byte
        // offsets of the next slice start at 0 again.
        auto flush = [&] {
            const std::string name = "s" + std::to_string(count++) + ".qxav";
            hlstest::writeFile(served.dir + "/www/" + name, slice);
            slices.push_back("#EXTINF:1.000,\r\n" + tags + name + "\r\n");
            entries += slices.back();
            slice.clear();
            tags.clear();
        };
        for (const std::string& frame : frames) {
            // The cast matters where char is signed: the byte 0xFD would otherwise compare as -3
            // and no frame would count as a key frame.
            const bool key = static_cast<unsigned char>(frame[4]) == 0xFD;
            // Flushing before the key frame is added makes it the first frame of the next slice.
            // The empty check keeps the first key frame from producing a slice without data.
            if (key && !slice.empty())
                flush();
            char line[96];
            // A tag holds the frame's time, its byte offset in the slice and its size. The index
            // runs on across slices, so times are on the recording's axis: frame index 25 gives
            // 1.000. The offset is slice.size() before the frame is appended.
            std::snprintf(line, sizeof(line), "#EXT-X-%s:%.3f %zu %zu\r\n", key ? "IF" : "PF", index++ / 25.0,
                          slice.size(), frame.size());
            tags += line;
            slice += frame;
        }
        // No key frame follows the last slice to close it, so it is flushed here.
        if (!slice.empty())
            flush();
        // The count also guards the lists below, which index slices 0 to 3.
        ok = count == 4 && !stream.empty();
        if (!ok)
            return;
        const std::string head = "#EXTM3U\r\n#EXT-X-VERSION:3\r\n#EXT-X-TARGETDURATION:1\r\n#EXT-X-MEDIA-SEQUENCE:";
        hlstest::writeFile(served.dir + "/www/rec.m3u8", head + "0\r\n" + entries + "#EXT-X-ENDLIST\r\n");
        // The live list shows two slices, then moves on to the last two and ends.
        hlstest::writeFile(served.dir + "/www/live.m3u8", head + "0\r\n" + slices[0] + slices[1]);
        // Media sequence 2 is the index of the first slice listed here, so the list carries on
        // from slices 0 and 1 rather than starting again.
        liveEnd = head + "2\r\n" + slices[2] + slices[3] + "#EXT-X-ENDLIST\r\n";
    }
    // Replaces the served playlist in place; the player sees the end when it next loads the list.
    void endLive() { hlstest::writeFile(served.dir + "/www/live.m3u8", liveEnd); }

    hlstest::Served served;
    std::string entries, liveEnd;
    bool ok = false;
};

// Decryption is asked for even when the key is empty, which is the case the missing-key test
// needs.
CCloudCamera* cloudCamera(const std::string& url, const std::string& key, int protoType, const char* context) {
    auto* camera = new CCloudCamera;
    camera->m3uUrl = url;
    camera->decryptKey = key;
    camera->needDecrypt = true;
    camera->iProtoType = protoType;
    camera->timeout = 30;
    camera->context = context;
    return camera;
}

// Counts the result events with this code and, on the way, expects source 1 for all of them,
// whatever their code. It is also called inside wait conditions, so that check can run many times.
size_t countResult(EventLog& events, long code) {
    size_t n = 0;
    for (const Event& e : events.named("result")) {
        EXPECT_EQ(e.b, 1) << "result source cloud";
        n += e.a == code;
    }
    return n;
}

}  // namespace

TEST(CloudPlayers, StreamKeyIsTheSaltedKeyOfTheFirst127Characters) {
    const std::string text(200, 'k');
    EXPECT_EQ(CBussiness::getStreamDecryptKey(text), saltedStreamKey(text.substr(0, 127)));
    // The right-hand text has 128 characters and differs from the left one only at the last, which
    // must not change the key.
    EXPECT_EQ(CBussiness::getStreamDecryptKey(text), CBussiness::getStreamDecryptKey(text.substr(0, 127) + "x"));
    EXPECT_EQ(CBussiness::getStreamDecryptKey(kKeyText).size(), 16u);
}

TEST(CloudPlayers, FactoryChoosesByProtocolType) {
    EventLog events;
    // Types 0 and 1 must give the playback player, 2 and 3 another one. Nothing is played, so the
    // address never has to answer.
    for (int proto : {0, 1, 2, 3}) {
        std::unique_ptr<IPlayer> player(
            PlayerFactory::createPlayer(cloudCamera("http://127.0.0.1:9/x.m3u8", kKeyText, proto, "f"), &events, 30,
                                        nullptr));
        ASSERT_TRUE(player);
        EXPECT_EQ(dynamic_cast<CCloudPBPlayer*>(player.get()) != nullptr, proto <= 1) << proto;
        EXPECT_TRUE(player->isAsyncPlayer());
        EXPECT_EQ(player->stop(), -1) << "no HLS client yet";
    }
}

TEST(CloudPlayers, ProtectedRecordingPlaysRecordsAndSeeks) {
    CloudRecording rec("player-cloud");
    ASSERT_TRUE(rec.served.error.empty()) << rec.served.error;
    ASSERT_TRUE(rec.ok) << "the protected fixture could not be made";
    BoundPlayer pb(new CCloudPBPlayer, cloudCamera(rec.served.http("rec.m3u8"), kKeyText, 1, "ctx-cloud"));
    ASSERT_EQ(pb.play(), 0);
    const std::string out = fixtureDir() + "/cloud_recorded_" + std::to_string(::getpid()) + ".mp4";
    ASSERT_EQ(pb->startRecordToPath(out.c_str(), 1), 0);
    ASSERT_TRUE(pb.events.waitForCount("finished", 1));
    EXPECT_EQ(pb.events.count("began"), 1u);
    EXPECT_EQ(countResult(pb.events, 11), 0u) << "every frame deciphered";
    // Protocol type 1: the file time comes before the result of the start.
    const std::vector<Event> all = pb.events.events();
    // The size of the list stands for "not found"; comparing with it keeps the first match of each
    // kind.
    size_t fileTime = all.size(), begin = all.size();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].name == "filetime" && fileTime == all.size())
            fileTime = i;
        if (all[i].name == "result" && all[i].a == 1 && begin == all.size())
            begin = i;
    }
    ASSERT_LT(begin, all.size()) << "code 1 reported";
    EXPECT_LT(fileTime, begin);
    EXPECT_EQ(all[fileTime].a, 0);
    EXPECT_EQ(all[fileTime].b, 4) << "four one-second slices";

    EXPECT_EQ(pb->stopRecord(), 0);
    // At this level ffmpeg prints only errors, and 2>&1 brings them into the captured text, so an
    // empty answer means a clean decode.
    EXPECT_EQ(MediaTools::RunOutput("ffmpeg -v error -i " + MediaTools::Quote(out) + " -f null - 2>&1"), "");
    EXPECT_GE(MediaTools::FrameMd5("-i " + MediaTools::Quote(out), "0:v").size(), 25u);
    std::remove(out.c_str());

    // A seek on the recording's time axis lands (code 3) at the third slice.
    // (Code 3 may come before the task marks the seek done, so the status is
    // not checked here.)
    ASSERT_EQ(pb.seek(2), 0);
    EXPECT_TRUE(pb.events.waitFor([](EventLog& l) { return countResult(l, 3) == 1; }));
    EXPECT_NE(rec.served.nginx->accessLog().find("s2.qxav"), std::string::npos);
}

TEST(CloudPlayers, WrongKeyIsReportedOncePerStartAndAMissingKeyStartsNothing) {
    CloudRecording rec("player-cloud-key");
    ASSERT_TRUE(rec.served.error.empty()) << rec.served.error;
    ASSERT_TRUE(rec.ok);
    {
        // The inner block ends this player before the access log is copied below, so its downloads
        // cannot disturb the comparison.
        BoundPlayer pb(new CCloudPBPlayer, cloudCamera(rec.served.http("rec.m3u8"), "another key", 1, "ctx-wrong"));
        // The events add up over both starts, so the loop number is also the expected total: 1
        // after the first start, 2 after the second.
        for (size_t start = 1; start <= 2; ++start) {
            ASSERT_EQ(pb.play(), 0);
            EXPECT_TRUE(pb.events.waitFor([&](EventLog& l) { return countResult(l, 11) == start; }));
            // The whole recording arrives; still one report for this start.
            EXPECT_TRUE(pb.events.waitFor([&](EventLog&) {
                return rec.served.nginx->accessLog().find("s3.qxav") != std::string::npos;
            }));
            // A repeated report would come late, so the count is checked again after a pause.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            EXPECT_EQ(countResult(pb.events, 11), start);
            EXPECT_EQ(pb->stop(), 0);
        }
    }
    const std::string before = rec.served.nginx->accessLog();
    BoundPlayer none(new CCloudPBPlayer, cloudCamera(rec.served.http("rec.m3u8"), "", 1, "ctx-nokey"));
    EXPECT_EQ(none.play(), -1);
    // Gives a download that should not happen time to show in the log.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(rec.served.nginx->accessLog(), before) << "nothing downloaded";
}

TEST(CloudPlayers, LivePlaylistThatEndsFinishesTheLivePlayer) {
    CloudRecording rec("player-cloud-live");
    ASSERT_TRUE(rec.served.error.empty()) << rec.served.error;
    ASSERT_TRUE(rec.ok);
    BoundPlayer live(new CCloudRTPlayer, cloudCamera(rec.served.http("live.m3u8"), kKeyText, 3, "ctx-live"));
    ASSERT_EQ(live.play(), 0);
    EXPECT_TRUE(live.events.waitForCount("began", 1)) << "the live player deciphers with the installed key";
    EXPECT_EQ(live->seekByTime(120), 0);
    // As long as the two listed slices play; without an end mark in the list the player must keep
    // waiting for more.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(live.events.count("finished"), 0u) << "the list has not ended";
    rec.endLive();
    EXPECT_TRUE(live.events.waitForCount("finished", 1));
    EXPECT_EQ(countResult(live.events, 11), 0u);
    // seekByTime answered 0 above, yet no code 3 may follow.
    EXPECT_EQ(countResult(live.events, 3), 0u) << "the live player does not seek";
}

TEST(CloudPlayers, ReleasedWhileSlicesArrive) {
    CloudRecording rec("player-cloud-release");
    ASSERT_TRUE(rec.served.error.empty()) << rec.served.error;
    ASSERT_TRUE(rec.ok);
    for (int round = 0; round < 4; ++round) {
        BoundPlayer pb(new CCloudPBPlayer, cloudCamera(rec.served.http("rec.m3u8"), kKeyText, 1, "ctx-release"));
        ASSERT_EQ(pb.play(), 0);
        // The rounds wait for 1, 2, 3 and 4 data events, so the player goes out of scope at a
        // different point of the download each time, without a stop before it.
        EXPECT_TRUE(pb.events.waitForCount("data", 1u + round));
    }
}
