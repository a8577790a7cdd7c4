// One load client (64 connections, 1 KiB ping-pong) drives a TCP echo server
// built on our reactor and the same server on libevent, one after the other
// in one run; prints requests per second, p99 latency and their ratios. Then
// measures the rate the bandwidth-limited stream actually holds.
//
// Usage: reactor_echo_bench [seconds per server, default 3]

#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/event.h>
#include <event2/listener.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "DudEzevorovu/NetHandler.h"
#include "DudEzevorovu/NetThread.h"
#include "DudEzevorovu/SimulatorStream.h"
#include "DudEzevorovu/Sock.h"
#include "DudEzevorovu/SockAddr.h"
#include "Infra/PrintLog.h"

using namespace Velkor::DudEzevorovu;
using Clock = std::chrono::steady_clock;

namespace {

const int kConnections = 64;
const size_t kMessage = 1024;

// ---- echo server on the reactor ----

class ReactorEcho : public CNetHandler {
public:
    CSockAcceptor acceptor;
    bool Open() { return acceptor.Open(CSockAddrIPv4("127.0.0.1", 0)) == 0 && RegisterSock(acceptor, NET_READ_MASK, 0) == 0; }
    unsigned short Port() {
        CSockAddrIPv4 a;
        acceptor.GetLocalAddr(&a);
        return a.GetPort();
    }
    int32_t handle_input(int fd) override {
        if (fd == acceptor.GetHandle()) {
            while (CSockStream* s = acceptor.Accept(static_cast<CSockAddr*>(nullptr))) {
                s->SetSockNoDelay(true);
                std::lock_guard<std::mutex> g(m_mutex);
                m_conns[s->GetHandle()].reset(s);
                RegisterSock(*s, NET_READ_MASK, 0);
            }
            return 0;
        }
        CSockStream* s;
        {
            std::lock_guard<std::mutex> g(m_mutex);
            auto it = m_conns.find(fd);
            if (it == m_conns.end()) return -1;
            s = it->second.get();
        }
        char buf[16384];
        int n;
        while ((n = s->Recv(buf, sizeof buf)) > 0) s->Send_n(buf, static_cast<unsigned>(n), 1000000);
        if (n < 0) RemoveSock(*s);
        return 0;
    }
    int32_t handle_close(CNetHandler*) override {
        closed = true;
        return 0;
    }
    void Stop() {
        RemoveSock(acceptor);
        std::lock_guard<std::mutex> g(m_mutex);
        for (auto& c : m_conns) RemoveSock(*c.second);
        Close();
    }
    std::atomic<bool> closed{false};

private:
    std::mutex m_mutex;
    std::map<int, std::unique_ptr<CSockStream>> m_conns;
};

// ---- the same server on libevent ----

struct LibeventEcho {
    event_base* base = nullptr;
    evconnlistener* listener = nullptr;
    std::thread loop;
    unsigned short port = 0;

    static void onRead(bufferevent* bev, void*) { evbuffer_add_buffer(bufferevent_get_output(bev), bufferevent_get_input(bev)); }
    static void onEvent(bufferevent* bev, short what, void*) {
        if (what & (BEV_EVENT_EOF | BEV_EVENT_ERROR)) bufferevent_free(bev);
    }
    static void onAccept(evconnlistener* l, evutil_socket_t fd, sockaddr*, int, void*) {
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        bufferevent* bev = bufferevent_socket_new(evconnlistener_get_base(l), fd, BEV_OPT_CLOSE_ON_FREE);
        bufferevent_setcb(bev, onRead, nullptr, onEvent, nullptr);
        bufferevent_enable(bev, EV_READ | EV_WRITE);
    }
    bool Start() {
        base = event_base_new();
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        listener = evconnlistener_new_bind(base, onAccept, nullptr, LEV_OPT_CLOSE_ON_FREE | LEV_OPT_REUSEABLE, 1024,
                                           reinterpret_cast<sockaddr*>(&a), sizeof a);
        if (listener == nullptr) return false;
        socklen_t len = sizeof a;
        getsockname(evconnlistener_get_fd(listener), reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        loop = std::thread([this] { event_base_dispatch(base); });
        return true;
    }
    void Stop() {
        event_base_loopbreak(base);
        loop.join();
        evconnlistener_free(listener);
        event_base_free(base);
    }
};

// ---- the load client ----

struct LoadResult {
    double requestsPerSecond = 0;
    double p99us = 0;
};

LoadResult drive(unsigned short port, double seconds) {
    int ep = epoll_create1(0);
    struct Conn {
        int fd;
        size_t got;
        Clock::time_point sent;
    };
    std::vector<Conn> conns(kConnections);
    std::vector<char> msg(kMessage, 'p');
    for (int i = 0; i < kConnections; ++i) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            std::perror("connect");
            std::exit(1);
        }
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        conns[i] = Conn{fd, 0, Clock::now()};
        epoll_event e{};
        e.events = EPOLLIN;
        e.data.u32 = static_cast<uint32_t>(i);
        epoll_ctl(ep, EPOLL_CTL_ADD, fd, &e);
        (void)!write(fd, msg.data(), msg.size());
    }
    std::vector<double> latencies;
    latencies.reserve(1 << 20);
    auto start = Clock::now();
    auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    size_t done = 0;
    epoll_event events[kConnections];
    char buf[8192];
    while (Clock::now() < end) {
        int n = epoll_wait(ep, events, kConnections, 100);
        for (int k = 0; k < n; ++k) {
            Conn& c = conns[events[k].data.u32];
            ssize_t r = read(c.fd, buf, sizeof buf);
            if (r <= 0) continue;
            c.got += static_cast<size_t>(r);
            if (c.got < kMessage) continue;
            auto now = Clock::now();
            latencies.push_back(std::chrono::duration<double, std::micro>(now - c.sent).count());
            ++done;
            c.got -= kMessage;
            c.sent = now;
            (void)!write(c.fd, msg.data(), msg.size());
        }
    }
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    for (Conn& c : conns) close(c.fd);
    close(ep);
    LoadResult r;
    r.requestsPerSecond = static_cast<double>(done) / elapsed;
    if (!latencies.empty()) {
        size_t idx = static_cast<size_t>(0.99 * static_cast<double>(latencies.size() - 1));
        std::nth_element(latencies.begin(), latencies.begin() + static_cast<long>(idx), latencies.end());
        r.p99us = latencies[idx];
    }
    return r;
}

// The bandwidth-limited stream over a real socket, drained by a reader thread.
double limiterRate(unsigned mbps, double seconds) {
    int fds[2];
    socketpair(AF_UNIX, SOCK_STREAM, 0, fds);
    CSockStream real;
    real.Attach(fds[0]);
    CSimulatorStream sim;
    sim.SetRealSocket(&real);
    sim.SetBandWidth(mbps);
    std::atomic<bool> stop{false};
    std::atomic<size_t> received{0};
    std::thread reader([&] {
        char buf[65536];
        while (!stop) {
            ssize_t n = recv(fds[1], buf, sizeof buf, MSG_DONTWAIT);
            if (n > 0)
                received += static_cast<size_t>(n);
            else
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    std::vector<char> chunk(16384, 'b');
    auto start = Clock::now();
    auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end)
        if (sim.Send(chunk.data(), static_cast<unsigned>(chunk.size())) <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop = true;
    reader.join();
    close(fds[1]);
    return static_cast<double>(received) / elapsed;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    if (seconds <= 0) seconds = 3.0;
    Velkor::Infra::setPrintLogLevel(2);

    if (CreateThreadPool(4, 0) != 0) return 1;
    ReactorEcho* echo = new ReactorEcho;
    if (!echo->Open()) return 1;
    LoadResult ours = drive(echo->Port(), seconds);
    echo->Stop();
    while (!echo->closed) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    delete echo;
    DestroyThreadPool();

    LibeventEcho lev;
    if (!lev.Start()) return 1;
    LoadResult theirs = drive(lev.port, seconds);
    lev.Stop();

    std::printf("TCP echo, %d connections, %zu-byte ping-pong, %.1f s each\n", kConnections, kMessage, seconds);
    std::printf("%-10s %14s %12s\n", "server", "requests/s", "p99 (us)");
    std::printf("%-10s %14.0f %12.1f\n", "reactor", ours.requestsPerSecond, ours.p99us);
    std::printf("%-10s %14.0f %12.1f\n", "libevent", theirs.requestsPerSecond, theirs.p99us);
    std::printf("ratio reactor/libevent: requests/s %.3f, p99 latency %.3f\n", ours.requestsPerSecond / theirs.requestsPerSecond,
                theirs.p99us > 0 ? ours.p99us / theirs.p99us : 0.0);

    const unsigned mbps = 8;
    double expected = static_cast<double>(mbps * 1048576u / 8u);
    double rate = limiterRate(mbps, seconds);
    std::printf("bandwidth limiter at %u Mbit/s: %.0f bytes/s held, %.2f%% of the %.0f bytes/s set\n", mbps, rate,
                100.0 * rate / expected, expected);
    return 0;
}
