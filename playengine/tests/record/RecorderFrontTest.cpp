// The recorder front, the raw recorder, the segment names and the
// pre-record ring, on frames made by hand.
#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "record/PreRecord.h"
#include "record/Recorder.h"
#include "record/SegmentRecorder.h"

using namespace qxplay;
using namespace recordtest;

TEST(RecorderFront, RecordTypesGiveTheirOpenTypes)
{
    const std::string dir = TestDir("front_types");
    struct Case {
        int type, width, height, result, openType;
    } cases[] = {
        {0, 0, 0, 1, 0},   {1, 0, 0, 1, 1}, {1, 640, 0, 1, 1}, {1, 640, 480, 1, 4},
        {2, 0, 0, 1, 2},   {3, 0, 0, 1, 3}, {5, 0, 0, 0, -1},  {-1, 0, 0, 0, -1},
    };
    CRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 1000 + c.width);
        std::string path = dir + "/out_" + std::to_string(c.type) + ".bin";
        EXPECT_EQ(recorder.Open(c.type, &path[0], c.width, c.height, nullptr), c.result);
        EXPECT_EQ(recorder.GetOpenType(), c.openType);
    }
    EXPECT_EQ(recorder.Close(), 1);
    EXPECT_EQ(recorder.GetOpenType(), -1);
    unsigned char byte = 0;
    EXPECT_EQ(recorder.Write(&byte, 1), -1);
    EXPECT_EQ(recorder.Write(nullptr, nullptr, nullptr), -1);
    // A type whose file cannot be made answers 0 but stays open until closed.
    std::string bad = dir + "/missing/dir/x.bin";
    EXPECT_EQ(recorder.Open(0, &bad[0], 0, 0, nullptr), 0);
    EXPECT_EQ(recorder.GetOpenType(), 0);
}

TEST(RawRecorder, ReportsPositionsAndWaitsForAKeyFrame)
{
    const std::string dir = TestDir("raw");
    RecordingListener listener;
    CRecorder recorder;
    std::string path = dir + "/raw.bin";
    ASSERT_EQ(recorder.Open(0, &path[0], 0, 0, &listener), 1);
    Bytes p0(7, 0x10), k1(11, 0x20), p2(5, 0x30);
    __SF_FRAME_INFO early = Video(p0, false, 1), key = Video(k1, true, 2), next = Video(p2, false, 3);
    EXPECT_EQ(recorder.Write(&early, nullptr, nullptr), -1);  // before the first key frame
    EXPECT_EQ(recorder.Write(&key, nullptr, nullptr), 11);
    EXPECT_EQ(recorder.Write(&next, nullptr, nullptr), 5);
    unsigned char raw[3] = {1, 2, 3};
    EXPECT_EQ(recorder.Write(raw, 3), 3);  // raw bytes pass without a check
    // A second open closes the first file with everything in it.
    std::string second = dir + "/second.bin";
    ASSERT_EQ(recorder.Open(0, &second[0], 0, 0, nullptr), 1);
    EXPECT_EQ(listener.report.positions, (std::vector<long long>{0, 11, 16}));
    EXPECT_EQ(listener.report.lengths, (std::vector<int>{11, 5, 3}));
    Bytes expected = k1;
    expected.insert(expected.end(), p2.begin(), p2.end());
    expected.insert(expected.end(), raw, raw + 3);
    EXPECT_EQ(ReadAll(path), expected);
}

// A record-data report that stops its own recording: the writer lives until
// the write that reported returns, and later writes find no writer.
TEST(RawRecorder, AReportMayStopItsOwnRecording)
{
    const std::string dir = TestDir("raw_stop");
    CRecorder recorder;
    struct Stopper : RecordingListener {
        CRecorder* recorder = nullptr;
        int OnRecordDataCallBack(unsigned char* d, int n, long long p) override
        {
            RecordingListener::OnRecordDataCallBack(d, n, p);
            return recorder->Close();
        }
    } listener;
    listener.recorder = &recorder;
    std::string path = dir + "/stop.bin";
    ASSERT_EQ(recorder.Open(0, &path[0], 0, 0, &listener), 1);
    unsigned char raw[4] = {9, 8, 7, 6};
    EXPECT_EQ(recorder.Write(raw, 4), 4);
    EXPECT_EQ(recorder.GetOpenType(), -1);
    EXPECT_EQ(recorder.Write(raw, 4), -1);
    EXPECT_EQ(ReadAll(path), Bytes(raw, raw + 4));
}

TEST(SegmentRecorder, ContinuationNames)
{
    struct Case {
        const char* path;
        int n;
        const char* name;
    } cases[] = {
        {"rec/cam.kav", 1, "rec/cam.part_1.kav"},
        {"rec/cam.kav", 2, "rec/cam.part_2.kav"},
        {"rec/cam.bin", 1, "rec/cam.bin.part_1"},
        {"kav", 3, "kav.part_3"},
    };
    for (const Case& c : cases) {
        char out[CSegmentRecorder::kPathBuffer];
        ASSERT_TRUE(CSegmentRecorder::ContinuationName(c.path, c.n, out, sizeof out));
        EXPECT_STREQ(out, c.name);
    }
    // A name that would not fit is refused, never cut into another name.
    const std::string longPath(CSegmentRecorder::kPathBuffer - 5, 'a');
    char out[CSegmentRecorder::kPathBuffer];
    EXPECT_FALSE(CSegmentRecorder::ContinuationName(longPath.c_str(), 1, out, sizeof out));
    CSegmentRecorder recorder;
    std::string tooLong(CSegmentRecorder::kPathBuffer, 'b');
    EXPECT_EQ(recorder.Open(&tooLong[0], 0, 0, nullptr), 0);
    EXPECT_EQ(recorder.Open(nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(recorder.Write(nullptr, nullptr, nullptr), 1);
}

TEST(PreRecord, SlotCountsFollowTheSeconds)
{
    const std::string dir = TestDir("pre_slots");
    struct Case {
        unsigned seconds;
        int slots;
    } cases[] = {{0, 0}, {1, 1}, {10, 5}, {11, 6}, {200, 60}};
    for (const Case& c : cases) {
        CPreRecord pre(7);
        EXPECT_EQ(pre.SetPreRecordTime(c.seconds, dir.c_str()), 1);
        EXPECT_EQ(pre.GetSlotCount(), c.slots) << c.seconds;
    }
    EXPECT_TRUE(FileExists(dir + "/7_59.kav"));
    CPreRecord refused(7);
    EXPECT_EQ(refused.SetPreRecordTime(4, (dir + "/not/there").c_str()), 0);
    const std::string longDir(CPreRecord::kPathBuffer, 'd');
    EXPECT_EQ(refused.SetPreRecordTime(4, longDir.c_str()), 0);
}

// Three slots and key frames K1..K5: the ring holds the groups of K3, K4 and
// K5, copied oldest first; the recording resumes at the next key frame.
TEST(PreRecord, OpenCopiesTheLastGroupsThenResumesAtAKeyFrame)
{
    const std::string dir = TestDir("pre_ring");
    CPreRecord pre(3);
    ASSERT_EQ(pre.SetPreRecordTime(6, dir.c_str()), 1);
    std::vector<Bytes> groups;
    int seq = 1;
    Bytes early(4, 0xEE);
    __SF_FRAME_INFO before = Video(early, false, seq++);
    EXPECT_EQ(pre.Write(&before), 0);  // dropped before the first key frame
    for (int k = 1; k <= 5; ++k) {
        Bytes key(100 + k, static_cast<uint8_t>(k)), p(20 + k, static_cast<uint8_t>(0x80 + k));
        __SF_FRAME_INFO kf = Video(key, true, seq++), pf = Video(p, false, seq++);
        EXPECT_EQ(pre.Write(&kf), static_cast<int>(key.size()));
        EXPECT_EQ(pre.Write(&pf), static_cast<int>(p.size()));
        Bytes group = key;
        group.insert(group.end(), p.begin(), p.end());
        groups.push_back(group);
    }
    std::string target = dir + "/target.kav";
    ASSERT_EQ(pre.Open(&target[0]), 1);
    Bytes stray(9, 0x55), next(33, 0x66);
    __SF_FRAME_INFO strayFrame = Video(stray, false, seq++), nextKey = Video(next, true, seq++);
    EXPECT_EQ(pre.Write(&strayFrame), -1);  // the direct writes wait for a key frame
    EXPECT_EQ(pre.Write(&nextKey), 33);
    EXPECT_EQ(pre.Close(), 1);
    Bytes expected;
    for (int g = 2; g < 5; ++g) expected.insert(expected.end(), groups[g].begin(), groups[g].end());
    expected.insert(expected.end(), next.begin(), next.end());
    EXPECT_EQ(ReadAll(target), expected);
    EXPECT_TRUE(FileExists(dir + "/3_2.kav"));  // slot files stay
}
