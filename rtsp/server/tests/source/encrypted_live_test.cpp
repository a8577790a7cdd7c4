// MIKEY-protected live streams ("&encrypt=1" with the server's pre-shared
// key): the SDP's "key-mgmt" message reads cleanly in tshark's MIKEY
// dissector; a responder with the same key derives each track's key from
// the message and the source's SSRC; key-frame bodies are openssl's
// AES-128-ECB of the encoder's pictures under that key, and other frames
// pass unchanged. Without a configured key the request is refused.
#include "FakeMedia.h"
#include "MediaTools.h"
#include "QXEncryptHelper.h"
#include "SealedStream.h"
#include "SourceEvents.h"
#include "SourceServer.h"

#include "StreamApp/RuvEncryptCreater.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/StreamSourceFactory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>

namespace {

using namespace Velkor::StreamApp;
using namespace SealedStream;

// Serves both as the request path and as the id under which the stream's back-channel key is
// looked up.
const char kEncrypted[] = "cam/realmonitor?channel=1&subtype=0&encrypt=1";

TEST(EncryptedLive, KeyFramesAreAesUnderTheMikeyDerivedKeyOtherFramesPassUnchanged)
{
    FakeMedia::Device device(1, 1);
    const auto& clip = FakeMedia::Video(FakeMedia::VideoCodec::H264);
    ASSERT_TRUE(clip.ok);
    initStreamAppQXEncryptComponent();
    // The key is a process-wide setting that outlasts a test, so each test sets the state it
    // needs, here first none and then kPsk.
    ConfigureKey(nullptr);
    EXPECT_EQ(defaultLiveStreamSourceCreateProc(kEncrypted), nullptr) << "no key configured";
    ConfigureKey(kPsk);
    Velkor::StreamRuv::ILiveStreamSource* source = defaultLiveStreamSourceCreateProc(kEncrypted);
    ASSERT_NE(source, nullptr);
    // ExpectSealedLiveSource also destroys the source, so it must not be touched afterwards.
    // Dropping six characters removes the "mikey " prefix and leaves the base64 text.
    const std::string message = SdpValue(ExpectSealedLiveSource(source, clip), "key-mgmt").substr(6);

    // tshark's MIKEY dissector reads the message without a malformed mark.
    const std::string base = MediaTools::FixtureDir("fakemedia") + "/keymgmt_" + std::to_string(getpid());
    MediaTools::WriteFile(base + ".b64", message.data(), message.size());
    // Rebuilds the message as a packet capture. Each xxd row is an 8-digit offset, a colon and a
    // space, then 47 characters for 16 hex bytes: 57 columns, so cut drops the text column. sed
    // removes the colon after the offset, and text2pcap wraps the bytes in UDP on port 2269, the
    // port the tshark call maps to MIKEY.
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
    // The protocol name must appear, or the missing "Malformed" below would also hold for a run
    // that dissected nothing.
    EXPECT_NE(dissected.find("Multimedia Internet KEYing"), std::string::npos) << dissected;
    EXPECT_EQ(dissected.find("Malformed"), std::string::npos) << dissected;
    for (const char* ext : {".b64", ".txt", ".pcap"})
        std::remove((base + ext).c_str());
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
    unsigned ssrc[8] = {};
    // In: the room in the array; out: the number of SSRCs. A recording has one, where the live
    // source reports eight.
    int count = 8;
    source->getSSRC(ssrc, count);
    ASSERT_EQ(count, 1);
    unsigned char key[128];
    ASSERT_TRUE(ResponderKey(sdp, ssrc[0], key)) << sdp;

    Collected got;
    ASSERT_EQ(source->start(Velkor::StreamRuv::StreamDataProc(&Collected::onFrame, &got)), 0);
    // Counts pictures on track 0 and leaves out audio, and gives up after about a minute.
    got.waitFor(40);
    // The source delivers into `got`, so it is destroyed before the frames are examined and before
    // `got` goes out of scope.
    source->destroy();
    int keyFrames = 0, audio = 0;
    std::lock_guard<std::mutex> lock(got.mutex);
    for (const auto& entry : got.frames) {
        ASSERT_EQ(entry.first, 0) << "one media carries the stream";
        const Bytes& sealed = entry.second;
        // Byte 4 of a QXAV frame tells its kind: 0xF0 is audio, 0xFD a key picture, and the rest
        // must carry a clip picture unchanged.
        if (sealed[4] == 0xF0) {
            ++audio;
            continue;
        }
        if (sealed[4] != 0xFD) {
            EXPECT_GE(PictureOf(sealed, clip), 0);
            continue;
        }
        // PictureOf compares bytes, so a sealed body gives -1, and the same frame decrypted must
        // give a picture's index.
        EXPECT_LT(PictureOf(sealed, clip), 0) << "a key picture went out in the clear";
        EXPECT_GE(PictureOf(Decrypted(sealed, key), clip), 0);
        ++keyFrames;
    }
    // Without these minimums an empty or one-sided delivery would pass the loop above.
    EXPECT_GE(keyFrames, 1);
    EXPECT_GE(audio, 10);
}

// First tries the key store alone under "id", then checks that a live source puts its key there
// under its own path and takes it away.
TEST(EncryptedLive, BackChannelKeyIsHeldWhileTheSourceLives)
{
    CQXEncryptHelper& helper = *CQXEncryptHelper::instance();
    const unsigned char key[129] = {1, 2, 3};
    // The longest key accepted is 128 bytes: 129 is refused, 128 is stored.
    EXPECT_EQ(helper.updateBacktalkDecryptInfo("id", key, 129), -1);
    ASSERT_EQ(helper.updateBacktalkDecryptInfo("id", key, 128), 0);
    unsigned char out[129];
    int room = 128;
    EXPECT_EQ(helper.getBacktalkDecryptInfo("id", out, room), -1) << "the room must exceed the key";
    // `room` is the buffer size going in and the key length coming out, so it is set again before
    // each lookup.
    room = 129;
    ASSERT_EQ(helper.getBacktalkDecryptInfo("id", out, room), 0);
    EXPECT_EQ(room, 128);
    const unsigned char other[16] = {9};
    ASSERT_EQ(helper.updateBacktalkDecryptInfo("id", other, 16), 0);
    // Erasing names the key as well as the id. The stored key is now the 16-byte one, so erasing
    // with the old 128-byte key removes nothing.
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
    // The last lookup left 16 here, which would not exceed this stream's 16-byte key, and the call
    // would be refused.
    room = 129;
    EXPECT_EQ(helper.getBacktalkDecryptInfo(kEncrypted, out, room), 0);
    EXPECT_EQ(room, 16);
    source->destroy();
    // Looked up straight after destroy() with no wait, so the key has to be gone by the time
    // destroy() returns.
    room = 129;
    EXPECT_EQ(helper.getBacktalkDecryptInfo(kEncrypted, out, room), -1) << "the key outlived its stream";
}

// Starts the server without touching the key; each test sets it afterwards, and the setting must
// take effect on a server already running.
class EncryptedServed : public ::testing::Test {
protected:
    void SetUp() override { server.start(); }
    void TearDown() override { server.stop(); }
    SourceServer::Fixture server;
};

TEST_F(EncryptedServed, WithoutAKeyTheStreamDoesNotExist)
{
    // Clears the key an earlier test in this process may have left configured.
    ConfigureKey(nullptr);
    // server.url() puts the address in single quotes, which keeps the shell from splitting it at
    // "&". ffprobe reports the 404 as an error message, hence 2>&1.
    const std::string out =
        SourceServer::RunTool("ffprobe -v error -rtsp_transport tcp " + server.url(kEncrypted) + " 2>&1", 60);
    EXPECT_NE(out.find("404"), std::string::npos) << out;
}

TEST_F(EncryptedServed, OurClientDecryptsTheProtectedStreamToTheEncodersPictures)
{
    const auto& clip = FakeMedia::Video(FakeMedia::VideoCodec::H264);
    ASSERT_TRUE(clip.ok);
    ConfigureKey(kPsk);
    // This address goes straight to the client and not through a shell, so it is built here
    // without the quotes server.url() adds.
    ExpectOurClientDecrypts("rtsp://127.0.0.1:" + std::to_string(server.port) + "/" + kEncrypted, clip);
}

} // namespace
