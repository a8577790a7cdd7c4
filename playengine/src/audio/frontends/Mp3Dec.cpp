// MP3 front end over libmad: input is gathered behind the undecoded tail of
// the previous call, every complete frame is decoded and synthesised.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "Infra/ConsoleLog.h"
#include "audio/AudioDecoderFrontEnds.h"

extern "C" {
#include <mad.h>
}

namespace {
constexpr int kMp3InputBytes = 1566;
}

struct MP3DecContext {
    mad_stream stream;
    mad_frame frame;
    mad_synth synth;
    unsigned char buffer[kMp3InputBytes];
    int buffered = 0;
};

namespace {

int16_t toS16(mad_fixed_t v) {
    v += 1 << 12;
    v = std::clamp<mad_fixed_t>(v, -(1 << 28), (1 << 28) - 1);
    return static_cast<int16_t>(v >> 13);
}

// Decodes every complete frame in the buffer; false when the output is full.
bool decodeBuffered(MP3DecContext* c, AudioFullRecord* out) {
    mad_stream_buffer(&c->stream, c->buffer, static_cast<unsigned long>(c->buffered));
    bool fits = true;
    for (;;) {
        if (mad_frame_decode(&c->frame, &c->stream) == -1) {
            if (MAD_RECOVERABLE(c->stream.error)) continue;
            break;
        }
        mad_synth_frame(&c->synth, &c->frame);
        const mad_pcm& pcm = c->synth.pcm;
        const int bytes = 2 * pcm.channels * pcm.length;
        if (out->capacity > 0 && out->bytes + bytes > out->capacity) {
            fits = false;
            continue;  // the frame is dropped, decoding of the rest goes on
        }
        short* dst = out->pcm + out->bytes / 2;
        for (unsigned i = 0; i < pcm.length; ++i)
            for (unsigned ch = 0; ch < pcm.channels; ++ch) *dst++ = toS16(pcm.samples[ch][i]);
        out->bytes += bytes;
        out->channels = pcm.channels;
        out->bitsPerSample = 16;
        out->blockAlign = 2 * pcm.channels;
        if (c->frame.header.samplerate && c->frame.header.bitrate)
            out->sampleRate = static_cast<int32_t>(c->frame.header.samplerate);
    }
    // Keep the bytes from the start of the last frame begun.
    const unsigned char* keep = c->stream.next_frame;
    if (c->stream.error != MAD_ERROR_BUFLEN && keep == c->buffer) keep = c->buffer + c->buffered;
    const int rest = keep ? static_cast<int>(c->buffer + c->buffered - keep) : 0;
    std::memmove(c->buffer, keep, static_cast<size_t>(rest));
    c->buffered = rest;
    return fits;
}

}  // namespace

extern "C" {

const char* mp3Dec_GetVersion() { return "(standard input):"; }

int MP3_dec_init(MP3DecContext** ctx) {
    if (!ctx) return -1;
    auto* c = new (std::nothrow) MP3DecContext;
    if (!c) {
        Velkor::Infra::printDiagnostic(2, "malloc decoder invalid");
        return -1;
    }
    mad_stream_init(&c->stream);
    mad_frame_init(&c->frame);
    mad_synth_init(&c->synth);
    mad_stream_options(&c->stream, 0);
    *ctx = c;
    return 0;
}

int MP3_dec(MP3DecContext* c, unsigned char* in, int len, AudioFullRecord* out) {
    if (!c || !in || !out || !out->pcm) return -2;
    if (len <= 0) return -3;
    out->bytes = 0;
    bool fits = true;
    for (int pos = 0; pos < len;) {
        const int take = std::min(len - pos, kMp3InputBytes - c->buffered);
        std::memcpy(c->buffer + c->buffered, in + pos, static_cast<size_t>(take));
        c->buffered += take;
        pos += take;
        fits &= decodeBuffered(c, out);
        if (c->buffered == kMp3InputBytes) c->buffered = 0;  // no frame can be this long: garbage
    }
    return fits ? 0 : -4;
}

int MP3_dec_deInit(MP3DecContext* c) {
    if (!c) return -2;
    mad_synth_finish(&c->synth);
    mad_frame_finish(&c->frame);
    mad_stream_finish(&c->stream);
    delete c;
    return 0;
}

}  // extern "C"
