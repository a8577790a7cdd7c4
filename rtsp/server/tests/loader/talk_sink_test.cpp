// The back channel's sink: frames reach the loudspeaker as they came.
#include "FakeMedia.h"

#include "StreamApp/StreamSink.h"
#include "StreamRuv/MediaFrame.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Velkor::StreamApp;

namespace {
Velkor::StreamRuv::CMediaFrame frameOf(const std::string& bytes, int type)
{
    Velkor::StreamRuv::CMediaFrame frame(unsigned(bytes.size()), 0);
    frame.resize(unsigned(bytes.size()));
    memcpy(frame.getBuffer(), bytes.data(), bytes.size());
    Velkor::Stream::CMediaFrame packet = frame.getPacket();
    packet.setType(type);
    return frame;
}
} // namespace

TEST(TalkSink, FramesReachTheLoudspeakerOnceStarted)
{
    FakeMedia::Device device(1, 1);
    IStreamSink* sink = CStreamSinkFactory::createOnvifTalkStreamSink("cam/realmonitor?channel=1&subtype=0");
    ASSERT_NE(sink, nullptr);
    Velkor::StreamRuv::CMediaFrame audio = frameOf(std::string(160, '\x55'), 'A');
    EXPECT_EQ(sink->put(5, audio), -1);
    ASSERT_EQ(sink->init(IStreamSink::SdpProc()), 0);
    EXPECT_EQ(sink->put(5, audio), 0);
    // Frames of other types pass unchanged too.
    Velkor::StreamRuv::CMediaFrame other = frameOf("\x01\x02\x03", 'V');
    EXPECT_EQ(sink->put(5, other), 0);
    Velkor::StreamRuv::CMediaFrame invalid;
    EXPECT_EQ(sink->put(5, invalid), -1);
    const std::vector<uint8_t> decoded = device.decoded();
    EXPECT_EQ(std::string(decoded.begin(), decoded.end()), std::string(160, '\x55') + "\x01\x02\x03");
    EXPECT_EQ(sink->getPacketType(), 0);
    sink->destroy();
}

TEST(TalkSink, NoSinkWithoutContentLoudspeakerOrDecryptor)
{
    EXPECT_EQ(CStreamSinkFactory::createOnvifTalkStreamSink("cam/realmonitor?channel=1"), nullptr);
    FakeMedia::Device device(1, 1);
    EXPECT_EQ(CStreamSinkFactory::createOnvifTalkStreamSink(nullptr), nullptr);
    EXPECT_EQ(CStreamSinkFactory::createOnvifTalkStreamSink("cam/realmonitor?channel=1&encrypt=1"), nullptr);
    EXPECT_EQ(CStreamSinkFactory::createOnvifTalkStreamSink("cam/realmonitor?channel=1&encrypt=2"), nullptr);
}
