// The TLS acceptor under hostile and concurrent clients: a client that
// trickles its hello or says nothing holds up no other client, the
// handshake time-out bounds the whole handshake, and several threads may
// accept on one acceptor while handshakes fail.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DudEzevorovu/SockAddr.h"
#include "DudEzevorovu/SslAcceptor.h"
#include "DudEzevorovu/SslStream.h"
#include "ReactorTestSupport.h"

using namespace Velkor::DudEzevorovu;
using reactortest::waitFor;

namespace {

int connectTo(unsigned short port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// True once the server has closed the connection (reads end of file or a reset).
bool closedByServer(int fd, int timeoutMs) {
    timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    char buf[256];
    for (;;) {
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) return true;
        if (n < 0) return false;  // time-out: still open
    }
}

class AcceptorFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        signal(SIGPIPE, SIG_IGN);  // as the reactor does for the process: failed handshakes write to closed peers
        dir = new std::string(reactortest::scratchDir("acceptor"));
        certs = new reactortest::Certificates(*dir);
    }
    static void TearDownTestSuite() {
        delete certs;
        delete dir;
    }
    void SetUp() override {
        ASSERT_TRUE(certs->ok) << "openssl could not make the test certificates";
        CSslX509* own = new CSslX509;
        ASSERT_EQ(own->SetCert(certs->server.c_str(), certs->serverKey.c_str()), 0);
        acceptor.SetOption(SSL_OPT_CERTIFICATE, SSL_CERT_FLAG_PRESENT, own);
        ASSERT_EQ(acceptor.Open(CSockAddrIPv4("127.0.0.1", 0)), 0);
        CSockAddrStorage local;
        acceptor.GetLocalAddr(&local);
        port = local.GetPort();
    }
    bool tlsClient() {
        CSslStream client;
        return client.Connect(CSockAddrIPv4("127.0.0.1", port)) == 0;
    }

    // Not TLS: its handshake fails on the server, which closes the connection.
    void plainTextClient() {
        int fd = connectTo(port);
        if (fd < 0) return;
        send(fd, "GET / HTTP/1.0\r\n\r\n", 18, MSG_NOSIGNAL);
        closedByServer(fd, 10000);
        close(fd);
    }

    CSslAcceptor acceptor;
    unsigned short port = 0;
    static std::string* dir;
    static reactortest::Certificates* certs;
};
std::string* AcceptorFixture::dir = nullptr;
reactortest::Certificates* AcceptorFixture::certs = nullptr;

}  // namespace

TEST_F(AcceptorFixture, SlowAndSilentClientsHoldUpNoOtherAndTimeOutAsAWhole) {
    int timeoutMs = 1500;
    acceptor.SetOption(SSL_OPT_HANDSHAKE_TIMEOUT, 1, &timeoutMs);

    // A hello trickled a byte at a time: each receive is quick, the handshake never ends.
    std::atomic<bool> stop{false};
    int slow = connectTo(port);
    ASSERT_GE(slow, 0);
    std::thread trickler([&] {
        const unsigned char hello[] = {0x16, 0x03, 0x01, 0x02, 0x00, 0x01, 0x00, 0x01, 0xfc, 0x03, 0x03};
        for (size_t i = 0; !stop; i = (i + 1) % sizeof hello) {
            if (send(slow, &hello[i], 1, MSG_NOSIGNAL) != 1) break;
            usleep(100 * 1000);
        }
    });
    std::vector<int> silent;
    for (int i = 0; i < 3; ++i) silent.push_back(connectTo(port));
    usleep(200 * 1000);  // let the first of them reach the acceptor before the real client

    std::atomic<int> result{1};
    CSslStream accepted;
    std::thread server([&] { result = acceptor.Accept(accepted); });
    std::atomic<bool> clientOk{false};
    std::thread client([&] { clientOk = tlsClient(); });
    const bool answered = waitFor([&] { return result != 1; }, 20000);
    if (!answered) shutdown(slow, SHUT_RDWR);  // frees an acceptor stuck on the slow client
    server.join();
    client.join();
    EXPECT_TRUE(answered) << "the accept waited on the slow client";
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(clientOk);

    if (answered) {
        // Still trickling, the slow client is cut off once its whole handshake passed the
        // time-out, though every single receive was quick; so are the silent ones. Each
        // failed handshake ends one Accept.
        for (int i = 0; i < 4; ++i) {
            CSslStream none;
            EXPECT_EQ(acceptor.Accept(none), -1);
        }
        EXPECT_TRUE(closedByServer(slow, 10000));
        for (int fd : silent) EXPECT_TRUE(closedByServer(fd, 10000));
    }
    stop = true;
    trickler.join();
    close(slow);
    for (int fd : silent) close(fd);
}

TEST_F(AcceptorFixture, SeveralThreadsAcceptWhileHandshakesFail) {
    const int kThreads = 4, kGood = 12, kBad = 12;
    std::atomic<bool> stop{false};
    std::atomic<int> accepted{0}, failed{0};
    std::vector<std::thread> servers;
    for (int t = 0; t < kThreads; ++t)
        servers.emplace_back([&] {
            while (!stop) {
                CSslStream conn;
                if (acceptor.Accept(conn) == 0) ++accepted;
                else ++failed;
            }
        });
    std::atomic<int> clientsOk{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < kGood + kBad; ++i)
        clients.emplace_back([&, i] {
            if (i % 2 == 0) {
                if (tlsClient()) ++clientsOk;
                return;
            }
            plainTextClient();
        });
    for (auto& c : clients) c.join();
    EXPECT_EQ(clientsOk, kGood);
    EXPECT_TRUE(waitFor([&] { return accepted == kGood && failed == kBad; }, 10000))
        << accepted << " accepted, " << failed << " failed";
    stop = true;
    for (int t = 0; t < kThreads; ++t) plainTextClient();  // one failing client wakes each accepting thread
    for (auto& s : servers) s.join();
}
