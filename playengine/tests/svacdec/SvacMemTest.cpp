// Aligned blocks, the picture pool's recycling and geometry, and the
// library's one-time initialisation.
#include <gtest/gtest.h>

#include <cstdlib>

#include "SvacContext.h"

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

// The check runs in a freshly started copy of the test program (the
// "threadsafe" death test style re-executes it), which sees the library
// before any initialisation whatever ran before in this process.
void open_before_and_after_init()
{
    // The parent process sees only the exit status, so each failed check has its own code: 3 for a
    // wrong message, 1 for an instance opened too early, 2 for none after initialisation.
    CaptureStderr();
    void* early = QX_SVAC_Dec_Open();
    if (GetCapturedStderr() != "lib not init\n") std::exit(3);
    if (early) std::exit(1);
    QX_SVAC_Dec_Init(0);
    // Initialisation outlasts this call: the open that follows must still succeed.
    QX_SVAC_Dec_DeInit();
    void* instance = QX_SVAC_Dec_Open();
    if (!instance) std::exit(2);
    QX_SVAC_Dec_Close(instance);
    std::exit(0);
}

TEST(SvacLibrary, OpenNeedsInitOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(open_before_and_after_init(), testing::ExitedWithCode(0), "");
}

TEST(SvacMemory, BlocksAreAlignedAndGrowByTheirRule)
{
    // The sizes lie on both sides of a 32-byte step, with one tiny and one larger request.
    for (size_t n : {1u, 31u, 32u, 1000u}) {
        void* b = QX_SVACDEC_svac_mallocz(n);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % SVAC_MEM_ALIGN, 0u);
        // The byte just in front of the block holds a distance. It must be at least 1, because the
        // byte itself needs room before the block.
        const int distance = static_cast<uint8_t*>(b)[-1];
        EXPECT_GE(distance, 1);
        EXPECT_LE(distance, 32);
        QX_SVACDEC_svac_free(b);
    }
    EXPECT_EQ(QX_SVACDEC_svac_malloc(0x7FFFFFE0), nullptr);
    EXPECT_EQ(QX_SVACDEC_svac_calloc(10, 0), nullptr);
    // 268435455 x 8 is 0x7FFFFFF8, which still fits an int but lies above the 0x7FFFFFE0 refused
    // as a plain size.
    EXPECT_EQ(QX_SVACDEC_svac_calloc(0x7FFFFFFF / 8, 8), nullptr);

    unsigned capacity = 0;
    auto* b = static_cast<uint8_t*>(QX_SVACDEC_svac_fast_realloc(nullptr, &capacity, 100));
    ASSERT_NE(b, nullptr);
    // The capacity includes spare room: 100 x 17 / 16 is 106 in whole numbers, plus 32 gives 138.
    // A request for 137 then keeps the block, while one for 138 replaces it.
    EXPECT_EQ(capacity, 100u * 17 / 16 + 32);
    // This marker shows that growing carries the old contents over.
    b[0] = 0x5A;
    EXPECT_EQ(QX_SVACDEC_svac_fast_realloc(b, &capacity, capacity - 1), b);
    const unsigned before = capacity;
    b = static_cast<uint8_t*>(QX_SVACDEC_svac_fast_realloc(b, &capacity, capacity));  // equal grows
    ASSERT_NE(b, nullptr);
    EXPECT_GT(capacity, before);
    EXPECT_EQ(b[0], 0x5A);
    QX_SVACDEC_svac_freep(&b);
    EXPECT_EQ(b, nullptr);
}

TEST(SvacPool, RefusesBadRequestsWithItsMessages)
{
    SvacFramePool pool{};
    CaptureStderr();
    EXPECT_EQ(QX_SVACDEC_frame_get(&pool, 64, 64, 4), nullptr);
    EXPECT_EQ(QX_SVACDEC_frame_get(&pool, 0, 64, 2), nullptr);
    // Both refusals are captured in one go, so their order counts too. The pool's address is
    // printed by gtest to match the text of the pointer in the message.
    EXPECT_EQ(GetCapturedStderr(), "unsupport frame format: 4\n"
                                   "invalid parameter: pool " +
                                       testing::PrintToString(static_cast<void*>(&pool)) +
                                       " width 0 height 64 fmt 2\n");
    QX_SVACDEC_frame_pool_uninit(&pool);
}

TEST(SvacPool, GeometryOfA1080pPicture)
{
    SvacFramePool pool{};
    struct Case {
        int format;
        int y_stride, c_stride;
    };
    // The strides are the row's bytes plus a margin: 1920 + 32 = 1952 and 960 + 32 = 992. Format
    // 102 has two bytes a sample: 3840 + 64 = 3904 for luma, but 1920 + 32 = 1952 for chroma, not
    // twice 992. One pool serves all the cases, so its format changes with each request.
    for (const Case c : {Case{2, 1952, 992}, Case{102, 3904, 1952}, Case{1, 1952, 0}, Case{3, 1952, 992}}) {
        SvacFrame* f = QX_SVACDEC_frame_get(&pool, 1920, 1088, c.format);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stride[0], c.y_stride);
        EXPECT_EQ(f->planes, c.c_stride ? 3 : 1);
        if (c.c_stride) {
            EXPECT_EQ(f->stride[1], c.c_stride);
            EXPECT_EQ(f->stride[2], c.c_stride);
            // Format 3 keeps chroma at full height, 1088 + 32 rows; the others have half, 544 +
            // 16.
            const ptrdiff_t c_rows = c.format == 3 ? 1120 : 560;
            // Cb follows the Y area; Cr follows Cb's.
            EXPECT_EQ(f->plane[2] - f->plane[1], c.c_stride * c_rows + 32);
        }
        EXPECT_EQ(reinterpret_cast<uintptr_t>(f->plane[0]) % 32, 0u);
        f->plane[0][0] = 1;  // ASan checks the planes' extent
        // The last visible sample, at row 1087 and column 1919, with its column doubled for
        // two-byte samples.
        f->plane[0][ptrdiff_t(1087) * f->stride[0] + 1919 * (c.format > 100 ? 2 : 1)] = 1;
        QX_SVACDEC_frame_put(&f);
    }
    QX_SVACDEC_frame_pool_uninit(&pool);
}

TEST(SvacPool, BuffersReturnFirstInFirstOutAndOnlyWhenUnreferenced)
{
    SvacFramePool pool{};
    SvacFrame* a = QX_SVACDEC_frame_get(&pool, 32, 32, 2);
    SvacFrame* b = QX_SVACDEC_frame_get(&pool, 32, 32, 2);
    SvacFrame* output = nullptr;
    QX_SVACDEC_frame_ref(&output, a);  // a is output and ref0
    EXPECT_EQ(a->refcount, 2);
    // A plain copy takes over the reference that the get returned, so the count stays at 2.
    SvacFrame* ref0 = a;
    QX_SVACDEC_frame_put(&ref0);
    EXPECT_EQ(ref0, nullptr);
    // One reference is left, so the buffer must not be in the free list yet.
    EXPECT_EQ(pool.head, nullptr);
    QX_SVACDEC_frame_put(&output);
    EXPECT_EQ(pool.head, a);
    // Moving clears b, so its address is kept here for the comparison with the tail.
    SvacFrame* const second = b;
    SvacFrame* moved = nullptr;
    QX_SVACDEC_frame_move_ref(&moved, &b);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(moved->refcount, 1);
    QX_SVACDEC_frame_put(&moved);
    EXPECT_EQ(pool.head, a);
    EXPECT_EQ(pool.tail, second);
    SvacFrame* again = QX_SVACDEC_frame_get(&pool, 32, 32, 2);
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->refcount, 1);

    // A buffer released after its pool changed size is freed, not pooled.
    SvacFrame* other = QX_SVACDEC_frame_get(&pool, 48, 32, 2);
    // The second buffer was still waiting in the list at 32x32; the request for another width has
    // emptied it.
    EXPECT_EQ(pool.head, nullptr);
    QX_SVACDEC_frame_put(&again);
    EXPECT_EQ(pool.head, nullptr);
    QX_SVACDEC_frame_put(&other);
    // The buffer of the current size is pooled and is the sole entry.
    EXPECT_EQ(pool.head, pool.tail);
    EXPECT_NE(pool.head, nullptr);
    QX_SVACDEC_frame_pool_uninit(&pool);
    EXPECT_EQ(pool.head, nullptr);
    EXPECT_EQ(pool.width, 0);
}

}  // namespace
