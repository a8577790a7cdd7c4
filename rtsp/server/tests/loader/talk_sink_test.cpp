// The back channel's sink: frames reach the loudspeaker as they came, and
// the audio of a protected stream only once it is opened with the stream's
// back-channel key.
#include "FakeMedia.h"
#include "QXEncryptHelper.h"

#include "StreamApp/EncryptDecoder.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/RuvEncryptCreater.h"
#include "StreamApp/StreamSink.h"
#include "StreamRuv/AESEncrypt.h"
#include "StreamRuv/MediaFrame.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Velkor::StreamApp;
using Velkor::StreamRuv::CAESEncrypt;
using Velkor::StreamRuv::CMediaFrame;

namespace {
CMediaFrame frameOf(const std::string& bytes, int type)
{
    CMediaFrame frame(unsigned(bytes.size()), 0);
    frame.resize(unsigned(bytes.size()));
    memcpy(frame.getBuffer(), bytes.data(), bytes.size());
    Velkor::Stream::CMediaFrame packet = frame.getPacket();
    packet.setType(type);
    return frame;
}

std::string bytesOf(const CMediaFrame& frame)
{
    return std::string(reinterpret_cast<const char*>(frame.getBuffer()), frame.size());
}

std::string played(const FakeMedia::Device& device)
{
    const std::vector<uint8_t> decoded = device.decoded();
    return std::string(decoded.begin(), decoded.end());
}

// A QXAV sound frame of the fake device, as a talking client sends it.
std::string soundFrame(size_t index)
{
    const FakeMedia::Bytes bytes =
        FakeMedia::QxavSound(FakeMedia::Audio(FakeMedia::AudioCodec::G711A), index, 0, uint32_t(index + 1), 40 * index);
    return std::string(bytes.begin(), bytes.end());
}

CMediaFrame sealed(const std::string& plain, const unsigned char* key)
{
    CMediaFrame out;
    EXPECT_EQ(CAESEncrypt::aesEncodeQXFrame(frameOf(plain, 'A'), out, key, CAESEncrypt::allFrames), 0);
    return out;
}
} // namespace

TEST(TalkSink, FramesReachTheLoudspeakerOnceStarted)
{
    FakeMedia::Device device(1, 1);
    IStreamSink* sink = CStreamSinkFactory::createOnvifTalkStreamSink("cam/realmonitor?channel=1&subtype=0");
    ASSERT_NE(sink, nullptr);
    CMediaFrame audio = frameOf(std::string(160, '\x55'), 'A');
    EXPECT_EQ(sink->put(5, audio), -1);
    ASSERT_EQ(sink->init(IStreamSink::SdpProc()), 0);
    EXPECT_EQ(sink->put(5, audio), 0);
    // Frames of other types pass unchanged too.
    CMediaFrame other = frameOf("\x01\x02\x03", 'V');
    EXPECT_EQ(sink->put(5, other), 0);
    CMediaFrame invalid;
    EXPECT_EQ(sink->put(5, invalid), -1);
    EXPECT_EQ(played(device), std::string(160, '\x55') + "\x01\x02\x03");
    EXPECT_EQ(sink->getPacketType(), 0);
    sink->destroy();
}

TEST(TalkSink, NoSinkWithoutContentLoudspeakerOrEncryptionCreater)
{
    initStreamAppQXEncryptComponent();
    EXPECT_EQ(CStreamSinkFactory::createOnvifTalkStreamSink("cam/realmonitor?channel=1"), nullptr);
    FakeMedia::Device device(1, 1);
    EXPECT_EQ(CStreamSinkFactory::createOnvifTalkStreamSink(nullptr), nullptr);
    // The second scheme's creater is no part of this system.
    EXPECT_EQ(CStreamSinkFactory::createOnvifTalkStreamSink("cam/realmonitor?channel=1&encrypt=2"), nullptr);
    // Asked for both, the first scheme is the one taken.
    IStreamSink* both = CStreamSinkFactory::createOnvifTalkStreamSink("cam/realmonitor?channel=1&encrypt=2&encrypt=1");
    ASSERT_NE(both, nullptr);
    both->destroy();
}

// A protected stream's talk: sealed under the stream's back-channel key it
// plays as the client had it; under another key, unsealed, or without a key
// it is dropped and the sink stays usable. The key is fetched once.
TEST(TalkSink, ProtectedAudioPlaysOnlyUnderTheStreamsBackChannelKey)
{
    ASSERT_TRUE(FakeMedia::Audio(FakeMedia::AudioCodec::G711A).ok);
    FakeMedia::Device device(1, 1);
    initStreamAppQXEncryptComponent();
    const char content[] = "cam/realmonitor?channel=1&subtype=0&encrypt=1";
    const unsigned char key[16] = {0x10, 0x32, 0x54, 0x76, 0x98, 0xba, 0xdc, 0xfe, 1, 2, 3, 4, 5, 6, 7, 8};
    const unsigned char wrong[16] = {0x11, 0x32, 0x54, 0x76, 0x98, 0xba, 0xdc, 0xfe, 1, 2, 3, 4, 5, 6, 7, 8};
    CQXEncryptHelper& helper = *CQXEncryptHelper::instance();

    IStreamSink* keyless = CStreamSinkFactory::createOnvifTalkStreamSink("cam/realmonitor?channel=9&encrypt=1");
    ASSERT_NE(keyless, nullptr);
    ASSERT_EQ(keyless->init(IStreamSink::SdpProc()), 0);
    CMediaFrame noKey = sealed(soundFrame(0), key);
    EXPECT_EQ(keyless->put(5, noKey), -1) << "a stream that left no key";
    keyless->destroy();

    ASSERT_EQ(helper.updateBacktalkDecryptInfo(content, key, sizeof key), 0);
    IStreamSink* sink = CStreamSinkFactory::createOnvifTalkStreamSink(content);
    ASSERT_NE(sink, nullptr);
    ASSERT_EQ(sink->init(IStreamSink::SdpProc()), 0);
    struct Case {
        const char* what;
        CMediaFrame frame;
        int result;
        std::string heard;
    } cases[] = {
        {"sealed under another key", sealed(soundFrame(1), wrong), -1, ""},
        {"sent in the clear", frameOf(soundFrame(2), 'A'), -1, ""},
        {"no QXAV frame", frameOf(std::string(160, '\x55'), 'A'), -1, ""},
        {"sealed under the stream's key", sealed(soundFrame(3), key), 0, soundFrame(3)},
        {"a video frame is not opened", frameOf("\x01\x02\x03", 'V'), 0, "\x01\x02\x03"},
    };
    std::string expected;
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sink->put(5, c.frame), c.result);
        expected += c.heard;
        EXPECT_EQ(played(device), expected);
    }
    // The sink keeps the key it fetched: a newer stream's key does not
    // change what this talk is opened with.
    ASSERT_EQ(helper.updateBacktalkDecryptInfo(content, wrong, sizeof wrong), 0);
    CMediaFrame later = sealed(soundFrame(4), key);
    EXPECT_EQ(sink->put(5, later), 0);
    EXPECT_EQ(played(device), expected + soundFrame(4));
    sink->destroy();
    helper.eraseBacktalkDecryptInfo(content, wrong, sizeof wrong);
}

namespace {
// A second-scheme creater as a device that has one would register it.
class NrqCreater : public IRuvEncryptCreater {
public:
    void destroy() override { delete this; }
    Velkor::Infra::CVersion getVersion() override { return Velkor::Infra::CVersion("NrqCreater", 1, 0, 0, "", ""); }
    Velkor::StreamRuv::ILiveStreamSource* CreateLiveStreamSourece(int, int, const char*) override { return nullptr; }
    Velkor::StreamRuv::IVodStreamSource* CreateVodStreamSourece(const char*) override { return nullptr; }
    Velkor::StreamRuv::ILiveStreamSource* CreateRemoteLiveStreamSourece(int, int, const char*) override
    {
        return nullptr;
    }
    bool SetEncryptInfo(DataSourceType, char*) override { return false; }
    CEncryptDecoder* CreateEncryptDecoder() override { return new CEncryptDecoder; }
};
struct NrqCreaterFactory : IRuvEncryptCreater::IFactory {
    const char* clsid() override { return "Local.NRQEncrypt"; }
    IRuvEncryptCreater* create() override { return new NrqCreater; }
};
} // namespace

TEST(TalkSink, SecondSchemeAudioOpensWithTheConfiguredKey)
{
    ASSERT_TRUE(FakeMedia::Audio(FakeMedia::AudioCodec::G711A).ok);
    FakeMedia::Device device(1, 1);
    NrqCreaterFactory factory;
    ASSERT_TRUE(factory.registerFactory(IRuvEncryptCreater::IFactory::iid()));
    NRQEncryptItem item{};
    item.config.level = 2;
    item.config.length = 160;  // of the 320 sound bytes
    for (int i = 0; i < 16; ++i)
        item.config.key[i] = uint8_t(0xA0 + i);
    ASSERT_EQ(CRtspServiceLoader::instance()->setConfig(RtspRuvConfigNRQEncrypt, &item), 0);
    IStreamSink* sink = CStreamSinkFactory::createOnvifTalkStreamSink("cam/realmonitor?channel=1&encrypt=2");
    ASSERT_NE(sink, nullptr);
    ASSERT_EQ(sink->init(IStreamSink::SdpProc()), 0);
    CMediaFrame out;
    ASSERT_EQ(CAESEncrypt::aesEncodeQXFrame(frameOf(soundFrame(5), 'A'), out, item.config), 0);
    EXPECT_NE(bytesOf(out), soundFrame(5)) << "the frame travels sealed";
    EXPECT_EQ(sink->put(5, out), 0);
    EXPECT_EQ(played(device), soundFrame(5));
    sink->destroy();
    factory.unregisterFactory(IRuvEncryptCreater::IFactory::iid());
    item = NRQEncryptItem{};
    CRtspServiceLoader::instance()->setConfig(RtspRuvConfigNRQEncrypt, &item);
}
