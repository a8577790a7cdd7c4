#pragma once
// The device's TLS RTSP server for tests: listens with the reactor's TLS
// acceptor (certificate and key from the directory its configuration text
// names: cacert.pem, privkey.pem) and serves every connection, accepted or
// handed over, with the server's own RTSP session.

#include "StreamApp/ISslRuv.h"

#include "RtspRuvSession.h"

#include "DudEzevorovu/SslAcceptor.h"
#include "Infra/Mutex.h"

#include <atomic>
#include <chrono>
#include <list>
#include <thread>

namespace StandIn {

class SslRuv : public Velkor::StreamApp::ISslRuv, public Velkor::StreamApp::IRtspSessionManager {
public:
    class Factory : public Velkor::StreamApp::ISslRuv::IFactory {
    public:
        const char* clsid() override { return "Local"; }
        Velkor::StreamApp::ISslRuv* create(const char* config, const Velkor::DudEzevorovu::CSockAddrStorage& local) override;
    };
    // Registers the factory under "ISslRuv" (once) or removes it.
    static void install();
    static void uninstall();

    void destroy() override { delete this; }
    Velkor::Infra::CVersion getVersion() override;
    void setConfig(const Velkor::StreamApp::SessionConfig& config) override;
    void stop(bool force) override;
    int addNewConnect(Velkor::Memory::TSharedPtr<Velkor::DudEzevorovu::CSslStream>& stream, const char* head,
                      Velkor::StreamRuv::AddSessionOption* option) override;
    int collect(Velkor::StreamApp::CRtspRuvSession* session) override;

private:
    using Clock = std::chrono::steady_clock;
    SslRuv() = default;
    ~SslRuv() override;
    int open(const char* pemDir, const Velkor::DudEzevorovu::CSockAddrStorage& local);
    void acceptLoop();
    int serve(Velkor::Memory::TSharedPtr<Velkor::DudEzevorovu::CSock> sock, const char* head,
              Velkor::StreamRuv::AddSessionOption* option);
    // Ended sessions go once no callback of theirs can still run.
    void freeEnded(bool all);

    Velkor::DudEzevorovu::CSslAcceptor m_acceptor;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    Velkor::Infra::CMutex m_mutex;
    std::list<Velkor::StreamApp::CRtspRuvSession*> m_sessions;
    std::list<std::pair<Velkor::StreamApp::CRtspRuvSession*, Clock::time_point>> m_ended;
};

} // namespace StandIn
