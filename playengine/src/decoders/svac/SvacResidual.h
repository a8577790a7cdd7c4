#pragma once
// Coded block patterns, quantiser changes and residual coefficients of a
// macroblock, in both entropy modes.
#include <cstdint>

#include "SvacRunLevelTables.h"

struct SvacContext;

extern const uint8_t QP2_table[64];
// Coded block patterns by code: [code][0] intra, [code][1] inter; 4:2:0 and the 4-bit form.
extern const uint8_t cbp_tab[64][2];
extern const uint8_t cbp_tab_4x4[16][2];

int QX_SVACDEC_get_cbp_and_qp(SvacContext* s, int intra_value);
int QX_SVACDEC_get_cbp_and_qp_cabac(SvacContext* s, int intra_value);
void decode_cbp_qp_inter(SvacContext* s);
int decode_residual_inter(SvacContext* s);
int decode_residual_block(SvacContext* s, SvacContext* reader, SvacTableSet set, int escape_order, int qp, uint8_t* dst,
                          int stride);
int decode_residual_block_4x4(SvacContext* s, SvacContext* reader, int qp, uint8_t* dst, int stride);
int decode_residual_chroma(SvacContext* s);
