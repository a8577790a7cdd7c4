#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "Infra/Thread.h"
#include "NATTraver/Address.h"
#include "NATTraver/NATEventDriver.h"
#include "NATTraver/Socket.h"
#include "Tou/ReactorSelect.h"

using namespace Velkor;
using NATTraver::Address;
using NATTraver::Socket;

namespace {

// The IPv6 mode is process-wide: restore it whatever the test does.
struct Ipv6Mode {
    explicit Ipv6Mode(const char* prefix) {
        Address::enableIpv6(true);
        Address::calcIpv6Prefix(prefix);
    }
    ~Ipv6Mode() {
        Address::enableIpv6(false);
        Address::calcIpv6Prefix("::");
    }
};

}  // namespace

TEST(Address, Nat64MappingAndSpecialTexts) {
    Ipv6Mode mode("64:ff9b::");
    Address mapped("192.0.2.33", 80);
    EXPECT_EQ(mapped.family(), NATTraver::SOCK_FAMILY_IPV6);
    EXPECT_STREQ(mapped.getIP(), "64:ff9b::c000:221");
    EXPECT_EQ(mapped.getPort(), 80);
    Address any("0.0.0.0", 0);
    EXPECT_STREQ(any.getIP(), "::");
    Address loop("127.0.0.1", 0);
    EXPECT_STREQ(loop.getIP(), "::1");
    Address literal("2001:db8::5", 1);
    EXPECT_STREQ(literal.getIP(), "2001:db8::5");
}

TEST(Address, ResolvesNamesAndKeepsAddressOnFailure) {
    Address a("127.0.0.1", 554);
    EXPECT_EQ(a.family(), NATTraver::SOCK_FAMILY_IPV4);
    EXPECT_EQ(a.length(), 16u);
    EXPECT_EQ(a.getPort(), 554);
    a.setIp("no-such-host.invalid");
    EXPECT_STREQ(a.getIP(), "127.0.0.1") << "an unresolvable name changes nothing";
    a.setIp(nullptr);
    EXPECT_STREQ(a.getIP(), "127.0.0.1");
    a.setIp("localhost");
    const std::string resolved = a.getIP();
    EXPECT_TRUE(resolved == "127.0.0.1" || resolved == "::1") << resolved;
    EXPECT_EQ(a.getPort(), 0) << "a new address has port 0";

    Address b("127.0.0.1", 554), c("127.0.0.1", 554), d("127.0.0.1", 555);
    EXPECT_TRUE(b == c);
    EXPECT_FALSE(b == d);
    std::set<std::string> local;
    EXPECT_TRUE(Address::getLocalIP(local));
    for (const std::string& ip : local)
        EXPECT_NE(ip.rfind("127.0.0", 0), 0u) << ip;
}

TEST(Socket, RandomBindRangeDatagramsAndOptions) {
    Socket receiver(NATTraver::SOCKET_TYPE_UDP);
    Address where("127.0.0.1", 0);
    ASSERT_EQ(receiver.bind(where), 0);
    EXPECT_GE(where.getPort(), 16759);
    Address bound;
    ASSERT_EQ(receiver.getSockName(bound), 0);
    EXPECT_EQ(bound.getPort(), where.getPort());

    char buffer[64];
    Address from;
    EXPECT_EQ(receiver.recvFrom(buffer, sizeof buffer, from, 0), 0) << "no data yet: try again";
    Socket sender(NATTraver::SOCKET_TYPE_UDP);
    ASSERT_EQ(sender.sendTo("ping", 4, where), 4);
    ASSERT_EQ(receiver.recvFrom(buffer, sizeof buffer, from, 2000), 4);
    EXPECT_EQ(std::string(buffer, 4), "ping");
    EXPECT_STREQ(from.getIP(), "127.0.0.1");

    int value = 0;
    ASSERT_EQ(receiver.getOption(NATTraver::OPT_NO_BLOCK, &value), 0);
    EXPECT_EQ(value, 1);
    ASSERT_EQ(receiver.getOption(NATTraver::OPT_SOCKET_TYPE, &value), 0);
    EXPECT_EQ(value, SOCK_DGRAM);
    EXPECT_EQ(receiver.getOption(NATTraver::OPT_NO_SIGPIPE, &value), -1);
    EXPECT_EQ(receiver.setOption(NATTraver::OPT_SOCKET_TYPE, 1), -1);
    EXPECT_EQ(receiver.setOption(NATTraver::OPT_MULTICAST_TTL, 1), -1);
    ASSERT_EQ(receiver.setOption(NATTraver::OPT_RECV_TIMEOUT, 1500), 0);
    ASSERT_EQ(receiver.getOption(NATTraver::OPT_RECV_TIMEOUT, &value), 0);
    EXPECT_EQ(value, 1500);
    Socket none;
    EXPECT_EQ(none.getOption(NATTraver::OPT_NO_BLOCK, &value), -1);

    char text[8];
    NATTraver::strError(ECONNREFUSED, text, sizeof text);
    EXPECT_EQ(std::strlen(text), 7u);
}

TEST(Socket, StreamConnectSendReceiveAndPeerClose) {
    Socket listener;
    Address where("127.0.0.1", 0);
    ASSERT_EQ(listener.bind(where), 0);
    ASSERT_EQ(listener.listen(), 0);
    Socket client;
    ASSERT_EQ(client.connect(where, 2000), 0);
    EXPECT_TRUE(client.isConnected());
    Address peer;
    const int fd = listener.accept(peer, 2000);
    ASSERT_GT(fd, 0);
    Socket served(fd, true);
    EXPECT_EQ(served.type(), NATTraver::SOCKET_TYPE_TCP);

    iovec pieces[2] = {{const_cast<char*>("hel"), 3}, {const_cast<char*>("lo"), 2}};
    EXPECT_EQ(client.send(pieces, 2, 1000), 5);
    char buffer[16];
    // recv needs a socket that connected itself; an accepted one is read
    // through the wrappers.
    EXPECT_EQ(served.recv(buffer, sizeof buffer, 1000), -1) << "not marked connected";
    ASSERT_EQ(NATTraver::recv(fd, buffer, sizeof buffer, 0), 5);
    EXPECT_EQ(std::string(buffer, 5), "hello");

    EXPECT_EQ(client.recv(buffer, sizeof buffer, 0), 0) << "no data on a non-blocking socket";
    served.close();
    EXPECT_EQ(client.recv(buffer, sizeof buffer, 2000), -1) << "peer closed";
}

TEST(SocketDeathTest, ConnectionAcceptedOnDescriptorZeroIsAccepted) {
    // A program started with standard input closed gets its first new
    // descriptor at 0. Run apart, so that no other thread of the suite takes
    // descriptor 0 first.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Socket listener;
            Address where("127.0.0.1", 0);
            Socket client;
            if (listener.bind(where) != 0 || listener.listen() != 0 || client.connect(where, 2000) != 0)
                std::_Exit(2);
            ::close(0);
            Address peer;
            const int fd = listener.accept(peer, 2000);
            if (fd != 0)
                std::_Exit(3);
            char byte = 'x';
            std::_Exit(client.send(&byte, 1, 1000) == 1 && ::read(0, &byte, 1) == 1 && byte == 'x' ? 0 : 4);
        },
        testing::ExitedWithCode(0), "");
}

TEST(Socket, RefusedConnectIsNotConnected) {
    // A port bound but not listening: held so, no other test of a parallel
    // run can take it and listen, and the connect cannot pick it as its own
    // source port and meet itself.
    Socket probe;
    Address where("127.0.0.1", 0);
    ASSERT_EQ(probe.bind(where), 0);
    Socket client;
    EXPECT_EQ(client.connect(where, 2000), -1);
    EXPECT_FALSE(client.isConnected());
    probe.close();
}

TEST(ReactorSelect, DispatchRemovalAndHighDescriptors) {
    std::unique_ptr<Tou::IReactorImp> reactor(
        Tou::IReactorImp::create(NATTraver::REACTOR_TYPE_SELECT, Infra::CThread::getCurrentThreadID()));
    EXPECT_STREQ(reactor->getMethod(), "select");
    static std::atomic<int> calls{0};
    struct Handler {
        static bool once(int fd) {
            char byte;
            (void)::read(fd, &byte, 1);
            ++calls;
            return false;
        }
    };
    EXPECT_EQ(reactor->registFd(0, Tou::FdHandler(&Handler::once)), -1);

    // A descriptor far above 1023 must be watched like any other.
    rlimit limit;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    if (limit.rlim_cur < 2100 && limit.rlim_max >= 2100) {
        limit.rlim_cur = 2100;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const int high = limit.rlim_cur >= 2100 ? 2000 : fds[0];
    if (high != fds[0]) {
        ASSERT_EQ(dup2(fds[0], high), high);
        ::close(fds[0]);
    }
    ASSERT_EQ(reactor->registFd(high, Tou::FdHandler(&Handler::once)), 0);
    EXPECT_EQ(reactor->getReactorWeight(), 1) << "registered, not readable";
    timeval quick{0, 10000};
    EXPECT_EQ(reactor->dispatch(&quick), 0);
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(::write(fds[1], "ab", 2), 2);
    timeval wait{2, 0};
    EXPECT_EQ(reactor->dispatch(&wait), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reactor->getReactorWeight(), 0) << "a handler answering false is removed";
    EXPECT_EQ(reactor->dispatch(&quick), 0);
    EXPECT_EQ(calls, 1) << "the second byte is not dispatched any more";
    ::close(high);
    ::close(fds[1]);
}

TEST(NATEventDriver, CallbacksRunPeriodicallyUntilTheyAnswerFalse) {
    static std::atomic<int> once{0}, periodic{0};
    struct Callbacks {
        static bool stopAtOnce(unsigned long long) {
            ++once;
            return false;
        }
        static bool keepGoing(unsigned long long now) {
            EXPECT_GT(now, 0u);
            ++periodic;
            return true;
        }
    };
    NATTraver::CNATEventDriver driver;
    driver.attach(NATTraver::NATEventProc(&Callbacks::stopAtOnce));
    driver.attach(NATTraver::NATEventProc(&Callbacks::keepGoing));
    driver.start();
    for (int i = 0; i < 500 && periodic < 5; ++i)
        Infra::CThread::sleep(10);
    driver.stop();
    EXPECT_EQ(once, 1);
    EXPECT_GE(periodic, 5);
}
