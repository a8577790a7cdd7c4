#pragma once
// Reads the sampling rate and channel count of an ADTS or an MPEG audio
// frame header, and the play length of a run of MPEG audio frames.

#include "StreamParser/FrameInfo.h"

namespace Velkor {
namespace StreamParser {

class CAudioParser {
public:
    // 0 on success, 16 for a null argument, 6 when fewer than 7 bytes.
    static int ParseAAC(const unsigned char* header, int len, SP_FRAME_INFO* frame);

    struct MpegAudioHeader {
        int sampleRate;
        int channels;
        int samplesPerFrame;
        int frameLength; // bytes, 0 for the free bit rate
    };
    // False when the 4 bytes are not an MPEG-1/2/2.5 audio frame header.
    static bool ReadMpegAudioHeader(const unsigned char* header, int len, MpegAudioHeader& out);
    // Sets samples per second and channels from the first frame header;
    // 6 when the bytes do not start with one.
    static int ParseMpegAudio(const unsigned char* header, int len, SP_FRAME_INFO* frame);
    // Samples in the whole frames that follow each other from the start.
    static long long MpegAudioSamples(const unsigned char* data, uint32_t length);
};

} // namespace StreamParser
} // namespace Velkor
