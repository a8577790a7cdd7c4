#pragma once
// Audio frames of the parser brought to 16-bit PCM, and PCM channel
// conversion, for the converter's transcoders.

#include "StreamParser/FrameInfo.h"

#include <cstdint>

namespace Velkor {
namespace StreamConvertor {

// Converts interleaved 16-bit samples in place between 1 and 2 channels
// (other pairs unchanged) and answers the new length in bytes. 1 to 2 needs
// room for twice the data; 2 to 1 sums each pair, saturated.
int Pcm16ReChannel(short* samples, int length, int sourceChannels, int targetChannels);

// A frame's body as 16-bit PCM. `length` brings the room of `out` and
// takes back the bytes written; a frame that does not fit is refused.
class CAudioFrameDecoder {
public:
    virtual ~CAudioFrameDecoder() {}
    virtual int Decode(const SP_FRAME_INFO* frame, unsigned char* out, int& length) = 0;
};

// 16-bit PCM as it is; 8-bit PCM (unsigned, centred on 128) widened. 0 or -1.
class CPCMDecode : public CAudioFrameDecoder {
public:
    int Decode(const SP_FRAME_INFO* frame, unsigned char* out, int& length) override;
};

// G.711 µ-law (22) and A-law (14): 1 on success, -1 otherwise.
class CG711Decode : public CAudioFrameDecoder {
public:
    int Decode(const SP_FRAME_INFO* frame, unsigned char* out, int& length) override;
};

// 16-bit PCM of a body of the given encode type (7, 14, 16, 22) into `out`
// of `room` bytes; the PCM length, or -1 for another type or no room.
int DecodeToPcm16(int encodeType, const unsigned char* body, int bodyLength, unsigned char* out, int room);

} // namespace StreamConvertor
} // namespace Velkor
