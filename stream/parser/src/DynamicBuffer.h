#pragma once
// A growable byte buffer. When it grows with keepOld set, the earlier blocks
// stay alive until Clear(), so pointers handed out into them in one parse
// pass remain valid for the whole pass.

#include <cstdint>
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
    int AppendBuffer(const unsigned char* source, int length, bool keepOld);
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
