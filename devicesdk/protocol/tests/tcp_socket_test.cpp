// The main link against a stand-in device on loopback: framing across split
// reads, the oversized-packet refusal, the packets the link keeps for
// waiting threads, the send gate, listening, and SOCKS5 through microsocks.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <thread>

#include "LinkTestSupport.h"
#include "Microsocks.h"
#include "qxdvr/Net/TcpSockServer.h"

using devsdktest::ConnectedLink;
using devsdktest::makePacket;
using devsdktest::Microsocks;
using devsdktest::waitFor;

namespace {

// A plain client socket connected to a loopback port; -1 on failure.
int connectLoopback(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    close(fd);
    return -1;
}

// Bytes that came to the socket and were not read yet; -1 on error.
int unreadBytes(int fd)
{
    int bytes = 0;
    return ioctl(fd, FIONREAD, &bytes) == 0 ? bytes : -1;
}

TEST(DevSdkTcpSocket, DeliversPacketsWholeAcrossSplitReads)
{
    ConnectedLink t;
    ASSERT_TRUE(t.connect());
    const std::string first = makePacket(0x01, "extension bytes", {{8, 7}});
    const std::string second = makePacket(0x02);
    const std::string stream = first + second;
    // One byte at a time for the first header, then uneven chunks.
    for (size_t i = 0; i < 32; ++i) {
        ASSERT_TRUE(t.device.sendBytes(stream.substr(i, 1)));
        usleep(1000);
    }
    EXPECT_EQ(0u, t.log.count());
    ASSERT_TRUE(t.device.sendBytes(stream.substr(32, 10)));
    usleep(20000);
    EXPECT_EQ(0u, t.log.count());
    ASSERT_TRUE(t.device.sendBytes(stream.substr(42)));
    ASSERT_TRUE(waitFor([&] { return t.log.count() == 2; }));
    EXPECT_EQ(first, t.log.at(0));
    EXPECT_EQ(second, t.log.at(1));
}

TEST(DevSdkTcpSocket, RefusesPacketsOf51200BytesAndDropsWhatIsBuffered)
{
    ConnectedLink t;
    ASSERT_TRUE(t.connect());
    const std::string largest = makePacket(0x03, std::string(51167, 'x'));
    ASSERT_TRUE(t.device.sendBytes(largest));
    ASSERT_TRUE(waitFor([&] { return t.log.count() == 1; }));
    EXPECT_EQ(largest, t.log.at(0));

    std::string oversized = makePacket(0x04, std::string(51168, 'y'));
    ASSERT_TRUE(t.device.sendBytes(oversized.substr(0, 40)));
    // The read that takes the header refuses it and drops what it holds, so
    // the next packet must come in a later read: the link has read the 40
    // bytes once they reached its socket and nothing is left unread there.
    ASSERT_TRUE(waitFor([&] { return t.device.unacknowledged() == 0 && unreadBytes(t.link.socketHandle()) == 0; }));
    // Framing restarts with the next bytes received.
    const std::string after = makePacket(0x05, "after");
    ASSERT_TRUE(t.device.sendBytes(after));
    ASSERT_TRUE(waitFor([&] { return t.log.count() == 2; }));
    EXPECT_EQ(after, t.log.at(1));
}

TEST(DevSdkTcpSocket, KeepsLoginRepliesAndAcknowledgementsForTheWaitingThread)
{
    ConnectedLink t;
    ASSERT_TRUE(t.connect());
    const std::string reply = makePacket(0xB0, std::string(100, 'r'), {{16, 0x44}});
    ASSERT_TRUE(t.device.sendBytes(reply));
    ASSERT_EQ(0, WaitForSingleObjectEx(t.link.m_hReplyEvent, 5000));
    ResetEventEx(t.link.m_hReplyEvent);
    EXPECT_EQ(132, t.link.m_nReplyLen);
    EXPECT_EQ(0x44, t.link.m_replyArea[16]);
    // A reply of 256 bytes is not kept; the packet callback still sees it.
    ASSERT_TRUE(t.device.sendBytes(makePacket(0xB0, std::string(224, 'z'))));
    ASSERT_TRUE(waitFor([&] { return t.log.count() == 2; }));
    EXPECT_EQ(132, t.link.m_nReplyLen);
    EXPECT_NE(0, WaitForSingleObjectEx(t.link.m_hReplyEvent, 0));

    // Sub-link acknowledgement by text.
    const std::string ack = "TransactionID:1\r\nParameterName:velkor.device.network.controlconnection.acksubchannel\r\n"
                            "FaultCode:Busy\r\n\r\n";
    ASSERT_TRUE(t.device.sendBytes(makePacket(0xF4, ack)));
    ASSERT_EQ(0, WaitForSingleObjectEx(t.link.m_hReplyEvent, 5000));
    ResetEventEx(t.link.m_hReplyEvent);
    EXPECT_EQ(1, t.link.m_replyArea[8]);

    // JSON acknowledgements count only for the id the link waits for.
    ASSERT_TRUE(t.device.sendBytes(makePacket(0xF6, "{\"result\":true}", {{8, 9}})));
    ASSERT_TRUE(waitFor([&] { return t.log.count() == 4; }));
    EXPECT_NE(0, WaitForSingleObjectEx(t.link.m_hReplyEvent, 0));
    t.link.m_nJsonAckId = 9;
    ASSERT_TRUE(t.device.sendBytes(makePacket(0xF6, "{\"result\":true}", {{8, 9}})));
    ASSERT_EQ(0, WaitForSingleObjectEx(t.link.m_hReplyEvent, 5000));
    ResetEventEx(t.link.m_hReplyEvent);
    EXPECT_EQ(1, t.link.m_replyArea[0]);

    // Binary sub-link acknowledgement and the record count answer.
    ASSERT_TRUE(t.device.sendBytes(makePacket(0xF1, std::string(), {{14, 0}})));
    ASSERT_EQ(0, WaitForSingleObjectEx(t.link.m_hReplyEvent, 5000));
    ResetEventEx(t.link.m_hReplyEvent);
    EXPECT_EQ(0, t.link.m_replyArea[0]);
    std::string records(144 + 2 * 48, '\0');
    records[0] = 2;
    ASSERT_TRUE(t.device.sendBytes(makePacket(0xB4, records, {{8, 2}})));
    ASSERT_EQ(0, WaitForSingleObjectEx(t.link.m_hReplyEvent, 5000));
    EXPECT_EQ(2, t.link.m_replyArea[28]);
}

TEST(DevSdkTcpSocket, SendGateAfterLossLetsOnlyLoginPacketsPass)
{
    ConnectedLink t;
    ASSERT_TRUE(t.connect());
    std::string request = makePacket(0xA1);
    ASSERT_EQ(0, t.link.WriteData(&request[0], 32));
    EXPECT_EQ(request, t.device.readPacket());

    t.device.dropClient();
    ASSERT_TRUE(waitFor([&] { return t.link.m_bSend == 0; }));
    EXPECT_EQ(1, t.log.disconnects);
    EXPECT_EQ(-1, t.link.WriteData(&request[0], 32));
    std::string login = makePacket(0xA0);
    EXPECT_EQ(-2, t.link.WriteData(&login[0], 32)); // passes the gate, but the link is down
}

namespace {

// A disconnect callback that holds its I/O thread until the test lets it go
// (or five seconds passed).
struct HeldLossReport {
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();

    static int onDisconnect(void* user)
    {
        auto* self = static_cast<HeldLossReport*>(user);
        self->entered.set_value();
        self->released.wait_for(std::chrono::seconds(5));
        return 0;
    }
};

} // namespace

// The link is made again while its I/O thread still tells of the old
// connection's loss: the new connection starts once that is told, so the
// late report's fault and closed gate belong to the old connection only.
TEST(DevSdkTcpSocket, ALinkMadeAgainWhileItsLossIsToldStartsClean)
{
    ConnectedLink t;
    ASSERT_TRUE(t.connect(false));
    HeldLossReport report;
    t.link.SetCallBack(&HeldLossReport::onDisconnect, nullptr, nullptr, nullptr, &report);
    t.device.dropClient();
    ASSERT_EQ(std::future_status::ready, report.entered.get_future().wait_for(std::chrono::seconds(10)));
    ASSERT_EQ(0, t.link.online());
    std::atomic<bool> again{false};
    std::thread reconnect([&] {
        again = true;
        waitFor([&] { return t.link.ConnectSubConn(const_cast<char*>("127.0.0.1"), t.device.port()) == 1; });
    });
    ASSERT_TRUE(waitFor([&] { return again.load(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the re-connect under way meanwhile
    EXPECT_FALSE(t.device.acceptClient(0)) << "the link was made again while its loss was being told";
    report.release.set_value();
    reconnect.join();
    ASSERT_TRUE(t.device.acceptClient());
    EXPECT_EQ(CTcpSocket::kNoLoginFault, t.link.LoginFaultNoted());
}

TEST(DevSdkTcpSocket, ReceiveReserveIsMadeOnce)
{
    devsdktest::Engine engine;
    CTcpSocket link(engine.handle);
    EXPECT_EQ(-1, link.CreateRecvBuf(0));
    EXPECT_EQ(1, link.CreateRecvBuf(4096));
    EXPECT_EQ(-1, link.CreateRecvBuf(4096));
}

struct ListenLog {
    std::mutex mutex;
    std::vector<int> kinds;
    std::vector<CTcpSocket*> accepted;
    static void onListen(void*, char*, int, int kind, void* data, void* user)
    {
        auto* self = static_cast<ListenLog*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->kinds.push_back(kind);
        if (kind == 0) self->accepted.push_back(static_cast<CTcpSocket*>(data));
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return kinds.size();
    }
};

TEST(DevSdkTcpSocket, ListeningLinkReportsAcceptedDevicesAndTheirRegistration)
{
    devsdktest::Engine engine;
    ListenLog log;
    CTcpSocket server(engine.handle);
    ASSERT_EQ(1, server.StartListen("127.0.0.1", 0, &ListenLog::onListen, &log));
    const int fd = connectLoopback(server.listeningPort());
    ASSERT_NE(-1, fd);
    ASSERT_TRUE(waitFor([&] { return log.count() == 1; }));
    const std::string registration = makePacket(0xB4, "serial", {{8, 7}, {17, 2}}) + makePacket(0xB4, "text", {{8, 100}});
    ASSERT_EQ(static_cast<ssize_t>(registration.size()), send(fd, registration.data(), registration.size(), 0));
    ASSERT_TRUE(waitFor([&] { return log.count() == 3; }));
    close(fd);
    ASSERT_TRUE(waitFor([&] { return log.count() == 4; }));
    EXPECT_EQ((std::vector<int>{0, 3, 2, -1}), log.kinds);
    server.StopListen();
    for (CTcpSocket* link : log.accepted) delete link;
}

struct AcceptLog {
    std::mutex mutex;
    std::vector<int> kinds, ids;
    std::string data;
    static int onAccept(long, int connId, char* ip, unsigned short, int kind, void* data, unsigned int len,
                        long user)
    {
        auto* self = reinterpret_cast<AcceptLog*>(user);
        EXPECT_STREQ("127.0.0.1", ip);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->kinds.push_back(kind);
        self->ids.push_back(connId);
        if (kind == 2) self->data.append(static_cast<char*>(data), len);
        else EXPECT_EQ(0u, len);
        return 0;
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return kinds.size();
    }
    std::string received()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return data;
    }
};

TEST(DevSdkTcpSockServer, ReportsEachConnectionItsBytesAndItsEnd)
{
    devsdktest::Engine engine;
    AcceptLog log;
    CTcpSockServer server(engine.handle);
    ASSERT_EQ(1, server.StartListen("127.0.0.1", 0, &AcceptLog::onAccept, reinterpret_cast<long>(&log)));
    const int fd = connectLoopback(server.listeningPort());
    ASSERT_NE(-1, fd);
    ASSERT_TRUE(waitFor([&] { return log.count() == 1; }));
    ASSERT_EQ(2, send(fd, "pi", 2, 0));
    ASSERT_TRUE(waitFor([&] { return log.received() == "pi"; }));
    ASSERT_EQ(2, send(fd, "ng", 2, 0));
    ASSERT_TRUE(waitFor([&] { return log.received() == "ping"; }));
    close(fd);
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> lock(log.mutex);
        return !log.kinds.empty() && log.kinds.back() == 4;
    }));
    {
        std::lock_guard<std::mutex> lock(log.mutex);
        EXPECT_EQ(1, log.kinds.front());
        for (int id : log.ids) EXPECT_EQ(log.ids.front(), id);
    }
    // A second connection frees the first, whose peer went.
    const size_t before = log.count() + 1;
    const int second = connectLoopback(server.listeningPort());
    ASSERT_NE(-1, second);
    ASSERT_TRUE(waitFor([&] { return log.count() == before; }));
    // The first is freed before the second is announced; the second is
    // listed just after its announcement.
    EXPECT_TRUE(waitFor([&] { return server.ConnectionCount() == 1u; }));
    server.StopListen();
    EXPECT_EQ(0u, server.ConnectionCount());
    // Closed by the stop, without a further report.
    char byte;
    EXPECT_GE(0, recv(second, &byte, 1, 0));
    EXPECT_EQ(before, log.count());
    close(second);
}

__afk_proxy_info proxyTo(int port, const char* user, const char* password)
{
    __afk_proxy_info proxy{};
    std::strcpy(proxy.szProxyIp, "127.0.0.1");
    std::strcpy(proxy.szProxyUser, user);
    std::strcpy(proxy.szProxyPassword, password);
    proxy.nProxyPort = static_cast<uint16_t>(port);
    return proxy;
}

TEST(DevSdkTcpSocket, ConnectsThroughSocks5WithAndWithoutAuthentication)
{
    struct Case {
        const char* proxyUser;
        const char* proxyPassword;
        const char* linkUser;
        const char* linkPassword;
        int expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, "", "", 1},
        {"proxyuser", "proxypass", "proxyuser", "proxypass", 1},
        {"proxyuser", "proxypass", "proxyuser", "wrong", -1},
        {"proxyuser", "proxypass", "", "", -1},
    };
    for (const Case& c : cases) {
        Microsocks proxy(c.proxyUser, c.proxyPassword);
        ASSERT_TRUE(proxy.ready()) << "microsocks is needed";
        devsdktest::Engine engine;
        devsdktest::FakeDevice device;
        devsdktest::PacketLog log;
        CTcpSocket link(engine.handle);
        const __afk_proxy_info info = proxyTo(proxy.port, c.linkUser, c.linkPassword);
        link.SetProxyInfo(&info);
        link.SetCallBack(nullptr, nullptr, &devsdktest::PacketLog::onPacket, nullptr, &log);
        ASSERT_EQ(c.expected, link.ConnectHost("127.0.0.1", device.port(), 3000)) << c.linkPassword;
        if (c.expected != 1) continue;
        ASSERT_TRUE(device.acceptClient());
        std::string request = makePacket(0xA0, "through the proxy");
        ASSERT_EQ(0, link.WriteData(&request[0], static_cast<int>(request.size())));
        EXPECT_EQ(request, device.readPacket());
        const std::string reply = makePacket(0xB0, "reply");
        ASSERT_TRUE(device.sendBytes(reply));
        ASSERT_TRUE(waitFor([&] { return log.count() == 1; }));
        EXPECT_EQ(reply, log.at(0));
    }
}

} // namespace
