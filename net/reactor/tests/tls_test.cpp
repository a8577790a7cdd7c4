// TLS and DTLS against the openssl command-line peers, with certificates
// made at test time: verification on and off, host names, client
// certificates, session resumption, and the acceptor and DTLS server sides.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/ip.h>
#include <netinet/udp.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "DudEzevorovu/SockAddr.h"
#include "DudEzevorovu/SockDgram.h"
#include "DudEzevorovu/SslAcceptor.h"
#include "DudEzevorovu/SslDgram.h"
#include "DudEzevorovu/SslStream.h"
#include "ReactorTestSupport.h"

using namespace Velkor::DudEzevorovu;
using reactortest::Child;
using reactortest::waitFor;

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class TlsPeers : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new std::string(reactortest::scratchDir("tls"));
        certs = new reactortest::Certificates(*dir);
    }
    static void TearDownTestSuite() {
        delete certs;
        delete dir;
    }
    void SetUp() override { ASSERT_TRUE(certs->ok) << "openssl could not make the test certificates"; }

    // An openssl TLS 1.2 server that answers every line reversed.
    std::unique_ptr<Child> startServer(unsigned short port, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> argv = {"openssl", "s_server", "-accept", "127.0.0.1:" + std::to_string(port), "-cert", certs->server,
                                         "-key", certs->serverKey, "-tls1_2", "-rev"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        std::unique_ptr<Child> child(new Child(argv, *dir + "/s_server.log"));
        EXPECT_TRUE(waitFor([&] { return reactortest::tcpReady(port); })) << "s_server did not start";
        return child;
    }

    // A DTLS server on a free loopback port, presenting the server certificate.
    bool openDtlsServer(CSslDgram& server, CSockAddrStorage& bound) {
        CSockAddrIPv4 local("127.0.0.1", 0);
        if (server.Open(&local, false) != 0) return false;
        server.GetLocalAddr(&bound);
        CSslX509* own = new CSslX509;
        server.SetOption(SSL_OPT_CERTIFICATE, SSL_CERT_FLAG_PRESENT, own);
        return own->SetCert(certs->server.c_str(), certs->serverKey.c_str()) == 0;
    }

    CSslX509* trusting(const std::string& ca) {
        CSslX509* x = new CSslX509;
        EXPECT_EQ(x->SetTrustCA(ca.c_str()), 0);
        return x;
    }

    // Sends a line and expects it back reversed.
    static void expectReversed(CSslStream& s) {
        ASSERT_EQ(s.Send_n("abc\n", 4, 2000000), 4);
        std::string got;
        char buf[64];
        ASSERT_TRUE(waitFor([&] {
            int n = s.Recv_n(buf, sizeof buf, 100000);
            if (n > 0) got.append(buf, static_cast<size_t>(n));
            return got.find("cba") != std::string::npos;
        }, 5000)) << got;
    }

    static std::string* dir;
    static reactortest::Certificates* certs;
};
std::string* TlsPeers::dir = nullptr;
reactortest::Certificates* TlsPeers::certs = nullptr;

}  // namespace

TEST_F(TlsPeers, VerifiedConnectionChecksTheIssuerAndTheHostName) {
    unsigned short port = reactortest::freePort();
    auto server = startServer(port);
    {
        CSslStream s;
        s.SetOption(SSL_OPT_CERTIFICATE, SSL_CERT_FLAG_VERIFY, trusting(certs->ca));
        ASSERT_EQ(s.Connect(CSockAddrIPv4("127.0.0.1", port)), 0);
        expectReversed(s);
        CSslX509 peer;
        EXPECT_EQ(s.GetPeerCert(&peer), 0);
        CertSubjectMsg subject;
        EXPECT_EQ(peer.GetCertSubjectMsg(&subject), -1) << "the server subject has no country";
    }
    {
        CSslStream byName;  // a host name is checked against the certificate's names
        byName.SetOption(SSL_OPT_CERTIFICATE, SSL_CERT_FLAG_VERIFY, trusting(certs->ca));
        EXPECT_EQ(byName.Connect(CSockAddrStorage("localhost", port)), 0);
    }
    {
        CSslStream wrongIssuer;
        wrongIssuer.SetOption(SSL_OPT_CERTIFICATE, SSL_CERT_FLAG_VERIFY, trusting(certs->other));
        EXPECT_EQ(wrongIssuer.Connect(CSockAddrIPv4("127.0.0.1", port)), -1) << "a failed verification is a failed handshake";
        EXPECT_EQ(wrongIssuer.GetHandle(), -1);
    }
    {
        CSslStream unverified;  // checking off: any certificate is accepted
        ASSERT_EQ(unverified.Connect(CSockAddrIPv4("127.0.0.1", port)), 0);
        expectReversed(unverified);
    }
}

TEST_F(TlsPeers, HostNameMismatchFailsWhenVerifying) {
    unsigned short port = reactortest::freePort();
    std::vector<std::string> argv = {"openssl", "s_server", "-accept", "127.0.0.1:" + std::to_string(port), "-cert", certs->wrongName,
                                     "-key", certs->wrongNameKey, "-tls1_2", "-rev"};
    Child server(argv, *dir + "/s_server_wrong.log");
    ASSERT_TRUE(waitFor([&] { return reactortest::tcpReady(port); }));
    CSslStream s;
    s.SetOption(SSL_OPT_CERTIFICATE, SSL_CERT_FLAG_VERIFY, trusting(certs->ca));
    EXPECT_EQ(s.Connect(CSockAddrIPv4("127.0.0.1", port)), -1);
}

TEST_F(TlsPeers, ClientCertificateIsPresentedWhenTheServerAsks) {
    unsigned short port = reactortest::freePort();
    auto server = startServer(port, {"-Verify", "1", "-CAfile", certs->ca});
    {
        CSslStream without;
        EXPECT_EQ(without.Connect(CSockAddrIPv4("127.0.0.1", port)), -1) << "the server requires a certificate";
    }
    CSslX509* mine = new CSslX509;
    ASSERT_EQ(mine->SetCert(certs->client.c_str(), certs->clientKey.c_str()), 0);
    unsigned char sn[64];
    int len = 2;
    EXPECT_EQ(mine->GetCertSN(sn, len), -2);
    EXPECT_GT(len, 2);
    CSslStream with;
    with.SetOption(SSL_OPT_CERTIFICATE, SSL_CERT_FLAG_PRESENT, mine);
    ASSERT_EQ(with.Connect(CSockAddrIPv4("127.0.0.1", port)), 0);
    expectReversed(with);
}

TEST_F(TlsPeers, SessionsAreResumedFromTheCache) {
    unsigned short port = reactortest::freePort();
    auto server = startServer(port);
    {
        CSslStream first;
        first.SetOption(SSL_OPT_SESSION, SSL_SESS_FLAG_ID_CACHE, nullptr);
        ASSERT_EQ(first.Connect(CSockAddrIPv4("127.0.0.1", port)), 0);
        expectReversed(first);
        EXPECT_FALSE(first.IsResumed());
    }
    {
        CSslStream second;
        second.SetOption(SSL_OPT_SESSION, SSL_SESS_FLAG_ID_CACHE, nullptr);
        ASSERT_EQ(second.Connect(CSockAddrIPv4("127.0.0.1", port)), 0);
        EXPECT_TRUE(second.IsResumed());
    }
    {
        CSslStream uncached;  // session flags 0: nothing is looked up
        ASSERT_EQ(uncached.Connect(CSockAddrIPv4("127.0.0.1", port)), 0);
        EXPECT_FALSE(uncached.IsResumed());
    }
    // Keyed by a numeric id the owner keeps.
    unsigned id = 0;
    {
        CSslStream numbered;
        numbered.SetOption(SSL_OPT_SESSION, SSL_SESS_FLAG_NUMERIC_ID, &id);
        ASSERT_EQ(numbered.Connect(CSockAddrIPv4("127.0.0.1", port)), 0);
        int type = 0, len = 0;
        numbered.GetOption(SSL_OPT_SESSION, type, &id, len);
        EXPECT_NE(id, 0u);
    }
    CSslStream again;
    again.SetOption(SSL_OPT_SESSION, SSL_SESS_FLAG_NUMERIC_ID, &id);
    ASSERT_EQ(again.Connect(CSockAddrIPv4("127.0.0.1", port)), 0);
    EXPECT_TRUE(again.IsResumed());
}

TEST_F(TlsPeers, AcceptorServesTheOpensslClientAndChecksClientCertificates) {
    auto serveOnce = [&](CSslAcceptor& acceptor, std::atomic<int>& result, std::string& got) {
        CSslStream conn;
        result = acceptor.Accept(conn);
        if (result != 0) return;
        char buf[64];
        waitFor([&] {
            int n = conn.Recv_n(buf, sizeof buf, 100000);
            if (n > 0) got.append(buf, static_cast<size_t>(n));
            return got.find('\n') != std::string::npos || n < 0;
        }, 5000);
        conn.Send_n("pong\n", 5, 1000000);
    };
    CSslAcceptor acceptor;
    CSslAcceptor bare;
    EXPECT_EQ(bare.Accept(static_cast<CSockAddr*>(nullptr)), nullptr);
    CSslX509* own = new CSslX509;
    ASSERT_EQ(own->SetCert(certs->server.c_str(), certs->serverKey.c_str()), 0);
    ASSERT_EQ(own->SetTrustCA(certs->ca.c_str()), 0);
    acceptor.SetOption(SSL_OPT_CERTIFICATE, SSL_CERT_FLAG_VERIFY | SSL_CERT_FLAG_PRESENT, own);
    ASSERT_EQ(acceptor.Open(CSockAddrIPv4("127.0.0.1", 0)), 0);
    CSockAddrStorage local;
    acceptor.GetLocalAddr(&local);
    std::string target = "127.0.0.1:" + std::to_string(local.GetPort());

    struct Case {
        std::vector<std::string> extra;
        bool accepted;
    } cases[] = {
        {{"-tls1_2", "-cert", certs->client, "-key", certs->clientKey}, true},
        {{"-tls1_2"}, false},  // no client certificate
        {{"-tls1_2", "-cert", certs->other, "-key", certs->otherKey}, false},  // from another issuer
        {{"-tls1", "-cipher", "DEFAULT@SECLEVEL=0", "-cert", certs->client, "-key", certs->clientKey}, false},  // TLS 1.0 is not offered
    };
    for (const Case& c : cases) {
        std::atomic<int> result{1};
        std::string got;
        std::thread srv([&] { serveOnce(acceptor, result, got); });
        std::vector<std::string> argv = {"openssl", "s_client", "-connect", target, "-CAfile", certs->ca,
                                         "-verify_return_error", "-ign_eof"};
        argv.insert(argv.end(), c.extra.begin(), c.extra.end());
        std::string log = *dir + "/s_client.log";
        Child client(argv, log, true);
        client.write("ping\n");
        // A client that gives up before connecting must not leave the accept waiting.
        if (!waitFor([&] { return result != 1; }, 10000)) reactortest::tcpReady(local.GetPort());
        srv.join();
        client.closeInput();
        client.wait(10000);
        EXPECT_EQ(result == 0, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(got, "ping\n");
            EXPECT_NE(slurp(log).find("pong"), std::string::npos);
        }
    }
}

TEST_F(TlsPeers, DtlsClientAgainstOpensslServer) {
    unsigned short port = reactortest::freePort(SOCK_DGRAM);
    std::string log = *dir + "/dtls_server.log";
    Child server({"openssl", "s_server", "-dtls1_2", "-accept", "127.0.0.1:" + std::to_string(port), "-cert", certs->server, "-key",
                  certs->serverKey},
                 log, true);  // a DTLS s_server ends when its input ends
    ASSERT_TRUE(waitFor([&] { return reactortest::udpBound(port); }));
    CSslDgram client;
    client.SetOption(SSL_OPT_CERTIFICATE, SSL_CERT_FLAG_VERIFY, trusting(certs->ca));
    CSockAddrIPv4 remote("127.0.0.1", port);
    ASSERT_EQ(client.Connect(&remote), 0);
    EXPECT_EQ(client.Connect(&remote), -1) << "one connection per object";
    EXPECT_EQ(client.Send("over dtls\n", 10), 10);
    EXPECT_TRUE(waitFor([&] { return slurp(log).find("over dtls") != std::string::npos; }));
}

namespace {
// Types of the handshake messages an `openssl s_client -msg` received, from its dump:
// each received handshake record is followed by a line whose first byte is the type.
std::multiset<int> receivedHandshakeTypes(const std::string& logPath) {
    std::istringstream in(slurp(logPath));
    std::multiset<int> types;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("<<<", 0) != 0 || line.find("content_type=22") == std::string::npos || !std::getline(in, line)) continue;
        unsigned type = 0;
        if (std::sscanf(line.c_str(), " %2x", &type) == 1) types.insert(static_cast<int>(type));
    }
    return types;
}

// The first flight of a real DTLS 1.2 client: what it sends to an address that never answers.
std::string dtlsClientHello() {
    int sink = socket(AF_INET, SOCK_DGRAM, 0), src = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    bind(sink, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(sink, reinterpret_cast<sockaddr*>(&a), &len);
    connect(src, reinterpret_cast<sockaddr*>(&a), sizeof a);
    SSL_CTX* ctx = SSL_CTX_new(DTLS_client_method());
    SSL* ssl = SSL_new(ctx);
    BIO* bio = BIO_new_dgram(src, BIO_NOCLOSE);
    BIO_ADDR* peer = BIO_ADDR_new();
    BIO_ADDR_rawmake(peer, AF_INET, &a.sin_addr, sizeof a.sin_addr, a.sin_port);
    BIO_ctrl(bio, BIO_CTRL_DGRAM_SET_CONNECTED, 0, peer);
    BIO_ADDR_free(peer);
    SSL_set_bio(ssl, bio, bio);
    fcntl(src, F_SETFL, O_NONBLOCK);
    SSL_connect(ssl);  // sends the hello, then would wait
    char buf[2048];
    timeval tv{5, 0};
    setsockopt(sink, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ssize_t n = recv(sink, buf, sizeof buf, 0);
    SSL_free(ssl);
    SSL_CTX_free(ctx);
    close(src);
    close(sink);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

// Sends payload over raw IPv4 as if from 127.0.0.5:fromPort. False when raw sockets are not allowed.
bool sendSpoofed(const std::string& payload, unsigned short fromPort, unsigned short toPort) {
    int raw = socket(AF_INET, SOCK_RAW, IPPROTO_RAW);
    if (raw < 0) return false;
    std::string packet(sizeof(iphdr) + sizeof(udphdr), '\0');
    iphdr* ip = reinterpret_cast<iphdr*>(&packet[0]);
    ip->version = 4;
    ip->ihl = 5;
    ip->ttl = 64;
    ip->protocol = IPPROTO_UDP;
    ip->tot_len = htons(static_cast<uint16_t>(packet.size() + payload.size()));
    ip->saddr = inet_addr("127.0.0.5");
    ip->daddr = inet_addr("127.0.0.1");
    udphdr* udp = reinterpret_cast<udphdr*>(&packet[sizeof(iphdr)]);
    udp->source = htons(fromPort);
    udp->dest = htons(toPort);
    udp->len = htons(static_cast<uint16_t>(sizeof(udphdr) + payload.size()));  // checksum 0: none (IPv4)
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = ip->daddr;
    packet += payload;  // may move the headers: ip and udp are not used after this
    bool ok = sendto(raw, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) ==
              static_cast<ssize_t>(packet.size());
    close(raw);
    return ok;
}
}  // namespace

TEST_F(TlsPeers, DtlsServerAgainstOpensslClient) {
    struct Case {
        int cookie;  // -1: as built
        bool helloVerified;
    } cases[] = {{-1, true}, {0, false}};
    for (const Case& c : cases) {
        CSslDgram server;
        CSockAddrIPv4 local("127.0.0.1", 0);
        EXPECT_EQ(server.AcceptX(&local), -1) << "AcceptX needs Open first";
        CSockAddrStorage bound;
        ASSERT_TRUE(openDtlsServer(server, bound));
        if (c.cookie >= 0) server.SetOption(SSL_OPT_DTLS_COOKIE, c.cookie, nullptr);
        std::string log = *dir + "/dtls_client.log";
        Child client({"openssl", "s_client", "-dtls1_2", "-msg", "-connect", "127.0.0.1:" + std::to_string(bound.GetPort()), "-CAfile",
                      certs->ca, "-verify_return_error", "-ign_eof"},
                     log, true);
        ASSERT_EQ(server.AcceptX(nullptr), 0);
        client.write("from openssl\n");
        std::string got;
        char buf[64];
        EXPECT_TRUE(waitFor([&] {
            int n = server.Recv(buf, sizeof buf);
            if (n > 0) got.append(buf, static_cast<size_t>(n));
            return got.find('\n') != std::string::npos;
        }));
        EXPECT_EQ(got, "from openssl\n");
        EXPECT_GT(server.Send("back\n", 5), 0);
        EXPECT_TRUE(waitFor([&] { return slurp(log).find("back") != std::string::npos; }));
        EXPECT_EQ(receivedHandshakeTypes(log).count(3), c.helloVerified ? 1u : 0u) << "HelloVerifyRequest (type 3)";
    }
}

TEST_F(TlsPeers, DtlsServerAnswersSpoofedHellosWithSmallVerifyRequestsOnly) {
    int probe = socket(AF_INET, SOCK_RAW, IPPROTO_RAW);
    if (probe < 0) GTEST_SKIP() << "raw sockets need root";
    close(probe);
    const std::string hello = dtlsClientHello();
    ASSERT_GT(hello.size(), 100u) << "no hello from the library's client";
    // The victim: the address the hellos claim to come from.
    int victim = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in va{};
    va.sin_family = AF_INET;
    va.sin_addr.s_addr = inet_addr("127.0.0.5");
    socklen_t vlen = sizeof va;
    ASSERT_EQ(bind(victim, reinterpret_cast<sockaddr*>(&va), sizeof va), 0);
    getsockname(victim, reinterpret_cast<sockaddr*>(&va), &vlen);

    CSslDgram server;
    CSockAddrStorage bound;
    ASSERT_TRUE(openDtlsServer(server, bound));
    std::atomic<int> accepted{1};
    std::thread serving([&] { accepted = server.AcceptX(nullptr); });

    const int kHellos = 5;
    int sent = 0;
    for (int i = 0; i < kHellos; ++i) sent += sendSpoofed(hello, ntohs(va.sin_port), bound.GetPort()) ? 1 : 0;
    timeval tv{1, 0};
    setsockopt(victim, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    int answers = 0;
    size_t answered = 0;
    char buf[4096];
    for (ssize_t n; (n = recv(victim, buf, sizeof buf, 0)) > 0;) {
        ++answers;
        answered += static_cast<size_t>(n);
        if (n < 14) continue;
        EXPECT_EQ(static_cast<unsigned char>(buf[0]), 22u) << "a handshake record";
        EXPECT_EQ(static_cast<unsigned char>(buf[13]), 3u) << "HelloVerifyRequest, nothing else";
        EXPECT_LT(static_cast<size_t>(n), hello.size()) << "the answer is smaller than the hello";
    }
    close(victim);
    EXPECT_EQ(sent, kHellos);
    EXPECT_EQ(answers, kHellos);
    EXPECT_LE(answered, static_cast<size_t>(kHellos) * 80);
    EXPECT_EQ(accepted, 1) << "no handshake began for a spoofed peer";

    // A real client still gets through (and ends the server's wait in any case).
    std::string log = *dir + "/dtls_after_spoof.log";
    Child client({"openssl", "s_client", "-dtls1_2", "-connect", "127.0.0.1:" + std::to_string(bound.GetPort()), "-CAfile", certs->ca,
                  "-verify_return_error", "-ign_eof"},
                 log, true);
    EXPECT_TRUE(waitFor([&] { return accepted != 1; }, 20000));
    serving.join();
    EXPECT_EQ(accepted, 0);
}

TEST_F(TlsPeers, DtlsSessionResumesForTheSameHost) {
    unsigned short port = reactortest::freePort(SOCK_DGRAM);
    std::string log = *dir + "/dtls_resume.log";
    Child server({"stdbuf", "-oL", "openssl", "s_server", "-dtls1_2", "-accept", "127.0.0.1:" + std::to_string(port), "-cert", certs->server, "-key",
                  certs->serverKey},
                 log, true);  // a DTLS s_server ends when its input ends
    ASSERT_TRUE(waitFor([&] { return reactortest::udpBound(port); }));
    CSockAddrIPv4 remote("127.0.0.1", port);
    int keyOption = 0;
    {
        CSslDgram first;
        first.SetOption(SSL_OPT_SESSION, SSL_SESS_FLAG_ID_CACHE, &keyOption);
        ASSERT_EQ(first.Connect(&remote), 0);
        EXPECT_FALSE(first.IsResumed());
        first.Send("one\n", 4);
    }
    // s_server serves one DTLS client at a time (its output line-buffered to tell when one is gone).
    ASSERT_TRUE(waitFor([&] { return slurp(log).find("CONNECTION CLOSED") != std::string::npos; }));
    CSslDgram second;
    second.SetOption(SSL_OPT_SESSION, SSL_SESS_FLAG_ID_CACHE, &keyOption);
    ASSERT_EQ(second.Connect(&remote), 0);
    EXPECT_TRUE(second.IsResumed());
}

TEST(CertificateObject, ChainOrderingAndFileErrors) {
    std::string dir = reactortest::scratchDir("chain");
    reactortest::Certificates certs(dir);
    ASSERT_TRUE(certs.ok);
    CSslX509 x;
    EXPECT_EQ(x.CheckCertificateChain(0), -1);
    EXPECT_EQ(x.SetCert((dir + "/missing.pem").c_str(), certs.clientKey.c_str()), -1);
    EXPECT_EQ(x.SetCert(certs.client.c_str(), (dir + "/missing.key").c_str()), -2);
    EXPECT_EQ(x.SetCert(certs.client.c_str(), certs.serverKey.c_str()), -3);
    ASSERT_EQ(x.SetCert(certs.client.c_str(), certs.clientKey.c_str()), 0);
    EXPECT_EQ(x.CheckCertificateChain(0), -2);
    ASSERT_EQ(x.SetCA(certs.other.c_str()), 0);  // unrelated, listed first
    ASSERT_EQ(x.SetCA(certs.ca.c_str()), 0);
    EXPECT_EQ(x.CheckCertificateChain(1), 0) << "reordered to the self-signed root, the stray one removed";
    CertSubjectMsg subject;
    EXPECT_EQ(x.GetCertSubjectMsg(&subject), -1);
    EXPECT_EQ(x.SetTrustCA((dir + "/missing.pem").c_str()), -1);
    EXPECT_EQ(x.CheckCertIsRevoked((dir + "/missing.crl").c_str()), -1);
}

// A removed entry leaves the cache at once (later lookups miss) while a
// session handed out before stays usable by its holder; an entry past its
// lifetime goes at the next lookup.
TEST(SessionCache, RemovedAndExpiredEntriesAreNoLongerFound) {
    CSessionCache cache;
    const unsigned char key[] = "127.0.0.1:322";
    const unsigned char other[] = "127.0.0.1:323";
    SSL_SESSION* session = SSL_SESSION_new();
    ASSERT_NE(session, nullptr);
    SSL_SESSION_set_time(session, static_cast<long>(time(nullptr)));
    SSL_SESSION_set_timeout(session, 300);
    ASSERT_EQ(cache.Add(session, key), 0);
    SSL_SESSION_free(session);  // the cache holds its own reference

    SSL_SESSION* held = cache.Retrive(key);
    ASSERT_EQ(held, session);
    EXPECT_EQ(cache.Remove(other), -1);
    EXPECT_EQ(cache.Remove(key), 0);
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Retrive(key), nullptr);
    EXPECT_EQ(cache.Remove(key), -1) << "already gone";
    EXPECT_EQ(SSL_SESSION_get_timeout(held), 300) << "the holder's session outlives its entry";
    SSL_SESSION_free(held);

    SSL_SESSION* stale = SSL_SESSION_new();
    SSL_SESSION_set_time(stale, static_cast<long>(time(nullptr)) - 600);
    SSL_SESSION_set_timeout(stale, 300);
    ASSERT_EQ(cache.Add(stale, other), 0);
    SSL_SESSION_free(stale);
    EXPECT_EQ(cache.Retrive(other), nullptr);
    EXPECT_EQ(cache.Size(), 0u);
}

// The receiving thread polls the connection while another thread sends on
// it, as the RTSP transport does; a TLS 1.3 server's session tickets arrive
// meanwhile and reading them changes the connection's state. Every line sent
// must come back, on every connection.
TEST_F(TlsPeers, ReceivingAndSendingThreadsTakeTurnsOnOneConnection) {
    unsigned short port = reactortest::freePort();
    Child echo({"socat", "OPENSSL-LISTEN:" + std::to_string(port) + ",bind=127.0.0.1,reuseaddr,fork,cert=" + certs->server +
                             ",key=" + certs->serverKey + ",verify=0",
                "EXEC:cat"},
               *dir + "/socat_echo.log");
    ASSERT_TRUE(waitFor([&] { return reactortest::tcpReady(port); })) << "socat did not start";
    const std::string line = "OPTIONS rtsp://127.0.0.1/test RTSP/1.0\r\nCSeq: 1\r\n\r\n";
    const int lines = 20;
    for (int round = 0; round < 100; ++round) {
        CSslStream s;
        ASSERT_EQ(s.Connect(CSockAddrIPv4("127.0.0.1", port)), 0);
        std::atomic<bool> stop{false};
        std::atomic<size_t> received{0};
        std::string got;
        std::thread reader([&] {
            char buf[4096];
            while (!stop && received < line.size() * lines) {
                int n = s.Recv_n(buf, sizeof buf, 10000);
                if (n < 0) return;
                if (n > 0) got.append(buf, static_cast<size_t>(n));
                received = got.size();
            }
        });
        for (int i = 0; i < lines; ++i) EXPECT_EQ(s.Send_n(line.data(), unsigned(line.size()), 2000000), int(line.size()));
        waitFor([&] { return received >= line.size() * lines; }, 10000);
        stop = true;
        reader.join();
        ASSERT_EQ(got.size(), line.size() * lines) << "round " << round;
    }
}
