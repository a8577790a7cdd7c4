#include "Memory/Buffer.h"

#include <cstdlib>
#include <cstring>

#include "Infra/PrintLog.h"

namespace Velkor {
namespace Memory {

// Placed at the start of the block, followed by the data.
struct CBuffer::Header {
    void* self;
    unsigned long size;
    unsigned long capacity;
    unsigned long step;
};

namespace {

unsigned long roundUp(unsigned long n, unsigned long step)
{
    if (step == 0 || n % step == 0)
        return n;
    const unsigned long r = n + (step - n % step);
    return r < n ? n : r; // on overflow the plain size is asked for (and fails)
}

} // namespace

CBuffer::CBuffer() : m_block(nullptr) {}

CBuffer::~CBuffer() { reset(); }

// Moves the data to a new block of `capacity` bytes; false (unchanged) when memory fails.
bool CBuffer::grow(unsigned long capacity, const char* failure)
{
    static_assert(sizeof(void*) != 8 || sizeof(Header) == 32, "the header is 32 bytes");
    Header* block = capacity > ~0ul - sizeof(Header) ? nullptr
                                                       : static_cast<Header*>(std::malloc(sizeof(Header) + capacity));
    if (block == nullptr) {
        INFRA_LOG(2, "%s", failure);
        return false;
    }
    if (m_block != nullptr) {
        std::memcpy(block, m_block, sizeof(Header) + m_block->size);
        std::free(m_block);
    } else {
        block->size = 0;
        block->step = 0;
    }
    block->self = block;
    block->capacity = capacity;
    m_block = block;
    return true;
}

unsigned long CBuffer::putBuffer(unsigned char* src, unsigned long len)
{
    if (m_block == nullptr) {
        if (!grow(len, " CBuffer putbuffer Malloc fail:\n"))
            return 0;
    } else if (m_block->capacity - m_block->size < len) {
        const unsigned long need = m_block->size + len;
        if (need < len || !grow(roundUp(need, m_block->step), "CBuffer putbuffer ReMalloc fail:\n"))
            return 0;
    }
    if (len != 0)
        std::memcpy(reinterpret_cast<unsigned char*>(m_block + 1) + m_block->size, src, len);
    m_block->size += len;
    return len;
}

unsigned char* CBuffer::getBuffer()
{
    return m_block != nullptr && m_block->size != 0 ? reinterpret_cast<unsigned char*>(m_block + 1) : nullptr;
}

unsigned long CBuffer::size() { return m_block != nullptr ? m_block->size : 0; }

unsigned long CBuffer::capacity() { return m_block != nullptr ? m_block->capacity : 0; }

bool CBuffer::resize(unsigned long n)
{
    if (m_block == nullptr) {
        if (!grow(n, " CBuffer resize Malloc fail:\n"))
            return false;
    } else if (n > m_block->capacity) {
        if (!grow(roundUp(n, m_block->step), " CBuffer resize ReMalloc fail:\n"))
            return false;
    }
    m_block->size = n;
    return true;
}

bool CBuffer::reserve(unsigned long n)
{
    if (m_block != nullptr && n <= m_block->capacity)
        return true;
    return grow(n, " CBuffer reserve Malloc fail:\n");
}

void CBuffer::reset()
{
    std::free(m_block);
    m_block = nullptr;
}

void CBuffer::setIncreasedSize(unsigned long step)
{
    if (m_block == nullptr && !grow(step, " CBuffer setIncreasedSize Malloc fail:\n"))
        return;
    m_block->step = step;
}

} // namespace Memory
} // namespace Velkor
