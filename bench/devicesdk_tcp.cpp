// A local sender writes device frames (a 32-byte header whose bytes 4-7 give
// the payload length, the send time in bytes 8-15) over loopback TCP as fast
// as it can. The frames are cut out of the stream by the device SDK's TCP
// transport (a TPTCPClient adopting the accepted socket, framing in onData)
// and, in turn, by a libevent bufferevent doing the same framing. Prints the
// frames per second and the p99 latency from send to framed receipt of each,
// best and median over alternating rounds.
//
// Usage: devicesdk_tcp_bench [frames per run, default 200000] [rounds, default 3] [payload bytes, default 1024]

#include <arpa/inet.h>
#include <fcntl.h>
#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/event.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "TPLayer_Select/TPTCPClient.h"

namespace {

constexpr size_t kHeader = 32;

uint64_t nowNs()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

// The framing both readers share: whole frames are counted and timed, the
// rest of the bytes stays for the next read.
struct Framer {
    explicit Framer(size_t expected) { latenciesNs.reserve(expected); }
    size_t consume(const unsigned char* data, size_t length)
    {
        size_t at = 0;
        while (length - at >= kHeader) {
            uint32_t payload;
            memcpy(&payload, data + at + 4, 4);
            if (length - at < kHeader + payload) break;
            uint64_t sent;
            memcpy(&sent, data + at + 8, 8);
            latenciesNs.push_back(nowNs() - sent);
            at += kHeader + payload;
        }
        frames.store(latenciesNs.size(), std::memory_order_release);
        return at;
    }
    std::vector<uint64_t> latenciesNs;
    std::atomic<size_t> frames{0};
};

class SdkReader : public NET_TOOL::ITPListener {
public:
    explicit SdkReader(Framer& framer) : m_framer(framer) {}
    int onData(long, int, unsigned char* buffer, int length) override
    {
        const size_t used = m_framer.consume(buffer, static_cast<size_t>(length));
        const size_t rest = static_cast<size_t>(length) - used;
        memmove(buffer, buffer + used, rest);
        return static_cast<int>(rest);
    }
    int onSendDataAck(long, int, int) override { return 0; }
    int onDisconnect(long, int) override { return 0; }
    int onReconnect(long, int) override { return 0; }
    int onAccept(long, int, const char*, int, int) override { return 0; }

private:
    Framer& m_framer;
};

struct Connection {
    int sender = -1;
    int receiver = -1;
};

Connection connectLoopback()
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    Connection c;
    c.sender = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(c.sender, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    connect(c.sender, reinterpret_cast<sockaddr*>(&address), sizeof address);
    c.receiver = accept(listener, nullptr, nullptr);
    close(listener);
    return c;
}

void sendFrames(int fd, size_t frames, size_t payload)
{
    std::vector<unsigned char> frame(kHeader + payload, 0x5A);
    const uint32_t length = static_cast<uint32_t>(payload);
    memcpy(frame.data() + 4, &length, 4);
    for (size_t i = 0; i < frames; ++i) {
        const uint64_t sent = nowNs();
        memcpy(frame.data() + 8, &sent, 8);
        for (size_t at = 0; at < frame.size();) {
            const ssize_t n = send(fd, frame.data() + at, frame.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return;
            at += static_cast<size_t>(n);
        }
    }
}

struct Result {
    double framesPerSecond = 0;
    double p99Us = 0;
};

Result summarise(Framer& framer, uint64_t startNs, uint64_t endNs)
{
    Result r;
    r.framesPerSecond = static_cast<double>(framer.latenciesNs.size()) * 1e9 / static_cast<double>(endNs - startNs);
    std::vector<uint64_t>& l = framer.latenciesNs;
    std::nth_element(l.begin(), l.begin() + static_cast<long>(l.size() * 99 / 100), l.end());
    r.p99Us = static_cast<double>(l[l.size() * 99 / 100]) / 1000.0;
    return r;
}

bool waitForFrames(const Framer& framer, size_t frames)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (framer.frames.load(std::memory_order_acquire) < frames) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

Result runSdk(size_t frames, size_t payload)
{
    const long pool = NET_TOOL::TPObject::Startup(1);
    Framer framer(frames);
    SdkReader reader(framer);
    Result result;
    {
        NET_TOOL::TPTCPClient client(pool, 102400, &reader);
        const Connection c = connectLoopback();
        // As the SDK's own listening side hands them over: non-blocking.
        fcntl(c.receiver, F_SETFL, fcntl(c.receiver, F_GETFL, 0) | O_NONBLOCK);
        client.SetSocket(static_cast<unsigned>(c.receiver), "127.0.0.1", 0, 0, 0);
        const uint64_t start = nowNs();
        std::thread sender(sendFrames, c.sender, frames, payload);
        const bool done = waitForFrames(framer, frames);
        const uint64_t end = nowNs();
        sender.join();
        close(c.sender);
        if (done) result = summarise(framer, start, end);
    }
    NET_TOOL::TPObject::Cleanup(pool);
    return result;
}

Result runLibevent(size_t frames, size_t payload)
{
    Framer framer(frames);
    event_base* base = event_base_new();
    const Connection c = connectLoopback();
    evutil_make_socket_nonblocking(c.receiver);
    bufferevent* reader = bufferevent_socket_new(base, c.receiver, BEV_OPT_CLOSE_ON_FREE);
    struct Context {
        Framer* framer;
        size_t frames;
        event_base* base;
    } context{&framer, frames, base};
    bufferevent_setcb(
        reader,
        [](bufferevent* bev, void* raw) {
            auto* ctx = static_cast<Context*>(raw);
            evbuffer* input = bufferevent_get_input(bev);
            const size_t length = evbuffer_get_length(input);
            const unsigned char* data = evbuffer_pullup(input, static_cast<ssize_t>(length));
            evbuffer_drain(input, ctx->framer->consume(data, length));
            if (ctx->framer->latenciesNs.size() >= ctx->frames) event_base_loopbreak(ctx->base);
        },
        nullptr, nullptr, &context);
    bufferevent_enable(reader, EV_READ);
    const uint64_t start = nowNs();
    std::thread sender(sendFrames, c.sender, frames, payload);
    event_base_dispatch(base);
    const uint64_t end = nowNs();
    sender.join();
    close(c.sender);
    bufferevent_free(reader);
    event_base_free(base);
    return summarise(framer, start, end);
}

void report(const char* name, std::vector<Result>& results)
{
    std::sort(results.begin(), results.end(),
              [](const Result& a, const Result& b) { return a.framesPerSecond > b.framesPerSecond; });
    std::vector<double> p99;
    for (const Result& r : results) p99.push_back(r.p99Us);
    std::sort(p99.begin(), p99.end());
    printf("%-26s best %10.0f frames/s  median %10.0f frames/s  p99 best %9.1f us  median %9.1f us\n", name,
           results.front().framesPerSecond, results[results.size() / 2].framesPerSecond, p99.front(),
           p99[p99.size() / 2]);
}

} // namespace

int main(int argc, char** argv)
{
    const size_t frames = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
    const int rounds = argc > 2 ? atoi(argv[2]) : 3;
    const size_t payload = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 1024;
    printf("%zu frames of %zu + %zu bytes per run, %d rounds\n", frames, kHeader, payload, rounds);
    std::vector<Result> sdk, libevent;
    for (int round = 0; round < rounds; ++round) {
        sdk.push_back(runSdk(frames, payload));
        libevent.push_back(runLibevent(frames, payload));
    }
    report("device SDK TPTCPClient", sdk);
    report("libevent bufferevent", libevent);
    printf("ratio (SDK / libevent, best frames/s): %.2f\n", sdk.front().framesPerSecond / libevent.front().framesPerSecond);
    return 0;
}
