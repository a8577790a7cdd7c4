#pragma once
// The private part of the RTSP separator, shared by its two strategies.

#include "StreamRuv/StreamSeparator.h"

#include <list>

namespace Velkor {
namespace StreamRuv {

struct CRtspSeparator::StStreamSeparatorImp {
    bool inPlace = false;
    int32_t tempSize = kBufferSize;
    int32_t tempInUse = 0;
    // Receive buffers added while frames still point into the older one.
    std::list<Memory::CPacket> temps;
    int32_t frameClosed = 0;
    int32_t state = 0;  // 0 normal, 4 interleaving conflict; 1 to 3 written by the RTP decoder
    int32_t curChannel = -1;
    int32_t phase = 0;  // 0 nothing yet, 1 a frame or message in progress, 2 the last one closed
    Memory::CPacket kept;
    bool refuseJunk = false;
    bool junkFound = false;
};

} // namespace StreamRuv
} // namespace Velkor
