/*
 * Decodes G.726 ADPCM with 2 to 5 bits per code into 16-bit PCM. g726_dec_init returns a zeroed
 * context, whose codeSize must be set before the first g726_dec call, as that call picks the
 * tables and start values from it. g726_dec cuts the bytes into codes, high bits first, and
 * decodeCode turns each into a sample while adapting the predictor and step size for the next one.
 * Bits of an unfinished code wait in the context for the next call.
 */
#include "audio/G726Decoder.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// ITU-T G.726 tables per code size; the inverse quantiser's minus infinity
// is -32768 and the last decision level the largest 32-bit value.
const int32_t kQuant16[] = {260, INT_MAX};
const int16_t kIquant16[] = {116, 365, 365, 116};
const int16_t kW16[] = {-22, 439, 439, -22};
const uint8_t kF16[] = {0, 7, 7, 0};

const int32_t kQuant24[] = {7, 217, 330, INT_MAX};
const int16_t kIquant24[] = {-32768, 135, 273, 373, 373, 273, 135, -32768};
const int16_t kW24[] = {-4, 30, 137, 582, 582, 137, 30, -4};
const uint8_t kF24[] = {0, 1, 2, 7, 7, 2, 1, 0};

const int32_t kQuant32[] = {-125, 79, 177, 245, 299, 348, 399, INT_MAX};
const int16_t kIquant32[] = {-32768, 4, 135, 213, 273, 323, 373, 425,
                             425, 373, 323, 273, 213, 135, 4, -32768};
const int16_t kW32[] = {-12, 18, 41, 64, 112, 198, 355, 1122, 1122, 355, 198, 112, 64, 41, 18, -12};
const uint8_t kF32[] = {0, 0, 0, 1, 1, 1, 3, 7, 7, 3, 1, 1, 1, 0, 0, 0};

const int32_t kQuant40[] = {-122, -16, 67, 138, 197, 249, 297, 338,
                            377, 412, 444, 474, 501, 527, 552, INT_MAX};
const int16_t kIquant40[] = {-32768, -66, 28, 104, 169, 224, 274, 318, 358, 395, 429,
                             459, 488, 514, 539, 566, 566, 539, 514, 488, 459, 429,
                             395, 358, 318, 274, 224, 169, 104, 28, -66, -32768};
const int16_t kW40[] = {14, 14, 24, 39, 40, 41, 58, 100, 141, 179, 219, 280, 358, 440, 529, 696,
                        696, 529, 440, 358, 280, 219, 179, 141, 100, 58, 41, 40, 39, 24, 14, 14};
const uint8_t kF40[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 6,
                        6, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};

// decodeCode indexes iquant, W and F with the whole code, sign bit included, which is why their
// second halves mirror the first.
struct TableSet {
    const int32_t* quant;
    const int16_t* iquant;
    const int16_t* W;
    const uint8_t* F;
};
const TableSet kTables[4] = {
    {kQuant16, kIquant16, kW16, kF16},
    {kQuant24, kIquant24, kW24, kF24},
    {kQuant32, kIquant32, kW32, kF32},
    {kQuant40, kIquant40, kW40, kF40},
};

// Position of the highest set bit, plus one; `v` is never 0 here.
int bitLength(unsigned v) { return 32 - __builtin_clz(v); }

int clip(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
int sgn(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

G726Float toFloat(int v) {
    G726Float f;
    f.sign = v < 0;
    const unsigned mag = static_cast<unsigned>(v < 0 ? -v : v);
    if (mag == 0) {
        f.exp = 0;
        f.mant = 32;
    } else {
        f.exp = static_cast<uint8_t>(bitLength(mag));
        // Leaves a six-bit mantissa from 32 to 63: 100 has 7 bits, so exp is 7 and mant is (100 <<
        // 6) >> 7 = 50.
        f.mant = static_cast<uint8_t>((mag << 6) >> f.exp);
    }
    return f;
}

int multiply(const G726Float& a, const G726Float& b) {
    const int exp = a.exp + b.exp;
    // The result is roughly a * b / 2048. For 100 * 100 the exponents add to 14 and (2500 + 48) >>
    // 4 = 159, and 159 >> 5 gives 4.
    int res = (a.mant * b.mant + 48) >> 4;
    res = exp > 19 ? res << (exp - 19) : res >> (19 - exp);
    return (a.sign ^ b.sign) ? -res : res;
}

void setUp(G726Context* c) {
    const TableSet& t = kTables[c->codeSize - 2];
    c->quant = t.quant;
    c->iquant = t.iquant;
    c->W = t.W;
    c->F = t.F;
    for (auto& s : c->SR) s = G726Float{0, 0, 32};
    for (auto& d : c->DQ) d = G726Float{0, 0, 32};
    c->A1 = c->A2 = 0;
    for (auto& b : c->B) b = 0;
    // The stored signs start at 1 and are never 0, so they can be multiplied as plain signs.
    c->PK[0] = c->PK[1] = 1;
    c->AP = c->DMS = c->DML = c->TD = c->SE = c->SEZ = 0;
    c->YU = 544;
    // This is 544 * 64, since YL holds the slow step size with six more fractional bits than YU.
    c->YL = 34816;
    c->Y = 544;
    c->bitsNeeded = c->codeSize;
    c->leftover = 0;
    c->setUp = 1;
}

short decodeCode(G726Context* c, int code) {
    const int signBit = (code >> (c->codeSize - 1)) & 1;

    // The table holds logarithms, so adding the step size here multiplies the difference by it.
    const int dql = c->iquant[code] + (c->Y >> 2);
    // The low seven bits are the fraction and the next four the exponent: 300 gives (172 << 2) >>
    // 7 = 5. A negative logarithm, such as from the -32768 entry, gives 0.
    int dq = dql < 0 ? 0 : ((128 + (dql & 127)) << ((dql >> 7) & 15)) >> 7;

    const int ylInt = c->YL >> 15;
    const int ylFrac = (c->YL >> 10) & 31;
    const int threshold = ylInt > 9 ? 31 << 10 : (32 + ylFrac) << ylInt;
    // Compares the magnitude, so this must come before the sign is applied to dq.
    const bool transition = c->TD == 1 && dq > ((3 * threshold) >> 2);

    if (signBit) dq = -dq;
    const int sr = c->SE + dq;
    const int pk0 = sgn(c->SEZ + dq);

    if (transition) {
        c->A1 = c->A2 = 0;
        for (auto& b : c->B) b = 0;
    } else {
        const int fa1 = clip((-c->A1 * c->PK[0] * pk0) >> 5, -256, 255);
        // A2 goes first because the range allowed for A1 depends on the new A2. Both updates still
        // need the signs of the earlier samples, so PK is shifted afterwards.
        c->A2 = clip(c->A2 + fa1 + 128 * pk0 * c->PK[1] - (c->A2 >> 7), -12288, 12288);
        const int limit = 15360 - c->A2;
        c->A1 = clip(c->A1 + 192 * pk0 * c->PK[0] - (c->A1 >> 8), -limit, limit);
        const int dqSign = sgn(dq);
        for (int i = 0; i < 6; ++i) {
            const int s = c->DQ[i].sign ? -1 : 1;
            c->B[i] += 128 * dqSign * s - (c->B[i] >> 8);
        }
    }

    c->PK[1] = c->PK[0];
    c->PK[0] = pk0 ? pk0 : 1;
    c->SR[1] = c->SR[0];
    c->SR[0] = toFloat(sr);
    for (int i = 5; i > 0; --i) c->DQ[i] = c->DQ[i - 1];
    c->DQ[0] = toFloat(dq);
    // Taken from the code, because a dq of 0 has lost its sign by now and the B update reads it
    // later.
    c->DQ[0].sign = static_cast<uint8_t>(signBit);
    c->TD = c->A2 < -11776;

    // DMS follows the code sizes quickly, by 1/32 per code, and DML slowly, by 1/128. A wide gap
    // between them raises AP below.
    c->DMS += c->F[code] * 16 + ((-c->DMS) >> 5);
    c->DML += c->F[code] * 16 + ((-c->DML) >> 7);
    if (transition) {
        c->AP = 256;
    } else {
        c->AP += (-c->AP) >> 4;
        if (c->Y <= 1535 || c->TD || std::abs(4 * c->DMS - c->DML) >= (c->DML >> 3)) c->AP += 32;
    }

    c->YU = clip(c->Y + c->W[code] + ((-c->Y) >> 5), 544, 5120);
    c->YL += c->YU + ((-c->YL) >> 6);
    // A weight of 64 makes Y follow the fast YU, and 0 makes it follow the slow YL.
    const int al = c->AP >= 256 ? 64 : c->AP >> 2;
    c->Y = (c->YL + (c->YU - (c->YL >> 6)) * al) >> 6;

    int se = 0;
    for (int i = 0; i < 6; ++i) se += multiply(toFloat(c->B[i] >> 2), c->DQ[i]);
    // SEZ is the part predicted from past differences alone; SE adds the part from the last two
    // outputs. Both serve the next code.
    c->SEZ = se >> 1;
    se += multiply(toFloat(c->A1 >> 2), c->SR[0]);
    se += multiply(toFloat(c->A2 >> 2), c->SR[1]);
    c->SE = se >> 1;

    // Scales up by 4 and saturates: an sr of 9000 would be 36000 and comes out as 32767.
    return static_cast<short>(clip(4 * sr, -32768, 32767));
}

}  // namespace

extern "C" {

const char* g726_dec_GetVersion() { return "40601"; }

int g726_dec_init(G726Context** ctx) {
    if (!ctx) return -2;
    auto* c = static_cast<G726Context*>(std::calloc(1, sizeof(G726Context)));
    if (!c) return -2;
    *ctx = c;
    return 0;
}

// Up to (8 * len + n - 1) / n samples are written for n-bit codes, as up to n - 1 bits may wait
// from the call before; pcm must have that much room.
int g726_dec(G726Context* c, unsigned char* in, int len, G726Output* out) {
    if (!c || !in || !out || !out->pcm) return -2;
    if (!c->setUp) {
        if (c->codeSize < 2 || c->codeSize > 5) return -2;
        setUp(c);
    }
    if (len <= 0) return -3;
    const int n = c->codeSize;
    // With 3-bit codes, a first byte gives two codes and leaves 2 bits, so bitsNeeded becomes 1
    // and the next call starts with 3 - 1 = 2.
    int have = n - c->bitsNeeded;  // bits already held in leftover
    unsigned acc = static_cast<unsigned>(c->leftover);
    int produced = 0;
    for (int i = 0; i < len; ++i) {
        acc = (acc << 8) | in[i];
        have += 8;
        while (have >= n) {
            have -= n;
            const int code = static_cast<int>((acc >> have) & ((1u << n) - 1));
            out->pcm[produced++] = decodeCode(c, code);
        }
        acc &= (1u << have) - 1;
    }
    c->leftover = static_cast<int32_t>(acc);
    c->bitsNeeded = n - have;
    out->samples = produced;
    return 0;
}

// Clears the caller's pointer, so a second call returns -2 instead of freeing twice.
int g726_dec_deInit(G726Context** ctx) {
    if (!ctx || !*ctx) return -2;
    std::free(*ctx);
    *ctx = nullptr;
    return 0;
}

}  // extern "C"
