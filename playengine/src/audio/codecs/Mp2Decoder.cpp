/*
 * Decodes a stream of MPEG Layer II audio, delivered in pieces of any size, into interleaved
 * 16-bit PCM. MP2L2_dec searches for a header, collects the frame in the context and calls
 * decodeFrame, which unpacks the subband samples and runs synthesize for each channel and slot.
 * Frames of free format carry no size, so theirs is found from the distance to the next header.
 * MP2L2_dec_init must come first, as it also builds the tables that all contexts share.
 */
#include "audio/Mp2Decoder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

constexpr int kMaxFrameBytes = 1792;
constexpr int kSubbands = 32;
constexpr int kSlots = 36;  // subband samples per channel and frame
// The synthesis matrix's distinct rows (see synthesize) of even and of odd
// index, each set padded to a multiple of the vector width.
constexpr int kEvenRows = 20, kOddRows = 16;

}  // namespace

struct MP2DecContext {
    uint8_t frame[kMaxFrameBytes];
    // Bytes of the current frame held so far; they survive between calls when the input ends in
    // the middle of a frame.
    int filled;
    int expected;  // 0 looking for a header, -1 free format of unknown size
    // Without the padding byte. 0 means not known, as at the start or after the stream lost its
    // sync.
    int freeFormatSize;
    // The next frame's first four bytes, already taken from the input while looking for the end of
    // a free-format frame.
    uint32_t pendingHeader;
    int hasPending;
    // The current header.
    int layer, protection, sampleRateIndex, sampleRate, bitRate, mode, modeExt, channels, lsf, padding, frameSize;
    MP2BitReader reader;
    double v[2][1024];  // synthesis history per channel (32-bit integers)
    // Start of the newest 64 values in v, always a multiple of 64.
    int vOffset[2];
    int32_t samples[2][kSlots][kSubbands];
};

namespace {

// ---- Tables ----

const int kSampleRates[9] = {44100, 48000, 32000, 22050, 24000, 16000, 11025, 12000, 8000};
// In kbit/s, by lsf, layer - 1 and the header's index. Index 0 stands for free format, and
// isHeader rejects index 15, for which there is no column.
const int kBitRates[2][3][15] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}},
};

// Quantiser classes of the bit allocation tables, as step counts.
const int kClassA[] = {0, 3, 7, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095, 8191, 16383, 32767, 65535};
const int kClassB[] = {0, 3, 5, 7, 9, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095, 8191, 65535};
const int kClassC[] = {0, 3, 5, 7, 9, 15, 31, 65535};
const int kClassD[] = {0, 3, 5, 65535};
const int kClassE[] = {0, 3, 5, 9, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095, 8191, 16383, 32767};
const int kClassF[] = {0, 3, 5, 9, 15, 31, 63, 127};
const int kClassG[] = {0, 3, 5, 7, 9, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095, 8191, 16383};
const int kClassH[] = {0, 3, 5, 9};

struct AllocTable {
    int sblimit;
    // Per subband: allocation bits and the class they index.
    int nbal[30];
    const int* cls[30];
};

AllocTable makeTable(int index) {
    AllocTable t{};
    // Tables 0 and 1 share their bands and differ in length, as do tables 2 and 3. Table 4 is for
    // the lower sample rates.
    static const int kLimits[5] = {27, 30, 8, 12, 30};
    t.sblimit = kLimits[index];
    for (int sb = 0; sb < t.sblimit; ++sb) {
        if (index <= 1) {
            if (sb < 3) { t.nbal[sb] = 4; t.cls[sb] = kClassA; }
            else if (sb < 11) { t.nbal[sb] = 4; t.cls[sb] = kClassB; }
            else if (sb < 23) { t.nbal[sb] = 3; t.cls[sb] = kClassC; }
            else { t.nbal[sb] = 2; t.cls[sb] = kClassD; }
        } else if (index <= 3) {
            if (sb < 2) { t.nbal[sb] = 4; t.cls[sb] = kClassE; }
            else { t.nbal[sb] = 3; t.cls[sb] = kClassF; }
        } else {
            if (sb < 4) { t.nbal[sb] = 4; t.cls[sb] = kClassG; }
            else if (sb < 11) { t.nbal[sb] = 3; t.cls[sb] = kClassF; }
            else { t.nbal[sb] = 2; t.cls[sb] = kClassH; }
        }
    }
    return t;
}

struct Tables {
    AllocTable alloc[5];
    int64_t scaleMult[17][3];   // by code bits: separate codes
    int32_t groupMult[3][3];    // 3, 5 and 9 steps
    double window[512];         // synthesis window, integers with 14 fractional bits
    // The synthesis matrix's rows 0-15 and 32-48, cos((16 + i)(2k + 1)pi/64)
    // with 14 fractional bits, for columns k < 16 (column 31 - k is column k,
    // negated in the odd rows), stored by column: even i, then odd i.
    double evenRows[16][kEvenRows];
    double oddRows[16][kOddRows];
};

Tables g_tables;
std::once_flag g_tablesOnce;

// The prototype low-pass filter of the 32-band polyphase bank: a Kaiser
// windowed sinc whose cut-off is placed so that neighbouring bands meet at
// half power, which keeps the bank close to perfect reconstruction.
void buildWindow(double* window) {
    // Chosen so that the bank agrees with the standard's window to about 58 dB.
    const double beta = 10.85;
    // Power series of the modified Bessel function I0, from which the Kaiser window is made.
    auto bessel0 = [](double x) {
        double sum = 1, term = 1;
        for (int k = 1; k < 50; ++k) {
            term *= (x / (2 * k)) * (x / (2 * k));
            sum += term;
        }
        return sum;
    };
    double h[513];
    auto design = [&](double cutoff) {
        for (int n = 0; n <= 512; ++n) {
            const double m = n - 256.0;
            const double sinc = m == 0 ? cutoff / M_PI : std::sin(cutoff * m) / (M_PI * m);
            const double r = m / 256.0;
            h[n] = sinc * bessel0(beta * std::sqrt(std::max(0.0, 1 - r * r))) / bessel0(beta);
        }
        h[0] = 0;
    };
    auto response = [&](double w) {
        double s = 0;
        for (int n = 0; n <= 512; ++n) s += h[n] * std::cos(w * (n - 256.0));
        return s;
    };
    // Bisection on the cut-off. If the power at pi/64 is under half of that at 0, the filter is
    // too narrow and the lower end moves up. Sixty halvings use up the precision of a double.
    double lo = 0.5 * M_PI / 64, hi = 1.5 * M_PI / 64;
    for (int it = 0; it < 60; ++it) {
        const double mid = (lo + hi) / 2;
        design(mid);
        const double ratio = response(M_PI / 64) / response(0);
        if (ratio * ratio < 0.5) lo = mid; else hi = mid;
    }
    design((lo + hi) / 2);
    const double dc = response(0);
    for (int i = 0; i < 512; ++i) {
        // Every second run of 64 is negated, which lets synthesize use plain additions for all
        // parts of the window.
        const double sign = ((i / 64) % 2) ? -1.0 : 1.0;
        window[i] = static_cast<double>(std::lround(64.0 * h[i] / dc * sign * 16384.0));
    }
}

void buildTables() {
    for (int i = 0; i < 5; ++i) g_tables.alloc[i] = makeTable(i);
    for (int n = 2; n <= 16; ++n) {
        // The step between two code values, as a fraction: n = 3 gives 262144 / 7 = 37449.
        const int64_t norm = (int64_t{1} << (n + 15)) / ((int64_t{1} << n) - 1);
        g_tables.scaleMult[n][0] = norm * 2;
        // 3251 / 2048 is about 1.587 and 41285 / 32768 about 1.26. With the 2 above, each column
        // is the one before divided by the cube root of 2, which is one scale factor step.
        g_tables.scaleMult[n][1] = (norm * 3251) >> 11;
        g_tables.scaleMult[n][2] = (norm * 41285) >> 15;
    }
    const double steps[3] = {3, 5, 9};
    // The same cube root steps for the grouped classes: 3 steps and scale factor 0 give 4 / 3 *
    // 32768 = 43691.
    for (int k = 0; k < 3; ++k)
        for (int m = 0; m < 3; ++m)
            g_tables.groupMult[k][m] =
                static_cast<int32_t>(std::lround(4.0 / steps[k] * std::pow(2.0, -m / 3.0) * 32768.0));
    buildWindow(g_tables.window);
    int even = 0, odd = 0;
    for (int i = 0; i <= 48; ++i) {
        // These rows are zero or negated copies, and synthesize fills them in without products.
        if (i >= 16 && i < 32) continue;
        for (int k = 0; k < 16; ++k) {
            const double entry = static_cast<double>(std::lround(std::cos((16 + i) * (2 * k + 1) * M_PI / 64) * 16384.0));
            if (i % 2 == 0)
                g_tables.evenRows[k][even] = entry;
            else
                g_tables.oddRows[k][odd] = entry;
        }
        // The rows are packed in order, so row 32 lands at even position 8 and row 33 at odd
        // position 8. synthesize counts on this with its i / 2 - 8. The 17 even rows leave three
        // padding entries at zero.
        ++(i % 2 == 0 ? even : odd);
    }
}

// ---- Bit reading ----

uint32_t bigEndian32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

bool isHeader(uint32_t h) {
    // Besides the 11 sync bits, this rules out a layer of 0, bit rate index 15 and sample rate
    // index 3. The header decoder uses these fields as table indexes without a check, so this test
    // has to come first.
    return (h & 0xFFE00000u) == 0xFFE00000u && ((h >> 17) & 3) != 0 && ((h >> 12) & 15) != 15 && ((h >> 10) & 3) != 3;
}

// A byte's worth at a time; bits past the end read as 0, and of more than 32
// bits only the last 32 are kept.
inline unsigned readBits(MP2BitReader* r, int n) {
    unsigned v = 0;
    while (n > 0 && r->index < r->sizeBits) {
        const int used = r->index & 7;
        // Stops at the end of the byte, the request or the data, whichever is nearest. Five bits
        // from position 6 come as two bits and then three.
        const int take = std::min({n, 8 - used, r->sizeBits - r->index});
        const unsigned byte = r->data[r->index >> 3];
        v = v << take | ((byte >> (8 - used - take)) & ((1u << take) - 1));
        r->index += take;
        n -= take;
    }
    if (n > 0) {
        // A shift by 32 or more is undefined, hence the special case.
        v = n >= 32 ? 0 : v << n;
        // The position moves past the end too, so the bit count reports what was asked for.
        r->index += n;
    }
    return v;
}

// ---- Frame decoding ----

int selectTable(const MP2DecContext* c) {
    if (c->lsf) return 4;
    // In kbit/s per channel. At 44100 Hz in stereo, 192 gives 96 and so table 1, while 128 gives
    // 64 and table 0.
    const int perChannel = c->bitRate / 1000 / c->channels;
    if ((c->sampleRate == 48000 && perChannel >= 56) || (perChannel >= 56 && perChannel <= 80)) return 0;
    if (c->sampleRate != 48000 && perChannel >= 96) return 1;
    // Low rates get the short tables: 8 bands at 44100 and 48000 Hz, 12 bands at 32000 Hz.
    if (c->sampleRate != 32000 && perChannel <= 48) return 2;
    return 3;
}

int codeBits(int steps) {
    switch (steps) {
        // For 3, 5 and 9 steps one code holds three samples: 27 combinations fit in 5 bits, 125 in
        // 7 and 729 in 10. Other classes spend bits per sample, such as 3 bits for 7 steps.
        case 3: return 5;
        case 5: return 7;
        case 9: return 10;
        default: {
            int n = 0;
            while ((1 << n) - 1 < steps) ++n;
            return n;
        }
    }
}

int32_t dequantSeparate(unsigned v, int n, int scf) {
    // Three scale factor steps halve the value, so the quotient becomes a shift and the remainder
    // picks the column.
    const int shift = scf / 3;
    // Centres the code around zero. With n = 3 and scale factor 0, code 3 gives 0, and code 6
    // gives 3 * 74898 = 224694, which the next line rounds to 56174, or 12/7 with 15 fractional
    // bits.
    const int64_t x = (int64_t(v) + 1 - (int64_t{1} << (n - 1))) * g_tables.scaleMult[n][scf % 3];
    return static_cast<int32_t>((x + (int64_t{1} << (shift + n - 2))) >> (shift + n - 1));
}

int32_t dequantGrouped(int digit, int steps, int scf) {
    const int shift = scf / 3;
    const int k = steps == 3 ? 0 : (steps == 5 ? 1 : 2);
    // For 3 steps the digits 0, 1 and 2 become -1, 0 and 1. Digit 2 with scale factor 3 gives
    // (43691 + 1) >> 1 = 21846.
    int64_t x = int64_t(digit - steps / 2) * g_tables.groupMult[k][scf % 3];
    // Without this test, a shift of 0 would make the rounding term a shift by -1.
    if (shift > 0) x = (x + (int64_t{1} << (shift - 1))) >> shift;
    return static_cast<int32_t>(x);
}

// Every product and partial sum here is an integer below 2^53 (|cos| <= 2^14
// against sums of two 32-bit values, |window| < 2^15 against 32-bit values,
// at most 16 terms), so doubles
// add them up exactly in any order: the sums are the integer sums, whatever
// order the vectoriser picks.
// Built twice, for AVX2 and for the baseline, and chosen when the library
// loads; once only under ThreadSanitizer, where the chooser would run
// instrumented before the sanitizer's runtime is ready.
// gcc says the sanitizer is on by __SANITIZE_THREAD__, clang by __has_feature.
#if defined(__SANITIZE_THREAD__)
#define STROVIN_MP2_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define STROVIN_MP2_UNDER_TSAN 1
#endif
#endif
#if defined(__x86_64__) && defined(__gnu_linux__) && !defined(STROVIN_MP2_UNDER_TSAN)
__attribute__((target_clones("avx2", "default")))
#endif
void synthesize(MP2DecContext* c, int ch, const int32_t* subbands, short* out, int stride) {
    double* v = c->v[ch];
    // Moving back by 64 replaces the oldest values, and blocks of growing age then follow at
    // rising offsets. From 0 it wraps to 960.
    c->vOffset[ch] = (c->vOffset[ch] - 64) & 1023;
    const int off = c->vOffset[ch];
    // Row i of the matrix holds cos((16 + i)(2k + 1)pi/64): row 16 is zero,
    // rows 17..31 are rows 15..1 negated and rows 49..63 equal rows 47..33, so
    // only 33 rows are multiplied out; and column 31 - k is column k, negated
    // in the odd rows, so each row needs 16 products.
    double even[kEvenRows] = {}, odd[kOddRows] = {};
    for (int k = 0; k < 16; ++k) {
        const double sum = double(subbands[k]) + double(subbands[31 - k]);
        const double difference = double(subbands[k]) - double(subbands[31 - k]);
        for (int r = 0; r < kEvenRows; ++r) even[r] += g_tables.evenRows[k][r] * sum;
        for (int r = 0; r < kOddRows; ++r) odd[r] += g_tables.oddRows[k][r] * difference;
    }
    int64_t sums[64];
    // Undoes the packing of buildTables. Rows 0 to 15 come first, and rows 32 to 48 start at
    // position 8 of both sets.
    for (int i = 0; i < 16; ++i) sums[i] = static_cast<int64_t>(i % 2 == 0 ? even[i / 2] : odd[i / 2]);
    for (int i = 32; i <= 48; ++i) sums[i] = static_cast<int64_t>(i % 2 == 0 ? even[i / 2 - 8] : odd[i / 2 - 8]);
    sums[16] = 0;
    for (int i = 17; i < 32; ++i) sums[i] = -sums[32 - i];
    for (int i = 49; i < 64; ++i) sums[i] = sums[96 - i];
    // `off` is a multiple of 64: the 64 new values, and the runs of 32 the
    // window reads, never wrap around the history.
    for (int i = 0; i < 64; ++i) v[off + i] = static_cast<int32_t>(sums[i] >> 14);
    double acc[32] = {};
    // Each pass joins the first 32 values of one stored block with the last 32 of the next older
    // one, which is where the 96 = 64 + 32 comes from.
    for (int i = 0; i < 8; ++i) {
        const double* w = g_tables.window + i * 64;
        const double* a = v + ((off + i * 128) & 1023);
        const double* b = v + ((off + i * 128 + 96) & 1023);
        for (int j = 0; j < 32; ++j) acc[j] += w[j] * a[j] + w[32 + j] * b[j];
    }
    for (int j = 0; j < 32; ++j) {
        // Adds half a unit before the 14 fractional bits of the window are dropped, so the result
        // is rounded rather than cut.
        const int64_t s = (static_cast<int64_t>(acc[j]) + (1 << 13)) >> 14;
        out[j * stride] = static_cast<short>(std::clamp<int64_t>(s, -32768, 32767));
    }
}

// Reads the frame strictly in stream order: header, allocations, scale factor selectors, scale
// factors, samples. Each part decides how many bits the next one has, so no step can be moved or
// left out. Writes 1152 samples per channel.
void decodeFrame(MP2DecContext* c, short* out) {
    MP2BitReader* r = &c->reader;
    VelKor_mp2Dec_init_get_bits(r, c->frame, c->frameSize * 8);
    readBits(r, 16);
    readBits(r, 16);
    // The 16 check bits must be passed over, or the allocations would be read from the wrong
    // place.
    if (c->protection) readBits(r, 16);

    const AllocTable& t = g_tables.alloc[selectTable(c)];
    const int nch = c->channels;
    // In joint stereo, bands from here up carry one set of samples for both channels. A modeExt of
    // 0 gives 4 and 3 gives 16, cut to the table's length. In other modes no band is shared.
    const int bound = std::min(c->mode == 1 ? 4 * c->modeExt + 4 : t.sblimit, t.sblimit);
    int alloc[2][kSubbands] = {};
    int scfsi[2][kSubbands] = {};
    int scf[2][kSubbands][3] = {};
    for (int sb = 0; sb < t.sblimit; ++sb) {
        if (sb < bound) {
            for (int ch = 0; ch < nch; ++ch) alloc[ch][sb] = static_cast<int>(readBits(r, t.nbal[sb]));
        } else {
            alloc[0][sb] = alloc[1][sb] = static_cast<int>(readBits(r, t.nbal[sb]));
        }
    }
    // Shared bands still have a selector and scale factors for each channel, so these two loops
    // ignore the bound. Bands without allocation have neither.
    for (int sb = 0; sb < t.sblimit; ++sb)
        for (int ch = 0; ch < nch; ++ch)
            if (alloc[ch][sb]) scfsi[ch][sb] = static_cast<int>(readBits(r, 2));
    for (int sb = 0; sb < t.sblimit; ++sb) {
        for (int ch = 0; ch < nch; ++ch) {
            if (!alloc[ch][sb]) continue;
            int* s = scf[ch][sb];
            const auto six = [r] { return static_cast<int>(readBits(r, 6)); };
            // Three scale factors are needed, one per third of the frame. The selector tells which
            // of them are equal and therefore sent once.
            switch (scfsi[ch][sb]) {
                case 0: s[0] = six(); s[1] = six(); s[2] = six(); break;
                case 1: s[0] = s[1] = six(); s[2] = six(); break;
                case 2: s[0] = s[1] = s[2] = six(); break;
                default: s[0] = six(); s[1] = s[2] = six(); break;
            }
        }
    }
    // Bands without allocation and those above the table's limit are not written below, and would
    // otherwise repeat the last frame.
    std::memset(c->samples, 0, sizeof(c->samples));
    // Three parts of four groups of three samples make the 36 slots; the scale factor changes with
    // the part.
    for (int part = 0; part < 3; ++part) {
        for (int gr = 0; gr < 4; ++gr) {
            const int slot = part * 12 + gr * 3;
            for (int sb = 0; sb < t.sblimit; ++sb) {
                const int readChannels = sb < bound ? nch : 1;
                for (int ch = 0; ch < readChannels; ++ch) {
                    if (!alloc[ch][sb]) continue;
                    const int steps = t.cls[sb][alloc[ch][sb]];
                    const int bits = codeBits(steps);
                    const bool grouped = steps == 3 || steps == 5 || steps == 9;
                    int codes[3];
                    if (grouped) {
                        unsigned g = readBits(r, bits);
                        // The first sample is the lowest digit: with 3 steps, 14 splits into 2, 1
                        // and 1.
                        for (int k = 0; k < 3; ++k) {
                            codes[k] = static_cast<int>(g % steps);
                            g /= steps;
                        }
                    } else {
                        for (int k = 0; k < 3; ++k) codes[k] = static_cast<int>(readBits(r, bits));
                    }
                    // Beyond the bound both channels share the values, each with its own scale factors.
                    const int last = sb < bound ? ch : nch - 1;
                    for (int dst = ch; dst <= last; ++dst) {
                        const int sf = scf[dst][sb][part];
                        for (int k = 0; k < 3; ++k)
                            c->samples[dst][slot + k][sb] = grouped ? dequantGrouped(codes[k], steps, sf)
                                                                    : dequantSeparate(codes[k], bits, sf);
                    }
                }
            }
        }
    }
    // Slots must run in order, since synthesize keeps the history of its channel. In stereo, slot
    // 1 of the second channel starts at 1 * 32 * 2 + 1 = 65.
    for (int ch = 0; ch < nch; ++ch)
        for (int slot = 0; slot < kSlots; ++slot) synthesize(c, ch, c->samples[ch][slot], out + slot * 32 * nch + ch, nch);
}

int frameSizeOf(const MP2DecContext* c, int bitRateKbps) {
    const int f = c->sampleRate;
    switch (c->layer) {
        case 1: return (12000 * bitRateKbps / f + c->padding) * 4;
        // 1152 samples are 144 bytes for each bit per sample: 192 kbit/s at 44100 Hz gives
        // 27648000 / 44100 = 626, plus the padding byte.
        case 2: return 144000 * bitRateKbps / f + c->padding;
        default: return 144000 * bitRateKbps / (f << c->lsf) + c->padding;
    }
}

}  // namespace

extern "C" {

const char* MP2L2_dec_GetVersion() { return "40601"; }

void VelKor_mp2Dec_init_get_bits(MP2BitReader* r, const uint8_t* data, int bits) {
    r->data = data;
    // A size out of range leaves an empty reader, from which all reads return 0.
    r->sizeBits = (bits < 0 || bits > 0x7FFFFFF8) ? 0 : bits;
    r->index = 0;
}

unsigned VelKor_mp2Dec_get_bits(MP2BitReader* r, int n) { return readBits(r, n); }

int VelKor_mp2Dec_get_bits_count(const MP2BitReader* r) { return r->index; }

// Expects a header that passed isHeader. Returns 1 when it is of free format and the frame size is
// not known yet; the other fields, padding included, are set by then.
int VelKor_mp2Dec_decode_header(MP2DecContext* c, uint32_t h) {
    const bool mpeg1 = (h >> 20 & 1) && (h >> 19 & 1);
    const bool quarter = !(h >> 20 & 1);
    c->lsf = mpeg1 ? 0 : 1;
    // The field counts backwards: 3 is layer 1 and 1 is layer 3.
    c->layer = 4 - static_cast<int>((h >> 17) & 3);
    // A cleared bit means that check bits follow the header.
    c->protection = !(h >> 16 & 1);
    const int bitRateIndex = static_cast<int>((h >> 12) & 15);
    c->sampleRateIndex = static_cast<int>((h >> 10) & 3) + (mpeg1 ? 0 : (quarter ? 6 : 3));
    c->sampleRate = kSampleRates[c->sampleRateIndex];
    c->padding = static_cast<int>((h >> 9) & 1);
    c->mode = static_cast<int>((h >> 6) & 3);
    c->modeExt = static_cast<int>((h >> 4) & 3);
    c->channels = c->mode == 3 ? 1 : 2;
    if (bitRateIndex != 0) {
        const int kbps = kBitRates[c->lsf][c->layer - 1][bitRateIndex];
        c->bitRate = kbps * 1000;
        c->frameSize = frameSizeOf(c, kbps);
        return 0;
    }
    if (c->freeFormatSize <= 0) return 1;
    c->frameSize = (c->freeFormatSize + c->padding) * (c->layer == 1 ? 4 : 1);
    const int divisor = c->layer == 1 ? 48000 : (c->layer == 2 ? 144000 : (144000 >> c->lsf));
    // Works the bit rate back from the size, because selectTable needs it. The division drops the
    // fraction before the scaling: 627 bytes at 44100 Hz give 192, so 192000.
    c->bitRate = static_cast<int>(int64_t(c->frameSize) * c->sampleRate / divisor * 1000);
    return 0;
}

int MP2L2_dec_init(MP2DecContext** ctx) {
    if (!ctx) return -1;
    auto* c = static_cast<MP2DecContext*>(std::calloc(1, sizeof(MP2DecContext)));
    if (!c) return -2;
    // Built once per process, however many contexts are made and on whichever thread; after that
    // the tables are just read.
    std::call_once(g_tablesOnce, buildTables);
    *ctx = c;
    return 0;
}

// Returns 0, or -11 when at least one frame did not fit the output; -10 means no input and -1 a
// missing argument. One call may yield several frames or none, and out->bytes tells how much was
// written.
int MP2L2_dec(MP2DecContext* c, const unsigned char* in, int len, MP2DecOutput* out) {
    if (len <= 0) return -10;
    if (!c || !in || !out || !out->pcm) return -1;
    out->bytes = 0;
    bool dropped = false;
    int pos = 0;
    // A pending header is handled even when the input is used up, because its bytes were taken
    // earlier.
    while (pos < len || (c->expected == 0 && c->hasPending)) {
        if (c->expected == 0) {
            if (c->hasPending) {
                const uint32_t h = c->pendingHeader;
                c->frame[0] = uint8_t(h >> 24);
                c->frame[1] = uint8_t(h >> 16);
                c->frame[2] = uint8_t(h >> 8);
                c->frame[3] = uint8_t(h);
                c->filled = 4;
                c->hasPending = 0;
            } else {
                while (c->filled < 4 && pos < len) c->frame[c->filled++] = in[pos++];
                if (c->filled < 4) break;
            }
            const uint32_t h = bigEndian32(c->frame);
            if (!isHeader(h)) {
                // Not a header, so the window slides by one byte and the next input byte completes
                // a new candidate. The free-format size belonged to the stream before the break
                // and is dropped.
                std::memmove(c->frame, c->frame + 1, 3);
                c->filled = 3;
                c->freeFormatSize = 0;
                continue;
            }
            if (VelKor_mp2Dec_decode_header(c, h) == 1) {
                c->expected = -1;
            } else {
                // At least the four bytes already held, and no more than the buffer can take.
                c->expected = std::clamp(c->frameSize, 4, kMaxFrameBytes);
            }
            continue;
        }
        if (c->expected == -1) {
            // Free format: the frame ends where the next matching header starts.
            const uint32_t first = bigEndian32(c->frame) & 0xFFFE0C00u;
            bool found = false;
            while (pos < len && c->filled < kMaxFrameBytes) {
                c->frame[c->filled++] = in[pos++];
                const int at = c->filled - 4;
                // The mask compares sync, version, layer and sample rate, which stay the same
                // within a stream. Bit rate index and padding are left out, and isHeader checks
                // the rest.
                if (at > 4 && (bigEndian32(c->frame + at) & 0xFFFE0C00u) == first && isHeader(bigEndian32(c->frame + at))) {
                    // Padding can differ from frame to frame, so it is taken off here and added
                    // again per header: 627 bytes with padding are kept as 626.
                    c->freeFormatSize = at - c->padding;
                    c->pendingHeader = bigEndian32(c->frame + at);
                    c->hasPending = 1;
                    // Cuts the next header off the end of this frame; it waits in pendingHeader.
                    c->filled = at;
                    // Decoded again now that the size is known, which fills in the bit rate.
                    VelKor_mp2Dec_decode_header(c, bigEndian32(c->frame));
                    c->expected = c->filled;
                    found = true;
                    break;
                }
            }
            if (!found) {
                if (c->filled >= kMaxFrameBytes) {
                    // The buffer is full and no second header turned up, so the first is given up
                    // and the search resumes with the three bytes after it.
                    std::memmove(c->frame, c->frame + 1, static_cast<size_t>(c->filled - 1));
                    c->filled -= 1;
                    c->expected = 0;
                    c->filled = std::min(c->filled, 3);
                }
                continue;
            }
        }
        while (c->filled < c->expected && pos < len) c->frame[c->filled++] = in[pos++];
        // The input ran out within the frame; the next call goes on from here.
        if (c->filled < c->expected) break;
        const int bytes = 2 * 1152 * c->channels;
        // A frame that does not fit is skipped whole, yet still consumed, so the stream stays in
        // step. A capacity of 0 or less turns the test off, and pcm must then hold 4608 bytes per
        // stereo frame.
        if (out->capacity > 0 && out->bytes + bytes > out->capacity) {
            dropped = true;
        } else {
            // decodeFrame takes its read limit from frameSize, which must not exceed the bytes
            // really held.
            c->frameSize = c->expected;
            decodeFrame(c, out->pcm + out->bytes / 2);
            out->bytes += bytes;
            out->sampleRate = c->sampleRate;
            out->channels = c->channels;
        }
        c->filled = 0;
        c->expected = 0;
    }
    return dropped ? -11 : 0;
}

int MP2L2_dec_deInit(MP2DecContext* c) {
    if (!c) return -1;
    std::free(c);
    return 0;
}

}  // extern "C"
