#pragma once
// The audio decoder adapters: each puts one codec behind ISFAudioDecode for
// the audio decode stage. Decode takes the frame body, writes PCM to pPCM of
// the output record, sets nPCMLen and answers a positive value on success.
#include <cstdint>

#include "DecoderRecords.h"
#include "FrameInfo.h"
#include "audio/AudioDecoderFrontEnds.h"
#include "audio/G726Decoder.h"
#include "audio/ImaAdpcm.h"
#include "audio/Mp2Decoder.h"

namespace qxplay {

// Whether the adapters have a frame's payload and a place for its samples.
inline bool hasBody(const __SF_FRAME_INFO* frame, const __SF_AUDIO_DECODE* out)
{
    return frame && out && frame->pContent && out->pPCM;
}

// The decode stage's real output buffer; adapters whose codecs may expand a
// frame beyond the advertised nBufSize bound their output by it.
constexpr uint32_t kAudioStageBufferBytes = 524288;

// A frame of the second of two interleaved audio tracks.
inline bool IsSecondAudioTrack(const __SF_FRAME_INFO* frame) {
    return frame->nMultiAudioTotalChannels == 2 && frame->nMultiAudioCurChannel != 0;
}

// Creates the adapter for an audio encode type (not opened); null for a type
// without one.
ISFAudioDecode* CreateAudioDecoderAdapter(int encodeType);

class CPCM8 : public ISFAudioDecode {
public:
    int Open() override { return 1; }
    int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) override;
    int Close() override { return 1; }
};

class CPCM16 : public ISFAudioDecode {
public:
    int Open() override { return 1; }
    int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) override;
    int Close() override { return 1; }
};

class CTalkAudio : public ISFAudioDecode {
public:
    int Open() override;
    int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) override;
    int Close() override;
};

class CG711a : public ISFAudioDecode {
public:
    int Open() override { return 1; }
    int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) override;
    int Close() override { return 1; }
};

class CG711u : public ISFAudioDecode {
public:
    int Open() override { return 1; }
    int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) override;
    int Close() override { return 1; }
};

class CMSAdpcm : public ISFAudioDecode {
public:
    int Open() override { return 1; }
    int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) override;
    int Close() override { return 1; }
};

class CIMA : public ISFAudioDecode {
public:
    ~CIMA() override;
    int Open() override;
    int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) override;
    int Close() override;

    static constexpr int kWorkBytes = 10240;

private:
    unsigned char* m_pSplit[2] = {nullptr, nullptr};
    unsigned char* m_pWork[2] = {nullptr, nullptr};
    IMAContext* m_pContext = nullptr;
};

// Adapters over front ends with state keep a second instance for the second
// audio track.
template <class Handle>
struct TrackHandles {
    Handle* m_hDecoder = nullptr;
    Handle* m_hDecoder2 = nullptr;
};

class CAAC : public ISFAudioDecode, protected TrackHandles<AACDecContext> {
public:
    ~CAAC() override { Close(); }
    int Open() override;
    int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) override;
    int Close() override;
};

class CAMR : public ISFAudioDecode, protected TrackHandles<AMRDecContext> {
public:
    ~CAMR() override { Close(); }
    int Open() override;
    int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) override;
    int Close() override;
};

class CG722_1 : public ISFAudioDecode, protected TrackHandles<G7221DecContext> {
public:
    ~CG722_1() override { Close(); }
    int Open() override;
    int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) override;
    int Close() override;

private:
    int m_nSampleRate = 0, m_nBitRate = 0, m_nSampleRate2 = 0, m_nBitRate2 = 0;
};

class CG723_1 : public ISFAudioDecode, protected TrackHandles<G7231DecContext> {
public:
    ~CG723_1() override { Close(); }
    int Open() override;
    int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) override;
    int Close() override;
};

class CG726 : public ISFAudioDecode, protected TrackHandles<G726Context> {
public:
    ~CG726() override { Close(); }
    int Open() override;
    int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) override;
    int Close() override;

private:
    int m_nEncodeType = -1;
    int m_nCodeSize = 5;
};

class CG729 : public ISFAudioDecode, protected TrackHandles<G729DecContext> {
public:
    ~CG729() override { Close(); }
    int Open() override;
    int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) override;
    int Close() override;
};

class CMP2 : public ISFAudioDecode, protected TrackHandles<MP2DecContext> {
public:
    ~CMP2() override { Close(); }
    int Open() override;
    int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) override;
    int Close() override;
};

class CMP3 : public ISFAudioDecode, protected TrackHandles<MP3DecContext> {
public:
    ~CMP3() override { Close(); }
    int Open() override;
    int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) override;
    int Close() override;
};

class COGG : public ISFAudioDecode, protected TrackHandles<VorbisDecContext> {
public:
    ~COGG() override { Close(); }
    int Open() override;
    int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) override;
    int Close() override;
};

}  // namespace qxplay
