#pragma once
// Program stream for the GA/YS video platform: frames cut into fixed pieces
// and every time stamp taken from one 90 kHz clock driven by the frame rate.

#include "PsPackaging.h"

namespace Velkor {
namespace StreamPackage {

class CGaysPsPacket : public IPSPackaging {
public:
    int Packet_I_frame(SGFrameInfo* frame, unsigned char* out, int& len) override;
    int Packet_P_frame(SGFrameInfo* frame, unsigned char* out, int& len) override;
    int Packet_Audio_frame(SGFrameInfo* frame, unsigned char* out, int& len, bool withMap) override;

private:
    int PackVideo(SGFrameInfo* frame, unsigned char* out, int& len, bool key);
    // One frame time on; the first frame stays at clock 0.
    void Tick();

    uint64_t m_milliseconds = 0;
    uint64_t m_clock = 0; // 33 bits used
    uint32_t m_frameRate = 0;
    // The last key frame's picture, for a map written ahead of sound.
    uint32_t m_videoEncode = 0, m_width = 0, m_height = 0;
    // The audio stream type the maps declare, and the one the last map
    // declared (0 before any map).
    uint8_t m_audioStreamType = Ps::AUDIO_STREAM_G711;
    uint8_t m_mappedAudio = 0;
};

} // namespace StreamPackage
} // namespace Velkor
