/*
 * Checks packets, the manager that supplies their memory, the buddy pool behind it and the growing
 * buffer. Copies of a packet share one record, and the last copy to go gives the memory back or
 * calls the release hook, which a recorder counts. The manager is one per process and its policy
 * cannot change once it exists, so tests of other policies run in child processes. The buddy pool
 * tests avoid this by building pools of their own. Sizes and addresses are checked exactly, so a
 * change to rounding or block placement shows up here.
 */
#include "Memory/Buffer.h"
#include "Memory/Packet.h"
#include "Memory/PacketManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "../src/Memory/PacketManagerInternal.h"

using Velkor::Memory::CBuffer;
using Velkor::Memory::CPacket;
using Velkor::Memory::CPacketManager;
using Velkor::Memory::PacketManagerInternal;

namespace {

// Stands in for the owner of a buffer and notes what the release hook was given. The count is
// atomic because the last copy may go on any thread; the two plain fields hold the latest call
// only. It must outlive the packets that carry its hook.
struct ReleaseRecorder {
    std::atomic<int> calls{0};
    void* lastBuffer = nullptr;
    unsigned long lastSize = 0;
    void onRelease(void* buffer, unsigned long size)
    {
        ++calls;
        lastBuffer = buffer;
        lastSize = size;
    }
    CPacket::ReleaseProc proc() { return CPacket::ReleaseProc(&ReleaseRecorder::onRelease, this); }
};

// Fills buffer and extra area completely: an overlap with the record or with
// each other shows up as a wrong size or under the address sanitizer.
void scribble(CPacket& p)
{
    // Needs a packet that already has a buffer; callers skip it when the capacity is 0.
    std::memset(p.getBuffer(), 0xA5, p.capacity());
    if (p.getExtraData() != nullptr)
        std::memset(p.getExtraData(), 0x5A, p.getExtraSize());
}

} // namespace

TEST(CPacket, ManagedLayoutUnderTheSystemPolicy)
{
    // In these rows the capacity is the size rounded up to a multiple of four: 10 gives 12, 1
    // gives 4, 4093 gives 4096, while 100 stays. A packet of 0 bytes with no extra area is still
    // valid.
    struct Case {
        unsigned long size, ext, capacity;
    } cases[] = {{100, 0, 100}, {10, 128, 12}, {0, 0, 0}, {1, 255, 4}, {4093, 3, 4096}};
    for (const Case& c : cases) {
        CPacket p(c.size, c.ext);
        ASSERT_TRUE(p.valid()) << c.size << "/" << c.ext;
        EXPECT_EQ(p.size(), c.size);
        EXPECT_EQ(p.capacity(), c.capacity);
        EXPECT_EQ(p.getExtraSize(), c.ext);
        if (c.ext == 0) {
            EXPECT_EQ(p.getExtraData(), nullptr);
        } else {
            EXPECT_GE(p.getExtraData(), p.getBuffer() + p.capacity());
        }
        if (c.capacity > 0)
            scribble(p);
        EXPECT_EQ(p.size(), c.size);
        EXPECT_EQ(p.getExtraSize(), c.ext);
    }
}

TEST(CPacket, ExtraAreaAbove255IsRefused)
{
    // The limit of 255 holds alike for managed packets, for those that get their buffer later and
    // for views of a parent; in each case the constructor yields an invalid packet.
    ReleaseRecorder rec;
    EXPECT_FALSE(CPacket(10, 256).valid());
    EXPECT_FALSE(CPacket(10, 1000).valid());
    EXPECT_FALSE(CPacket(16u, rec.proc(), nullptr, 256).valid());
    CPacket parent(64, 0);
    EXPECT_FALSE(CPacket(parent, 0, 10, 300).valid());
    EXPECT_TRUE(CPacket(parent, 0, 10, 255).valid());
}

TEST(CPacket, PutBufferAndResizeStayWithinCapacity)
{
    CPacket p(8, 0);
    // A new packet's size equals the size asked for, and putBuffer appends behind it, so it has to
    // be emptied first.
    ASSERT_TRUE(p.resize(0));
    unsigned char data[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(p.putBuffer(data, 5), 5u);
    // Only 3 of the 8 bytes are left, so 3 of the 7 are copied and the return value says so.
    EXPECT_EQ(p.putBuffer(data + 5, 7), 3u);
    EXPECT_EQ(p.size(), 8u);
    EXPECT_EQ(std::memcmp(p.getBuffer(), data, 8), 0);
    EXPECT_EQ(p.putBuffer(data, 1), 0u);

    EXPECT_FALSE(p.resize(9));
    EXPECT_EQ(p.size(), 8u);
    EXPECT_TRUE(p.resize(3));
    EXPECT_EQ(p.size(), 3u);

    CPacket empty;
    EXPECT_EQ(empty.putBuffer(data, 4), 0u);
    // With no record behind it even a resize to 0 fails, though 0 would fit.
    EXPECT_FALSE(empty.resize(0));
    EXPECT_EQ(empty.getBuffer(), nullptr);
    EXPECT_EQ(empty.getExtraData(), nullptr);
    EXPECT_EQ(empty.size() + empty.capacity() + empty.getExtraSize(), 0u);
}

TEST(CPacket, CopiesShareOneRecord)
{
    CPacket a(16, 8);
    ASSERT_TRUE(a.valid());
    CPacket b(a);
    CPacket c;
    c = b;
    const CPacket& same = c;
    // Assigning a packet to itself through a reference must not drop the record.
    c = same;
    EXPECT_EQ(b.getBuffer(), a.getBuffer());
    EXPECT_EQ(c.getExtraData(), a.getExtraData());
    // The size lives in the shared record, so a resize through one copy shows in all of them.
    ASSERT_TRUE(c.resize(4));
    EXPECT_EQ(a.size(), 4u);
    a.getBuffer()[0] = 42;
    EXPECT_EQ(c.getBuffer()[0], 42);
    a.reset();
    EXPECT_FALSE(a.valid());
    EXPECT_EQ(b.getBuffer()[0], 42);
}

TEST(CPacket, CallersBufferIsReleasedOnceWithTheCurrentSize)
{
    ReleaseRecorder rec;
    std::vector<unsigned char> storage(64);
    {
        CPacket p(storage.data(), storage.size(), rec.proc());
        EXPECT_EQ(p.capacity(), 64u);
        CPacket q = p;
        p.reset();
        ASSERT_TRUE(q.resize(20));
        // q still holds the record, so resetting p must not call the hook.
        EXPECT_EQ(rec.calls, 0);
    }
    EXPECT_EQ(rec.calls, 1);
    EXPECT_EQ(rec.lastBuffer, storage.data());
    // The hook gets the size at the time of release, 20 after the resize, not the 64 given at the
    // start.
    EXPECT_EQ(rec.lastSize, 20u);

    // An empty hook is simply not called.
    CPacket quiet(storage.data(), 4, CPacket::ReleaseProc());
    EXPECT_TRUE(quiet.valid());
}

TEST(CPacket, DeferredPacketTakesItsBufferLater)
{
    ReleaseRecorder rec;
    int user = 0;
    unsigned char body[32] = {};
    {
        CPacket p(32u, rec.proc(), &user, 16);
        EXPECT_EQ(p.getBuffer(), nullptr);
        EXPECT_EQ(p.capacity(), 32u);
        ASSERT_NE(p.getExtraData(), nullptr);
        std::memset(p.getExtraData(), 1, 16);
        // This packet does not copy: it adopts the caller's pointer, so body has to outlive it.
        EXPECT_EQ(p.putBuffer(body, 24), 24u);
        EXPECT_EQ(p.getBuffer(), body);
        EXPECT_EQ(p.size(), 24u);
    }
    EXPECT_EQ(rec.calls, 1);
    // Here the hook receives the user pointer, not the buffer, and the 32 given at construction,
    // not the 24 in use.
    EXPECT_EQ(rec.lastBuffer, &user);
    EXPECT_EQ(rec.lastSize, 32u);

    {
        CPacket never(32u, rec.proc(), &user, 0);
        EXPECT_FALSE(CPacket(never, 0, 8, 0).valid()); // nothing to view yet
    }
    EXPECT_EQ(rec.calls, 1); // no buffer was supplied
}

TEST(CPacket, SubPacketBoundsAndLifetime)
{
    CPacket parent(10, 0);
    // The offset must lie inside the parent's 10 bytes, even for an empty view, and offset plus
    // size must not pass the end. In the last row 1 + ~0ul wraps round to 0, so a plain check of
    // the sum would let it through.
    struct Case {
        unsigned long offset, size;
        bool valid;
    } cases[] = {{0, 10, true}, {9, 1, true}, {3, 0, true}, {10, 0, false}, {9, 2, false}, {11, 0, false},
                 {1, ~0ul, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CPacket(parent, c.offset, c.size, 0).valid(), c.valid) << c.offset << "+" << c.size;
    EXPECT_FALSE(CPacket(CPacket(), 0, 0, 0).valid());

    for (int i = 0; i < 10; ++i)
        parent.getBuffer()[i] = (unsigned char)i;
    // Covers parent bytes 4 to 8, so index 0 reads 4 and index 4 reads 8. The 8 extra bytes belong
    // to the view; the parent has none.
    CPacket view(parent, 4, 5, 8);
    parent.reset(); // the view keeps the data alive
    ASSERT_TRUE(view.valid());
    EXPECT_EQ(view.size(), 5u);
    EXPECT_EQ(view.capacity(), 5u);
    EXPECT_EQ(view.getBuffer()[0], 4);
    EXPECT_EQ(view.getBuffer()[4], 8);
    EXPECT_EQ(view.getExtraSize(), 8u);
    std::memset(view.getExtraData(), 0, 8);
    // A view starts full, with size and capacity both 5, so nothing can be appended.
    EXPECT_EQ(view.putBuffer(view.getBuffer(), 1), 0u);
}

TEST(CPacket, CopiesOnManyThreadsReleaseOnce)
{
    ReleaseRecorder rec;
    static unsigned char storage[8];
    for (int round = 0; round < 20; ++round) {
        std::vector<std::thread> threads;
        {
            // The inner scope drops this thread's share while the workers may still be copying, so
            // any of the five threads can be the last holder.
            CPacket p(storage, sizeof(storage), rec.proc());
            for (int t = 0; t < 4; ++t)
                threads.emplace_back([p]() mutable {
                    for (int i = 0; i < 2000; ++i) {
                        // Each pass takes a share and gives one back, so a lost update of the
                        // count would release too early, twice or not at all.
                        CPacket local(p);
                        p = local;
                    }
                });
        }
        for (auto& t : threads)
            t.join();
    }
    EXPECT_EQ(rec.calls, 20);
}

TEST(CPacketManager, ConfigIsRefusedOnceTheManagerExists)
{
    // Making a packet brings the manager into being, so the refusal does not depend on which tests
    // ran before.
    CPacket first(4, 0);
    CPacketManager::PoolParameter param = {4096, 1024, 4};
    EXPECT_FALSE(CPacketManager::config(CPacketManager::poolPolicy, nullptr, &param));
    CPacketManager* m = CPacketManager::instance();
    // No pool is in use, so both pool sizes are 0 while malloc, free and memcpy still work.
    EXPECT_EQ(m->getBufferSize(), 0u);
    EXPECT_EQ(m->getFreeSize(), 0u);
    char src[5] = "abcd", dst[5] = {};
    EXPECT_EQ(m->memcpy(dst, src, 5), dst);
    EXPECT_STREQ(dst, "abcd");
    void* p = m->malloc(100);
    ASSERT_NE(p, nullptr);
    m->free(p);
    m->free(nullptr);
}

std::atomic<bool> g_packetsFlowing{false}; // trivially destroyed: safe to touch during exit

[[noreturn]] void exitWhilePacketsFlow()
{
    std::thread([] {
        for (;;) {
            CPacket packet(512, 16);
            g_packetsFlowing = packet.valid();
        }
    }).detach();
    // Exit starts only after a first valid packet, so the manager exists and the detached thread
    // is busy with it.
    while (!g_packetsFlowing)
        std::this_thread::yield();
    std::exit(0);
}

// Threads that outlive the statics (tunnel, media) still make and release
// packets while the process exits; under ASan a freed manager fails the child.
TEST(CPacketManager, OutlivesStaticDestructionAtExit)
{
    // In this style the child starts the test program afresh, so its manager and threads are its
    // own. The rounds repeat because the clash with exit is a matter of timing.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int round = 0; round < 20; ++round)
        EXPECT_EXIT(exitWhilePacketsFlow(), ::testing::ExitedWithCode(0), "") << "round " << round;
}

// The buddy pool, on a manager of its own.
class BuddyPool : public ::testing::Test {
protected:
    static CPacketManager::MemoryOperator systemOperator()
    {
        return {&BuddyPool::sysMalloc, &BuddyPool::sysFree, &BuddyPool::sysMemcpy};
    }
    static void* sysMalloc(unsigned long n) { return std::malloc(n); }
    static void sysFree(void* p) { std::free(p); }
    static void* sysMemcpy(void* d, const void* s, unsigned long n) { return std::memcpy(d, s, n); }

    // Builds the pool directly, not through the process-wide instance, so each test can choose its
    // total and chunk size.
    std::unique_ptr<PacketManagerInternal> make(unsigned long long total, unsigned long long chunk = 1024)
    {
        CPacketManager::PoolParameter param = {total, chunk, 4};
        return std::unique_ptr<PacketManagerInternal>(
            new PacketManagerInternal(CPacketManager::poolPolicy, systemOperator(), param));
    }

    static unsigned char* base(PacketManagerInternal& m)
    {
        // Rounds the raw address up to a multiple of 1024, where the first block starts: 5000
        // becomes 5120. It fits pools with 1024-byte chunks.
        const uintptr_t raw = reinterpret_cast<uintptr_t>(m.getPoolBuffer());
        return reinterpret_cast<unsigned char*>((raw + 1023) / 1024 * 1024);
    }
};

// One 2048-chunk block: the first small request splits it all the way down
// and takes the top; exactly one block of each lower order stays free, so one
// request per order fills the pool; freeing everything merges back to one block.
TEST_F(BuddyPool, SplitTakesTheTopAndFreeingMergesBack)
{
    auto pool = make(2097152);
    EXPECT_EQ(pool->getBufferSize(), 2097152u);
    // The size is passed by reference: the request goes in and the size of the block granted comes
    // out, here 1025 and 2048.
    size_t size = 1025;
    unsigned char* first = static_cast<unsigned char*>(pool->allocate(size));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(size, 2048u);
    EXPECT_EQ(first, base(*pool) + 2097152 - 2048);
    EXPECT_EQ(pool->getFreeSize(), 2097152u - 2048);

    std::vector<std::pair<void*, size_t>> blocks = {{first, 2048}};
    // The split left one free block each of 2048, 4096 and so on up to 1048576 bytes. Together
    // they make 2097152 - 2048, so these ten requests use up the pool exactly.
    for (unsigned k = 1; k <= 10; ++k) {
        size_t want = size_t(1024) << k;
        void* p = pool->allocate(want);
        ASSERT_NE(p, nullptr) << "order " << k;
        EXPECT_EQ(want, size_t(1024) << k);
        std::memset(p, int(k), want);
        blocks.push_back({p, want});
    }
    EXPECT_EQ(pool->getFreeSize(), 0u);
    size_t one = 1;
    EXPECT_EQ(pool->allocate(one), nullptr);

    // No two blocks overlap.
    std::sort(blocks.begin(), blocks.end());
    for (size_t i = 1; i < blocks.size(); ++i)
        EXPECT_LE(static_cast<unsigned char*>(blocks[i - 1].first) + blocks[i - 1].second,
                  static_cast<unsigned char*>(blocks[i].first));

    // Merging must not depend on the order of release; the fixed seed keeps a failure repeatable.
    std::shuffle(blocks.begin(), blocks.end(), std::mt19937(7));
    for (auto& b : blocks)
        pool->release(b.first);
    EXPECT_EQ(pool->getFreeSize(), 2097152u);
    // The free total would also be right for unmerged pieces; only a request for the whole pool
    // proves that they became one block again.
    size_t all = 2097152;
    void* whole = pool->allocate(all);
    EXPECT_EQ(whole, base(*pool));
    pool->release(whole);
}

TEST_F(BuddyPool, RequestSizesRoundToPowersOfTwoChunks)
{
    auto pool = make(65536);
    struct Case {
        size_t ask, given;
    } cases[] = {{0, 1024}, {1, 1024}, {1024, 1024}, {1025, 2048}, {2048, 2048}, {2049, 4096}, {65536, 65536}};
    // Every block is released before the next case, so the last row, which needs all 65536 bytes,
    // also shows that the earlier splits were merged.
    for (const Case& c : cases) {
        size_t size = c.ask;
        void* p = pool->allocate(size);
        ASSERT_NE(p, nullptr) << c.ask;
        EXPECT_EQ(size, c.given) << c.ask;
        pool->release(p);
    }
    size_t tooBig = 65537;
    EXPECT_EQ(pool->allocate(tooBig), nullptr);
    EXPECT_EQ(pool->getFreeSize(), 65536u);
}

// Five chunks: a 4-chunk block and a lone chunk whose buddy lies outside the pool.
TEST_F(BuddyPool, UnevenChunkCountNeverMergesPastThePoolEnd)
{
    auto pool = make(5 * 1024);
    size_t four = 4096, one = 1024, more = 1;
    void* a = pool->allocate(four);
    void* b = pool->allocate(one);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The four-chunk block covers offsets 0 to 4095, which leaves the lone chunk at 4096.
    EXPECT_EQ(b, base(*pool) + 4096);
    EXPECT_EQ(pool->allocate(more), nullptr);
    pool->release(b);
    pool->release(a);
    size_t eight = 8192;
    // All 5120 bytes are free now, yet no block can be larger than 4096.
    EXPECT_EQ(pool->allocate(eight), nullptr);
    four = 4096;
    void* again = pool->allocate(four);
    EXPECT_EQ(again, a);
    pool->release(again);
}

// Block arithmetic works in powers of two: a 1536-byte chunk is taken as 1024.
TEST_F(BuddyPool, ChunkSizeThatIsNoPowerOfTwoIsRoundedDown)
{
    auto pool = make(6144, 1536);
    EXPECT_EQ(pool->getBufferSize(), 6144u);
    // With 1024-byte chunks the 6144 bytes form one block of 4096 and one of 2048. The small
    // requests a and c share the 2048, which leaves b its 4096, and nothing remains for d.
    size_t a = 1, b = 4096, c = 1, d = 1;
    void* pa = pool->allocate(a);
    void* pb = pool->allocate(b);
    void* pc = pool->allocate(c);
    EXPECT_EQ(a, 1024u);
    ASSERT_NE(pa, nullptr);
    ASSERT_NE(pb, nullptr);
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pool->allocate(d), nullptr);
    pool->release(pb);
    pool->release(pa);
    pool->release(pc);
    EXPECT_EQ(pool->getFreeSize(), 6144u);
}

TEST_F(BuddyPool, CopyAndForeignPointers)
{
    auto pool = make(4096);
    size_t n = 1024;
    unsigned char* in = static_cast<unsigned char*>(pool->allocate(n));
    unsigned char outside[8] = "pooled";
    // Seven bytes are the six letters and the closing null that the string comparison needs.
    EXPECT_EQ(pool->copy(in, outside, 7), in);
    EXPECT_STREQ(reinterpret_cast<char*>(in), "pooled");
    pool->release(in);
    pool->release(nullptr);
}

TEST_F(BuddyPool, DoubleFreeIsABrokenPrecondition)
{
    auto pool = make(4096);
    size_t n = 1024;
    void* p = pool->allocate(n);
    pool->release(p);
    // The second release ends a child process only; the pool in this process stays as it was.
    EXPECT_DEATH(pool->release(p), "Internal Program Error");
}

namespace {

// Runs body in a fresh process (the manager's policy is fixed per process);
// the body returns its failures as text.
void inFreshProcess(const std::function<std::string()>& body)
{
    // The child runs this test from the start, so no manager exists before body calls config.
    // Failures travel back through standard error and exit code 1, and _exit skips the destructors
    // of statics.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string failures = body();
            std::fputs(failures.c_str(), stderr);
            std::fflush(stderr);
            _exit(failures.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Expects a stream named out in scope. A failed check adds its line and condition and the body
// carries on, so one run reports every failure.
#define CHILD_CHECK(cond) \
    if (!(cond))          \
    out << __LINE__ << ": " #cond "\n"

} // namespace

TEST(CPacketPoolPolicies, PoolPolicyPutsTheRecordInThePoolBlock)
{
    inFreshProcess([] {
        std::ostringstream out;
        CPacketManager::PoolParameter param = {1 << 20, 1024, 8};
        CHILD_CHECK(CPacketManager::config(CPacketManager::poolPolicy, nullptr, &param));
        CPacketManager* m = CPacketManager::instance();
        CHILD_CHECK(m->getBufferSize() == (1u << 20));
        unsigned char* lo = static_cast<unsigned char*>(m->getPoolBuffer());
        {
            CPacket p(100, 20);
            CHILD_CHECK(p.valid());
            // The extra 1024 bytes allow for blocks starting at an aligned address a little above
            // the raw pool pointer.
            CHILD_CHECK(p.getBuffer() >= lo && p.getBuffer() < lo + (1 << 20) + 1024);
            // Record, 100 data bytes and 20 extra bytes all fit in one 1024-byte chunk. That is
            // also why the capacity stays below 1024.
            CHILD_CHECK(m->getFreeSize() == (1u << 20) - 1024);
            CHILD_CHECK(p.capacity() >= 100 && p.capacity() < 1024);
            CHILD_CHECK(p.getExtraData() >= p.getBuffer() + p.capacity());
            CHILD_CHECK(p.getExtraData() + 20 <= p.getBuffer() + 1024);
            scribble(p);
            CHILD_CHECK(p.size() == 100 && p.getExtraSize() == 20);
            CPacket big(5000, 0);
            // 5000 bytes plus the record need more than 4096, so the next power of two, 8192, is
            // taken.
            CHILD_CHECK(m->getFreeSize() == (1u << 20) - 1024 - 8192);
            // 2 MB cannot come from a 1 MB pool, and the packet is left invalid.
            CPacket tooBig(2u << 20, 0);
            CHILD_CHECK(!tooBig.valid());
        }
        CHILD_CHECK(m->getFreeSize() == (1u << 20));
        return out.str();
    });
}

TEST(CPacketPoolPolicies, PoolBufferPolicyKeepsOnlyTheBufferInThePool)
{
    inFreshProcess([] {
        std::ostringstream out;
        CPacketManager::PoolParameter param = {1 << 20, 2048, 4};
        CHILD_CHECK(CPacketManager::config(CPacketManager::poolBufferPolicy, nullptr, &param));
        CPacketManager* m = CPacketManager::instance();
        {
            CPacket p(3000, 128);
            CHILD_CHECK(p.valid());
            // The 3000 bytes take a 4096 block, and all of it is capacity because the record and
            // the 128 extra bytes lie elsewhere.
            CHILD_CHECK(p.capacity() == 4096);
            CHILD_CHECK(m->getFreeSize() == (1u << 20) - 4096);
            scribble(p);
            // Without data there is no buffer, but the packet is valid and has its extra area.
            CPacket none(0, 16);
            CHILD_CHECK(none.valid() && none.getBuffer() == nullptr && none.getExtraSize() == 16);
        }
        CHILD_CHECK(m->getFreeSize() == (1u << 20));
        return out.str();
    });
}

TEST(CPacketPoolPolicies, NonePolicyMakesNoManagedPackets)
{
    inFreshProcess([] {
        std::ostringstream out;
        CHILD_CHECK(CPacketManager::config(CPacketManager::nonePolicy, nullptr, nullptr));
        // This policy refuses packets that would need managed memory; one around the caller's
        // buffer still works, and so does the manager's own malloc.
        CHILD_CHECK(!CPacket(10, 0).valid());
        unsigned char buf[4];
        CHILD_CHECK(CPacket(buf, 4, CPacket::ReleaseProc()).valid());
        void* p = CPacketManager::instance()->malloc(10);
        CHILD_CHECK(p != nullptr);
        CPacketManager::instance()->free(p);
        return out.str();
    });
}

TEST(CBuffer, GrowsInStepsAndKeepsItsData)
{
    CBuffer b;
    EXPECT_EQ(b.getBuffer(), nullptr);
    EXPECT_EQ(b.capacity(), 0u);
    unsigned char bytes[4] = {1, 2, 3, 4};
    EXPECT_EQ(b.putBuffer(bytes, 4), 4u);
    EXPECT_EQ(b.capacity(), 4u);
    // From here on growth goes to multiples of 64: a size of 10 gives 64, and 10 + 60 = 70 gives
    // 128. Before, the capacity was just the 4 bytes stored.
    b.setIncreasedSize(64);
    EXPECT_TRUE(b.resize(10));
    EXPECT_EQ(b.size(), 10u);
    EXPECT_EQ(b.capacity(), 64u);
    EXPECT_EQ(std::memcmp(b.getBuffer(), bytes, 4), 0);
    unsigned char more[60] = {};
    EXPECT_EQ(b.putBuffer(more, 60), 60u);
    EXPECT_EQ(b.size(), 70u);
    EXPECT_EQ(b.capacity(), 128u);
    // reserve takes the figure as it is: 200, not the next multiple, 256. Size and contents stay.
    EXPECT_TRUE(b.reserve(200));
    EXPECT_EQ(b.capacity(), 200u);
    EXPECT_EQ(b.size(), 70u);
    EXPECT_EQ(std::memcmp(b.getBuffer(), bytes, 4), 0);
    b.reset();
    EXPECT_EQ(b.size(), 0u);

    CBuffer stepFirst;
    stepFirst.setIncreasedSize(16);
    // On an empty buffer the step already counts as capacity, though no memory has been taken yet.
    EXPECT_EQ(stepFirst.capacity(), 16u);
    EXPECT_EQ(stepFirst.getBuffer(), nullptr);
    EXPECT_EQ(stepFirst.putBuffer(bytes, 4), 4u);
    EXPECT_EQ(stepFirst.capacity(), 16u);
}
