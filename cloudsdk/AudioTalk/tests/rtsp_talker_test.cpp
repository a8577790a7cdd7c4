// RTSP talk against GStreamer's RTSP server as an ONVIF server with an
// audio back channel: the talker asks for the back channel, takes the rate
// from the description, and what the capture hears reaches the server as
// exactly the encoder's bytes, in order.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <unistd.h>

#include "AlsaFileDevice.h"
#include "AudioTalk/RTSPTalker.h"
#include "StreamApp/RtspClientApi.h"
#include "RtspServerStandIn.h"
#include "TalkTestSupport.h"

using namespace Velkor::KQCommon;
using MediaTools::Bytes;

namespace {

const char* const kServedAudio = "( audiotestsrc ! audio/x-raw,rate=8000 ! alawenc ! rtppcmapay name=pay0 pt=8 )";

std::string scratch(const std::string& name)
{
    return MediaTools::FixtureDir("audiotalk") + "/" + name + "_" + std::to_string(::getpid());
}

std::string talkerJson(const std::string& url)
{
    return "{\"talkerType\":0,\"isEncrypt\":false,\"url\":\"" + url +
           "\",\"psk\":\"\",\"encodeType\":14,\"sampleRate\":8000,\"sampleDepth\":16,\"packType\":0}";
}

}  // namespace

TEST(RtspTalker, BackChannelCarriesTheEncodedCapture)
{
    const std::string pcmPath = talktest::chirpPath(16000);
    ASSERT_FALSE(pcmPath.empty()) << "ffmpeg made no capture fixture";
    audiotest::useAlsaFileDevice("rtsp_talker", scratch("played.raw"), pcmPath);
    const std::string received = scratch("backchannel.raw");
    const std::string requests = scratch("requests.log");
    std::remove(received.c_str());
    MediaTools::RtspServerStandIn server({kServedAudio}, {"--backchannel=" + received, "--backchannel-rate=16000",
                                                          "--request-log=" + requests});
    ASSERT_NE(0, server.port());

    talktest::Reports reports;
    {
        AudioTalkAdapter adapter;
        ASSERT_NE(nullptr, adapter.createAudioTalker(talkerJson(server.url()).c_str()));
        adapter.setWinTalkerListener(&reports);
        ASSERT_EQ(1, adapter.startTalk());
        ASSERT_TRUE(talktest::waitUntil([&] { return reports.has(4, 0); })) << "the session never played";
        EXPECT_EQ(1, reports.playReady());
        // Three seconds of 16 kHz capture, 8 kB of A-law.
        ASSERT_TRUE(talktest::waitUntil([&] { return MediaTools::ReadFile(received).size() >= 24000; }));
        adapter.setWinTalkerListener(nullptr);
        adapter.stopTalk();
    }
    EXPECT_FALSE(reports.has(1, 0));

    const Bytes log = MediaTools::ReadFile(requests);
    const std::string asked(log.begin(), log.end());
    EXPECT_NE(std::string::npos, asked.find("DESCRIBE Require: www.onvif.org/ver20/backchannel")) << asked;

    // The rate came from the description: 1024-byte blocks of 16 kHz capture,
    // each 512 A-law bytes; the server holds a run of them from a block start.
    const Bytes expected = talktest::encodeBlocks(kEncodeG711A, MediaTools::ReadFile(pcmPath), 1024);
    const Bytes got = MediaTools::ReadFile(received);
    ASSERT_GE(got.size(), 24000u);
    const Bytes whole(got.begin(), got.begin() + long(got.size() / 512 * 512));
    const long at = talktest::findRun(expected, whole);
    EXPECT_GE(at, 0) << "the back channel holds other bytes than the encoder's";
    EXPECT_EQ(0, at % 512);
}

TEST(RtspTalker, SampleRateFromTheSecondMediaDescription)
{
    const std::string two = "v=0\r\nm=audio 0 RTP/AVP 8\r\na=rtpmap:8 PCMA/8000\r\nm=audio 0 RTP/AVP 8\r\na=rtpmap:8 PCMA/%s\r\n";
    struct Case {
        const char* rate;
        int expected;
    } cases[] = {{"16000", 16000}, {"44100", 44100}, {"0", 8000}, {"4294967297", 8000}, {"-16000", 8000}, {"1", 8000}};
    for (const Case& c : cases) {
        std::string sdp = two;
        sdp.replace(sdp.find("%s"), 2, c.rate);
        EXPECT_EQ(c.expected, RTSPTalker::talkSampleRate(sdp.c_str())) << c.rate;
    }
    EXPECT_EQ(8000, RTSPTalker::talkSampleRate("v=0\r\nm=audio 0 RTP/AVP 8\r\na=rtpmap:8 PCMA/16000\r\n"));
    EXPECT_EQ(8000, RTSPTalker::talkSampleRate("v=0\r\nm=audio 0 RTP/AVP 8\r\na=rtpmap:8 PCMA/8000\r\nm=audio 0 RTP/AVP 8\r\n"));
    EXPECT_EQ(8000, RTSPTalker::talkSampleRate(nullptr));
}

TEST(RtspTalker, RefusedServerReportsFailureAndNothingAfterStop)
{
    talktest::Reports reports;
    AudioTalkAdapter adapter;
    // A port nothing listens on: the session fails on its own thread.
    ASSERT_NE(nullptr, adapter.createAudioTalker(talkerJson("rtsp://127.0.0.1:1/none").c_str()));
    adapter.setWinTalkerListener(&reports);
    const int started = adapter.startTalk();
    if (started == 1) {
        EXPECT_TRUE(talktest::waitUntil([&] { return reports.has(1, 0); }));
    }
    adapter.stopTalk();
    const size_t seen = reports.results().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(seen, reports.results().size());
    EXPECT_EQ(-1, adapter.startTalk()) << "no talker after the stop";
}

// Talkers ended at many points of a connection to a port nothing listens
// on: before the connection is made, while its failure is seen and
// reported, and after. Each session a talker started is freed, also when
// the pool it ran on stops right after its end (as the program's release
// of the pool at exit does): the leak check of the sanitizer build tells.
TEST(RtspTalker, TalkersEndedAtAnyPointOfARefusedConnectionFreeTheirSessions)
{
    for (int i = 0; i < 40; ++i) {
        RTSPTalker talker("rtsp://127.0.0.1:1/none", false, "");
        talker.getStream();
        std::this_thread::sleep_for(std::chrono::microseconds(100 * (i % 20)));
        talker.closeStream();
    }
}

// The talker keeps a start-up of the RTSP client's own: a C caller's pair in
// the same process is neither used up by a talker's end nor held open by it.
TEST(RtspTalker, EndOfATalkerLeavesACallersStartUp)
{
    ASSERT_EQ(RTSP_CLIENT_OK, stream_start_up());
    for (int i = 0; i < 2; ++i) {
        RTSPTalker talker("rtsp://127.0.0.1:1/none", false, "");
        talker.getStream();  // nothing listens: the session fails, now or on its own thread
        talker.closeStream();
    }
    const rtsp_client_cb callbacks = {nullptr, nullptr, RTSP_CLIENT_STREAM_RECEIVE};
    rtsp_client_handle* handle = create_handler(&callbacks, nullptr);
    ASSERT_NE(nullptr, handle) << "the caller's start-up is still in force";
    EXPECT_EQ(RTSP_CLIENT_SESSIONS_OPEN, stream_clean_up());
    EXPECT_EQ(RTSP_CLIENT_OK, stream_close(handle));
    destroy_handler(handle);
    EXPECT_EQ(RTSP_CLIENT_OK, stream_clean_up());
    EXPECT_EQ(RTSP_CLIENT_NOT_STARTED_UP, stream_clean_up()) << "one start-up, one clean-up";
    EXPECT_EQ(nullptr, create_handler(&callbacks, nullptr));
}
