#include "StreamApp/MediaAdapterFactory.h"
#include "StreamApp/MikeyAdapter.h"

#include "QxavTestFrames.h"
#include "RtspClientTestSupport.h"

#include "StreamRuv/AESEncrypt.h"
#include "StreamRuv/Mikey.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velkor;
using namespace Velkor::StreamApp;
using StreamRuv::CAESEncrypt;
using StreamRuv::CMediaFrame;
using rtsptest::Bytes;

namespace {

const char kPsk[] = "0123456789abcdef";
const uint32_t kVideoSsrc = 0x11223344, kAudioSsrc = 0x55667788;

QXEncryptConfig configWith(const char* psk, int level = 2)
{
    QXEncryptConfig c = {};
    c.encryptLevel = level;
    std::strncpy(c.psk, psk, sizeof(c.psk) - 1);
    c.pskLen = int(std::strlen(psk));
    return c;
}

// The server side: a MIKEY initiator over both SSRCs, its SDP, and the
// SETUP replies a client of that SDP would have got.
struct ProtectedStream {
    StreamRuv::CMikey initiator;
    std::string sdp;
    CRtspInfo info;

    explicit ProtectedStream(bool audioEncrypt = true)
    {
        initiator.setMikeyConfig(0, kPsk, int(std::strlen(kPsk)));
        initiator.addSender(kVideoSsrc);
        initiator.addSender(kAudioSsrc);
        char message[1024];
        int length = sizeof(message);
        EXPECT_EQ(initiator.initiatorCreateMessage(message, length), 0);
        sdp = std::string("v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=cam\r\nt=0 0\r\na=key-mgmt:mikey ") + message +
              "\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=control:trackID=0\r\n"
              "m=audio 0 RTP/AVP 0\r\na=rtpmap:0 PCMU/8000\r\na=sendonly\r\na=control:trackID=1\r\n" +
              (audioEncrypt ? "a=audio-encrypt:1\r\n" : "");
        addReply(0, kVideoSsrc);
        addReply(1, kAudioSsrc);
    }
    void addReply(int track, uint32_t ssrc)
    {
        CRtspInfo::setup_rsp reply;
        reply.track_id = track;
        reply.transport.ssrc = ssrc;
        reply.transport.cli_rtp_channel = 2 * track;
        reply.transport.cli_rtcp_channel = 2 * track + 1;
        info.setup_rsps.push_back(reply);
    }
    Bytes key(uint32_t ssrc)
    {
        Bytes k(64);
        int length = int(k.size());
        EXPECT_EQ(initiator.generateTEK(ssrc, k.data(), length), 0);
        return k;
    }
};

struct AdapterDeleter {
    void operator()(CMikeyAdapter* a) const { delete a; }
};

} // namespace

TEST(MikeyAdapter, DecryptsTheServersKeyFramesBehindTheirHeader)
{
    ProtectedStream server;
    CMikeyAdapter adapter;
    const QXEncryptConfig config = configWith(kPsk);
    ASSERT_EQ(adapter.setParameter(AdapterParameterInfo(&server.info, server.sdp.c_str(), &config)), 0);
    EXPECT_EQ(adapter.mode(0), CMikeyAdapter::decryptKeyFrames);
    EXPECT_EQ(adapter.mode(1), CMikeyAdapter::encryptAll) << "sendonly audio with audio-encrypt";

    const Bytes plain = rtsptest::qxav(0xFD, 0, 1, 0, 0, {}, Bytes(960, 0x42));
    CMediaFrame encrypted;
    ASSERT_EQ(CAESEncrypt::aesEncodeQXFrame(rtsptest::frameOf(plain), encrypted, server.key(kVideoSsrc).data(),
                                            CAESEncrypt::keyFramesOnly), 0);
    ASSERT_NE(rtsptest::bytesOf(encrypted), plain);

    EXPECT_EQ(adapter.put(0, rtsptest::frameOf({'$', 0, 0, 0, 0, 0})), 0);
    EXPECT_EQ(adapter.put(0, encrypted), 1);
    CMediaFrame out;
    ASSERT_EQ(adapter.get(0, out), 0) << "the header first, with the decrypted length";
    const uint32_t n = uint32_t(plain.size());
    EXPECT_EQ(rtsptest::bytesOf(out), (Bytes{'$', 0, uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)}));
    ASSERT_EQ(adapter.get(0, out), 1);
    EXPECT_EQ(rtsptest::bytesOf(out), plain);
    EXPECT_EQ(adapter.get(0, out), -1);

    // Talk-back audio leaves encrypted with the audio track's key.
    const Bytes audio = rtsptest::qxav(0xF0, 0, 1, 0, 0, {}, Bytes(160, 0x7F));
    ASSERT_EQ(adapter.put(1, rtsptest::frameOf(audio)), 1);
    ASSERT_EQ(adapter.get(1, out), 1);
    CMediaFrame back;
    ASSERT_EQ(CAESEncrypt::aesDecodeQXFrame(out, back, server.key(kAudioSsrc).data(), CAESEncrypt::allFrames), 0);
    EXPECT_EQ(rtsptest::bytesOf(back), audio);
}

TEST(MikeyAdapter, ParameterOutcomes)
{
    rtsptest::LogCapture log;
    ProtectedStream server(false);
    {
        CMikeyAdapter adapter;
        const QXEncryptConfig wrongKey = configWith("fedcba9876543210");
        EXPECT_EQ(adapter.setParameter(AdapterParameterInfo(&server.info, server.sdp.c_str(), &wrongKey)), -2);
        EXPECT_EQ(log.text().find("fedcba9876543210"), std::string::npos) << "the key is never logged";
    }
    {
        CMikeyAdapter adapter;
        const QXEncryptConfig config = configWith(kPsk);
        ASSERT_EQ(adapter.setParameter(AdapterParameterInfo(&server.info, server.sdp.c_str(), &config)), 0);
        EXPECT_EQ(adapter.mode(1), CMikeyAdapter::copySend) << "sendonly audio without audio-encrypt";
    }
    {
        // Level 0: no SDP needed, every frame passes through the sending slot.
        CMikeyAdapter adapter;
        const QXEncryptConfig off = configWith(kPsk, 0);
        EXPECT_EQ(adapter.setParameter(AdapterParameterInfo(&server.info, "not an sdp", &off)), 0);
        const Bytes frame = rtsptest::qxav(0xFD, 0, 1, 0, 0, {}, Bytes(10, 1));
        ASSERT_EQ(adapter.put(3, rtsptest::frameOf(frame)), 1);
        CMediaFrame out;
        ASSERT_EQ(adapter.get(3, out), 1);
        EXPECT_EQ(rtsptest::bytesOf(out), frame);
        EXPECT_EQ(adapter.put(8, out), -1);
        EXPECT_EQ(adapter.get(8, out), -1);
        EXPECT_NE(log.text().find("media index[8] out of range[8]"), std::string::npos);
    }
    {
        CMikeyAdapter adapter;
        const QXEncryptConfig config = configWith(kPsk);
        EXPECT_EQ(adapter.setParameter(AdapterParameterInfo(&server.info, "v=0\r\ns=no key\r\n", &config)), -1);
        EXPECT_EQ(adapter.setParameter(AdapterParameterInfo(&server.info, server.sdp.c_str(), nullptr)), -1);
    }
}

TEST(MediaAdapterFactory, MakesAdaptersByUrlAndSessionKind)
{
    rtsptest::LogCapture log;
    initStreamAppQXEncryptClientComponent();
    CMediaAdapterFactory* factory = CMediaAdapterFactory::instance();
    EXPECT_EQ(factory->createMediaAdapter("rtsp://h/live?encrypt=1", CMediaAdapterFactory::serverSession), nullptr);
    EXPECT_EQ(factory->createMediaAdapter("rtsp://h/live", CMediaAdapterFactory::clientSession), nullptr);
    StreamRuv::IMediaAdapter* adapter =
        factory->createMediaAdapter("rtsp://h/liveencrypt=1", CMediaAdapterFactory::clientSession);
    ASSERT_NE(dynamic_cast<CMikeyAdapter*>(adapter), nullptr);
    adapter->destroy();

    // One the factory never made is left alone.
    std::unique_ptr<CMikeyAdapter, AdapterDeleter> stranger(new CMikeyAdapter);
    factory->destoryMediaAdapter(stranger.get());
    EXPECT_NE(log.text().find("can't find this adapter"), std::string::npos);
}
