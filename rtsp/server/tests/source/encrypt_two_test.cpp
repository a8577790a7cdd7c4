// "&encrypt=2" asks for the second encryption scheme, whose creator
// ("Local.NRQEncrypt") this device does not have: a live and a playback
// request are each answered 404 with the creator's failure in the log, the
// refused sessions end, and a plain request is served after them.
#include "SourceServer.h"
#include "../play/RtspScriptClient.h"

#include "StreamRuv/PrintLog.h"

#include <mutex>

namespace {

using Velkor::StreamRuv::CPrintLog;

// Guards g_log, which the log callback appends to while the test body reads it.
std::mutex g_logMutex;
std::string g_log;

int collect(const char* line)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_log += line;
    return 0;
}

std::string collected()
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    return g_log;
}

// The four-second span from 10:00:00 to 10:00:04 is that of the recording SetUp adds.
const char kPlayback[] = "cam/playback?channel=1&subtype=0&starttime=2024_03_01_10_00_00&endtime=2024_03_01_10_00_04";

class EncryptTwo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failure here leaves SetUp before the server exists; TearDown still runs, and the
        // fixture's stop() copes with a null loader.
        ASSERT_TRUE(FakeMedia::Video(FakeMedia::VideoCodec::H264).ok && FakeMedia::Audio(FakeMedia::AudioCodec::G711U).ok);
        CPrintLog::instance()->setLevel(2);
        CPrintLog::instance()->attachLogproc(CPrintLog::LogProc(&collect));
        server.start();
        // Only after start(), which creates the device.
        server.device->addRecording({"20240301_ch1.kav", 0, Velkor::Infra::CTime(2024, 3, 1, 10, 0, 0), 4, true});
    }
    void TearDown() override
    {
        // The log callback stays attached until the sessions have ended, so their last lines are
        // still collected.
        server.stop();
        CPrintLog::instance()->detachLogproc(CPrintLog::LogProc(&collect));
    }
    // The status line of the server's answer to a DESCRIBE of `path`.
    std::string Describe(const std::string& path) const
    {
        PlayTest::ScriptClient client(server.port);
        if (!client.ok())
            return "no connection";
        client.send("DESCRIBE rtsp://127.0.0.1:" + std::to_string(server.port) + "/" + path +
                    " RTSP/1.0\r\nCSeq: 2\r\nAccept: application/sdp\r\n\r\n");
        const std::string reply = client.next(30);
        // Without a line break find() gives npos and the whole reply is returned; an empty reply
        // stays empty and matches no expected status.
        return reply.substr(0, reply.find("\r\n"));
    }
    SourceServer::Fixture server;
};

TEST_F(EncryptTwo, LiveAndPlaybackAreRefusedWithTheCreatorsMessage)
{
    struct Road {
        std::string path, creatorMessage;
    };
    // The two texts differ in more than their prefix: the live one has two spaces before
    // "failed!", the playback one has one and repeats the whole request path. The search is for
    // the exact text.
    const Road roads[] = {
        {"cam/realmonitor?channel=1&subtype=0&encrypt=2",
         "<channel:1, subtype:0> createComponentObject<IRuvEncryptCreater>  failed!"},
        {std::string(kPlayback) + "&encrypt=2",
         "<srcId=" + std::string(kPlayback) + "&encrypt=2> createComponentObject<IRuvEncryptCreater> failed!"},
    };
    for (const Road& road : roads) {
        // The log only grows, so cutting it at its earlier length leaves what was logged since
        // this request began, and the first road's messages cannot satisfy the second.
        const size_t before = collected().size();
        EXPECT_EQ(Describe(road.path), "RTSP/1.0 404 Not Found") << road.path;
        const std::string log = collected().substr(before);
        EXPECT_NE(log.find(road.creatorMessage), std::string::npos) << log;
        EXPECT_NE(log.find("create media failed!"), std::string::npos) << log;
    }
    // Sessions end some time after their 404 was sent, so allow them up to ten seconds.
    for (int i = 0; i < 100 && Velkor::StreamApp::CRuvSessionBase::sessionCount() != 0; ++i)
        usleep(100000);
    EXPECT_EQ(Velkor::StreamApp::CRuvSessionBase::sessionCount(), 0) << "the refused sessions ended";
    // The same two paths without "encrypt=2" succeed, which ties the refusals to that parameter
    // and not to a missing channel or recording.
    EXPECT_EQ(Describe("cam/realmonitor?channel=1&subtype=0"), "RTSP/1.0 200 OK");
    EXPECT_EQ(Describe(kPlayback), "RTSP/1.0 200 OK");
}

} // namespace
