/*
 * Changes the sample rate of sound and encodes it again, as G.711 A-law or as MPEG audio. One
 * block, allocated once, holds three areas: input is decoded into the first, resampled into the
 * middle one and encoded into the last. Init, SetResampleAttr, Convert and Uninit are called in
 * that order. The output pointer leads into the block, so its bytes last only until the next
 * Convert or Uninit.
 */
#include "StreamConvertor/AudioRateConvert.h"

#include "StreamConvertor/AudioDecode.h"
#include "StreamConvertor/ConvertTools.h"

#include "AudioCodec/G711.h"

#include <cstring>
#include <new>

namespace Velkor {
namespace StreamConvertor {

// Creates only what is absent, so a repeated Init keeps the existing parts. A failure is not
// reported here: it leaves a null that SetAttributes (resampler) or DecodeInput (block) later
// answers with -1.
void CAudioRateConvert::MakeResamplerAndBlock()
{
    if (!m_resampler && Resample_init(m_resampler) != 0)
        m_resampler = nullptr;
    if (!m_block)
        m_block.reset(new (std::nothrow) unsigned char[BLOCK_SIZE]());
}

int CAudioRateConvert::SetAttributes(int encodeType, int sampleRate, int bits, int channels, int targetRate)
{
    if (!m_resampler)
        return -1;
    m_encodeType = encodeType;
    m_sampleRate = sampleRate;
    m_bits = bits;
    m_channels = channels;
    m_targetRate = targetRate;
    const Resample_Format format = {sampleRate, targetRate, SampleStep(bits, channels)};
    return Resample_setFormat(m_resampler, &format) == 0 ? 0 : -1;
}

// Accepts fewer types than DecodeToPcm16 does: 8-bit PCM (7) is refused here. Empty input also
// gives -1.
int CAudioRateConvert::DecodeInput(const unsigned char* input, int length)
{
    if (!m_block || (m_encodeType != 14 && m_encodeType != 16 && m_encodeType != 22))
        return -1;
    return DecodeToPcm16(m_encodeType, input, length, DecodeArea(), AREA_SIZE);
}

int CAudioRateConvert::ResampleTo(int pcm, unsigned char* out, int room)
{
    const int step = SampleStep(m_bits, m_channels);
    const Pcm_Frame input = {DecodeArea(), m_sampleRate, pcm, m_bits, step, m_channels};
    // The length goes in as the room of the output and is read back as the bytes produced.
    Pcm_Frame output = {out, m_targetRate, room, m_bits, step, m_channels};
    if (Resample(m_resampler, &input, &output) < 0)
        return -1;
    return output.length;
}

void CAudioRateConvert::Release()
{
    if (m_resampler)
        Resample_deInit(m_resampler);
    m_resampler = nullptr;
    m_block.reset();
    m_encodeType = m_sampleRate = m_bits = m_channels = m_targetRate = 0;
}

int CAudioToG711A::Init()
{
    MakeResamplerAndBlock();
    return 1;
}

// Success is 1 here, while the shared SetAttributes answers 0.
int CAudioToG711A::SetResampleAttr(int encodeType, int sampleRate, int bits, int channels, int targetRate)
{
    return SetAttributes(encodeType, sampleRate, bits, channels, targetRate) == 0 ? 1 : -1;
}

int CAudioToG711A::Convert(const unsigned char* input, int length, unsigned char*& output, int& outputLength)
{
    outputLength = 0;
    const int pcm = DecodeInput(input, length);
    if (pcm < 0)
        return -1;
    const int resampled = ResampleTo(pcm, MiddleArea(), AREA_SIZE);
    if (resampled < 0)
        return -1;
    output = OutputArea();
    return g711a_Encode(reinterpret_cast<short*>(MiddleArea()), output, resampled, &outputLength);
}

int CAudioToG711A::Uninit()
{
    Release();
    return 1;
}

int CAudioToMpeg2::Init()
{
    MakeResamplerAndBlock();
    if (!m_encoder && MP2L2_enc_init(m_encoder) < 0) {
        // Uninit also releases the resampler and block just made, so a failed Init leaves nothing
        // half open.
        Uninit();
        return -1;
    }
    return 1;
}

int CAudioToMpeg2::SetResampleAttr(int encodeType, int sampleRate, int bits, int channels, int targetRate)
{
    if (!m_encoder || SetAttributes(encodeType, sampleRate, bits, channels, targetRate) != 0)
        return -1;
    const MP2L2_Format format = {targetRate, 32000, channels};
    return MP2L2_enc_setFormat(m_encoder, &format) < 0 ? -1 : 1;
}

int CAudioToMpeg2::PcmToMpeg2(const unsigned char* pcm, int length, unsigned char* output, int& outputLength)
{
    const Pcm_Frame frame = {const_cast<unsigned char*>(pcm), m_targetRate, length, m_bits,
                             SampleStep(m_bits, m_channels), m_channels};
    return MP2L2_enc(m_encoder, &frame, output, &outputLength) < 0 ? -1 : 1;
}

int CAudioToMpeg2::Convert(const unsigned char* input, int length, unsigned char*& output, int& outputLength)
{
    outputLength = 0;
    if (m_encodeType == 31) {
        // Sound that is already MPEG audio is handed back as the caller's own buffer, not a copy.
        // The result is -1 as for a failure, but outputLength is then the input's length instead
        // of 0.
        output = const_cast<unsigned char*>(input);
        outputLength = length;
        return -1;
    }
    const int pcm = DecodeInput(input, length);
    if (pcm < 0 || !m_encoder)
        return -1;
    unsigned char* waiting = MiddleArea();
    // New PCM is appended to what the last call left over, because the encoder takes whole frames
    // only.
    const int resampled = ResampleTo(pcm, waiting + m_fill, AREA_SIZE - m_fill);
    if (resampled < 0)
        return -1;
    m_fill += resampled;

    // 1,152 samples of 16 bits per channel; a count no frame of the area
    // could hold encodes nothing.
    const int64_t wanted = int64_t(m_channels) * 2304;
    const int frameSize = wanted < AREA_SIZE ? static_cast<int>(wanted) : 0;
    int offset = 0, total = 0;
    // A frame that ends exactly at the fill waits for the next call. In stereo a frame is 4,608
    // bytes: with 10,000 waiting, two are encoded and 784 stay. The test for 0 matters because
    // such a frame size would never advance the offset.
    while (frameSize > 0 && offset + frameSize < m_fill) {
        int written = AREA_SIZE - total;
        if (PcmToMpeg2(waiting + offset, frameSize, OutputArea() + total, written) == 1)
            total += written; // a frame the encoder refuses is dropped
        offset += frameSize;
    }
    // The remainder may overlap its new place at the front, which memcpy does not allow.
    std::memmove(waiting, waiting + offset, m_fill - offset);
    m_fill -= offset;
    output = OutputArea();
    outputLength = total;
    return 1;
}

int CAudioToMpeg2::Uninit()
{
    if (m_encoder)
        MP2L2_enc_deInit(m_encoder);
    m_encoder = nullptr;
    // Leftover PCM must not run into the next stream.
    m_fill = 0;
    Release();
    return 1;
}

} // namespace StreamConvertor
} // namespace Velkor
