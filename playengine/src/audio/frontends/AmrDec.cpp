// AMR-NB front end over the opencore decoder: storage-format frames (a header
// byte and the payload), gathered when a call splits them. The decoder does
// the 3GPP decoder homing itself.
#include <algorithm>
#include <cstring>
#include <new>

#include "audio/AudioDecoderFrontEnds.h"

extern "C" {
#include <opencore-amrnb/interf_dec.h>
}

struct AMRDecContext {
    void* state = nullptr;
    // Sized for the longest frame: one header byte plus the largest payload, 31.
    unsigned char frame[32];
    int buffered = 0;
    bool firstCall = true;
};

namespace {

// Payload bytes by the four type bits of the header. Header 0x3C gives index 7, so 31 bytes and a
// 32-byte frame; types with 0 are a header alone.
const int kPayload[16] = {12, 13, 15, 17, 19, 20, 26, 31, 5, 0, 0, 0, 0, 0, 0, 0};

int frameBytes(unsigned char header) { return 1 + kPayload[(header >> 3) & 15]; }

}  // namespace

extern "C" {

AMRDecContext* amr_dec_open() {
    auto* c = new (std::nothrow) AMRDecContext;
    if (!c) return nullptr;
    c->state = Decoder_Interface_init();
    if (!c->state) {
        delete c;
        return nullptr;
    }
    return c;
}

// Handles at most one frame per call and returns the input bytes used, so the caller must come
// back with the remainder.
int amr_dec_write(AMRDecContext* c, const unsigned char* in, int len, short* pcm, int* outBytes) {
    if (!c) return -1;
    if (len <= 0) return -4;
    if (!in || !pcm || !outBytes) return -1;
    if (c->firstCall) {
        // The flag is still set on this path, so the next call checks for the file header again.
        if (len < 6) return -5;
        c->firstCall = false;
        if (std::memcmp(in, "#!AMR\n", 6) == 0) {
            *outBytes = 0;
            return 6;
        }
    }
    *outBytes = 0;
    const unsigned char* frame = in;
    int taken = 0;
    if (c->buffered == 0 && len >= frameBytes(in[0])) {
        taken = frameBytes(in[0]);
    } else {
        if (c->buffered == 0) {
            c->frame[0] = in[0];
            c->buffered = taken = 1;
        }
        // Never copies past the current frame: with 5 of 13 bytes held, at most 8 more are taken
        // and the rest stays with the caller.
        const int copy = std::min(frameBytes(c->frame[0]) - c->buffered, len - taken);
        std::memcpy(c->frame + c->buffered, in + taken, static_cast<size_t>(copy));
        c->buffered += copy;
        taken += copy;
        // Still incomplete: the input counts as used, with zero output bytes.
        if (c->buffered < frameBytes(c->frame[0])) return taken;
        frame = c->frame;
        c->buffered = 0;
    }
    Decoder_Interface_Decode(c->state, frame, pcm, 0);
    *outBytes = 320;
    return taken;
}

void amr_dec_close(AMRDecContext* c) {
    if (!c) return;
    Decoder_Interface_exit(c->state);
    delete c;
}

}  // extern "C"
