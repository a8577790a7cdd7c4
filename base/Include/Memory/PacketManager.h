#pragma once
// Process-wide memory manager of packets: the system library by default, or
// one reserved pool carved by a buddy allocator when configured before first use.

#include "Infra/Function.h"

namespace Velkor {
namespace Memory {

class PacketManagerInternal;

class CPacketManager {
public:
    enum Policy {
        systemPolicy = 1,     // the memory operator; record and buffer in one block
        poolPolicy = 2,       // pool blocks; record and buffer in one block
        poolBufferPolicy = 3, // buffer from the pool, record from malloc
        nonePolicy = 4,       // no pool; managed packets cannot be created
    };

    struct PoolParameter {
        unsigned long long totalSize;
        unsigned long long chunkSize;
        unsigned long long alignSize;
    };

    struct MemoryOperator {
        Infra::TFunction1<void*, unsigned long> malloc;
        Infra::TFunction1<void, void*> free;
        Infra::TFunction3<void*, void*, void const*, unsigned long> memcpy;
    };

    // Allowed only before the manager exists; a later call is logged and
    // changes nothing (false). Policy 0 keeps the current one; null pointers
    // keep the current operator or pool parameter.
    static bool config(Policy policy, MemoryOperator* memop, PoolParameter* param);
    static CPacketManager* instance();

    void* malloc(unsigned long size);
    void free(void* ptr);
    void* memcpy(void* dst, const void* src, unsigned long len);
    // totalSize under the pool policies, else 0.
    unsigned long getBufferSize();
    // Free pool bytes under the pool policies, else 0.
    unsigned long getFreeSize();
    void dumpNodes();
    void* getPoolBuffer();

private:
    explicit CPacketManager(PacketManagerInternal* internal) : m_internal(internal) {}
    PacketManagerInternal* m_internal;
};

} // namespace Memory
} // namespace Velkor
