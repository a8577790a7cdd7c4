// G.723.1 front end over libavcodec's G.723.1 decoder (post filter on).
#include <cstring>
#include <new>
#include <vector>

#include "LibavAudioDecoder.h"
#include "audio/AudioDecoderFrontEnds.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

struct G7231DecContext {
    qxaudio::LibavAudioDecoder decoder;
    // Holds the longer of the two frame sizes, 24 and 20 bytes, and keeps a partial frame between
    // calls.
    unsigned char frame[24];
    int buffered = 0;
    int frameLength = 0;  // fixed by the first byte of the first call
    std::vector<int16_t> samples;
};

namespace {
constexpr int kFrameBytesOut = 480;
}

extern "C" {

const char* g723Dec_GetVersion() { return "(standard input):"; }

// The caller's pointer is written only once the decoder is open, so a failure leaves it unchanged.
int g723dec_init(G7231DecContext** ctx) {
    if (!ctx) return -2;
    auto* c = new (std::nothrow) G7231DecContext;
    if (!c) return -1;
    if (!c->decoder.open(AV_CODEC_ID_G723_1, 8000, 1, 0, 0)) {
        delete c;
        return -1;
    }
    *ctx = c;
    return 0;
}

// Cuts the input into fixed-length frames, each giving 240 samples. With 24-byte frames, 50 bytes
// yield 960 output bytes and leave 2 waiting for the next call.
int g723dec(G7231DecContext* c, const char* in, int len, AudioShortRecord* out) {
    if (!c || !in || !out || !out->pcm) return -2;
    if (len < 1) return -3;
    out->bytes = 0;
    if (c->frameLength == 0) c->frameLength = (static_cast<unsigned char>(in[0]) & 3) == 0 ? 24 : 20;
    for (int i = 0; i < len; ++i) {
        c->frame[c->buffered++] = static_cast<unsigned char>(in[i]);
        if (c->buffered < c->frameLength) continue;
        c->buffered = 0;
        // The frame was already taken out of the buffer, so on this return it is lost along with
        // the unread input; earlier frames remain counted in out->bytes. A capacity of zero or
        // less turns the check off.
        if (out->capacity > 0 && out->bytes + kFrameBytesOut > out->capacity) return -4;
        // The decoder appends to the vector, so the previous frame's samples must go first.
        c->samples.clear();
        c->decoder.decode(c->frame, c->frameLength, c->samples);
        // A frame the decoder rejects still takes its place in time.
        c->samples.resize(kFrameBytesOut / 2, 0);
        std::memcpy(reinterpret_cast<char*>(out->pcm) + out->bytes, c->samples.data(), kFrameBytesOut);
        out->bytes += kFrameBytesOut;
    }
    return 0;
}

int g723dec_deInit(G7231DecContext** ctx) {
    if (!ctx || !*ctx) return -2;
    delete *ctx;
    *ctx = nullptr;
    return 0;
}

}  // extern "C"
