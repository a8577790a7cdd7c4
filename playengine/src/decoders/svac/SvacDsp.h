#pragma once
// The reconstruction tools' process-wide operation tables, indexed by the
// luma bit depth minus 8 (rows 0 and 2 are filled; the picture loop admits no
// other depth), and the sample helpers they share.
#include <cstddef>
#include <cstdint>

// Samples are bytes at 8 bits and 16-bit words (0..1023) at 10 bits.
template <typename P>
constexpr int kSvacSampleMax = sizeof(P) == 1 ? 255 : 1023;

template <typename P>
inline P svac_clip_sample(int v)
{
    return P(v < 0 ? 0 : v > kSvacSampleMax<P> ? kSvacSampleMax<P> : v);
}

template <typename P>
inline P* svac_row(uint8_t* base, ptrdiff_t stride, int row)
{
    return reinterpret_cast<P*>(base + stride * row);
}

template <typename P>
inline const P* svac_row(const uint8_t* base, ptrdiff_t stride, int row)
{
    return reinterpret_cast<const P*>(base + stride * row);
}

constexpr int kSvacDepths = 3;

// Transform and dequantisation.
using SvacIdctAdd = void (*)(uint8_t* dst, int32_t* block, int stride);
using SvacDequant = void (*)(const int16_t (*pairs)[2], int32_t* block, int qp, int count, int scan_flag);
extern SvacIdctAdd svac_idct8_add[kSvacDepths];
extern SvacIdctAdd svac_idct4_add[kSvacDepths];
extern const uint8_t svac_scan8t[2][64];  // scan index to coefficient position; [1] field scan
extern const uint8_t svac_scan4t[2][16];
extern const uint8_t iqcoeff8[7][16];  // dequantisation weights by qp mod 7 and weight class
extern const uint8_t iqcoeff4[7][16];
extern SvacDequant svac_dequant8;
extern SvacDequant svac_dequant4;
void QX_SVACDEC_dct_init();
void QX_SVACDEC_quant_init();
void svac_dequant8_c(const int16_t (*pairs)[2], int32_t* block, int qp, int count, int scan_flag);
void svac_dequant4_c(const int16_t (*pairs)[2], int32_t* block, int qp, int count, int scan_flag);
void QX_SVACDEC_svac_inverse_transform_8x8(uint8_t* dst, int32_t* block, int stride);
void QX_SVACDEC_svac_inverse_transform_8x8_10b(uint8_t* dst, int32_t* block, int stride);
void QX_SVACDEC_svac_inverse_transform_4x4(uint8_t* dst, int32_t* block, int stride);
void QX_SVACDEC_svac_inverse_transform_4x4_10b(uint8_t* dst, int32_t* block, int stride);

// Intra prediction: destination, top array T, left array L, stride.
using SvacIntraPred = void (*)(uint8_t* dst, const uint8_t* top, const uint8_t* left, int stride);
// Scalable-mode upsampling: destination, base-layer source, strides, source rows.
using SvacSvcPred = void (*)(uint8_t* dst, const uint8_t* src, int dst_stride, int src_stride, int rows);
constexpr int kSvacLumaModes = 8, kSvacChromaModes = 7;
extern SvacIntraPred intra_pred_l_4x4[kSvacDepths * kSvacLumaModes];
extern SvacIntraPred intra_pred_l[kSvacDepths * kSvacLumaModes];
extern SvacIntraPred intra_pred_c[kSvacDepths * kSvacChromaModes];
extern SvacSvcPred intra_pred_svc_l[kSvacDepths];
extern SvacSvcPred intra_pred_svc_c[kSvacDepths];
extern const int8_t left_modifier_l[kSvacLumaModes];
extern const int8_t top_modifier_l[kSvacLumaModes];
extern const int8_t left_modifier_c[kSvacChromaModes];
extern const int8_t top_modifier_c[kSvacChromaModes];
void QX_SVACDEC_predict_init(int flags);

// Motion compensation.
using SvacQpelMc = void (*)(uint8_t* dst, const uint8_t* src, int stride);
using SvacChromaMc = void (*)(uint8_t* dst, const uint8_t* src, int stride, int h, int mx, int my);
using SvacEdgeEmu = void (*)(uint8_t* buf, const uint8_t* src, int buf_stride, int src_stride, int block_w, int block_h,
                             int src_x, int src_y, int w, int h);
extern SvacQpelMc put_svac_qpel_pixels_tab[kSvacDepths][2][16];
extern SvacQpelMc avg_svac_qpel_pixels_tab[kSvacDepths][2][16];
extern SvacChromaMc put_chroma_pixels_tab[kSvacDepths][4];
extern SvacChromaMc avg_chroma_pixels_tab[kSvacDepths][4];
extern SvacEdgeEmu emulated_edge_mc[2];
void QX_SVACDEC_mc_init();

// Loop filter edge routines: first Q-side sample, stride, alpha, beta, two
// clipping values, two strengths.
using SvacEdgeFilter = void (*)(uint8_t* q, int stride, int alpha, int beta, const int* tc0, const int* strength);
extern SvacEdgeFilter svac_filter_lv[kSvacDepths];
extern SvacEdgeFilter svac_filter_lh[kSvacDepths];
extern SvacEdgeFilter svac_filter_cv[kSvacDepths];
extern SvacEdgeFilter svac_filter_ch[kSvacDepths];
extern const uint8_t SVAC_ALPHA_TABLE[64];
extern const uint8_t SVAC_BETA_TABLE[64];
extern const uint8_t SVAC_CLIP_TAB[56];
void QX_SVACDEC_loopfilter_init(int flags);
