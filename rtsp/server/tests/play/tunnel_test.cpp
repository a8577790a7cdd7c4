// RTSP tunnelled over HTTP: ffprobe plays through it, also with Digest, and
// the pairing refuses what does not belong to a tunnel.
#include "PlayServer.h"

#include "DeviceStandIns.h"
#include "RtspScriptClient.h"
#include "../Base64Text.h"

#include <memory>

namespace {
using PlayTest::PlayServer;
using PlayTest::RunTool;

std::string tunnelHead(const char* method, const std::string& cookie)
{
    return std::string(method) + " /cam/realmonitor?channel=1&subtype=0 HTTP/1.0\r\nx-sessioncookie: " + cookie +
           "\r\nContent-Type: application/x-rtsp-tunnelled\r\n\r\n";
}

class TunnelServer : public PlayServer {
protected:
    std::string ProbeHttp(const std::string& url, int* status) const
    {
        return RunTool("ffprobe -v error -rtsp_transport http -show_entries stream=codec_name -of compact " +
                           MediaTools::Quote(url) + " 2>&1",
                       60, status);
    }
};

class DigestTunnelServer : public TunnelServer {
protected:
    void configure() override
    {
        StandIn::install();
        StandIn::UserManager::instance().addUser("admin", "s3cretPass", {"Monitor_01"});
        int digest = Velkor::StreamApp::RtspAuthDigest;
        ASSERT_EQ(loader->setConfig(Velkor::StreamApp::RtspRuvConfigRtspOverHttpAuthType, &digest), 0);
    }
    void TearDown() override
    {
        TunnelServer::TearDown();
        StandIn::UserManager::instance().clear();
        StandIn::uninstall();
    }
};

TEST_F(TunnelServer, FfprobePlaysThroughTheTunnel)
{
    int status = 0;
    const std::string out = ProbeHttp(Url(), &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("codec_name=h264"), std::string::npos) << out;
    EXPECT_NE(out.find("codec_name=pcm_mulaw"), std::string::npos) << out;
}

TEST_F(DigestTunnelServer, FfprobeLogsInThroughTheTunnel)
{
    int status = 0;
    const std::string url = "rtsp://admin:s3cretPass@127.0.0.1:" + std::to_string(port) +
                            "/cam/realmonitor?channel=1&subtype=0";
    std::string out = ProbeHttp(url, &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("codec_name=h264"), std::string::npos) << out;
    out = ProbeHttp("rtsp://admin:wrong@127.0.0.1:" + std::to_string(port) + "/cam/realmonitor?channel=1&subtype=0",
                    &status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("401"), std::string::npos) << out;
}

TEST_F(TunnelServer, PairingRefusesStrangersAndAnswersOnTheGetConnection)
{
    using PlayTest::ScriptClient;
    ScriptClient stranger(port);
    ASSERT_TRUE(stranger.ok());
    stranger.send(tunnelHead("POST", "unknown1") + base64("OPTIONS rtsp://h/ RTSP/1.0\r\nCSeq: 1\r\n\r\n"));
    EXPECT_TRUE(stranger.closedByServer(10));

    ScriptClient get(port);
    get.send(tunnelHead("GET", "cookieA"));
    EXPECT_NE(get.next(10).find("HTTP/1.0 200 OK\r\nServer: Rtsp Server/3.0\r\n"), std::string::npos);
    ScriptClient second(port);
    second.send(tunnelHead("GET", "cookieA"));
    EXPECT_TRUE(second.closedByServer(10));

    ScriptClient post(port);
    // The request's base64 text is cut inside a group, across two writes.
    const std::string request = base64("OPTIONS " + Url() + " RTSP/1.0\r\nCSeq: 7\r\n\r\n");
    post.send(tunnelHead("POST", "cookieA") + request.substr(0, 10));
    usleep(200000);
    post.send(request.substr(10));
    const std::string reply = get.next(10);
    EXPECT_EQ(reply.rfind("RTSP/1.0 200 OK\r\n", 0), 0u) << reply;
    EXPECT_NE(reply.find("CSeq: 7"), std::string::npos) << reply;

    ScriptClient huge(port);
    huge.send("GET /x HTTP/1.0\r\nx-sessioncookie: big\r\nX-Fill: " + std::string(4200, 'a') + "\r\n\r\n");
    EXPECT_TRUE(huge.closedByServer(10));
}

// A tunnel still running when the server stops without force ends later, when
// its client leaves: it must leave its cookie without touching the pairing
// handler the reactor has freed by then (under ASan a freed handler aborts).
TEST_F(TunnelServer, ATunnelEndingAfterTheServerStoppedLeavesItsCookieSafely)
{
    using PlayTest::ScriptClient;
    auto get = std::make_unique<ScriptClient>(port);
    get->send(tunnelHead("GET", "lateCookie"));
    ASSERT_NE(get->next(10).find("HTTP/1.0 200 OK"), std::string::npos);
    auto post = std::make_unique<ScriptClient>(port);
    post->send(tunnelHead("POST", "lateCookie") + base64("OPTIONS " + Url() + " RTSP/1.0\r\nCSeq: 1\r\n\r\n"));
    ASSERT_EQ(get->next(10).rfind("RTSP/1.0 200 OK\r\n", 0), 0u);

    loader->stop(false);
    // The reactor frees the closed pairing handler on its own thread.
    usleep(500000);
    EXPECT_EQ(Velkor::StreamApp::CRuvSessionBase::sessionCount(), 1) << "a stop without force keeps the tunnel";
    post.reset();
    get.reset();
    for (int i = 0; i < 100 && Velkor::StreamApp::CRuvSessionBase::sessionCount() != 0; ++i)
        usleep(100000);
    EXPECT_EQ(Velkor::StreamApp::CRuvSessionBase::sessionCount(), 0);
}
} // namespace
