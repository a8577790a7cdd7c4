// Adapters over the codec front ends with state: IMA ADPCM, AAC, AMR-NB,
// G.722.1, G.723.1, G.726, G.729, MPEG-1 layer II, MP3 and Vorbis.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Logger.h"
#include "audio/AudioCodecBinding.h"
#include "audio/AudioDecoderAdapters.h"

namespace qxplay {

namespace {

// Stores the byte count and returns it as the adapter's result. A count of 0 therefore reaches
// CAudioDecode::Decode as a failure, although the adapter itself met no error.
int answer(__SF_AUDIO_DECODE* out, int bytes) {
    out->nPCMLen = static_cast<uint32_t>(bytes);
    return bytes;
}

// Points the codec straight at the caller's PCM buffer, so no copy follows the decode. The last
// field passes the stage's buffer size as the limit for the output.
AudioFullRecord fullRecord(__SF_AUDIO_DECODE* out) {
    return AudioFullRecord{reinterpret_cast<short*>(out->pPCM), 0, 0, 16, 0, 0,
                           static_cast<int32_t>(kAudioStageBufferBytes)};
}

// The instance of the frame's track; the second is made on first need with
// `init`, which answers whether it succeeded.
template <class Handle, class Init>
Handle* trackHandle(TrackHandles<Handle>& h, const __SF_FRAME_INFO* frame, Init init) {
    // Each track needs its own instance because a codec carries state from frame to frame; mixing
    // two tracks in one would corrupt both. The first track uses the handle made by Open.
    if (!IsSecondAudioTrack(frame)) return h.m_hDecoder;
    // A failed init may leave something in the handle, so it is set back to null: the caller then
    // gets null and answers -1, and the next frame of the second track tries again.
    if (!h.m_hDecoder2 && !init(&h.m_hDecoder2)) h.m_hDecoder2 = nullptr;
    return h.m_hDecoder2;
}

}  // namespace

// ---- IMA ADPCM ----

CIMA::~CIMA() { Close(); }

int CIMA::Open() {
    if (!LoadIMALibrary()) {
        QXPLAY_LOG(2, "load adpcm dll failed.\n");
        return -1;
    }
    return IMALibrary::s_fInit(&m_pContext) == 0 ? 1 : -1;
}

// Runs twice when CAudioDecode closes the adapter and then deletes it, since the destructor closes
// too. Setting the context and the buffers to null makes the second run find nothing to release,
// and lets a later Decode allocate afresh.
int CIMA::Close() {
    if (m_pContext && IMALibrary::s_fCleanup) IMALibrary::s_fCleanup(m_pContext);
    m_pContext = nullptr;
    for (auto* b : {&m_pSplit[0], &m_pSplit[1], &m_pWork[0], &m_pWork[1]}) {
        std::free(*b);
        *b = nullptr;
    }
    return 1;
}

namespace {

// Allocates on first need and keeps the buffer until Close, so later frames reuse it.
bool ensureBuffer(unsigned char*& b) {
    if (!b) b = static_cast<unsigned char*>(std::calloc(1, CIMA::kWorkBytes));
    return b != nullptr;
}

// Decoded bytes of one layout-0 block of `bytes` coded bytes.
int imaDecodedBytes(int bytes) { return ((bytes - 4) * 2 + 1) * 2; }

}  // namespace

// Mono is decoded into a work buffer and copied out. Stereo is first split into one coded block
// per side, each side is decoded as a mono block, and the samples are then interleaved. Unlike the
// other adapters this one returns 1 on success and gives the length only in nPCMLen.
int CIMA::Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) {
    if (!IMALibrary::s_fDecode || !m_pContext || !hasBody(frame, out)) return -1;
    const int channels = frame->nChannels;
    if (!ensureBuffer(m_pWork[0])) return -1;
    if (channels == 2 && !(ensureBuffer(m_pSplit[0]) && ensureBuffer(m_pSplit[1]) && ensureBuffer(m_pWork[1])))
        return -1;
    const int len = static_cast<int>(frame->nFrameBodyLength);
    if (channels == 1) {
        // The block must decode within the work buffer and the output buffer.
        if (len < 4 || imaDecodedBytes(len) > kWorkBytes || static_cast<uint32_t>(imaDecodedBytes(len)) > out->nBufSize)
            return -1;
        // The size check above works from the coded length: a block of 36 bytes has a 4-byte
        // header that yields one sample and 32 bytes of two samples each, so 65 samples or 130
        // bytes.
        IMADecodeOutput rec{reinterpret_cast<short*>(m_pWork[0]), 0, len, 0, 0};
        if (IMALibrary::s_fDecode(m_pContext, frame->pContent, len, &rec) != 0) return -1;
        std::memcpy(out->pPCM, m_pWork[0], static_cast<size_t>(rec.producedBytes));
        out->nPCMLen = static_cast<uint32_t>(rec.producedBytes);
    } else if (channels == 2) {
        // Groups of 4 bytes alternate left and right; an unpaired tail is dropped.
        const int pairs = len / 8;
        // For a body of 76 bytes, pairs is 9 and half is 36, and the last 4 bytes are dropped.
        // Each side then decodes to 130 bytes, so the output needs 260.
        const int half = pairs * 4;
        // Each side needs at least its 4-byte header, so bodies under 8 bytes are refused. The
        // coded half must fit a split buffer, its samples a work buffer, and both sides together
        // the output.
        if (half < 4 || half > kWorkBytes || imaDecodedBytes(half) > kWorkBytes ||
            static_cast<uint32_t>(2 * imaDecodedBytes(half)) > out->nBufSize)
            return -1;
        // The first group of each side lands at the start of its split buffer, where the decoder
        // expects the block header.
        for (int p = 0; p < pairs; ++p) {
            std::memcpy(m_pSplit[0] + 4 * p, frame->pContent + 8 * p, 4);
            std::memcpy(m_pSplit[1] + 4 * p, frame->pContent + 8 * p + 4, 4);
        }
        IMADecodeOutput left{reinterpret_cast<short*>(m_pWork[0]), 0, half, 0, 0};
        IMADecodeOutput right{reinterpret_cast<short*>(m_pWork[1]), 0, half, 0, 0};
        // Both sides must yield the same number of bytes, because the loop below reads the right
        // side with the left side's count.
        if (IMALibrary::s_fDecode(m_pContext, m_pSplit[0], half, &left) != 0 ||
            IMALibrary::s_fDecode(m_pContext, m_pSplit[1], half, &right) != 0 || left.producedBytes == 0 ||
            left.producedBytes != right.producedBytes)
            return -1;
        const auto* l = reinterpret_cast<const short*>(m_pWork[0]);
        const auto* r = reinterpret_cast<const short*>(m_pWork[1]);
        auto* dst = reinterpret_cast<short*>(out->pPCM);
        // producedBytes counts bytes of 16-bit samples, so 130 bytes per side make 65 left and
        // right pairs.
        for (int i = 0; i < left.producedBytes / 2; ++i) {
            dst[2 * i] = l[i];
            dst[2 * i + 1] = r[i];
        }
        out->nPCMLen = static_cast<uint32_t>(left.producedBytes + right.producedBytes);
    }
    return 1;
}

// ---- AAC ----

int CAAC::Open() {
    if (!LoadAACLibrary()) {
        QXPLAY_LOG(2, "load aacdec dll failed.");
        return -1;
    }
    // The handle, not the init function's answer, decides whether opening succeeded.
    AACLibrary::s_fDecInit(&m_hDecoder);
    return m_hDecoder ? 1 : -1;
}

int CAAC::Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) {
    if (!m_hDecoder || !AACLibrary::s_fDec || !hasBody(frame, out)) return -1;
    AACDecContext* h = trackHandle(*this, frame, [](AACDecContext** p) { return AACLibrary::s_fDecInit(p) == 0; });
    if (!h) return -1;
    AudioFullRecord rec = fullRecord(out);
    // The decoder's return value is not used; the byte count in the record tells the outcome, and
    // it stays 0 when nothing was produced.
    AACLibrary::s_fDec(h, frame->pContent, static_cast<int>(frame->nFrameBodyLength), &rec);
    return answer(out, rec.bytes);
}

int CAAC::Close() {
    if (!AACLibrary::s_fDecCleanup) return -1;
    if (m_hDecoder) AACLibrary::s_fDecCleanup(&m_hDecoder);
    if (m_hDecoder2) AACLibrary::s_fDecCleanup(&m_hDecoder2);
    // With both handles null, a repeated Close releases nothing and Decode refuses to run until
    // Open has made a new instance.
    m_hDecoder = m_hDecoder2 = nullptr;
    return 1;
}

// ---- AMR-NB ----

int CAMR::Open() {
    if (!LoadAMRLibrary()) {
        QXPLAY_LOG(2, "load amr dll failed.");
        return -1;
    }
    // This codec returns its handle instead of filling one in, which is why the second track's
    // init below wraps the call and tests for null.
    m_hDecoder = AMRLibrary::s_fpAMR_Dec_Open();
    if (!m_hDecoder) {
        QXPLAY_LOG(2, "amr decode init failed.");
        return -1;
    }
    return 1;
}

int CAMR::Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) {
    if (!m_hDecoder || !AMRLibrary::s_fpAMR_Dec_Write || !hasBody(frame, out)) return -1;
    AMRDecContext* h = trackHandle(*this, frame, [](AMRDecContext** p) {
        *p = AMRLibrary::s_fpAMR_Dec_Open();
        return *p != nullptr;
    });
    if (!h) return -1;
    const unsigned char* body = frame->pContent;
    int remaining = static_cast<int>(frame->nFrameBodyLength);
    int total = 0;
    // A body may hold several coded frames. Each call reports how many bytes it used, and its PCM
    // goes behind what is already there. If two calls each use 32 bytes and produce 320, remaining
    // runs 64, 32, 0 and total 0, 320, 640.
    while (remaining > 0) {
        // An AMR-NB frame is 20 ms at 8 kHz, which is 160 samples or 320 bytes. That room must be
        // free before each call; otherwise the whole body is refused, including what was already
        // decoded.
        if (static_cast<uint32_t>(total + 320) > kAudioStageBufferBytes) return -1;  // more frames than the buffer holds
        int produced = 0;
        const int used = AMRLibrary::s_fpAMR_Dec_Write(h, body, remaining, reinterpret_cast<short*>(out->pPCM + total),
                                                       &produced);
        // Without progress the loop would never end. PCM from the earlier frames is still
        // answered.
        if (used < 1) break;
        body += used;
        remaining -= used;
        total += produced;
    }
    return answer(out, total);
}

int CAMR::Close() {
    if (!AMRLibrary::s_fpAMR_Dec_Close) return -1;
    AMRLibrary::s_fpAMR_Dec_Close(m_hDecoder);
    AMRLibrary::s_fpAMR_Dec_Close(m_hDecoder2);
    m_hDecoder = m_hDecoder2 = nullptr;
    return 1;
}

// ---- G.722.1 ----

int CG722_1::Open() {
    if (!LoadG7221Library()) {
        QXPLAY_LOG(2, "load G7221 dll failed.");
        return -1;
    }
    if (G7221Library::s_fG7221Init(&m_hDecoder) != 0) {
        QXPLAY_LOG(2, "G7221 init failed.");
        return -1;
    }
    return 1;
}

int CG722_1::Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) {
    if (!hasBody(frame, out) || !m_hDecoder || !G7221Library::s_fG7221Dec) return -1;
    const bool second = IsSecondAudioTrack(frame);
    if (second && !m_hDecoder2 && G7221Library::s_fG7221Init(&m_hDecoder2) != 0) {
        m_hDecoder2 = nullptr;
        QXPLAY_LOG(2, "G7221 init failed.");
        return -1;
    }
    G7221DecContext* h = second ? m_hDecoder2 : m_hDecoder;
    // The format is remembered per track, as each instance is configured separately. The
    // references make the assignments below update the members of the track in use.
    int& rate = second ? m_nSampleRate2 : m_nSampleRate;
    int& bitRate = second ? m_nBitRate2 : m_nBitRate;
    // The format is set only when the frame's rates differ from the remembered ones. These are 0
    // after Close, so a reopened decoder is configured by its first frame.
    if (rate != frame->nSamplesPerSec || bitRate != frame->nBitsPerSec) {
        // A bit rate other than 16000 is set as 32000, and the audio bandwidth is 14000 Hz for a
        // sample rate of 32000, otherwise 7000. A frame at 16000 Hz and 32000 bit/s thus gives
        // 32000 and 7000.
        G7221Format fmt{frame->nBitsPerSec == 16000 ? 16000 : 32000, frame->nSamplesPerSec == 32000 ? 14000 : 7000, 0};
        if (G7221Library::s_fG7221SetFormat(&fmt, &h) != 0) {
            QXPLAY_LOG(2, "G7221 SetFormat failed.");
            return -1;
        }
        // Remembered only after success, so a refused format is tried again with the next frame.
        rate = frame->nSamplesPerSec;
        bitRate = frame->nBitsPerSec;
    }
    AudioShortRecord rec{reinterpret_cast<short*>(out->pPCM), 0, 0, static_cast<int32_t>(kAudioStageBufferBytes)};
    G7221Library::s_fG7221Dec(h, reinterpret_cast<char*>(frame->pContent), static_cast<int>(frame->nFrameBodyLength), &rec);
    return answer(out, rec.bytes);
}

int CG722_1::Close() {
    if (!G7221Library::s_fG7221Uninit) return -1;
    if (m_hDecoder) G7221Library::s_fG7221Uninit(m_hDecoder);
    if (m_hDecoder2) G7221Library::s_fG7221Uninit(m_hDecoder2);
    m_hDecoder = m_hDecoder2 = nullptr;
    // Old rates left here would match the next frame and keep a new instance from getting its
    // format.
    m_nSampleRate = m_nBitRate = m_nSampleRate2 = m_nBitRate2 = 0;
    return 1;
}

// ---- G.723.1 ----

int CG723_1::Open() { return g723dec_init(&m_hDecoder) == 0 && m_hDecoder ? 1 : -1; }

int CG723_1::Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) {
    if (!m_hDecoder || !hasBody(frame, out) || frame->nFrameBodyLength >= out->nBufSize / 2) return -1;
    G7231DecContext* h = trackHandle(*this, frame, [](G7231DecContext** p) { return g723dec_init(p) == 0; });
    if (!h) return -1;
    // 24 coded bytes give 480: the output is bounded by the stage's buffer.
    AudioShortRecord rec{reinterpret_cast<short*>(out->pPCM), 0, 0, static_cast<int32_t>(kAudioStageBufferBytes)};
    // Here the decoder's own answer counts as well: a nonzero result drops the frame even if the
    // record holds bytes.
    if (g723dec(h, reinterpret_cast<const char*>(frame->pContent), static_cast<int>(frame->nFrameBodyLength), &rec) != 0)
        return -1;
    return answer(out, rec.bytes);
}

int CG723_1::Close() {
    if (m_hDecoder) g723dec_deInit(&m_hDecoder);
    if (m_hDecoder2) g723dec_deInit(&m_hDecoder2);
    return 1;
}

// ---- G.726 ----

int CG726::Open() { return g726_dec_init(&m_hDecoder) == 0 ? 1 : -1; }

namespace {

// Gives the bits per coded sample. At G.726's 8000 samples per second, 5, 4, 3 and 2 bits
// correspond to 40, 32, 24 and 16 kbit/s. Other types fall back to 5, which also keeps the
// division in Decode away from zero.
int codeSizeFor(int encodeType) {
    switch (encodeType) {
        case 27: return 5;
        case 28: return 4;
        case 29: return 3;
        case 30: return 2;
        default: return 5;
    }
}

// A context takes its code size when it decodes first; a rate change after
// that needs a fresh context.
void resetContext(G726Context*& ctx, int codeSize) {
    if (!ctx) return;
    // A context that has not decoded yet only takes the new size; one already set up is replaced
    // first, which also discards its adaptive state.
    if (ctx->setUp) {
        g726_dec_deInit(&ctx);
        if (g726_dec_init(&ctx) != 0) return;
    }
    ctx->codeSize = codeSize;
}

}  // namespace

int CG726::Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) {
    if (!hasBody(frame, out)) return -1;
    // The decoder writes 16-bit samples whatever the frame declares, so both structures are
    // corrected; the change to the frame is visible to the caller.
    out->nBitsPerSample = 16;
    frame->nBitsPerSample = 16;
    if (frame->nEncodeType != m_nEncodeType) {
        m_nEncodeType = frame->nEncodeType;
        // The second context is made only when the encode type changes and the frame reports two
        // channels in total. Without it, frames of the second track go to the first context.
        if (frame->nMultiAudioTotalChannels == 2 && !m_hDecoder2 && g726_dec_init(&m_hDecoder2) != 0) m_hDecoder2 = nullptr;
        m_nCodeSize = codeSizeFor(m_nEncodeType);
        resetContext(m_hDecoder, m_nCodeSize);
        resetContext(m_hDecoder2, m_nCodeSize);
    }
    G726Context* h = IsSecondAudioTrack(frame) && m_hDecoder2 ? m_hDecoder2 : m_hDecoder;
    if (!h) return -1;
    // The samples of the body, plus one finished by bits kept from before.
    const uint64_t samples = uint64_t{frame->nFrameBodyLength} * 8 / static_cast<unsigned>(m_nCodeSize) + 1;
    // With 3-bit codes, a body of 40 bytes has 320 bits: 106 whole samples, plus one for kept
    // bits, makes 107 samples or 214 bytes. The 64-bit count keeps a large body length from
    // wrapping past this check.
    if (samples * 2 > out->nBufSize) return -1;
    G726Output rec{reinterpret_cast<short*>(out->pPCM), 0, 0};
    if (g726_dec(h, frame->pContent, static_cast<int>(frame->nFrameBodyLength), &rec) != 0 || rec.samples <= 0) return -1;
    // This record counts samples, not bytes, so the count is doubled.
    return answer(out, 2 * rec.samples);
}

int CG726::Close() {
    if (m_hDecoder) g726_dec_deInit(&m_hDecoder);
    if (m_hDecoder2) g726_dec_deInit(&m_hDecoder2);
    // Forgetting the type makes the next frame set the code size again, which new contexts need
    // before they decode.
    m_nEncodeType = -1;
    return 1;
}

// ---- G.729 ----

int CG729::Open() {
    if (!LoadG729Library()) {
        QXPLAY_LOG(2, "load g729dec dll failed.");
        return -1;
    }
    return G729Library::s_fpG729ab_Decode_Init(&m_hDecoder) == 0 ? 1 : -1;
}

int CG729::Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) {
    if (!m_hDecoder || !G729Library::s_fpG729ab_Decode_Decode || !hasBody(frame, out)) return -1;
    G729DecContext* h =
        trackHandle(*this, frame, [](G729DecContext** p) { return G729Library::s_fpG729ab_Decode_Init(p) == 0; });
    if (!h) return -1;
    int total = 0;
    // A G.729 frame is 10 bytes for 10 ms, which gives 80 samples or 160 bytes. A body of 22 bytes
    // is passed on as pieces of 10, 10 and 2, so the decoder sees a shorter last piece with its
    // true length.
    for (uint32_t pos = 0; pos < frame->nFrameBodyLength; pos += 10) {
        if (static_cast<uint32_t>(total + 160) > kAudioStageBufferBytes) return -1;
        const unsigned piece = std::min<uint32_t>(10, frame->nFrameBodyLength - pos);
        AudioFullRecord rec{reinterpret_cast<short*>(out->pPCM + total), 0, 0, 0, 0, 0, 160};
        // A piece that fails adds nothing to total, so the next one writes over its place and the
        // PCM has no gap for it.
        if (G729Library::s_fpG729ab_Decode_Decode(h, frame->pContent + pos, piece, &rec) == 0) total += rec.bytes;
    }
    return answer(out, total);
}

int CG729::Close() {
    if (!G729Library::s_fpG729ab_Decode_Exit) return -1;
    if (m_hDecoder) G729Library::s_fpG729ab_Decode_Exit(&m_hDecoder);
    if (m_hDecoder2) G729Library::s_fpG729ab_Decode_Exit(&m_hDecoder2);
    return 1;
}

// ---- MPEG-1 layer II ----

int CMP2::Open() {
    if (!LoadMP2Library()) {
        QXPLAY_LOG(2, "load mp2dec dll failed.");
        return -1;
    }
    // The separate codes only tell the causes apart; CreateDecode treats any negative answer as a
    // failed open.
    if (!MP2Library::s_fMp2Init) return -2;
    // An instance that already exists is kept. This init reports failure with a negative value, so
    // the second track's init in Decode tests for 0 or more.
    if (!m_hDecoder && MP2Library::s_fMp2Init(&m_hDecoder) < 0) {
        m_hDecoder = nullptr;
        return -3;
    }
    return 1;
}

int CMP2::Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) {
    if (!m_hDecoder || !MP2Library::s_fMp2Dec || !hasBody(frame, out)) return -1;
    MP2DecContext* h = trackHandle(*this, frame, [](MP2DecContext** p) { return MP2Library::s_fMp2Init(p) >= 0; });
    if (!h) return -1;
    MP2DecOutput rec{reinterpret_cast<short*>(out->pPCM), 0, 0, 0, static_cast<int32_t>(kAudioStageBufferBytes)};
    MP2Library::s_fMp2Dec(h, frame->pContent, static_cast<int>(frame->nFrameBodyLength), &rec);
    return answer(out, rec.bytes);
}

int CMP2::Close() {
    if (!MP2Library::s_fMp2Uninit) return -1;
    if (m_hDecoder) MP2Library::s_fMp2Uninit(m_hDecoder);
    if (m_hDecoder2) MP2Library::s_fMp2Uninit(m_hDecoder2);
    // The release function gets only the handle's value and cannot clear the member, so it is
    // cleared here to keep a second Close from releasing it again.
    m_hDecoder = m_hDecoder2 = nullptr;
    return 1;
}

// ---- MP3 ----

int CMP3::Open() {
    if (!LoadMP3Library()) {
        QXPLAY_LOG(2, "load mp3dec dll failed.");
        return -1;
    }
    MP3Library::s_fMP3decInit(&m_hDecoder);
    // As with AAC, a handle that is still null means failure, whatever init answered.
    return m_hDecoder ? 1 : -1;
}

int CMP3::Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) {
    if (!m_hDecoder || !MP3Library::s_fMP3dec || !hasBody(frame, out)) return -1;
    MP3DecContext* h = trackHandle(*this, frame, [](MP3DecContext** p) { return MP3Library::s_fMP3decInit(p) == 0; });
    if (!h) return -1;
    AudioFullRecord rec = fullRecord(out);
    MP3Library::s_fMP3dec(h, frame->pContent, static_cast<int>(frame->nFrameBodyLength), &rec);
    return answer(out, rec.bytes);
}

int CMP3::Close() {
    // The pointer is null only while the MP3 table has not been loaded, and then Open has made no
    // instance to release.
    if (!MP3Library::s_fMP3DecDeInit) return -1;
    if (m_hDecoder) MP3Library::s_fMP3DecDeInit(m_hDecoder);
    if (m_hDecoder2) MP3Library::s_fMP3DecDeInit(m_hDecoder2);
    m_hDecoder = m_hDecoder2 = nullptr;
    return 1;
}

// ---- Vorbis ----

int COGG::Open() {
    if (!LoadOGGLibrary()) {
        QXPLAY_LOG(2, "load oggdec dll failed.");
        return -1;
    }
    if (!OGGLibrary::s_fpOgg_Decode_Init) return -1;
    OGGLibrary::s_fpOgg_Decode_Init(&m_hDecoder);
    return m_hDecoder ? 1 : -1;
}

int COGG::Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out) {
    if (!m_hDecoder || !OGGLibrary::s_fpOgg_Decode_Decode || !hasBody(frame, out)) return -1;
    VorbisDecContext* h =
        trackHandle(*this, frame, [](VorbisDecContext** p) { return OGGLibrary::s_fpOgg_Decode_Init(p) == 0; });
    if (!h) return -1;
    AudioFullRecord rec = fullRecord(out);
    // Replaces the 16 set by fullRecord with the depth given in the frame, so the Vorbis decoder
    // receives the stream's own value.
    rec.bitsPerSample = frame->nBitsPerSample;
    OGGLibrary::s_fpOgg_Decode_Decode(h, reinterpret_cast<const char*>(frame->pContent),
                                      static_cast<int>(frame->nFrameBodyLength), &rec);
    return answer(out, rec.bytes);
}

int COGG::Close() {
    if (!OGGLibrary::s_fpOgg_Decode_Exit) return -1;
    if (m_hDecoder) OGGLibrary::s_fpOgg_Decode_Exit(m_hDecoder);
    if (m_hDecoder2) OGGLibrary::s_fpOgg_Decode_Exit(m_hDecoder2);
    // Clearing both handles lets the second track's instance be made anew after a later Open.
    m_hDecoder = m_hDecoder2 = nullptr;
    return 1;
}

}  // namespace qxplay
