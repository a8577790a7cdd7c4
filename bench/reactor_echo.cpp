// One load client (64 connections, 1 KiB ping-pong) drives a TCP echo server
// built on our reactor and the same server on libevent, with one event loop
// and with as many loops as the reactor pool has threads. The servers run in
// turn, alternated over several rounds, each after a warm-up on its own
// connections; prints the best and median requests per second, the best p99
// latency, the server CPU time per request and the ratios. Then measures the
// rate the bandwidth-limited stream actually holds.
//
// Usage: reactor_echo_bench [seconds per run, default 2] [rounds, default 3] [only this server]
//   servers: reactor, libevent, libevent-mt

#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/event.h>
#include <event2/listener.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DudEzevorovu/NetHandler.h"
#include "DudEzevorovu/NetThread.h"
#include "DudEzevorovu/SimulatorStream.h"
#include "DudEzevorovu/Sock.h"
#include "DudEzevorovu/SockAddr.h"
#include "Infra/PrintLog.h"
#include "reactor_support.h"

using namespace Velkor::DudEzevorovu;
using Clock = std::chrono::steady_clock;

namespace {

// Also sizes the event array in drive, so a single epoll_wait can report every connection at once.
const int kConnections = 64;
const size_t kMessage = 1024;
// Both servers read at most this much per readiness call: libevent's own
// read limit per bufferevent callback.
const unsigned kReadChunk = 4096;
// Size of the descriptor-indexed table in ReactorEcho. A connection whose descriptor is not below
// this has no slot, so it is dropped on accept.
const int kMaxFd = 65536;

// Turns either CPU clock into seconds, for example 1 s plus 500000000 ns into 1.5. drive uses it
// with the process clock and with its own thread's clock.
double cpuSeconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// ---- echo server on the reactor ----

// One read per readiness call, like libevent's: the reactor calls again while
// the socket stays readable. Connections are found by descriptor without a lock.
class ReactorEcho : public CNetHandler {
public:
    ReactorEcho() : m_conns(new std::atomic<CSockStream*>[kMaxFd]) {
        // A new array of atomics may hold indeterminate pointers before C++20. Lookup and
        // destructor both rely on null meaning an empty slot, so every slot is set here.
        for (int i = 0; i < kMaxFd; ++i) m_conns[i] = nullptr;
    }
    // Frees the streams still held in the table; deleting a null slot does nothing. No handler
    // call may be running by now, which is why runReactor waits for closed first.
    ~ReactorEcho() override {
        for (int i = 0; i < kMaxFd; ++i) delete m_conns[i].load();
    }
    // Binds loopback port 0, so the kernel picks a free port and Port() reads it back. The
    // acceptor is registered only if the bind worked.
    bool Open() { return m_acceptor.Open(CSockAddrIPv4("127.0.0.1", 0)) == 0 && RegisterSock(m_acceptor, NET_READ_MASK, 0) == 0; }
    unsigned short Port() {
        CSockAddrIPv4 a;
        m_acceptor.GetLocalAddr(&a);
        return a.GetPort();
    }
    // Serves both kinds of socket: the acceptor's descriptor means new connections, and any other
    // is looked up in the table and echoed back.
    int32_t handle_input(int fd) override {
        if (fd == m_acceptor.GetHandle()) {
            // Keeps accepting until Accept gives null, so one readiness call takes all the
            // connections waiting by then.
            while (CSockStream* s = m_acceptor.Accept(static_cast<CSockAddr*>(nullptr))) {
                if (s->GetHandle() >= kMaxFd) {
                    delete s;
                    continue;
                }
                s->SetSockNoDelay(true);
                // The slot must be filled before RegisterSock. Once registered, the descriptor can
                // become readable at once, and a lookup that still found null would return -1
                // instead of echoing.
                m_conns[s->GetHandle()] = s;
                RegisterSock(*s, NET_READ_MASK, 0);
            }
            return 0;
        }
        // The range test comes before the load, so a descriptor outside the table is treated like
        // an empty slot and never used as an index.
        CSockStream* s = fd >= 0 && fd < kMaxFd ? m_conns[fd].load() : nullptr;
        if (s == nullptr) return -1;
        char buf[kReadChunk];
        int n = s->Recv(buf, sizeof buf);
        if (n > 0)
            s->Send_n(buf, static_cast<unsigned>(n), 1000000);
        else if (n < 0)
            RemoveSock(*s);
        return 0;
    }
    int32_t handle_close(CNetHandler*) override {
        closed = true;
        return 0;
    }
    // Removes the acceptor, then the connections, then closes the handler. It does not wait for
    // handle_close, so the caller has to watch closed before deleting the object.
    void Stop() {
        RemoveSock(m_acceptor);
        for (int i = 0; i < kMaxFd; ++i)
            if (CSockStream* s = m_conns[i].load()) RemoveSock(*s);
        Close();
    }
    std::atomic<bool> closed{false};

private:
    CSockAcceptor m_acceptor;
    std::unique_ptr<std::atomic<CSockStream*>[]> m_conns;
};

// ---- the same server on libevent, with one or more event loops ----

// Each loop has its own listener on the shared port (SO_REUSEPORT spreads
// the connections) and stops itself when it sees the stop flag.
class LibeventEcho {
public:
    // The vector gets its final size here and never grows. The loop threads and the timer events
    // keep pointers to its elements, so a reallocation would leave them dangling.
    explicit LibeventEcho(int loops) : m_loops(static_cast<size_t>(loops)) {}
    // Also cleans up after a failed Start, when later entries still hold null pointers and no
    // thread was started. The thread is joined before its loop is freed, and the timer and
    // listener go before the base they belong to.
    ~LibeventEcho() {
        for (Loop& l : m_loops) {
            if (l.thread.joinable()) l.thread.join();
            if (l.tick) event_free(l.tick);
            if (l.listener) evconnlistener_free(l.listener);
            if (l.base) event_base_free(l.base);
        }
    }
    bool Start() {
        for (Loop& l : m_loops) {
            l.owner = this;
            l.base = event_base_new();
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(port);
            // On the first pass port is 0 and the kernel chooses one. It is read back below, so
            // later loops bind that same number, which the reusable-port option permits.
            l.listener = evconnlistener_new_bind(l.base, onAccept, nullptr,
                                                 LEV_OPT_CLOSE_ON_FREE | LEV_OPT_REUSEABLE | LEV_OPT_REUSEABLE_PORT, 1024,
                                                 reinterpret_cast<sockaddr*>(&a), sizeof a);
            if (l.listener == nullptr) return false;
            socklen_t len = sizeof a;
            getsockname(evconnlistener_get_fd(l.listener), reinterpret_cast<sockaddr*>(&a), &len);
            port = ntohs(a.sin_port);
            l.tick = event_new(l.base, -1, EV_PERSIST, onTick, &l);
            // The timer fires every 50 ms, which bounds how long an idle loop takes to notice the
            // stop flag.
            timeval period{0, 50000};
            event_add(l.tick, &period);
        }
        // Threads start after every listener is bound, so a failed bind returns false with nothing
        // running. The lambda's reference is to the vector element, which outlives the thread.
        for (Loop& l : m_loops) l.thread = std::thread([&l] { event_base_dispatch(l.base); });
        return true;
    }
    // Needs a successful Start and may be called once, because join on a thread that is not
    // joinable throws. The destructor then finds nothing left to join.
    void Stop() {
        m_stop = true;
        for (Loop& l : m_loops) l.thread.join();
    }
    unsigned short port = 0;

private:
    struct Loop {
        LibeventEcho* owner = nullptr;
        event_base* base = nullptr;
        evconnlistener* listener = nullptr;
        event* tick = nullptr;
        std::thread thread;
    };
    // Moves the whole input buffer to the output buffer by handing over its memory chunks instead
    // of copying the bytes. libevent then writes them out when the socket allows.
    static void onRead(bufferevent* bev, void*) { evbuffer_add_buffer(bufferevent_get_output(bev), bufferevent_get_input(bev)); }
    static void onEvent(bufferevent* bev, short what, void*) {
        // Freeing the bufferevent also closes the socket, because it was created with
        // BEV_OPT_CLOSE_ON_FREE.
        if (what & (BEV_EVENT_EOF | BEV_EVENT_ERROR)) bufferevent_free(bev);
    }
    static void onAccept(evconnlistener* l, evutil_socket_t fd, sockaddr*, int, void*) {
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        bufferevent* bev = bufferevent_socket_new(evconnlistener_get_base(l), fd, BEV_OPT_CLOSE_ON_FREE);
        bufferevent_setcb(bev, onRead, nullptr, onEvent, nullptr);
        bufferevent_enable(bev, EV_READ | EV_WRITE);
    }
    // Runs on the loop's own thread, so the loop is broken from inside and Stop needs no
    // cross-thread libevent call, only the atomic flag.
    static void onTick(evutil_socket_t, short, void* arg) {
        Loop* l = static_cast<Loop*>(arg);
        if (l->owner->m_stop) event_base_loopbreak(l->base);
    }
    std::vector<Loop> m_loops;
    std::atomic<bool> m_stop{false};
};

// ---- the load client ----

struct LoadResult {
    double requestsPerSecond = 0;
    double p99us = 0;
    double serverCpuUsPerRequest = 0;
};

// Connects, runs warmup seconds unmeasured, then measures for seconds.
LoadResult drive(unsigned short port, double warmup, double seconds) {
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
        // Stores the index into conns, not the descriptor, so an event leads straight to its
        // connection's state.
        e.data.u32 = static_cast<uint32_t>(i);
        epoll_ctl(ep, EPOLL_CTL_ADD, fd, &e);
        (void)!write(fd, msg.data(), msg.size());
    }
    std::vector<double> latencies;
    // Room for 1048576 samples up front, so the vector does not reallocate in the middle of
    // measuring until it passes that count.
    latencies.reserve(1 << 20);
    auto toDuration = [](double s) { return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s)); };
    auto start = Clock::now();
    auto measureFrom = start + toDuration(warmup);
    auto end = measureFrom + toDuration(seconds);
    bool measuring = false;
    double processCpu0 = 0, clientCpu0 = 0;
    size_t done = 0;
    epoll_event events[kConnections];
    char buf[8192];
    for (;;) {
        auto now = Clock::now();
        if (now >= end) break;
        // Restarts the clock and takes the CPU baselines at the first pass after the warm-up, so
        // elapsed time and CPU time cover the same span.
        if (!measuring && now >= measureFrom) {
            measuring = true;
            start = now;
            processCpu0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
            clientCpu0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        }
        // The 100 ms timeout lets the loop check the end time even when no echo arrives.
        int n = epoll_wait(ep, events, kConnections, 100);
        for (int k = 0; k < n; ++k) {
            Conn& c = conns[events[k].data.u32];
            ssize_t r = read(c.fd, buf, sizeof buf);
            if (r <= 0) continue;
            c.got += static_cast<size_t>(r);
            // TCP may split an echo. If 600 bytes arrive first, the connection waits; 424 more
            // make 1024 and complete the request.
            if (c.got < kMessage) continue;
            auto t = Clock::now();
            if (measuring) {
                latencies.push_back(std::chrono::duration<double, std::micro>(t - c.sent).count());
                ++done;
            }
            c.got -= kMessage;
            // The same time stamp ends one round trip and starts the next, which saves a second
            // clock read per request.
            c.sent = t;
            (void)!write(c.fd, msg.data(), msg.size());
        }
    }
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    // Server and client share a process, so the server's share is the process CPU time minus this
    // thread's. If they grew by 3.0 s and 1.0 s, the server used 2.0 s; over 100000 requests that
    // is 20 us each.
    double serverCpu = (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processCpu0) - (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - clientCpu0);
    for (Conn& c : conns) close(c.fd);
    close(ep);
    LoadResult r;
    // With no finished request the result stays all zero. This also guards the division and the
    // size minus one below, which would wrap on an empty vector.
    if (done == 0) return r;
    r.requestsPerSecond = static_cast<double>(done) / elapsed;
    r.serverCpuUsPerRequest = serverCpu * 1e6 / static_cast<double>(done);
    // Index of the 99th percentile: 1000 samples give 0.99 * 999 = 989.01, so 989. nth_element
    // puts the right value there without a full sort.
    size_t idx = static_cast<size_t>(0.99 * static_cast<double>(latencies.size() - 1));
    std::nth_element(latencies.begin(), latencies.begin() + static_cast<long>(idx), latencies.end());
    r.p99us = latencies[idx];
    return r;
}

// The pool lives for this run alone, since its threads would otherwise add to the process CPU time
// charged to a libevent run. The handler is deleted before the pool stops.
LoadResult runReactor(double warmup, double seconds) {
    if (CreateThreadPool(4, 0) != 0) std::exit(1);
    ReactorEcho* echo = new ReactorEcho;
    if (!echo->Open()) std::exit(1);
    LoadResult r = drive(echo->Port(), warmup, seconds);
    echo->Stop();
    while (!echo->closed) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    delete echo;
    reactorbench::stopPoolQuietly();
    return r;
}

LoadResult runLibevent(int loops, double warmup, double seconds) {
    LibeventEcho lev(loops);
    if (!lev.Start()) std::exit(1);
    LoadResult r = drive(lev.port, warmup, seconds);
    lev.Stop();
    return r;
}

// The bandwidth-limited stream over a real socket, drained by a reader thread.
double limiterRate(unsigned mbps, double seconds) {
    int fds[2];
    socketpair(AF_UNIX, SOCK_STREAM, 0, fds);
    CSockStream real;
    real.Attach(fds[0]);
    // Declared after real, so it is destroyed first and does not outlive the socket it was given.
    CSimulatorStream sim;
    sim.SetRealSocket(&real);
    sim.SetBandWidth(mbps);
    std::atomic<bool> stop{false};
    std::atomic<size_t> received{0};
    std::thread reader([&] {
        char buf[65536];
        while (!stop) {
            // Does not block, so the reader sees the stop flag soon after the data ends instead of
            // hanging in recv.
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
    // Gives the reader time to drain what is still in the socket. The elapsed time is taken before
    // this pause, so the pause does not lower the rate.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop = true;
    reader.join();
    close(fds[1]);
    return static_cast<double>(received) / elapsed;
}

struct Series {
    std::string name;
    std::vector<LoadResult> runs;
    // Needs at least one run, as median does; main skips empty series. Pass lowest as true where
    // smaller is better, as for latency.
    double best(double LoadResult::*field, bool lowest) const {
        double v = runs.front().*field;
        for (const LoadResult& r : runs) v = lowest ? std::min(v, r.*field) : std::max(v, r.*field);
        return v;
    }
    double median(double LoadResult::*field) const {
        // Sorts a copy, so runs keep their order. Three runs use index 1, and so do four.
        std::vector<double> v;
        for (const LoadResult& r : runs) v.push_back(r.*field);
        std::sort(v.begin(), v.end());
        return v[(v.size() - 1) / 2];  // the lower middle of an even count
    }
};

}  // namespace

int main(int argc, char** argv) {
    double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
    // atof and atoi give 0 for text that is not a number, so such arguments fall back to the
    // defaults too.
    if (seconds <= 0) seconds = 2.0;
    int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    if (rounds <= 0) rounds = 3;
    std::string only = argc > 3 ? argv[3] : "";
    // A quarter of the run, at most half a second: 2 s gives 0.5 s and 1 s gives 0.25 s.
    const double warmup = std::min(0.5, seconds / 4);
    Velkor::Infra::setPrintLogLevel(2);

    // The reactor's thread count, which the multi-loop libevent server matches.
    CreateThreadPool(4, 0);
    const int poolThreads = static_cast<int>(CNetThread::GetThreadNum());
    reactorbench::stopPoolQuietly();

    std::vector<Series> series = {{"reactor", {}}, {"libevent", {}}, {"libevent-mt", {}}};
    for (int round = 0; round < rounds; ++round)
        for (size_t k = 0; k < series.size(); ++k) {
            // In round 1 the order is libevent, libevent-mt, reactor.
            Series& s = series[(k + static_cast<size_t>(round)) % series.size()];  // a different server leads each round
            if (!only.empty() && s.name != only) continue;
            if (s.name == "reactor")
                s.runs.push_back(runReactor(warmup, seconds));
            else
                s.runs.push_back(runLibevent(s.name == "libevent" ? 1 : poolThreads, warmup, seconds));
        }

    std::printf("TCP echo, %d connections, %zu-byte ping-pong; %d rounds of %.1f s (+%.1f s warm-up), alternated\n", kConnections,
                kMessage, rounds, seconds, warmup);
    std::printf("reactor pool: %d threads; libevent: 1 loop, libevent-mt: %d loops\n", poolThreads, poolThreads);
    std::printf("%-12s %14s %14s %14s %16s\n", "server", "best req/s", "median req/s", "best p99 (us)", "server CPU us/req");
    for (const Series& s : series) {
        if (s.runs.empty()) continue;
        std::printf("%-12s %14.0f %14.0f %14.1f %16.2f\n", s.name.c_str(), s.best(&LoadResult::requestsPerSecond, false),
                    s.median(&LoadResult::requestsPerSecond), s.best(&LoadResult::p99us, true),
                    s.median(&LoadResult::serverCpuUsPerRequest));
    }
    // Relies on the reactor being the first entry of series. Request ratios above 1 favour the
    // reactor, while latency and CPU ratios below 1 do.
    const Series& ours = series[0];
    for (size_t k = 1; k < series.size() && !ours.runs.empty(); ++k) {
        const Series& ref = series[k];
        if (ref.runs.empty()) continue;
        std::printf("ratio reactor/%s: best req/s %.3f, median req/s %.3f, best p99 latency %.3f, CPU per request %.3f\n",
                    ref.name.c_str(), ours.best(&LoadResult::requestsPerSecond, false) / ref.best(&LoadResult::requestsPerSecond, false),
                    ours.median(&LoadResult::requestsPerSecond) / ref.median(&LoadResult::requestsPerSecond),
                    ours.best(&LoadResult::p99us, true) / ref.best(&LoadResult::p99us, true),
                    ours.median(&LoadResult::serverCpuUsPerRequest) / ref.median(&LoadResult::serverCpuUsPerRequest));
    }
    if (!only.empty()) return 0;

    const unsigned mbps = 8;
    // 8 * 1048576 / 8 is 1048576 bytes per second. The product is unsigned 32-bit, so it would
    // wrap from 4096 Mbit/s on.
    double expected = static_cast<double>(mbps * 1048576u / 8u);
    double rate = limiterRate(mbps, seconds);
    std::printf("bandwidth limiter at %u Mbit/s: %.0f bytes/s held, %.2f%% of the %.0f bytes/s set\n", mbps, rate,
                100.0 * rate / expected, expected);
    return 0;
}
