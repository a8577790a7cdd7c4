#pragma once
// The binary arithmetic decoder of CABAC-coded SVAC slices: range and offset
// as exponent and 8-bit mantissa, 10-bit least-probable-symbol probabilities
// and a cycle counter that sets each model's adaptation speed.
//
// The decoder never reads past its slice data: bits beyond it read as zero,
// and exhausted() tells the unary loops of corrupt data to stop.
#include <cstdint>

constexpr int kSvacCabacContexts = 332;

struct SvacCabacContext {
    uint8_t mps;
    uint8_t cycno;
    uint16_t lgPmps;
};
static_assert(sizeof(SvacCabacContext) == 4, "one context model is four bytes");

struct SvacCabac {
    int32_t cur_byte;
    int32_t bits_left;
    const uint8_t* next;
    const uint8_t* start;
    const uint8_t* end;
    int32_t rS1, rT1;
    int32_t valueS, valueT;
    int32_t last_dqp;
    SvacCabacContext contexts[kSvacCabacContexts];
};

void QX_SVACDEC_cabac_init(SvacCabac* c, const uint8_t* first, int byte_count);

// Engine steps, shared by every syntax element decoder.
int svac_cabac_bin(SvacCabac* c, SvacCabacContext* model);
int svac_cabac_bypass(SvacCabac* c);
int svac_cabac_terminate(SvacCabac* c);
int cabac_decode_symbol_weight(SvacCabac* c, SvacCabacContext* c1, SvacCabacContext* c2);
// True once a byte beyond the slice data has been asked for.
inline bool svac_cabac_exhausted(const SvacCabac* c) { return c->next > c->end; }

// Model adaptation after a least or most probable symbol.
void svac_cabac_update_lps(SvacCabacContext* m);
void svac_cabac_update_mps(SvacCabacContext* m);
