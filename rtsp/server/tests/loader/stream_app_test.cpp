/*
 * Checks the server as a component: how it is found, how it meets the device's web server and how
 * it answers through IStreamApp. The tests share one process-wide object, so a setting made in one
 * test is still there in the next. The fake web server has to be registered before that object is
 * first created, because creation is when the server hands over its two procedures. The request
 * and hand-over tests expect that no listener is running.
 */
#include "StreamApp/IStreamApp.h"

#include "Component/ComPtr.h"
#include "WebApp/IWebApp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

using namespace Velkor::StreamApp;

namespace {
// A device web server, registered before anything makes the server object.
class FakeWebApp : public Velkor::WebApp::IWebApp {
public:
    class Factory : public IWebApp::IFactory {
    public:
        // Registers under the interface id on construction, so merely defining a factory object
        // makes the fake available.
        Factory() { registerFactory(iid()); }
        const char* clsid() override { return "Local"; }
        IWebApp* instance() override { return &web(); }
    };
    static FakeWebApp& web()
    {
        static FakeWebApp one;
        return one;
    }
    // The object is a function-local static, so there is nothing to free.
    void destroy() override {}
    Velkor::Infra::CVersion getVersion() override { return Velkor::Infra::CVersion("WebApp", 1, 0, 0, "", "Jan  6 2017"); }
    // Called by the server; keeps both procedures so that the test can call them as a web server
    // would.
    bool attachRtspProc(const HandOverProc& handOver, const RequestTestProc& test) override
    {
        this->handOver = handOver;
        this->test = test;
        return true;
    }
    HandOverProc handOver;
    RequestTestProc test;
};
// Constructed during static initialisation, ahead of the test bodies that create the server
// object.
FakeWebApp::Factory g_webFactory;
} // namespace

TEST(StreamAppComponent, TheWebServerGetsTheRequestTestAndTheHandOver)
{
    createStreamAppObject();
    FakeWebApp& web = FakeWebApp::web();
    ASSERT_FALSE(web.test.empty());
    ASSERT_FALSE(web.handOver.empty());
    const std::string tunnel = "POST /x HTTP/1.0\r\nContent-Type: application/x-rtsp-tunnelled\r\n\r\n";
    EXPECT_EQ(web.test(tunnel.data(), int(tunnel.size())), 0);
    // The head is a valid tunnel request, as the line above shows, so the refusal comes from the
    // descriptor.
    EXPECT_EQ(web.handOver(-1, tunnel.data(), int(tunnel.size())), -1);
}

TEST(StreamAppComponent, EveryRoadLeadsToTheOneObject)
{
    initStreamAppServerComponent();
    // Repeated on purpose: a second initialisation must still leave one object, which the pointer
    // comparison below confirms.
    initStreamAppServerComponent();
    IStreamApp* direct = createStreamAppObject();
    ASSERT_NE(direct, nullptr);
    Velkor::Component::IFactoryUnknown* factory = nullptr;
    Velkor::Component::IClient* client = nullptr;
    factory = Velkor::Component::Detail::CComponentHelper::getComponentFactory(
        "StreamApp", Velkor::Component::ClassID::local, Velkor::Component::ServerInfo::none, client);
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(static_cast<IStreamApp::IFactory*>(factory)->instance(), direct);
    EXPECT_STREQ(direct->getVersion().name, "StreamApp");
}

TEST(StreamAppComponent, ConfigurationAnswersAsBooleans)
{
    IStreamApp* app = createStreamAppObject();
    int type = 0;
    EXPECT_TRUE(app->setConfig(RtspRuvConfigRtspAuthType, &type));
    type = 7;
    EXPECT_FALSE(app->setConfig(RtspRuvConfigRtspAuthType, &type));
    EXPECT_FALSE(app->getConfig(RtspRuvConfigRtspAuthType, nullptr));
    // type still holds the refused 7, so reading 0 shows both that the call wrote it and that 7
    // was not stored.
    EXPECT_TRUE(app->getConfig(RtspRuvConfigRtspAuthType, &type));
    EXPECT_EQ(type, 0);
    EXPECT_EQ(app->SetFrameStatParm(0, nullptr), 0);
    EXPECT_EQ(app->StopRuv(true), 0);
    EXPECT_TRUE(app->StopSSLRuv(false));
    int64_t users = 0;
    EXPECT_TRUE(app->GetStaticInfo(RtspStaticConfigDataSrcRef, const_cast<char*>("rtsp://h/none"), &users));
    // An unknown URL is a successful query with the answer -1; only the missing URL below makes
    // the call itself fail.
    EXPECT_EQ(users, -1);
    EXPECT_FALSE(app->GetStaticInfo(RtspStaticConfigDataSrcRef, nullptr, &users));
}

TEST(StreamAppComponent, RequestTestTellsRtspTunnelAndTalkBackFromOtherTraffic)
{
    IStreamApp* app = createStreamAppObject();
    const std::string talk = "POST /videotalk HTTP/1.1\r\nHOST: Talk Server/1.0\r\nUser-Agent:Talk Client\r\n"
                             "Connection: keep-alive\r\nCache-Control: no-cache\r\nContent-Type: Auido/QXAV\r\n\r\n";
    // 0 claims the connection, -1 leaves it to others and -2 is no decision yet. The same GET
    // gives -2 without its closing blank line and -1 with it. Tunnel and talk requests are claimed
    // even though no listener runs, while a plain RTSP request is not.
    const struct {
        std::string bytes;
        int expected;
    } cases[] = {
        {"OPTIONS rtsp://h", -2},  // 15 bytes: undecided
        {"OPTIONS rtsp://h/ RTSP/1.0\r\nCSeq: 1\r\n\r\n", -2},  // no listener runs yet
        {"GET /index.html HTTP/1.1\r\nHost: h\r\n", -2},
        {"GET /index.html HTTP/1.1\r\nHost: h\r\n\r\n", -1},
        {"PUT /x HTTP/1.1\r\nHost: h\r\n\r\n", -1},
        {"POST /x HTTP/1.0\r\nContent-Type: application/x-rtsp-tunnelled\r\n\r\n", 0},
        {talk, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app->IsRtspRequest(c.bytes.data(), int(c.bytes.size())), c.expected) << c.bytes;
    }
    EXPECT_EQ(app->IsRtspRequest(nullptr, 20), -1);
}

TEST(StreamAppComponent, RefusedHandOverClosesTheDescriptor)
{
    IStreamApp* app = createStreamAppObject();
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    // The call takes over pair[0] even when it refuses, so the test closes only its own end.
    EXPECT_EQ(app->AddNewConnect(pair[0], "OPTIONS", 7), -1);
    char byte;
    // Were the descriptor left open, this read would block instead of returning 0.
    EXPECT_EQ(read(pair[1], &byte, 1), 0);  // peer sees the close
    close(pair[1]);
    EXPECT_EQ(app->AddNewConnect(-1, "OPTIONS", 7), -1);
}
