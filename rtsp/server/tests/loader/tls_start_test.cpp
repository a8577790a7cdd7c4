// The loader's TLS listener: started through the device's TLS server
// component, refused without it or without the authentication types, and
// stopped again.
#include "StreamApp/ISslRuv.h"
#include "StreamApp/RtspServiceLoader.h"

#include "DudEzevorovu/Sock.h"
#include "DudEzevorovu/SockAddr.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/socket.h>

using namespace Velkor::StreamApp;

namespace {
// Records what the loader asks of the TLS server.
class RecordingSslRuv : public ISslRuv {
public:
    // Hands out the one shared recorder whatever it is asked for, and keeps the configuration text
    // in created so a test can compare it with what the loader was given. A null configuration is
    // kept as an empty string.
    class Factory : public ISslRuv::IFactory {
    public:
        const char* clsid() override { return "Local"; }
        ISslRuv* create(const char* config, const Velkor::DudEzevorovu::CSockAddrStorage&) override
        {
            created = config != nullptr ? config : "";
            return &one();
        }
        std::string created;
    };
    static RecordingSslRuv& one()
    {
        static RecordingSslRuv ssl;
        return ssl;
    }
    // Empty because the object is a function-local static: whoever drops it must not free it.
    void destroy() override {}
    Velkor::Infra::CVersion getVersion() override { return Velkor::Infra::CVersion("SslRuv", 1, 0, 0, "", ""); }
    void setConfig(const SessionConfig& config) override { authType = config.rtspAuthType; }
    // A forced stop adds 10 and a plain one adds 1, so one number tells both kinds apart: 11 means
    // one of each.
    void stop(bool force) override { stops += force ? 10 : 1; }
    int addNewConnect(Velkor::Memory::TSharedPtr<Velkor::DudEzevorovu::CSslStream>&, const char*,
                      Velkor::StreamRuv::AddSessionOption*) override
    {
        return 7;
    }
    // Starts at a value no test sets, so reading 1 later proves that setConfig was called.
    int authType = -1;
    int stops = 0;
};

void setAuthTypes(int type)
{
    for (auto item : {RtspRuvConfigRtspAuthType, RtspRuvConfigRtspOverHttpAuthType, RtspRuvConfigOnvifAuthType}) {
        CRtspServiceLoader::instance()->setConfig(item, &type);
    }
}
} // namespace

TEST(TlsListener, StartsThroughTheDeviceComponentAndStops)
{
    CRtspServiceLoader* loader = CRtspServiceLoader::instance();
    char config[] = "cert=/tmp/cert.pem";
    // No factory is registered yet, so there is no component to start through.
    EXPECT_EQ(loader->StartSSLRuv(config, 322), -1);
    RecordingSslRuv::Factory factory;
    factory.registerFactory(ISslRuv::IFactory::iid());
    // The authentication types are still unset: started, then stopped again.
    EXPECT_EQ(loader->StartSSLRuv(config, 322), -1);
    // Exactly one stop, and a forced one: the failed start cleaned up after itself.
    EXPECT_EQ(RecordingSslRuv::one().stops, 10);

    setAuthTypes(1);
    // Port 0 is refused even though the authentication types are now set.
    EXPECT_EQ(loader->StartSSLRuv(config, 0), -1);
    ASSERT_EQ(loader->StartSSLRuv(config, 322), 0);
    EXPECT_EQ(factory.created, config);
    EXPECT_EQ(RecordingSslRuv::one().authType, 1);
    loader->StopSSLRuv(false);
    // The earlier 10 plus 1: the false was passed through as a plain stop.
    EXPECT_EQ(RecordingSslRuv::one().stops, 11);
    // The listener is already gone, so the recorder is not called again; a second forced stop
    // would have made it 21.
    loader->StopSSLRuv(true);
    EXPECT_EQ(RecordingSslRuv::one().stops, 11);
    // The factory lives in this test's frame, so it is taken off the registry before the frame
    // ends.
    factory.unregisterFactory(ISslRuv::IFactory::iid());
}

TEST(TlsListener, ASocketObjectOfAnotherKindIsRefused)
{
    Velkor::Memory::TSharedPtr<Velkor::DudEzevorovu::CSock> none;
    EXPECT_EQ(CRtspServiceLoader::instance()->addNewConnect(none, "", 0, nullptr), -1);
    // A plain stream goes the descriptor's way: with no listener it is closed.
    Velkor::Memory::TSharedPtr<Velkor::DudEzevorovu::CSock> plain(new Velkor::DudEzevorovu::CSockStream());
    // The descriptor is handed over by Attach and is not closed by the test itself.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(plain->Attach(fd), 0);
    EXPECT_EQ(CRtspServiceLoader::instance()->addNewConnect(plain, "", 0, nullptr), -1);
}
