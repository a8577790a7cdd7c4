#pragma once
// Talk-back audio encoders: captured 16-bit little-endian mono PCM becomes
// G.711 A-law, G.711 mu-law or stays raw PCM. Each encoder owns one buffer
// that its output and the packer's header and tail share, so a frame is
// built in place: the encoder writes at buffer + pos, the packer fills the
// room in front and writes its tail behind.

namespace Velkor {
namespace KQCommon {

// Encode types of a talker.
enum {
    kEncodeRawPcm = 7,
    kEncodeG711A = 14,
    kEncodeRawPcm16 = 16,
    kEncodeG711U = 22,
};

class IAudioEncoder {
public:
    virtual ~IAudioEncoder() = default;
    // 1 when ready, -1 otherwise; the arguments are not used by any encoder.
    virtual int init(int sampleDepth, int sampleRate, int bitRate, int channels) = 0;
    // Encodes `len` bytes to buffer + pos; `out` receives the buffer start
    // and `outLen` the encoded length. 1 on success, -1 without a buffer.
    virtual int encode(unsigned char* in, int len, unsigned char** out, int pos, int* outLen) = 0;
    virtual int uninit() = 0;
};

class CAudioEncoder : public IAudioEncoder {
public:
    static const int kBufferSize = 8192;
    ~CAudioEncoder() override;

    int init(int sampleDepth, int sampleRate, int bitRate, int channels) override;
    int uninit() override;

protected:
    bool allocBuffer();
    void freeBuffer();
    // Room for `pos` + `len` + an 8-byte tail; false (nothing written) when
    // the block would not fit.
    bool fits(int pos, int len) const;

    unsigned char* m_buffer = nullptr;
};

class CG711AAudioEncoder : public CAudioEncoder {
public:
    int encode(unsigned char* in, int len, unsigned char** out, int pos, int* outLen) override;
};

class CG711UAudioEncoder : public CAudioEncoder {
public:
    int encode(unsigned char* in, int len, unsigned char** out, int pos, int* outLen) override;
};

class CRawPcmEncoder : public CAudioEncoder {
public:
    int encode(unsigned char* in, int len, unsigned char** out, int pos, int* outLen) override;
};

// One sample each. A negative A-law sample takes the code of its magnitude
// with bit 7 cleared, which the devices decode; it is one step away from the
// standard's code for some negative values.
unsigned char g711a_Encode(short sample);
unsigned char g711u_Encode(short sample);
unsigned char linear2ulaw(int sample);

struct __AENC_OPEN_PARAM {
    int sampleRate;
    int sampleDepth;
    int encodeType;
};

struct __AENC_INPUT_PARAM {
    unsigned char* data;
    int len;
};

struct __AENC_OUTPUT_PARAM {
    unsigned char* data;
    int len;
    int pos;
};

class CAudioEncoderManager {
public:
    virtual ~CAudioEncoderManager() = default;
    static void init() {}
    static void uninit() {}

    // A new initialised encoder as an opaque handle; null for a null
    // parameter, an unsupported type or a failed initialisation.
    static void* getAudioEncoder(__AENC_OPEN_PARAM* param);
    static void releaseAudioEncoder(void* encoder);
    // -1 for a null encoder or null parameters.
    static int encode(void* encoder, __AENC_INPUT_PARAM* in, __AENC_OUTPUT_PARAM* out);
};

}  // namespace KQCommon
}  // namespace Velkor
