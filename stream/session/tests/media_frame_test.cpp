// Media frames: the frame-information record at its fixed positions, shared
// packets, external frames and unknown memory types.

#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/PrintLog.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace Velkor;

namespace {

// Checks both media frame classes through their accessors and, for the information record, through
// the raw bytes at fixed offsets. The session tests cover how a frame's memory type decides
// whether bytes are copied, shared or only pointed at. This counter is raised by a log procedure
// that is attached just around the use of an unknown type.
int g_errors = 0;
int CountErrors(const char* line)
{
    g_errors += std::strstr(line, "Unknown memory manager type!type:7") != nullptr;
    return 0;
}

TEST(StreamMediaFrame, InformationAtFixedPositions)
{
    Stream::CMediaFrame f(100);
    ASSERT_TRUE(f.valid());
    const unsigned char* info = f.getExtraData();
    EXPECT_EQ(info[1], 1);
    EXPECT_EQ(info[2], 1);
    uint32_t total;
    std::memcpy(&total, info + 24, 4);
    EXPECT_EQ(total, 100u);
    EXPECT_EQ(f.getChannel(), 0);
    EXPECT_EQ(f.getSequence(), 0);

    f.setUtc(1.5);
    EXPECT_DOUBLE_EQ(f.getUtc(), 1.5);
    f.setUtc(2.9999);
    uint16_t ms;
    std::memcpy(&ms, info + 76, 2);
    // Milliseconds are cut off, not rounded: 2.9999 s stores 999, since 1000 would not be a valid
    // fraction of a second.
    EXPECT_EQ(ms, 999);
    f.setType('A');
    f.setType('D');
    // 'D' is stored as kind 'X' in the record, while getType still returns the 68 that was set.
    EXPECT_EQ(info[0], 'X');
    EXPECT_EQ(f.getType(), 68);
    f.setStreamType(9);
    EXPECT_EQ(info[17], 9);
    f.setPts(123456789, Stream::CMediaFrame::ptsKind3);
    uint64_t pts;
    std::memcpy(&pts, info + 48, 8);
    EXPECT_EQ(pts, 123456789u);
    f.setSequence(-5);
    int32_t seq;
    std::memcpy(&seq, info + 72, 4);
    EXPECT_EQ(seq, -5);

    Stream::CMediaFrame empty;
    // A frame without memory has no record to write to: the call is ignored and the channel reads
    // as 0.
    empty.setChannel(3);
    EXPECT_EQ(empty.getChannel(), 0);
}

TEST(SessionMediaFrame, PacketExternalAndUnknownTypes)
{
    StreamRuv::CMediaFrame packet(64, 0);
    unsigned char data[100];
    std::memset(data, 7, sizeof(data));
    EXPECT_EQ(packet.putBuffer(data, 100), 64u);  // only what fits
    EXPECT_EQ(packet.size(), 64u);
    StreamRuv::CMediaFrame copy(packet);
    EXPECT_EQ(copy.getBuffer(), packet.getBuffer());  // shared, not copied

    StreamRuv::CMediaFrame external(0, 1);
    EXPECT_TRUE(external.valid());
    EXPECT_EQ(external.size(), 0u);
    // An external frame takes the caller's pointer and length without copying, so data must
    // outlive the frame. Its capacity stays 0.
    EXPECT_EQ(external.putBuffer(data, 40), 40u);
    EXPECT_EQ(external.size(), 40u);
    EXPECT_EQ(external.getBuffer(), data);
    EXPECT_EQ(external.capacity(), 0u);
    EXPECT_EQ(external.getChannel(), -1);
    EXPECT_EQ(external.getType(), 0);
    EXPECT_EQ(external.GetBuffer(), nullptr);

    StreamRuv::CPrintLog::instance()->attachLogproc(StreamRuv::CPrintLog::LogProc(&CountErrors));
    StreamRuv::CMediaFrame unknown(10, 7);
    EXPECT_FALSE(unknown.valid());
    unknown = packet;
    StreamRuv::CPrintLog::instance()->detachLogproc(StreamRuv::CPrintLog::LogProc(&CountErrors));
    // The constructor and the assignment each log the error once. Assigning a valid packet does
    // not repair the frame, which keeps type 7.
    EXPECT_EQ(g_errors, 2);
    EXPECT_FALSE(unknown.valid());
    EXPECT_EQ(unknown.getFrameMemType(), 7);
}

} // namespace
