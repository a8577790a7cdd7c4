#pragma once
// Talk-back frame packers. The payload already stands in the encoder's
// buffer behind the packer's header room (headerRoom()); pack() writes the
// header in front and any tail behind it and answers the whole frame's
// length.
#include <cstdint>

namespace Velkor {
namespace KQCommon {

class IAudioPacker {
public:
    virtual ~IAudioPacker() = default;
    virtual int pack(unsigned char* buf, int len, int encodeType, int sampleRate, int sampleDepth, bool flag) = 0;
};

// One QXAV audio frame per block: 28-byte header with the audio extension
// head, the payload, then "qxav" and the frame length.
class QXAVAudioPacker : public IAudioPacker {
public:
    static const int kHeaderRoom = 28;
    static const int kTailLength = 8;
    int pack(unsigned char* buf, int len, int encodeType, int sampleRate, int sampleDepth, bool flag) override;

    // The running timestamp after a block of `len` bytes; a rate or depth
    // that gives no bytes per second adds nothing.
    uint32_t getTimeStemp(int len, int sampleRate, int sampleDepth);

private:
    uint32_t m_sequence = 0;
    uint32_t m_timestamp = 0;
};

// The short talk header: 00 00 01 F0, audio type, rate code, length.
class OldPacker : public IAudioPacker {
public:
    static const int kHeaderRoom = 8;
    int pack(unsigned char* buf, int len, int encodeType, int sampleRate, int sampleDepth, bool flag) override;
};

// The sample-rate code of the audio head (2 for 8000 Hz and every rate
// without a code of its own).
int getExtHeadSampleRate(int sampleRate);
// The 8-bit sum of `len` bytes.
unsigned char getCheckLen(const unsigned char* data, int len);

}  // namespace KQCommon
}  // namespace Velkor
