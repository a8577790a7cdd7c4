#include "LargeBuffer.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/mman.h>

namespace Velkor {
namespace StreamParser {

namespace {
const size_t kHugePage = 2u << 20;
}

void FreeLargeBuffer::operator()(unsigned char* p) const
{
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
    if (size < kHugePage || !HugePagesOnRequest())
        return LargeBuffer(static_cast<unsigned char*>(std::malloc(size ? size : 1)));
    const size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
    void* p = std::aligned_alloc(kHugePage, rounded);
    if (p)
        ::madvise(p, rounded, MADV_HUGEPAGE);
    return LargeBuffer(static_cast<unsigned char*>(p));
}

} // namespace StreamParser
} // namespace Velkor
