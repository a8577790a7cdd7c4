#pragma once
// Growable byte buffer a packer assembles its output in; kept between frames.
// The converter keeps the same buffer with its own answer codes, so the
// buffer is one template over the codes.

#include <cstdint>
#include <cstring>
#include <new>

namespace Velkor {
namespace StreamPackage {
namespace Detail {

// Codes must name: NoMemory (Init, and Append when growing fails), NullData,
// NoRoom (StaticAppendBuffer) and GrowFailed (ReAlloc).
template <class Codes>
class TDynamicBuffer {
public:
    TDynamicBuffer() = default;
    ~TDynamicBuffer() { delete[] m_data; }
    TDynamicBuffer(const TDynamicBuffer&) = delete;
    TDynamicBuffer& operator=(const TDynamicBuffer&) = delete;

    // Drops the contents and the array; a fresh zero-filled array of `size` bytes.
    int Init(uint32_t size)
    {
        delete[] m_data;
        m_capacity = m_used = 0;
        m_data = new (std::nothrow) unsigned char[size ? size : 1];
        if (!m_data)
            return Codes::NoMemory;
        std::memset(m_data, 0, size);
        m_capacity = size;
        return 0;
    }

    int Clear()
    {
        m_used = 0;
        return 0;
    }

    int AppendBuffer(const unsigned char* data, uint32_t length)
    {
        if (!data)
            return Codes::NullData;
        if (length == 0)
            return 0;
        while (uint64_t(m_used) + length > m_capacity)
            if (ReAlloc() != 0)
                return Codes::NoMemory;
        std::memcpy(m_data + m_used, data, length);
        m_used += length;
        return 0;
    }

    int StaticAppendBuffer(const unsigned char* data, uint32_t length)
    {
        if (!data)
            return Codes::NullData;
        if (!m_data || uint64_t(m_used) + length > m_capacity)
            return Codes::NoRoom;
        std::memcpy(m_data + m_used, data, length);
        m_used += length;
        return 0;
    }

    // One growth step: 16,384 bytes first, then doubling up to 256,000 bytes,
    // then 65,536 more each time. The contents survive a failed step.
    int ReAlloc()
    {
        if (m_capacity == 0)
            return Init(16384);
        const uint64_t grown = m_capacity <= 256000 ? uint64_t(m_capacity) * 2 : uint64_t(m_capacity) + 65536;
        if (grown > UINT32_MAX)
            return Codes::GrowFailed; // capacity is a 32-bit count: never wrap it
        unsigned char* bigger = new (std::nothrow) unsigned char[grown];
        if (!bigger)
            return Codes::GrowFailed;
        std::memcpy(bigger, m_data, m_used);
        std::memset(bigger + m_used, 0, grown - m_used);
        delete[] m_data;
        m_data = bigger;
        m_capacity = static_cast<uint32_t>(grown);
        return 0;
    }

    unsigned char* GetData() const { return m_data; }
    uint32_t GetUsed() const { return m_used; }
    uint32_t GetCapacity() const { return m_capacity; }

private:
    unsigned char* m_data = nullptr;
    uint32_t m_capacity = 0;
    uint32_t m_used = 0;
};

struct PackageBufferCodes {
    enum { NoMemory = 4, NullData = 6, NoRoom = 4, GrowFailed = 4 };
};

} // namespace Detail

typedef Detail::TDynamicBuffer<Detail::PackageBufferCodes> CDynamicBuffer;

} // namespace StreamPackage
} // namespace Velkor
