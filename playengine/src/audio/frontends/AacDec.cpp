// AAC front end over FAAD2: ADTS frames are found in a 12,288-byte input
// buffer, handed to the decoder whole, and their samples written as 16-bit.
#include <algorithm>
#include <cstring>
#include <new>

#include "audio/AudioDecoderFrontEnds.h"

#include <neaacdec.h>

namespace {
constexpr int kAacInputBytes = 12288;
constexpr int kMinBytes = 8;

enum : int {
    kDecoded = 0,
    kNullPointer = 1,
    kSkipped = 2,
    kNoMemory = 4,
    kOtherError = 5,
    kNeedMore = 6,
    kOutputFull = 7,
};
}  // namespace

struct AACDecContext {
    NeAACDecHandle decoder = nullptr;
    unsigned char buffer[kAacInputBytes];
    int buffered = 0;
    bool initialised = false;
};

namespace {

bool isAdtsSync(const unsigned char* p) { return p[0] == 0xFF && (p[1] & 0xF6) == 0xF0; }

NeAACDecHandle openDecoder() {
    NeAACDecHandle decoder = NeAACDecOpen();
    if (!decoder) return nullptr;
    NeAACDecConfigurationPtr config = NeAACDecGetCurrentConfiguration(decoder);
    config->outputFormat = FAAD_FMT_16BIT;
    config->downMatrix = 0;
    // Without SBR data in the stream the samples stay at the stream's rate
    // (FAAD2 otherwise assumes implicit SBR below 24 kHz and doubles it).
    config->dontUpSampleImplicitSBR = 1;
    NeAACDecSetConfiguration(decoder, config);
    return decoder;
}

// Keeps the left sample of each interleaved pair, in place.
void keepFirstOfPairs(short* samples, unsigned long count) {
    for (unsigned long i = 0; i < count / 2; ++i) samples[i] = samples[2 * i];
}

int decodeBuffered(AACDecContext* c, AudioFullRecord* out) {
    int code = kNeedMore;
    bool full = false;
    int off = 0;
    while (c->buffered - off >= kMinBytes) {
        int skip = 0;
        while (off + skip + 1 < c->buffered && !isAdtsSync(c->buffer + off + skip)) ++skip;
        if (off + skip + 1 >= c->buffered) {  // no sync word: keep only the last byte
            off = c->buffered - 1;
            code = kSkipped;
            break;
        }
        off += skip;
        if (c->buffered - off < 7) {
            code = kNeedMore;
            break;
        }
        const unsigned char* p = c->buffer + off;
        const int frameLen = (p[3] & 3) << 11 | p[4] << 3 | p[5] >> 5;
        if (frameLen < 7) {  // invalid ADTS header
            off += 7;
            code = kSkipped;
            continue;
        }
        if (c->buffered - off < frameLen) {
            code = kNeedMore;
            break;
        }
        if (!c->initialised) {
            unsigned long rate = 0;
            unsigned char channels = 0;
            if (NeAACDecInit(c->decoder, const_cast<unsigned char*>(p), static_cast<unsigned long>(frameLen), &rate,
                             &channels) < 0) {
                // A refused header may leave part of the set-up behind, which a
                // second initialisation of the same decoder would leak: start
                // from a fresh decoder.
                NeAACDecClose(c->decoder);
                c->decoder = openDecoder();
                if (!c->decoder) {
                    code = kNoMemory;
                    break;
                }
                off += 7;
                code = kSkipped;
                continue;
            }
            c->initialised = true;
        }
        NeAACDecFrameInfo info{};
        void* samples = NeAACDecDecode(c->decoder, &info, const_cast<unsigned char*>(p), static_cast<unsigned long>(frameLen));
        if (info.error != 0 || !samples) {  // damaged frame: step past its sync word
            off += 2;
            code = kSkipped;
            continue;
        }
        off += frameLen;
        // FAAD2 widens every mono stream to two equal channels in case
        // parametric stereo turns up; without it the stream stays mono.
        const int adtsChannels = (p[2] & 1) << 2 | p[3] >> 6;
        int channels = info.channels;
        unsigned long count = info.samples;
        if (adtsChannels == 1 && channels == 2 && info.ps == 0) {
            keepFirstOfPairs(static_cast<short*>(samples), count);
            channels = 1;
            count /= 2;
        }
        const int bytes = static_cast<int>(count) * 2;
        if (out->capacity > 0 && out->bytes + bytes > out->capacity) {
            full = true;  // the frame is dropped, not written past the buffer
            continue;
        }
        std::memcpy(reinterpret_cast<char*>(out->pcm) + out->bytes, samples, static_cast<size_t>(bytes));
        out->bytes += bytes;
        out->sampleRate = static_cast<int32_t>(info.samplerate);
        out->bitsPerSample = 16;
        out->blockAlign = 2 * channels;
        out->channels = channels;
        code = kDecoded;
    }
    std::memmove(c->buffer, c->buffer + off, static_cast<size_t>(c->buffered - off));
    c->buffered -= off;
    return full ? kOutputFull : code;
}

}  // namespace

extern "C" {

int AAC_DEC_Init(AACDecContext** ctx) {
    if (!ctx) return kNullPointer;
    auto* c = new (std::nothrow) AACDecContext;
    if (!c) return kNoMemory;
    c->decoder = openDecoder();
    if (!c->decoder) {
        delete c;
        return kNoMemory;
    }
    *ctx = c;
    return 0;
}

int AAC_DEC_Decode(AACDecContext* c, void* in, int len, AudioFullRecord* out) {
    if (!c || !in || !out || !out->pcm) return kNullPointer;
    if (!c->decoder) return kNoMemory;
    if (len <= 0) return kSkipped;
    out->bytes = 0;
    const auto* src = static_cast<const unsigned char*>(in);
    int code = kNeedMore;
    bool full = false;
    for (int pos = 0; pos < len;) {
        const int take = std::min(len - pos, kAacInputBytes - c->buffered);
        std::memcpy(c->buffer + c->buffered, src + pos, static_cast<size_t>(take));
        c->buffered += take;
        pos += take;
        code = decodeBuffered(c, out);
        full |= code == kOutputFull;
        if (c->buffered == kAacInputBytes) c->buffered = 0;  // one frame never fills it: garbage
    }
    return full ? kOutputFull : code;
}

int AAC_DEC_Cleanup(AACDecContext** ctx) {
    if (!ctx || !*ctx) return kNullPointer;
    if ((*ctx)->decoder) NeAACDecClose((*ctx)->decoder);
    delete *ctx;
    *ctx = nullptr;
    return 0;
}

}  // extern "C"
