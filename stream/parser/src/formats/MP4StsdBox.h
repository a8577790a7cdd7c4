#pragma once
// The sample description of an MP4 track: codec, picture or audio
// parameters, and the decoder configuration (start-code-prefixed parameter
// sets from avcC/hvcC, the DecoderSpecificInfo from esds). Also the two small
// tools the reader needs around it: the ADTS header and the NAL length to
// start-code rewrite.

#include "../DynamicBuffer.h"

#include <cstdint>

namespace Velkor {
namespace StreamParser {

int getVideoEncodeType(uint32_t code);
int getAudioEncodeType(uint32_t code);
int getWavCodecEncodeType(uint16_t tag);

class CStsdBox {
public:
    CStsdBox();
    int Parse(const unsigned char* box, int available, int trackType);

    int GetEncodeType() const { return m_encodeType; }
    const unsigned char* GetCodecData() const { return m_codec.Data(); }
    int GetCodecLen() const { return m_codec.Used(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int SamplesPerSec() const { return m_samplesPerSec; }
    int BitsPerSample() const { return m_bitsPerSample; }
    int Channels() const { return m_channels; }

    // Appends the parameter sets of an avcC/hvcC body; false when it is cut short.
    bool GetAVCCInfo(const unsigned char* box, int length);
    bool GetHVCCInfo(const unsigned char* box, int length);
    // Reads an esds box; false without codec data.
    bool GetESDSInfo(const unsigned char* box, int length, int* objectType);

private:
    void GetHideInfo(const unsigned char* ext, int length);
    void AppendNal(const unsigned char* nal, int length);

    int m_encodeType = 0;
    int m_trackType = -1;
    int m_width = 0;
    int m_height = 0;
    int m_samplesPerSec = 0;
    int m_bitsPerSample = 0;
    int m_channels = 0;
    CDynamicBuffer m_codec;
};

class CAACHeader {
public:
    // A 7-byte ADTS header for a raw frame of frameLength bytes; -1 when the
    // AudioSpecificConfig is missing or shorter than 2 bytes.
    static int Generate(const unsigned char* config, int configLength, int frameLength, unsigned char* out);
};

class CMp4ExProcesss {
public:
    // Rewrites 4-byte big-endian NAL lengths into start codes in place; stops
    // at a length of 0, one with its top bit set, or one past the end.
    static void RecoveryH264Nal(unsigned char* begin, unsigned char* end);
    // The end of the NAL unit whose length starts at `at`, where the rewrite
    // goes on to; null where it stops.
    static const unsigned char* NalUnitEnd(const unsigned char* at, const unsigned char* end);
};

} // namespace StreamParser
} // namespace Velkor
