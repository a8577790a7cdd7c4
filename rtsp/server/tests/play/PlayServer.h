#pragma once
// A running RTSP server on a free loopback port, fed by the fake live camera,
// with authentication off, and helpers to run real clients against it.

#include "FakeLiveSource.h"
#include "MediaTools.h"
#include "../LoopbackPorts.h"

#include "RuvSessionBase.h"

#include "DudEzevorovu/NetThread.h"
#include "StreamApp/IStreamApp.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/StreamAppComponent.h"
#include "StreamRuv/StreamSenderCreater.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace PlayTest {

using LoopbackPorts::FreePort;

class PlayServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FakeLive::TheMedia().ok) << "ffmpeg could not make the fake camera's media";
        if (!Velkor::DudEzevorovu::CNetThread::IsStarted()) {
            ASSERT_EQ(Velkor::DudEzevorovu::CNetThread::CreateThreadPool(4, false), 0);
        }
        Velkor::StreamApp::initStreamAppComponentLibrary();
        Velkor::StreamRuv::initStreamSenderCreaterComponent();
        loader = Velkor::StreamApp::CRtspServiceLoader::instance();
        int none = 0;
        for (auto item : {Velkor::StreamApp::RtspRuvConfigRtspAuthType, Velkor::StreamApp::RtspRuvConfigRtspOverHttpAuthType,
                          Velkor::StreamApp::RtspRuvConfigOnvifAuthType}) {
            ASSERT_EQ(loader->setConfig(item, &none), 0);
        }
        Velkor::Infra::TFunction1<Velkor::StreamRuv::ILiveStreamSource*, const char*> create(&FakeLive::Create);
        ASSERT_EQ(loader->setConfig(Velkor::StreamApp::RtspRuvConfigLiveSrcCreateProc, &create), 0);
        // Sessions of an earlier test in this process are freed a few ticks
        // after they ended; counts and limits start from none.
        for (int i = 0; i < 200 && Velkor::StreamApp::CRuvSessionBase::sessionCount() != 0; ++i)
            usleep(100000);
        ASSERT_EQ(Velkor::StreamApp::CRuvSessionBase::sessionCount(), 0);
        configure();
        // A port found free can be taken before the server binds it (by a
        // client socket of a parallel test): try a few.
        int started = -1;
        for (int attempt = 0; attempt < 5 && started != 0; ++attempt) {
            port = FreePort();
            started = loader->startRtspRuv(port);
        }
        ASSERT_EQ(started, 0);
    }
    void TearDown() override
    {
        if (loader == nullptr)
            return;
        // Closed sessions and their sources end on reactor threads: the test
        // (and with the last one the process) ends after them.
        EXPECT_TRUE(loader->stopAndWait(10000)) << "sessions or sources outlived the stop";
        // The loader lives for the process: later tests start from the defaults.
        int unlimited = -1;
        loader->setConfig(Velkor::StreamApp::RtspRuvConfigMaxConns, &unlimited);
    }
    // Settings a test wants before the server starts.
    virtual void configure() {}

    std::string Url(const std::string& path = "cam/realmonitor?channel=1&subtype=0") const
    {
        return "rtsp://127.0.0.1:" + std::to_string(port) + "/" + path;
    }

    Velkor::StreamApp::CRtspServiceLoader* loader = nullptr;
    unsigned short port = 0;
};

// A command's output and its exit status, killed after `seconds`.
inline std::string RunTool(const std::string& command, int seconds, int* status)
{
    const std::string text = MediaTools::RunOutput("timeout -k 5 " + std::to_string(seconds) + " " + command +
                                                   "; echo \"#status=$?\"");
    const size_t at = text.rfind("#status=");
    *status = at == std::string::npos ? -1 : std::stoi(text.substr(at + 8));
    return text.substr(0, at);
}

} // namespace PlayTest
