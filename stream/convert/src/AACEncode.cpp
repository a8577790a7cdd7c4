/*
 * Turns audio frames into AAC by decoding each one to 16-bit PCM in a work buffer, cutting that
 * into encoder frames and encoding them one by one; a frame that is already AAC (type 26) is
 * copied through unchanged. Init must come before SetFormat, Encode and Flush. Close ends the
 * encoder and drops the decoder, after which Init can start again.
 */
#include "StreamConvertor/AACEncode.h"

#include <cstring>

namespace Velkor {
namespace StreamConvertor {

namespace {
const int kFrameSamples = 1024;   // per channel, one AAC frame
const int kMaxBytesPerChannel = 768;
} // namespace

CAACEncode::CAACEncode()
{
    m_work.Init(WORK_BUFFER_SIZE);
}

// A second call without Close returns -1, so a running encoder's handle is not overwritten.
int CAACEncode::Init()
{
    if (m_initialised)
        return -1;
    m_initialised = true;
    return AAC_Enc_Init(&m_encoder);
}

int CAACEncode::SetFormat(AAC_ENC_Format* format)
{
    if (!format || !m_initialised)
        return -1;
    return AAC_Enc_SetFormat(format, &m_encoder);
}

// The first frame settles the decoder, which Encode then keeps until Close. An unknown type leaves
// it unset and still returns 0; Encode checks for that itself.
int CAACEncode::InitDecoder(const SP_FRAME_INFO* frame)
{
    if (frame && (frame->encodeType == 14 || frame->encodeType == 22))
        m_decoder.reset(new CG711Decode());
    else if (frame && (frame->encodeType == 7 || frame->encodeType == 16))
        m_decoder.reset(new CPCMDecode());
    return 0;
}

int CAACEncode::Encode(const SP_FRAME_INFO* frame, unsigned char* out, int& length)
{
    const int room = length;
    length = 0;
    if (!m_initialised || !frame || !out)
        return -1;
    if (!m_decoder)
        InitDecoder(frame);
    if (frame->encodeType == 26) {
        if (!frame->frameBody || static_cast<int>(frame->frameBodyLen) > room)
            return -1;
        std::memcpy(out, frame->frameBody, frame->frameBodyLen);
        length = static_cast<int>(frame->frameBodyLen);
        return 0;
    }
    if (!m_decoder || !m_work.GetBuffer() || frame->channels <= 0)
        return -1;
    int pcm = static_cast<int>(m_work.GetSize());
    // The result is ignored because the decoders report success differently (0 for PCM, 1 for
    // G.711). The byte count, 0 after a failure, decides instead.
    m_decoder->Decode(frame, m_work.GetBuffer(), pcm);
    if (pcm <= 0)
        return -1;

    // One encoder frame of input at a time, each only while the output can
    // take the largest frame it may complete.
    // Worked in 64 bits: a channel count near the top of its type has no
    // frame that fits the output, and encodes nothing.
    const int64_t largest = kAdtsHeaderBytes + int64_t(kMaxBytesPerChannel) * frame->channels;
    if (largest > room)
        return 0;
    const int step = frame->channels * 2;
    // In stereo a step is 4 bytes and a piece 4,096, so 10,000 bytes of PCM go in as 4,096, 4,096
    // and 1,808.
    const int64_t piece = int64_t(kFrameSamples) * step;
    for (int64_t at = 0; at < pcm && room - length >= largest; at += piece) {
        AACEncInput input = {reinterpret_cast<short*>(m_work.GetBuffer() + at), 0,
                             static_cast<int>(pcm - at < piece ? pcm - at : piece), 0, step, frame->channels};
        int written = 0;
        const int result = AAC_Enc_Encode(m_encoder, &input, out + length, &written);
        // On an error, length still counts the bytes of the pieces encoded before it.
        if (result < 0)
            return result;
        length += written;
    }
    return 0;
}

int CAACEncode::Flush(unsigned char* out, int& length)
{
    const int room = length;
    length = 0;
    if (!m_initialised || !out)
        return -1;
    return AAC_Enc_Flush(m_encoder, out, room, &length);
}

int CAACEncode::Close()
{
    m_decoder.reset();
    if (!m_initialised)
        return -1;
    m_initialised = false;
    const int result = AAC_Enc_DeInit(m_encoder);
    m_encoder = nullptr;
    return result;
}

} // namespace StreamConvertor
} // namespace Velkor
