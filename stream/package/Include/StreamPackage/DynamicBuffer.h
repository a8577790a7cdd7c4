#pragma once
// Growable byte buffer a packer assembles its output in; kept between frames.

#include <cstdint>

namespace Velkor {
namespace StreamPackage {

class CDynamicBuffer {
public:
    enum { ERR_ALLOC = 4, ERR_NULL_DATA = 6 };

    CDynamicBuffer() = default;
    ~CDynamicBuffer();
    CDynamicBuffer(const CDynamicBuffer&) = delete;
    CDynamicBuffer& operator=(const CDynamicBuffer&) = delete;

    int Init(uint32_t size);
    int Clear();
    int AppendBuffer(const unsigned char* data, uint32_t length);
    int StaticAppendBuffer(const unsigned char* data, uint32_t length);
    int ReAlloc();

    unsigned char* GetData() const { return m_data; }
    uint32_t GetUsed() const { return m_used; }
    uint32_t GetCapacity() const { return m_capacity; }

private:
    unsigned char* m_data = nullptr;
    uint32_t m_capacity = 0;
    uint32_t m_used = 0;
};

} // namespace StreamPackage
} // namespace Velkor
