// Buffers that carry user lists or requests with passwords: wiped before
// their memory goes back.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

namespace cfgsecret {

inline void Wipe(void* data, size_t size)
{
    if (data && size) explicit_bzero(data, size);
}

// A zeroed heap block of `size` bytes (empty when there was no memory).
template <class T = char>
class Buffer {
public:
    explicit Buffer(size_t size) : m_data(static_cast<T*>(::operator new(size, std::nothrow))), m_size(size)
    {
        if (m_data) memset(static_cast<void*>(m_data), 0, size);
    }
    ~Buffer()
    {
        Wipe(m_data, m_size);
        ::operator delete(m_data);
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    explicit operator bool() const { return m_data != nullptr; }
    T* get() const { return m_data; }
    T* operator->() const { return m_data; }
    size_t size() const { return m_size; }

private:
    T* m_data;
    size_t m_size;
};

} // namespace cfgsecret
