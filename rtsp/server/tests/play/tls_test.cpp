// RTSP over TLS through the device's TLS server (a stand-in over the
// reactor's TLS acceptor): openssl s_client's OPTIONS gets its answer and
// ffprobe plays rtsps://.
#include "PlayServer.h"

#include "SslRuvStandIn.h"

#include <cstdlib>

namespace {
using PlayTest::PlayServer;
using PlayTest::RunTool;

class TlsServer : public PlayServer {
protected:
    void configure() override
    {
        dir = std::string(getenv("STROVIN_BINARY_DIR") != nullptr ? getenv("STROVIN_BINARY_DIR") : "/tmp") +
              "/rtsps-test-" + std::to_string(getpid());
        int status = 0;
        const std::string made = RunTool("mkdir -p " + dir + " && openssl req -x509 -newkey rsa:2048 -nodes -days 2 "
                                         "-subj /CN=127.0.0.1 -keyout " + dir + "/privkey.pem -out " + dir +
                                         "/cacert.pem 2>&1",
                                         60, &status);
        ASSERT_EQ(status, 0) << made;
        StandIn::SslRuv::install();
    }
    void TearDown() override
    {
        if (loader != nullptr) {
            loader->StopSSLRuv(true);
        }
        StandIn::SslRuv::uninstall();
        PlayServer::TearDown();
        int ignored = 0;
        RunTool("rm -rf " + dir, 10, &ignored);
    }
    std::string dir;
};

TEST_F(TlsServer, OpensslAndFfprobeSpeakRtspOverTls)
{
    const unsigned short tlsPort = PlayTest::FreePort();
    std::vector<char> config(dir.begin(), dir.end());
    config.push_back('\0');
    ASSERT_EQ(loader->StartSSLRuv(config.data(), tlsPort), 0);
    const std::string target = "127.0.0.1:" + std::to_string(tlsPort);
    int status = 0;
    const std::string options = RunTool("sh -c '(printf \"OPTIONS rtsps://" + target +
                                            "/ RTSP/1.0\\r\\nCSeq: 1\\r\\n\\r\\n\"; sleep 2) | openssl s_client -quiet "
                                            "-connect " + target + " 2>/dev/null'",
                                        30, &status);
    EXPECT_NE(options.find("RTSP/1.0 200 OK"), std::string::npos) << options;

    const std::string probe = RunTool("ffprobe -v error -show_entries stream=codec_name -of compact " +
                                          MediaTools::Quote("rtsps://" + target + "/cam/realmonitor?channel=1&subtype=0") +
                                          " 2>&1",
                                      60, &status);
    EXPECT_EQ(status, 0) << probe;
    EXPECT_NE(probe.find("codec_name=h264"), std::string::npos) << probe;
}
} // namespace
