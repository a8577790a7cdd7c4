// TCP and UDP sockets on loopback, and a multicast group joined inside a
// network namespace the test makes for itself.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DudEzevorovu/NetHandler.h"
#include "DudEzevorovu/Sock.h"
#include "DudEzevorovu/SockAddr.h"
#include "DudEzevorovu/SockDgram.h"
#include "Infra/PrintLog.h"
#include "ReactorTestSupport.h"

using namespace Velkor::DudEzevorovu;
using reactortest::waitFor;

namespace {
// Exercises stream and datagram sockets against the real kernel on loopback. Servers bind port 0
// and this helper reads back the port the kernel chose, so tests do not compete for fixed numbers.
// Most receives and accepts are polled with waitFor, because the sockets do not block and data may
// arrive a little later. The echo test runs its server on the reactor pool, while the others call
// the sockets directly. The bind tests capture printed lines through a hook, and the multicast
// test moves one thread into a namespace of its own.
unsigned short localPort(CSock& s) {
    CSockAddrStorage a;
    s.GetLocalAddr(&a);
    return a.GetPort();
}

// Echoes every byte of every accepted connection, all on the reactor.
class EchoServer : public CNetHandler {
public:
    CSockAcceptor acceptor;
    std::atomic<int> accepted{0};
    bool Open() {
        // Port 0 lets the kernel pick a free port; clients learn it through localPort.
        CSockAddrIPv4 local("127.0.0.1", 0);
        return acceptor.Open(local) == 0 && RegisterSock(acceptor, NET_READ_MASK, 0) == 0;
    }
    int32_t handle_input(int fd) override {
        if (fd == acceptor.GetHandle()) {
            // One event may stand for several waiting connections, so accept until none is left.
            while (CSockStream* s = acceptor.Accept(static_cast<CSockAddr*>(nullptr))) {
                std::lock_guard<std::mutex> g(m_mutex);
                // The connection goes into the list before it is registered, so that find() knows
                // it when its first input event comes. The list owns the stream from here on.
                m_conns.emplace_back(s);
                RegisterSock(*s, NET_READ_MASK, 0);
                ++accepted;
            }
            return 0;
        }
        // find() takes the lock only for the search, so sending does not hold up the other
        // connections. If the descriptor is not in the list the result is null and the read loop
        // is skipped.
        CSockStream* s = find(fd);
        char buf[4096];
        int n;
        while (s && (n = s->Recv(buf, sizeof buf)) > 0) s->Send_n(buf, static_cast<unsigned>(n), 1000000);
        return 0;
    }
    // Only sets the flag; the test owns the server and deletes it once it has seen the flag.
    int32_t handle_close(CNetHandler*) override {
        closed = true;
        return 0;
    }
    // The listener goes first so that no further connection is announced, then the accepted ones,
    // then the handler itself. The streams stay in the list until the server is deleted.
    void Stop() {
        RemoveSock(acceptor);
        std::lock_guard<std::mutex> g(m_mutex);
        for (auto& c : m_conns) RemoveSock(*c);
        Close();
    }
    std::atomic<bool> closed{false};

private:
    // The pointer may be used after the lock is released: connections are only ever added, and
    // growing the vector moves the unique_ptrs, not the streams.
    CSockStream* find(int fd) {
        std::lock_guard<std::mutex> g(m_mutex);
        for (auto& c : m_conns)
            if (c->GetHandle() == fd) return c.get();
        return nullptr;
    }
    std::mutex m_mutex;
    std::vector<std::unique_ptr<CSockStream>> m_conns;
};
}  // namespace

TEST(TcpStream, ConnectsSendsReceivesAndSeesThePeerClose) {
    CSockAcceptor acceptor;
    ASSERT_EQ(acceptor.Open(CSockAddrIPv4("127.0.0.1", 0)), 0);
    unsigned short port = localPort(acceptor);
    CSockStream none;
    EXPECT_EQ(acceptor.Accept(none), -1) << "nothing pending on a non-blocking listener";

    CSockStream client;
    ASSERT_EQ(client.Connect(CSockAddrStorage("127.0.0.1", port)), 0);
    EXPECT_EQ(client.GetConnectStatus(), 0);
    CSockStream server;
    CSockAddrStorage peer;
    // The listener does not block, so the connection may need a few tries before it shows up.
    ASSERT_TRUE(waitFor([&] { return acceptor.Accept(server, &peer) == 0; }));
    EXPECT_EQ(peer.GetRealType(), 1);
    EXPECT_EQ(server.Attach(0), -1) << "a socket that holds a descriptor refuses another";

    EXPECT_EQ(client.Send_n("hello", 5, 1000000), 5);
    // Zero-filled so that the five received bytes are followed by a terminator.
    char buf[16] = {};
    // Asks for 16 bytes and gets 5: a short message is returned as it is, and the count must be
    // checked.
    EXPECT_EQ(server.Recv_n(buf, sizeof buf, 2000000), 5);
    EXPECT_STREQ(buf, "hello");
    EXPECT_EQ(server.Recv_n(buf, sizeof buf, 0), 0);
    EXPECT_EQ(server.Recv_n(buf, sizeof buf, 20000), 0) << "nothing to read: time-out";

    client.Close();
    // The descriptor is already gone, so a second close reports failure.
    EXPECT_EQ(client.Close(), -1);
    ASSERT_TRUE(waitFor([&] {
        // Cleared before each try so that the value checked after the loop comes from the last
        // receive.
        errno = 0;
        return server.Recv(buf, sizeof buf) == -1;
    }));
    // The peer closed in an orderly way, for which plain recv returns 0. This class turns it into
    // -1 with ECONNRESET, so that 0 can mean nothing to read.
    EXPECT_EQ(errno, ECONNRESET);
}

TEST(TcpStream, TimedSendStopsWhenThePeerStopsReading) {
    CSockAcceptor acceptor;
    ASSERT_EQ(acceptor.Open(CSockAddrIPv4("127.0.0.1", 0)), 0);
    CSockStream client, server;
    ASSERT_EQ(client.Connect(CSockAddrIPv4("127.0.0.1", localPort(acceptor))), 0);
    ASSERT_TRUE(waitFor([&] { return acceptor.Accept(server) == 0; }));
    // A small send buffer, with 8 MiB to send and nobody reading, makes sure the time-out ends the
    // call. The result is then the number of bytes that did go out.
    client.SetSockSendBuf(16384);
    std::string big(8 << 20, 'x');
    int sent = client.Send_n(big.data(), static_cast<unsigned>(big.size()), 100000);
    EXPECT_GT(sent, 0);
    EXPECT_LT(sent, static_cast<int>(big.size()));
}

TEST(TcpStream, ConnectRefusesMixedFamilies) {
    CSockStream s;
    CSockAddrIPv6 local("::1", 0);
    EXPECT_EQ(s.Connect(CSockAddrIPv4("127.0.0.1", 9), &local), -1);
    // The refused connect leaves no descriptor behind.
    EXPECT_EQ(s.GetHandle(), -1);
}

TEST(TcpStream, EchoOnTheReactor) {
    reactortest::PoolGuard pool;
    ASSERT_TRUE(pool.ok);
    // Pool threads call into the server until its close has been handled, so its lifetime is
    // managed by hand rather than tied to a scope.
    EchoServer* echo = new EchoServer;
    ASSERT_TRUE(echo->Open());
    unsigned short port = localPort(echo->acceptor);
    std::vector<std::unique_ptr<CSockStream>> clients;
    for (int i = 0; i < 8; ++i) {
        clients.emplace_back(new CSockStream);
        // The client ends block, unlike the accepted ones that the reactor reads.
        clients.back()->SetBlockOpt(true);
        ASSERT_EQ(clients.back()->Connect(CSockAddrIPv4("127.0.0.1", port)), 0);
    }
    for (int round = 0; round < 20; ++round)
        for (size_t i = 0; i < clients.size(); ++i) {
            std::string msg = "msg " + std::to_string(round) + "/" + std::to_string(i);
            ASSERT_EQ(clients[i]->Send_n(msg.data(), static_cast<unsigned>(msg.size()), 1000000), static_cast<int>(msg.size()));
            std::string got;
            char buf[64];
            // The echo may come back in pieces, so they are collected until the length matches.
            // Each client has one message under way at a time, so nothing of another round can mix
            // in.
            ASSERT_TRUE(waitFor([&] {
                int n = clients[i]->Recv_n(buf, sizeof buf, 100000);
                if (n > 0) got.append(buf, static_cast<size_t>(n));
                return got.size() >= msg.size();
            }));
            EXPECT_EQ(got, msg);
        }
    EXPECT_EQ(echo->accepted, 8);
    echo->Stop();
    // Deleting before handle_close has run could pull the server away from under a pool thread.
    ASSERT_TRUE(waitFor([&] { return echo->closed.load(); }));
    delete echo;
}

TEST(UdpSocket, SendsToItsRemoteAndReportsTheSender) {
    CSockDgram bad;
    // With true as the second argument an address is required; with false the socket opens without
    // one.
    EXPECT_EQ(bad.Open(nullptr, true), -1);
    CSockDgram unbound;
    EXPECT_EQ(unbound.Open(nullptr, false), 0);

    CSockDgram a, b;
    // The cast turns the temporary into something whose address can be taken; it lives until the
    // end of the statement, which is long enough for Open.
    ASSERT_EQ(a.Open(&static_cast<const CSockAddr&>(CSockAddrIPv4("127.0.0.1", 0))), 0);
    ASSERT_EQ(b.Open(&static_cast<const CSockAddr&>(CSockAddrIPv4("127.0.0.1", 0))), 0);
    CSockAddrIPv4 toB("127.0.0.1", localPort(b));
    ASSERT_EQ(a.SetRemote(&toB), 0);
    EXPECT_EQ(a.Send("ping", 4), 4);
    char buf[16] = {};
    CSockAddrIPv4 from;
    ASSERT_TRUE(waitFor([&] { return b.Recv(buf, sizeof buf, &from) == 4; }));
    EXPECT_STREQ(buf, "ping");
    // The reported sender must carry the port the kernel gave to a.
    EXPECT_EQ(from.GetPort(), localPort(a));
    iovec v[2] = {{const_cast<char*>("ab"), 2}, {const_cast<char*>("cd"), 2}};
    EXPECT_EQ(a.WriteV(v, 2), 4) << "a unicast remote connects the socket";
    ASSERT_TRUE(waitFor([&] { return b.Recv(buf, sizeof buf) == 4; }));
    // Compared by length, since received data brings no terminator of its own.
    EXPECT_EQ(std::string(buf, 4), "abcd");
    EXPECT_EQ(a.Send(nullptr, 4), -1);
    EXPECT_EQ(b.Send("x", 1), -1) << "no remote known";
    EXPECT_EQ(b.SetMulticastLoop(true), -1) << "no group joined";

    // An IPv6 sender cannot be stored in an IPv4 address: the count still comes back.
    CSockDgram v6;
    CSockAddrIPv6 any6("::1", 0);
    ASSERT_EQ(v6.Open(&any6), 0);
    CSockDgram r6;
    ASSERT_EQ(r6.Open(&any6), 0);
    CSockAddrIPv6 to6("::1", localPort(r6));
    ASSERT_EQ(v6.Send("six", 3, &to6), 3);
    // A recognisable value that the receive must leave as it is.
    CSockAddrIPv4 wrong(0x01020304u, 7);
    ASSERT_TRUE(waitFor([&] { return r6.Recv(buf, sizeof buf, &wrong) == 3; }));
    EXPECT_EQ(wrong.GetIp(), 0x01020304u);
}

namespace {
// Guards s_lines, because the print hook may be called from another thread.
std::mutex s_printed;
std::vector<std::string> s_lines;
bool keepLine(const char* line) {
    std::lock_guard<std::mutex> g(s_printed);
    s_lines.emplace_back(line);
    return true;
}
// The line the runtime printed for f's failed bind, at any level down to info.
template <class F>
std::string bindLine(F f) {
    // Starts empty so that a line from an earlier call cannot be taken for this one. If no line
    // matches, the result is an empty string, and the searches in the tests then fail.
    s_lines.clear();
    // Level 4 lets info lines through, which the searching case needs; level 3 is set again
    // afterwards.
    Velkor::Infra::setPrintLogLevel(4);
    Velkor::Infra::attachPrint(Velkor::Infra::PrintHookProc(&keepLine));
    EXPECT_EQ(f(), -1);
    // The hook is removed before the lines are searched, so that later output is not collected.
    Velkor::Infra::detachPrint(Velkor::Infra::PrintHookProc(&keepLine));
    Velkor::Infra::setPrintLogLevel(3);
    std::lock_guard<std::mutex> g(s_printed);
    for (const std::string& line : s_lines)
        if (line.find("bind failed! This port is") != std::string::npos) return line;
    return std::string();
}
}  // namespace

// A port in use is a failure of Open, but routine for a caller searching for
// a free one. Any other bind failure is an error of Open; a searching caller
// stops at it and reports it naming the address, so it gets the cause in
// errno and the socket's own line stays info.
TEST(UdpSocket, APortInUseIsAnErrorOnlyWhenTheCallerWantedThatPort) {
    CSockDgram holder;
    // Stays open for the whole test and so keeps the port taken.
    ASSERT_EQ(holder.Open(&static_cast<const CSockAddr&>(CSockAddrIPv4("127.0.0.1", 0))), 0);
    const CSockAddrIPv4 held("127.0.0.1", localPort(holder));
    CSockDgram s;
    const std::string wanted = bindLine([&] { return s.Open(&held); });
    EXPECT_NE(wanted.find("error "), std::string::npos) << wanted;
    // The same port and the same cause as above; only the call differs, and with it the level of
    // the line.
    const std::string searched = bindLine([&] { return s.OpenIfFree(&held); });
    EXPECT_NE(searched.find("info "), std::string::npos) << searched;
    EXPECT_NE(searched.find("Address already in use"), std::string::npos) << searched;
    // An address this machine does not have (TEST-NET-1).
    const CSockAddrIPv4 elsewhere("192.0.2.1", 0);
    EXPECT_NE(bindLine([&] { return s.Open(&elsewhere); }).find("error "), std::string::npos);
    int cause = 0;
    const std::string foreign = bindLine([&] {
        const int result = s.OpenIfFree(&elsewhere);
        // Saved straight after the call, because bindLine goes on to detach the hook and search
        // strings, which may change errno.
        cause = errno;
        return result;
    });
    EXPECT_NE(foreign.find("info "), std::string::npos) << foreign;
    EXPECT_EQ(cause, EADDRNOTAVAIL);
}

TEST(UdpSocket, BroadcastRemotesAreRememberedNotConnected) {
    struct Case {
        const char* ip;
        // 255 and 15 end in four one bits and are treated as broadcast addresses; 16 ends in four
        // zero bits and is an ordinary host.
        bool connected;
    } cases[] = {{"127.0.0.255", false}, {"127.0.0.15", false}, {"127.0.0.16", true}};
    for (const Case& c : cases) {
        CSockDgram s;
        ASSERT_EQ(s.Open(nullptr, false), 0);
        CSockAddrIPv4 remote(c.ip, 9999);
        ASSERT_EQ(s.SetRemote(&remote), 0) << c.ip;
        sockaddr_storage peer{};
        socklen_t len = sizeof peer;
        // getpeername succeeds only on a connected socket, so it shows from outside whether
        // SetRemote connected it.
        EXPECT_EQ(getpeername(s.GetHandle(), reinterpret_cast<sockaddr*>(&peer), &len) == 0, c.connected) << c.ip;
        int bcast = 0;
        len = sizeof bcast;
        getsockopt(s.GetHandle(), SOL_SOCKET, SO_BROADCAST, &bcast, &len);
        // The broadcast option is on exactly in the cases that stay unconnected.
        EXPECT_EQ(bcast != 0, !c.connected) << c.ip;
    }
}

// Multicast needs a network of its own: a namespace with only its loopback.
TEST(UdpSocket, MulticastGroupInsideANamespace) {
    if (geteuid() != 0) GTEST_SKIP() << "network namespaces need root";
    // The process id keeps runs at the same time from using the same name.
    std::string ns = "strovin-reactor-" + std::to_string(getpid());
    if (reactortest::run({"ip", "netns", "add", ns}) != 0) GTEST_SKIP() << "network namespaces cannot be made here";
    // Removes the namespace at the end of the scope, also when an assertion returns early.
    struct Cleanup {
        std::string ns;
        ~Cleanup() { reactortest::run({"ip", "netns", "del", ns}); }
    } cleanup{ns};
    // A new namespace starts with its loopback down, and the group traffic needs it up and able to
    // carry multicast.
    ASSERT_EQ(reactortest::run({"ip", "-n", ns, "link", "set", "lo", "up", "multicast", "on"}), 0);
    // Sends the whole multicast range over loopback, the only interface there.
    ASSERT_EQ(reactortest::run({"ip", "-n", ns, "route", "add", "224.0.0.0/4", "dev", "lo"}), 0);

    std::string result;
    // setns moves only the calling thread, so the rest of the process keeps its network. Failures
    // come back as text in result.
    std::thread inside([&] {
        int fd = open(("/run/netns/" + ns).c_str(), O_RDONLY);
        if (fd < 0 || setns(fd, CLONE_NEWNET) != 0) {
            result = "setns failed";
            return;
        }
        close(fd);
        CSockAddrIPv4 group("239.1.2.3", 5000);
        CSockDgram receiver;
        if (receiver.Open(&group, true) != 0) {
            result = "open on the group failed";
            return;
        }
        if (!receiver.IsMulticastJoined() || receiver.SetMulticastLoop(true) != 0 || receiver.SetMulticastIF("127.0.0.1") != 0) {
            result = "group settings failed";
            return;
        }
        CSockDgram sender;
        sender.Open(nullptr, false);
        sender.SetMulticastTTL(1);
        if (sender.SetRemote(&group) != 0) {
            result = "set remote failed";
            return;
        }
        iovec v{const_cast<char*>("x"), 1};
        // writev names no destination, so it works only on a connected socket; -1 shows that the
        // group address was merely remembered.
        if (sender.WriteV(&v, 1) != -1) {
            result = "a multicast remote must not connect the socket";
            return;
        }
        // Send supplies the remembered address itself and therefore succeeds where writev did not.
        if (sender.Send("to the group", 12) != 12) {
            result = "send failed";
            return;
        }
        char buf[32] = {};
        CSockAddrIPv4 from;
        if (!waitFor([&] { return receiver.Recv(buf, sizeof buf, &from) == 12; }, 5000)) {
            result = "nothing arrived";
            return;
        }
        result = buf;
    });
    // result is written by the other thread and may be read only after the join.
    inside.join();
    EXPECT_EQ(result, "to the group");
}
