/*
 * Encodes 16-bit PCM into seven block layouts of 4-bit ADPCM and decodes two of them. IMA_Encode
 * and IMA_Decode accept input of any length, collect it in a context buffer and process a block
 * whenever one is full; the rest waits for the next call. ImaState holds the quantiser used by
 * most layouts, and NibbleWriter and BitWriter pack the codes. IMA_Init must come first, and
 * IMA_Cleanup frees the context with its buffers.
 */
#include "audio/ImaAdpcm.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

const int16_t kStep[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,   253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,   876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749,  3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493,  10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Indexed by the code without its sign: small codes shrink the step by one place, large ones raise
// it by up to eight.
const int kIndexAdjust[8] = {-1, -1, -1, -1, 2, 4, 6, 8};
// Step factors in 256ths, indexed by the low four bits of the signed code: 230 shrinks the step by
// about a tenth, 768 triples it.
const int kMsAdapt[16] = {230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230};
// Odd eighths of the step per code; codes 8 to 15 are the negative half.
const int kYamahaDiff[16] = {1, 3, 5, 7, 9, 11, 13, 15, -1, -3, -5, -7, -9, -11, -13, -15};
const int kYamahaScale[16] = {230, 230, 230, 230, 307, 409, 512, 614, 230, 230, 230, 230, 307, 409, 512, 614};

int sat16(int v) { return std::clamp(v, -32768, 32767); }
int clampIndex(int i) { return std::clamp(i, 0, 88); }

void put16(unsigned char* p, int v) {
    p[0] = static_cast<unsigned char>(v & 0xFF);
    p[1] = static_cast<unsigned char>((v >> 8) & 0xFF);
}

// IMA quantiser state shared by the IMA-family layouts.
struct ImaState {
    int predictor;
    int index;

    // Finds the code by trying the step, its half and its quarter in turn. With step 16, predictor
    // 0 and sample 21, the code is 4 + 1 = 5 with 1 left over, and diff is 21 + 2 - 1 = 22.
    int encodeExact(int s) {
        const int t = kStep[index];
        int d = s - predictor;
        int code = 0;
        if (d < 0) {
            code = 8;
            d = -d;
        }
        int m = d;
        if (m >= t) { code |= 4; m -= t; }
        if (m >= t / 2) { code |= 2; m -= t / 2; }
        if (m >= t / 4) { code |= 1; m -= t / 4; }
        // This equals the sum decode() builds from the same code, so the encoder's predictor stays
        // level with the decoder's. Using the true difference would let them drift apart.
        const int diff = d + t / 8 - m;
        predictor = sat16((code & 8) ? predictor - diff : predictor + diff);
        index = clampIndex(index + kIndexAdjust[code & 7]);
        return code;
    }

    // Finds the code by one division instead, capped at 7. Step 16 and difference 21 give 84 / 16
    // = 5 and a move of 11 * 16 / 8 = 22. The two encoders can differ where the step does not
    // divide evenly.
    int encodeScaled(int s) {
        const int t = kStep[index];
        const int d = s - predictor;
        int code = std::min(7, 4 * std::abs(d) / t);
        if (d < 0) code += 8;
        predictor = sat16(predictor + kYamahaDiff[code] * t / 8);
        index = clampIndex(index + kIndexAdjust[code & 7]);
        return code;
    }

    int decode(int code) {
        const int t = kStep[index];
        // An eighth of the step is added even for code 0, so the predictor moves by half of the
        // smallest quantiser interval.
        int diff = t >> 3;
        if (code & 4) diff += t;
        if (code & 2) diff += t >> 1;
        if (code & 1) diff += t >> 2;
        predictor = sat16((code & 8) ? predictor - diff : predictor + diff);
        index = clampIndex(index + kIndexAdjust[code & 7]);
        return predictor;
    }
};

// Writes 4-bit codes two per byte, in the order the layout asks for.
struct NibbleWriter {
    unsigned char* p;
    bool lowFirst;
    // -1 means that no half byte is waiting.
    int pending = -1;
    // Masks each code to four bits, so negative codes work too. A lone last code would never be
    // written, so encodeBlock passes an even number of them.
    void put(int code) {
        if (pending < 0) {
            pending = code & 15;
            return;
        }
        *p++ = static_cast<unsigned char>(lowFirst ? (pending | (code & 15) << 4)
                                                   : (pending << 4 | (code & 15)));
        pending = -1;
    }
};

// Most-significant-bit-first writer for the SWF layout.
struct BitWriter {
    unsigned char* p;
    // Holds fewer than 8 unwritten bits between calls, so a 16-bit value still fits.
    unsigned acc = 0;
    int bits = 0;
    void put(unsigned v, int n) {
        acc = (acc << n) | (v & ((1u << n) - 1));
        bits += n;
        while (bits >= 8) {
            bits -= 8;
            *p++ = static_cast<unsigned char>(acc >> bits);
        }
        acc &= (1u << bits) - 1;
    }
    // Fills the last byte with zero bits at its low end.
    void flush() {
        if (bits > 0) *p++ = static_cast<unsigned char>(acc << (8 - bits));
        bits = 0;
    }
};

void encodeBlock(IMAContext* c, const int16_t* s, int n, unsigned char* out) {
    // Predictor and step index carry over from the block before, and are stored back at the end.
    ImaState st{c->predictor, c->stepIndex};
    switch (c->encLayout) {
        case 0:
        case 2: {
            // The first sample goes into the header uncoded, so decoding can start at this block.
            // Of 505 samples, one is in the header and 504 become 252 bytes, 256 bytes in all.
            st.predictor = s[0];
            put16(out, s[0]);
            put16(out + 2, st.index);
            NibbleWriter w{out + 4, true};
            const int codes = (n - 1) & ~1;
            for (int i = 1; i <= codes; ++i)
                w.put(c->encLayout == 0 ? st.encodeExact(s[i]) : st.encodeScaled(s[i]));
            break;
        }
        case 1: {
            // The header here holds the predictor as the previous block left it, so the first
            // sample is coded like the rest.
            put16(out, st.predictor);
            put16(out + 2, st.index);
            NibbleWriter w{out + 4, false};
            for (int i = 0; i < (n & ~1); ++i) w.put(st.encodeExact(s[i]));
            break;
        }
        case 3: {
            // Two header bytes hold the top nine bits of the predictor and the seven bits of the
            // index, which is at most 88.
            out[0] = static_cast<unsigned char>((st.predictor >> 8) & 0xFF);
            out[1] = static_cast<unsigned char>((st.predictor & 0x80) | (st.index & 0x7F));
            NibbleWriter w{out + 2, true};
            for (int i = 0; i < (n & ~1); ++i) w.put(st.encodeExact(s[i]));
            break;
        }
        case 4: {
            // The header has six bits for the index, so anything above 63 would be cut off.
            st.index = std::min(st.index, 63);
            st.predictor = s[0];
            BitWriter w{out};
            // In SWF audio, a 2 in this field stands for 4-bit codes.
            w.put(2, 2);
            w.put(static_cast<unsigned>(s[0]) & 0xFFFF, 16);
            w.put(static_cast<unsigned>(st.index), 6);
            // An odd sample count leaves room for one more code than the
            // block holds: it repeats the block's last sample.
            const int codes = (n % 2) ? n : n - 1;
            for (int i = 1; i <= codes; ++i) w.put(static_cast<unsigned>(st.encodeScaled(s[std::min(i, n - 1)])), 4);
            w.flush();
            break;
        }
        case 5: {
            // The floor of 16 also covers the first block, where the zeroed context holds 0, and
            // keeps the division below from dividing by zero.
            int delta = std::max(c->msDelta, 16);
            out[0] = 0;
            put16(out + 1, delta);
            // The two uncoded samples are stored newest first; prediction goes on from s[1].
            put16(out + 3, s[1]);
            put16(out + 5, s[0]);
            int p = s[1];
            NibbleWriter w{out + 7, false};
            for (int i = 2; i < 2 + ((n - 2) & ~1); ++i) {
                const int d = s[i] - p;
                // Adding half of delta with the sign of d rounds to nearest: d = -25 and delta =
                // 16 give -33 / 16 = -2.
                int code = (d + (d < 0 ? -delta / 2 : delta / 2)) / delta;
                code = std::clamp(code, -8, 7);
                p = sat16(p + code * delta);
                delta = std::max(16, kMsAdapt[code & 15] * delta / 256);
                w.put(code);
            }
            c->msDelta = delta;
            break;
        }
        case 6: {
            int step = c->yamahaStep;
            int p = c->predictor;
            NibbleWriter w{out, true};
            for (int i = 0; i < (n & ~1); ++i) {
                // A step of 0 means a fresh context. From then on the clamp below keeps the step
                // at 127 or more, so this happens once per context.
                if (step == 0) {
                    p = 0;
                    step = 127;
                }
                const int d = s[i] - p;
                int code = std::min(7, 4 * std::abs(d) / step);
                if (d < 0) code += 8;
                p = sat16(p + kYamahaDiff[code] * step / 8);
                step = std::clamp(kYamahaScale[code] * step / 256, 127, 24567);
                w.put(code);
            }
            c->yamahaStep = static_cast<int16_t>(step);
            st.predictor = p;
            break;
        }
    }
    c->predictor = st.predictor;
    c->stepIndex = static_cast<int16_t>(st.index);
}

// Needs a block of at least four bytes, which the caller checks. Clamping the index keeps a
// damaged header from reading outside kStep. Layout 0 puts out the header's sample as well and
// takes the low nibble first: 256 bytes give 1 + 504 samples, so 1010 is returned.
int decodeBlock(IMAContext* c, const unsigned char* b, int bytes, int layout, short* out) {
    ImaState st{static_cast<int16_t>(b[0] | b[1] << 8), clampIndex(static_cast<int16_t>(b[2] | b[3] << 8))};
    int n = 0;
    if (layout == 0) out[n++] = static_cast<short>(st.predictor);
    for (int i = 4; i < bytes; ++i) {
        const int first = layout == 0 ? b[i] & 15 : b[i] >> 4;
        const int second = layout == 0 ? b[i] >> 4 : b[i] & 15;
        out[n++] = static_cast<short>(st.decode(first));
        out[n++] = static_cast<short>(st.decode(second));
    }
    c->stepIndex = static_cast<int16_t>(st.index);
    return n * 2;
}

// Output bytes of one encoded block of n samples; -1 for an unknown layout.
int encodedBlockBytes(int layout, int n) {
    switch (layout) {
        // Must match what encodeBlock writes. Layout 4 with 8 samples has 24 header bits and 7
        // codes, 52 bits in all, which round up to 7 bytes: 7 / 2 + 4.
        case 0: case 2: case 4: return (n - 1) / 2 + 4;
        case 1: return n / 2 + 4;
        case 3: return n / 2 + 2;
        case 5: return (n - 2) / 2 + 7;
        case 6: return n / 2;
        default: return -1;
    }
}

}  // namespace

extern "C" {

int IMA_Init(IMAContext** ctx) {
    if (!ctx) return IMA_NULL_CONTEXT;
    auto* c = static_cast<IMAContext*>(std::calloc(1, sizeof(IMAContext)));
    if (!c) return IMA_NO_MEMORY;
    *ctx = c;
    return IMA_OK;
}

int IMA_Encode(IMAContext* c, IMAEncodeInput* in, int* outBytes, unsigned char* out) {
    if (!c || !in || !outBytes || !out || !in->pcm) return IMA_BAD_ARGUMENT;
    // The first call fixes block size and layout for the life of the context; later values in the
    // input are not read.
    if (!c->encSetUp) {
        const int n = in->blockBytes / 2;
        if (n < 2) return IMA_BAD_ARGUMENT;
        c->encBuffer = static_cast<int16_t*>(std::malloc(static_cast<size_t>(n) * sizeof(int16_t)));
        if (!c->encBuffer) return IMA_NO_MEMORY;
        c->encBlockSamples = n;
        c->encLayout = in->layout;
        c->encBlockBytes = encodedBlockBytes(in->layout, n);
        c->encBuffered = 0;
        // Set last, so a call that fails above can be repeated.
        c->encSetUp = 1;
    }
    if (in->lengthBytes < 1) return IMA_NO_INPUT;
    *outBytes = 0;
    // An odd last byte is ignored.
    const int total = in->lengthBytes / 2;
    const int n = c->encBlockSamples;
    for (int used = 0; used < total;) {
        // With blocks of 505 samples and two calls of 300, the first call only stores; the second
        // takes 205, writes a block and keeps 95.
        const int take = std::min(total - used, n - c->encBuffered);
        std::memcpy(c->encBuffer + c->encBuffered, in->pcm + used, static_cast<size_t>(take) * sizeof(int16_t));
        c->encBuffered += take;
        used += take;
        if (c->encBuffered == n) {
            // An unknown layout is reported once a block is full, not on the first call.
            if (c->encBlockBytes < 0) return IMA_BAD_LAYOUT;
            encodeBlock(c, c->encBuffer, n, out + *outBytes);
            *outBytes += c->encBlockBytes;
            c->encBuffered = 0;
        }
    }
    return IMA_OK;
}

int IMA_Decode(IMAContext* c, const unsigned char* in, int len, IMADecodeOutput* out) {
    if (!c || !in || !out || !out->pcm) return IMA_BAD_ARGUMENT;
    if (!c->decSetUp) {
        if (out->blockBytes < 4) return IMA_BAD_ARGUMENT;
        c->decCapacity = 2 * out->blockBytes;
        c->decBuffer = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(c->decCapacity)));
        if (!c->decBuffer) return IMA_NO_MEMORY;
        c->decBuffered = 0;
        c->decSetUp = 1;
    }
    out->producedBytes = 0;
    if (len <= 0) return IMA_NO_INPUT;
    const int block = out->blockBytes;
    if (block < 4) return IMA_BAD_ARGUMENT;
    // Layout and block size are read from the output struct on each call, unlike in IMA_Encode, so
    // they may change along the way.
    if (out->layout != 0 && out->layout != 1) return IMA_BAD_LAYOUT;
    if (block > c->decCapacity) {  // a larger block than at the first call: grow, keeping what waits
        auto* grown = static_cast<unsigned char*>(std::realloc(c->decBuffer, static_cast<size_t>(block) * 2));
        if (!grown) return IMA_NO_MEMORY;
        c->decBuffer = grown;
        c->decCapacity = block * 2;
    }
    if (c->decBuffered > block) c->decBuffered = 0;  // stale bytes of a larger block size
    for (int used = 0; used < len;) {
        // If the block size shrank to exactly the number of waiting bytes, take is 0 and the block
        // is decoded at once.
        const int take = std::min(len - used, block - c->decBuffered);
        std::memcpy(c->decBuffer + c->decBuffered, in + used, static_cast<size_t>(take));
        c->decBuffered += take;
        used += take;
        if (c->decBuffered == block) {
            out->producedBytes += decodeBlock(c, c->decBuffer, block, out->layout,
                                              out->pcm + out->producedBytes / 2);
            c->decBuffered = 0;
        }
    }
    return IMA_OK;
}

// Buffers that were never allocated are null, which free accepts. The caller's pointer is invalid
// afterwards.
int IMA_Cleanup(IMAContext* c) {
    if (!c) return IMA_NULL_CONTEXT;
    std::free(c->encBuffer);
    std::free(c->decBuffer);
    std::free(c);
    return IMA_OK;
}

}  // extern "C"
