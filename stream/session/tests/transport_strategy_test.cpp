// The transport strategy: the adaptation engine between an interleaved
// channel and its connection. A peer that stops reading only fills its own
// queue, which the engine cuts by its policy, while another session on the
// same sending threads receives every packet.

#include "Infra/PrintLog.h"
#include "SessionMedia.h"
#include "StreamRuv/TransportChannel.h"
#include "StreamRuv/TransportStrategy.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace SessionTest;
using namespace Velkor::StreamRuv;
namespace Naa = Velkor::NetAutoAdaptor;

namespace {

// Captures what the engine prints while an object of this type lives. The hook and the printer are
// plain static functions with no object pointer, so the captured lines and their mutex are
// function-local statics. The lines are not cleared between objects, so a later EngineLog would
// also count what an earlier one collected.
struct EngineLog {
    static std::vector<std::string>& lines()
    {
        static std::vector<std::string> all;
        return all;
    }
    static std::mutex& lock()
    {
        static std::mutex m;
        return m;
    }
    // Runs on whichever thread prints, including the engine's sending threads, hence the lock
    // around the shared vector.
    static bool collect(const char* text)
    {
        std::lock_guard<std::mutex> guard(lock());
        lines().emplace_back(text);
        return true;
    }
    // Installed as the printer so that the detailed level set below does not flood the test
    // output; the lines still reach collect through the hook.
    static void discard(const char*) {}
    EngineLog()
    {
        Velkor::Infra::setPrintLogLevel(6);
        Velkor::Infra::setLogPrinter(Velkor::Infra::LogPrinterProc(&discard));
        Velkor::Infra::attachPrint(Velkor::Infra::PrintHookProc(&collect));
    }
    // Takes the hook off first, then puts back an empty printer and level 3. The level is a fixed
    // value, not the one found at construction.
    ~EngineLog()
    {
        Velkor::Infra::detachPrint(Velkor::Infra::PrintHookProc(&collect));
        Velkor::Infra::setLogPrinter(Velkor::Infra::LogPrinterProc());
        Velkor::Infra::setPrintLogLevel(3);
    }
    // Counts lines containing the text, not occurrences: a line holding it twice adds one.
    size_t count(const std::string& text)
    {
        std::lock_guard<std::mutex> guard(lock());
        size_t n = 0;
        for (const std::string& line : lines())
            n += line.find(text) != std::string::npos;
        return n;
    }
};

// An interleaved channel sending through a strategy over one end of a
// socket pair with small buffers; the test holds the other end.
struct StrategySession {
    int peer = -1;
    CTransportChannelInterleave* channel = nullptr;

    // The order matters: the strategy is initialised, then configured, and handed to the channel
    // last, so that no frame can meet a half-configured engine. The id ends up in the engine's log
    // prefix, which is how the test tells sessions apart: {401, 0, 1} prints as UI[401:0:1].
    explicit StrategySession(int id)
    {
        int fds[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        const int small = 16384;
        for (int fd : fds) {
            ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &small, sizeof(small));
            ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof(small));
        }
        peer = fds[1];
        channel = CTransportChannelInterleave::create();
        EXPECT_EQ(channel->setInterleaveChannelSock(fds[0], true), 0);
        channel->addInterleaveChannel(0);
        auto* strategy = new CTransportStrategy;
        const Naa::UserInfo user = {id, 0, 1};
        EXPECT_EQ(strategy->init(Naa::SrcModeRT, Naa::HdlNone, &user), 0);
        // Congested above 200 ms of queue, judged at most once a second.
        Naa::NAAConfig config = Naa::g_configDefault;
        config.threshold = 200;
        config.maxQueueDelay = 400;
        config.statSlot = 1000;
        config.bufferSize = 4096;
        EXPECT_EQ(strategy->configTransStrategy(config), 0);
        EXPECT_EQ(channel->setTransStrategyProcessor(strategy), 0);
    }
    // Closes just the peer end; the other descriptor was handed to the channel, which is destroyed
    // first.
    ~StrategySession()
    {
        channel->destroy();
        ::close(peer);
    }
};

// One interleaved RTP-sized packet of n bytes on channel 0.
CMediaFrame PacketFrame(int n, int level)
{
    std::string text(size_t(n), 'x');
    text[0] = '$';
    text[1] = 0;
    text[2] = char((n - 4) >> 8);
    text[3] = char((n - 4) & 0xFF);
    CMediaFrame frame = TextFrame(text);
    frame.setLevel(level);
    return frame;
}

} // namespace

TEST(TransportStrategy, RefusesUseBeforeInitAndOutsideItsStates)
{
    CTransportStrategy strategy;
    ConfigStreamSendStrategy preset = {1, 0, 0, 8192, 0};
    EXPECT_EQ(strategy.setTransStrategy(preset), -1);
    EXPECT_EQ(strategy.start(), -1);
    EXPECT_EQ(strategy.getUserData(), nullptr);
    EXPECT_EQ(strategy.setBufferStrategy(1), -1) << "no policy yet: refused rather than dereferenced";

    // Initialising without user info is accepted, and type 1 is in force before any preset has
    // been given.
    ASSERT_EQ(strategy.init(Naa::SrcModeRT, Naa::HdlNone), 0);
    EXPECT_EQ(strategy.getTransStrategy(), 1);
    // The call succeeds but writes through its argument, so a caller has to read the record back
    // to learn which type was really applied.
    preset.type = 9;
    EXPECT_EQ(strategy.setTransStrategy(preset), 0);
    EXPECT_EQ(preset.type, 1) << "an unknown type becomes the default in the caller's record";
    preset = {2, 0, 0, 1024, 0};
    EXPECT_EQ(strategy.setTransStrategy(preset), 0);
    EXPECT_EQ(strategy.getTransStrategy(), 2);
    EXPECT_EQ(strategy.setAlgorithm(-1), -1);
    EXPECT_EQ(strategy.setAlgorithm(32), 0);
    EXPECT_EQ(strategy.setFrameShieldLevel(0), -1);
    EXPECT_EQ(strategy.setUserData(nullptr), -1);

    // The start above was refused, so the strategy is initialised but not running. The empty
    // pointer serves just to show that the state is refused.
    Velkor::Memory::TSharedPtr<Naa::IMediaFrame> frame;
    EXPECT_EQ(strategy.pause(), -1) << "not started";
    EXPECT_EQ(strategy.pushFrame(frame), -1) << "not started";
}

TEST(TransportStrategy, AStalledSessionDoesNotHoldUpAnother)
{
    ReactorPool pool;  // the channels' transports are reactor handlers
    ASSERT_TRUE(pool.ok);
    // The sending threads are process-wide and must exist before the sessions, which share them;
    // one globalDeInit at the end undoes both calls.
    ASSERT_EQ(CTransportStrategy::globalInit(2, 1, 0, 5), 0);
    EXPECT_EQ(CTransportStrategy::globalInit(8, 1, 0, 5), 0) << "a second set-up leaves the threads alone";
    EngineLog log;
    {
        // The inner scope destroys both sessions while the log hook and the sending threads still
        // exist.
        StrategySession stalled(401);
        StrategySession healthy(402);
        std::atomic<bool> reading{true};
        std::atomic<size_t> received{0};
        // Reads from the healthy peer alone; nothing ever reads stalled.peer. The receive does not
        // block, because a blocked one would miss reading turning false and hang the join.
        std::thread reader([&] {
            char buffer[65536];
            while (reading) {
                const ssize_t n = ::recv(healthy.peer, buffer, sizeof(buffer), MSG_DONTWAIT);
                if (n > 0)
                    received += size_t(n);
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        // Three seconds of 25 fps video in 8 KB packets, a key frame every ten.
        const int frames = 75;
        // Each session is offered 75 * 8192 = 614400 bytes, far beyond the 16384 asked for each
        // socket buffer, so the stalled one has to queue. At 40 ms a frame, the 200 ms threshold
        // is about five frames.
        const int packet = 8192;
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            // Frames 0, 10, ... 70 get level 1, the rest level 3.
            const int level = i % 10 == 0 ? 1 : 3;
            // Must return 0 even when the peer's socket is full: a cut happens inside the engine
            // and is not reported to the producer.
            EXPECT_EQ(stalled.channel->sendMedia(PacketFrame(packet, level), 0, 0), 0);
            EXPECT_EQ(healthy.channel->sendMedia(PacketFrame(packet, level), 0, 0), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        const auto spent = std::chrono::steady_clock::now() - begin;
        // The sleeps alone take 3 s; the wide margin allows for a loaded machine.
        EXPECT_LT(spent, std::chrono::seconds(20)) << "the producer never waited for the stalled peer";
        // Gives the sending threads up to 20 s more to empty the healthy queue before the reader
        // is told to stop.
        for (int i = 0; i < 2000 && received < size_t(frames) * packet; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        reading = false;
        reader.join();
        EXPECT_EQ(received.load(), size_t(frames) * packet) << "every packet reached the reading peer";
        EXPECT_GE(log.count("UI[401:0:1]K:"), 1u) << "the stalled session's queue was cut, and the engine said so";
        EXPECT_EQ(log.count("UI[402:0:1]K:"), 0u);
    }
    CTransportStrategy::globalDeInit();
}

TEST(TransportStrategy, UdpChannelSendsTheEnginesFramesAsDatagrams)
{
    ReactorPool pool;  // the channels' transports are reactor handlers
    ASSERT_TRUE(pool.ok);
    ASSERT_EQ(CTransportStrategy::globalInit(2, 1, 0, 5), 0);
    // Port 0 lets the kernel choose a free port, so parallel runs do not collide.
    auto bound = [] {
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        return fd;
    };
    const int receiver = bound();
    // Filled in by getsockname with the port the kernel chose, which becomes the channel's
    // destination.
    sockaddr_in a = {};
    socklen_t len = sizeof(a);
    ::getsockname(receiver, reinterpret_cast<sockaddr*>(&a), &len);
    CTransportChannelIndepent* channel = CTransportChannelIndepent::create(CTransportChannelIndepent::workModeSendOnly);
    ASSERT_EQ(channel->addDataChannel(bound(), 0, "127.0.0.1", ntohs(a.sin_port), true), 0);
    int algorithm = 8;
    EXPECT_EQ(channel->setStrategy(0, &algorithm), -1) << "no strategy yet";
    auto* strategy = new CTransportStrategy;
    ASSERT_EQ(strategy->init(Naa::SrcModeRT, Naa::HdlUniform), 0);
    ASSERT_EQ(channel->setTransStrategyProcessor(strategy), 0);
    EXPECT_EQ(channel->setTransStrategyProcessor(strategy), -1) << "once only";
    EXPECT_EQ(channel->setStrategy(0, &algorithm), 0);

    // A frame of three interleaved packets: three datagrams without their headers.
    std::string frame;
    // The explicit length 4 is needed because the header holds a zero byte, at which a plain C
    // string would end. The length 0x03E8 is 1000, so the frame is 3 * 1004 = 3012 bytes.
    for (char k : {'a', 'b', 'c'}) {
        frame += std::string("$\x00\x03\xe8", 4);
        frame += std::string(1000, k);
    }
    CMediaFrame media = TextFrame(frame);
    media.setLevel(1);
    EXPECT_EQ(channel->sendMedia(media, 0, 0), 0);
    // A missing datagram fails the test after 10 s instead of blocking it.
    timeval tv = {10, 0};
    ::setsockopt(receiver, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    for (char k : {'a', 'b', 'c'}) {
        // Larger than one packet, so a datagram sent with its header would show up as 1004 bytes
        // rather than be truncated to a match.
        char buffer[2000];
        const ssize_t n = ::recv(receiver, buffer, sizeof(buffer), 0);
        ASSERT_EQ(n, 1000);
        EXPECT_EQ(std::string(buffer, 1000), std::string(1000, k));
    }
    channel->destroy();
    ::close(receiver);
    CTransportStrategy::globalDeInit();
}
