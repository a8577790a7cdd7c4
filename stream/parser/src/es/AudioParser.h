#pragma once
// Reads the sampling rate and channel count of an ADTS or an MPEG audio
// frame header, and the play length of a run of MPEG audio frames.

#include "StreamParser/FrameInfo.h"

#include <vector>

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

    // The audio frames of one PES payload, which `frame` describes (body
    // and data over the payload, its audio fields set). A payload of ADTS
    // (encode type 26) or MPEG audio (31, 33) frames is cut into them; with
    // a PES stamp (`pts`, 90 kHz) each is stamped with it plus the play
    // length of the frames before it in the payload. Bytes after the last
    // whole frame stay with it. Any other payload is the one frame.
    static std::vector<SP_FRAME_INFO> FramesOfPayload(const SP_FRAME_INFO& frame, bool hasPts,
                                                      unsigned long long pts);
};

} // namespace StreamParser
} // namespace Velkor
