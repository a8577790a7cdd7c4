// The converter's files, buffers and small helpers.

#include "StreamConvertor/ConvertTools.h"
#include "StreamConvertor/SCBuffers.h"
#include "StreamConvertor/SCFile.h"

#include "MediaTools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Velkor::StreamConvertor;

namespace {

// The process number at the end keeps test runs at the same time from sharing a file.
std::string TempPath(const char* name)
{
    return MediaTools::FixtureDir("convert") + "/" + name + std::to_string(::getpid());
}

} // namespace

TEST(SCFile, WritesReadsAndSeeksOnlyWhereItCan)
{
    CSCFile file;
    EXPECT_FALSE(file.SetPos(0, CSCFile::MOVE_BEGIN)); // closed
    // A write to a closed file reports 0 bytes instead of failing in some other way.
    EXPECT_EQ(file.WriteFile("x", 1), 0);
    const std::string path = TempPath("scfile");
    // A mode value outside the known ones must be refused and leave the object closed, so that it
    // can be opened properly afterwards.
    EXPECT_FALSE(file.OpenFile(path.c_str(), static_cast<CSCFile::OPEN_MODE>(5)));
    EXPECT_FALSE(file.IsOpen());

    ASSERT_TRUE(file.OpenFile(path.c_str(), CSCFile::OPEN_READ_WRITE_CREATE));
    EXPECT_EQ(file.GetFileName(), path);
    EXPECT_EQ(file.WriteFile("0123456789", 10), 10);
    EXPECT_EQ(file.GetSize(), 10);
    EXPECT_TRUE(file.SetPos(4, CSCFile::MOVE_BEGIN));
    // The two bytes replace those at positions 4 and 5 and leave the rest, so the file keeps its
    // length of 10.
    EXPECT_EQ(file.WriteFile("ab", 2), 2);
    // Three before the end of a 10-byte file is position 7, and the move of -7 that follows lands
    // exactly on 0.
    EXPECT_TRUE(file.SetPos(-3, CSCFile::MOVE_END));
    EXPECT_EQ(file.TellPos(), 7);
    EXPECT_TRUE(file.SetPos(-7, CSCFile::MOVE_CURRENT)); // back to the start: 0 is a real position
    // The zeroed buffer is larger than the file, so the read stops at 10 bytes and the text is
    // still terminated for the string comparison.
    char buffer[16] = {};
    EXPECT_EQ(file.ReadFile(buffer, sizeof(buffer)), 10);
    EXPECT_STREQ(buffer, "0123ab6789");
    EXPECT_FALSE(file.SetPos(-11, CSCFile::MOVE_END)); // before the start: reported, not passed off
    EXPECT_TRUE(file.CloseFile());
    // Closing also clears the name and the size, so the object does not go on describing the old
    // file.
    EXPECT_EQ(file.GetFileName(), "");
    EXPECT_EQ(file.GetSize(), 0);
    std::remove(path.c_str());
}

TEST(ConvertorBuffers, GrowthCodesAndOwnership)
{
    CDynamicBuffer buffer;
    std::vector<unsigned char> bytes(20000, 1);
    EXPECT_EQ(buffer.AppendBuffer(nullptr, 1), 1);
    // StaticAppendBuffer does not allocate, so it fails with 10 until an array exists, while
    // AppendBuffer below makes its own.
    EXPECT_EQ(buffer.StaticAppendBuffer(bytes.data(), 1), 10); // no array yet
    EXPECT_EQ(buffer.AppendBuffer(bytes.data(), 20000), 0);
    EXPECT_EQ(buffer.GetCapacity(), 32768u);
    EXPECT_EQ(buffer.Init(262144), 0);
    // Growth is by a step and not by doubling here: 262,144 + 65,536 = 327,680.
    EXPECT_EQ(buffer.ReAlloc(), 0);
    EXPECT_EQ(buffer.GetCapacity(), 327680u);
    EXPECT_EQ(buffer.StaticAppendBuffer(bytes.data(), 20000), 0);
    // The 20,000 bytes appended before Init are no longer counted. Without that reset the sum
    // would be 40,000.
    EXPECT_EQ(buffer.GetUsed(), 20000u);

    CAutoBuffer work;
    EXPECT_EQ(work.Init(0), -1);
    EXPECT_EQ(work.Init(2048), 0);
    unsigned char* first = work.GetBuffer();
    // A second Init is refused and the first block stays in place at its old size, so pointers
    // taken from GetBuffer remain valid.
    EXPECT_EQ(work.Init(4096), -1);
    EXPECT_EQ(work.GetBuffer(), first);
    EXPECT_EQ(work.GetSize(), 2048u);
    EXPECT_EQ(first[2047], 0);

    CLinkedBuffer blocks;
    // A null pointer or a zero length adds no block, which is why Count is 2 after the two real
    // inserts below.
    EXPECT_EQ(blocks.InsertBuffer(nullptr, 3), nullptr);
    EXPECT_EQ(blocks.InsertBuffer(bytes.data(), 0), nullptr);
    unsigned char* a = blocks.InsertBuffer(bytes.data(), 3);
    unsigned char* b = blocks.InsertBuffer(bytes.data() + 3, 5);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, bytes.data()); // a copy
    EXPECT_EQ(b[4], 1);
    EXPECT_EQ(blocks.Count(), 2u);
    blocks.Clear();
    EXPECT_EQ(blocks.Count(), 0u);
}

TEST(ConvertTools, EncodeTypesAndText)
{
    // Each pair is a type going in and the type expected back. Type 1 maps to itself and 29 gives
    // 0.
    const int cases[][2] = {{38, 31}, {29, 0}, {1, 1}, {21, 7}, {28, 14}, {30, 16}, {31, 22}, {33, 26}, {40, 33}};
    for (const auto& c : cases)
        EXPECT_EQ(ConvertEncodeType(c[0]), c[1]) << c[0];
    // The text is an array because ToUpper changes it in place. A count of 5 covers "mp4-n" only,
    // so the "seek" at the end stays small.
    char text[] = "mp4-nOseek";
    ToUpper(text, 5);
    EXPECT_STREQ(text, "MP4-NOseek");
    ToUpper(nullptr, 3);
}

TEST(ConvertTools, MpegAudioAndAacFrameTimes)
{
    struct Case {
        uint32_t version, layer, samples;
    } cases[] = {{3, 1, 1152}, {3, 2, 1152}, {3, 3, 384}, {2, 1, 576}, {0, 2, 1152}, {2, 3, 384}, {1, 2, 0}, {3, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CCalcuTime::CalSampleBit(c.version, c.layer), c.samples) << c.version << "/" << c.layer;

    // Two ADTS headers, no other 0xFF followed by 0xF0 or more.
    std::vector<unsigned char> aac = {0xFF, 0xF1, 0x50, 0x80, 0x01, 0x00, 0xFF, 0x12,
                                      0xFF, 0xF1, 0x50, 0x80, 0x02, 0x00, 0x33, 0xFF};
    // The pair FF 12 is no header and must not be counted. The single FF at the very end has no
    // second byte, so the search must stop before reading past the data.
    EXPECT_EQ(CCalcuTime::GetAACFrameNum(aac.data(), static_cast<uint32_t>(aac.size())), 2u);
    EXPECT_EQ(CCalcuTime::GetAACFrameNum(nullptr, 10), 0u);
    SGFrameInfo frame = {};
    frame.pData = aac.data();
    frame.nDataLen = static_cast<uint32_t>(aac.size());
    frame.nEncodeType = 26;
    frame.nSampleRate = 16000;
    EXPECT_EQ(CCalcuTime::GetAudioDuration(&frame), 0u); // 2,048 samples: less than a second
    // The duration is in whole seconds, rounded down: two frames of 1,024 samples last 2 seconds
    // at a rate of 1,024.
    frame.nSampleRate = 1024;
    EXPECT_EQ(CCalcuTime::GetAudioDuration(&frame), 2u);

    // MPEG-1 layer II headers (FF FD): 1,152 samples each.
    std::vector<unsigned char> mp2;
    for (int i = 0; i < 50; ++i)
        mp2.insert(mp2.end(), {0xFF, 0xFD, 0x44, 0x00, 0x11, 0x22});
    frame.pData = mp2.data();
    frame.nDataLen = static_cast<uint32_t>(mp2.size());
    frame.nEncodeType = 31;
    frame.nSampleRate = 48000;
    // 57,600 samples at 48,000 Hz are 1.2 seconds, which is cut to 1.
    EXPECT_EQ(CCalcuTime::GetAudioDuration(&frame), 1u); // 57,600 samples
    // The same bytes under type 14 give 0, so the frame count is tied to the declared type and not
    // to what the data looks like.
    frame.nEncodeType = 14;
    EXPECT_EQ(CCalcuTime::GetAudioDuration(&frame), 0u);
}
