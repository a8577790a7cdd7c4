#pragma once
// Memory for a file kept whole: taken in huge pages, since a fresh buffer of
// tens of MiB in small pages costs a page fault for every 4 KiB written into
// it, more than reading the file again would. The last one given back is
// kept for the next (its pages left to the kernel to take back when memory
// runs short), so that opening files one after another does not have fresh
// pages cleared for each.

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

// Null when the memory cannot be had; huge pages where offered.
LargeBuffer AllocateLargeBuffer(size_t size);

} // namespace StreamParser
} // namespace Velkor
