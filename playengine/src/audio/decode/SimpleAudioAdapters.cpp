// PCM, talk-back PCM, G.711 and Microsoft ADPCM adapters, and the factory.
#include <cstring>
#include <new>

#include "AudioCodec/G711.h"
#include "Logger.h"
#include "audio/AudioDecoderAdapters.h"
#include "audio/MsAdpcm.h"

namespace qxplay {

namespace {

// The byte count goes out through nPCMLen while the return value is chosen by the caller. The PCM
// and talk-back decoders return the whole buffer size, G.711 and ADPCM return the byte count, so
// nPCMLen is the one place that holds the length on every path.
int answer(__SF_AUDIO_DECODE* out, uint32_t bytes, int result) {
    out->nPCMLen = bytes;
    return result;
}

}  // namespace

// One byte in gives one byte out, so a body that exactly fills the buffer is still accepted. Input
// 0 is stored as 0x80 (-128), 128 as 0 and 255 as 127.
int CPCM8::Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) {
    if (!hasBody(frame, out) || out->nBufSize < frame->nFrameBodyLength) return -1;
    // Unsigned 8-bit samples become the signed bytes the engine plays.
    for (uint32_t i = 0; i < frame->nFrameBodyLength; ++i) out->pPCM[i] = static_cast<uint8_t>(frame->pContent[i] - 128);
    return answer(out, frame->nFrameBodyLength, static_cast<int>(out->nBufSize));
}

int CPCM16::Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) {
    // The comparison is strict, unlike in CPCM8: a body exactly as long as the buffer is refused.
    if (!hasBody(frame, out) || frame->nFrameBodyLength >= out->nBufSize) return -1;
    std::memcpy(out->pPCM, frame->pContent, frame->nFrameBodyLength);
    return answer(out, frame->nFrameBodyLength, static_cast<int>(out->nBufSize));
}

// Open and Close only write a trace entry and report 1; the class sets up nothing here that Decode
// would depend on.
int CTalkAudio::Open() {
    FunctionEntry trace(__FUNCTION__, LogBaseName(__FILE__), __LINE__);
    trace.out("%s", "");
    return 1;
}

int CTalkAudio::Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) {
    FunctionEntry trace(__FUNCTION__, LogBaseName(__FILE__), __LINE__);
    trace.out("%s", "");
    if (!hasBody(frame, out) || frame->nFrameBodyLength >= out->nBufSize) return -1;
    std::memcpy(out->pPCM, frame->pContent, frame->nFrameBodyLength);
    return answer(out, frame->nFrameBodyLength, static_cast<int>(out->nBufSize));
}

int CTalkAudio::Close() {
    FunctionEntry trace(__FUNCTION__, LogBaseName(__FILE__), __LINE__);
    trace.out("%s", "");
    return 1;
}

namespace {

// Shared by both G.711 laws, which differ only in the function passed in. Each input byte becomes
// a 16-bit sample, so the body must stay below half the buffer: 160 bytes give 320, and nBufSize
// must be at least 322 to pass the check.
int decodeG711(int (*decode)(unsigned char*, short*, int, int*), __SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) {
    if (!hasBody(frame, out) || frame->nFrameBodyLength >= out->nBufSize / 2) return -1;
    int bytes = 0;
    if (decode(frame->pContent, reinterpret_cast<short*>(out->pPCM), static_cast<int>(frame->nFrameBodyLength), &bytes) != 1)
        return -1;
    // The output is now 16-bit, so a depth of 8 no longer describes it; other values are left as
    // they were.
    if (out->nBitsPerSample == 8) out->nBitsPerSample = 16;
    return answer(out, static_cast<uint32_t>(bytes), bytes);
}

}  // namespace

int CG711a::Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) { return decodeG711(g711a_Decode, frame, out); }
int CG711u::Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) { return decodeG711(g711u_Decode, frame, out); }

int CMSAdpcm::Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) {
    // 4 x length output bytes: within the stage's buffer for any body below nBufSize.
    if (!hasBody(frame, out) || frame->nFrameBodyLength >= out->nBufSize) return -1;
    // The size comes back through this variable, and starting at zero makes a call that sets
    // nothing count as empty output.
    int produced = 0;
    ms_adpcm_dec(frame->pContent, reinterpret_cast<short*>(out->pPCM), static_cast<int>(frame->nFrameBodyLength), &produced);
    out->nBitsPerSample = 16;
    return answer(out, static_cast<uint32_t>(produced), produced);
}

// The caller owns the returned adapter. Null means either an unknown type or a failed allocation,
// and the two can't be told apart.
ISFAudioDecode* CreateAudioDecoderAdapter(int encodeType) {
    switch (encodeType) {
        case 7: return new (std::nothrow) CPCM8;
        case 12: case 16: return new (std::nothrow) CPCM16;
        case 14: return new (std::nothrow) CG711a;
        case 10: case 22: return new (std::nothrow) CG711u;
        case 26: return new (std::nothrow) CAAC;
        case 31: return new (std::nothrow) CMP2;
        case 34: return new (std::nothrow) CG722_1;
        case 8: return new (std::nothrow) CG729;
        // The four types share one class and the number is not passed on, so the adapter can't
        // learn from this call which one was asked for.
        case 27: case 28: case 29: case 30: return new (std::nothrow) CG726;
        case 25: return new (std::nothrow) CG723_1;
        case 33: return new (std::nothrow) CMP3;
        case 32: return new (std::nothrow) COGG;
        case 15: return new (std::nothrow) CAMR;
        case 48: return new (std::nothrow) CTalkAudio;
        case 13: return new (std::nothrow) CMSAdpcm;
        case 9: return new (std::nothrow) CIMA;
        default: return nullptr;
    }
}

}  // namespace qxplay
