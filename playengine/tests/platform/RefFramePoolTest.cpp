// The reference-frame pool: buffer geometry, lending rules and growth under
// need, alone and as the play method drives it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "RefFramePool.h"
#include "play/PlayMethod.h"

using namespace qxplay;

namespace {

int BuffersWithMemory(const CRefFramePool& pool)
{
    int n = 0;
    for (int i = 0; i < CRefFramePool::FRAME_COUNT; ++i) n += pool.Frame(i).pY != nullptr;
    return n;
}

// A decoder holds a buffer while it keeps the picture as a reference.
void Hold(DEC_REF_FRAME* f) { *f->pState = DEC_STATE_HELD; }
void LetGo(DEC_REF_FRAME* f) { *f->pState = DEC_STATE_RELEASED; }

}  // namespace

TEST(RefFramePool, LifecycleAndRefusals)
{
    CRefFramePool pool;
    EXPECT_EQ(pool.GetRefFrame(nullptr, 1), nullptr);  // not set up
    EXPECT_EQ(pool.Create(), 1);
    EXPECT_EQ(pool.Create(), -1);
    EXPECT_EQ(pool.IsRightWidthHeight(), 0);
    for (auto size : {std::pair<int, int>{0, 10}, {10, 0}, {-5, 10}}) EXPECT_EQ(pool.Reset(size.first, size.second), -1);
    EXPECT_EQ(pool.IsRightWidthHeight(), 0);
    EXPECT_EQ(pool.MarkBuffer(0, 1), -1);  // record 0 is never lent
    EXPECT_EQ(pool.MarkBuffer(CRefFramePool::INITIAL_IN_USE, 1), -1);
    EXPECT_EQ(pool.MarkBuffer(1, 0), -1);  // nothing to give back
    EXPECT_EQ(pool.MarkBuffer(1, 1), 1);
    EXPECT_EQ(pool.MarkBuffer(1, 0), 1);
    pool.Destroy();
    EXPECT_EQ(pool.RecordsInUse(), 0);
    EXPECT_EQ(pool.Create(), 1);  // again after Destroy
}

// A stream's frame may say any size up to 65535 x 65535: past the largest
// picture a buffer is made for, the size is refused and the one before stays,
// so no buffer of gigabytes is asked for.
TEST(RefFramePool, PicturesPastTheLargestAreRefused)
{
    CRefFramePool pool;
    ASSERT_EQ(pool.Create(), 1);
    ASSERT_EQ(pool.Reset(64, 48), 1);
    struct Case {
        int width, height, result;
    };
    for (const Case& c : {Case{7680, 4320, 1}, Case{8192, 4608, 1}, Case{8192, 4609, -1}, Case{65535, 65535, -1},
                          Case{65535, 1, 1}, Case{65535, 577, -1}}) {
        EXPECT_EQ(pool.Reset(64, 48), 1);
        EXPECT_EQ(pool.Reset(c.width, c.height), c.result) << c.width << "x" << c.height;
        EXPECT_EQ(pool.PoolWidth(), c.result == 1 ? (c.width + 15) / 16 * 16 : 64) << c.width << "x" << c.height;
    }
    ASSERT_EQ(pool.Reset(64, 48), 1);
    EXPECT_EQ(pool.Reset(65535, 65535), -1);
    DEC_REF_FRAME* f = pool.GetRefFrame(nullptr, 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->nWidthY, 64 + 32);
}

// A 1080p picture: frame size 1920 x 1120, one 64-byte aligned block per
// buffer with the planes at their offsets and the size before the heap address.
TEST(RefFramePool, BufferGeometryFor1080p)
{
    CRefFramePool pool;
    ASSERT_EQ(pool.Create(), 1);
    ASSERT_EQ(pool.Reset(1920, 1080), 1);
    EXPECT_EQ(pool.PoolWidth(), 1920);
    EXPECT_EQ(pool.PoolHeight(), 1120);
    DEC_REF_FRAME* f = pool.GetRefFrame(nullptr, 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->index, 1);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(f->pY) % 64, 0u);
    const size_t luma = 2080u * 1280u, chroma = 1040u * 640u;
    EXPECT_EQ(f->pU, f->pY + luma);
    EXPECT_EQ(f->pV, f->pU + chroma);
    uint32_t stored = 0;
    std::memcpy(&stored, f->pY - 12, 4);
    EXPECT_EQ(stored, luma + 2 * chroma + 128);
    EXPECT_EQ(f->nWidthY, 1952);
    EXPECT_EQ(f->nWidthU, 992);
    EXPECT_EQ(f->nHeightY, 1152);
    EXPECT_EQ(f->nHeightV, 592);
    f->pV[chroma + 127] = 1;  // the last byte belongs to the block (ASan checks it)
    // Lent again at the same size: the same memory.
    unsigned char* y = f->pY;
    LetGo(f);
    EXPECT_EQ(pool.GetRefFrame(nullptr, 1)->pY, y);
    // A new size frees every buffer in service; the next loan is re-made.
    ASSERT_EQ(pool.Reset(352, 288), 1);
    DEC_REF_FRAME* small = pool.GetRefFrame(nullptr, 1);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->index, 1);
    EXPECT_EQ(small->nWidthY, 352 + 32);
    // sized 0: memory is not looked at.
    LetGo(small);
    EXPECT_EQ(pool.Reset(1920, 1080), 1);
    EXPECT_EQ(pool.GetRefFrame(nullptr, 0)->nWidthY, 352 + 32);
}

TEST(RefFramePool, AvoidedPictureIsNotLent)
{
    CRefFramePool pool;
    ASSERT_EQ(pool.Create(), 1);
    ASSERT_EQ(pool.Reset(64, 64), 1);
    DEC_REF_FRAME* first = pool.GetRefFrame(nullptr, 1);
    ASSERT_NE(first, nullptr);
    LetGo(first);
    DEC_REF_FRAME* other = pool.GetRefFrame(first->pY, 1);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
}

// A stream whose decoder keeps one reference and gives each picture back after
// the next one: the pool never grows past its first buffers, so a 1080p port
// keeps a few megabytes instead of 26 buffers.
TEST(RefFramePool, FewReferencesKeepThePoolSmall)
{
    CRefFramePool pool;
    ASSERT_EQ(pool.Create(), 1);
    ASSERT_EQ(pool.Reset(1920, 1080), 1);
    DEC_REF_FRAME* previous = nullptr;
    for (int i = 0; i < 200; ++i) {
        DEC_REF_FRAME* f = pool.GetRefFrame(nullptr, 1);
        ASSERT_NE(f, nullptr) << i;
        Hold(f);
        if (previous) LetGo(previous);
        previous = f;
    }
    EXPECT_EQ(pool.RecordsInUse(), CRefFramePool::INITIAL_IN_USE);
    EXPECT_LE(BuffersWithMemory(pool), 2);
}

// A decoder that holds every picture (many references): each request that
// finds nothing free adds one buffer and gets it, up to the 25 lendable ones.
TEST(RefFramePool, HeldBuffersMakeThePoolGrowOneAtATime)
{
    CRefFramePool pool;
    ASSERT_EQ(pool.Create(), 1);
    ASSERT_EQ(pool.Reset(64, 64), 1);
    std::vector<DEC_REF_FRAME*> held;
    for (int i = 0; i < CRefFramePool::FRAME_COUNT - 1; ++i) {
        DEC_REF_FRAME* f = pool.GetRefFrame(nullptr, 1);
        ASSERT_NE(f, nullptr) << i;
        Hold(f);
        held.push_back(f);
        EXPECT_EQ(pool.RecordsInUse(), i < 3 ? 4 : i + 2) << i;
    }
    EXPECT_EQ(pool.GetRefFrame(nullptr, 1), nullptr);
    EXPECT_EQ(pool.RecordsInUse(), CRefFramePool::FRAME_COUNT);
    LetGo(held[10]);
    EXPECT_EQ(pool.GetRefFrame(nullptr, 1), held[10]);
}

// Pictures waiting in the play queue keep their buffers without the decoder
// holding them. Growth stops once enough buffers are out of the decoder's
// hands: 2 in VA sync, 12 in time sync or fast play (many pictures are shown
// per tick of the play timer), one more when a picture is avoided.
TEST(RefFramePool, SyncTypeSetsHowManyQueuedPicturesAddBuffers)
{
    struct Case {
        int syncType;
        bool fast;
        bool avoid;
        int lent;  // loans before the pool answers null
    };
    for (const Case& c : {Case{0, false, false, 3}, Case{1, false, false, 12}, Case{1, false, true, 13},
                          Case{0, false, true, 3}, Case{0, true, false, 12}}) {
        SCOPED_TRACE(testing::Message() << "sync " << c.syncType << " fast " << c.fast << " avoid " << c.avoid);
        CRefFramePool pool;
        ASSERT_EQ(pool.Create(), 1);
        ASSERT_EQ(pool.Reset(64, 64), 1);
        pool.SetSyncType(c.syncType);
        pool.SetFastPlay(c.fast);
        unsigned char unrelated = 0;
        unsigned char* avoid = c.avoid ? &unrelated : nullptr;
        int lent = 0;
        while (DEC_REF_FRAME* f = pool.GetRefFrame(avoid, 1)) {
            ASSERT_LT(lent, CRefFramePool::FRAME_COUNT);
            LetGo(f);                                  // the decoder is done with it
            ASSERT_EQ(pool.MarkBuffer(f->index, 1), 1);  // but a picture is queued in it
            ++lent;
        }
        EXPECT_EQ(lent, c.lent);
        EXPECT_EQ(pool.RecordsInUse(), c.lent + 1);
        // Showing one queued picture frees its buffer for the next request.
        ASSERT_EQ(pool.MarkBuffer(1, 0), 1);
        DEC_REF_FRAME* again = pool.GetRefFrame(avoid, 1);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->index, 1);
    }
}

// A decoder with its own picture memory that finds nothing free opens the
// pool to 16 records, and the count is never lowered again.
TEST(RefFramePool, UnsizedRequestsOpenSixteenRecords)
{
    CRefFramePool pool;
    ASSERT_EQ(pool.Create(), 1);
    ASSERT_EQ(pool.Reset(64, 64), 1);
    std::vector<DEC_REF_FRAME*> held;
    while (DEC_REF_FRAME* f = pool.GetRefFrame(nullptr, 1)) {
        Hold(f);
        held.push_back(f);
        if (held.size() == 20) break;
    }
    ASSERT_EQ(pool.RecordsInUse(), 21);
    LetGo(held[0]);
    ASSERT_NE(pool.GetRefFrame(nullptr, 0), nullptr);
    Hold(held[0]);
    EXPECT_EQ(pool.GetRefFrame(nullptr, 0), nullptr);
    EXPECT_EQ(pool.RecordsInUse(), 21);

    CRefFramePool fresh;
    ASSERT_EQ(fresh.Create(), 1);
    for (int i = 0; i < 3; ++i) Hold(fresh.GetRefFrame(nullptr, 0));
    EXPECT_EQ(fresh.GetRefFrame(nullptr, 0), nullptr);
    EXPECT_EQ(fresh.RecordsInUse(), CRefFramePool::SIZED_FAILURE_IN_USE);
}

namespace {

struct SilentGraph : IPlayMethod {
    int OnPlayVideo(DEC_OUTPUT_PARAM*, __SF_FRAME_INFO*, int) override { return 1; }
    int OnPlayLastVideo(DEC_OUTPUT_PARAM*, __SF_FRAME_INFO*, int) override { return 1; }
    int OnPlayAudio(__SF_AUDIO_DECODE*, __SF_FRAME_INFO*, int) override { return 1; }
    int OnPlayFinished(__SF_PLAY_DIRECTION) override { return 1; }
    int GetRenderBufTime(__SF_AUDIO_DECODE*) override { return 0; }
    int ReleaseBuffer(DEC_OUTPUT_PARAM*, bool) override { return 1; }
    int GetAudioFrameNum() override { return 0; }
    int GetSourceDelayTime() override { return 0; }
    int GetLiveBufferLimit() override { return 0; }
};

}  // namespace

// The play method hands its A/V sync type to its pool when it starts.
TEST(RefFramePool, PlayMethodPassesItsSyncTypeOnStart)
{
    for (int sync : {AV_SYNC_VA, AV_SYNC_TIME}) {
        SilentGraph graph;
        CPlayMethod method(300, &graph);
        ASSERT_EQ(method.SetAVSyncType(sync), 1);
        ASSERT_EQ(method.Start(), 1);
        ASSERT_EQ(method.ResetRefResolution(64, 64), 1);
        CRefFramePool& pool = method.RefPool();
        int lent = 0;
        // Asked directly, so that a refusal answers null instead of waiting.
        while (DEC_REF_FRAME* f = pool.GetRefFrame(nullptr, 1)) {
            LetGo(f);
            pool.MarkBuffer(f->index, 1);
            if (++lent > CRefFramePool::FRAME_COUNT) break;
        }
        EXPECT_EQ(lent, sync == AV_SYNC_TIME ? 12 : 3) << "sync " << sync;
        for (int i = 1; i <= lent; ++i) pool.MarkBuffer(i, 0);
        method.Stop();
    }
}
