#pragma once
// Packer of MPEG-2 transport streams: H.264 or MPEG-4 video and AAC audio,
// one PES packet per frame, program tables before every tenth PES packet of
// each PID and a PCR in the first packet of each PES packet.

#include "StreamPackage/Package.h"

namespace Velkor {
namespace StreamPackage {

// Kinds of the packet builders: MPEG-4 video, H.264 video, audio PES, audio packets.
enum { TS_TYPE_MPEG4 = 2, TS_TYPE_H264 = 3, TS_TYPE_AUDIO_PES = 10, TS_TYPE_AUDIO = 11 };

// Per-PID counters: tables are due when `table` is 0; `continuity` is 4 bits.
struct TsPidCounters {
    uint32_t table = 0;
    uint32_t continuity = 0;
};

// Each builder writes at most `room` bytes at `out` and answers the bytes
// written, or -1 when the result would not fit (nothing is then usable).
int FrameData2Pes(const unsigned char* frame, uint32_t length, uint64_t pts, int tsType, unsigned char* out,
                  uint32_t room);
int Pat2Ts(unsigned char* out, uint32_t room);
int Pmt2Ts(unsigned char* out, uint32_t room, int tsType);
uint32_t CRC_encode(const unsigned char* data, uint32_t length);
int Pes2Ts(const unsigned char* pes, uint32_t length, unsigned char* out, uint32_t room, uint64_t pcr, int tsType,
           bool withPcr, TsPidCounters& counters);
// Where a frame's PES packet is built before it is cut into packets.
struct TsScratch {
    unsigned char* data;
    uint32_t room;
};
// Video advances `pts` by one frame step first; audio takes it as it stands.
int Video2Ts(const unsigned char* frame, uint32_t length, const TsScratch& scratch, unsigned char* out,
             uint32_t room, uint64_t& pts, uint32_t frameRate, uint32_t& lastRate, TsPidCounters& counters,
             int tsType);
int Audio2Ts(const unsigned char* frame, uint32_t length, const TsScratch& scratch, unsigned char* out,
             uint32_t room, uint64_t pts, TsPidCounters& counters);

class CTsPacket : public CPackage {
public:
    enum : uint32_t { BUFFER_SIZE = 0x100000 };

    CTsPacket(unsigned int type, const SGCreateParam* param);
    ~CTsPacket() override;

    int Init() override { return 0; }
    int Deinit() override { return 0; }
    // A header record may bring the start of the 90 kHz clock.
    int CreateHeader(SGHeaderInfo* info, unsigned int reserved) override;
    int InputData(SGFrameInfo* frame, unsigned int reserved) override;
    int InputData(SGFrameInfo* frame, Memory::CPacket& packet) override;
    int CreateTailer(SGTailerInfo*, unsigned int) override { return 0; }

private:
    bool Buffers();
    // Bytes written into out (0 when the frame is ignored), -1 when they do not fit.
    int Pack(const SGFrameInfo& frame, unsigned char* out, uint32_t room);

    bool m_started = false;
    uint64_t m_pts = 0;
    uint32_t m_lastRate = 0;
    TsPidCounters m_video;
    TsPidCounters m_audio;
    unsigned char* m_buffer = nullptr;
    unsigned char* m_pes = nullptr; // PES packet before it is cut into transport packets
};

} // namespace StreamPackage
} // namespace Velkor
