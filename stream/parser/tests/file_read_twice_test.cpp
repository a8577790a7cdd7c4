// The index scan of an MP4, Matroska, FLV or AVI file followed by fetching
// every indexed frame, as a player does it (the index callback answers -1,
// asking for no frame data during the scan), reads the file twice at most
// (counted by the kernel's count of bytes this process read), Matroska and
// FLV little more than once where their frames lie further apart than a read
// of the scan's (it reads the heads of blocks and tags only), an MP4 once
// (its scan reads the movie box and the first bytes of key frames), also
// with B-frames, whose video is stored shifted against its sound from the
// order the index reads them in (and twice where the callback answers 0,
// the frame data read during the scan as well), in
// memory that does not grow with the file beyond its index (no copy of the
// file is kept; counted by the allocator's live bytes, so that the bound
// means the same under the sanitizers, whose quarantine and red zones the
// resident size counts), and the frames fetched are ffmpeg's packets.
#include "IndexScan.h"
#include "MediaFixtures.h"
#include "MediaTools.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer runtime's count of the bytes its allocations hold (declared
// here: GCC ships the runtime but not its interface headers).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {

// The bytes this process's allocations hold now: the sanitizer allocator's
// count where it serves them (freed blocks it keeps back are not counted),
// else glibc's blocks in use, small and mapped.
long long LiveHeapBytes()
{
#ifdef __SANITIZE_ADDRESS__
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long long>(heap.uordblks + heap.hblkhd);
#endif
}

// The index scan, with the most the heap held at each frame the parser
// reports.
struct MeasuredScan {
    ParserTest::ScanDone done;
    long long mostHeld = 0;

    void Sample() { mostHeld = std::max(mostHeld, LiveHeapBytes()); }

    static int OnIndex(void* parser, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int count, void* user)
    {
        MeasuredScan* scan = static_cast<MeasuredScan*>(user);
        scan->Sample();
        return ParserTest::ScanDone::OnIndex(parser, frame, index, count, &scan->done);
    }
};

std::string Md5(const unsigned char* data, size_t size)
{
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(data, size, d, &n, EVP_md5(), nullptr);
    char hex[33];
    for (int i = 0; i < 16; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", d[i]);
    return hex;
}

struct ReadTwiceCase {
    const char* label;
    const char* name;
    const char* args;   // ffmpeg's output arguments for the clip
    const char* format; // its container
    int streamType;
    int answer;         // of the index callback to every frame
    double mostReads;   // bytes read, in file sizes
    // The clip's pictures: ffmpeg's test pattern, or its busier one, whose
    // frames at a camera's bit rate lie further apart than a read of the
    // scan's reaches.
    const char* source = "testsrc=size=1280x720:rate=25";
};

class ReadTwice : public ::testing::TestWithParam<ReadTwiceCase> {};

TEST_P(ReadTwice, ScanAndFetchReadTheFileTwiceAtMostInMemoryOfTheirOwn)
{
    const ReadTwiceCase& c = GetParam();
    // More than the read windows hold (1 MiB at most), looped to tens of
    // MiB so that a copy of the file would stand out of the memory used.
    const std::string clip = Fixture(std::string("clip_") + c.name, std::string("-f lavfi -i ") + c.source +
                                                 " -f lavfi -i sine=frequency=440:sample_rate=48000 -t 10 -c:v libx264 "
                                                 "-preset ultrafast -g 25 -b:v 3M -c:a aac " +
                                                 c.args + " -f " + c.format);
    ASSERT_FALSE(clip.empty());
    const std::string path =
        Fixture(c.name, "-stream_loop 11 -i '" + clip + "' -c copy -f " + std::string(c.format));
    ASSERT_FALSE(path.empty());
    const long long fileSize = [&] {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        return static_cast<long long>(in.tellg());
    }();
    ASSERT_GT(fileSize, 20 << 20);
    // Video as Annex B with the parameter sets in front of key frames, AAC
    // with an ADTS header in front: ffmpeg's packets carry neither.
    const std::string input = "-i '" + path + "' -c copy ";
    const std::vector<std::string> video = MediaTools::FrameMd5(input + "-bsf:v h264_mp4toannexb", "0:v");
    const std::vector<std::string> audio = MediaTools::FrameMd5(input, "0:a");
    ASSERT_FALSE(video.empty());
    ASSERT_FALSE(audio.empty());

    const long long heldBefore = LiveHeapBytes();
    const long long before = BytesReadByThisProcess();
    MeasuredScan scan;
    scan.done.frameAnswer = c.answer;
    const intptr_t h = SP_CreateFileParserEx(c.streamType, path.c_str(), MeasuredScan::OnIndex, &scan);
    ASSERT_NE(h, 0);
    ASSERT_TRUE(scan.done.Wait());
    int count = 0;
    ASSERT_EQ(SP_GetIndexCount(h, -1, &count), 0);
    std::vector<std::string> ourVideo, ourAudio;
    for (int i = 0; i < count; ++i) {
        SP_INDEX_INFO index;
        SP_FRAME_INFO frame;
        std::memset(&index, 0, sizeof(index));
        index.index = static_cast<uint32_t>(i);
        ASSERT_EQ(SP_GetFrameByIndex(h, &index, &frame), 0) << i;
        scan.Sample();
        // The body: what a decoder is given (AVI's chunk header left out).
        if (frame.frameType == SP_FRAME_TYPE_VIDEO)
            ourVideo.push_back(Md5(frame.frameBody, frame.frameBodyLen));
        else if (frame.frameType == SP_FRAME_TYPE_AUDIO && frame.frameBodyLen >= 7)
            ourAudio.push_back(Md5(frame.frameBody + 7, frame.frameBodyLen - 7));
    }
    const long long read = BytesReadByThisProcess() - before;
    const long long grown = scan.mostHeld - heldBefore;
    SP_Destroy(h);
    EXPECT_LE(read, static_cast<long long>(fileSize * c.mostReads)) << "read " << read << " bytes of a " << fileSize << "-byte file";
    // The index (under a hundred bytes a frame) and the read windows: far
    // below the file's size.
    EXPECT_LT(grown, fileSize / 2) << "grew by " << grown << " bytes for a " << fileSize << "-byte file";
    ASSERT_EQ(ourVideo.size(), video.size());
    ASSERT_EQ(ourAudio.size(), audio.size());
    // ffmpeg's filter puts a key frame's parameter sets after the x264 SEI,
    // just before the picture, where ours lead the frame: only the frames
    // between key frames are compared.
    for (size_t i = 0; i < video.size(); ++i) {
        if (i % 25 != 0) {
            EXPECT_EQ(ourVideo[i], video[i]) << "video " << i;
        }
    }
    for (size_t i = 0; i < audio.size(); ++i)
        EXPECT_EQ(ourAudio[i], audio[i]) << "audio " << i;
}

INSTANTIATE_TEST_SUITE_P(Containers, ReadTwice,
                         ::testing::Values(
                             ReadTwiceCase{"mp4", "read_twice.mp4", "", "mp4", 15, -1, 1.1},
                             ReadTwiceCase{"mp4_bframes", "read_twice_bframes.mp4", "-bf 2", "mp4", 15, -1, 1.1},
                             ReadTwiceCase{"mp4_bframes_answer_0", "read_twice_bframes.mp4", "-bf 2", "mp4", 15, 0, 2.1},
                             ReadTwiceCase{"mkv", "read_twice.mkv", "", "matroska", 19, -1, 2.2},
                             ReadTwiceCase{"flv", "read_twice.flv", "", "flv", 18, -1, 2.2},
                             ReadTwiceCase{"avi", "read_twice.avi", "-bsf:v h264_mp4toannexb", "avi", 14, -1, 2.2},
                             // Matroska and FLV scans read the heads of blocks and tags only:
                             // with frames further apart than a read, little more than once.
                             ReadTwiceCase{"mkv_sparse_heads", "read_sparse_heads.mkv", "-b:v 4M", "matroska", 19, -1, 1.4,
                                           "testsrc2=size=1280x720:rate=25"},
                             ReadTwiceCase{"flv_sparse_heads", "read_sparse_heads.flv", "-b:v 4M", "flv", 18, -1, 1.4,
                                           "testsrc2=size=1280x720:rate=25"}),
                         [](const ::testing::TestParamInfo<ReadTwiceCase>& info) { return info.param.label; });

} // namespace
