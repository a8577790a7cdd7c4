// The reactor's TLS and UDP paths against their peers, in one run:
//  - TLS handshakes per second: `openssl s_time -new` against our TLS
//    acceptor and against `openssl s_server`, same certificate and protocol;
//  - TLS bulk receive: `openssl s_client` sends the same file to our acceptor
//    (read through CSslStream) and to `openssl s_server`; MiB/s of the whole
//    transfer, as the client sees it;
//  - UDP datagrams per second: one sender blasts 64-byte datagrams at a socket
//    read by our reactor and by a libevent loop; what each receives per second.
// Ours and the peer run in turn over several rounds; prints the medians and the
// median ratio ours/peer with its range.
//
// Usage: reactor_tls_udp_bench [seconds per run, default 3] [bulk MiB, default 256] [rounds, default 5]

#include <event2/event.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "DudEzevorovu/NetHandler.h"
#include "DudEzevorovu/NetThread.h"
#include "DudEzevorovu/SockAddr.h"
#include "DudEzevorovu/SockDgram.h"
#include "DudEzevorovu/SslAcceptor.h"
#include "DudEzevorovu/SslStream.h"
#include "Infra/PrintLog.h"
#include "reactor_support.h"

using namespace Velkor::DudEzevorovu;
using Clock = std::chrono::steady_clock;

namespace {

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string g_dir;

std::string sh(const std::string& cmd) {
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

sockaddr_in loopback(unsigned short port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    return a;
}

unsigned short freePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(0);
    socklen_t len = sizeof a;
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

bool listening(unsigned short port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(port);
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

// `openssl s_server` in the background; killed with the object.
struct OpensslServer {
    pid_t pid = -1;
    explicit OpensslServer(unsigned short port) {
        pid = fork();
        if (pid == 0) {
            int null = ::open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            execlp("openssl", "openssl", "s_server", "-quiet", "-accept", ("127.0.0.1:" + std::to_string(port)).c_str(), "-cert",
                   (g_dir + "/cert.pem").c_str(), "-key", (g_dir + "/key.pem").c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 500 && !listening(port); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~OpensslServer() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
};

// Our acceptor, serving each connection on a thread of its own: reads until the peer ends.
struct OurServer {
    CSslAcceptor acceptor;
    unsigned short port = 0;
    std::atomic<bool> stop{false};
    std::thread loop;
    OurServer() {
        CSslX509* own = new CSslX509;
        own->SetCert((g_dir + "/cert.pem").c_str(), (g_dir + "/key.pem").c_str());
        acceptor.SetOption(SSL_OPT_CERTIFICATE, SSL_CERT_FLAG_PRESENT, own);
        acceptor.Open(CSockAddrIPv4("127.0.0.1", 0));
        CSockAddrStorage local;
        acceptor.GetLocalAddr(&local);
        port = local.GetPort();
        loop = std::thread([this] {
            while (!stop) {
                CSslStream* conn = new CSslStream;
                if (acceptor.Accept(*conn) != 0) {
                    delete conn;
                    continue;
                }
                std::thread([conn] {
                    std::vector<char> buf(1 << 16);
                    while (conn->Recv_n(buf.data(), static_cast<unsigned>(buf.size()), 1000000) >= 0) {
                    }
                    delete conn;
                }).detach();
            }
        });
    }
    ~OurServer() {
        stop = true;
        listening(port);  // a connection that fails its handshake wakes the accept loop
        loop.join();
    }
};

// Connections per real second from `openssl s_time -new`.
double handshakesPerSecond(unsigned short port, int seconds) {
    const std::string out = sh("openssl s_time -connect 127.0.0.1:" + std::to_string(port) + " -new -time " + std::to_string(seconds) +
                               " 2>&1");
    // "N connections in T real seconds, ..."
    const size_t at = out.rfind(" connections in ");
    if (at == std::string::npos) return 0;
    size_t start = out.rfind('\n', at);
    start = start == std::string::npos ? 0 : start + 1;
    const double n = std::atof(out.c_str() + start);
    const double t = std::atof(out.c_str() + at + std::strlen(" connections in "));
    return t > 0 ? n / t : 0;
}

// MiB/s of `openssl s_client` sending the bulk file until it has written all and closed.
double bulkMiBPerSecond(unsigned short port, int mib) {
    const auto start = Clock::now();
    sh("openssl s_client -connect 127.0.0.1:" + std::to_string(port) + " < " + g_dir + "/bulk.bin > /dev/null 2>&1");
    return mib / secondsSince(start);
}

// ---- UDP ----

const size_t kDatagram = 64;

int udpReceiver(unsigned short* port) {
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    int size = 8 << 20;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    sockaddr_in a = loopback(0);
    socklen_t len = sizeof a;
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    *port = ntohs(a.sin_port);
    return fd;
}

// Sends datagrams as fast as one thread can for the given time.
void blast(unsigned short port, double seconds) {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a = loopback(port);
    connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    char payload[kDatagram] = {};
    std::vector<mmsghdr> msgs(64);
    std::vector<iovec> iov(64);
    for (size_t i = 0; i < msgs.size(); ++i) {
        iov[i] = {payload, sizeof payload};
        msgs[i] = {};
        msgs[i].msg_hdr.msg_iov = &iov[i];
        msgs[i].msg_hdr.msg_iovlen = 1;
    }
    const auto start = Clock::now();
    while (secondsSince(start) < seconds) sendmmsg(fd, msgs.data(), static_cast<unsigned>(msgs.size()), 0);
    close(fd);
}

class ReactorUdp : public CNetHandler {
public:
    CSockDgram sock;
    std::atomic<long> count{0};
    std::atomic<bool> closed{false};
    int32_t handle_input(int) override {
        char buf[2048];
        while (sock.Recv(buf, sizeof buf) > 0) ++count;
        return 0;
    }
    int32_t handle_close(CNetHandler*) override {
        closed = true;
        return 0;
    }
};

double reactorDatagramsPerSecond(double seconds) {
    CreateThreadPool(4, 0);
    ReactorUdp* r = new ReactorUdp;
    unsigned short port = 0;
    r->sock.Attach(udpReceiver(&port));
    r->RegisterSock(r->sock, NET_READ_MASK, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const long before = r->count;
    blast(port, seconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // what is queued still counts
    const double rate = static_cast<double>(r->count - before) / seconds;
    r->RemoveSock(r->sock);
    r->Close();
    while (!r->closed) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    delete r;
    reactorbench::stopPoolQuietly();
    return rate;
}

double libeventDatagramsPerSecond(double seconds) {
    event_base* base = event_base_new();
    unsigned short port = 0;
    const int fd = udpReceiver(&port);
    std::atomic<long> count{0};
    struct Ctx {
        std::atomic<long>* count;
    } ctx{&count};
    event* ev = event_new(base, fd, EV_READ | EV_PERSIST,
                          [](evutil_socket_t s, short, void* arg) {
                              char buf[2048];
                              while (recv(s, buf, sizeof buf, 0) > 0) ++*static_cast<Ctx*>(arg)->count;
                          },
                          &ctx);
    event_add(ev, nullptr);
    std::atomic<bool> stop{false};
    std::thread loop([&] {
        while (!stop) event_base_loop(base, EVLOOP_ONCE);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    blast(port, seconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const double rate = static_cast<double>(count.load()) / seconds;
    stop = true;
    event_base_loopbreak(base);
    blast(port, 0.01);  // wakes the loop
    loop.join();
    event_free(ev);
    event_base_free(base);
    close(fd);
    return rate;
}

// Runs ours and the peer in turn for the given rounds (the one that leads
// alternates) and prints the medians and the median of the per-round ratios.
template <typename Ours, typename Peer>
void compare(const char* what, const char* unit, int rounds, Ours ours, Peer peer) {
    std::vector<double> o, p, r;
    for (int i = 0; i < rounds; ++i) {
        double a, b;
        if (i % 2 == 0) {
            a = ours();
            b = peer();
        } else {
            b = peer();
            a = ours();
        }
        o.push_back(a);
        p.push_back(b);
        r.push_back(b > 0 ? a / b : 0);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("%-28s ours %12.1f %s   peer %12.1f %s   ratio %.2f (median of %d rounds, range %.2f-%.2f)\n", what, median(o), unit,
                median(p), unit, median(r), rounds, *std::min_element(r.begin(), r.end()), *std::max_element(r.begin(), r.end()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 3;
    const int mib = argc > 2 && std::atoi(argv[2]) > 0 ? std::atoi(argv[2]) : 256;
    const int rounds = argc > 3 && std::atoi(argv[3]) > 0 ? std::atoi(argv[3]) : 5;
    signal(SIGPIPE, SIG_IGN);
    Velkor::Infra::setPrintLogLevel(1);
    char tmpl[] = "/tmp/reactor-tls-bench-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) return 1;
    g_dir = tmpl;
    sh("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -keyout " + g_dir + "/key.pem -out " + g_dir +
       "/cert.pem 2>/dev/null");
    sh("head -c " + std::to_string(mib) + "M /dev/urandom > " + g_dir + "/bulk.bin");

    compare("TLS handshakes (s_time)", "/s", rounds, [&] {
        OurServer ours;
        return handshakesPerSecond(ours.port, seconds);
    }, [&] {
        const unsigned short port = freePort();
        OpensslServer peer(port);
        return handshakesPerSecond(port, seconds);
    });
    compare("TLS bulk receive (s_client)", "MiB/s", rounds, [&] {
        OurServer ours;
        return bulkMiBPerSecond(ours.port, mib);
    }, [&] {
        const unsigned short port = freePort();
        OpensslServer peer(port);
        return bulkMiBPerSecond(port, mib);
    });
    compare("UDP 64-byte datagrams", "/s", rounds, [&] { return reactorDatagramsPerSecond(seconds); },
            [&] { return libeventDatagramsPerSecond(seconds); });
    sh("rm -rf " + g_dir);
    return 0;
}
