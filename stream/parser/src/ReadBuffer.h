#pragma once
// Memory that files are read into, and where a copy of a file's bytes is
// placed. Copies run at full speed only between addresses that agree in
// their place within a cache line: on some processors (the kernel's copy of
// a read among them) one between addresses that disagree runs at a quarter
// of that. Read buffers therefore start on a cache line, readers read from
// file offsets that are multiples of one where they can, and a frame copied
// out of a buffer is placed to agree with the file offset it came from.

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace Velkor {
namespace StreamParser {

const size_t kCopyAlignment = 64;

struct FreeReadBuffer {
    void operator()(unsigned char* p) const { std::free(p); }
};
using ReadBuffer = std::unique_ptr<unsigned char[], FreeReadBuffer>;

// Null when the memory cannot be had; starts on a cache line.
inline ReadBuffer AllocateReadBuffer(size_t size)
{
    const size_t rounded = (size + kCopyAlignment - 1) / kCopyAlignment * kCopyAlignment;
    return ReadBuffer(static_cast<unsigned char*>(std::aligned_alloc(kCopyAlignment, rounded ? rounded : kCopyAlignment)));
}

// The first address from `block` on that agrees with file offset `offset`
// within a cache line: a copy of the file's bytes from there (out of a read
// buffer or the kernel's page cache) to there runs at full speed. Needs
// kCopyAlignment - 1 bytes of room in front of what is placed.
inline unsigned char* PlaceLike(unsigned char* block, long long offset)
{
    const size_t skew = (static_cast<size_t>(offset) - reinterpret_cast<size_t>(block)) & (kCopyAlignment - 1);
    return block + skew;
}

} // namespace StreamParser
} // namespace Velkor
