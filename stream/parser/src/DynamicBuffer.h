#pragma once
// A growable byte buffer. When it grows with keepOld set, the earlier blocks
// stay alive until Clear(), so pointers handed out into them in one parse
// pass remain valid for the whole pass.

#include "SPErrors.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace Velkor {
namespace StreamParser {

class CDynamicBuffer {
public:
    CDynamicBuffer() = default;
    CDynamicBuffer(const CDynamicBuffer&) = delete;
    CDynamicBuffer& operator=(const CDynamicBuffer&) = delete;

    int Init(unsigned int size);
    // Inline, as a stream pushed in small pieces appends each piece.
    int AppendBuffer(const unsigned char* source, int length, bool keepOld)
    {
        if (!source)
            return SP_ERR_NULL_PARAM;
        if (length <= 0)
            return SP_OK;
        const uint64_t needed = static_cast<uint64_t>(m_used) + static_cast<uint64_t>(length);
        if (needed > 0x7FFFFFFF)
            return SP_ERR_BUFFER_OVERFLOW;
        if (!m_data || needed > m_capacity) {
            const int rc = Grow(needed, keepOld);
            if (rc != SP_OK)
                return rc;
        }
        std::memcpy(m_data.get() + m_used, source, static_cast<size_t>(length));
        m_used += length;
        return SP_OK;
    }
    int StaticAppendBuffer(const unsigned char* source, int length);
    int ReAlloc(bool keepOld);
    void Clear();
    // Drops the first `count` bytes and moves the rest to the front.
    void DiscardFront(int count);
    // Forgets the bytes from `used` on (never grows the used count).
    void Truncate(int used)
    {
        if (used >= 0 && used < m_used)
            m_used = used;
    }
    // Frees the earlier blocks kept alive by growth with keepOld.
    void ReleaseKept() { m_kept.clear(); }

    unsigned char* Data() const { return m_data.get(); }
    int Used() const { return m_used; }
    unsigned int Capacity() const { return m_capacity; }

    // Capacity after one growth step from the given capacity.
    static unsigned int NextCapacity(unsigned int capacity);

private:
    // Grows to hold `needed` bytes in one allocation.
    int Grow(uint64_t needed, bool keepOld);

    std::unique_ptr<unsigned char[]> m_data;
    std::vector<std::unique_ptr<unsigned char[]>> m_kept;
    unsigned int m_capacity = 0;
    int m_used = 0;
};

} // namespace StreamParser
} // namespace Velkor
