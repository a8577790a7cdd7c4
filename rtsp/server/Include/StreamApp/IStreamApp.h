#pragma once
// The RTSP server as a component: "StreamApp" for the framework, or
// createStreamAppObject(). Every operation goes to the service loader.

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "Memory/SharedPtr.h"
#include "StreamApp/SessionConfig.h"
#include "StrovinExport.h"

#include <cstdint>

namespace Json {
class Value;
}
namespace Velkor {
namespace DudEzevorovu {
class CSock;
}
namespace StreamRuv {

// How a handed-over connection was accepted: kind 1 means the host already
// authenticated it, so its session asks for no credentials.
struct AddSessionOption {
    int kind = 2;
    // When set, the session writes its identity here once initialised.
    Memory::TSharedPtr<int64_t> sessionHandle;
    int64_t reserved[4] = {};
};

struct ReuseSessionOption {
    int kind;
};

} // namespace StreamRuv

namespace StreamApp {

class IStreamApp : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "StreamApp"; }
        virtual IStreamApp* instance() = 0;
    };

    virtual int StartRuv(int port) = 0;
    virtual int AddUrlAlias(int channel, int stream, const char* alias, long reserved) = 0;
    // 0 an RTSP (or tunnel, talk-back) request, -1 not one, -2 undecided.
    virtual int IsRtspRequest(const char* buf, int len) = 0;
    virtual int AddNewConnect(int fd, const char* buf, int len) = 0;
    virtual int AddNewConnect(int fd, const char* buf, int len, StreamRuv::ReuseSessionOption* option) = 0;
    virtual int GetStatisticInfo(Json::Value& out) = 0;
    virtual void reserved1() {}
    virtual void reserved2() {}
    virtual bool setConfig(rtsp_ruv_config_t id, void* value) = 0;
    virtual int SetFrameStatParm(int argc, char** argv) = 0;
    virtual bool getConfig(rtsp_ruv_config_t id, void* out) = 0;
    virtual int StopRuv(bool force) = 0;
    virtual int StartSSLRuv(char* config, int port) = 0;
    virtual int AddNewConnect(Memory::TSharedPtr<DudEzevorovu::CSock>& sock, const char* buf, int len,
                              StreamRuv::AddSessionOption* option) = 0;
    virtual bool StopSSLRuv(bool force) = 0;
    virtual bool StopSession(int kind, long value, void* reserved) = 0;
    virtual bool GetStaticInfo(rtsp_static_config_t id, void* in, void* out) = 0;
    virtual void reserved3() {}
    virtual void reserved4() {}
    virtual void reserved5() {}
    virtual void reserved6() {}
    virtual void reserved7() {}
    virtual void reserved8() {}
    virtual void reserved9() {}
    virtual void reserved10() {}
    virtual void reserved11() {}
    virtual void reserved12() {}
    virtual void reserved13() {}
    virtual void reserved14() {}
    virtual void reserved15() {}
    virtual void reserved16() {}
};

// Registers the "StreamApp" factory once per process; later calls only log.
STROVIN_API void initStreamAppServerComponent();

} // namespace StreamApp
} // namespace Velkor

extern "C" STROVIN_API Velkor::StreamApp::IStreamApp* createStreamAppObject();
