// TLS and DTLS against the openssl command-line peers, with certificates
// made at test time: verification on and off, host names, client
// certificates, session resumption, and the acceptor and DTLS server sides.

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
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

TEST_F(TlsPeers, DtlsServerAgainstOpensslClient) {
    CSslDgram server;
    CSockAddrIPv4 local("127.0.0.1", 0);
    EXPECT_EQ(server.AcceptX(&local), -1) << "AcceptX needs Open first";
    ASSERT_EQ(server.Open(&local, false), 0);
    CSockAddrStorage bound;
    server.GetLocalAddr(&bound);
    CSslX509* own = new CSslX509;
    ASSERT_EQ(own->SetCert(certs->server.c_str(), certs->serverKey.c_str()), 0);
    server.SetOption(SSL_OPT_CERTIFICATE, SSL_CERT_FLAG_PRESENT, own);
    std::string log = *dir + "/dtls_client.log";
    Child client({"openssl", "s_client", "-dtls1_2", "-connect", "127.0.0.1:" + std::to_string(bound.GetPort()), "-CAfile", certs->ca,
                  "-verify_return_error", "-ign_eof"},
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
}

TEST_F(TlsPeers, DtlsSessionResumesForTheSameHost) {
    unsigned short port = reactortest::freePort(SOCK_DGRAM);
    std::string log = *dir + "/dtls_resume.log";
    Child server({"openssl", "s_server", "-dtls1_2", "-accept", "127.0.0.1:" + std::to_string(port), "-cert", certs->server, "-key",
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
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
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
