// G.722.1 front end: format checks and framing (packed frames of bit rate /
// 800 words, or ITU test-vector frames of one word per bit plus two header
// words). No G.722.1 decoder is available to the engine on this platform
// (libavcodec's Siren decoder expects Siren framing with rate and checksum
// bits), so every complete frame is concealed as silence of its duration.
#include <cstring>
#include <new>

#include "audio/AudioDecoderFrontEnds.h"

struct G7221DecContext {
    int bandwidth = 0;
    int frameBytes = 0;  // 0 until a format is set
    int buffered = 0;
};

extern "C" {

const char* g7221_Dec_GetVersion() { return "(standard input):"; }

int G7221_Dec_Init(G7221DecContext** ctx) {
    if (!ctx) return -2;
    auto* c = new (std::nothrow) G7221DecContext;
    if (!c) return -1;
    *ctx = c;
    return 0;
}

int G7221_Dec_SetFormat(G7221Format* f, G7221DecContext** ctx) {
    if (!f || !ctx || !*ctx) return -2;
    G7221DecContext* c = *ctx;
    if (f->bandwidth == 7000) {
        if (f->bitRate != 16000 && f->bitRate != 24000 && f->bitRate != 32000) return -4;
    } else if (f->bandwidth == 14000) {
        if (f->bitRate != 24000 && f->bitRate != 32000 && f->bitRate != 48000) return -4;
    } else {
        return -5;
    }
    const int kind = f->flags & 0x0F;
    const int swap = f->flags & 0xF0;
    if (kind > 1) return -3;
    if (swap != 0 && swap != 0x10) return -8;
    const int packedWords = f->bitRate / 800;
    c->bandwidth = f->bandwidth;
    c->frameBytes = 2 * (kind ? packedWords * 16 + 2 : packedWords);
    c->buffered = 0;
    return 0;
}

int G7221_Decode(G7221DecContext* c, char* in, int len, AudioShortRecord* out) {
    if (!c || !in || !out || !out->pcm || c->frameBytes == 0) return -2;
    if (len <= 0) return -7;
    out->bytes = 0;
    const int frameSamples = c->bandwidth == 14000 ? 640 : 320;
    c->buffered += len & ~1;  // whole 16-bit words only
    while (c->buffered >= c->frameBytes) {
        c->buffered -= c->frameBytes;
        if (out->capacity > 0 && out->bytes + 2 * frameSamples > out->capacity) return -4;
        std::memset(out->pcm + out->bytes / 2, 0, static_cast<size_t>(2 * frameSamples));
        out->bytes += 2 * frameSamples;
    }
    return 0;
}

int G7221_Dec_DeInit(G7221DecContext* c) {
    if (!c) return -2;
    delete c;
    return 0;
}

}  // extern "C"
