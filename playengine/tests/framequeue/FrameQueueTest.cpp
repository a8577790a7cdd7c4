// The frame index queue over synthetic indexes: appending, forward and
// backward reading, the four seek keys, the key-frame searches and cut ranges.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>

#include "FrameQueueFixture.h"

using namespace fqtest;
using qxplay::CFrameQueue;

namespace {

// Ten seconds' worth of GOPs of ten frames: keys 0, 10, ..., 70 over frames
// 0..79 dated kBaseTime + n / 25, so seconds 0 and 2 hold three key frames,
// second 1 two and second 3 none.
const std::string kTenFrameGops = "KPPPPPPPPP KPPPPPPPPP KPPPPPPPPP KPPPPPPPPP KPPPPPPPPP KPPPPPPPPP KPPPPPPPPP KPPPPPPPPP";

int PosOf(CFrameQueue& q, const __SF_AVINDEX_INFO& copy)
{
    for (unsigned i = 0; i < q.GetSize(); ++i)
        if (q.GetAt(i)->nFileOffset == copy.nFileOffset) return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST(FrameQueuePush, IndexStartsAtFirstKeyFrameAndCountersFollowLastVideoEntry)
{
    FakeOwner owner;
    CFrameQueue q(&owner);
    Fill(q, Layout("P a P K P a"));
    // Only K P a stay; the frame count still covers the frames dropped before K.
    ASSERT_EQ(q.GetSize(), 3u);
    EXPECT_TRUE(qxplay::CJudgeFrame::IsKeyFrame(&q.GetAt(0)->stFrameInfo));
    EXPECT_EQ(q.GetVideoFrames(), 4u);
    EXPECT_EQ(q.GetIVideoFrames(), 1u);
    EXPECT_EQ(q.GetVideoTimes(), 120u);
    EXPECT_EQ(q.GetAt(3), nullptr);

    // A pushed entry is a copy: the caller's record may be reused.
    __SF_AVINDEX_INFO e = *q.GetAt(1);
    e.nFileOffset = 777;
    q.PushBack(&e);
    e.nFileOffset = 888;
    EXPECT_EQ(q.GetAt(3)->nFileOffset, 777);
    q.PushBack(nullptr);
    EXPECT_EQ(q.GetSize(), 4u);
}

TEST(FrameQueueRead, ForwardWithoutSeekHandsOutEveryEntryInOrder)
{
    FakeOwner owner;
    CFrameQueue q(&owner);
    int mode = -1;
    EXPECT_EQ(q.Read(mode), nullptr);
    EXPECT_EQ(q.GetNextFrameType(), -1);

    Fill(q, Layout("K P a P d K"));
    EXPECT_EQ(q.GetNextFrameType(), SF_FRAME_TYPE_VIDEO);
    EXPECT_EQ(ReadAll(q), (Reads{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    EXPECT_EQ(q.Read(mode), nullptr);
    EXPECT_EQ(q.CheckSeekFlg(), 0);
}

// Entries 0..11 = K P a P P K P a P S P P (video frames 0..9, 40 ms apart,
// 1000 bytes each): every key lands on its target's key frame, skips to the
// latest sub-type-19 frame before the target, and hands out the frames before
// the target as decode only.
struct ForwardSeekCase {
    const char* name;
    SEEK_KEY key;
    long long value;
    Reads reads;
};

void PrintTo(const ForwardSeekCase& c, std::ostream* os) { *os << c.name; }

class FrameQueueForwardSeek : public testing::TestWithParam<ForwardSeekCase> {};

TEST_P(FrameQueueForwardSeek, LandsOnKeyFrameAndMarksTarget)
{
    const ForwardSeekCase& c = GetParam();
    FakeOwner owner;
    owner.size = 12 * kFrameBytes;
    CFrameQueue q(&owner);
    Fill(q, Layout("K P a P P K P a P S P P"));
    ASSERT_EQ(q.GetVideoFrames(), 10u);

    ASSERT_EQ(q.SetPosition(c.value, c.key), 1);
    EXPECT_EQ(owner.seeks, 1);
    EXPECT_EQ(q.CheckSeekFlg(), 1);
    EXPECT_EQ(ReadAll(q), c.reads);
    EXPECT_EQ(q.CheckSeekFlg(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FrameQueueForwardSeek,
    testing::Values(
        ForwardSeekCase{"FirstFrame", SEEK_KEY_FRAMENUM, 0, {{0, 2}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}}},
        ForwardSeekCase{"Frame3", SEEK_KEY_FRAMENUM, 3, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}}},
        ForwardSeekCase{"Frame5", SEEK_KEY_FRAMENUM, 5, {{5, 1}, {6, 2}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}}},
        ForwardSeekCase{"JumpToSubType19", SEEK_KEY_FRAMENUM, 8, {{5, 1}, {9, 1}, {10, 2}, {11, 0}}},
        ForwardSeekCase{"SubType19IsTarget", SEEK_KEY_FRAMENUM, 7, {{5, 1}, {9, 2}, {10, 0}, {11, 0}}},
        ForwardSeekCase{"OnePastLastFrame", SEEK_KEY_FRAMENUM, 10, {{5, 1}, {9, 1}, {10, 1}, {11, 2}}},
        ForwardSeekCase{"ExactMilliseconds", SEEK_KEY_TIME, 200, {{5, 1}, {6, 2}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}}},
        ForwardSeekCase{"MillisecondsBetweenFrames", SEEK_KEY_TIME, 210, {{5, 1}, {6, 1}, {7, 1}, {8, 2}, {9, 0}, {10, 0}, {11, 0}}},
        ForwardSeekCase{"ExactOffset", SEEK_KEY_FILEOFFSET, 6000, {{5, 1}, {6, 2}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}}},
        ForwardSeekCase{"OffsetOfAudioGoesToNextVideo", SEEK_KEY_FILEOFFSET, 7000, {{5, 1}, {6, 1}, {7, 1}, {8, 2}, {9, 0}, {10, 0}, {11, 0}}},
        ForwardSeekCase{"OffsetAtFileSize", SEEK_KEY_FILEOFFSET, 12000, {{5, 1}, {9, 1}, {10, 1}, {11, 2}}}),
    [](const testing::TestParamInfo<ForwardSeekCase>& info) { return std::string(info.param.name); });

TEST(FrameQueueSeek, RefusedSeeksAnswerZeroAndLeaveReadingAsItWas)
{
    FakeOwner owner;
    owner.size = 12 * kFrameBytes;
    CFrameQueue q(&owner);
    Fill(q, Layout("K P a P P K P a P S P P"));
    ASSERT_EQ(q.SetPosition(3, SEEK_KEY_FRAMENUM), 1);
    int mode = -1;
    ASSERT_NE(q.Read(mode), nullptr);  // entry 0, decode only

    const struct {
        SEEK_KEY key;
        long long value;
    } refused[] = {
        {SEEK_KEY_FRAMENUM, -1},  {SEEK_KEY_FRAMENUM, 11}, {SEEK_KEY_TIME, -1},
        {SEEK_KEY_TIME, 361},     {SEEK_KEY_FILEOFFSET, -1}, {SEEK_KEY_FILEOFFSET, 12001},
        {static_cast<SEEK_KEY>(0), 1}, {static_cast<SEEK_KEY>(5), 1},
        {SEEK_KEY_ABSTIME, kBaseTime - 1}, {SEEK_KEY_ABSTIME, kBaseTime + 1},
    };
    for (const auto& r : refused) EXPECT_EQ(q.SetPosition(r.value, r.key), 0) << r.key << " " << r.value;
    EXPECT_EQ(owner.seeks, 1);
    EXPECT_EQ(ReadAll(q, 4), (Reads{{1, 1}, {2, 1}, {3, 1}, {4, 2}}));

    // Without a file size no offset seek is possible.
    owner.size = 0;
    EXPECT_EQ(q.SetPosition(0, SEEK_KEY_FILEOFFSET), 0);

    // One entry: nothing to seek in, whatever the key.
    CFrameQueue single(&owner);
    Fill(single, Layout("K"));
    owner.size = kFrameBytes;
    for (SEEK_KEY key : {SEEK_KEY_FRAMENUM, SEEK_KEY_TIME, SEEK_KEY_ABSTIME, SEEK_KEY_FILEOFFSET})
        EXPECT_EQ(single.SetPosition(0, key), 0) << key;

    CFrameQueue empty(&owner);
    EXPECT_EQ(empty.SetPosition(0, SEEK_KEY_FRAMENUM), 0);
}

TEST(FrameQueueSeek, DateSeekStartsAtLastKeyFrameOfItsSecond)
{
    FakeOwner owner;
    CFrameQueue q(&owner);
    Fill(q, Layout(kTenFrameGops));

    struct {
        uint32_t seconds;
        int firstRead;
        int target;
    } cases[] = {
        {kBaseTime, 20, 20},      // three key frames in second 0: the map keeps the last
        {kBaseTime + 1, 40, 40},
        {kBaseTime + 3, 70, 75},  // no key frame dated 3: from second 2's key to the first frame of 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds - kBaseTime);
        ASSERT_EQ(q.SetPosition(c.seconds, SEEK_KEY_ABSTIME), 1);
        const Reads reads = ReadAll(q, static_cast<size_t>(c.target - c.firstRead + 1));
        ASSERT_FALSE(reads.empty());
        EXPECT_EQ(reads.front().first, c.firstRead);
        EXPECT_EQ(reads.back(), std::make_pair(c.target, 2));
    }
    EXPECT_EQ(q.SetPosition(kBaseTime - 1, SEEK_KEY_ABSTIME), 0);
    EXPECT_EQ(q.SetPosition(kBaseTime + 4, SEEK_KEY_ABSTIME), 0);
}

TEST(FrameQueueReverse, WorkedExampleSplitsGroupAtSubType19Frames)
{
    FakeOwner owner;
    CFrameQueue q(&owner);
    Fill(q, Layout("K P P S P P S P"));
    EXPECT_EQ(q.SetDirection(SF_PLAY_BACKWARD), 1);
    ASSERT_EQ(q.SetPosition(7, SEEK_KEY_FRAMENUM), 1);
    // The key frame is first only the reference of the jump (mode 1, over the
    // seek's 2), then each group is read forwards, the last group first.
    EXPECT_EQ(ReadAll(q), (Reads{{0, 1}, {6, 0}, {7, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 0}, {1, 0}, {2, 0}}));
    int mode = -1;
    EXPECT_EQ(q.Read(mode), nullptr);
    EXPECT_EQ(q.CheckSeekFlg(), 0);
}

TEST(FrameQueueReverse, GroupsComeLastFirstWithAudioInside)
{
    struct {
        const char* layout;
        long long frame;
        Reads reads;
    } cases[] = {
        {"K P P", 2, {{0, 2}, {1, 0}, {2, 0}}},
        {"K P a P K P a P", 5, {{4, 2}, {5, 0}, {6, 0}, {7, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"K P P K P P", 3, {{3, 2}, {0, 0}, {1, 0}, {2, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        FakeOwner owner;
        CFrameQueue q(&owner);
        Fill(q, Layout(c.layout));
        int mode = -1;
        q.SetDirection(SF_PLAY_BACKWARD);
        EXPECT_EQ(q.Read(mode), nullptr);  // reverse reading needs a seek first
        ASSERT_EQ(q.SetPosition(c.frame, SEEK_KEY_FRAMENUM), 1);
        EXPECT_EQ(ReadAll(q), c.reads);
        EXPECT_EQ(q.Read(mode), nullptr);
    }
}

TEST(FrameQueueReverse, ResetReturnsToForwardReadingFromStart)
{
    FakeOwner owner;
    CFrameQueue q(&owner);
    Fill(q, Layout("K P P K P P"));
    q.SetDirection(SF_PLAY_BACKWARD);
    ASSERT_EQ(q.SetPosition(4, SEEK_KEY_FRAMENUM), 1);
    ReadAll(q, 2);
    q.Reset();
    EXPECT_EQ(q.CheckSeekFlg(), 0);
    EXPECT_EQ(ReadAll(q), (Reads{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
}

TEST(FrameQueueKeyFrames, ByFrameNumberCountsOnlyUsableVideoFrames)
{
    FakeOwner owner;
    CFrameQueue q(&owner);
    // Usable video frames: 0 K, 1 P, (X damaged), 2 P, 3 I, 4 P, 5 P, 6 K, 7 P.
    Fill(q, Layout("K P X a P I P P K P"));
    ASSERT_EQ(q.GetVideoFrames(), 9u);

    struct {
        unsigned frame;
        int before;  // entry position, -1 refused
        int next;
    } cases[] = {
        {0, 0, 5}, {2, 0, 5}, {3, 5, 8}, {5, 5, 8}, {6, 8, 8}, {7, 8, 8},
        {8, -1, 8},   // within the frame count but past the usable frames
        {9, -1, -1},  // past the frame count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        __SF_AVINDEX_INFO e;
        EXPECT_EQ(q.GetKeyFramePos(c.frame, 1, e), c.before >= 0 ? 1 : 0);
        if (c.before >= 0) {
            EXPECT_EQ(PosOf(q, e), c.before);
        }
        EXPECT_EQ(q.GetNextKeyFramePos(c.frame, 1, e), c.next >= 0 ? 1 : 0);
        if (c.next >= 0) {
            EXPECT_EQ(PosOf(q, e), c.next);
        }
    }
    __SF_AVINDEX_INFO e;
    EXPECT_EQ(q.GetKeyFramePos(0, 3, e), 0);
    EXPECT_EQ(q.GetNextKeyFramePos(0, 0, e), 0);
}

TEST(FrameQueueKeyFrames, ByMillisecondsAndAtTheEnds)
{
    FakeOwner owner;
    __SF_AVINDEX_INFO e;
    {
        // 50 frames, 1960 ms: milliseconds scale by the whole seconds.
        CFrameQueue q(&owner);
        Fill(q, Layout("K" + std::string(24, 'P') + "K" + std::string(24, 'P')));
        ASSERT_EQ(q.GetKeyFramePos(500, 2, e), 1);
        EXPECT_EQ(PosOf(q, e), 0);
        ASSERT_EQ(q.GetNextKeyFramePos(500, 2, e), 1);
        EXPECT_EQ(PosOf(q, e), 25);
        ASSERT_EQ(q.GetKeyFramePos(600, 2, e), 1);
        EXPECT_EQ(PosOf(q, e), 25);
        EXPECT_EQ(q.GetKeyFramePos(1961, 2, e), 0);
    }
    {
        // Shorter than a second: no whole second to scale by.
        CFrameQueue q(&owner);
        Fill(q, Layout("K P P K P P"));
        ASSERT_EQ(q.GetKeyFramePos(150, 2, e), 1);
        EXPECT_EQ(PosOf(q, e), 3);
        ASSERT_EQ(q.GetKeyFramePos(0, 2, e), 1);
        EXPECT_EQ(PosOf(q, e), 0);
        // The last frame's group key frame, also as the "next" one.
        ASSERT_EQ(q.GetKeyFramePos(q.GetVideoFrames() - 1, 1, e), 1);
        EXPECT_EQ(PosOf(q, e), 3);
        ASSERT_EQ(q.GetNextKeyFramePos(q.GetVideoFrames() - 1, 1, e), 1);
        EXPECT_EQ(PosOf(q, e), 3);

        // Emptied, the counters remain but nothing is found.
        q.Clear();
        EXPECT_EQ(q.GetVideoFrames(), 6u);
        EXPECT_EQ(q.GetKeyFramePos(0, 1, e), 0);
        EXPECT_EQ(q.GetNextKeyFramePos(0, 1, e), 0);
    }
    CFrameQueue fresh(&owner);
    EXPECT_EQ(fresh.GetKeyFramePos(0, 1, e), 0);
    EXPECT_EQ(fresh.GetNextKeyFramePos(0, 1, e), 0);
}

TEST(FrameQueueKeyFrames, ByDateUseTheSecondsMap)
{
    FakeOwner owner;
    CFrameQueue q(&owner);
    Fill(q, Layout(kTenFrameGops));

    struct {
        uint32_t seconds;
        int atOrBefore;  // -1 refused
        int next;
        int indexInfo;
    } cases[] = {
        {kBaseTime - 1, -1, -1, -1},
        {kBaseTime, 20, 40, 20},
        {kBaseTime + 1, 40, 70, 40},
        {kBaseTime + 2, 70, 70, 70},
        {kBaseTime + 3, 70, 70, 70},  // last dated second, no key frame of its own
        {kBaseTime + 9, 70, 70, -1},  // after the last date
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.seconds - kBaseTime));
        __SF_AVINDEX_INFO e;
        EXPECT_EQ(q.GetKeyFramePosByAbsTime(c.seconds, e), c.atOrBefore >= 0 ? 1 : 0);
        if (c.atOrBefore >= 0) {
            EXPECT_EQ(PosOf(q, e), c.atOrBefore);
        }
        EXPECT_EQ(q.GetNextKeyFramePosByAbsTime(c.seconds, e), c.next >= 0 ? 1 : 0);
        if (c.next >= 0) {
            EXPECT_EQ(PosOf(q, e), c.next);
        }
        const __SF_AVINDEX_INFO* info = q.GetIndexInfo(c.seconds);
        EXPECT_EQ(info == nullptr ? -1 : PosOf(q, *info), c.indexInfo);
    }
}

TEST(FrameQueueKeyFrames, UndatedKeyFramesFileUnderLastValidSecond)
{
    FakeOwner owner;
    __SF_AVINDEX_INFO e;
    {
        std::vector<__SF_AVINDEX_INFO> v = Layout("K P K P");
        v[2].stFrameInfo.nYear = 0;  // no date: filed under the second before
        v[2].nTime = 0;
        CFrameQueue q(&owner);
        Fill(q, v);
        ASSERT_EQ(q.GetKeyFramePosByAbsTime(kBaseTime, e), 1);
        EXPECT_EQ(PosOf(q, e), 2);
    }
    {
        // No valid date at all: everything under second 0, which date seeks
        // and cut bounds never look up.
        CFrameQueue q(&owner);
        Fill(q, Layout("K P K P", true));
        ASSERT_EQ(q.GetKeyFramePosByAbsTime(0, e), 1);
        EXPECT_EQ(PosOf(q, e), 2);
        ASSERT_NE(q.GetIndexInfo(0), nullptr);
        EXPECT_EQ(q.SetPosition(0, SEEK_KEY_ABSTIME), 0);
        unsigned long long offset = 1, length = 1;
        ASSERT_EQ(q.GetCutFileRange(0, 0, offset, length), 1);
        EXPECT_EQ(offset, 0u);
        EXPECT_EQ(length, 4u * kFrameBytes);
    }
}

TEST(FrameQueueCut, ByteRangeRunsFromKeyFrameOfBeginToFirstFrameOfEnd)
{
    FakeOwner owner;
    CFrameQueue q(&owner);
    unsigned long long offset = 0, length = 0;
    EXPECT_EQ(q.GetCutFileRange(kBaseTime, kBaseTime + 1, offset, length), 0);
    Fill(q, Layout(kTenFrameGops));

    struct {
        uint32_t begin, end;
        int first, last;  // entry positions; last -1: refused
    } cases[] = {
        {kBaseTime + 1, kBaseTime + 2, 40, 70},
        {kBaseTime + 1, kBaseTime + 3, 40, 75},
        {kBaseTime - 5, kBaseTime + 1, 0, 40},
        {kBaseTime, kBaseTime + 9, 20, 70},  // end after the last second: up to the last key frame
        {kBaseTime + 2, kBaseTime, 70, -1},  // end before begin holds nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.begin - kBaseTime) << ".." << static_cast<int>(c.end - kBaseTime));
        offset = length = 12345;
        if (c.last < 0) {
            EXPECT_EQ(q.GetCutFileRange(c.begin, c.end, offset, length), 0);
            continue;
        }
        ASSERT_EQ(q.GetCutFileRange(c.begin, c.end, offset, length), 1);
        EXPECT_EQ(offset, static_cast<unsigned long long>(c.first) * kFrameBytes);
        EXPECT_EQ(length, static_cast<unsigned long long>(c.last - c.first + 1) * kFrameBytes);
    }
}

TEST(FrameQueueCut, RangeNeverEndsOnAnUnplacedDamagedFrame)
{
    // The file parser marks frames it could not place with offset -1 and
    // type 255; a cut must end on the next frame that has a place.
    std::vector<__SF_AVINDEX_INFO> v = Layout(kTenFrameGops);
    for (int i : {75, 79}) {
        v[i].nFileOffset = -1;
        v[i].stFrameInfo.nFrameType = 255;
        v[i].stFrameInfo.nFrameSubType = 255;
    }
    FakeOwner owner;
    CFrameQueue q(&owner);
    Fill(q, v);
    unsigned long long offset = 0, length = 0;
    ASSERT_EQ(q.GetCutFileRange(kBaseTime + 1, kBaseTime + 3, offset, length), 1);
    EXPECT_EQ(offset, 40u * kFrameBytes);
    EXPECT_EQ(length, (76u - 40 + 1) * kFrameBytes);
    // No second found for the end: the last placed entry.
    ASSERT_EQ(q.GetCutFileRange(1, 1, offset, length), 1);
    EXPECT_EQ(offset, 0u);
    EXPECT_EQ(length, 79u * kFrameBytes);
}

TEST(FrameQueueFind, FrameJustReadFromFileBecomesReadPosition)
{
    FakeOwner owner;
    CFrameQueue q(&owner);
    Fill(q, Layout("K P a P K P"));
    __SF_FRAME_INFO frame = q.GetAt(3)->stFrameInfo;

    struct {
        long long offset;
        float fraction;
        int seq;
        int found;   // answer
        int readAt;  // next read position, -1 none
    } cases[] = {
        {3000, 0.5f, 3, 1, 3},
        {1000, 0.9f, 3, 1, 1},   // below the guess
        {3500, 0.5f, 3, 1, 3},   // offsets moved (imported index): by sequence number
        {3500, 0.1f, 3, 1, 3},
        {3500, 0.5f, 99, 0, -1},
        {0, 1.0f, 3, 1, 5},      // guess outside the queue: the last entry
        {0, -0.5f, 3, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " " << c.fraction << " " << c.seq);
        q.Reset();
        frame.nFrameID = c.seq;
        EXPECT_EQ(q.SetPosition(c.offset, frame, c.fraction), c.found);
        if (c.readAt >= 0) {
            EXPECT_EQ(ReadAll(q, 1), (Reads{{c.readAt, 0}}));
        }
    }
    CFrameQueue empty(&owner);
    EXPECT_EQ(empty.SetPosition(0, frame, 0.5f), 1);
    int mode = -1;
    EXPECT_EQ(empty.Read(mode), nullptr);
}

TEST(FrameQueueClear, EmptiesIndexAndPendingSeekButKeepsCounters)
{
    FakeOwner owner;
    CFrameQueue q(&owner);
    Fill(q, Layout("K P P P P"));
    ASSERT_EQ(q.SetPosition(3, SEEK_KEY_FRAMENUM), 1);
    q.Clear();
    EXPECT_EQ(q.GetSize(), 0u);
    EXPECT_EQ(q.GetAt(0), nullptr);
    EXPECT_EQ(q.CheckSeekFlg(), 0);
    EXPECT_EQ(q.GetIVideoFrames(), 1u);
    EXPECT_EQ(q.GetVideoFrames(), 5u);

    // A new index starts again at its first key frame and reads plainly: the
    // old seek's target does not carry over.
    Fill(q, Layout("P K P"));
    EXPECT_EQ(q.GetIVideoFrames(), 2u);
    EXPECT_EQ(ReadAll(q), (Reads{{0, 0}, {1, 0}}));
}

TEST(FrameQueueThreads, ReadingAndSearchingWhileTheParserAppends)
{
    FakeOwner owner;
    CFrameQueue q(&owner);
    const std::vector<__SF_AVINDEX_INFO> all = Layout(std::string(20, 'K') + [] {
        std::string s;
        for (int i = 0; i < 400; ++i) s += "KPPaPPSPPd";
        return s;
    }());
    std::atomic<bool> done{false};
    std::thread pusher([&] {
        for (__SF_AVINDEX_INFO e : all) q.PushBack(&e);
        done = true;
    });
    // Entries handed out are dereferenced while the deque grows: the
    // sanitizers catch an entry that moved.
    volatile unsigned long long sink = 0;
    do {
        int mode = 0;
        if (const __SF_AVINDEX_INFO* e = q.Read(mode)) sink = sink + static_cast<unsigned long long>(e->nFileOffset);
        __SF_AVINDEX_INFO copy;
        q.GetKeyFramePos(q.GetVideoFrames() / 2, 1, copy);
        if (const __SF_AVINDEX_INFO* e = q.GetIndexInfo(kBaseTime + 1)) sink = sink + e->nTime;
        q.SetPosition(q.GetVideoFrames() / 3, SEEK_KEY_FRAMENUM);
    } while (!done);
    pusher.join();
    EXPECT_EQ(q.GetSize(), all.size());
    q.Reset();
    EXPECT_EQ(ReadAll(q, all.size() + 1).size(), all.size());
}

// Imported indexes come from callers: any field values must give answers,
// never a crash or an endless walk.
TEST(FrameQueueRobustness, ArbitraryEntriesAndRequests)
{
    std::mt19937 rng(20240611);
    auto any = [&rng](uint32_t below) { return static_cast<uint32_t>(rng() % below); };
    FakeOwner owner;
    CFrameQueue q(&owner);
    for (int i = 0; i < 3000; ++i) {
        __SF_AVINDEX_INFO e;
        std::memset(&e, 0, sizeof(e));
        const uint8_t types[] = {1, 1, 1, 2, 3, 255};
        e.stFrameInfo.nFrameType = types[any(6)];
        const uint8_t subs[] = {0, 1, 2, 8, 18, 19, 20, 255};
        e.stFrameInfo.nFrameSubType = subs[any(8)];
        e.stFrameInfo.nFrameValid = any(4) == 0 ? 5 : 0;
        e.stFrameInfo.nFrameID = static_cast<int32_t>(rng());
        e.stFrameInfo.nLength = rng();
        e.stFrameInfo.nYear = static_cast<uint16_t>(any(3));
        e.stFrameInfo.nMonth = static_cast<uint8_t>(any(14));
        e.stFrameInfo.nDay = static_cast<uint8_t>(any(33));
        e.nFileOffset = any(5) == 0 ? -1 : static_cast<int64_t>(rng()) * 3;
        e.nTime = any(4) == 0 ? rng() : kBaseTime + any(100);
        e.nVideoFrameNum = static_cast<int32_t>(any(3) == 0 ? rng() : any(5000));
        e.nFrameTime = static_cast<int32_t>(any(3) == 0 ? rng() : any(200000));
        q.PushBack(&e);
    }
    ASSERT_GT(q.GetSize(), 2900u);
    owner.size = static_cast<int64_t>(rng()) * 3;
    const SEEK_KEY keys[] = {SEEK_KEY_FRAMENUM, SEEK_KEY_TIME, SEEK_KEY_ABSTIME, SEEK_KEY_FILEOFFSET};
    for (int round = 0; round < 2000; ++round) {
        const uint32_t value = any(3) == 0 ? rng() : (any(2) ? kBaseTime + any(100) : any(200000));
        q.SetDirection(any(2) ? SF_PLAY_BACKWARD : SF_PLAY_FORWARD);
        q.SetPosition(static_cast<long long>(value) - any(2), keys[any(4)]);
        int mode = 0;
        for (int r = 0; r < 20; ++r) {
            const __SF_AVINDEX_INFO* e = q.Read(mode);
            if (e == nullptr) break;
            ASSERT_GE(mode, 0);
            ASSERT_LE(mode, 2);
        }
        __SF_AVINDEX_INFO copy;
        q.GetKeyFramePos(value, 1 + any(2), copy);
        q.GetNextKeyFramePos(value, 1 + any(2), copy);
        q.GetKeyFramePosByAbsTime(value, copy);
        q.GetNextKeyFramePosByAbsTime(value, copy);
        q.GetIndexInfo(value);
        unsigned long long offset = 0, length = 0;
        if (q.GetCutFileRange(value, value + any(50), offset, length) == 1) {
            ASSERT_LT(offset, 1ull << 63);
        }
        __SF_FRAME_INFO frame = q.GetAt(any(q.GetSize()))->stFrameInfo;
        q.SetPosition(static_cast<long long>(rng()), frame, static_cast<float>(any(1200)) / 1000.0f);
    }
}
