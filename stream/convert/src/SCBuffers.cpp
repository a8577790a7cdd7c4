/*
 * Provides a zero-filled buffer allocated once and a list of copied blocks, both reporting failed
 * allocation by return value rather than exception.
 */
#include "StreamConvertor/SCBuffers.h"

#include <new>

namespace Velkor {
namespace StreamConvertor {

int CAutoBuffer::Init(int size)
{
    // A second Init is refused, so pointers already handed out stay valid.
    if (size <= 0 || m_buffer)
        return -1;
    m_buffer.reset(new (std::nothrow) unsigned char[size]());
    if (!m_buffer)
        return -1;
    m_size = static_cast<uint32_t>(size);
    return 0;
}

unsigned char* CLinkedBuffer::InsertBuffer(const unsigned char* data, uint32_t length)
{
    if (!data || length == 0)
        return nullptr;
    try {
        m_blocks.emplace_back(data, data + length);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return m_blocks.back().data();
}

} // namespace StreamConvertor
} // namespace Velkor
