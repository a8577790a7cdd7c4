#pragma once
// State shared by the SDP parser's source files.

#include "StreamRuv/SdpParser.h"

#include <cstddef>
#include <string>

namespace Velkor {
namespace StreamRuv {

class CSdpParser::Internal {
public:
    sdp_session session;
    std::string text;      // last composed description
    std::string attached;  // the text last given to the parser

    const sdp_media* media(int index) const;
    sdp_media* media(int index);
};

// Copies into a fixed field of `size` bytes; a cut logs (the builder's rule).
void sdpCopy(char* dst, const char* src, size_t size);
// Copies silently, cutting to size - 1 characters (the parser's rule).
void sdpCopyQuiet(char* dst, const std::string& src, size_t size);
// The attribute rule shared by session and media attributes.
int sdpSetAttribute(std::list<sdp_attr>& list, const char* name, const char* value, const void* owner);
sdp_conn sdpMakeConn(const char* address, unsigned char ttl, int count, const char* netType, const char* addrType);

} // namespace StreamRuv
} // namespace Velkor
