#pragma once
// The converter's buffers: the growable buffer (the writer's, with the
// converter's answer codes), a one-shot work buffer and a list of copied
// byte blocks; and its lock pair, the writer's.

#include "StreamPackage/DynamicBuffer.h"
#include "StreamPackage/SGMutex.h"

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

namespace Velkor {
namespace StreamConvertor {

struct ConvertorBufferCodes {
    enum { NoMemory = 10, NullData = 1, NoRoom = 10, GrowFailed = 1 };
};
typedef StreamPackage::Detail::TDynamicBuffer<ConvertorBufferCodes> CDynamicBuffer;

typedef StreamPackage::CSGMutex CSCMutex;
typedef StreamPackage::CSGAutoMutexLock CSCAutoMutexLock;

// A work buffer sized once; it owns its array.
class CAutoBuffer {
public:
    // -1 for a size of 0 or less or a buffer already set up (the first array stays).
    int Init(int size);
    unsigned char* GetBuffer() const { return m_buffer.get(); }
    uint32_t GetSize() const { return m_size; }

private:
    std::unique_ptr<unsigned char[]> m_buffer;
    uint32_t m_size = 0;
};

// Copies of byte blocks, kept in arrival order until cleared.
class CLinkedBuffer {
public:
    // The copy, or null for null data, a length of 0 or no memory.
    unsigned char* InsertBuffer(const unsigned char* data, uint32_t length);
    void Clear() { m_blocks.clear(); }
    size_t Count() const { return m_blocks.size(); }

private:
    std::list<std::vector<unsigned char>> m_blocks;
};

} // namespace StreamConvertor
} // namespace Velkor
