// Calls the parser cannot carry out answer the code that names why: a
// stream handle given a type that only files are read as, a push without
// bytes, and index numbers outside a file's index, for each reader. The
// answer is the caller's to act on: at the console's default level these
// refusals write nothing on standard error.
#include "IndexScan.h"
#include "MediaFixture.h"
#include "Infra/ConsoleLog.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace ParserTest {
namespace {

const std::string kAv = "-f lavfi -i testsrc=size=176x144:rate=25 -f lavfi -i sine=frequency=440:sample_rate=44100 "
                        "-t 1 -pix_fmt yuv420p -threads 1 ";

// What the refusals wrote is judged at the console's default level only: a
// developer's STROVIN_LOG_LEVEL may ask for the debug lines.
void ExpectNothingWritten(const std::string& written)
{
    if (Velkor::Infra::consoleLogLevel() == 3) {
        EXPECT_EQ(written, "");
    }
}

struct FileCase {
    const char* name;
    std::string args;
    int type;
};

const FileCase kFileOnly[] = {
    {"file_only.mp4", kAv + "-c:v libx264 -c:a aac -f mp4", SP_STREAM_TYPE_MP4},
    {"file_only.mkv", kAv + "-c:v libx264 -c:a aac -f matroska", SP_STREAM_TYPE_MKV},
    {"file_only.asf", kAv + "-c:v wmv2 -c:a wmav2 -f asf", SP_STREAM_TYPE_ASF},
};

TEST(RefusedCalls, StreamHandleRefusesFileOnlyTypes)
{
    for (const FileCase& c : kFileOnly) {
        SCOPED_TRACE(c.name);
        const std::string path = MakeMedia(c.name, c.args);
        ASSERT_FALSE(path.empty());
        int parseType = -1;
        ASSERT_EQ(SP_GetParseType(c.type, &parseType), SP_OK);
        EXPECT_EQ(parseType, SP_PARSE_TYPE_FILE);
        const Bytes bytes = ReadAll(path);

        // Recognised from the bytes: every push from the one that settles
        // the type on is refused, and nothing comes out.
        intptr_t h = SP_CreateStreamParser(0);
        ASSERT_NE(h, 0);
        testing::internal::CaptureStderr();
        std::vector<int> answers;
        size_t frames = 0;
        for (size_t at = 0; at < bytes.size(); at += 4096) {
            Bytes block(bytes.begin() + static_cast<long>(at),
                        bytes.begin() + static_cast<long>(std::min(bytes.size(), at + 4096)));
            answers.push_back(SP_ParseData(h, block.data(), static_cast<int>(block.size())));
            SP_FRAME_INFO frame;
            while (SP_GetOneFrame(h, &frame) == SP_OK)
                ++frames;
        }
        size_t first = 0;
        while (first < answers.size() && answers[first] == SP_ERR_IVS_VERSION)
            ++first;
        ASSERT_LT(first, answers.size());
        for (size_t i = first; i < answers.size(); ++i)
            EXPECT_EQ(answers[i], SP_ERR_STREAM_TYPE) << "push " << i;
        int type = 0;
        EXPECT_EQ(SP_GetStreamType(h, &type), SP_OK);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(SP_FlushBuffer(h), SP_ERR_STREAM_TYPE);
        ExpectNothingWritten(testing::internal::GetCapturedStderr());
        EXPECT_EQ(SP_GetLastError(h), SP_ERR_STREAM_TYPE);
        EXPECT_EQ(frames, 0u);
        SP_Destroy(h);

        // Given the type: the first push is refused.
        h = SP_CreateStreamParserEx(c.type, 0);
        ASSERT_NE(h, 0);
        Bytes head(bytes.begin(), bytes.begin() + 4096);
        EXPECT_EQ(SP_ParseData(h, head.data(), static_cast<int>(head.size())), SP_ERR_STREAM_TYPE);
        EXPECT_EQ(SP_FlushBuffer(h), SP_ERR_STREAM_TYPE);
        SP_Destroy(h);
    }
}

TEST(RefusedCalls, PushWithoutBytes)
{
    const std::string path = MakeMedia("refused.ts", kAv + "-c:v libx264 -c:a aac -f mpegts");
    ASSERT_FALSE(path.empty());
    const Bytes bytes = ReadAll(path);
    const intptr_t h = SP_CreateStreamParser(0);
    ASSERT_NE(h, 0);
    EXPECT_EQ(SP_ParseData(h, nullptr, 100), SP_ERR_NULL_PARAM);
    EXPECT_EQ(SP_ParseData(h, nullptr, 0), SP_ERR_NULL_PARAM);
    Bytes copy = bytes;
    EXPECT_EQ(SP_ParseData(h, copy.data(), -1), SP_ERR_NULL_PARAM);
    EXPECT_EQ(SP_ParseData(h, copy.data(), INT_MIN), SP_ERR_NULL_PARAM);
    EXPECT_EQ(SP_GetLastError(h), SP_ERR_NULL_PARAM);
    // A refused push neither drops the frames waiting nor the bytes kept.
    ASSERT_EQ(SP_ParseData(h, copy.data(), static_cast<int>(copy.size())), SP_OK);
    int waiting = 0;
    SP_FRAME_INFO frame;
    ASSERT_EQ(SP_GetOneFrame(h, &frame), SP_OK);
    EXPECT_EQ(SP_ParseData(h, nullptr, 100), SP_ERR_NULL_PARAM);
    while (SP_GetOneFrame(h, &frame) == SP_OK)
        ++waiting;
    EXPECT_GT(waiting, 0);
    SP_Destroy(h);
}

TEST(RefusedCalls, IndexNumbersOutsideTheIndex)
{
    const FileCase files[] = {
        kFileOnly[0],
        kFileOnly[1],
        {"refused.flv", kAv + "-c:v libx264 -c:a aac -f flv", SP_STREAM_TYPE_FLV},
        {"refused.avi", kAv + "-c:v mpeg4 -c:a mp3 -f avi", SP_STREAM_TYPE_AVI},
        {"refused.h264", kAv + "-an -c:v libx264 -f h264", SP_STREAM_TYPE_H264},
    };
    for (const FileCase& c : files) {
        SCOPED_TRACE(c.name);
        const std::string path = MakeMedia(c.name, c.args);
        ASSERT_FALSE(path.empty());
        ScanDone done;
        const intptr_t h = SP_CreateFileParser(path.c_str(), ScanDone::OnIndex, &done);
        ASSERT_NE(h, 0);
        ASSERT_TRUE(done.Wait());
        int count = 0;
        ASSERT_EQ(SP_GetIndexCount(h, SP_INDEX_ALL, &count), SP_OK);
        ASSERT_GT(count, 0);
        SP_INDEX_INFO index;
        SP_FRAME_INFO frame;
        SP_FRAME_INFO_EX ext;
        EXPECT_EQ(SP_GetOneIndex(h, count - 1, &index, &frame), SP_OK);
        testing::internal::CaptureStderr();
        for (int number : {-1, INT_MIN, count, INT_MAX}) {
            EXPECT_EQ(SP_GetOneIndex(h, number, &index, &frame), SP_ERR_INDEX_RANGE) << number;
            EXPECT_EQ(SP_GetOneIndexEx(h, number, &index, &frame, &ext), SP_ERR_INDEX_RANGE) << number;
        }
        for (uint32_t number : {static_cast<uint32_t>(count), 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
            std::memset(&index, 0, sizeof(index));
            index.index = number;
            EXPECT_EQ(SP_GetFrameByIndex(h, &index, &frame), SP_ERR_INDEX_RANGE) << number;
            index.index = number;
            EXPECT_EQ(SP_GetFrameExByIndex(h, &index, &frame, &ext), SP_ERR_INDEX_RANGE) << number;
        }
        ExpectNothingWritten(testing::internal::GetCapturedStderr());
        std::memset(&index, 0, sizeof(index));
        index.index = static_cast<uint32_t>(count - 1);
        EXPECT_EQ(SP_GetFrameByIndex(h, &index, &frame), SP_OK);
        SP_Destroy(h);
    }
}

// A file handle is refused for a file that cannot be opened and for a type
// only stream handles read (a player that indexes every file it plays meets
// the second with each transport stream).
TEST(RefusedCalls, FileHandleRefusals)
{
    const std::string ts = MakeMedia("refused.ts", kAv + "-c:v libx264 -c:a aac -f mpegts");
    ASSERT_FALSE(ts.empty());
    const std::string missing = FixtureDir() + "/refused_missing.mp4";
    for (const std::string& path : {ts, missing}) {
        SCOPED_TRACE(path);
        ScanDone done;
        testing::internal::CaptureStderr();
        EXPECT_EQ(SP_CreateFileParser(path.c_str(), ScanDone::OnIndex, &done), 0);
        ExpectNothingWritten(testing::internal::GetCapturedStderr());
    }
}

} // namespace
} // namespace ParserTest
