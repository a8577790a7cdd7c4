/*
 * Converts between 16-bit PCM and the two G.711 laws, one byte per sample. Expansion goes through
 * two 256-entry tables computed at compile time and exported as plain arrays; compression computes
 * each code from a magnitude and a sign. The exported encode and decode calls check their
 * arguments, then hand over to one shared loop per direction. They return 1 on success and a
 * negative value on refusal, leaving the output untouched in that case.
 */
#include "AudioCodec/G711.h"

#include "AudioCodec/G711Code.h"

#include <array>

namespace {

// XOR with 0x55 undoes the inversion of alternate bits; a set top bit then means positive. The 8
// puts the result mid-step and 0x100 restores the implied leading bit. Code 0x00 gives t = 0x55,
// segment 5, (80 + 264) << 4 = 5504, hence -5504.
constexpr short alawExpand(int code) {
    const int t = code ^ 0x55;
    const int seg = (t & 0x70) >> 4;
    int v = (t & 0x0F) << 4;
    if (seg == 0) {
        v += 8;
    } else {
        v = (v + 0x108) << (seg - 1);
    }
    return static_cast<short>((t & 0x80) ? v : -v);
}

// All bits are stored inverted. Code 0x00 gives segment 7 and (120 + 132) << 7 = 32256; taking the
// bias of 132 off again leaves 32124, negative.
constexpr short ulawExpand(int code) {
    const int t = ~code & 0xFF;
    const int seg = (t & 0x70) >> 4;
    const int v = ((((t & 0x0F) << 3) + 0x84) << seg) - 0x84;
    return static_cast<short>((t & 0x80) ? -v : v);
}

template <short (*F)(int)>
constexpr std::array<short, 256> makeTable() {
    std::array<short, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = F(i);
    return t;
}

constexpr auto kAlaw = makeTable<alawExpand>();
constexpr auto kUlaw = makeTable<ulawExpand>();

// The one's-complement magnitude of a sample: -1 counts as 0.
int onesComplementMagnitude(short x) { return x ^ (x >> 15); }

template <unsigned char (*Code)(int, bool)>
void compress(int samples, const short* pcm, char* out) {
    for (int i = 0; i < samples; ++i) out[i] = static_cast<char>(Code(onesComplementMagnitude(pcm[i]), pcm[i] < 0));
}

}  // namespace

namespace Velkor {
namespace AudioCodec {

// The magnitude must not be negative. Each halving moves up one segment until five bits remain:
// 5504 becomes 344, then 21 in segment 5, so 21 - 16 + 80 = 0x55, and the negative code is 0x00.
unsigned char alawCode(int magnitude, bool negative) {
    int m = (magnitude < 32767 ? magnitude : 32767) >> 4;
    if (m >= 16) {
        int e = 1;
        while (m > 31) {
            m >>= 1;
            ++e;
        }
        m = m - 16 + 16 * e;
    }
    if (!negative) m |= 0x80;
    return static_cast<unsigned char>(m ^ 0x55);
}

unsigned char ulawCode(int magnitude, bool negative) {
    int a = ((magnitude < 32767 ? magnitude : 32767) >> 2) + 33;
    // Without this cap full scale would reach 8224 and a ninth segment, making 8 - s negative.
    if (a > 0x1FFF) a = 0x1FFF;
    int s = 1;
    for (int v = a >> 6; v != 0; v >>= 1) ++s;
    // Subtracting from 8 and 15 builds in the inversion: magnitude 1000 gives a = 283, s = 4 and
    // 0x4E, or 0xCE when positive.
    int byte = ((8 - s) << 4) | (15 - ((a >> s) & 15));
    if (!negative) byte |= 0x80;
    return static_cast<unsigned char>(byte);
}

}  // namespace AudioCodec
}  // namespace Velkor

extern "C" {

const short VelKor_g711_alaw_expand_tab[256] = {
#define ROW(i) kAlaw[i], kAlaw[i + 1], kAlaw[i + 2], kAlaw[i + 3], kAlaw[i + 4], kAlaw[i + 5], kAlaw[i + 6], kAlaw[i + 7]
#define ROWS(i) ROW(i), ROW(i + 8), ROW(i + 16), ROW(i + 24), ROW(i + 32), ROW(i + 40), ROW(i + 48), ROW(i + 56)
    ROWS(0), ROWS(64), ROWS(128), ROWS(192)
#undef ROW
};
// ROWS picks up the ROW defined at the point of use, so it serves both tables.
const short VelKor_g711_ulaw_expand_tab[256] = {
#define ROW(i) kUlaw[i], kUlaw[i + 1], kUlaw[i + 2], kUlaw[i + 3], kUlaw[i + 4], kUlaw[i + 5], kUlaw[i + 6], kUlaw[i + 7]
    ROWS(0), ROWS(64), ROWS(128), ROWS(192)
#undef ROW
#undef ROWS
};

void VelKor_g711_alaw_compress(int samples, short* pcm, char* out) {
    compress<Velkor::AudioCodec::alawCode>(samples, pcm, out);
}

void VelKor_g711_ulaw_compress(int samples, short* pcm, char* out) {
    compress<Velkor::AudioCodec::ulawCode>(samples, pcm, out);
}

int g711a_Encode(short* pcm, unsigned char* out, int pcmBytes, int* outBytes) {
    if (!pcm || !out || !outBytes) return -1;
    if (pcmBytes <= 0 || (pcmBytes & 1)) return -2;
    VelKor_g711_alaw_compress(pcmBytes / 2, pcm, reinterpret_cast<char*>(out));
    *outBytes = pcmBytes / 2;
    return 1;
}

// An odd length is accepted here, unlike in g711a_Encode: 3 bytes give one code.
int g711u_Encode(short* pcm, unsigned char* out, int pcmBytes, int* outBytes) {
    if (!pcm || !out || !outBytes) return -1;
    if (pcmBytes <= 0) return -2;
    VelKor_g711_ulaw_compress(pcmBytes / 2, pcm, reinterpret_cast<char*>(out));
    *outBytes = pcmBytes / 2;
    return 1;
}

// A byte index cannot leave the 256 entries. The caller provides two output bytes per code.
static int expand(const short* table, unsigned char* in, short* pcm, int inBytes, int* pcmBytes) {
    if (!in || !pcm || !pcmBytes) return -1;
    if (inBytes <= 0) return -2;
    for (int i = 0; i < inBytes; ++i) pcm[i] = table[in[i]];
    *pcmBytes = 2 * inBytes;
    return 1;
}

int g711a_Decode(unsigned char* in, short* pcm, int inBytes, int* pcmBytes) {
    return expand(VelKor_g711_alaw_expand_tab, in, pcm, inBytes, pcmBytes);
}

int g711u_Decode(unsigned char* in, short* pcm, int inBytes, int* pcmBytes) {
    return expand(VelKor_g711_ulaw_expand_tab, in, pcm, inBytes, pcmBytes);
}

}  // extern "C"
