// Any text as an incoming request of every method, then every reply written
// from what was read.

#include "QuietStreamLog.h"
#include "StreamApp/RtspRspParser.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Velkor::StreamApp;
    Velkor::StreamApp::CRtspRspParser parser;
    CRtspInfo info;
    for (int method = 0; method <= 10; ++method) {
        std::string text(reinterpret_cast<const char*>(data), size);
        text.push_back('\0');
        parser.parseRequest(1, static_cast<RtspMethod>(method), &text[0], &info);
        delete[] parser.getReply(1, static_cast<RtspMethod>(method), 200, &info);
    }
    delete[] parser.getReply(2, 302, &info);
    return 0;
}
