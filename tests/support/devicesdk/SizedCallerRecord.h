// A caller's versioned record declared at another size than the SDK's, in a
// heap block of exactly that size (at least the size member), holding the
// record's bytes as far as they reach and zeros past them: a call that
// reads or writes past the declared size is caught by the sanitizer build,
// and the bytes a shorter caller never sent are not there to be misread.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace devsdktest {

template <class T>
class SizedCallerRecord {
public:
    SizedCallerRecord(const T& record, uint32_t size)
        : m_bytes(std::max<size_t>(size, sizeof(uint32_t))), m_block(new unsigned char[m_bytes]())
    {
        memcpy(m_block.get(), &record, std::min(m_bytes, sizeof(T)));
        memcpy(m_block.get(), &size, sizeof size);
    }
    T* get() { return reinterpret_cast<T*>(m_block.get()); }
    // The record as the SDK's own type, for members the declared size holds.
    T value() const
    {
        T record{};
        memcpy(static_cast<void*>(&record), m_block.get(), std::min(m_bytes, sizeof(T)));
        return record;
    }

private:
    size_t m_bytes;
    std::unique_ptr<unsigned char[]> m_block;
};

} // namespace devsdktest
