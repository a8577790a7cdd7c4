/*
 * Hands out packet memory either straight from the configured operations or from a buddy pool
 * carved out of one reserved block. config() stores settings until instance() builds the
 * process-wide manager from them; after that they are fixed. In the pool, each chunk has a node,
 * free blocks hang on one circular list per order, and a block of order k spans 2^k chunks.
 * poolAllocate() splits larger blocks and poolFree() merges them back, both under m_mutex, so node
 * states, lists and m_freeSize change together.
 */
#include "PacketManagerInternal.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "Infra/Error.h"
#include "Infra/PrintLog.h"
#include "Infra/Thread.h"

namespace Velkor {
namespace Memory {

namespace {

void* systemMalloc(unsigned long size) { return std::malloc(size); }
void systemFree(void* p) { std::free(p); }
void* systemMemcpy(void* dst, const void* src, unsigned long len) { return std::memcpy(dst, src, len); }

// Starting values for a process that never calls config(). Both config() and instance() touch them
// only while holding instanceMutex().
struct Settings {
    int policy = CPacketManager::systemPolicy;
    CPacketManager::MemoryOperator memop{&systemMalloc, &systemFree, &systemMemcpy};
    CPacketManager::PoolParameter param{2097152, 1024, 4};
};

Settings& settings()
{
    static Settings s;
    return s;
}

Infra::CMutex& instanceMutex()
{
    static Infra::CMutex* const m = new Infra::CMutex(); // never freed, like the manager it guards
    return *m;
}

// Read without the lock on every packet creation and release. Never freed:
// threads that outlive the statics (tunnel, media) still release packets
// while the process exits.
std::atomic<PacketManagerInternal*> s_instance{nullptr};

// Returns 0 for both 0 and 1, and otherwise the index of the highest set bit, so 13 gives 3.
unsigned floorLog2(uint64_t v)
{
    unsigned r = 0;
    while (v >>= 1)
        ++r;
    return r;
}

} // namespace

PacketManagerInternal::PacketManagerInternal(int policy, const CPacketManager::MemoryOperator& memop,
                                             const CPacketManager::PoolParameter& param)
    : m_policy(policy), m_memop(memop)
{
    // Rounds the alignment down to a power of two, so 12 becomes 8; values below 1 count as 1.
    m_alignment = size_t(1) << floorLog2(param.alignSize < 1 ? 1 : param.alignSize);
    if (policy == CPacketManager::systemPolicy)
        INFRA_LOG(4, "CPacketManager: System Policy\n");
    if (usesPool())
        setUpPool(param);
}

PacketManagerInternal::~PacketManagerInternal()
{
    std::free(m_nodes);
    std::free(m_heads);
    if (m_originBuffer != nullptr)
        m_memop.free(m_originBuffer);
}

void PacketManagerInternal::setUpPool(const CPacketManager::PoolParameter& param)
{
    // Block arithmetic works by shifts: a chunk size that is not a power of
    // two is taken down to one, keeping the pool's total size.
    const size_t chunkSize = size_t(1) << floorLog2(param.chunkSize);
    // A chunk size of 1536 is taken down to 1024, so a total of 6144 bytes gives 6 chunks instead
    // of 4.
    m_chunkCount = uint32_t(param.totalSize / chunkSize);
    INFRA_ASSERT(m_chunkCount > 0);
    m_totalSize = size_t(m_chunkCount) * chunkSize;
    m_chunkShift = floorLog2(chunkSize);
    m_chunkMask = chunkSize - 1;

    // One chunk more than needed pays for aligning the base to a chunk boundary.
    m_originBuffer = m_memop.malloc((unsigned long)((m_chunkCount + 1) * chunkSize));
    INFRA_ASSERT(NULL != m_originBuffer);
    const uintptr_t raw = reinterpret_cast<uintptr_t>(m_originBuffer);
    // The outer remainder keeps the shift at 0 when the address is already aligned; an address 16
    // past a 1024-byte boundary moves up by 1008.
    m_poolBase = static_cast<unsigned char*>(m_originBuffer) + ((chunkSize - raw % chunkSize) % chunkSize);

    m_orderCount = floorLog2(m_chunkCount) + 1;
    m_nodes = static_cast<_ChunkNode*>(std::calloc(m_chunkCount, sizeof(_ChunkNode)));
    m_heads = static_cast<_ChunkNode*>(std::calloc(m_orderCount, sizeof(_ChunkNode)));
    INFRA_ASSERT(m_nodes != NULL && m_heads != NULL);

    for (uint32_t i = 0; i < m_chunkCount; ++i) {
        m_nodes[i].index = i;
        m_nodes[i].state = 0;
        m_nodes[i].addr = m_poolBase + size_t(i) * chunkSize;
    }
    for (uint32_t k = 0; k < m_orderCount; ++k) {
        m_heads[k].index = k;
        m_heads[k].prev = m_heads[k].next = &m_heads[k];
    }

    // Greedy cover in address order: the largest blocks that still fit first.
    uint32_t next = 0;
    // With 13 chunks this gives blocks of 8, 4 and 1 at indexes 0, 8 and 12. Each starts at a
    // multiple of its own length, which the buddy arithmetic in poolFree() relies on.
    for (uint32_t k = m_orderCount; k-- > 0;) {
        const uint32_t run = uint32_t(1) << k;
        while (m_chunkCount - next >= run) {
            m_nodes[next].state = k + 1;
            pushBack(&m_heads[k], &m_nodes[next]);
            next += run;
        }
    }
    m_freeSize = m_totalSize;

    INFRA_LOG(4, "CPacketManager: malloc total(%zu) pagesize(%zu)blockCount (%d) ManagermentSize(%zu)\n",
              m_totalSize, chunkSize, int(m_chunkCount), size_t(m_chunkCount + m_orderCount) * sizeof(_ChunkNode));
    INFRA_LOG(4, "                AddrRange(%p-%p)\n", static_cast<void*>(m_poolBase),
              static_cast<void*>(m_poolBase + m_totalSize));
}

// poolAllocate() takes from the front too, so within an order the block freed last is reused
// first.
void PacketManagerInternal::pushFront(_ChunkNode* head, _ChunkNode* node)
{
    node->prev = head;
    node->next = head->next;
    head->next->prev = node;
    head->next = node;
}

void PacketManagerInternal::pushBack(_ChunkNode* head, _ChunkNode* node)
{
    node->next = head;
    node->prev = head->prev;
    head->prev->next = node;
    head->prev = node;
}

// The circular links leave no end cases. The caller must still change the node's state, or
// poolFree() could take it for a free buddy.
void PacketManagerInternal::unlink(_ChunkNode* node)
{
    node->prev->next = node->next;
    node->next->prev = node->prev;
    node->prev = node->next = nullptr;
}

bool PacketManagerInternal::inPool(const void* p) const
{
    const unsigned char* c = static_cast<const unsigned char*>(p);
    return m_poolBase != nullptr && c >= m_poolBase && c < m_poolBase + m_totalSize;
}

void* PacketManagerInternal::poolAllocate(size_t& size)
{
    // The smallest order k with chunkSize << k >= size.
    const size_t units = (size == 0 ? 0 : size - 1) >> (m_chunkShift - 1);
    // With 1024-byte chunks, a size of 1024 gives 1 unit and order 0, 1025 gives 2 and order 1,
    // and 2049 gives 4 and order 2. A size of 0 still takes one chunk.
    const uint32_t k = units == 0 ? 0 : floorLog2(units);
    Infra::CGuard guard(m_mutex);
    uint32_t j = k;
    while (j < m_orderCount && m_heads[j].next == &m_heads[j])
        ++j;
    if (j >= m_orderCount) {
        INFRA_LOG(3, "CPacket No Free Space\n");
        return nullptr;
    }
    _ChunkNode* block = m_heads[j].next;
    unlink(block);
    block->state = 0;
    uint32_t index = block->index;
    // The lower half goes back free; the upper half is split further.
    while (j > k) {
        // Taking one chunk from a block of 8 at index 0 frees 4 chunks at 0, 2 at 4 and 1 at 6,
        // and leaves index 7 for the caller.
        --j;
        _ChunkNode* lower = &m_nodes[index];
        lower->state = j + 1;
        pushFront(&m_heads[j], lower);
        index += uint32_t(1) << j;
    }
    m_nodes[index].state = ~k;
    size = (m_chunkMask + 1) << k;
    m_freeSize -= size;
    return m_nodes[index].addr;
}

void PacketManagerInternal::poolFree(void* ptr)
{
    const ptrdiff_t offset = static_cast<unsigned char*>(ptr) - m_poolBase;
    const long id = long(offset >> m_chunkShift);
    INFRA_ASSERT(id >= 0);
    INFRA_ASSERT((size_t)id < m_chunkCount && (size_t(offset) & m_chunkMask) == 0);
    Infra::CGuard guard(m_mutex);
    uint32_t index = uint32_t(id);
    const uint32_t state = m_nodes[index].state;
    // Only the head of an allocated block may come back (a double free would corrupt the lists).
    INFRA_ASSERT(state != 0 && ~state < m_orderCount);
    // Undoes the ~k stored by poolAllocate(); the block's length follows from the order alone, so
    // no size is passed in.
    uint32_t order = ~state;
    m_nodes[index].state = 0;
    m_freeSize += (m_chunkMask + 1) << order;
    while (order + 1 < m_orderCount) {
        // Flipping one bit finds the other half of the parent block: index 5 at order 0 pairs with
        // 4, and the merged block at 4 pairs with 6 at order 1. A buddy past the end, or one that
        // is allocated or split, stops the merging.
        const uint32_t buddy = index ^ (uint32_t(1) << order);
        if (buddy >= m_chunkCount || m_nodes[buddy].state != order + 1)
            break;
        unlink(&m_nodes[buddy]);
        m_nodes[buddy].state = 0;
        index = index < buddy ? index : buddy;
        ++order;
    }
    m_nodes[index].state = order + 1;
    pushFront(&m_heads[order], &m_nodes[index]);
}

void* PacketManagerInternal::allocate(size_t& size)
{
    if (usesPool())
        return poolAllocate(size);
    return m_memop.malloc((unsigned long)size);
}

void PacketManagerInternal::release(void* ptr)
{
    if (ptr == nullptr)
        return;
    if (usesPool())
        poolFree(ptr);
    else
        m_memop.free(ptr);
}

void* PacketManagerInternal::copy(void* dst, const void* src, size_t len)
{
    // Under a pool policy the configured copy is used only when both start addresses lie in the
    // pool; the length plays no part in the choice.
    if (!usesPool() || (inPool(dst) && inPool(src)))
        return m_memop.memcpy(dst, src, (unsigned long)len);
    return std::memcpy(dst, src, len);
}

size_t PacketManagerInternal::getBufferSize() const { return usesPool() ? m_totalSize : 0; }

size_t PacketManagerInternal::getFreeSize()
{
    if (!usesPool())
        return 0;
    Infra::CGuard guard(m_mutex);
    return m_freeSize;
}

void PacketManagerInternal::dumpNodes()
{
    if (m_policy == CPacketManager::systemPolicy || m_policy == CPacketManager::poolBufferPolicy) {
        INFRA_LOG(4, "CPacketManager dump: SYS Policy\n");
        return;
    }
    if (!usesPool())
        return;
    // Held for the whole walk, since allocation and release on other threads relink these nodes.
    Infra::CGuard guard(m_mutex);
    INFRA_LOG(4, "CPacketManager: dump FreeList\n");
    for (uint32_t k = 0; k < m_orderCount; ++k) {
        _ChunkNode* head = &m_heads[k];
        INFRA_LOG(4, "BufferList id:%d, order(%d) head(%p), headpre(%p)next(%p)\n", int(k), int(k),
                  static_cast<void*>(head), static_cast<void*>(head->prev), static_cast<void*>(head->next));
        int position = 0;
        for (_ChunkNode* n = head->next; n != head; n = n->next, ++position)
            INFRA_LOG(4, "bufflist(%d)id: %d, realIdx(%d)self(%p)order(%d) pre(%p), next(%p)\n", int(k), position,
                      int(n->index), static_cast<void*>(n), int(n->state - 1), static_cast<void*>(n->prev),
                      static_cast<void*>(n->next));
    }
}

bool PacketManagerInternal::config(int policy, CPacketManager::MemoryOperator* memop,
                                   CPacketManager::PoolParameter* param)
{
    Infra::CGuard guard(instanceMutex());
    // The manager takes its values from the settings once, when it is built, so a later change
    // would have no effect.
    if (s_instance != nullptr) {
        INFRA_LOG(3, "[%s:%d] tid:%d, PacketManagerInternal::config() failured: Packet Manager has been configured!\n",
                  __FILE__, __LINE__, Infra::CThread::getCurrentThreadID());
        return false;
    }
    if (param != nullptr) {
        INFRA_ASSERT(param->chunkSize >= 1024 && param->chunkSize > 0 && param->totalSize % param->chunkSize == 0);
        INFRA_ASSERT(param->alignSize >= 4);
        settings().param = *param;
    }
    if (memop != nullptr) {
        INFRA_ASSERT(!memop->malloc.empty() && !memop->free.empty() && !memop->memcpy.empty());
        settings().memop = *memop;
    }
    // Zero keeps the policy already stored, just as null pointers keep the operations and pool
    // parameters.
    if (policy != 0)
        settings().policy = policy;
    return true;
}

PacketManagerInternal* PacketManagerInternal::instance()
{
    // The acquire load pairs with the release store below, so a thread that sees the pointer
    // without the lock also sees the finished object.
    PacketManagerInternal* existing = s_instance.load(std::memory_order_acquire);
    if (existing != nullptr)
        return existing;
    Infra::CGuard guard(instanceMutex());
    // Another thread may have built the manager while this one waited for the lock, so the pointer
    // is tested again.
    if (s_instance.load(std::memory_order_relaxed) == nullptr) {
        const Settings& s = settings();
        s_instance.store(new PacketManagerInternal(s.policy, s.memop, s.param), std::memory_order_release);
    }
    return s_instance.load(std::memory_order_relaxed);
}

} // namespace Memory
} // namespace Velkor
