#include "OldPacketInternal.h"

#include <cstdlib>
#include <new>

#include "Infra/Error.h"
#include "Infra/PrintLog.h"
#include "Infra/Thread.h"
#include "PacketManagerInternal.h"

namespace Velkor {
namespace Memory {

namespace {

// Room for the record at a block's end, kept 8-byte aligned whatever the
// manager's alignment is.
const size_t kRecordAlign = 8;
const size_t kRecordSpace = (sizeof(OldPacketInternal) + kRecordAlign - 1) & ~(kRecordAlign - 1);
const unsigned long kMaxPacketSize = 0xFFFFFFFFul - 4096; // sizes are 32-bit; leave room for rounding

size_t alignUp(size_t v, size_t a) { return (v + a - 1) & ~(a - 1); }

} // namespace

OldPacketInternal::OldPacketInternal(Kind kind, unsigned char* buffer, uint32_t size, uint32_t capacity,
                                     unsigned char* extra, uint8_t extSize, void* block)
    : m_buffer(buffer), m_size(size), m_capacity(capacity), m_extra(extra), m_extSize(extSize), m_kind(kind),
      m_block(block)
{
}

PacketInternal* OldPacketInternal::createManaged(unsigned long size, unsigned long extSize)
{
    PacketManagerInternal* manager = PacketManagerInternal::instance();
    const int policy = manager->policy();
    if (extSize > CPacket::maxExtraSize) {
        INFRA_LOG(2, "PacketInternal::create(): extra size(%lu) above %d\n", extSize, int(CPacket::maxExtraSize));
        return nullptr;
    }
    const size_t a = manager->alignment();
    const size_t n = alignUp(extSize + kRecordSpace, a);

    if (policy == CPacketManager::systemPolicy || policy == CPacketManager::poolPolicy) {
        const size_t want = n + alignUp(size, a);
        const size_t ask = alignUp(want, kRecordAlign);
        size_t given = ask;
        unsigned char* block = size > kMaxPacketSize ? nullptr : static_cast<unsigned char*>(manager->allocate(given));
        if (block == nullptr) {
            INFRA_LOG(2, "PacketInternal::create(): NO enough, need size(%zu) ext(%zu)\n", size_t(size), size_t(extSize));
            return nullptr;
        }
        // Buffer from the start, extra area at end - n, record in the last bytes.
        size_t capacity = given - n - (ask - want);
        if (capacity > 0xFFFFFFFFul)
            capacity = 0xFFFFFFFFul;
        return new (block + given - kRecordSpace) OldPacketInternal(
            kindManaged, block, uint32_t(size), uint32_t(capacity), block + given - n, uint8_t(extSize), block);
    }

    if (policy == CPacketManager::poolBufferPolicy) {
        unsigned char* buffer = nullptr;
        size_t capacity = 0;
        if (size > 0) {
            capacity = size;
            buffer = size > kMaxPacketSize ? nullptr : static_cast<unsigned char*>(manager->allocate(capacity));
            if (buffer == nullptr) {
                INFRA_LOG(2, "PacketInternal::create(): 2 NO enough, need size(%zu) ext(%zu)\n", size_t(size),
                          size_t(extSize));
                return nullptr;
            }
        }
        const size_t recordBlockSize = alignUp(n, kRecordAlign);
        unsigned char* recordBlock = static_cast<unsigned char*>(std::malloc(recordBlockSize));
        if (recordBlock == nullptr) {
            manager->release(buffer);
            INFRA_LOG(2, "[%s:%d] tid:%d, PacketInternal::create(): malloc failured! size(%zu)\n", __FILE__, __LINE__,
                      Infra::CThread::getCurrentThreadID(), recordBlockSize);
            return nullptr;
        }
        return new (recordBlock + recordBlockSize - kRecordSpace)
            OldPacketInternal(kindManaged, buffer, uint32_t(size), uint32_t(capacity),
                              recordBlock + recordBlockSize - n, uint8_t(extSize), recordBlock);
    }

    INFRA_LOG(6, "tracepoint:\n");
    return nullptr;
}

PacketInternal* OldPacketInternal::createSub(const CPacket& parent, unsigned long offset, unsigned long size,
                                             unsigned long extSize)
{
    const unsigned long parentSize = parent.size();
    // A deferred parent whose buffer has not come yet has nothing to view.
    if (!parent.valid() || parent.getBuffer() == nullptr || offset >= parentSize || size > parentSize - offset) {
        INFRA_LOG(3,
                  "[%s:%d] tid:%d, PacketInternal::create() offset or size is invalid!! huge_size(%zu), offset(%zu), "
                  "size(%zu)\n",
                  __FILE__, __LINE__, Infra::CThread::getCurrentThreadID(), size_t(parentSize), size_t(offset),
                  size_t(size));
        return nullptr;
    }
    if (extSize > CPacket::maxExtraSize) {
        INFRA_LOG(2, "PacketInternal::create(): extra size(%lu) above %d\n", extSize, int(CPacket::maxExtraSize));
        return nullptr;
    }
    const size_t n = alignUp(extSize + kRecordSpace, PacketManagerInternal::instance()->alignment());
    const size_t blockSize = alignUp(n, kRecordAlign);
    unsigned char* block = static_cast<unsigned char*>(std::malloc(blockSize));
    CPacket* keep = block != nullptr ? new (std::nothrow) CPacket(parent) : nullptr;
    if (keep == nullptr) {
        std::free(block);
        INFRA_LOG(2, "[%s:%d] tid:%d, PacketInternal::create(): malloc failured! size(%zu)\n", __FILE__, __LINE__,
                  Infra::CThread::getCurrentThreadID(), blockSize);
        return nullptr;
    }
    OldPacketInternal* record = new (block + blockSize - kRecordSpace)
        OldPacketInternal(kindSub, parent.getBuffer() + offset, uint32_t(size), uint32_t(size),
                          block + blockSize - n, uint8_t(extSize), block);
    record->m_parent = keep;
    return record;
}

PacketInternal* OldPacketInternal::createCaller(void* buffer, unsigned long size, const ReleaseProc& release)
{
    OldPacketInternal* record =
        size > 0xFFFFFFFFul ? nullptr
                            : new (std::nothrow) OldPacketInternal(kindCaller, static_cast<unsigned char*>(buffer),
                                                                   uint32_t(size), uint32_t(size), nullptr, 0, nullptr);
    if (record == nullptr) {
        // The caller handed the buffer over: give it back rather than lose it.
        INFRA_LOG(2, "PacketInternal::create(): cannot wrap buffer of size(%lu)\n", size);
        if (!release.empty())
            release(buffer, size);
        return nullptr;
    }
    record->m_release = release;
    return record;
}

PacketInternal* OldPacketInternal::createDeferred(unsigned int size, const ReleaseProc& release, void* userData,
                                                  unsigned long extSize)
{
    if (extSize > CPacket::maxExtraSize) {
        INFRA_LOG(2, "PacketInternal::create(): extra size(%lu) above %d\n", extSize, int(CPacket::maxExtraSize));
        return nullptr;
    }
    unsigned char* extra = nullptr;
    if (extSize > 0 && (extra = static_cast<unsigned char*>(std::malloc(extSize))) == nullptr)
        return nullptr;
    OldPacketInternal* record =
        new (std::nothrow) OldPacketInternal(kindCaller, nullptr, size, size, extra, uint8_t(extSize), nullptr);
    if (record == nullptr) {
        std::free(extra);
        return nullptr;
    }
    record->m_deferred = 1;
    record->m_deferredRelease = release;
    record->m_userData = userData;
    return record;
}

int OldPacketInternal::addRef() { return m_refCount.fetch_add(1, std::memory_order_relaxed) + 1; }

int OldPacketInternal::release()
{
    const int left = m_refCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0)
        destroy();
    return left;
}

void OldPacketInternal::destroy()
{
    if (m_deferred) {
        std::free(m_extra);
        if (m_buffer != nullptr && !m_deferredRelease.empty())
            m_deferredRelease(m_userData, m_capacity);
        delete this;
        return;
    }
    switch (m_kind) {
    case kindCaller:
        if (!m_release.empty())
            m_release(m_buffer, m_size);
        delete this;
        return;
    case kindSub: {
        delete m_parent;
        void* block = m_block;
        this->~OldPacketInternal();
        std::free(block);
        return;
    }
    case kindManaged: {
        PacketManagerInternal* manager = PacketManagerInternal::instance();
        void* block = m_block;
        void* buffer = m_buffer;
        this->~OldPacketInternal();
        if (manager->policy() == CPacketManager::poolBufferPolicy) {
            manager->release(buffer);
            std::free(block);
        } else if (manager->policy() == CPacketManager::systemPolicy ||
                   manager->policy() == CPacketManager::poolPolicy) {
            manager->release(block);
        }
        return;
    }
    default:
        INFRA_ASSERT_MSG(false, "PacketInternal::destroy(): unreachable!\n");
    }
}

unsigned long OldPacketInternal::putBuffer(void* data, unsigned long len)
{
    if (m_deferred) {
        if (len > 0xFFFFFFFFul)
            return 0;
        m_buffer = static_cast<unsigned char*>(data);
        m_size = uint32_t(len);
        return len;
    }
    const unsigned long room = m_size < m_capacity ? m_capacity - m_size : 0;
    const unsigned long count = len < room ? len : room;
    if (count == 0 || data == nullptr)
        return 0;
    PacketManagerInternal::instance()->copy(m_buffer + m_size, data, count);
    m_size += uint32_t(count);
    return count;
}

bool OldPacketInternal::resize(unsigned long size)
{
    if (size > m_capacity)
        return false;
    m_size = uint32_t(size);
    return true;
}

} // namespace Memory
} // namespace Velkor
