#include "LargeBuffer.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <sys/mman.h>

namespace Velkor {
namespace StreamParser {

namespace {

const size_t kHugePage = 2u << 20;

// The one buffer given back and not yet taken again.
struct Spare {
    std::mutex lock;
    unsigned char* buffer = nullptr;
    size_t size = 0;
};

// Never destroyed: buffers may be given back while the program ends.
Spare& TheSpare()
{
    static Spare* spare = new Spare;
    return *spare;
}

} // namespace

void FreeLargeBuffer::operator()(unsigned char* p) const
{
    if (!p)
        return;
    if (size >= kHugePage) {
        Spare& spare = TheSpare();
        std::lock_guard<std::mutex> guard(spare.lock);
        if (size > spare.size) {
            std::free(spare.buffer);
#ifdef MADV_FREE
            ::madvise(p, size, MADV_FREE);
#endif
            spare.buffer = p;
            spare.size = size;
            return;
        }
    }
    std::free(p);
}

bool HugePagesOnRequest()
{
    static const bool offered = [] {
        std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
        std::string modes;
        std::getline(in, modes);
        return modes.find("[always]") != std::string::npos || modes.find("[madvise]") != std::string::npos;
    }();
    return offered;
}

LargeBuffer AllocateLargeBuffer(size_t size)
{
    if (size < kHugePage || !HugePagesOnRequest()) {
        // Aligned to a cache line: a copy into memory that is not (malloc
        // puts a large block 16 bytes into a page) runs at a fraction of its
        // speed on some processors, the kernel's copy of a read among them.
        const size_t rounded = (size + kCopyAlignment - 1) / kCopyAlignment * kCopyAlignment;
        return LargeBuffer(static_cast<unsigned char*>(std::aligned_alloc(kCopyAlignment, rounded ? rounded : kCopyAlignment)));
    }
    const size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
    {
        Spare& spare = TheSpare();
        std::lock_guard<std::mutex> guard(spare.lock);
        if (spare.buffer && spare.size >= rounded) {
            LargeBuffer taken(spare.buffer, FreeLargeBuffer{spare.size});
            spare.buffer = nullptr;
            spare.size = 0;
            return taken;
        }
    }
    void* p = std::aligned_alloc(kHugePage, rounded);
    if (p)
        ::madvise(p, rounded, MADV_HUGEPAGE);
    return LargeBuffer(static_cast<unsigned char*>(p), FreeLargeBuffer{rounded});
}

} // namespace StreamParser
} // namespace Velkor
