#pragma once
// The SVAC decoder instance: its bit reader, parameter sets, slice state and
// two layers with their pictures, walk state and neighbour caches.
#include <cstdint>

#include "SvacBitReader.h"
#include "SvacCabac.h"
#include "SvacMem.h"
#include "decoders/SvacDec.h"

constexpr int kSvacMaxSps = 32;
constexpr int kSvacMaxPps = 256;
constexpr int kSvacMaxMbSide = 512;
constexpr int kSvacKeyBytes = 64;

// Markers of a motion entry's ref field.
enum : int16_t { kSvacRefUnavailable = -1, kSvacRefIntra = -2, kSvacRefUnused = -3 };

struct SvacMotionEntry {
    int16_t mv_x, mv_y;
    int16_t distance;
    int16_t ref;
    int16_t mvd_x, mvd_y;
};

// What the loop filter needs of one reconstructed macroblock.
struct SvacFilterParams {
    uint8_t* luma;
    uint8_t* cb;
    uint8_t* cr;
    int32_t neighbour_flags;  // bit 0 left, bit 1 top
    int32_t qp, qp_left, qp_top;
    int32_t cbp, cbp_left, cbp_top;  // bits 0-3: luma 8x8 blocks with coefficients
    int32_t mb_type, mb_type_left, mb_type_top;
    SvacMotionEntry motion[24];  // the motion vector cache, both lists
    int32_t disable;
    int32_t luma_stride, chroma_stride;
    int32_t chroma_format;
    int32_t depth_index;
    int32_t alpha_offset, beta_offset;
    int32_t mb_x, mb_y;
};

struct SvacSps {
    int32_t present;
    int32_t profile_idc, level_idc;
    int32_t chroma_format;
    int32_t bit_depth_luma_minus8, bit_depth_chroma_minus8;
    int32_t ref_ext_disable, roi_flag, svc_flag;
    int32_t mb_width, mb_height;
    int32_t vui_flag;
};

struct SvacPps {
    int32_t present;
    int32_t sps_id;
    int32_t cabac_flag;
    int32_t pic_qp;
    int32_t fixed_pic_qp_flag;
    int32_t loop_filter_disable;
    int32_t roi_count, roi_skip_flag, roi_qp;
    // Region corners (macroblock indexes, inclusive) in base and enhancement
    // units; each table holds table_entries pairs once allocated.
    int32_t* roi_tl;
    int32_t* roi_br;
    int32_t* el_roi_tl;
    int32_t* el_roi_br;
    int32_t table_entries;
    const int32_t* cur_tl;
    const int32_t* cur_br;
};

// Per-column arrays of a layer, allocated with its first picture.
struct SvacLineArrays {
    SvacMotionEntry* mv_top[2];  // 2W + 1 bottom entries of the row above, per list
    int32_t* intra_top;          // 6W
    int32_t* top_slice;          // W: slice counter that last touched each column
    int32_t* left_slice;         // W
    // The macroblock layer's values of the row above.
    uint8_t* cabac_type_top;     // W
    uint8_t* svc_mode_top;       // W
    uint8_t* intra_modes_top;    // 4W
    int32_t* cbp_top;            // W
    uint8_t* qp_top;             // W
    int32_t* type_top;           // W
    int32_t* chroma_mode_top[2]; // W each, per chroma block
    uint8_t* unfiltered_y;       // 32W + 32
    uint8_t* unfiltered_cb;      // 20W
    uint8_t* unfiltered_cr;      // 20W
    uint8_t* col_types;          // W x H: co-located data of the last reference
    SvacMotionEntry* col_motion; // 4 x W x H
};

struct SvacLayer {
    SvacFramePool pool;
    SvacFrame* output;
    SvacFrame* current;
    SvacFrame* ref0;
    SvacFrame* ref1;
    int32_t cur_poc, last_output_poc, ref0_poc, ref1_poc;
    int32_t picture_done;
    int32_t started;

    // Walk state.
    int32_t mbs_left, regions_left;
    int32_t mb_x, mb_y, mb_index;
    int32_t neighbours;  // bit 0 left A, bit 1 top B, bit 2 top-right C, bit 3 top-left D
    uint8_t* y_addr;
    uint8_t* cb_addr;
    uint8_t* cr_addr;
    int32_t y_stride, c_stride;
    int32_t block8_offset[4];
    int32_t block4_offset[16];

    // Neighbour caches.
    SvacMotionEntry mv_cache[24];
    int32_t intra_above[6];
    int32_t intra_left[6];
    int32_t left_carry[2];

    // The macroblock layer's values of the previous macroblock, and the block
    // being decoded, as the CABAC context rules read them.
    int32_t cabac_type_left;
    int32_t cbp_left;
    int32_t chroma_mode_left[2];
    int32_t svc_mode_left;
    int8_t pred_dir_cache[12];  // prediction direction per list-0 cache position
    int32_t cur_block;          // list-0 cache position of the current block
    int32_t cur_list;
    int32_t saved_top_left_slice;

    // The previous macroblock's quantiser and type, for the loop filter.
    int32_t qp_left, mb_type_left;
    int32_t svc_mode;  // enhancement-layer macroblock predicted from the base layer

    // Unfiltered neighbour samples for intra prediction, at the picture's
    // sample width: left columns (entry 0 the corner), the plane corners saved
    // from the top lines, and scratch arrays the loaders hand out.
    alignas(8) uint8_t left_luma[26 * 2];
    alignas(8) uint8_t left_chroma[2][2][10 * 2];  // [Cb/Cr][upper/lower block]
    alignas(8) uint8_t inner_left[26 * 2];
    alignas(8) uint8_t top_array[18 * 2];
    alignas(8) uint8_t chroma_top[2][10 * 2];
    int32_t corner[3];

    SvacLineArrays lines;
    bool has_lines;
};

enum : int32_t { kSvacNeighbourLeft = 1, kSvacNeighbourTop = 2, kSvacNeighbourTopRight = 4, kSvacNeighbourTopLeft = 8 };
enum : int32_t { kSvacPictureI = 1, kSvacPictureP = 2, kSvacPictureB = 3 };
enum : int32_t { kSvacSliceP = 0, kSvacSliceB = 1, kSvacSliceI = 2 };

struct SvacContext;
struct SvacCipher;
struct SvacHash;

// The macroblock layer the picture loop calls for each macroblock; negative
// results end the picture. Tests of the syntax layers put readers of their own here.
struct SvacMacroblockLayer {
    int (*decode_mb_i)(SvacContext*, int type);
    int (*decode_mb_p)(SvacContext*, int type);
    int (*decode_mb_b)(SvacContext*, int type);
};

// Where decoded coefficient pairs (step, level) go: dequantisation and the
// inverse transform add the residual block at dst. Tests may capture them here.
struct SvacResidualSink {
    void (*add_block)(SvacContext*, const int16_t (*pairs)[2], int count, int qp, int ref_flag, uint8_t* dst,
                      int stride, int luma, int size);
};

struct SvacContext {
    SvacBitReader br;
    SvacCabac cabac;

    // Geometry of the layer being decoded.
    int32_t mb_width, mb_height, width, height, mb_count;

    // Slice state.
    int32_t pps_id;
    SvacSps* sps;
    SvacPps* pps;
    int32_t frame_num, prev_frame_num;
    int32_t ref_mode, ref_ext_flag;
    int32_t first_mb, slice_type, single_ref_flag;
    int32_t fixed_slice_qp_flag, qp;
    int32_t loop_filter_disable, alpha_offset, beta_offset;
    int32_t slice_count;
    int32_t picture_type;
    int32_t dist[2], dist_scale[2], sym_factor, direct_scale[2];

    // Per-macroblock residual values.
    int32_t cbp;         // bits 0-3 luma 8x8 blocks, 4 Cb, 5 Cr, 6 and 7 the lower chroma blocks of 4:2:2
    uint8_t sub_cbp[4];  // 4x4 blocks coded in each luma 8x8 block of an intra 4x4 macroblock
    bool reported_missing_row;

    // Saved layer geometry of a scalable stream (cleared by every PPS).
    int32_t bl_mb_width, bl_mb_height, bl_width, bl_height, bl_mb_count;
    int32_t el_mb_width, el_mb_height, el_width, el_height, el_mb_count;

    // Scratch.
    uint8_t* payload;
    unsigned int payload_capacity;
    uint8_t* edge_emu;
    size_t edge_emu_size;
    int16_t* coefficients;  // 256 bytes
    int32_t* inter_layer_line;

    // Current unit.
    int32_t nal_unit_type, nal_encrypted, nal_authenticated;

    SvacSps sps_list[kSvacMaxSps];
    SvacPps pps_list[kSvacMaxPps];
    int32_t last_sps_id;

    // Security state.
    int32_t encryption_flag, authentication_flag;
    int32_t encryption_type, hash_type_read, signature_type_read;
    SvacCipher* cipher;
    SvacHash* hash[2];
    void* signature;  // no signature algorithm exists: always null
    int32_t cipher_type, hash_type, signature_type;  // the types opened, -1 while none
    uint8_t key[kSvacKeyBytes];
    int32_t key_length;

    // Interface state.
    int32_t layer_mask;
    SvacExtInfo* ext;
    int32_t current_layer;

    SvacLayer layers[2];
    SvacMacroblockLayer mb_layer;
    SvacFilterParams filter;
    SvacResidualSink residual;
    // Debug switch: one line per CABAC B macroblock type on standard output.
    int32_t trace_b_types;
    int32_t trace_mb_y;
};

inline SvacLayer& svac_layer(SvacContext* s) { return s->layers[s->current_layer]; }
inline int svac_sample_bytes(const SvacContext* s) { return s->sps && s->sps->bit_depth_luma_minus8 > 0 ? 2 : 1; }

// Picture loop (one buffer of units) and its parts.
int svac_decode_frame(SvacContext* s, int* got_picture, const uint8_t* data, int size);
int svac_decode_sei(SvacContext* s);
int svac_decode_sps(SvacContext* s);
int svac_decode_pps(SvacContext* s);
int svac_decode_slice(SvacContext* s, int* got_picture);
void QX_SVACDEC_init_svc_roi(SvacContext* s);
void QX_SVACDEC_roi_bound_in_el(SvacContext* s, int tl, int br, int* out_tl, int* out_br);
void svac_release_pps_tables(SvacContext* s);

// Macroblock walk.
int QX_SVACDEC_svac_init_top_lines(SvacContext* s);
void svac_free_top_lines(SvacLayer* layer);
int QX_SVACDEC_svac_init_pic(SvacContext* s);
void QX_SVACDEC_svac_init_mb(SvacContext* s);
bool QX_SVACDEC_svac_next_mb(SvacContext* s);
void QX_SVACDEC_check_availability_of_neighbors(SvacContext* s);
int QX_SVACDEC_get_roi_idx_of_mb(SvacContext* s, int index);
int QX_SVACDEC_get_mb_pos(int index, int mb_width, int* x, int* y);
int QX_SVACDEC_get_mb_idx(int mb_width, int x, int y);
void svac_reset_motion_cache(SvacLayer* layer);

// Instance set-up and release.
void QX_SVACDEC_svac_init(SvacContext* s);
void QX_SVACDEC_svac_end(SvacContext* s);
