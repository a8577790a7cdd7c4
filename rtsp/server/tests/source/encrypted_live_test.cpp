// MIKEY-protected live streams ("&encrypt=1" with the server's pre-shared
// key): the SDP's "key-mgmt" message reads cleanly in tshark's MIKEY
// dissector; a responder with the same key derives each track's key from
// the message and the source's SSRC; key-frame bodies are openssl's
// AES-128-ECB of the encoder's pictures under that key, and other frames
// pass unchanged. Without a configured key the request is refused.
#include "FakeMedia.h"
#include "MediaTools.h"
#include "ProtectedStream.h"
#include "QXEncryptHelper.h"
#include "SourceEvents.h"
#include "SourceServer.h"

#include "StreamApp/RtspClientSession.h"
#include "StreamApp/RuvEncryptCreater.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/StreamSourceFactory.h"
#include "StreamRuv/AESEncrypt.h"
#include "StreamRuv/Mikey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

using namespace Velkor::StreamApp;
using Velkor::StreamRuv::CMediaFrame;
using MediaTools::Bytes;
using ProtectedStream::ClientOwner;
using ProtectedStream::ConfigureKey;

const char kPsk[] = "relay-psk-0123456789";
const char kEncrypted[] = "cam/realmonitor?channel=1&subtype=0&encrypt=1";

std::string Hex(const unsigned char* p, size_t n)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out += digits[p[i] >> 4];
        out += digits[p[i] & 15];
    }
    return out;
}

std::string SdpValue(const std::string& sdp, const std::string& name)
{
    const size_t at = sdp.find("a=" + name + ":");
    if (at == std::string::npos)
        return "";
    const size_t from = at + name.size() + 3;
    return sdp.substr(from, sdp.find_first_of("\r\n", from) - from);
}

struct Collected {
    std::mutex mutex;
    std::vector<std::pair<int, Bytes>> frames;
    void onFrame(int track, CMediaFrame& f)
    {
        std::lock_guard<std::mutex> lock(mutex);
        frames.emplace_back(track, Bytes(f.getBuffer(), f.getBuffer() + f.size()));
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return frames.size();
    }
};

// The clip picture right after a QXAV frame's header, followed only by the
// frame's 8-byte tail and any block padding (-1: none).
int PictureOf(const Bytes& frame, const FakeMedia::VideoClip& clip)
{
    const size_t header = 24 + size_t(frame[22]);
    for (size_t i = 0; i < clip.frames.size(); ++i) {
        const Bytes& picture = clip.frames[i];
        if (frame.size() >= header + picture.size() + 8 && frame.size() < header + picture.size() + 8 + 16 &&
            std::equal(picture.begin(), picture.end(), frame.begin() + long(header)))
            return int(i);
    }
    return -1;
}

TEST(EncryptedLive, KeyFramesAreAesUnderTheMikeyDerivedKeyOtherFramesPassUnchanged)
{
    FakeMedia::Device device(1, 1);
    const auto& clip = FakeMedia::Video(FakeMedia::VideoCodec::H264);
    ASSERT_TRUE(clip.ok);
    initStreamAppQXEncryptComponent();
    ConfigureKey(nullptr);
    EXPECT_EQ(defaultLiveStreamSourceCreateProc(kEncrypted), nullptr) << "no key configured";
    ConfigureKey(kPsk);
    Velkor::StreamRuv::ILiveStreamSource* source = defaultLiveStreamSourceCreateProc(kEncrypted);
    ASSERT_NE(source, nullptr);
    SourceEvents events;
    ASSERT_EQ(source->init(events.eventProc()), 0);
    const std::string sdp = events.waitSdp(Velkor::StreamRuv::streamEventInitSdpSuccess);
    EXPECT_EQ(SdpValue(sdp, "audio-encrypt"), "supported") << sdp;
    const std::string keyMgmt = SdpValue(sdp, "key-mgmt");
    ASSERT_EQ(keyMgmt.compare(0, 6, "mikey "), 0) << sdp;
    const std::string message = keyMgmt.substr(6);

    // tshark's MIKEY dissector reads the message without a malformed mark.
    const std::string base = MediaTools::FixtureDir("fakemedia") + "/keymgmt_" + std::to_string(getpid());
    MediaTools::WriteFile(base + ".b64", message.data(), message.size());
    ASSERT_EQ(std::system(("openssl base64 -d -A -in " + MediaTools::Quote(base + ".b64") +
                           " | xxd -g 1 -c 16 | cut -c1-57 | sed 's/^\\([0-9a-f]*\\):/\\1/' > " +
                           MediaTools::Quote(base + ".txt") + " && text2pcap -q -u 2269,2269 " +
                           MediaTools::Quote(base + ".txt") + " " + MediaTools::Quote(base + ".pcap") +
                           " >/dev/null 2>&1")
                              .c_str()),
              0)
        << "openssl, xxd and text2pcap are installed";
    const std::string dissected =
        MediaTools::RunOutput("tshark -n -r " + MediaTools::Quote(base + ".pcap") + " -d udp.port==2269,mikey -V 2>&1");
    EXPECT_NE(dissected.find("Multimedia Internet KEYing"), std::string::npos) << dissected;
    EXPECT_EQ(dissected.find("Malformed"), std::string::npos) << dissected;
    for (const char* ext : {".b64", ".txt", ".pcap"})
        std::remove((base + ext).c_str());

    // The responder's keys, from the message and the source's SSRCs.
    Velkor::StreamRuv::CMikey responder;
    ASSERT_GE(responder.setMikeyConfig(0, kPsk, int(std::strlen(kPsk))), 0);
    ASSERT_TRUE(responder.responderAuthenticate(message.c_str(), int(message.size())));
    unsigned ssrc[8] = {};
    int count = 8;
    source->getSSRC(ssrc, count);
    ASSERT_EQ(count, 8);
    unsigned char key[128];
    int keyLength = sizeof key;
    ASSERT_EQ(responder.generateTEK(ssrc[0], key, keyLength), 0);
    ASSERT_GE(keyLength, 16);

    Collected got;
    ASSERT_EQ(source->start(Velkor::StreamRuv::StreamDataProc(&Collected::onFrame, &got)), 0);
    for (int i = 0; i < 300 && got.count() < 80; ++i)
        usleep(100000);
    source->stop();
    source->destroy();

    int keyFrames = 0, plainPictures = 0, audio = 0;
    std::lock_guard<std::mutex> lock(got.mutex);
    for (const auto& entry : got.frames) {
        const Bytes& sealed = entry.second;
        if (entry.first == 1) {
            ++audio;
            EXPECT_EQ(sealed[4], 0xF0) << "QXAV audio";
            continue;
        }
        ASSERT_EQ(entry.first, 0);
        if (sealed[4] != 0xFD) {  // QXAV key picture
            EXPECT_GE(PictureOf(sealed, clip), 0) << "a P frame was changed";
            ++plainPictures;
            continue;
        }
        // Our decryption gives a picture of the clip, and openssl's
        // encryption of that picture under the derived key is what was sent.
        CMediaFrame in(unsigned(sealed.size()), 0), plain;
        in.resize(0);
        in.putBuffer(const_cast<uint8_t*>(sealed.data()), unsigned(sealed.size()));
        ASSERT_EQ(Velkor::StreamRuv::CAESEncrypt::aesDecodeQXFrame(in, plain, key,
                                                                   Velkor::StreamRuv::CAESEncrypt::keyFramesOnly),
                  0);
        const Bytes opened(plain.getBuffer(), plain.getBuffer() + plain.size());
        const int picture = PictureOf(opened, clip);
        ASSERT_GE(picture, 0) << "decrypted key frame is no picture of the clip: " << opened.size() << " bytes";
        EXPECT_TRUE(clip.key[size_t(picture)]);
        EXPECT_LT(PictureOf(sealed, clip), 0) << "a key frame went out in the clear";
        const size_t header = 24 + sealed[22];
        Bytes body(opened.begin() + long(header), opened.end());
        body.resize((body.size() + 15) / 16 * 16, 0);
        const std::string bodyPath = base + ".body";
        MediaTools::WriteFile(bodyPath, body.data(), body.size());
        const std::string openssl = MediaTools::RunOutput("openssl enc -aes-128-ecb -nopad -K " + Hex(key, 16) +
                                                          " -in " + MediaTools::Quote(bodyPath) +
                                                          " | xxd -p | tr -d '\\n'");
        std::remove(bodyPath.c_str());
        EXPECT_EQ(Hex(sealed.data() + header, sealed.size() - header), openssl);
        ++keyFrames;
    }
    EXPECT_GE(keyFrames, 1);
    EXPECT_GE(plainPictures, 10);
    EXPECT_GE(audio, 10);
}

// A protected recording: the SDP at once (range, one media, MIKEY for the
// one SSRC), the whole QXAV stream on that media with its key pictures
// sealed; the ONVIF form is refused, and a token has no recording to open.
TEST(EncryptedVod, RecordingTravelsOnOneMediaWithItsKeyPicturesSealed)
{
    FakeMedia::Device device(1, 1);
    const auto& clip = FakeMedia::Video(FakeMedia::VideoCodec::H264);
    ASSERT_TRUE(clip.ok);
    device.addRecording({"20240301_ch1.kav", 0, Velkor::Infra::CTime(2024, 3, 1, 10, 0, 0), 4, true});
    initStreamAppQXEncryptComponent();
    const char* id =
        "cam/playback?channel=1&subtype=0&starttime=2024_03_01_10_00_00&endtime=2024_03_01_10_00_04&encrypt=1";
    ConfigureKey(nullptr);
    EXPECT_EQ(defaultVodStreamSourceCreateProc(id), nullptr) << "no key configured";
    ConfigureKey(kPsk);
    EXPECT_EQ(defaultVodStreamSourceCreateProc((std::string(id) + "&proto=Onvif").c_str()), nullptr);
    // The URL parser takes no member after a token, so no source exists.
    EXPECT_EQ(defaultVodStreamSourceCreateProc("cam/playback?token=rec1&encrypt=1"), nullptr);

    Velkor::StreamRuv::IVodStreamSource* source = defaultVodStreamSourceCreateProc(id);
    ASSERT_NE(source, nullptr);
    SourceEvents events;
    ASSERT_EQ(source->init(events.eventProc()), 0);
    const std::string sdp = events.waitSdp(Velkor::StreamRuv::streamEventInitSdpSuccess, 5);
    EXPECT_EQ(SdpValue(sdp, "range"), "npt=0-4.000000") << sdp;
    EXPECT_NE(sdp.find("m=video 0 RTP/AVP 96"), std::string::npos) << sdp;
    EXPECT_EQ(sdp.find("m=audio"), std::string::npos) << sdp;
    const std::string message = SdpValue(sdp, "key-mgmt").substr(6);
    Velkor::StreamRuv::CMikey responder;
    ASSERT_GE(responder.setMikeyConfig(0, kPsk, int(std::strlen(kPsk))), 0);
    ASSERT_TRUE(responder.responderAuthenticate(message.c_str(), int(message.size())));
    unsigned ssrc[8] = {};
    int count = 8;
    source->getSSRC(ssrc, count);
    ASSERT_EQ(count, 1);
    unsigned char key[128];
    int keyLength = sizeof key;
    ASSERT_EQ(responder.generateTEK(ssrc[0], key, keyLength), 0);

    Collected got;
    ASSERT_EQ(source->start(Velkor::StreamRuv::StreamDataProc(&Collected::onFrame, &got)), 0);
    for (int i = 0; i < 300 && got.count() < 60; ++i)
        usleep(100000);
    source->destroy();
    int keyFrames = 0, audio = 0;
    std::lock_guard<std::mutex> lock(got.mutex);
    for (const auto& entry : got.frames) {
        ASSERT_EQ(entry.first, 0) << "one media carries the stream";
        const Bytes& sealed = entry.second;
        if (sealed[4] == 0xF0) {
            ++audio;
            continue;
        }
        if (sealed[4] != 0xFD) {
            EXPECT_GE(PictureOf(sealed, clip), 0);
            continue;
        }
        EXPECT_LT(PictureOf(sealed, clip), 0) << "a key picture went out in the clear";
        CMediaFrame in(unsigned(sealed.size()), 0), plain;
        in.resize(0);
        in.putBuffer(const_cast<uint8_t*>(sealed.data()), unsigned(sealed.size()));
        ASSERT_EQ(Velkor::StreamRuv::CAESEncrypt::aesDecodeQXFrame(in, plain, key,
                                                                   Velkor::StreamRuv::CAESEncrypt::keyFramesOnly),
                  0);
        EXPECT_GE(PictureOf(Bytes(plain.getBuffer(), plain.getBuffer() + plain.size()), clip), 0);
        ++keyFrames;
    }
    EXPECT_GE(keyFrames, 1);
    EXPECT_GE(audio, 10);
}

TEST(EncryptedLive, BackChannelKeyIsHeldWhileTheSourceLives)
{
    CQXEncryptHelper& helper = *CQXEncryptHelper::instance();
    const unsigned char key[129] = {1, 2, 3};
    EXPECT_EQ(helper.updateBacktalkDecryptInfo("id", key, 129), -1);
    ASSERT_EQ(helper.updateBacktalkDecryptInfo("id", key, 128), 0);
    unsigned char out[129];
    int room = 128;
    EXPECT_EQ(helper.getBacktalkDecryptInfo("id", out, room), -1) << "the room must exceed the key";
    room = 129;
    ASSERT_EQ(helper.getBacktalkDecryptInfo("id", out, room), 0);
    EXPECT_EQ(room, 128);
    const unsigned char other[16] = {9};
    ASSERT_EQ(helper.updateBacktalkDecryptInfo("id", other, 16), 0);
    helper.eraseBacktalkDecryptInfo("id", key, 128);
    room = 129;
    ASSERT_EQ(helper.getBacktalkDecryptInfo("id", out, room), 0) << "a newer key stays";
    EXPECT_EQ(room, 16);

    FakeMedia::Device device(1, 1);
    initStreamAppQXEncryptComponent();
    ConfigureKey(kPsk);
    Velkor::StreamRuv::ILiveStreamSource* source = defaultLiveStreamSourceCreateProc(kEncrypted);
    ASSERT_NE(source, nullptr);
    SourceEvents events;
    ASSERT_EQ(source->init(events.eventProc()), 0);
    ASSERT_FALSE(events.waitSdp(Velkor::StreamRuv::streamEventInitSdpSuccess).empty());
    ASSERT_EQ(source->start(events.frameProc()), 0);
    room = 129;
    EXPECT_EQ(helper.getBacktalkDecryptInfo(kEncrypted, out, room), 0);
    EXPECT_EQ(room, 16);
    source->destroy();
    room = 129;
    EXPECT_EQ(helper.getBacktalkDecryptInfo(kEncrypted, out, room), -1) << "the key outlived its stream";
}

class EncryptedServed : public ::testing::Test {
protected:
    void SetUp() override { server.start(); }
    void TearDown() override { server.stop(); }
    SourceServer::Fixture server;
};

TEST_F(EncryptedServed, WithoutAKeyTheStreamDoesNotExist)
{
    ConfigureKey(nullptr);
    const std::string out =
        SourceServer::RunTool("ffprobe -v error -rtsp_transport tcp " + server.url(kEncrypted) + " 2>&1", 60);
    EXPECT_NE(out.find("404"), std::string::npos) << out;
}

} // namespace

namespace {

TEST_F(EncryptedServed, OurClientDecryptsTheProtectedStreamToTheEncodersPictures)
{
    const auto& clip = FakeMedia::Video(FakeMedia::VideoCodec::H264);
    ASSERT_TRUE(clip.ok);
    ConfigureKey(kPsk);
    const QXEncryptConfig protection = ProtectedStream::ClientProtection(kPsk);
    ClientOwner* owner = new ClientOwner;
    CRtspClientSession* session = CRtspClientSession::create(1, false);
    ASSERT_EQ(session->setConfig(4, &protection, sizeof protection), 0);
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(server.port) + "/" + kEncrypted;
    ASSERT_EQ(session->init(url.c_str(), long(owner->GetID()), 0, true,
                            CRtspClientSession::RequestObserver(&ClientOwner::onText, owner)),
              0);
    ASSERT_TRUE(owner->waitFor(MSG_RTSP_READY));
    Collected got;
    ASSERT_EQ(session->attachDataProc(0, CRtspClientSession::DataProc(&Collected::onFrame, &got)), 0);
    ASSERT_EQ(session->play(-1), 0);
    ASSERT_TRUE(owner->waitFor(MSG_RTSP_PLAY));
    for (int i = 0; i < 300 && got.count() < 60; ++i)
        usleep(100000);
    session->close();
    owner->Close();
    std::lock_guard<std::mutex> lock(got.mutex);
    int keyFrames = 0, pictures = 0;
    for (const auto& entry : got.frames) {
        const Bytes& frame = entry.second;
        if (frame.size() < 24 || frame[4] == 0xF0)
            continue;
        EXPECT_GE(PictureOf(frame, clip), 0) << "frame " << pictures << " is no picture of the encoder";
        keyFrames += frame[4] == 0xFD;
        ++pictures;
    }
    EXPECT_GE(pictures, 30);
    EXPECT_GE(keyFrames, 1);
}

} // namespace
