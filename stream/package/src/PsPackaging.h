#pragma once
// The three program-stream variants behind CPsPacket, and the pieces of an
// MPEG-2 program stream they share: pack and system headers, the standard
// stream map, PES time stamps and a bounds-checked output cursor.

#include "ByteCursor.h"
#include "StreamPackage/SGDefine.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Velkor {
namespace StreamPackage {

// Each packing operation writes into `out`, whose room comes in `len`, and
// answers the bytes written (also left in `len`): 0 when the frame is not
// written by design (an audio codec the variant does not carry), -1 when it
// is too large for the form or the room.
class IPSPackaging {
public:
    virtual ~IPSPackaging() {}
    virtual int Packet_I_frame(SGFrameInfo* frame, unsigned char* out, int& len) = 0;
    virtual int Packet_P_frame(SGFrameInfo* frame, unsigned char* out, int& len) = 0;
    virtual int Packet_Audio_frame(SGFrameInfo* frame, unsigned char* out, int& len, bool withMap) = 0;
    // Length of an AAC or MPEG audio layer II frame in 90 kHz units; 0 when unknown.
    virtual uint32_t GetDuration(SGFrameInfo* frame);
};

namespace Ps {

const size_t PACK_HEADER_SIZE = 14;
const size_t SYSTEM_HEADER_SIZE = 18;
const size_t STANDARD_MAP_SIZE = 36;
const uint32_t PIECE_SIZE = 61440;       // largest payload of one video PES packet
const uint32_t MAX_VIDEO_FRAME = 1048575;
const uint32_t MAX_AUDIO_PAYLOAD = 65527; // the 16-bit PES length holds payload + 8
const uint32_t CLOCK_HZ = 90000;
// Audio stream types of the map: G.711 as the platforms of program streams
// name it (the standard map's one entry), AAC (ADTS) and MPEG audio.
const uint8_t AUDIO_STREAM_G711 = 0x90;
const uint8_t AUDIO_STREAM_AAC = 0x0F;
const uint8_t AUDIO_STREAM_MPEG = 0x04;

typedef CByteCursor Cursor;

// Pack header with the system clock reference `scr` (33 bits used) and the
// three program-mux-rate bytes of the variant.
void PackHeader(Cursor& out, uint64_t scr, const unsigned char muxRate[3]);
void SystemHeader(Cursor& out);
// 33-bit time stamp with its 4-bit prefix and marker bits.
void TimeStamp(Cursor& out, uint8_t prefix, uint64_t t);
// The 36-byte map: video entry with the frame's geometry, audio entry of
// `audioStreamType`.
void StandardMap(Cursor& out, uint32_t encodeType, uint32_t frameRate, uint32_t width, uint32_t height,
                 uint8_t audioStreamType = AUDIO_STREAM_G711);
// Audio PES packet: 14-byte header with `pts`, then the payload.
void AudioPes(Cursor& out, uint8_t streamId, uint64_t pts, const unsigned char* data, uint32_t length);

// The pieces a video frame is sent in: cut before every 4-byte start code
// (unless `whole`), then into PIECE_SIZE pieces.
struct Piece {
    uint32_t offset;
    uint32_t length;
};
std::vector<Piece> CutFrame(const unsigned char* data, uint32_t length, bool atStartCodes);

} // namespace Ps
} // namespace StreamPackage
} // namespace Velkor
