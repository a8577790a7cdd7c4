#pragma once
// A running RTSP server on a free loopback port whose streams come from the
// server's own sources over the fake device media framework, with
// authentication off.

#include "../play/PlayServer.h"
#include "FakeMedia.h"
#include "MediaTools.h"

#include "RuvSessionBase.h"

#include "DudEzevorovu/NetThread.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/StreamAppComponent.h"
#include "StreamApp/StreamSourceFactory.h"
#include "StreamRuv/StreamSenderCreater.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace SourceServer {

using PlayTest::FreePort;

// A command's output, killed after `seconds`.
inline std::string RunTool(const std::string& command, int seconds, int* status = nullptr)
{
    int ignored = 0;
    return PlayTest::RunTool(command, seconds, status != nullptr ? status : &ignored);
}

class Fixture {
public:
    void start()
    {
        using namespace Velkor;
        device.reset(new FakeMedia::Device);
        if (!DudEzevorovu::CNetThread::IsStarted()) {
            ASSERT_EQ(DudEzevorovu::CNetThread::CreateThreadPool(4, false), 0);
        }
        StreamApp::initStreamAppComponentLibrary();
        StreamRuv::initStreamSenderCreaterComponent();
        loader = StreamApp::CRtspServiceLoader::instance();
        int none = 0;
        for (auto item : {StreamApp::RtspRuvConfigRtspAuthType, StreamApp::RtspRuvConfigRtspOverHttpAuthType,
                          StreamApp::RtspRuvConfigOnvifAuthType})
            ASSERT_EQ(loader->setConfig(item, &none), 0);
        Infra::TFunction1<StreamRuv::ILiveStreamSource*, const char*> live(
            &StreamApp::TStreamSourceFactory<StreamRuv::ILiveStreamSource>::create);
        Infra::TFunction1<StreamRuv::IVodStreamSource*, const char*> vod(
            &StreamApp::TStreamSourceFactory<StreamRuv::IVodStreamSource>::create);
        ASSERT_EQ(loader->setConfig(StreamApp::RtspRuvConfigLiveSrcCreateProc, &live), 0);
        ASSERT_EQ(loader->setConfig(StreamApp::RtspRuvConfigVodSrcCreateProc, &vod), 0);
        port = FreePort();
        ASSERT_EQ(loader->startRtspRuv(port), 0);
    }
    void stop()
    {
        if (loader != nullptr)
            loader->stop(true);
        // Sessions end their sources a few ticks after they ended.
        for (int i = 0; i < 100 && Velkor::StreamApp::CRuvSessionBase::sessionCount() != 0; ++i)
            usleep(100000);
        device.reset();
    }
    std::string url(const std::string& path = "cam/realmonitor?channel=1&subtype=0") const
    {
        return "'rtsp://127.0.0.1:" + std::to_string(port) + "/" + path + "'";
    }

    std::unique_ptr<FakeMedia::Device> device;
    Velkor::StreamApp::CRtspServiceLoader* loader = nullptr;
    unsigned short port = 0;
};

} // namespace SourceServer
