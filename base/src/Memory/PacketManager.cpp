/*
 * Forwards the public manager calls to the single PacketManagerInternal. Settings given to
 * config() must arrive before the first instance() call, which builds the manager if needed and
 * fixes them.
 */
#include "Memory/PacketManager.h"

#include "PacketManagerInternal.h"

namespace Velkor {
namespace Memory {

bool CPacketManager::config(Policy policy, MemoryOperator* memop, PoolParameter* param)
{
    return PacketManagerInternal::config(policy, memop, param);
}

CPacketManager* CPacketManager::instance()
{
    static CPacketManager handle(PacketManagerInternal::instance());
    return &handle;
}

void* CPacketManager::malloc(unsigned long size)
{
    // allocate() may overwrite its argument with the size really granted, so it gets a local copy;
    // the caller learns only the address.
    size_t given = size;
    return m_internal->allocate(given);
}

void CPacketManager::free(void* ptr) { m_internal->release(ptr); }

void* CPacketManager::memcpy(void* dst, const void* src, unsigned long len) { return m_internal->copy(dst, src, len); }

unsigned long CPacketManager::getBufferSize() { return m_internal->getBufferSize(); }

unsigned long CPacketManager::getFreeSize() { return m_internal->getFreeSize(); }

void CPacketManager::dumpNodes() { m_internal->dumpNodes(); }

void* CPacketManager::getPoolBuffer() { return m_internal->getPoolBuffer(); }

} // namespace Memory
} // namespace Velkor
