/*
 * Runs a TLS listener on its own thread and serves connections, accepted here or passed in, with
 * RTSP sessions. A session stays in m_sessions from serve() until it hands itself back through
 * collect(), which moves it to m_ended with a time stamp. It is deleted once kFreeDelay has
 * passed, by the accept loop in a quiet moment or by the destructor. One mutex guards both lists
 * and is released before sessions are started, signalled or deleted.
 */
#include "SslRuvStandIn.h"

#include "RuvSessionBase.h"

#include <cstring>
#include <poll.h>

namespace StandIn {

namespace {
using Velkor::DudEzevorovu::CSock;
using Velkor::DudEzevorovu::CSslStream;
using Velkor::Memory::TSharedPtr;

const auto kFreeDelay = std::chrono::seconds(3);
SslRuv::Factory g_factory;
} // namespace

void SslRuv::install()
{
    g_factory.registerFactory(Velkor::StreamApp::ISslRuv::IFactory::iid());
}

void SslRuv::uninstall()
{
    g_factory.unregisterFactory(Velkor::StreamApp::ISslRuv::IFactory::iid());
}

// The config text is the PEM directory. Gives null when opening fails; otherwise the caller owns
// the server and ends it with destroy().
Velkor::StreamApp::ISslRuv* SslRuv::Factory::create(const char* config, const Velkor::DudEzevorovu::CSockAddrStorage& local)
{
    SslRuv* server = new SslRuv;
    if (server->open(config, local) != 0) {
        delete server;
        return nullptr;
    }
    return server;
}

int SslRuv::open(const char* pemDir, const Velkor::DudEzevorovu::CSockAddrStorage& local)
{
    if (pemDir == nullptr || m_acceptor.SetPemPath(pemDir) != 0 || m_acceptor.Open(local) != 0) {
        return -1;
    }
    // Must be set before the thread starts, or acceptLoop() could see false and end at once.
    m_running = true;
    m_thread = std::thread([this] { acceptLoop(); });
    return 0;
}

SslRuv::~SslRuv()
{
    stop(true);
    // Sessions told to close end on reactor threads and hand themselves
    // back through collect(): this object must outlive that.
    for (int i = 0; i < 100; ++i) {
        {
            // Waits at most 100 rounds of 50 ms, about 5 seconds, and stops early once each
            // session has been collected.
            Velkor::Infra::CGuard guard(m_mutex);
            if (m_sessions.empty()) {
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    freeEnded(true);
}

Velkor::Infra::CVersion SslRuv::getVersion()
{
    return Velkor::Infra::CVersion("SslRuv", 1, 0, 0, "", __DATE__);
}

void SslRuv::setConfig(const Velkor::StreamApp::SessionConfig& config)
{
    Velkor::StreamApp::CRuvSessionBase::setSessionConfig(config);
}

void SslRuv::acceptLoop()
{
    while (m_running) {
        pollfd p{m_acceptor.GetHandle(), POLLIN, 0};
        // The 200 ms limit lets the loop notice a cleared m_running, which stop() relies on when
        // it joins. Rounds without a connection are used to free aged sessions.
        if (::poll(&p, 1, 200) <= 0) {
            freeEnded(false);
            continue;
        }
        CSslStream* accepted = m_acceptor.Accept(static_cast<Velkor::DudEzevorovu::CSockAddr*>(nullptr));
        if (accepted != nullptr) {
            serve(TSharedPtr<CSock>(accepted), "", nullptr);
        }
    }
}

int SslRuv::serve(TSharedPtr<CSock> sock, const char* head, Velkor::StreamRuv::AddSessionOption* option)
{
    auto* session = new Velkor::StreamApp::CRtspRuvSession(this);
    {
        Velkor::Infra::CGuard guard(m_mutex);
        // Listed before init() runs, so that collect() finds the session even if it fails right
        // away.
        m_sessions.push_back(session);
    }
    // A failed session ends itself and is collected.
    return session->init(sock, head, int(strlen(head)), option) < 0 ? -1 : 0;
}

int SslRuv::addNewConnect(TSharedPtr<CSslStream>& stream, const char* head, Velkor::StreamRuv::AddSessionOption* option)
{
    if (!stream) {
        return -1;
    }
    // A null head becomes empty text because serve() measures it with strlen().
    return serve(TSharedPtr<CSock>(stream), head != nullptr ? head : "", option);
}

int SslRuv::collect(Velkor::StreamApp::CRtspRuvSession* session)
{
    Velkor::Infra::CGuard guard(m_mutex);
    m_sessions.remove(session);
    // Stamped and appended under the lock, so the list stays ordered by time and freeEnded() can
    // stop at the first entry that is too young.
    m_ended.emplace_back(session, Clock::now());
    return 0;
}

void SslRuv::stop(bool force)
{
    // The exchange lets just one call join the thread. A later stop(true), such as the
    // destructor's, skips this but still signals the sessions.
    if (m_running.exchange(false) && m_thread.joinable()) {
        m_thread.join();
    }
    std::list<Velkor::StreamApp::CRtspRuvSession*> running;
    {
        Velkor::Infra::CGuard guard(m_mutex);
        // Works on a copy, because collect() needs the mutex and changes m_sessions when a
        // signalled session ends.
        running = m_sessions;
    }
    if (force) {
        for (auto* session : running) {
            session->signal(Velkor::StreamApp::SessionCloseServer);
        }
    }
}

void SslRuv::freeEnded(bool all)
{
    if (all) {
        Clock::time_point last;
        {
            Velkor::Infra::CGuard guard(m_mutex);
            if (m_ended.empty()) {
                return;
            }
            // The newest entry sets the wait: once it is 3 seconds old, the earlier ones have aged
            // as well.
            last = m_ended.back().second;
        }
        // The last ended session may still be in a callback.
        std::this_thread::sleep_until(last + kFreeDelay);
    }
    std::list<Velkor::StreamApp::CRtspRuvSession*> aged;
    {
        Velkor::Infra::CGuard guard(m_mutex);
        while (!m_ended.empty() && (all || Clock::now() - m_ended.front().second >= kFreeDelay)) {
            aged.push_back(m_ended.front().first);
            m_ended.pop_front();
        }
    }
    for (auto* session : aged) {
        delete session;
    }
}

} // namespace StandIn
