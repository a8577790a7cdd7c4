// The talk-back encoders and the manager that makes them by encode type.
#include "AudioTalk/AudioEncoder.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "AudioCodec/G711Code.h"
#include "KQCommon/MobileLog.h"

namespace Velkor {
namespace KQCommon {

namespace {
// Turns captured 16-bit PCM blocks into A-law, mu-law or unchanged PCM, inside a buffer that the
// encoder owns. CAudioEncoderManager picks the encoder class from the encode type, calls init and
// hands it out as a void pointer, which encode and releaseAudioEncoder cast back. The caller
// chooses the offset at which the coded bytes start, so a packer can later write its header before
// them and its tail after them without another copy. An encoder's output stays valid until its
// next encode or its release.
const char TAG[] = "Talker";
const int kTailRoom = 8;

// Reads the little-endian 16-bit samples of a block; a trailing odd byte is
// left out.
template <class Code>
int encodeSamples(unsigned char* buffer, unsigned char* in, int len, unsigned char** out, int pos, int* outLen,
                  Code code)
{
    // The shift and cast rebuild the sign whatever the byte order of the machine: bytes 34 12
    // (hex) give 4660, FF FF gives -1. A block of 5 bytes yields 2 samples. The pointer handed
    // back is the buffer's start, not the offset, while the length counts the coded bytes alone.
    const int samples = len / 2;
    for (int i = 0; i < samples; ++i) {
        const short sample = static_cast<short>(in[2 * i] | in[2 * i + 1] << 8);
        buffer[pos + i] = code(sample);
    }
    *out = buffer;
    *outLen = samples;
    return 1;
}
}  // namespace

// The devices decode a negative sample coded by its true magnitude, where
// the exported codecs take the one's-complement one.
unsigned char g711a_Encode(short sample)
{
    return AudioCodec::alawCode(sample < 0 ? -int(sample) : sample, sample < 0);
}

unsigned char linear2ulaw(int sample)
{
    // Negating in 64 bits keeps the lowest int from overflowing. The cap then brings -32768, whose
    // magnitude is 32768, down to 32767.
    const long long magnitude = sample < 0 ? -static_cast<long long>(sample) : sample;
    return AudioCodec::ulawCode(int(std::min(magnitude, 32767LL)), sample < 0);
}

unsigned char g711u_Encode(short sample) { return linear2ulaw(sample); }

CAudioEncoder::~CAudioEncoder() { freeBuffer(); }

int CAudioEncoder::init(int, int, int, int) { return allocBuffer() ? 1 : -1; }

int CAudioEncoder::uninit()
{
    freeBuffer();
    return 1;
}

bool CAudioEncoder::allocBuffer()
{
    // An existing buffer is kept, so a second init neither leaks nor moves it.
    if (m_buffer == nullptr)
        m_buffer = new (std::nothrow) unsigned char[kBufferSize];
    return m_buffer != nullptr;
}

void CAudioEncoder::freeBuffer()
{
    delete[] m_buffer;
    // Clearing the pointer lets the destructor run after uninit without a double delete, and makes
    // fits refuse blocks until the next init.
    m_buffer = nullptr;
}

bool CAudioEncoder::fits(int pos, int len) const
{
    // Subtracting from the buffer size, rather than adding pos and len, avoids integer overflow on
    // large arguments. The eight bytes kept free match the tail that QXAVAudioPacker::pack writes
    // behind the block.
    return m_buffer != nullptr && pos >= 0 && len >= 0 && pos <= kBufferSize - kTailRoom - len;
}

int CG711AAudioEncoder::encode(unsigned char* in, int len, unsigned char** out, int pos, int* outLen)
{
    if (in == nullptr || out == nullptr || outLen == nullptr || !fits(pos, len / 2))
        return -1;
    return encodeSamples(m_buffer, in, len, out, pos, outLen, g711a_Encode);
}

int CG711UAudioEncoder::encode(unsigned char* in, int len, unsigned char** out, int pos, int* outLen)
{
    if (in == nullptr || out == nullptr || outLen == nullptr || !fits(pos, len / 2))
        return -1;
    return encodeSamples(m_buffer, in, len, out, pos, outLen, g711u_Encode);
}

int CRawPcmEncoder::encode(unsigned char* in, int len, unsigned char** out, int pos, int* outLen)
{
    if (in == nullptr || out == nullptr || outLen == nullptr || !fits(pos, len))
        return -1;
    std::memcpy(m_buffer + pos, in, size_t(len));
    *out = m_buffer;
    *outLen = len;
    return 1;
}

void* CAudioEncoderManager::getAudioEncoder(__AENC_OPEN_PARAM* param)
{
    if (param == nullptr)
        return nullptr;
    IAudioEncoder* encoder = nullptr;
    switch (param->encodeType) {
    case kEncodeRawPcm:
        KQ_LOG(4, TAG, "getAudioEncoder ->CRawPcmEncoder\r\n");
        encoder = new (std::nothrow) CRawPcmEncoder;
        break;
    case kEncodeRawPcm16: encoder = new (std::nothrow) CRawPcmEncoder; break;
    case kEncodeG711A: encoder = new (std::nothrow) CG711AAudioEncoder; break;
    case kEncodeG711U: encoder = new (std::nothrow) CG711UAudioEncoder; break;
    default: KQ_LOG(1, TAG, "decode type not support yet!\r\n"); return nullptr;
    }
    if (encoder == nullptr)
        return nullptr;
    // A failed init is deleted here, so the caller gets either a ready encoder or null.
    if (encoder->init(param->sampleDepth, param->sampleRate, param->sampleDepth * param->sampleRate, 1) < 0) {
        KQ_LOG(1, TAG, "getAudioEncoder ->iRet < 0 \r\n");
        delete encoder;
        return nullptr;
    }
    KQ_LOG(4, TAG, "getAudioEncoder ->OK\r\n");
    return encoder;
}

void CAudioEncoderManager::releaseAudioEncoder(void* encoder)
{
    if (encoder == nullptr)
        return;
    IAudioEncoder* e = static_cast<IAudioEncoder*>(encoder);
    e->uninit();
    delete e;
}

int CAudioEncoderManager::encode(void* encoder, __AENC_INPUT_PARAM* in, __AENC_OUTPUT_PARAM* out)
{
    if (encoder == nullptr || in == nullptr || out == nullptr)
        return -1;
    return static_cast<IAudioEncoder*>(encoder)->encode(in->data, in->len, &out->data, out->pos, &out->len);
}

}  // namespace KQCommon
}  // namespace Velkor
