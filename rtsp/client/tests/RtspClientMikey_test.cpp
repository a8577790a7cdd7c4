// A MIKEY-protected stream: a peer built on our session library (MIKEY
// initiator, AES frame protection) serves QXAV frames over TCP interleaving
// with its key exchange in the SDP; the client, given the same pre-shared
// key, derives the track key from the SETUP reply's SSRC and its data
// procedure receives the frames as they were before protection. A wrong key
// fails the session with the adapter's code.

#include "StreamApp/StreamAppComponent.h"

#include "PushFixtures.h"
#include "RtspSessionTestSupport.h"
#include "ScriptedRtspServer.h"

#include "StreamRuv/AESEncrypt.h"
#include "StreamRuv/Mikey.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Velkor::StreamApp;
using namespace RtspSessionTest;
using MediaTools::ScriptedRtspServer;
using Velkor::StreamRuv::CMediaFrame;

namespace {

const char kSessionPsk[] = "0123456789abcdef";
// The peer uses this number in addSender and generateTEK, and its SETUP reply spells it out again
// as hex text. All three must agree, or the client derives a key for another stream.
const uint32_t kSsrc = 0x11223344;

// Collects the frames the session delivers while the test thread polls for their number, which is
// why both sides take the lock. proc() binds this object's address, so the object must stay in
// place for as long as the procedure is attached.
struct Received {
    std::mutex lock;
    std::vector<MediaTools::Bytes> frames;
    CRtspClientSession::DataProc proc() { return CRtspClientSession::DataProc(&Received::onFrame, this); }
    void onFrame(int, CMediaFrame& f)
    {
        std::lock_guard<std::mutex> guard(lock);
        frames.emplace_back(f.getBuffer(), f.getBuffer() + f.size());
    }
    // Takes the lock itself, so it must not be called by code that already holds it: std::mutex is
    // not recursive.
    size_t count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return frames.size();
    }
};

// The struct starts zeroed and the copy stops one byte short of the field, so the text stays
// terminated. pskLen comes from the argument and not from the copy, so the key must fit the field.
QXEncryptConfig config(const char* psk)
{
    QXEncryptConfig c = {};
    c.encryptLevel = 2;
    std::strncpy(c.psk, psk, sizeof(c.psk) - 1);
    c.pskLen = int(std::strlen(psk));
    return c;
}

// The peer: SDP with the MIKEY message, SETUP naming the SSRC the key is for.
struct ProtectedPeer {
    Velkor::StreamRuv::CMikey mikey;
    std::string sdp;
    // Declared after sdp, so it is destroyed before it; the handler reads sdp through the captured
    // this.
    std::unique_ptr<ScriptedRtspServer> server;
    unsigned char key[64] = {};

    // One CMikey object makes both the message in the SDP and the key used for sealing, so a
    // client with the same pre-shared key arrives at the same track key. The checks are EXPECT
    // because gtest's ASSERT macros cannot be used in a constructor.
    ProtectedPeer()
    {
        mikey.setMikeyConfig(0, kSessionPsk, int(std::strlen(kSessionPsk)));
        mikey.addSender(kSsrc);
        char message[1024];
        int length = sizeof(message);
        EXPECT_EQ(mikey.initiatorCreateMessage(message, length), 0);
        int keyLength = sizeof(key);
        EXPECT_EQ(mikey.generateTEK(kSsrc, key, keyLength), 0);
        sdp = std::string("v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=cam\r\nt=0 0\r\n"
                          "a=packetization-supported:QXAV\r\na=key-mgmt:mikey ") +
              message + "\r\nm=video 0 RTP/AVP 96\r\na=control:trackID=0\r\n";
        // Created last, when sdp is complete, since a request may be answered as soon as the
        // server exists.
        server.reset(new ScriptedRtspServer([this](const ScriptedRtspServer::Request& r, int) { return answer(r); }));
    }
    std::string answer(const ScriptedRtspServer::Request& r)
    {
        const std::string head = "RTSP/1.0 200 OK\r\nCSeq: $CSEQ\r\n";
        if (r.method == "OPTIONS")
            return head + "Public: OPTIONS, DESCRIBE, SETUP, PLAY, TEARDOWN\r\n\r\n";
        if (r.method == "DESCRIBE")
            return head + "Content-Type: application/sdp\r\nContent-Length: " + std::to_string(sdp.size()) +
                   "\r\n\r\n" + sdp;
        if (r.method == "SETUP")
            return head + "Session: 4711;timeout=60\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1;ssrc=11223344\r\n\r\n";
        return head + "Session: 4711\r\n\r\n";
    }
    // One frame as the peer sends it: protected, behind its interleave header.
    bool send(const CMediaFrame& plain)
    {
        CMediaFrame sealed;
        if (Velkor::StreamRuv::CAESEncrypt::aesEncodeQXFrame(plain, sealed, key,
                                                             Velkor::StreamRuv::CAESEncrypt::keyFramesOnly) != 0)
            return false;
        const uint32_t n = sealed.size();
        // The header is '$', channel 0 and a four-byte length, high byte first, where standard
        // RTSP interleaving has two length bytes. A sealed frame of 70000 bytes gives the length
        // bytes 00 01 11 70.
        std::string wire = {'$', 0, char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
        wire.append(reinterpret_cast<const char*>(sealed.getBuffer()), n);
        return server->push(wire);
    }
};

} // namespace

TEST(RtspClientMikey, ProtectedQxavStreamDecryptsToTheSentFrames)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    initStreamAppComponentLibrary();
    const std::vector<CMediaFrame> frames = rtsptest::QxavVideoFrames();
    ASSERT_GT(frames.size(), 10u) << "ffmpeg could not make the H.264 fixture";
    ProtectedPeer peer;

    struct Case {
        const char* psk;
        bool plays;
    } cases[] = {{kSessionPsk, true}, {"fedcba9876543210", false}};
    // Both cases talk to the same peer with the same key message; only the client's pre-shared key
    // differs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.psk);
        Owner* owner = Owner::make();
        CRtspClientSession* session = CRtspClientSession::create(1, false);
        const QXEncryptConfig protection = config(c.psk);
        // Set before init, because init starts the exchange that brings the key message.
        ASSERT_EQ(session->setConfig(4, &protection, sizeof(protection)), 0);
        ASSERT_EQ(session->init(peer.server->url().c_str(), long(owner->GetID()), 0, true, owner->observer()), 0);
        ASSERT_TRUE(owner->waitFor(MSG_RTSP_READY)) << owner->describe();
        Received received;
        // Attached after READY and before play, so the first frame already finds its receiver.
        ASSERT_EQ(session->attachDataProc(0, received.proc()), 0);
        // Returns 0 with the wrong key too, and READY was reached as well: the mismatch shows only
        // later, as a failure message to the owner.
        ASSERT_EQ(session->play(-1), 0);
        if (!c.plays) {
            ASSERT_TRUE(pollFor([&] { return owner->failures() >= 1; }, 20)) << owner->describe();
            EXPECT_EQ(owner->failCodes(), std::vector<int64_t>{int64_t(RTSP_ERR_ADAPTER)});
        } else {
            ASSERT_TRUE(owner->waitFor(MSG_RTSP_PLAY)) << owner->describe();
            for (const CMediaFrame& f : frames)
                ASSERT_TRUE(peer.send(f));
            ASSERT_TRUE(pollFor([&] { return received.count() >= frames.size(); }, 20)) << received.count();
            // The guard ends with this block, before close, so a frame still being delivered
            // cannot wait on the lock while the session closes. The poll above has made sure that
            // there is a received frame for each index.
            std::lock_guard<std::mutex> guard(received.lock);
            for (size_t i = 0; i < frames.size(); ++i)
                EXPECT_EQ(received.frames[i], rtsptest::bytesOfFrame(frames[i])) << "frame " << i;
            EXPECT_EQ(owner->failures(), 0u) << owner->describe();
        }
        session->close();
        Owner::release(owner);
    }
}
