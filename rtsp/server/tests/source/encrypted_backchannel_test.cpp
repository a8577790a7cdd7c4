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

class EncryptedBackChannel : public ::testing::Test {
protected:
    // Our client on the protected stream with the back channel, playing.
    void SetUp() override
    {
        ASSERT_TRUE(sound.ok);
        server.start();
        // A reactor handler: made once the server has started the pool.
        owner = new ClientOwner;
        SealedStream::ConfigureKey(kPsk);
        const QXEncryptConfig protection = SealedStream::ClientProtection(kPsk);
        session = CRtspClientSession::create(1, false);
        ASSERT_EQ(session->setConfig(4, &protection, sizeof protection), 0);
        ASSERT_EQ(session->setConfig(3, nullptr, 0), 0);
        const std::string url = "rtsp://127.0.0.1:" + std::to_string(server.port) + "/" + kEncrypted;
        ASSERT_EQ(session->init(url.c_str(), long(owner->GetID()), 0, true,
                                CRtspClientSession::RequestObserver(&ClientOwner::onText, owner)),
                  0);
        ASSERT_TRUE(owner->waitFor(MSG_RTSP_READY));
        ASSERT_EQ(session->play(-1), 0);
        ASSERT_TRUE(owner->waitFor(MSG_RTSP_PLAY));
    }
    void TearDown() override
    {
        Close();
        if (owner != nullptr)
            owner->Close();
        server.stop();
    }
    void Close()
    {
        if (session != nullptr)
            session->close();
        session = nullptr;
    }
    // Ten QXAV sound frames as the client had them before sealing.
    std::vector<Bytes> Talk()
    {
        std::vector<Bytes> sent;
        for (size_t i = 0; i < 10; ++i) {
            sent.push_back(FakeMedia::QxavSound(sound, i, 0, uint32_t(i + 1), 40 * i));
            CMediaFrame frame = FrameOf(sent.back());
            EXPECT_EQ(session->put(frame, 5), 0) << "frame " << i;
        }
        return sent;
    }

    const FakeMedia::AudioClip& sound = FakeMedia::Audio(FakeMedia::AudioCodec::G711A);
    SourceServer::Fixture server;
    ClientOwner* owner = nullptr;
    CRtspClientSession* session = nullptr;
};

TEST_F(EncryptedBackChannel, SealedTalkReachesTheLoudspeakerUnchangedAndTheKeyEndsWithTheSession)
{
    ASSERT_TRUE(HasKey(kEncrypted)) << "the live stream left no back-channel key";
    const std::vector<Bytes> sent = Talk();
    std::string played;
    for (int i = 0; i < 100; ++i) {
        const std::vector<uint8_t> decoded = server.device->decoded();
        played.assign(decoded.begin(), decoded.end());
        if (played.find(std::string(sent.back().begin(), sent.back().end())) != std::string::npos)
            break;
        usleep(100000);
    }
    // The sink could open them only if they travelled sealed under the
    // track's key: frames in the clear or under another key are dropped.
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_NE(played.find(std::string(sent[i].begin(), sent[i].end())), std::string::npos) << "frame " << i;
    // Nothing but those frames reached the loudspeaker.
    size_t total = 0;
    for (const Bytes& f : sent)
        total += f.size();
    EXPECT_EQ(played.size(), total);

    Close();
    for (int i = 0; i < 100 && CRuvSessionBase::sessionCount() != 0; ++i)
        usleep(100000);
    EXPECT_EQ(CRuvSessionBase::sessionCount(), 0);
    EXPECT_FALSE(HasKey(kEncrypted)) << "the back-channel key outlived its session";
}

// Talk sealed under a key other than the stream's (here the server's copy
// is replaced before the first frame) never reaches the loudspeaker, and the
// session goes on.
TEST_F(EncryptedBackChannel, TalkUnderAnotherKeyIsDroppedAndTheSessionLives)
{
    const unsigned char other[16] = {0x5a};
    ASSERT_EQ(CQXEncryptHelper::instance()->updateBacktalkDecryptInfo(kEncrypted, other, sizeof other), 0);
    Talk();
    sleep(2);
    EXPECT_TRUE(server.device->decoded().empty());
    EXPECT_EQ(CRuvSessionBase::sessionCount(), 1);
}

} // namespace
