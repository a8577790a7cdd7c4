// The server component: a stateless front of the service loader, reachable
// through the component framework, createStreamAppObject() or Instance().
#include "StreamApp/IStreamApp.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/StreamAppComponent.h"
#include "WebApp/IWebApp.h"

#include "ServerLog.h"

#include "StreamRuv/PrintLog.h"

#include <mutex>

#define RUVLOG_PATH "Rtsp/Server/StreamApp"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_INFO;
} // namespace

class CStreamApp : public IStreamApp {
public:
    class CFactory : public IStreamApp::IFactory {
    public:
        const char* clsid() override { return "Local"; }
        IStreamApp* instance() override { return CStreamApp::Instance(); }
    };

    static CStreamApp* Instance()
    {
        // Never destroyed, like the loader behind it: the web server's
        // hand-over may still call it while the process exits.
        static CStreamApp* const app = new CStreamApp();
        return app;
    }

    void destroy() override {}
    Infra::CVersion getVersion() override { return Infra::CVersion("StreamApp", 1, 0, 0, "", "Jan  6 2017"); }

    int StartRuv(int port) override
    {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CStreamApp StartRuv. defalut port = %d.\n", port);
        return loader()->startRtspRuv(port);
    }
    int AddUrlAlias(int channel, int stream, const char* alias, long reserved) override
    {
        return loader()->addUrlAlias(channel, stream, alias, reserved);
    }
    int IsRtspRequest(const char* buf, int len) override { return loader()->isRtspRequest(buf, len); }
    int AddNewConnect(int fd, const char* buf, int len) override
    {
        return loader()->addNewConnect(fd, buf, len, nullptr);
    }
    int AddNewConnect(int fd, const char* buf, int len, StreamRuv::ReuseSessionOption* option) override
    {
        if (option == nullptr) {
            return loader()->addNewConnect(fd, buf, len, nullptr);
        }
        StreamRuv::AddSessionOption add;
        add.kind = option->kind;
        return loader()->addNewConnect(fd, buf, len, &add);
    }
    // No listener runs in this build, so there is nothing to report.
    int GetStatisticInfo(Json::Value& out) override { return loader()->GetStatisticInfo(out); }
    bool setConfig(rtsp_ruv_config_t id, void* value) override { return loader()->setConfig(id, value) == 0; }
    int SetFrameStatParm(int, char**) override { return 0; }
    bool getConfig(rtsp_ruv_config_t id, void* out) override { return loader()->getConfig(id, out) == 0; }
    int StopRuv(bool force) override
    {
        loader()->stopRtspRuv(force);
        return 0;
    }
    int StartSSLRuv(char* config, int port) override { return loader()->StartSSLRuv(config, port); }
    int AddNewConnect(Memory::TSharedPtr<DudEzevorovu::CSock>& sock, const char* buf, int len,
                      StreamRuv::AddSessionOption* option) override
    {
        return loader()->addNewConnect(sock, buf, len, option);
    }
    bool StopSSLRuv(bool force) override
    {
        loader()->StopSSLRuv(force);
        return true;
    }
    bool StopSession(int kind, long value, void* reserved) override
    {
        return loader()->StopSession(kind, value, reserved);
    }
    bool GetStaticInfo(rtsp_static_config_t id, void* in, void* out) override
    {
        return loader()->getStaticInfo(id, in, out);
    }

private:
    CStreamApp()
    {
        StreamRuv::RegisterStreamRuvVersion();
        RegisterStreamAppVersion();
        attachToWebServer();
    }

    // Connections on the device's web port reach the server through its
    // request test and hand-over; without a web server only the host's own
    // hand-over calls do.
    void attachToWebServer()
    {
        Component::IClient* client = nullptr;
        auto* factory = dynamic_cast<WebApp::IWebApp::IFactory*>(Component::Detail::CComponentHelper::getComponentFactory(
            WebApp::IWebApp::IFactory::iid(), Component::ClassID::local, Component::ServerInfo::none, client));
        WebApp::IWebApp* web = factory ? factory->instance() : nullptr;
        if (web == nullptr) {
            return;
        }
        typedef int (CStreamApp::*HandOver)(int, const char*, int);
        web->attachRtspProc(WebApp::IWebApp::HandOverProc(static_cast<HandOver>(&CStreamApp::AddNewConnect), this),
                            WebApp::IWebApp::RequestTestProc(&CStreamApp::IsRtspRequest, this));
    }
    static CRtspServiceLoader* loader() { return CRtspServiceLoader::instance(); }
};

void initStreamAppServerComponent()
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "[StreamAppComponent] initStreamAppServerComponent \n");
    static std::once_flag once;
    std::call_once(once, [] {
        // The registry keeps a pointer to it until the process ends.
        (new CStreamApp::CFactory())->registerFactory(IStreamApp::IFactory::iid());
    });
}

} // namespace StreamApp
} // namespace Velkor

extern "C" Velkor::StreamApp::IStreamApp* createStreamAppObject()
{
    return Velkor::StreamApp::CStreamApp::Instance();
}

#undef RUVLOG_PATH
