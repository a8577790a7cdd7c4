// The protected back channel: our RTSP client asks for the ONVIF back
// channel of a MIKEY-protected live stream, derives the talk track's key
// from the SDP's MIKEY message and the SSRC of its SETUP reply, and sends
// sealed QXAV audio; the device's loudspeaker gets each frame exactly as the
// client had it before sealing. The key leaves the server with the session.
#include "FakeMedia.h"
#include "QXEncryptHelper.h"
#include "SealedStream.h"
#include "SourceServer.h"

#include "RuvSessionBase.h"

#include "StreamApp/RtspClientSession.h"
#include "StreamRuv/MediaFrame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Velkor::StreamApp;
using FakeMedia::Bytes;
using SealedStream::ClientOwner;
using Velkor::StreamRuv::CMediaFrame;

const char kPsk[] = "talk-psk-0123456789";
const char kEncrypted[] = "cam/realmonitor?channel=1&subtype=0&encrypt=1";

CMediaFrame FrameOf(const Bytes& bytes)
{
    CMediaFrame frame(unsigned(bytes.size()), 0);
    frame.resize(0);
    frame.putBuffer(const_cast<uint8_t*>(bytes.data()), unsigned(bytes.size()));
    return frame;
}

bool HasKey(const char* content)
{
    unsigned char key[CQXEncryptHelper::kKeyRoom];
    int room = sizeof key;
    return CQXEncryptHelper::instance()->getBacktalkDecryptInfo(content, key, room) == 0;
}

// One client of the protected stream with the back channel, playing.
struct Talker {
    // `talkChannel` keeps two clients of this process on their own talk
    // sources (the client shares its sources by name).
    void Open(int port, int talkChannel = 0)
    {
        // A reactor handler: made once the server has started the pool.
        owner = new ClientOwner;
        const QXEncryptConfig protection = SealedStream::ClientProtection(kPsk);
        session = CRtspClientSession::create(1, false);
        session->setChannelId(talkChannel);
        ASSERT_EQ(session->setConfig(4, &protection, sizeof protection), 0);
        ASSERT_EQ(session->setConfig(3, nullptr, 0), 0);
        const std::string url = "rtsp://127.0.0.1:" + std::to_string(port) + "/" + kEncrypted;
        ASSERT_EQ(session->init(url.c_str(), long(owner->GetID()), 0, true,
                                CRtspClientSession::RequestObserver(&ClientOwner::onText, owner)),
                  0);
        ASSERT_TRUE(owner->waitFor(MSG_RTSP_READY));
        ASSERT_EQ(session->play(-1), 0);
        ASSERT_TRUE(owner->waitFor(MSG_RTSP_PLAY));
    }
    void Close()
    {
        if (session != nullptr)
            session->close();
        session = nullptr;
        if (owner != nullptr)
            owner->Close();
        owner = nullptr;
    }
    // Ten QXAV sound frames as the client had them before sealing; `first`
    // keeps two talkers' frames apart.
    std::vector<Bytes> Talk(const FakeMedia::AudioClip& sound, size_t first = 0)
    {
        std::vector<Bytes> sent;
        for (size_t i = first; i < first + 10; ++i) {
            sent.push_back(FakeMedia::QxavSound(sound, i, 0, uint32_t(i + 1), 40 * i));
            CMediaFrame frame = FrameOf(sent.back());
            EXPECT_EQ(session->put(frame, 5), 0) << "frame " << i;
        }
        return sent;
    }

    ClientOwner* owner = nullptr;
    CRtspClientSession* session = nullptr;
};

class EncryptedBackChannel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sound.ok);
        server.start();
        SealedStream::ConfigureKey(kPsk);
        ASSERT_NO_FATAL_FAILURE(talker.Open(server.port));
    }
    void TearDown() override
    {
        second.Close();
        talker.Close();
        server.stop();
    }
    // What the loudspeaker played once the last of `sent` arrived (or the
    // wait ran out).
    std::string Played(const Bytes& last)
    {
        std::string played;
        for (int i = 0; i < 100; ++i) {
            const std::vector<uint8_t> decoded = server.device->decoded();
            played.assign(decoded.begin(), decoded.end());
            if (played.find(std::string(last.begin(), last.end())) != std::string::npos)
                break;
            usleep(100000);
        }
        return played;
    }
    // The sinks could open the frames only if they travelled sealed under
    // their track's key: frames in the clear or under another key are
    // dropped. Nothing but those frames reached the loudspeaker.
    static void ExpectPlayedExactly(const std::string& played, const std::vector<std::vector<Bytes>>& talks)
    {
        size_t total = 0;
        for (size_t t = 0; t < talks.size(); ++t)
            for (size_t i = 0; i < talks[t].size(); ++i) {
                const Bytes& f = talks[t][i];
                EXPECT_NE(played.find(std::string(f.begin(), f.end())), std::string::npos)
                    << "talker " << t << " frame " << i;
                total += f.size();
            }
        EXPECT_EQ(played.size(), total);
    }
    static void WaitForNoSessions()
    {
        for (int i = 0; i < 100 && CRuvSessionBase::sessionCount() != 0; ++i)
            usleep(100000);
        EXPECT_EQ(CRuvSessionBase::sessionCount(), 0);
    }

    const FakeMedia::AudioClip& sound = FakeMedia::Audio(FakeMedia::AudioCodec::G711A);
    SourceServer::Fixture server;
    Talker talker;
    Talker second;
};

TEST_F(EncryptedBackChannel, SealedTalkReachesTheLoudspeakerUnchangedAndTheKeyEndsWithTheSession)
{
    ASSERT_TRUE(HasKey(kEncrypted)) << "the live stream left no back-channel key";
    const std::vector<Bytes> sent = talker.Talk(sound);
    ExpectPlayedExactly(Played(sent.back()), {sent});

    talker.Close();
    WaitForNoSessions();
    EXPECT_FALSE(HasKey(kEncrypted)) << "the back-channel key outlived its session";
}

// Two clients on the same protected stream talk at once. They share its live
// source (one MIKEY message, one back-channel key): each one's talk is opened,
// ending one leaves the key the other still talks under, and the last one
// takes it away.
TEST_F(EncryptedBackChannel, TwoSessionsOnOneStreamBothTalkAndEndingOneKeepsTheOthersKey)
{
    ASSERT_NO_FATAL_FAILURE(second.Open(server.port, 1));
    const std::vector<Bytes> first = talker.Talk(sound);
    const std::vector<Bytes> other = second.Talk(sound, 10);
    ExpectPlayedExactly(Played(other.back()), {first, other});

    talker.Close();
    for (int i = 0; i < 100 && CRuvSessionBase::sessionCount() != 1; ++i)
        usleep(100000);
    const size_t before = server.device->decoded().size();
    const std::vector<Bytes> after = second.Talk(sound, 20);
    const std::string played = Played(after.back()).substr(before);
    ExpectPlayedExactly(played, {after});

    second.Close();
    WaitForNoSessions();
    EXPECT_FALSE(HasKey(kEncrypted)) << "a back-channel key outlived its sessions";
}

// Talk sealed under a key other than the stream's (here the server's copy
// is replaced before the first frame) never reaches the loudspeaker, and the
// session goes on.
TEST_F(EncryptedBackChannel, TalkUnderAnotherKeyIsDroppedAndTheSessionLives)
{
    const unsigned char other[16] = {0x5a};
    ASSERT_EQ(CQXEncryptHelper::instance()->updateBacktalkDecryptInfo(kEncrypted, other, sizeof other), 0);
    talker.Talk(sound);
    sleep(2);
    EXPECT_TRUE(server.device->decoded().empty());
    EXPECT_EQ(CRuvSessionBase::sessionCount(), 1);
}

} // namespace
