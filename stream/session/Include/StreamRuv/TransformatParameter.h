#pragma once
// The stream description that stream sources hand to data sources, sessions,
// sinks and transformats.

#include <cstdint>
#include <cstring>

namespace Velkor {
namespace StreamRuv {

struct TransformatParameter {
    enum { kSdpSize = 5120 };

    int32_t type = 0;          // selector: 0 or 1
    char sdp[kSdpSize] = {0};  // NUL-terminated within kSdpSize - 1 characters
    uint32_t value = 0;        // given at construction
    int32_t change = 0;        // compared by the RTSP server to notice a changed stream
    uint64_t reserved1 = 0;
    uint64_t reserved2 = 0;

    TransformatParameter() = default;
    explicit TransformatParameter(const char* text, int selector = 0, uint32_t givenValue = 0)
        : type(selector), value(givenValue)
    {
        if (text != nullptr)
            std::strncpy(sdp, text, kSdpSize - 1);
    }
    TransformatParameter(const TransformatParameter& other) { *this = other; }
    // Copies every field but the last.
    TransformatParameter& operator=(const TransformatParameter& other)
    {
        if (this != &other) {
            type = other.type;
            std::memcpy(sdp, other.sdp, sizeof(sdp));
            sdp[kSdpSize - 1] = 0;
            value = other.value;
            change = other.change;
            reserved1 = other.reserved1;
        }
        return *this;
    }
};

} // namespace StreamRuv
} // namespace Velkor
