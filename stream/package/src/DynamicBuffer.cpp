/*
 * Keeps a growable byte buffer whose allocation failures come back as error codes. AppendBuffer
 * enlarges it through ReAlloc as needed, while StaticAppendBuffer fails when the data does not fit
 * the present capacity. Clear resets the used count and keeps the memory for reuse.
 */
#include "StreamPackage/DynamicBuffer.h"

#include <cstring>
#include <new>

namespace Velkor {
namespace StreamPackage {

namespace {
const uint32_t kFirstCapacity = 16384;
const uint32_t kDoublingLimit = 256000;
const uint32_t kLinearStep = 65536;
} // namespace

CDynamicBuffer::~CDynamicBuffer()
{
    delete[] m_data;
}

int CDynamicBuffer::Init(uint32_t size)
{
    delete[] m_data;
    m_data = nullptr;
    m_capacity = m_used = 0;
    // Size 0 still allocates one byte, so m_data is not null, but the capacity stays 0 and the
    // first append goes through ReAlloc to kFirstCapacity.
    m_data = new (std::nothrow) unsigned char[size ? size : 1];
    if (!m_data)
        return ERR_ALLOC;
    std::memset(m_data, 0, size);
    m_capacity = size;
    return 0;
}

int CDynamicBuffer::Clear()
{
    m_used = 0;
    return 0;
}

int CDynamicBuffer::ReAlloc()
{
    if (m_capacity == 0)
        return Init(kFirstCapacity);
    // Doubles up to the limit, then grows linearly: 16384, 32768, 65536, 131072, 262144, then
    // 327680.
    const uint64_t grown =
        m_capacity <= kDoublingLimit ? uint64_t(m_capacity) * 2 : uint64_t(m_capacity) + kLinearStep;
    if (grown > UINT32_MAX)
        return ERR_ALLOC; // capacity is a 32-bit count: never wrap it
    unsigned char* bigger = new (std::nothrow) unsigned char[grown];
    if (!bigger)
        return ERR_ALLOC;
    std::memcpy(bigger, m_data, m_used);
    std::memset(bigger + m_used, 0, grown - m_used);
    delete[] m_data;
    m_data = bigger;
    m_capacity = static_cast<uint32_t>(grown);
    return 0;
}

int CDynamicBuffer::AppendBuffer(const unsigned char* data, uint32_t length)
{
    if (!data)
        return ERR_NULL_DATA;
    if (length == 0)
        return 0;
    // The sum is made in 64 bits so that it cannot wrap and pass the test. If growth fails, the
    // bytes already held stay intact.
    while (uint64_t(m_used) + length > m_capacity)
        if (ReAlloc() != 0)
            return ERR_ALLOC;
    std::memcpy(m_data + m_used, data, length);
    m_used += length;
    return 0;
}

int CDynamicBuffer::StaticAppendBuffer(const unsigned char* data, uint32_t length)
{
    if (!data)
        return ERR_NULL_DATA;
    if (!m_data || uint64_t(m_used) + length > m_capacity)
        return ERR_ALLOC;
    std::memcpy(m_data + m_used, data, length);
    m_used += length;
    return 0;
}

} // namespace StreamPackage
} // namespace Velkor
