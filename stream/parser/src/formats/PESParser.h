#pragma once
// Functions over one PES packet held in memory: start-code classes, packet
// length, PTS, payload location and a PTS-based frame rate. Multi-byte
// header fields are big-endian.

#include <cstdint>

namespace Velkor {
namespace StreamParser {

struct SP_PES_PAYLOAD_INFO {
    unsigned char* data;
    uint32_t length;
    // 0, or 0x80 with bits 1-0 of the header's last byte (bit 1: continues
    // a frame; bit 0: more pieces of this frame follow).
    uint8_t flags;
    uint8_t dataAlignment;
    // Non-zero: the cutter does not parse the frame this payload completes.
    uint8_t skipParse;
    uint8_t spare;
};

struct SP_MPEG2_PAYLOAD_INFO {
    unsigned char* data;
    uint32_t length;
};

struct PesInfo {
    uint32_t code;          // first four bytes in memory order
    uint32_t totalLength;   // PES_packet_length + 6 (0 when that field is 0)
    uint32_t payloadLength; // PES_packet_length - header data length - 3 (0 likewise)
    uint32_t headerLength;  // header data length + 9
    uint32_t pts;           // low 32 bits of the PTS, 0 without
};

class CPESParser {
public:
    static bool IsPES(uint32_t code) { return code >= 0x1BC && code <= 0x1FF; }
    static bool IsAudioPES(uint32_t code) { return code >= 0x1C0 && code <= 0x1DF; }
    static bool IsVideoPES(uint32_t code) { return code >= 0x1E0 && code <= 0x1EF; }
    static bool IsPrivateStream1PES(uint32_t code) { return code == 0x1BD; }

    // PES_packet_length + 6; 4 when the packet is not wholly available.
    static int GetPESLength(const unsigned char* buf, int len);
    static bool GetPTS(const unsigned char* buf, int len, unsigned long long& pts);
    // MPEG-1 system streams write PES headers of their own layout.
    static bool IsMpeg1Header(const unsigned char* buf, int len);
    // Bytes in front of the payload (either layout); 0 when unreadable.
    static int PayloadOffset(const unsigned char* buf, int len);
    // Bytes the packet occupies; 4 on error.
    static int GetPayloadWithParse(unsigned char* buf, int len, SP_PES_PAYLOAD_INFO& info);
    static bool GetPayloadForOnePES(unsigned char* buf, int len, SP_PES_PAYLOAD_INFO& info);
    static int FindNextValidID(const unsigned char* data, int end, int start);

private:
    static int Mpeg1StampAt(const unsigned char* buf, int len);
};

class CPESPacket {
public:
    static int GetPayloadDataForPS(unsigned char* buf, int len, SP_MPEG2_PAYLOAD_INFO& info);
    // 90000 / PTS step, -1 for the first PTS, none or a repeat, 0 when the
    // PTS went backwards.
    static int GetRate(const unsigned char* buf, int len, int& lastPts);
    // 0, 6 for a bad packet, 16 for a null buffer.
    static int ParsePes(const unsigned char* buf, int len, PesInfo& info);
};

} // namespace StreamParser
} // namespace Velkor
