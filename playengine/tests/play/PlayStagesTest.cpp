// Rules of the play road's stages: the frame-byte ring pool, the sequence
// checker, the A/V clock, the play timer's slots, AES and the key check.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <mutex>
#include <thread>
#include <vector>

#include "play/Aes.h"
#include "play/CheckFrame.h"
#include "play/FIFOMemPool.h"
#include "play/PlayGraph.h"
#include "play/PlaySync.h"
#include "play/PlayTimer.h"

using namespace qxplay;

namespace {

TEST(FifoMemPool, RingReleasesOldestOrNewestFirstAndWraps)
{
    CSignalFIFOMemPool ring;
    ASSERT_EQ(ring.Create(100), 1);
    unsigned char* a = ring.Alloc(40);
    unsigned char* b = ring.Alloc(40);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(ring.Alloc(40), nullptr);  // 20 left at the end, head at the base
    EXPECT_EQ(ring.Free(a, 40), 1);      // oldest first
    unsigned char* c = ring.Alloc(30);   // wraps to the base (30 < 40 before the head)
    EXPECT_EQ(c, a);
    EXPECT_EQ(ring.Free(c, 30), 1);      // newest first, before the wrap
    EXPECT_EQ(ring.Free(b, 40), 1);
    EXPECT_TRUE(ring.IsEmpty());
    unsigned char outside[8];
    EXPECT_EQ(ring.Free(outside, 8), 0);
}

TEST(FifoMemPool, BlocksGivenBackInAnyOrderAllReturn)
{
    // Orders of giving back five blocks, the last two after a wrap.
    const int orders[][5] = {{2, 0, 4, 1, 3}, {1, 3, 2, 4, 0}, {4, 2, 0, 3, 1}, {3, 4, 1, 0, 2}};
    for (const auto& order : orders) {
        CFIFOMemPool pool(100);
        unsigned char* blocks[5];
        blocks[0] = pool.Alloc(20);
        blocks[1] = pool.Alloc(20);
        blocks[2] = pool.Alloc(20);
        ASSERT_EQ(pool.Free(blocks[0], 20), 1);
        blocks[3] = pool.Alloc(30);  // 30 left at the end
        blocks[4] = pool.Alloc(15);  // wraps to the base
        for (unsigned char* b : blocks) ASSERT_NE(b, nullptr);
        ASSERT_EQ(pool.RingCount(), 1u);
        blocks[0] = pool.Alloc(4);   // behind the wrapped block
        ASSERT_NE(blocks[0], nullptr);
        const unsigned int sizes[5] = {4, 20, 20, 30, 15};
        EXPECT_EQ(pool.BytesInUse(), 89u);
        for (int i : order) EXPECT_EQ(pool.Free(blocks[i], sizes[i]), 1) << "block " << i;
        EXPECT_EQ(pool.BytesInUse(), 0u);
        // Emptied, the ring holds a block of nearly its size again.
        unsigned char* last = pool.Alloc(99);
        EXPECT_NE(last, nullptr);
        EXPECT_EQ(pool.RingCount(), 1u);
        // The rings go only once nothing is lent.
        EXPECT_FALSE(pool.ReleaseIfUnused());
        EXPECT_EQ(pool.BytesAllocated(), 100u);
        EXPECT_EQ(pool.Free(last, 99), 1);
        EXPECT_TRUE(pool.ReleaseIfUnused());
        EXPECT_EQ(pool.BytesAllocated(), 0u);
        EXPECT_NE(pool.Alloc(10), nullptr);
    }
    CSignalFIFOMemPool ring;
    ASSERT_EQ(ring.Create(64), 1);
    unsigned char* a = ring.Alloc(16);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(ring.Free(a + 16, 8), 0);  // not lent
}

TEST(FifoMemPool, FrameLargerThanEveryRingAddsARingOfTwiceItsSize)
{
    CFIFOMemPool pool(1000);
    ASSERT_NE(pool.Alloc(600), nullptr);
    ASSERT_NE(pool.Alloc(5000), nullptr);
    EXPECT_EQ(pool.RingCount(), 2u);
    EXPECT_EQ(pool.PoolSize(), 10000u);
    ASSERT_NE(pool.Alloc(200), nullptr);  // fits in the first ring again
    EXPECT_EQ(pool.RingCount(), 2u);
}

__SF_FRAME_INFO Video(int seq, int sub, int ref = 0)
{
    __SF_FRAME_INFO f;
    std::memset(&f, 0, sizeof f);
    f.nFrameType = SF_FRAME_TYPE_VIDEO;
    f.nFrameSubType = static_cast<uint8_t>(sub);
    f.nFrameID = seq;
    f.nRefFrameID = ref;
    f.nFrameRate = 25;
    return f;
}

TEST(CheckFrame, DependentFramesNeedTheirPredecessors)
{
    struct Step {
        __SF_FRAME_INFO frame;
        int expected;
    };
    const Step steps[] = {
        {Video(1, 1), -1},      // P before any key frame
        {Video(2, 0), 1},       // key frame
        {Video(3, 1), 1},
        {Video(5, 1), -1},      // gap: 4 lost
        {Video(6, 1), -1},      // still rejected until the next key frame
        {Video(7, 19, 2), 1},   // references the current key frame directly
        {Video(8, 19, 99), -1}, // references another key frame
        {Video(9, 8), 1},       // self-contained picture
        {Video(10, 1), 1},
    };
    CCheckFrame check;
    for (const Step& s : steps) {
        __SF_FRAME_INFO f = s.frame;
        EXPECT_EQ(check.CheckFrame(&f, 1), s.expected) << "frame " << f.nFrameID;
    }
    __SF_FRAME_INFO bad = Video(11, 1);
    bad.nFrameValid = 3;
    EXPECT_EQ(check.CheckFrame(&bad, 1), -1);
    EXPECT_EQ(check.CheckFrame(nullptr, 1), -1);
}

TEST(CheckFrame, DeltaAfterAGapBetweenReferenceFrames)
{
    CCheckFrame check;
    __SF_FRAME_INFO key = Video(10, 0);
    check.SetLastFrameSeq(&key, false);
    __SF_FRAME_INFO next = Video(14, 0);
    EXPECT_EQ(check.CalcDeltaFrameSeq(&next), 4);
    __SF_FRAME_INFO far = Video(10 + 8 * 25, 0);
    EXPECT_EQ(check.CalcDeltaFrameSeq(&far), 1);
}

std::atomic<int64_t> g_fakeTick{0};
int64_t FakeTick() { return g_fakeTick.load(); }

UNCOMPRESS_FRAME_INFO Picture(int stamp, int cost)
{
    UNCOMPRESS_FRAME_INFO r;
    std::memset(&r, 0, sizeof r);
    r.stIndex.stFrameInfo.nTimeStamp = static_cast<uint32_t>(stamp);
    r.nCostTime = cost;
    r.fSpeed = 1.0f;
    return r;
}

TEST(PlaySync, StampDistancesWrapAt65536)
{
    CPlaySync sync(101);
    sync.SetTickSource(&FakeTick);
    g_fakeTick = 1000000;
    int wait = 8000;
    UNCOMPRESS_FRAME_INFO first = Picture(65530, 40000);
    EXPECT_EQ(sync.NeedWaitVideo(&first, &wait), 0);  // the first picture is shown at once
    UNCOMPRESS_FRAME_INFO second = Picture(10, 40000);
    EXPECT_EQ(sync.NeedWaitVideo(&second, &wait), 1);
    EXPECT_EQ(sync.GetCostTime(), 16000);
    EXPECT_EQ(wait, 8000);  // 16 ms left, the smaller wait stays
    g_fakeTick += 16000;
    EXPECT_EQ(sync.NeedWaitVideo(&second, &wait), 0);
}

TEST(PlaySync, VideoDelayFollowsTheAudioClock)
{
    CPlaySync sync(101);
    sync.SetTickSource(&FakeTick);
    g_fakeTick = 5000000;
    sync.SetAudioPlayFlag(1);
    // Audio clock at stamp 1000 ms, video clock set 150 ms ahead of it.
    __SF_AUDIO_DECODE audio;
    std::memset(&audio, 0, sizeof audio);
    int skip = 0;
    EXPECT_EQ(sync.NeedWaitAudio(audio, 1000, 0, skip), 0);
    int wait = 8000;
    UNCOMPRESS_FRAME_INFO p = Picture(1150, 40000);
    EXPECT_EQ(sync.NeedWaitVideo(&p, &wait), 0);
    struct Case {
        int delay;
        int expected;
    };
    for (const Case& c : {Case{40000, 80000}, Case{120000, 270000}}) EXPECT_EQ(sync.ComputeVideoDelay(c.delay), c.expected);
}

// Records when (on the fake clock) each picture was handed to be shown.
struct FakeGraph : IPlayMethod {
    std::mutex lock;
    std::vector<std::pair<int64_t, int>> shown;  // tick, bThrow
    std::vector<int> ids;                        // the pictures' frame numbers
    int OnPlayVideo(DEC_OUTPUT_PARAM*, __SF_FRAME_INFO* frame, int bThrow) override
    {
        std::lock_guard<std::mutex> guard(lock);
        shown.emplace_back(g_fakeTick.load(), bThrow);
        ids.push_back(frame->nFrameID);
        return 1;
    }
    int OnPlayLastVideo(DEC_OUTPUT_PARAM*, __SF_FRAME_INFO*, int) override { return 1; }
    int OnPlayAudio(__SF_AUDIO_DECODE*, __SF_FRAME_INFO*, int) override { return 1; }
    int OnPlayFinished(__SF_PLAY_DIRECTION) override
    {
        ++finished;
        return 1;
    }
    std::atomic<int> finished{0};
    int GetRenderBufTime(__SF_AUDIO_DECODE*) override { return 0; }
    int ReleaseBuffer(DEC_OUTPUT_PARAM*, bool) override { return 1; }
    int GetAudioFrameNum() override { return 0; }
    std::atomic<int> sourceDelay{0}, liveLimit{0};
    int GetSourceDelayTime() override { return sourceDelay; }
    int GetLiveBufferLimit() override { return liveLimit; }
    size_t Count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return shown.size();
    }
    bool WaitCount(size_t n, int tries = 500)
    {
        for (int i = 0; i < tries && Count() < n; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Count() >= n;
    }
};

// VA sync on a fake clock: each picture is held for its own duration, and a
// late port handles every due picture in one tick, dropping all but the first
// and the last before the end of the data, which nothing would replace.
TEST(PlayMethod, VaSyncHoldsEachPictureForItsDuration)
{
    FakeGraph graph;
    CPlayMethod method(300, &graph);
    method.SetTickSource(&FakeTick);
    g_fakeTick = 1000000;
    method.SetStreamOpenMode(1);
    ASSERT_EQ(method.Start(), 1);
    DEC_OUTPUT_PARAM picture;
    std::memset(&picture, 0, sizeof picture);
    picture.nIsUseful = 2;  // shown as it is
    for (int i = 0; i < 5; ++i) {
        __SF_AVINDEX_INFO index;
        std::memset(&index, 0, sizeof index);
        index.stFrameInfo = Video(i + 1, i == 0 ? 0 : 1);
        ASSERT_EQ(method.AddVideoFrame(SF_PLAY_FORWARD, &picture, &index, 40000, 0), 1);
    }
    // Five pictures of 40 ms are queued; the first is due at once and may
    // already be out.
    const auto delay = method.GetDelayTime();
    EXPECT_TRUE(delay == 200000 || delay == 160000) << delay;
    // A worker tick that found the queue still empty moved the next check one
    // idle step (8 ms) on; the clock stands still until the test moves it.
    int64_t start = 1000000;
    if (!graph.WaitCount(1, 50)) {
        start += 8000;
        g_fakeTick = start;
        ASSERT_TRUE(graph.WaitCount(1));
    }
    g_fakeTick = start + 39999;
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(graph.Count(), 1u);
    g_fakeTick = start + 40000;
    ASSERT_TRUE(graph.WaitCount(2));
    g_fakeTick = start + 160000;  // three more pictures are due at once
    ASSERT_TRUE(graph.WaitCount(5));
    // Three more pictures and the end of the data, all due at once.
    for (int i = 5; i < 9; ++i) {
        __SF_AVINDEX_INFO index;
        std::memset(&index, 0, sizeof index);
        index.stFrameInfo = Video(i + 1, 1);
        ASSERT_EQ(method.AddVideoFrame(SF_PLAY_FORWARD, i < 8 ? &picture : nullptr, &index, 40000, i == 8), 1);
    }
    g_fakeTick = start + 400000;
    ASSERT_TRUE(graph.WaitCount(8));
    for (int i = 0; i < 500 && graph.finished == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    method.Stop();
    EXPECT_EQ(graph.finished.load(), 1);
    std::lock_guard<std::mutex> guard(graph.lock);
    ASSERT_EQ(graph.shown.size(), 8u);
    EXPECT_EQ(graph.shown[1].first, start + 40000);
    EXPECT_EQ(graph.shown[2].second, 0);
    EXPECT_EQ(graph.shown[3].second, 1);
    EXPECT_EQ(graph.shown[4].second, 1);
    EXPECT_EQ(graph.shown[5].second, 0);
    EXPECT_EQ(graph.shown[6].second, 1);
    EXPECT_EQ(graph.shown[7].second, 0) << "the last picture is shown";
}

// Queues `count` pictures of 40 ms numbered from `first` on.
void QueuePictures(CPlayMethod& method, int first, int count)
{
    DEC_OUTPUT_PARAM picture;
    std::memset(&picture, 0, sizeof picture);
    picture.nIsUseful = 2;  // shown as it is, no pool buffer
    for (int i = first; i < first + count; ++i) {
        __SF_AVINDEX_INFO index;
        std::memset(&index, 0, sizeof index);
        index.stFrameInfo = Video(i, i == first ? 0 : 1);
        ASSERT_EQ(method.AddVideoFrame(SF_PLAY_FORWARD, &picture, &index, 40000, 0), 1);
    }
}

// A live port (real-time stream, VA sync) on a fake clock with the default
// live buffer of 1.92 s. After a first picture, more come while the render
// tick is late. Bunched ones, all due at once, are every one shown, in
// order, at that moment: none thrown and none pushed later. Pictures piled
// up beyond the buffer (a feed that stalled, then delivered everything at
// once, part of it still in the stream source) are thrown from the oldest on
// until what remains fits the buffer; the rest are shown in order.
TEST(PlayMethod, LiveShowsBunchedPicturesAndThrowsOnlyWhatOutlivesTheBuffer)
{
    struct Case {
        const char* name;
        int pictures;     // behind the first, queued at once, 40 ms each
        int sourceDelay;  // µs still in the stream source
        int thrown;       // the oldest of them
    } cases[] = {
        {"a late tick with a burst behind it", 4, 0, 0},
        {"3.4 s buffered after a stall", 75, 400000, 37},  // (75 x 40 + 400 - 1920) / 40, rounded up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGraph graph;
        graph.liveLimit = 1920000;
        CPlayMethod method(301, &graph);
        method.SetTickSource(&FakeTick);
        int64_t start = 1000000;
        g_fakeTick = start;
        method.SetStreamOpenMode(0);
        ASSERT_EQ(method.Start(), 1);
        QueuePictures(method, 1, 1);
        if (!graph.WaitCount(1, 50)) {  // a tick found the queue empty first
            start += 8000;
            g_fakeTick = start;
            ASSERT_TRUE(graph.WaitCount(1));
        }
        ASSERT_EQ(method.Pause(1), 1);  // nothing is played while they are queued
        QueuePictures(method, 2, c.pictures);
        graph.sourceDelay = c.sourceDelay;
        const int64_t late = start + 200000;  // the whole burst is due
        g_fakeTick = late;
        ASSERT_EQ(method.Pause(0), 1);
        // The burst comes out whole while the clock stands; after a stall the
        // excess goes at once and the rest follow as the clock moves on.
        ASSERT_TRUE(graph.WaitCount(1 + size_t(c.thrown ? c.thrown + 1 : c.pictures)));
        for (int64_t t = late; graph.Count() < size_t(1 + c.pictures) && t < late + 10000000; t += 400000) {
            g_fakeTick = t;
            for (size_t seen = 0; seen != graph.Count();) {
                seen = graph.Count();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        method.Stop();
        std::lock_guard<std::mutex> guard(graph.lock);
        ASSERT_EQ(graph.ids.size(), size_t(1 + c.pictures));
        for (int i = 1; i <= c.pictures; ++i) {
            EXPECT_EQ(graph.ids[i], i + 1) << "in order";
            EXPECT_EQ(graph.shown[i].second, i <= c.thrown ? 1 : 0) << "picture " << i + 1;
        }
        if (c.thrown == 0) {
            for (int i = 1; i <= c.pictures; ++i) EXPECT_EQ(graph.shown[i].first, late) << "caught up at once";
        }
    }
}

// Real-time speed steering after each shown picture.
TEST(PlayGraph, RealTimeSpeedFollowsTheBufferedDelay)
{
    CPlayGraph graph(453);
    ASSERT_EQ(graph.OpenStream(1 << 20), 1);
    ASSERT_EQ(graph.Play(reinterpret_cast<void*>(-1)), 1);
    ASSERT_EQ(graph.Pause(1), 1);  // keeps the queued pictures where they are
    for (int i = 0; i < 15; ++i) {
        __SF_AVINDEX_INFO index;
        std::memset(&index, 0, sizeof index);
        index.stFrameInfo = Video(i + 1, 1);
        graph.PlayMethod().AddVideoFrame(SF_PLAY_FORWARD, nullptr, &index, 20000, 0);
    }
    graph.SetCurrentFrameRate(25, 0.0f);
    graph.ChangeRealStreamPlaySpeed();  // 300 ms buffered, above the fast time of 240 ms
    EXPECT_FLOAT_EQ(graph.GetPlaySpeed(), 1.2f);
    EXPECT_EQ(graph.GetFailedTime(), 1920000);
    graph.PlayMethod().Clear();
    ASSERT_EQ(graph.SetPlayMethod(120, 100, 240, 1920), 1);
    graph.ChangeRealStreamPlaySpeed();  // nothing buffered, below the slow time
    EXPECT_FLOAT_EQ(graph.GetPlaySpeed(), 0.8f);
    graph.Stop();
    graph.CloseStream();
}

struct CountingTimer : IPlayTimer {
    int OnTime() override { return ++ticks, 1; }
    int AudioOnTime() override { return 1; }
    std::atomic<int> ticks{0};
};

// Workers sleep through ticks whose share of the slots is empty; an object
// keeps being ticked wherever its slot lies, also one registered while they
// sleep, and no longer once it is gone.
TEST(PlayTimer, EveryRegisteredObjectIsTickedWhereverItsSlotIs)
{
    CPlayTimer* timer = CPlayTimer::Instance();
    ASSERT_NE(timer, nullptr);
    std::vector<CountingTimer> fillers(300);
    for (auto& filler : fillers) ASSERT_GE(timer->Create(&filler), 0);
    CountingTimer first, late;
    ASSERT_EQ(timer->Create(&first), 300);
    for (int i = 0; i < 300; ++i) ASSERT_EQ(timer->Destory(i), 1);  // slots 0-299 empty again
    const auto ticked = [](CountingTimer& object, int beyond) {
        for (int i = 0; i < 500 && object.ticks <= beyond; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return object.ticks > beyond;
    };
    EXPECT_TRUE(ticked(first, 10));
    // Long enough for every worker's cursor to pass every place (when the
    // workers' shares do not divide the slots evenly, some slot lies past
    // a whole round of shares from some cursor).
    for (int second = 0; second < 3; ++second) {
        const int before = first.ticks;
        std::this_thread::sleep_for(std::chrono::seconds(1));
        EXPECT_GT(first.ticks, before + 10) << "still ticked after " << second + 1 << " s";
    }
    ASSERT_EQ(timer->Create(&late), 0);
    EXPECT_TRUE(ticked(late, 10));
    EXPECT_TRUE(ticked(first, first.ticks + 10));
    EXPECT_EQ(timer->Destory(0), 1);
    EXPECT_EQ(timer->Destory(300), 1);
    const int after = late.ticks;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(late.ticks, after);
    EXPECT_EQ(timer->RenderWorkerCount(), 0);
}

TEST(PlayTimer, SlotsAreHandedOutLowestFirstUpTo512)
{
    CPlayTimer* timer = CPlayTimer::Instance();
    ASSERT_NE(timer, nullptr);
    std::vector<CountingTimer> objects(513);
    std::vector<int> slots;
    for (int i = 0; i < 512; ++i) slots.push_back(timer->Create(&objects[i]));
    for (int i = 0; i < 512; ++i) ASSERT_EQ(slots[i], i);
    EXPECT_EQ(timer->Create(&objects[512]), -1);
    EXPECT_EQ(timer->Destory(7), 1);
    EXPECT_EQ(timer->Destory(7), -1);
    EXPECT_EQ(timer->Create(&objects[512]), 7);
    EXPECT_EQ(timer->Destory(512), -1);
    EXPECT_EQ(timer->Destory(-1), -1);
    EXPECT_EQ(timer->Create(nullptr), -1);
    for (int i = 0; i < 512; ++i) EXPECT_EQ(timer->Destory(i), 1);
    EXPECT_EQ(timer->RenderWorkerCount(), 0);  // workers end with the last registration
}

TEST(Aes, Fips197AppendixC1)
{
    unsigned char key[16], plain[16];
    for (int i = 0; i < 16; ++i) {
        key[i] = static_cast<unsigned char>(i);
        plain[i] = static_cast<unsigned char>(i * 0x11);
    }
    const unsigned char cipher[16] = {0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30,
                                      0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a};
    aes_ctx_t* ctx = aes_alloc_ctx(key, 16);
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(aes_rounds(ctx), 10);
    unsigned char block[16];
    std::memcpy(block, cipher, 16);
    aes_decrypt(ctx, block, block);  // in place
    EXPECT_EQ(std::memcmp(block, plain, 16), 0);
    aes_free_ctx(ctx);
    for (unsigned int len : {0u, 8u, 15u, 17u, 64u}) EXPECT_EQ(aes_alloc_ctx(key, len), nullptr) << len;
}

TEST(FrameProtection, KeyLengthsAndWholeBlockDecryption)
{
    CPlayGraph graph(450);
    unsigned char key[32];
    for (int i = 0; i < 32; ++i) key[i] = static_cast<unsigned char>(0xA0 + i);
    EXPECT_EQ(graph.SetSecurityKey(key, 24), 0);  // not a power of two
    EXPECT_EQ(graph.SetSecurityKey(key, 8), 0);   // allowed length, but no AES key
    __SF_FRAME_INFO frame = Video(1, 0);
    frame.nEncryptType = 1;
    frame.nEncryptLen = 40;
    std::vector<unsigned char> body(48);
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<unsigned char>(i);
    frame.pContent = body.data();
    frame.nFrameBodyLength = static_cast<uint32_t>(body.size());
    EXPECT_EQ(graph.ProcessAes(&frame), -1);  // no usable key

    ASSERT_EQ(graph.SetSecurityKey(key, 16), 1);
    std::vector<unsigned char> expected = body;
    aes_ctx_t* ctx = aes_alloc_ctx(key, 16);
    for (int b = 0; b < 2; ++b) aes_decrypt(ctx, expected.data() + 16 * b, expected.data() + 16 * b);
    aes_free_ctx(ctx);
    const std::vector<unsigned char> handedIn = body;
    EXPECT_EQ(graph.ProcessAes(&frame), 1);
    // Two blocks deciphered, the last 8 encrypted bytes left.
    EXPECT_EQ(std::vector<unsigned char>(frame.pContent, frame.pContent + body.size()), expected);
    EXPECT_EQ(body, handedIn);

    frame.nKeyCheckCRC = 0x12345678;  // a check value that does not match the key
    EXPECT_EQ(graph.ProcessAes(&frame), -2);

    // The producers' check: CRC-32 of the key's upper-case MD5, "QXAV" and the
    // frame's two salt bytes (the converter checks the same text).
    unsigned char digest[16];
    EVP_Digest(key, 16, digest, nullptr, EVP_md5(), nullptr);
    std::string text;
    char hex[3];
    for (unsigned char d : digest) text += (std::snprintf(hex, sizeof hex, "%02X", d), hex);
    text += "QXAV";
    text += '\x5A';
    text += '\xC3';
    frame.byKeyCheckSalt[0] = 0x5A;
    frame.byKeyCheckSalt[1] = 0xC3;
    frame.nKeyCheckCRC = static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(text.data()), 38));
    EXPECT_EQ(graph.ProcessAes(&frame), 1);
}

// A frame read back from a file may lie in the parser's kept copy of the
// file, where each later reader of that frame finds the same bytes. Each
// consumer gets the frame deciphered once; the bytes handed in stay as
// they were, and the header keeps its place before the body.
TEST(FrameProtection, EachConsumerOfAFrameGetsItDecipheredOnce)
{
    unsigned char key[16];
    for (int i = 0; i < 16; ++i) key[i] = static_cast<unsigned char>(0x51 * i);
    std::vector<unsigned char> plain(40);
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<unsigned char>(3 * i + 1);
    // The first two blocks enciphered by openssl, the 8-byte tail in clear.
    std::vector<unsigned char> source = {'H', 'E', 'A', 'D', 0, 1, 2, 3};
    std::vector<unsigned char> cipher(32);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int written = 0;
    ASSERT_EQ(EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key, nullptr), 1);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    ASSERT_EQ(EVP_EncryptUpdate(ctx, cipher.data(), &written, plain.data(), 32), 1);
    EVP_CIPHER_CTX_free(ctx);
    ASSERT_EQ(written, 32);
    source.insert(source.end(), cipher.begin(), cipher.end());
    source.insert(source.end(), plain.begin() + 32, plain.end());
    const std::vector<unsigned char> handedIn = source;

    CPlayGraph graph(452);
    ASSERT_EQ(graph.SetSecurityKey(key, 16), 1);
    for (int consumer = 0; consumer < 2; ++consumer) {
        __SF_FRAME_INFO frame = Video(1, 0);
        frame.nEncryptType = 1;
        frame.nEncryptLen = 32;
        frame.pHeader = source.data();
        frame.nLength = static_cast<uint32_t>(source.size());
        frame.pContent = source.data() + 8;
        frame.nFrameBodyLength = static_cast<uint32_t>(plain.size());
        ASSERT_EQ(graph.ProcessAes(&frame), 1) << consumer;
        EXPECT_EQ(std::vector<unsigned char>(frame.pContent, frame.pContent + plain.size()), plain) << consumer;
        EXPECT_EQ(frame.pContent - frame.pHeader, 8) << consumer;
        EXPECT_EQ(std::vector<unsigned char>(frame.pHeader, frame.pHeader + 8),
                  std::vector<unsigned char>(handedIn.begin(), handedIn.begin() + 8));
    }
    EXPECT_EQ(source, handedIn);
}

struct ThrowCase {
    int width, height, subType, seq;
    float speed;
    int rate;
    int expected;  // 1 thrown, -1 kept
};

TEST(FrameThrowing, LargePictureAdjustmentFollowsTheSpeedTable)
{
    const ThrowCase cases[] = {
        {2560, 1440, 1, 5, 4.0f, 25, 1},    // 4 > 2.01 and 100 > 60
        {2560, 1440, 0, 5, 4.0f, 25, -1},   // key frames survive
        {2560, 1440, 1, 5, 2.0f, 25, -1},
        {1920, 1080, 1, 5, 4.0f, 25, -1},   // middle band: 4 <= 4.01
        {2560, 1440, 8, 10, 8.0f, 30, -1},  // multiple of 240 / 50 + 1 = 5
        {2560, 1440, 8, 11, 8.0f, 30, 1},
        {640, 480, 8, 11, 8.0f, 30, -1},    // 8 <= 8.01
    };
    for (const ThrowCase& c : cases) {
        CPlayGraph graph(451);
        ASSERT_EQ(graph.SetStreamOpenMode(1), 1);
        graph.SetLargePicAdjustment(1);
        ASSERT_EQ(graph.SetPlaySpeed(c.speed), 1);
        graph.SetCurrentFrameRate(c.rate, 0.0f);
        __SF_FRAME_INFO last = Video(9, 0);
        graph.FrameChecker().SetLastFrameSeq(&last, false);
        __SF_FRAME_INFO f = Video(c.seq, c.subType);
        f.nWidth = static_cast<uint16_t>(c.width);
        f.nHeight = static_cast<uint16_t>(c.height);
        EXPECT_EQ(graph.ThrowFrame(SF_PLAY_FORWARD, &f), c.expected)
            << c.width << "x" << c.height << " sub " << c.subType << " speed " << c.speed;
    }
}

TEST(FramePath, FramesWithoutRateAreTimedAt25)
{
    CPlayGraph graph(452);
    __SF_FRAME_INFO f = Video(1, 0);
    f.nFrameRate = 0;
    EXPECT_EQ(graph.GetFrameCostTime(&f), 40000);
    EXPECT_EQ(f.nFrameRate, 25);
    f.fFrameRate = 30000.0f / 1001.0f;
    EXPECT_EQ(graph.GetFrameCostTime(&f), 33366);
}

}  // namespace
