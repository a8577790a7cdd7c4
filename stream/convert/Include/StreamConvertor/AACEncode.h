#pragma once
// Any supported audio frame (8/16-bit PCM, G.711) to AAC with ADTS headers;
// AAC passes through.

#include "StreamConvertor/AudioDecode.h"
#include "StreamConvertor/SCBuffers.h"

#include "AudioCodec/AacEncoder.h"

#include <memory>

namespace Velkor {
namespace StreamConvertor {

// Bytes of the ADTS header before each AAC frame (no CRC).
const int kAdtsHeaderBytes = 7;

typedef AACEncFormat AAC_ENC_Format;

class CAACEncode {
public:
    enum { WORK_BUFFER_SIZE = 1048576 };

    CAACEncode();
    ~CAACEncode() { Close(); }
    CAACEncode(const CAACEncode&) = delete;
    CAACEncode& operator=(const CAACEncode&) = delete;

    int Init();
    int SetFormat(AAC_ENC_Format* format);
    // `length` brings the room of `out` and takes back the AAC bytes written
    // (none while the encoder's input fills). PCM that would complete more
    // frames than the room holds is dropped. 0 or a negative code.
    int Encode(const SP_FRAME_INFO* frame, unsigned char* out, int& length);
    // The end of the input: the samples still held, padded to a frame, and
    // the frames the encoder holds back; `length` as for Encode.
    int Flush(unsigned char* out, int& length);
    int InitDecoder(const SP_FRAME_INFO* frame);
    int Close();

private:
    bool m_initialised = false;
    std::unique_ptr<CAudioFrameDecoder> m_decoder;
    AACEncContext* m_encoder = nullptr;
    CAutoBuffer m_work;
};

} // namespace StreamConvertor
} // namespace Velkor
