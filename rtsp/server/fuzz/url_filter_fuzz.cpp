// Request URLs from clients through the URL filter and the log masking.
#include "QuietStreamLog.h"
#include <cstddef>
#include <cstdint>
#include <string>

#include "../Rtsp/Server/UrlMask.h"
#include "StreamApp/UrlFilter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Velkor::StreamApp;
    // Built on the first input and kept for the later ones, so each run filters against the same
    // single registered URL.
    static CUrlFilter* filter = [] {
        auto* made = new CUrlFilter;
        made->addUrl(2, 1, "/front", nullptr);
        return made;
    }();
    const std::string url(reinterpret_cast<const char*>(data), size);
    char out[128];
    // The third argument runs from 1 to 128 and so stays within out: a size of 127 gives 128,
    // while 128 wraps round to 1.
    filter->filter(url.c_str(), out, static_cast<int>(size % sizeof(out)) + 1);
    maskedMessage(url);
    return 0;
}
