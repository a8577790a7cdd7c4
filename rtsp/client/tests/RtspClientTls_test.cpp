// The TLS start: GStreamer's RTSP server behind a TLS front (socat) with a
// certificate issued by a test CA made with openssl. A client trusting that
// CA (its cacert.pem in the PEM folder) plays the stream; one trusting
// another CA does not connect.

#include "RtspServerStandIn.h"
#include "RtspSessionTestSupport.h"
#include "SpawnedProcess.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Velkor;
using namespace Velkor::StreamApp;
using namespace RtspSessionTest;

namespace {

// <dir>/ca: the CA that issued server.pem (for 127.0.0.1); <dir>/other: an
// unrelated CA. Made once per build; empty when openssl failed.
std::string TlsFixtures()
{
    const std::string dir = MediaTools::FixtureDir("rtspclient") + "/tls";
    const std::string done = dir + "/ready";
    if (MediaTools::FileExists(done))
        return dir;
    const std::string q = MediaTools::Quote(dir);
    const std::string script =
        "set -e; rm -rf " + q + "; mkdir -p " + q + "/ca " + q + "/other; cd " + q +
        "; openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca/cacert.pem -days 2 -subj /CN=TestCA"
        " 2>/dev/null; openssl req -x509 -newkey rsa:2048 -nodes -keyout other.key -out other/cacert.pem -days 2"
        " -subj /CN=OtherCA 2>/dev/null; openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr"
        " -subj /CN=127.0.0.1 2>/dev/null; printf 'subjectAltName=IP:127.0.0.1' > san.ext;"
        " openssl x509 -req -in server.csr -CA ca/cacert.pem -CAkey ca.key -CAcreateserial -out server.crt -days 2"
        " -extfile san.ext 2>/dev/null; echo made > ready";
    return std::system(("sh -c " + MediaTools::Quote(script)).c_str()) == 0 ? dir : std::string();
}

// Closes the session and lets its owner go when the test leaves early on a
// failed assertion: an open connection would keep socat's child, and so the
// stand-in, waiting.
class OpenSession {
public:
    OpenSession() : owner(Owner::make()), session(CRtspClientSession::create(1, false)) {}
    ~OpenSession() { end(); }
    OpenSession(const OpenSession&) = delete;
    OpenSession& operator=(const OpenSession&) = delete;
    void end()
    {
        if (session == nullptr)
            return;
        session->close();
        session = nullptr;
        Owner::release(owner);
    }
    Owner* const owner;
    CRtspClientSession* session;
};

} // namespace

TEST(RtspClientTls, PlaysThroughTlsOnlyWithTheIssuingCa)
{
    const std::string tls = TlsFixtures();
    ASSERT_FALSE(tls.empty()) << "openssl could not make the test certificates";
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    LogCapture log;
    MediaTools::RtspServerStandIn server({"( videotestsrc is-live=true ! video/x-raw,width=160,height=120 ! "
                                          "x264enc tune=zerolatency ! rtph264pay name=pay0 pt=96 )"});
    ASSERT_GT(server.port(), 0);
    const int port = freeTcpPort();
    MediaTools::SpawnedProcess front({"/usr/bin/socat",
                                      "OPENSSL-LISTEN:" + std::to_string(port) + ",bind=127.0.0.1,reuseaddr,fork,cert=" +
                                          tls + "/server.crt,key=" + tls + "/server.key,verify=0",
                                      "TCP:127.0.0.1:" + std::to_string(server.port())},
                                     tls + "/socat.log");
    ASSERT_TRUE(waitListening(port, 20)) << "socat is not listening";
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(port) + "/test";

    {
        OpenSession refused;
        const std::string other = tls + "/other";
        EXPECT_EQ(refused.session->init(url.c_str(), long(refused.owner->GetID()), DudEzevorovu::CSock::SOCK_TYPE_SSL_STREAM,
                                        Memory::TSharedPtr<DudEzevorovu::CSock>(), other.c_str(), true,
                                        refused.owner->observer()),
                  -1)
            << "a server our CA did not issue is not talked to";
        EXPECT_EQ(refused.owner->count("OPTIONS "), 0u);
    }
    Frames frames;  // outlives the session, which hands it frames until closed
    OpenSession open;
    Owner* owner = open.owner;
    CRtspClientSession* session = open.session;
    const std::string ca = tls + "/ca";
    ASSERT_EQ(session->init(url.c_str(), long(owner->GetID()), DudEzevorovu::CSock::SOCK_TYPE_SSL_STREAM,
                            Memory::TSharedPtr<DudEzevorovu::CSock>(), ca.c_str(), true, owner->observer()),
              0);
    ASSERT_TRUE(owner->waitFor(MSG_RTSP_READY)) << owner->describe();
    ASSERT_EQ(session->attachDataProc(2, frames.proc()), 0);
    ASSERT_EQ(session->play(-1), 0);
    ASSERT_TRUE(owner->waitFor(MSG_RTSP_PLAY)) << owner->describe();
    EXPECT_TRUE(pollFor([&] {
        std::lock_guard<std::mutex> guard(frames.lock);
        return frames.perTrack[0] >= 10;
    }, 20));
    EXPECT_EQ(owner->failures(), 0u) << owner->describe();
    const size_t closed = log.count("Rtsp client session closed!");
    open.end();
    // The session closes its connection when it ends itself. socat's child
    // for that connection holds the stand-in's input open until then, so
    // the stand-in could not stop before it.
    EXPECT_TRUE(pollFor([&] { return log.count("Rtsp client session closed!") > closed; }, 30));
}
