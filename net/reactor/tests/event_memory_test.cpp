// The message ring, the event list's buckets and dead nodes, and the
// per-thread memory pool.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "DudEzevorovu/TsMemory.h"
#include "Event.h"

using namespace Velkor::DudEzevorovu;

TEST(MessageRing, GrowsToItsHighWaterMarkAndReusesNodes) {
    CMsgList list;
    Message m;
    for (int i = 0; i < 10; ++i) {
        m.to_id = i;
        // Push returns the count including the new message.
        EXPECT_EQ(list.Push(m), static_cast<uint32_t>(i + 1));
    }
    EXPECT_EQ(list.GetCapacity(), 10u);
    Message out;
    for (int i = 0; i < 10; ++i) {
        // Pop returns the count before removal: 10 for the first, 1 for the last, and 0 when
        // nothing was there.
        EXPECT_EQ(list.Pop(&out), static_cast<uint32_t>(10 - i));
        EXPECT_EQ(out.to_id, i);
    }
    EXPECT_EQ(list.Pop(&out), 0u);
    // Ten messages fit the nodes left from the first round, so the capacity must stay at 10.
    for (int i = 0; i < 10; ++i) list.Push(m);
    EXPECT_EQ(list.GetCapacity(), 10u);
}

TEST(MessageRing, DeleteMsgToKeepsTheOthersInOrder) {
    CMsgList list;
    // Distinct receivers, each a multiple of 256.
    const int64_t A = -25600, B = -25856, C = -26112;
    for (int64_t to : {A, B, A, C}) {
        Message m;
        m.to_id = to;
        list.Push(m);
    }
    // The result is the number of messages left, not the number removed; here both are 2, and the
    // later check with 5 left of 6 tells them apart.
    EXPECT_EQ(list.DeleteMsgTo(A), 2u);
    Message out;
    list.Pop(&out);
    EXPECT_EQ(out.to_id, B);
    list.Pop(&out);
    EXPECT_EQ(out.to_id, C);
    EXPECT_EQ(list.Pop(&out), 0u);
    // The ring is still consistent for later pushes.
    for (int i = 0; i < 6; ++i) {
        Message m;
        m.to_id = i;
        list.Push(m);
    }
    EXPECT_EQ(list.DeleteMsgTo(5), 5u);
    for (int i = 0; i < 5; ++i) {
        list.Pop(&out);
        EXPECT_EQ(out.to_id, i);
    }
}

TEST(EventList, BucketsSpreadIdsByTheirUpperPart) {
    // This id and the next differ by 256 and land in neighbouring buckets.
    EXPECT_EQ(CNList::chose_one_list(-25600), 0u);
    EXPECT_EQ(CNList::chose_one_list(-25856), 1u);
    EXPECT_EQ(CNList::chose_one_list(205), 5u);
}

TEST(EventList, DeadNodesAreNeitherFoundNorDispatched) {
    CNList list(-1 * 256);
    list_node* token = list.PopEvent();  // the poll token starts on the ready queue
    ASSERT_NE(token, nullptr);
    // PopEvent and Find hand the node over locked, so the test has to release it before going on.
    token->lock.leave();
    list_node* node = list.GetIdleNode();
    node->ev.fd = -25600;
    list.Insert(-25600, node);
    list_node* found = list.Find(-25600);
    ASSERT_EQ(found, node);
    found->ev.revents = EV_TIMEOUT;
    list.PushEvent(found);
    // Set after PushEvent, so the node is already on the ready queue when it dies and PopEvent has
    // to skip it.
    found->valid = 0;  // closed while queued
    found->lock.leave();
    EXPECT_EQ(list.PopEvent(), nullptr);
    EXPECT_EQ(list.Find(-25600), nullptr);
}

TEST(MemoryPool, RequestsMapToTheirSizeClasses) {
    // The requests sit on both sides of class borders: 128 still fits its own size, while 129
    // moves up to 256.
    struct Case {
        uint32_t request;
        uint32_t block;
    } cases[] = {{1, 8}, {128, 128}, {129, 256}, {1500, 1500}, {1501, 4096}, {65536, 65536}, {65537, 81920}, {229376, 229376}};
    for (const Case& c : cases) EXPECT_EQ(CTsMemory::BlockSize(CTsMemory::ClassOf(c.request)), c.block) << c.request;
    EXPECT_EQ(CTsMemory::ClassOf(229377), -1);
}

TEST(MemoryPool, ThreadCacheKeepsAtMostItsLimit) {
    // A new thread starts without a cache, which the first part needs, and its cache is freed when
    // it ends.
    std::thread worker([] {
        // Without a cache the thread gets blocks straight from the system.
        void* raw = CTsMemory::TsMalloc(64);
        EXPECT_EQ(CTsMemory::BlockClass(raw), -1);
        CTsMemory::TsFree(raw);

        CTsMemory::CreateMemPool();
        std::vector<void*> blocks;
        // One block more than the class limit of 2048; on freeing, the last one goes to the
        // system.
        for (int i = 0; i < 2049; ++i) blocks.push_back(CTsMemory::TsMalloc(8));
        EXPECT_EQ(CTsMemory::BlockClass(blocks[0]), 0);
        for (void* p : blocks) CTsMemory::TsFree(p);
        EXPECT_EQ(CTsMemory::ThreadCached(0), 2048);
        // 5 bytes fall into class 0, like the 8-byte blocks above.
        void* again = CTsMemory::TsMalloc(5);
        EXPECT_EQ(CTsMemory::ThreadCached(0), 2047) << "a cached block is reused";
        CTsMemory::TsFree(again);
        // One byte over the largest class, so the cache is bypassed although the thread has one.
        void* big = CTsMemory::TsMalloc(229377);
        EXPECT_EQ(CTsMemory::BlockClass(big), -1);
        CTsMemory::TsFree(big);
        // Gets class 18 because CreateMemPool also made the shared cache; without it the class
        // would be -1.
        void* shared = CTsMemory::Malloc(1500);
        EXPECT_EQ(CTsMemory::BlockClass(shared), 18);
        CTsMemory::Free(shared);
    });
    worker.join();
    CTsMemory::DestroyMemPool();  // the shared cache, as the pool's stop frees it
}
