#pragma once
// Reads the sampling rate and channel count of an ADTS header.

#include "StreamParser/FrameInfo.h"

namespace Velkor {
namespace StreamParser {

class CAudioParser {
public:
    // 0 on success, 16 for a null argument, 6 when fewer than 7 bytes.
    static int ParseAAC(const unsigned char* header, int len, SP_FRAME_INFO* frame);
};

} // namespace StreamParser
} // namespace Velkor
