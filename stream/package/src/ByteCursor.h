#pragma once
// Writes into a caller's buffer and never past its room: a write that does
// not fit is dropped and marks the cursor as overflowed.

#include <cstddef>
#include <cstdint>

namespace Velkor {
namespace StreamPackage {

class CByteCursor {
public:
    CByteCursor(unsigned char* out, size_t room) : m_out(out), m_room(out ? room : 0) {}
    void Put(const unsigned char* data, size_t length);
    void Be16(uint16_t value);
    void Be24(uint32_t value);
    void Be32(uint32_t value);
    void Le32(uint32_t value);
    void Byte(uint8_t value) { Put(&value, 1); }
    void FourCc(const char* code) { Put(reinterpret_cast<const unsigned char*>(code), 4); }
    void Le16(uint16_t value);
    void Le64(uint64_t value);
    void Be64(uint64_t value);
    void Zeros(size_t count);
    unsigned char* Data() const { return m_out; }
    size_t Size() const { return m_at; }
    bool Overflowed() const { return m_overflow; }
    // The answer of a packing operation: the size, or -1 after an overflow (also left in `len`).
    int Result(int& len) const;

private:
    unsigned char* m_out;
    size_t m_room;
    size_t m_at = 0;
    bool m_overflow = false;
};

} // namespace StreamPackage
} // namespace Velkor
