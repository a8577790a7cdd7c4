#pragma once
// The three macroblock decoders the picture loop calls: intra macroblocks (in
// every picture), P and B macroblocks. Each reconstructs and filters its
// macroblock and leaves what later macroblocks read.
#include <cstdint>

struct SvacContext;

int decode_mb_i(SvacContext* s, int intra_value);
int decode_mb_p(SvacContext* s, int type);
int decode_mb_b(SvacContext* s, int type);
void set_intra_mode_default(SvacContext* s);
void QX_SVACDEC_svac_modify_mb_i(SvacContext* s, int32_t* chroma_modes, int blocks8x8, int8_t* grid);
// Dequantises coefficient pairs and adds their inverse transform at dst.
void svac_add_residual(SvacContext* s, const int16_t (*pairs)[2], int count, int qp, int ref_flag, uint8_t* dst,
                       int stride, int luma, int size);

extern const uint8_t svac_partition_flags[32];
