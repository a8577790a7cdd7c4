// Push mode against ffmpeg's RTSP listener: the session announces the SDP
// built from our QXAV frames, sets the track up for recording, RECORDs, and
// the frames put reach ffmpeg, which writes them to a file that ffprobe reads.

#include "StreamApp/RtspClientSession.h"

#include "StreamRuv/Transformat.h"

#include "PushFixtures.h"
#include "RtspSessionTestSupport.h"
#include "SpawnedProcess.h"
#include "TsharkCapture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Velkor::StreamApp;
using namespace RtspSessionTest;

TEST(RtspClientPush, FfmpegListenerRecordsTheAnnouncedStream)
{
    std::vector<Velkor::StreamRuv::CMediaFrame> frames = rtsptest::QxavVideoFrames();
    ASSERT_FALSE(frames.empty()) << "ffmpeg could not make the H.264 fixture";
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    Velkor::StreamRuv::initStreamRuvParseCreaterComponent();
    const int port = freeTcpPort();
    const std::string dir = MediaTools::FixtureDir("rtspclient");
    const std::string out = dir + "/pushed_" + std::to_string(::getpid()) + ".mkv";
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(port) + "/live";
    MediaTools::SpawnedProcess ffmpeg({"/usr/bin/ffmpeg", "-nostdin", "-y", "-loglevel", "warning", "-rtsp_flags",
                                       "listen", "-i", url, "-c", "copy", out},
                                      dir + "/pushed_ffmpeg.log");
    ASSERT_TRUE(ffmpeg.running());
    // ffmpeg takes one connection: wait for its socket without connecting to it.
    ASSERT_TRUE(waitListening(port, 20)) << "ffmpeg is not listening";

    MediaTools::TsharkCapture capture(port);
    ASSERT_TRUE(capture.started()) << "tshark did not start capturing";
    Owner* owner = Owner::make();
    CRtspClientSession* session = CRtspClientSession::create(1, false);
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->setPushMode(), 0);
    ASSERT_EQ(session->initSdp(frames.front(), 0), 0);
    ASSERT_EQ(session->init(url.c_str(), long(owner->GetID()), 0, true, owner->observer()), 0);
    ASSERT_TRUE(owner->waitFor(MSG_RTSP_READY)) << owner->describe();
    ASSERT_EQ(session->record(-1), 0);
    ASSERT_TRUE(owner->waitFor(MSG_RTSP_PLAY)) << owner->describe();
    for (auto& frame : frames) {
        EXPECT_EQ(session->put(frame, 0), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(owner->failures(), 0u) << owner->describe();
    session->close();
    EXPECT_EQ(owner->count("RECORD "), 1u);
    if (ffmpeg.waitExit(20) == -1)
        ffmpeg.stop(SIGINT);  // it writes the file's end on an interrupt too
    Owner::release(owner);

    const std::string probe = MediaTools::RunOutput("ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                                                    "stream=codec_name,width,height,nb_read_frames -of csv=p=0 " +
                                                    MediaTools::Quote(out));
    EXPECT_EQ(probe, "h264,320,240," + std::to_string(frames.size()) + "\n");
    const std::string fromClient = "tcp.dstport == " + std::to_string(port);
    // tshark's SDP dissector stops inside the SPS of any sprop-parameter-sets
    // (ffmpeg's own SDP line for this stream fares the same), so the body of
    // the ANNOUNCE is left to ffmpeg, which read it above; the RTSP is judged.
    const std::string bad = fromClient + " && (_ws.malformed || _ws.expert.severity == error)";
    EXPECT_EQ("", capture.Read("rtsp", bad, "frame.number", "--disable-protocol sdp"))
        << capture.Read("rtsp", bad, "_ws.col.Info", "--disable-protocol sdp");
    const std::string methods = capture.Read("rtsp", fromClient + " && rtsp.request", "rtsp.method");
    for (const char* method : {"OPTIONS", "ANNOUNCE", "SETUP", "RECORD", "TEARDOWN"})
        EXPECT_NE(std::string::npos, methods.find(method)) << methods;
    ::unlink(out.c_str());
}
