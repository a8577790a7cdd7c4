// PTCP goodput and 1 KiB message latency at 0, 1 and 5 % loss (a loopback
// relay drops and delays datagrams), and kernel TCP's goodput from iperf3 on
// loopback in the same run. Run by hand: build/bench/strovin_bench_p2p_ptcp
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/PtcpChannel.h"
#include "connection_record.h"
#include "lossy_relay.h"

using namespace Velkor;
using Memory::TSharedPtr;
using NATTraver::Address;
using NATTraver::Socket;
using Tou::CPtcpChannel;
using Tou::CPtcpChannelMng;

namespace {

uint64_t nowUs() { return Infra::CTime::getCurrentMicroSecond(); }

// Two channel ends joined through the relay: what a sends to entry 0 is forwarded to b's socket,
// and what b sends to entry 1 to a's. The relay must outlive the pair.
struct Pair {
    explicit Pair(LossyRelay& relay) {
        Address addressA("127.0.0.1", 0), addressB("127.0.0.1", 0);
        socketA = TSharedPtr<Socket>(new Socket(NATTraver::SOCKET_TYPE_UDP));
        socketB = TSharedPtr<Socket>(new Socket(NATTraver::SOCKET_TYPE_UDP));
        // Port 0 lets the system pick a free port, so the addresses are used for the relay targets
        // and connection records only after both binds.
        socketA->bind(addressA);
        socketB->bind(addressB);
        relay.setTarget(0, addressB);
        relay.setTarget(1, addressA);
        NATTraver::ConnectionInfo infoA = connectionTo(addressA, relay.entry(0), socketA->getFd());
        NATTraver::ConnectionInfo infoB = connectionTo(addressB, relay.entry(1), socketB->getFd());
        a = CPtcpChannelMng::create(1, 131072, 65535, Tou::ChannelHandler(), infoA, socketA, "b", Tou::LinkThroughTypeP2P);
        b = CPtcpChannelMng::create(2, 131072, 65535, Tou::ChannelHandler(), infoB, socketB, "a", Tou::LinkThroughTypeP2P);
        // b listens first so that a's opening message finds it ready.
        b->listen();
        a->connect();
        // Both ends must report success; the wait is bounded at 2000 * 5 ms, about 10 seconds.
        for (int i = 0; i < 2000 && (a->getState() != Tou::ptcpChannelConnSuccess || b->getState() != Tou::ptcpChannelConnSuccess); ++i)
            Infra::CThread::sleep(5);
    }
    ~Pair() {
        CPtcpChannelMng::destroy(a);
        CPtcpChannelMng::destroy(b);
    }
    TSharedPtr<Socket> socketA, socketB;
    TSharedPtr<CPtcpChannel> a, b;
};

// Bytes per second moved from a to b in packets of 1200 bytes.
double goodput(Pair& pair, size_t total) {
    // Set by the receiving side to stop the sender, which could otherwise keep retrying after the
    // receiver has given up.
    std::atomic<bool> done{false};
    const uint64_t start = nowUs();
    std::thread sender([&] {
        std::vector<char> chunk(1200, 'g');
        for (size_t sent = 0; sent < total && !done;) {
            Memory::CPacket p(chunk.size());
            std::memcpy(p.getBuffer(), chunk.data(), chunk.size());
            p.resize(chunk.size());
            // Only accepted packets count as sent. When the channel takes nothing, the thread
            // sleeps and the next pass offers the same contents again.
            if (pair.a->send(p) > 0)
                sent += chunk.size();
            else
                Infra::CThread::sleep(1);
        }
    });
    size_t received = 0;
    // The limit is in microseconds, so a slow path ends after 120 seconds and the rate is worked
    // out from what arrived.
    while (received < total && nowUs() - start < 120000000ull) {
        Memory::CPacket in;
        if (pair.b->recv(in) > 0) {
            received += in.size();
            pair.b->pop();
        } else {
            usleep(200);
        }
    }
    // Has to precede the join, or a sender still short of its total might never return.
    done = true;
    sender.join();
    // Bytes times 1e6 over microseconds: 67108864 bytes in 2 s give 33554432 bytes a second. The
    // clock is read after the join, so the sender's exit is included.
    return received * 1e6 / static_cast<double>(nowUs() - start);
}

// 99th percentile of one-way latency (us) of 1 KiB messages sent every 2 ms.
double p99Latency(Pair& pair, int count) {
    // Only the reader touches this until the join; sorting before that would race with push_back.
    std::vector<double> samples;
    std::thread reader([&] {
        while (static_cast<int>(samples.size()) < count) {
            Memory::CPacket in;
            if (pair.b->recv(in) > 0) {
                uint64_t sentAt = 0;
                // The first eight bytes carry the sending time. Both ends run in one process and
                // read the same clock, so the difference is a true one-way delay.
                std::memcpy(&sentAt, in.getBuffer(), sizeof sentAt);
                samples.push_back(static_cast<double>(nowUs() - sentAt));
                pair.b->pop();
            } else {
                usleep(50);
            }
        }
    });
    for (int i = 0; i < count; ++i) {
        Memory::CPacket p(1024);
        // Taken once, before the retry loop, so time spent waiting for the channel to accept the
        // message counts as latency.
        const uint64_t t = nowUs();
        std::memcpy(p.getBuffer(), &t, sizeof t);
        p.resize(1024);
        while (pair.a->send(p) <= 0)
            usleep(100);
        usleep(2000);
    }
    reader.join();
    std::sort(samples.begin(), samples.end());
    // With 1000 samples the index is 990, the tenth largest value. count must be above zero, or
    // there is no element to read.
    return samples[samples.size() * 99 / 100];
}

double iperf3Loopback() {
    // The server runs in the background and, with -1, exits after one client. The pause that
    // follows gives it time to start listening.
    std::system("iperf3 -s -1 -p 52011 >/dev/null 2>&1 &");
    Infra::CThread::sleep(500);
    FILE* pipe = popen("iperf3 -c 127.0.0.1 -p 52011 -t 3 -J 2>/dev/null", "r");
    if (pipe == nullptr)
        return 0;
    std::string out;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr)
        out += line;
    pclose(pipe);
    // The last match lies in the closing summary, after the figures for the single intervals. The
    // key is 18 characters long, hence the offset, and dividing by 8 turns bits into bytes.
    // Without a match the result is 0.
    const size_t at = out.rfind("\"bits_per_second\":");
    return at == std::string::npos ? 0 : std::atof(out.c_str() + at + 18) / 8;
}

}  // namespace

int main() {
    NATTraver::setProxyLogLevel(1);
    std::printf("%-24s %14s %16s\n", "path", "goodput MB/s", "1KiB p99 (ms)");
    for (unsigned loss : {0u, 1u, 5u}) {
        // A new relay and pair serve each loss rate, so no state carries over. The pair is
        // declared second and so destroyed first, while the relay still exists.
        LossyRelay relay(loss, 1);
        Pair pair(relay);
        // The lossless path moves 64 MiB and the others 16 MiB; goodput is a rate, so the rows
        // remain comparable.
        const double bytes = goodput(pair, (loss == 0 ? 64u : 16u) * 1024 * 1024);
        const double p99 = p99Latency(pair, 1000);
        std::printf("PTCP, %u%% loss, 1 ms     %14.1f %16.2f\n", loss, bytes / 1e6, p99 / 1000);
    }
    const double kernel = iperf3Loopback();
    std::printf("kernel TCP (iperf3), 0%%  %14.1f %16s\n", kernel / 1e6, "-");
    return 0;
}
