/*
 * Holds bytes in one heap block: the first m_used bytes are the contents and m_capacity is the
 * block's size. Appends that outgrow the block go through Grow, which picks a size with
 * NextCapacity, copies the used bytes over and either parks the old block in m_kept or frees it. A
 * failed growth leaves block and contents as they were.
 */
#include "DynamicBuffer.h"

#include "SPErrors.h"

#include <cstring>
#include <new>

namespace Velkor {
namespace StreamParser {

namespace {
const unsigned int kInitialCapacity = 16384;
const unsigned int kDoublingLimit = 256000;
const unsigned int kLinearStep = 65536;
} // namespace

// Doubles up to kDoublingLimit, then adds a fixed step: 16384, 32768, 65536, 131072, 262144, then
// 327680. Near the top of the range the sum wraps to a smaller value, which ReAlloc checks for.
unsigned int CDynamicBuffer::NextCapacity(unsigned int capacity)
{
    if (capacity == 0)
        return kInitialCapacity;
    return capacity <= kDoublingLimit ? capacity * 2 : capacity + kLinearStep;
}

// Empties the buffer but reuses a block that is already large enough, without zeroing it.
// Otherwise the old block is freed first, so a failed allocation leaves capacity 0.
int CDynamicBuffer::Init(unsigned int size)
{
    m_used = 0;
    if (m_capacity < size) {
        m_data.reset();
        m_capacity = 0;
        unsigned char* block = new (std::nothrow) unsigned char[size]();
        if (!block)
            return SP_ERR_NO_MEMORY;
        m_data.reset(block);
        m_capacity = size;
    }
    return SP_OK;
}

int CDynamicBuffer::ReAlloc(bool keepOld)
{
    if (m_capacity == 0)
        return Init(kInitialCapacity);
    const unsigned int next = NextCapacity(m_capacity);
    if (next <= m_capacity)
        return SP_ERR_NO_MEMORY; // would wrap around
    unsigned char* block = new (std::nothrow) unsigned char[next];
    if (!block)
        return SP_ERR_NO_MEMORY;
    if (m_used > 0)
        std::memcpy(block, m_data.get(), static_cast<size_t>(m_used));
    if (keepOld)
        m_kept.push_back(std::move(m_data));
    else
        m_kept.clear();
    m_data.reset(block);
    m_capacity = next;
    return SP_OK;
}

int CDynamicBuffer::Grow(uint64_t needed, bool keepOld)
{
    if (m_capacity == 0) {
        const int rc = Init(kInitialCapacity);
        if (rc != SP_OK || needed <= m_capacity)
            return rc;
    }
    // The capacity the growth steps would reach, allocated once: a large
    // append neither copies the used bytes at every step nor, with keepOld,
    // keeps every step's block alive.
    uint64_t next = m_capacity;
    // From 16384 with 300000 needed this stops at 327680. AppendBuffer caps needed at 0x7FFFFFFF,
    // so the cast loses nothing.
    while (next < needed)
        next = NextCapacity(static_cast<unsigned int>(next));
    if (next > 0xFFFFFFFFu)
        return SP_ERR_NO_MEMORY;
    unsigned char* block = new (std::nothrow) unsigned char[next];
    if (!block)
        return SP_ERR_NO_MEMORY;
    if (m_used > 0)
        std::memcpy(block, m_data.get(), static_cast<size_t>(m_used));
    // Without keepOld the blocks parked by earlier growths go too, ending every pointer into them.
    if (keepOld)
        m_kept.push_back(std::move(m_data));
    else
        m_kept.clear();
    m_data.reset(block);
    m_capacity = static_cast<unsigned int>(next);
    return SP_OK;
}

// Never grows, so the block stays put; data that does not fit is refused whole.
int CDynamicBuffer::StaticAppendBuffer(const unsigned char* source, int length)
{
    if (!source)
        return SP_ERR_NULL_PARAM;
    if (length <= 0)
        return SP_OK;
    if (static_cast<uint64_t>(m_used) + static_cast<uint64_t>(length) > m_capacity)
        return SP_ERR_BUFFER_OVERFLOW;
    if (!m_data)
        return SP_ERR_NO_MEMORY;
    std::memcpy(m_data.get() + m_used, source, static_cast<size_t>(length));
    m_used += length;
    return SP_OK;
}

void CDynamicBuffer::DiscardFront(int count)
{
    if (count <= 0)
        return;
    if (count >= m_used) {
        m_used = 0;
        return;
    }
    // The ranges may overlap, hence memmove; pointers into the block now see shifted bytes.
    std::memmove(m_data.get(), m_data.get() + count, static_cast<size_t>(m_used - count));
    m_used -= count;
}

void CDynamicBuffer::Clear()
{
    m_used = 0;
    m_kept.clear();
}

} // namespace StreamParser
} // namespace Velkor
