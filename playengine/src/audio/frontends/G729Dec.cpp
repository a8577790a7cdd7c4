// G.729 Annex A/B front end over bcg729: one 10 ms frame per call (10 bytes
// speech, 2 bytes silence description, 0 bytes no frame).
#include <new>

#include "audio/AudioDecoderFrontEnds.h"

extern "C" {
#include <bcg729/decoder.h>
}

struct G729DecContext {
    bcg729DecoderChannelContextStruct* channel = nullptr;
};

extern "C" {

const char* g729_dec_GetVersion() { return "40601"; }

int g729ab_dec_init(G729DecContext** ctx) {
    if (!ctx) return -2;
    auto* c = new (std::nothrow) G729DecContext;
    if (!c) return -1;
    c->channel = initBcg729DecoderChannel();
    if (!c->channel) {
        delete c;
        return -1;
    }
    *ctx = c;
    return 0;
}

int g729ab_dec(G729DecContext* c, unsigned char* in, unsigned len, AudioFullRecord* out) {
    if (!c || !out || !out->pcm || (!in && len > 0)) return -2;
    if (len != 0 && len != 2 && len != 10) return -3;
    if (out->capacity > 0 && out->capacity < 160) return -4;
    static const uint8_t kNoFrame[10] = {};
    // No frame: the decoder conceals speech or continues comfort noise.
    bcg729Decoder(c->channel, len ? in : kNoFrame, static_cast<uint8_t>(len), len == 0, len == 2, 0,
                  reinterpret_cast<int16_t*>(out->pcm));
    out->sampleRate = 8000;
    out->bytes = 160;
    out->bitsPerSample = 16;
    out->blockAlign = 2;
    out->channels = 1;
    return 0;
}

int g729ab_dec_deInit(G729DecContext** ctx) {
    if (!ctx || !*ctx) return -2;
    closeBcg729DecoderChannel((*ctx)->channel);
    delete *ctx;
    *ctx = nullptr;
    return 0;
}

}  // extern "C"
