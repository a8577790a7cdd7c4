#pragma once
// Internal state of the H.26L decoder: the context `img`, its records, and the
// routines of the decoding stages that work on it.
#include <cstdint>

#include "decoders/H26LDec.h"

enum {
    H26L_MAX_FRAME_STORES = 16,
    H26L_BUFFER_PADDING = 160,  // zero bytes behind a copied frame
    H26L_LUMA_BORDER = 16,
    H26L_CHROMA_BORDER = 8,
};

enum H26LPictureType { H26L_P = 0, H26L_P_MULTI = 1, H26L_I = 2, H26L_B = 3, H26L_B_MULTI = 4, H26L_SP = 5, H26L_SP_MULTI = 6 };

// Macroblock types after interpretation.
enum { MB_SKIP_DIRECT = 0, MB_16x16 = 1, MB_16x8 = 2, MB_8x16 = 3, MB_P8x8 = 8, MB_I4x4 = 9, MB_I16x16 = 10, MB_INTRA_OTHER = 13 };
enum { SUB_DIRECT = 0, SUB_8x8 = 4, SUB_INTRA = 11 };

struct H26LBitstream {
    uint8_t* bits_start;
    uint8_t* stream_end;  // first byte after the data
    int32_t bit_pos;
    int32_t size_in_bits;
    const uint8_t* load_end;  // loads stop here; the zero padding reads on as zeros
};

struct H26LDataPartition {
    H26LBitstream* bitstream;
};

struct H26LSlice {
    int32_t dp_mode;
    int32_t max_partitions;
    int32_t picture_type;
    int32_t qp;
    int32_t slice_state;  // 0 decoding, 2 picture complete
    int32_t counters[2];
    H26LDataPartition* partition;
};

struct H26LMacroblock {
    int32_t qp;
    int32_t slice_nr;
    int32_t delta_qp;
    uint32_t mb_type;
    int32_t cbp;
    uint16_t coded_blocks;
    int32_t intra16_mode;
    uint8_t sub_mode[4];
    int8_t sub_pdir[4];
    int32_t intra8x8;
};

struct H26LFrameStore {
    int32_t used;
    int32_t frame_num;
    int32_t long_term_id;
    uint8_t* luma;
    uint8_t* chroma[2];
    int32_t first_field;
};

struct H26LFrameList {
    H26LFrameStore** picbuf_short;
    H26LFrameStore** picbuf_long;
    int32_t short_capacity;
    int32_t long_listed;
    int32_t short_filled;
    int32_t long_filled;
};

typedef int16_t H26LMv[2];  // x, y in quarter luma samples

typedef int (*H26LMbDecoder)(H26LImageContext* img);
// Luma position function: (ref_index, x, y, img, dst, width, height).
typedef void (*H26LLumaBlock)(int ref, int x, int y, H26LImageContext* img, uint8_t* dst, int width, int height);
typedef void (*H26LPred8x8)(uint8_t* dst, const uint8_t* src, int dst_stride, int src_stride);
typedef int (*H26LInterpretMbMode)(H26LImageContext* img);

struct H26LImageContext {
    alignas(16) uint8_t mpr[16 * 16];  // luma prediction, row stride 16
    alignas(16) uint8_t mpr_c[64];     // one chroma component's prediction, row stride 8
    alignas(16) int16_t coef_block[384];
    int8_t ipred[5][5];  // [row][column]: row 0 above, column 0 left, 1..4 the macroblock
    uint8_t clip_table[1024];
    const uint8_t* clip;  // clip[v] for v in -512..511

    uint8_t* buffer;

    int32_t ref_pic_count;
    int32_t pic_counter;
    int32_t current_mb_nr;
    int32_t mb_count;
    int32_t slice_nr;
    int32_t mb_x, mb_y, block_x, block_y, pix_x, pix_y, pix_c_x, pix_c_y;

    int32_t tr;
    int32_t qp;
    int32_t picture_type;
    int32_t width, height, chroma_width, chroma_height;
    int32_t b_index, b_distance;
    float b_ratio, b_ratio_minus;
    int32_t header_flags;
    int32_t hk_mode;
    int32_t field_coding;
    int32_t first_field_flag;
    int32_t first_field_len;
    int32_t second_field_len;
    int32_t frame_kind;
    int32_t skip_run;
    int32_t data_len;
    int32_t ref8x8_zero;  // P type 5: the four 8x8 blocks use reference 0

    int32_t symbol_mode;
    int32_t constrained_intra;
    int32_t file_format;
    int32_t frame_store_count;
    int32_t decode_action;
    int32_t luma_stride;
    int32_t chroma_stride;
    H26LMemPool* pool;

    uint8_t tr_first;
    uint8_t tr_last_ref;
    uint8_t tr_ref_gap;
    int32_t tr_gap_pending;
    int32_t* last_P_no;
    int32_t b_counter, tr_counter, b_run;

    int8_t* p_ref;
    H26LMacroblock* mb_data;
    uint8_t* intra_block;  // four 8x8 flags per macroblock
    H26LMv* p_mv_first;
    H26LMv* p_mv_second;
    int8_t* ipred_top;
    H26LMv* direct_fw_mv;
    H26LMv* direct_bw_mv;
    int8_t* b_fw_ref;
    int8_t* b_bw_ref;
    H26LMv* b_fw_mv;
    H26LMv* b_bw_mv;

    H26LSlice* slice;
    H26LFrameList* fb;
    uint8_t* cur_luma;
    uint8_t* cur_chroma[2];
    uint8_t* ref_luma[H26L_MAX_FRAME_STORES];
    uint8_t* const* ref_chroma[H26L_MAX_FRAME_STORES];
    int32_t ref_count;  // entries in the reference list
    int32_t filled_before_frame;  // short_filled before the frame's first store was taken

    H26LInterpretMbMode interpret_mb_mode;
    const H26LMbDecoder* decode_luma;    // by mb_type, bound per picture class
    const H26LMbDecoder* decode_chroma;
    const H26LLumaBlock* luma_block;     // by position index 4 * dy + dx
    const H26LLumaBlock* luma_block_ave;
    const H26LPred8x8* pred8x8;
    int32_t mv_frac_x, mv_frac_y;

    H26LBitstream bs;
};

// Under AddressSanitizer every pool block is followed by a poisoned zone, so
// that a read or write past one of the decoder's buffers is caught even
// though all of them live in the caller's single pool.
#if defined(__SANITIZE_ADDRESS__)
#define H26L_POOL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define H26L_POOL_SANITIZED 1
#endif
#endif
#ifdef H26L_POOL_SANITIZED
#include <sanitizer/asan_interface.h>
#define H26L_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, size_t(n))
#define H26L_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, size_t(n))
enum { H26L_POOL_REDZONE = 64 };
#else
#define H26L_POISON(p, n) ((void)(p), (void)(n))
#define H26L_UNPOISON(p, n) ((void)(p), (void)(n))
enum { H26L_POOL_REDZONE = 0 };
#endif

// Pool allocation: 16-byte aligned, zeroed; null when the pool is exhausted.
void* H26L_ID_GetMem(H26LMemSlot* slot, int64_t bytes, int alignment);

// Syntax element reading.
int H26L_get_ue_golomb(H26LBitstream* s);
int H26L_get_se_golomb(H26LBitstream* s);
int H26L_get_me_golomb_intra(H26LBitstream* s);
int H26L_get_me_golomb_inter(H26LBitstream* s);
void H26L_get_levrun_inter(H26LBitstream* s, int* level, int* run);
void H26L_get_levrun_intra(H26LBitstream* s, int* level, int* run);
void H26L_get_levrun_c2x2(H26LBitstream* s, int* level, int* run);
int H26L_Get_startcode_follows(H26LBitstream* s);
int H26L_uvlc_startcode_follows(H26LImageContext* img);
extern const uint8_t NCBP[48][2];

// Frame buffers.
int H26L_init_frame_buffers(H26LImageContext* img);
int H26L_reorder_mref(H26LImageContext* img);
void H26L_init_mref(H26LImageContext* img);
int H26L_copy2fb(H26LImageContext* img);
void H26L_get_ref_field(H26LImageContext* img);

// Picture control.
int H26L_decode_one_frame(H26LImageContext* img);
int H26L_init_frame(H26LImageContext* img);
int H26L_decode_one_slice(H26LImageContext* img);
int H26L_exit_frame(H26LImageContext* img);
void H26L_set_dpb(H26LImageContext* img);
void H26L_reset_dpb(H26LImageContext* img);

// Intra prediction and transforms.
int H26L_intrapred4x4(H26LImageContext* img, int x, int y, int block_x, int block_y);
int H26L_intrapred16x16(H26LImageContext* img, int mode);
int H26L_intrapred8x8(H26LImageContext* img, int b8);
extern const H26LPred8x8 H26L_pred8x8_table[6];
void H26L_Idct_4x4(uint8_t* dst, int stride, const int16_t* coef, const uint8_t* pred, int pred_stride, const uint8_t* clip);
void H26L_itrans_2(H26LImageContext* img);
void H26L_luma_idct_8x8(uint8_t* dst, const uint8_t* pred, const int16_t* coef, int stride, const uint8_t* clip);
void H26L_chroma_idct_8x8_C(uint8_t* dst, const uint8_t* pred, const int16_t* coef, int stride, const uint8_t* clip);
extern const int dequant_coef[6][16];

// Interpolation.
extern const H26LLumaBlock bicubic_block[16];
extern const H26LLumaBlock bicubic_block_add_ave[16];
extern const H26LLumaBlock tap_block[16];
extern const H26LLumaBlock tap_block_add_ave[16];
// A reference area for a block of width x height at (x, y) that the filters
// may read from one sample left and up to two right and down: the plane
// itself when that lies inside its border, else a rebuilt copy in scratch.
enum { H26L_SCRATCH_STRIDE = 24, H26L_LUMA_SCRATCH = 24 * 24 };
const uint8_t* H26L_plane_source(const uint8_t* plane, int plane_stride, int plane_width, int plane_height, int border,
                                 int x, int y, int width, int height, uint8_t* scratch, int* stride);
const uint8_t* H26L_luma_source(const H26LImageContext* img, const uint8_t* plane, int x, int y, int width, int height,
                                uint8_t* scratch, int* stride);
// Chroma: (dst, src, src_stride, wA, wB, wC, wD) with a destination stride of 8;
// the general form takes any block size and the four weights.
void H26L_ChromaBlockInterpolate(uint8_t* dst, const uint8_t* src, int stride, int size, const int w[4], bool ave);
void H26L_ChromaBlockInterpolate4x4(uint8_t* dst, const uint8_t* src, int stride, int wA, int wB, int wC, int wD);
void H26L_ChromaBlockInterpolate8x8(uint8_t* dst, const uint8_t* src, int stride, int wA, int wB, int wC, int wD);
void H26L_ChromaBlockInterpolate4x4_add_ave(uint8_t* dst, const uint8_t* src, int stride, int wA, int wB, int wC, int wD);
void H26L_ChromaBlockInterpolate8x8_add_ave(uint8_t* dst, const uint8_t* src, int stride, int wA, int wB, int wC, int wD);

// Macroblock parsing.
void H26L_start_macroblock(H26LImageContext* img);
int H26L_read_one_macroblock(H26LImageContext* img);
int H26L_interpret_mb_mode_P(H26LImageContext* img);
int H26L_interpret_mb_mode_I(H26LImageContext* img);
int H26L_interpret_mb_mode_B(H26LImageContext* img);
int H26L_exit_macroblock(H26LImageContext* img);
int H26L_readMotionInfoFromNAL(H26LImageContext* img);
int H26L_readCBPandCoeffsFromNAL(H26LImageContext* img);
void H26L_SetMotionVectorPredictor(H26LImageContext* img, int pred[2], int ref, const int8_t* refs, const H26LMv* mvs,
                                   int bx, int by, int width, int height);

// Reconstruction.
int H26L_decode_one_macroblock(H26LImageContext* img);
int H26L_decode_one_CopyMB(H26LImageContext* img);
extern const H26LMbDecoder decode_iluma[12], decode_ichroma[12], decode_pluma[12], decode_pchroma[12],
    decode_bluma[12], decode_bchroma[12];

// Deblocking.
void H26L_DeblockFrame(H26LImageContext* img, uint8_t* luma, uint8_t* const chroma[2]);
void H26L_getbs(H26LImageContext* img, uint8_t strength[32], int mb_x, int mb_y);
void H26L_H264_EdgeLoop_jm61e_C(uint8_t* edge, const uint8_t strength[4], int alpha, int beta, const uint8_t* tc0_row,
                                int stride, int dir, int chroma);
void H26L_H264_IntraStrongerEdgeLoop_jm61e_C(uint8_t* edge, int alpha, int beta, int dir, int stride);

// Picture-wide array index of 4x4 block (bx, by) of the current picture.
inline bool IsB(int type)
{
    return type == H26L_B || type == H26L_B_MULTI;
}

inline H26LMacroblock* Current(H26LImageContext* img)
{
    return &img->mb_data[img->current_mb_nr];
}

inline int H26L_block_index(const H26LImageContext* img, int bx, int by)
{
    return by * (img->width / 4) + bx;
}
