#pragma once
// Pieces shared by the program- and transport-stream writers: the
// stream_type of each container code and the 19-byte PES header that
// carries one presentation time as both PTS and DTS.

#include <cstdint>

namespace Velkor {
namespace StreamRuv {
namespace MpegSystems {

enum { kPesHeaderLength = 19 };

// Container codes below 6 are video streams.
inline bool IsVideoCode(int code) { return code < 6; }

inline uint8_t PsStreamType(int code)
{
    switch (code) {
    case 1: return 0x10;
    case 2: return 0x1B;
    case 7: return 0x03;
    default: return 0;
    }
}

inline uint8_t TsStreamType(int code)
{
    switch (code) {
    case 5: return 0x24;
    case 8: return 0x0F;
    default: return PsStreamType(code);
    }
}

inline void WriteTimeStamp(uint8_t* out, uint8_t prefix, uint64_t c)
{
    out[0] = uint8_t(((c >> 29) & 0x0E) | prefix | 1);
    out[1] = uint8_t(c >> 22);
    out[2] = uint8_t((c >> 14) | 1);
    out[3] = uint8_t(c >> 7);
    out[4] = uint8_t((c << 1) | 1);
}

// PES_packet_length counts the 13 header bytes after it; 0 means unbounded.
inline void WritePesHeader(uint8_t* out, uint8_t streamId, int payload, uint64_t clock)
{
    const int length = payload + 13 > 65535 ? 0 : payload + 13;
    out[0] = 0;
    out[1] = 0;
    out[2] = 1;
    out[3] = streamId;
    out[4] = uint8_t(length >> 8);
    out[5] = uint8_t(length);
    out[6] = 0x80;
    out[7] = 0xC0;
    out[8] = 10;
    WriteTimeStamp(out + 9, 0x30, clock);
    WriteTimeStamp(out + 14, 0x10, clock);
}

} // namespace MpegSystems
} // namespace StreamRuv
} // namespace Velkor
