// Bytes of the push connection through the parser, message after message.
#include "QuietLog.h"
#include "HttpParser.h"

#include <cstddef>
#include <cstdint>

// Takes the input message by message: measure, parse, step over, until the measured length is zero
// or negative.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    int64_t left = int64_t(size);
    CHttpParser parser;
    parser.m_nMode = 2;
    int64_t head = 0;
    for (;;) {
        const int64_t n = CHttpParser::GetMessageLength(text, left, head, parser.m_nContentLength);
        if (n <= 0)
            break;
        if (parser.ParseHeader(text, n) && parser.ParseStartLine()) {
            parser.GetHeader("CSeq");
            parser.GetContent();
        }
        // A message that failed to parse is stepped over too; n is positive here, so every round
        // shortens the rest.
        text += n;
        left -= n;
    }
    return 0;
}
