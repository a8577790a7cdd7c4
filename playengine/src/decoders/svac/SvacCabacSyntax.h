/*
 * Fixes a single numbering of adaptive context models for all CABAC syntax elements and declares
 * the readers that decode them. An element's constant is the first of its models, and the gap to
 * the next constant is the room it has before it would share statistics with its neighbour. Each
 * reader works on the decoder instance alone, so bit position, model states and neighbour values
 * all travel in that one object.
 */
#pragma once
// Syntax elements of CABAC-coded slices: binarisations and the choice of
// context model from the neighbouring macroblocks and the bin index.
#include <cstdint>

struct SvacContext;

// Context model numbers.
enum : int {
    kCtxSkip = 0,
    kCtxMbTypeIP = 2,
    kCtxMbTypeB0 = 7,
    kCtxMbTypeB = 9,
    kCtxSvcMode = 17,
    kCtxPartType = 19,
    kCtxPredMode = 22,
    kCtxLumaMode = 23,
    kCtxChromaMode = 26,
    kCtxChromaModeLater = 29,
    kCtxRefIndex = 30,
    kCtxRefIndexLater = 34,
    // Three models, 23 to 25, before chroma begins at 26; widening one element means moving every
    // constant after it.
    kCtxMvdX = 36,
    kCtxMvdY = 42,
    kCtxCbpLuma = 48,
    kCtxCbpChroma = 52,
    kCtxCbpChroma3 = 56,
    kCtxQpDelta = 60,
    kCtxCoefficients = 64,
    kCtxCoefficientSet = 67,
};

int QX_SVACDEC_cabac_decode_mb_skip_flag(SvacContext* s);
int QX_SVACDEC_cabac_decode_svc_mode_flag(SvacContext* s);
int QX_SVACDEC_cabac_decode_mb_type_i(SvacContext* s);
int QX_SVACDEC_cabac_decode_mb_type_p(SvacContext* s);
int QX_SVACDEC_cabac_decode_mb_type_b(SvacContext* s);
int QX_SVACDEC_cabac_decode_end_of_slice_flag(SvacContext* s);
int QX_SVACDEC_cabac_decode_mb_reference_index(SvacContext* s, int position);
int QX_SVACDEC_cabac_decode_mb_part_type(SvacContext* s);
int QX_SVACDEC_cabac_decode_pred_mode_flag(SvacContext* s);
int QX_SVACDEC_cabac_decode_intra_luma_pred_mode(SvacContext* s);
int QX_SVACDEC_cabac_decode_intra_chroma_pred_mode(SvacContext* s, int block);
int QX_SVACDEC_cabac_decode_mv_diff(SvacContext* s, int component);
int QX_SVACDEC_cabac_decode_cbp(SvacContext* s);
int QX_SVACDEC_cabac_decode_mb_qp_delta(SvacContext* s);
int QX_SVACDEC_cabac_decode_trans_coefficient(SvacContext* s, int qp, uint8_t* dst, int stride, int luma);
int QX_SVACDEC_cabac_decode_trans_coefficient_4x4(SvacContext* s, int qp, uint8_t* dst, int stride, int luma);
int QX_SVACDEC_cabac_decode_weighting_prediction(SvacContext* s);
