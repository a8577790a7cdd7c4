#pragma once
// Plain growable byte buffer owned by one user: one malloc block with a small
// header, grown in steps of the increase size when one is set.

namespace Velkor {
namespace Memory {

class CBuffer {
public:
    CBuffer();
    ~CBuffer();
    CBuffer(const CBuffer&) = delete;
    CBuffer& operator=(const CBuffer&) = delete;

    // Appends len bytes; returns len, or 0 (buffer unchanged) when memory fails.
    unsigned long putBuffer(unsigned char* src, unsigned long len);
    // Null without a block or with size 0.
    unsigned char* getBuffer();
    unsigned long size();
    unsigned long capacity();
    // Sets the size, growing (to a multiple of the increase size) when needed.
    bool resize(unsigned long n);
    // Grows to exactly n when n exceeds the capacity; the size is kept.
    bool reserve(unsigned long n);
    void reset();
    void setIncreasedSize(unsigned long step);

private:
    struct Header;
    bool grow(unsigned long capacity, const char* failure);
    Header* m_block;
};

} // namespace Memory
} // namespace Velkor
