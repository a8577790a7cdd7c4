#pragma once
// Memory for the large buffers files are read through: taken in huge pages
// from 2 MiB on, since a fresh buffer in small pages costs a page fault for
// every 4 KiB written into it. The last one given back is kept for the next
// (its pages left to the kernel to take back when memory runs short), so
// that opening files one after another does not have fresh pages cleared
// for each.

#include <cstddef>
#include <memory>

namespace Velkor {
namespace StreamParser {

struct FreeLargeBuffer {
    size_t size = 0; // what was allocated, 0 for a plain allocation
    void operator()(unsigned char* p) const;
};
using LargeBuffer = std::unique_ptr<unsigned char[], FreeLargeBuffer>;

// Whether the system hands out huge pages on request (transparent huge
// pages not switched off); without them no file is kept whole.
bool HugePagesOnRequest();

// Reads and copies run at full speed only between addresses that agree in
// their place within a cache line: buffers start on one, and readers read
// from file offsets that are multiples of it where they can.
const size_t kCopyAlignment = 64;

// The first address from `block` on that agrees with file offset `offset`
// within a cache line: a copy of the file's bytes from there (out of a read
// buffer or the kernel's page cache) to there runs at full speed. Needs
// kCopyAlignment - 1 bytes of room in front of what is placed.
inline unsigned char* PlaceLike(unsigned char* block, long long offset)
{
    const size_t skew = (static_cast<size_t>(offset) - reinterpret_cast<size_t>(block)) & (kCopyAlignment - 1);
    return block + skew;
}

// Null when the memory cannot be had; huge pages where offered, and aligned
// to kCopyAlignment at least.
LargeBuffer AllocateLargeBuffer(size_t size);

} // namespace StreamParser
} // namespace Velkor
