// The file source on its own, with a recording listener in place of the play
// graph: its refusals, its file times and totals, and an index a file
// implementation brings along.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "FileSourceTestSupport.h"
#include "play/FileStreamSource.h"

using namespace qxplay;

namespace {

struct RecordingGraph : ISFDataCallback, ISFFileSourceListener {
    std::atomic<int> frames{0}, finished{0}, threadEnds{0}, indexFinished{-1}, seeks{0};
    std::atomic<int> lastPercent{-1};
    std::atomic<unsigned int> begin{0}, end{0};

    int onFileFrame(__SF_PLAY_DIRECTION, __SF_AVINDEX_INFO*, int) override { return ++frames, 0; }
    int onFileData(unsigned char*, unsigned int) override { return 0; }
    int onFinished(__SF_PLAY_DIRECTION, __SF_AVINDEX_INFO*) override { return ++finished, 0; }
    int OnCutRecordProgress(int percent) override { return lastPercent = percent, 0; }
    int onThreadEnd() override { return ++threadEnds, 0; }
    int OnIndexFinished(int result) override { return indexFinished = result, 0; }
    int OnFileTime(unsigned int b, unsigned int e) override
    {
        begin = b;
        end = e;
        return 0;
    }
    int OnIndexInfo(__SF_AVINDEX_INFO*, int) override { return 0; }
    int OnFileSeek() override { return ++seeks, 0; }
    int OnFileIndexProgress(float) override { return 0; }
};

std::string WriteBytes(const std::string& name, size_t size)
{
    const std::string path = videotest::BinaryDir() + "/filesource_" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string zeros(size, '\0');
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    return path;
}

TEST(FileStreamSource, RefusalsBeforeAFileIsThere)
{
    RecordingGraph graph;
    CFileStreamSource source(&graph, &graph);
    EXPECT_EQ(source.Stop(), -1);           // never started
    EXPECT_EQ(source.PrepareStream(), 0);   // no path
    EXPECT_EQ(source.Start(), -1);          // nothing to open
    EXPECT_EQ(source.SetSourcePath(nullptr), 0);
    const std::string missing = videotest::BinaryDir() + "/filesource_missing.kav";
    EXPECT_EQ(source.SetSourcePath(missing.c_str()), 0);
    EXPECT_EQ(source.GetSourcePath(), nullptr);
    int64_t size = 0;
    EXPECT_EQ(source.GetFileSize(&size), 0);
    EXPECT_EQ(source.GetTotalFrames(), -1);
    EXPECT_EQ(source.SetPlayPos(0.5f), -1);  // no size known
    EXPECT_EQ(source.SetPlayPosByFileOffset(0), 0);
    EXPECT_EQ(source.SetReordPosition(100, 200), 0);  // no index
    EXPECT_EQ(source.GetStreamType(), 2);
}

TEST(FileStreamSource, FileTimesAndTotalsBeforeTheIndex)
{
    RecordingGraph graph;
    CFileStreamSource source(&graph, &graph);
    const std::string path = WriteBytes("plain.bin", 4096);
    ASSERT_EQ(source.SetSourcePath(path.c_str()), 1);
    EXPECT_STREQ(source.GetSourcePath(), path.c_str());
    int64_t size = 0;
    ASSERT_EQ(source.GetFileSize(&size), 1);
    EXPECT_EQ(size, 4096);

    struct TimeCase {
        unsigned int begin, end;
        int known;
        unsigned int totalMs;
    };
    // A file without real time stamps reports 0 and its duration.
    const TimeCase cases[] = {{0, 120, 1, 120000}, {0, 0, 0, 0}, {200, 100, 0, 0},
                              {1700000000, 1700000060, 1, 60000}, {0xFFFFFFFFu, 5, 0, 0}};
    for (const TimeCase& c : cases) {
        source.OnFileTime(c.begin, c.end);
        EXPECT_EQ(graph.begin, c.begin);  // passed on as it came
        unsigned int b = 1, e = 1;
        EXPECT_EQ(source.GetFileTime(b, e), c.known) << c.begin << " " << c.end;
        if (c.known) {
            EXPECT_EQ(b, c.begin);
            EXPECT_EQ(e, c.end);
        }
        EXPECT_EQ(source.GetTotalTimes(), c.totalMs);
    }
    EXPECT_EQ(source.GetTotalFrames(), -1);
    // A cut over the whole file reports against its size.
    EXPECT_EQ(source.SetReordPosition(0, 0), 1);
    // Seeking by a byte offset beyond the file is refused.
    EXPECT_EQ(source.SetPlayPosByFileOffset(4097), 0);
    EXPECT_EQ(source.SetPlayPosByFileOffset(4096), 1);
    EXPECT_EQ(source.SetPlayPos(1.5f), -1);
    EXPECT_EQ(source.SetPlayPos(0.5f), 1);
    EXPECT_EQ(graph.seeks, 2);
}

TEST(FileStreamSource, DirectionTurnsOnlyOnce)
{
    RecordingGraph graph;
    CFileStreamSource source(&graph, &graph);
    EXPECT_EQ(source.SetPlayDirection(SF_PLAY_FORWARD, 3), -1);  // already forwards
    EXPECT_EQ(source.SetPlayDirection(SF_PLAY_BACKWARD, 3), 1);
    EXPECT_EQ(source.SetPlayDirection(SF_PLAY_BACKWARD, 2), -1);
}

void PutRecord(std::vector<unsigned char>& records, uint32_t offset, int second)
{
    unsigned char record[84] = {};
    std::memcpy(record, &offset, 4);
    // Packed date: 2024-03-01 12:00:<second>.
    const uint32_t packed = (24u << 26) | (3u << 22) | (1u << 17) | (12u << 12) | static_cast<uint32_t>(second);
    std::memcpy(record + 8, &packed, 4);
    records.insert(records.end(), record, record + 84);
}

TEST(FileStreamSource, SuppliedIndexStopsAtAnOffsetThatDoesNotGrow)
{
    RecordingGraph graph;
    CFileStreamSource source(&graph, &graph);
    std::vector<unsigned char> records;
    PutRecord(records, 1000, 0);
    PutRecord(records, 1000, 1);  // not beyond the first: the index ends before it
    PutRecord(records, 5000, 2);
    records.push_back(7);         // a partial record is ignored
    ASSERT_EQ(source.OnIndexDataInfo(records.data(), static_cast<unsigned int>(records.size()), 9000), 1);
    EXPECT_EQ(source.IsIndexDone(), 1);
    ASSERT_EQ(source.FrameQueue().GetSize(), 1u);
    const __SF_AVINDEX_INFO* entry = source.GetIndexInfo(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->nFileOffset, 1000);
    EXPECT_EQ(entry->stFrameInfo.nLength, 8000u);
    const unsigned int begin = CDateTime::ToSecond(2024, 3, 1, 12, 0, 0);
    unsigned int b = 0, e = 0;
    ASSERT_EQ(source.GetFileTime(b, e), 1);
    EXPECT_EQ(b, begin);
    EXPECT_EQ(e, begin);
    EXPECT_EQ(source.GetTotalFrames(), 1);
}

TEST(FileStreamSource, SuppliedIndexWithAFrameBeyondTheLimitIsDropped)
{
    RecordingGraph graph;
    CFileStreamSource source(&graph, &graph);
    std::vector<unsigned char> records;
    PutRecord(records, 0, 0);
    PutRecord(records, 209715201, 1);
    EXPECT_EQ(source.OnIndexDataInfo(records.data(), static_cast<unsigned int>(records.size()), 300000000), 0);
    EXPECT_EQ(source.IsIndexDone(), 0);
    EXPECT_EQ(source.FrameQueue().GetSize(), 0u);
    EXPECT_EQ(source.OnIndexDataInfo(nullptr, 84, 10), 0);
}

TEST(FileStreamSource, AFileWithoutFramesEndsOnceWhenItsIndexScanFoundNone)
{
    // Sequential reading alone cannot tell bytes that are no media from a file
    // still growing; the end comes once the index scan has found nothing.
    RecordingGraph graph;
    CFileStreamSource source(&graph, &graph);
    ASSERT_TRUE(CFileStreamSource::Startup());
    const std::string path = WriteBytes("zeros.bin", 3 * 1048576 + 17);
    ASSERT_EQ(source.SetSourcePath(path.c_str()), 1);
    ASSERT_EQ(source.PrepareStream(), 1);
    ASSERT_EQ(source.Start(), 1);
    EXPECT_EQ(source.Start(), -1);  // already reading
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (graph.finished == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(graph.finished, 1);
    EXPECT_EQ(graph.frames, 0);
    filetest::SleepMs(100);  // further reads at the end must not report it again
    EXPECT_EQ(graph.finished, 1);
    EXPECT_EQ(source.Stop(), 0);
    EXPECT_EQ(graph.threadEnds, 1);
    // Started again after a stop: a new read thread runs.
    ASSERT_EQ(source.Start(), 1);
    EXPECT_EQ(source.CloseStream(), 0);
    EXPECT_EQ(graph.threadEnds, 2);
    EXPECT_EQ(source.GetSourcePath(), nullptr);
}

TEST(FileStreamSource, TheIndexIsReadOnlyOnceItsEndHasBeenTold)
{
    // The graph sets up its play of the file when it hears that the index is
    // complete; frames read from the index before that were lost, and the
    // end followed at once. A listener that takes its time hearing it holds
    // the read thread off the index until it returns.
    struct SlowListener : RecordingGraph {
        std::atomic<int> framesWhileTold{-1}, finishedWhileTold{-1};
        int OnIndexFinished(int result) override
        {
            filetest::SleepMs(300);
            framesWhileTold = frames.load();
            finishedWhileTold = finished.load();
            return RecordingGraph::OnIndexFinished(result);
        }
    } graph;
    const std::string mp4 = videotest::MakeStream(
        "told_index.mp4", "-f lavfi -i testsrc=size=176x144:rate=25 -frames:v 50 -pix_fmt yuv420p -c:v libx264 "
                          "-preset ultrafast -g 25 -f mp4");
    CFileStreamSource source(&graph, &graph);
    ASSERT_TRUE(CFileStreamSource::Startup());
    ASSERT_EQ(source.SetSourcePath(mp4.c_str()), 1);
    ASSERT_EQ(source.PrepareStream(), 1);
    ASSERT_EQ(source.Start(), 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (graph.finished == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(graph.indexFinished, 1);
    EXPECT_EQ(graph.framesWhileTold, 0);
    EXPECT_EQ(graph.finishedWhileTold, 0);
    EXPECT_EQ(graph.frames, 50);
    EXPECT_EQ(graph.finished, 1);
    EXPECT_EQ(source.CloseStream(), 0);
}

TEST(FileStreamSource, AFileReadInSequenceGoesOnFromItsIndexWithNothingLost)
{
    // A file parsed in sequence while its index is scanned: once the scan
    // ends, the read thread turns to the index after the last frame it
    // delivered. While the listener hears of the index the thread reads
    // neither; reading on in the file gave one frame of each piece and an end
    // before the file's. The frames come slowly, so the scan ends mid-file.
    struct SlowGraph : RecordingGraph {
        std::mutex lock;
        std::vector<int32_t> ids;
        std::atomic<int> finishedWhileTold{-1};
        int onFileFrame(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* entry, int mode) override
        {
            {
                std::lock_guard<std::mutex> hold(lock);
                ids.push_back(entry->stFrameInfo.nFrameID);
            }
            filetest::SleepMs(1);
            return RecordingGraph::onFileFrame(direction, entry, mode);
        }
        int OnIndexFinished(int result) override
        {
            filetest::SleepMs(300);
            finishedWhileTold = finished.load();
            return RecordingGraph::OnIndexFinished(result);
        }
    } graph;
    const std::string kav = filetest::MakeKav("long", 750, 25);
    CFileStreamSource source(&graph, &graph);
    ASSERT_TRUE(CFileStreamSource::Startup());
    ASSERT_EQ(source.SetSourcePath(kav.c_str()), 1);
    ASSERT_EQ(source.PrepareStream(), 1);
    ASSERT_EQ(source.Start(), 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (graph.finished == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(graph.indexFinished, 1);
    EXPECT_EQ(graph.finishedWhileTold, 0);
    EXPECT_EQ(graph.finished, 1);
    {
        std::lock_guard<std::mutex> hold(graph.lock);
        std::vector<int32_t> expected(750);
        for (int32_t i = 0; i < 750; ++i) expected[static_cast<size_t>(i)] = i + 1;
        EXPECT_EQ(graph.ids, expected);
    }
    EXPECT_EQ(source.CloseStream(), 0);
}

}  // namespace
