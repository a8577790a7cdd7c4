// A caller that opens a file without an index callback cannot receive frame
// data during the scan: the index is built as for a player (whose callback
// answers -1, asking for none), reading no more of the file than that, and
// its entries and the frames fetched by them are byte for byte those of
// both answers of a callback.
#include "IndexScan.h"
#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

using namespace MediaTest;

namespace {

struct Opened {
    long long scanRead = 0; // bytes this process read from the open to the scan's end
    std::vector<OwnedFrame> entries;
    std::vector<OwnedFrame> fetched;
};

// answer: that of the index callback to every frame; none: no callback.
Opened Open(const std::string& path, int answer, bool none)
{
    Opened out;
    ParserTest::ScanDone done;
    done.frameAnswer = answer;
    const long long before = BytesReadByThisProcess();
    const intptr_t h = none ? SP_CreateFileParser(path.c_str(), nullptr, nullptr)
                            : SP_CreateFileParser(path.c_str(), ParserTest::ScanDone::OnIndex, &done);
    EXPECT_NE(h, 0);
    if (!h)
        return out;
    if (none) {
        // Without a callback the progress tells the end of the scan.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int percent = 0;
        while (SP_GetProcess(h, &percent) == 0 && percent < 100 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(percent, 100);
    } else {
        EXPECT_TRUE(done.Wait());
    }
    out.scanRead = BytesReadByThisProcess() - before;
    int count = 0;
    EXPECT_EQ(SP_GetIndexCount(h, -1, &count), 0);
    std::vector<SP_INDEX_INFO> indexes(static_cast<size_t>(count));
    std::vector<SP_FRAME_INFO> frames(static_cast<size_t>(count));
    int listed = 0;
    EXPECT_EQ(SP_GetAllIndex(h, -1, indexes.data(), frames.data(), count, &listed), 0);
    for (int i = 0; i < listed; ++i)
        out.entries.push_back(Own(frames[i], &indexes[i]));
    for (int i = 0; i < count; ++i) {
        SP_INDEX_INFO index;
        SP_FRAME_INFO frame;
        std::memset(&index, 0, sizeof(index));
        std::memset(&frame, 0, sizeof(frame));
        index.index = static_cast<uint32_t>(i);
        EXPECT_EQ(SP_GetFrameByIndex(h, &index, &frame), 0) << i;
        out.fetched.push_back(Own(frame, &index));
    }
    SP_Destroy(h);
    return out;
}

void ExpectSame(const std::vector<OwnedFrame>& a, const std::vector<OwnedFrame>& b, const char* what)
{
    ASSERT_EQ(a.size(), b.size()) << what;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(0, std::memcmp(&a[i].index, &b[i].index, sizeof(SP_INDEX_INFO))) << what << " " << i;
        EXPECT_EQ(0, std::memcmp(&a[i].info, &b[i].info, sizeof(SP_FRAME_INFO))) << what << " " << i;
        EXPECT_EQ(a[i].data, b[i].data) << what << " " << i;
        EXPECT_EQ(a[i].body, b[i].body) << what << " " << i;
    }
}

TEST(FileWithoutCallback, IndexesAsAPlayerDoesWithTheSameEntriesAndFrames)
{
    // As users' recordings are: B-frames and AAC, encoded into Matroska and
    // copied into MP4; larger than any read window.
    const std::string mkv = Fixture("no_callback_source.mkv", "-f lavfi -i testsrc2=size=1280x720:rate=25 -f lavfi -i "
                                                              "sine=frequency=440:sample_rate=48000 -t 8 -c:v libx264 "
                                                              "-preset veryfast -g 50 -pix_fmt yuv420p -b:v 3M -c:a aac "
                                                              "-b:a 64k");
    ASSERT_FALSE(mkv.empty());
    const std::string path = Fixture("no_callback.mp4", "-i '" + mkv + "' -c copy");
    ASSERT_FALSE(path.empty());
    const long long fileSize = [&] {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        return static_cast<long long>(in.tellg());
    }();
    ASSERT_GT(fileSize, 2 << 20);

    const Opened withData = Open(path, 0, false);
    const Opened player = Open(path, -1, false);
    const Opened alone = Open(path, 0, true);
    ASSERT_GT(withData.entries.size(), 500u);
    ExpectSame(withData.entries, alone.entries, "entry");
    ExpectSame(player.entries, alone.entries, "entry");
    ExpectSame(withData.fetched, alone.fetched, "frame");
    ExpectSame(player.fetched, alone.fetched, "frame");
    // Each open reads the file's first MiB to recognise its type; beyond it
    // the scan with frame data reads the whole file, the player's and the
    // lone caller's the movie box and the heads of key frames.
    EXPECT_GT(withData.scanRead, alone.scanRead + fileSize / 2);
    EXPECT_LE(alone.scanRead, player.scanRead + 64 * 1024);
}

} // namespace
