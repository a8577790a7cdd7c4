#pragma once
// Starts the RTSP server of this process on a port, its streams made by the
// server's own stream sources, with authentication off. Shared by the test
// fixture and the helper program that plays a remote device.

#include "DudEzevorovu/NetThread.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/StreamAppComponent.h"
#include "StreamApp/StreamSourceFactory.h"
#include "StreamRuv/StreamSenderCreater.h"

namespace SourceServer {

// 0, or -1 with the step that failed in `failed`.
inline int StartServer(unsigned short port, Velkor::StreamApp::CRtspServiceLoader*& loader, const char*& failed)
{
    using namespace Velkor;
    if (!DudEzevorovu::CNetThread::IsStarted() && DudEzevorovu::CNetThread::CreateThreadPool(4, false) != 0) {
        failed = "reactor pool";
        return -1;
    }
    StreamApp::initStreamAppComponentLibrary();
    StreamRuv::initStreamSenderCreaterComponent();
    loader = StreamApp::CRtspServiceLoader::instance();
    int none = 0;
    for (auto item : {StreamApp::RtspRuvConfigRtspAuthType, StreamApp::RtspRuvConfigRtspOverHttpAuthType,
                      StreamApp::RtspRuvConfigOnvifAuthType})
        if (loader->setConfig(item, &none) != 0) {
            failed = "authentication off";
            return -1;
        }
    Infra::TFunction1<StreamRuv::ILiveStreamSource*, const char*> live(
        &StreamApp::TStreamSourceFactory<StreamRuv::ILiveStreamSource>::create);
    Infra::TFunction1<StreamRuv::IVodStreamSource*, const char*> vod(
        &StreamApp::TStreamSourceFactory<StreamRuv::IVodStreamSource>::create);
    if (loader->setConfig(StreamApp::RtspRuvConfigLiveSrcCreateProc, &live) != 0 ||
        loader->setConfig(StreamApp::RtspRuvConfigVodSrcCreateProc, &vod) != 0) {
        failed = "source factories";
        return -1;
    }
    if (loader->startRtspRuv(port) != 0) {
        failed = "listener";
        return -1;
    }
    return 0;
}

} // namespace SourceServer
