#pragma once
// Neighbour loaders of intra prediction and the saving of a macroblock's
// unfiltered borders they read from.
#include <cstdint>

struct SvacContext;
struct SvacLayer;

// block: 8x8 block in raster order (0..3).
void QX_SVACDEC_svac_load_intra_pred_luma(SvacContext* s, int block, uint8_t** top, uint8_t** left);
// block: 4x4 block in decoding order (0..15, quadrant by quadrant).
void QX_SVACDEC_svac_load_intra_pred_luma_4x4(SvacContext* s, int block, uint8_t** top, uint8_t** left);
// block 0: the (upper) chroma block; 1: the lower block of 4:2:2.
void QX_SVACDEC_svac_load_intra_pred_chroma(SvacContext* s, int block, uint8_t** top_cb, uint8_t** left_cb,
                                            uint8_t** top_cr, uint8_t** left_cr);
void save_mb_border(SvacLayer* layer, bool wide, bool chroma, bool c422);
