#pragma once
// The packet manager's state: the operations in force and, under the pool
// policies, a buddy allocator over one reserved block of chunks.

#include <cstddef>
#include <cstdint>

#include "Infra/Mutex.h"
#include "Memory/PacketManager.h"

namespace Velkor {
namespace Memory {

class PacketManagerInternal {
public:
    // A chunk of the pool, or the head of a circular free list (same layout).
    struct _ChunkNode {
        uint32_t index;
        // 0: not a block head or not free; k + 1: free block of order k;
        // ~k: allocated block of order k.
        uint32_t state;
        unsigned char* addr;
        _ChunkNode* prev;
        _ChunkNode* next;
    };

    // Builds a manager with the given settings (the process-wide one is made by instance()).
    PacketManagerInternal(int policy, const CPacketManager::MemoryOperator& memop,
                          const CPacketManager::PoolParameter& param);
    ~PacketManagerInternal();
    PacketManagerInternal(const PacketManagerInternal&) = delete;
    PacketManagerInternal& operator=(const PacketManagerInternal&) = delete;

    static PacketManagerInternal* instance();
    static bool config(int policy, CPacketManager::MemoryOperator* memop, CPacketManager::PoolParameter* param);

    int policy() const { return m_policy; }
    size_t alignment() const { return m_alignment; }

    // Allocates at least size bytes; size becomes what was given.
    void* allocate(size_t& size);
    void release(void* ptr);
    void* copy(void* dst, const void* src, size_t len);

    size_t getBufferSize() const;
    size_t getFreeSize();
    void dumpNodes();
    void* getPoolBuffer() const { return m_originBuffer; }

private:
    bool usesPool() const { return m_policy == CPacketManager::poolPolicy || m_policy == CPacketManager::poolBufferPolicy; }
    void setUpPool(const CPacketManager::PoolParameter& param);
    void* poolAllocate(size_t& size);
    void poolFree(void* ptr);
    bool inPool(const void* p) const;
    static void pushFront(_ChunkNode* head, _ChunkNode* node);
    static void pushBack(_ChunkNode* head, _ChunkNode* node);
    static void unlink(_ChunkNode* node);

    int m_policy;
    CPacketManager::MemoryOperator m_memop;
    void* m_originBuffer = nullptr;
    unsigned char* m_poolBase = nullptr;
    _ChunkNode* m_nodes = nullptr;
    size_t m_chunkMask = 0;
    unsigned m_chunkShift = 0;
    _ChunkNode* m_heads = nullptr;
    uint32_t m_chunkCount = 0;
    uint32_t m_orderCount = 0;
    Infra::CMutex m_mutex;
    size_t m_alignment = 4;
    size_t m_totalSize = 0;
    size_t m_freeSize = 0;
};

} // namespace Memory
} // namespace Velkor
