#pragma once
// H.264 start-code frames to 4-byte length-prefixed NAL units, and the first
// parameter sets of a frame.

#include <cstdint>

namespace Velkor {
namespace StreamPackage {

class CAvcConvert {
public:
    enum : uint32_t { NO_BUFFER = 0xFFFFFFFFu };

    // Bytes written; 0 without a start code; NO_BUFFER without dst or room.
    // Units that no longer fit into `room` are left out.
    static uint32_t H264ToAvc(const unsigned char* src, uint32_t len, unsigned char* dst, uint32_t room);
    // The first SPS (PPS) unit with its header byte: its length, 0 when there
    // is none or it is longer than `room`, NO_BUFFER without dst or room.
    static uint32_t getSPS(const unsigned char* src, uint32_t len, unsigned char* dst, uint32_t room);
    static uint32_t getPPS(const unsigned char* src, uint32_t len, unsigned char* dst, uint32_t room);
};

} // namespace StreamPackage
} // namespace Velkor
