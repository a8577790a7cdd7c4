/*
 * Defines the bit reader, the per-macroblock and per-picture records and the function table
 * through which the decoder's parts work together. Prediction keeps its state in the MACROBLOCK
 * array, where each decoded block leaves coefficients that later neighbours predict from. Block
 * arithmetic is reached through Routines, so an implementation can be replaced without touching
 * its callers. The two plain installers fill that table except for idct and emms, and an entry
 * must be set before it is called.
 */
#pragma once
// Records and routines shared by the parts of the MPEG-4 part 2 decoder.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Infra/ConsoleLog.h"
#include "decoders/Mpeg4Dec.h"

namespace mpeg4 {

// Bit reader over one decode buffer. Reads never touch bytes past `length`:
// bits beyond it read as zero, and the position keeps counting so that the
// macroblock loops see the data has run out.
struct Bitstream {
    // Borrowed from the caller, so the buffer must outlive the reader.
    const uint8_t* start;
    uint32_t length;
    uint32_t pos;  // bits consumed
    bool overread;

    void Init(const uint8_t* data, uint32_t len)
    {
        start = data;
        length = len;
        pos = 0;
        overread = false;
    }
    // Returns the next bits with the first one at the top of the word. The final shift drops up to
    // 7 bits already consumed, so at least 57 remain usable, enough for the 32 that Show may ask
    // for. The byte swap assumes a little-endian host.
    uint64_t Load64() const
    {
        const uint32_t byte = pos >> 3;
        uint64_t v = 0;
        if (uint64_t(byte) + 8 <= length) {
            std::memcpy(&v, start + byte, 8);
            v = __builtin_bswap64(v);
        } else {
            // Near the end the word is built byte by byte with zeros past length. With bytes AB CD
            // and pos 4, the shifted word starts BC D0, so Show(8) gives BC.
            for (uint32_t i = 0; i < 8; ++i) v = v << 8 | (uint64_t(byte) + i < length ? start[byte + i] : 0);
        }
        return v << (pos & 7);
    }
    // n from 0 to 32.
    uint32_t Show(int n) const { return n == 0 ? 0 : uint32_t(Load64() >> (64 - n)); }
    // The flag is raised once the byte position lies beyond length, not when it equals it, so
    // reading exactly to the end is no overread. It stays set until Init, which limits the message
    // to one per buffer.
    void Skip(int n)
    {
        pos += uint32_t(n);
        if (!overread && (pos >> 3) > length) {
            overread = true;
            Velkor::Infra::printDiagnostic(2, "bitstream length(%d), consume(%d), remain(%d)\n", int(length), int(pos >> 3),
                                           int(length) - int(pos >> 3));
        }
    }
    uint32_t Get(int n)
    {
        const uint32_t v = Show(n);
        Skip(n);
        return v;
    }
    uint32_t Get1() { return Get(1); }
    // Does nothing when the position is already on a byte boundary.
    void ByteAlign()
    {
        const uint32_t r = pos & 7;
        if (r) Skip(int(8 - r));
    }
    // Ranges from 1 to 8 and gives 8, not 0, on a boundary: pos 13 gives 3 and pos 16 gives 8.
    // This differs from what ByteAlign would skip.
    uint32_t BitsToByteAlign() const { return (pos & 7) ? 8 - (pos & 7) : 8; }
    // Rounds down, so a partly read byte is not counted.
    uint32_t Consumed() const { return pos >> 3; }
};

struct VECTOR {
    int32_t x, y;
};

// Holds what later macroblocks need from this one. Blocks 0 to 3 are luma in raster order and 4
// and 5 are chroma. The quantiser has to stay with the record because neighbours use it to rescale
// their AC prediction.
struct MACROBLOCK {
    VECTOR mv[4];
    // Entry 0 is the DC value after scaling, 1 to 7 the first row and 8 to 14 the first column,
    // both still quantised.
    int16_t pred_values[6][15];
    // 1 means predicted from above, 2 from the left.
    int32_t acpred_directions[6];
    int32_t mode;
    int32_t quant;
    // When field_pred is set, the vector predictor reads field_mv_avg in place of mv.
    int32_t field_dct, field_pred, field_for_top, field_for_bot;
    VECTOR field_mv_avg;
};

enum { MODE_INTER = 0, MODE_INTER_Q = 1, MODE_INTER4V = 2, MODE_INTRA = 3, MODE_INTRA_Q = 4, MODE_NOT_CODED = 16 };
// The first four values equal the two-bit coding type of the VOP header; VOP_NOT_CODED lies
// outside that range.
enum { VOP_I = 0, VOP_P = 1, VOP_B = 2, VOP_S = 3, VOP_NOT_CODED = 4 };
enum { SHAPE_RECT = 0, SHAPE_BINARY = 1, SHAPE_BINARY_ONLY = 2, SHAPE_GRAY = 3 };
// Used both for the pointer offsets when a picture is created and destroyed and for the width of
// the edge extension, so these must change together.
enum { EDGE = 32 };  // luma border; chroma has half

// One picture laid over a pool frame.
struct IMAGE {
    // These address the first picture sample, not the start of the border; edge extension writes
    // before them.
    uint8_t *y, *u, *v;
    uint8_t *y_base, *u_base, *v_base;
    int32_t stride[3];
    int32_t plane_width[3];
    int32_t plane_height[3];
    // Stays with its record in MPEG4_DEC_image_copy but moves with the rest in
    // MPEG4_DEC_image_swap.
    int32_t* in_use;
    int32_t frame_index;
    int32_t frame_width, frame_height;
};

// The weighting matrices of MPEG quantisation, kept per decoder so that two
// decoders never disturb each other.
struct QuantMatrices {
    // Wider than the 8-bit source tables, whose entries are copied in one by one without
    // reordering.
    uint16_t intra[64];
    uint16_t inter[64];
};

struct DECODER {
    int32_t shape, time_inc_bits, quant_bits, quant_type, quarter_sample, interlaced, top_field_first,
        alternate_vertical_scan;
    int32_t width, height;
    int32_t padded_width, padded_height;
    IMAGE cur_image, ref_image;
    int32_t has_ref;
    int32_t mb_width, mb_height;
    MACROBLOCK* mb_array;
    MACROBLOCK* prev_mb_array;
    uint8_t scalability;
    // The matrix setters write through this kind of pointer without a null check, so it needs
    // storage before they are called with it.
    QuantMatrices* matrices;
    int32_t wm_enabled, wm_state, wm_bit_count;
    uint32_t wm_bit_buf, wm_tag;
    uint16_t wm_length, wm_extra, wm_received;
    uint8_t* wm_payload;
    int32_t vol_seen;
};

struct FRAME {
    DEC_REF_FRAME* picture;
    const uint8_t* data;
    int32_t length;
    int32_t mode;
    int32_t width, height;
};

struct CREATE_PARAM {
    int32_t width, height;
    DECODER* handle;
};

struct INIT_PARAM {
    int32_t cpu_flags;
    int32_t api_version;
    int32_t core_build;
};

// Per-VOP values from the VOP header.
struct VopParams {
    int32_t rounding, quant, fcode_forward, fcode_backward, intra_dc_threshold;
};

// The process-wide routine table, filled by the core set-up.
struct Routines {
    void (*idct)(int16_t*);
    void (*emms)();
    // The H.263 and MPEG pairs share their signatures, so a caller can choose by quantisation type
    // and pass the same arguments. The plain versions read each coefficient before writing the
    // same index, so data and coeff may be the same array.
    void (*dequant_intra)(int16_t* data, const int16_t* coeff, int quant, int dcScaler, const QuantMatrices*);
    void (*dequant_inter)(int16_t* data, const int16_t* coeff, int quant, const QuantMatrices*);
    void (*dequant4_intra)(int16_t* data, const int16_t* coeff, int quant, int dcScaler, const QuantMatrices*);
    void (*dequant4_inter)(int16_t* data, const int16_t* coeff, int quant, const QuantMatrices*);
    void (*transfer_16to8copy)(uint8_t*, const int16_t*, int);
    void (*transfer_16to8add)(uint8_t*, const int16_t*, int);
    // One stride serves both source and destination. In the interpolation entries below, the last
    // argument is the rounding control, 0 or 1.
    void (*transfer8x8_copy)(uint8_t*, const uint8_t*, int);
    void (*transfer8x4_copy)(uint8_t*, const uint8_t*, int);
    void (*interpolate8x8_halfpel_h)(uint8_t*, const uint8_t*, int, int);
    void (*interpolate8x8_halfpel_v)(uint8_t*, const uint8_t*, int, int);
    void (*interpolate8x8_halfpel_hv)(uint8_t*, const uint8_t*, int, int);
    void (*interpolate8x4_halfpel_h)(uint8_t*, const uint8_t*, int, int);
    void (*interpolate8x4_halfpel_v)(uint8_t*, const uint8_t*, int, int);
    void (*interpolate8x4_halfpel_hv)(uint8_t*, const uint8_t*, int, int);
};
extern Routines g_routines;

// Core set-up and dispatch.
int MPEG4_DEC_xvid_init(void* handle, int options, INIT_PARAM* param);
int MPEG4_DEC_xvid_decore(void* handle, int operation, void* param1, void* param2);

// Frame level.
int MPEG4_DEC_decoder_create(CREATE_PARAM* param);
int MPEG4_DEC_decoder_destroy(DECODER* dec);
int MPEG4_DEC_decoder_resize(DECODER* dec);
int MPEG4_DEC_decoder_decode(DECODER* dec, FRAME* frame, DEC_OUTPUT_PARAM* out);
void LayOutImage(IMAGE& img, DEC_REF_FRAME* pic, int width, int height);

// Headers.
int MPEG4_DEC_BitstreamReadHeaders(Bitstream& bs, DECODER* dec, const FRAME& frame, VopParams& vop);
int MPEG4_DEC_read_video_packet_header(Bitstream& bs, DECODER* dec, int addbits, int* quant);

// Macroblocks.
int MPEG4_DEC_decoder_iframe(DECODER* dec, Bitstream& bs, int quant, int intra_dc_threshold);
int MPEG4_DEC_decoder_pframe(DECODER* dec, Bitstream& bs, int rounding, int quant, int fcode, int intra_dc_threshold);

// VLC layer.
void MPEG4_DEC_init_vlc_tables();
// Takes the reader as const, so a check leaves the position where it was.
int MPEG4_DEC_check_resync_marker(const Bitstream& bs, int extra_bits);
int MPEG4_DEC_get_mcbpc_intra(Bitstream& bs);
int MPEG4_DEC_get_mcbpc_inter(Bitstream& bs);
int MPEG4_DEC_get_cbpy(Bitstream& bs, int intra);
int MPEG4_DEC_get_mv(Bitstream& bs, int fcode);
int MPEG4_DEC_get_dc_size_lum(Bitstream& bs);
int MPEG4_DEC_get_dc_size_chrom(Bitstream& bs);
int MPEG4_DEC_get_dc_dif(Bitstream& bs, int dc_size);
int MPEG4_DEC_get_intra_block(DECODER* dec, Bitstream& bs, int16_t* block, int direction, int start);
void MPEG4_DEC_get_inter_block_h263(Bitstream& bs, int16_t* block, int direction, int quant, const uint16_t* matrix);
void MPEG4_DEC_get_inter_block_mpeg(Bitstream& bs, int16_t* block, int direction, int quant, const uint16_t* matrix);
void MPEG4_DEC_water_mark_fun(DECODER* dec, int level, int position);
extern const uint16_t scan_tables[3][64];

// Prediction and dequantisation.
void MPEG4_DEC_predict_acdc(MACROBLOCK* mbs, int x, int y, int mb_width, int block, int quant, int dc_scaler,
                            int16_t* predictors, int bound, bool acOnly);
// Call after MPEG4_DEC_predict_acdc for the same block, with the same dc_scaler, since the
// predicted DC was divided by it and is multiplied back here.
void MPEG4_DEC_add_acdc(MACROBLOCK* mb, int block, int16_t* coeff, int dc_scaler, const int16_t* predictors);
VECTOR MPEG4_DEC_get_pmv2_interlaced(const MACROBLOCK* mbs, int mb_width, int bound, int x, int y);
void MPEG4_DEC_init_mpeg_matrix(QuantMatrices* m);
void MPEG4_DEC_set_intra_matrix1(QuantMatrices* m, const uint8_t* matrix);
void MPEG4_DEC_set_inter_matrix1(QuantMatrices* m, const uint8_t* matrix);
const uint8_t* MPEG4_DEC_get_default_intra_matrix();
const uint8_t* MPEG4_DEC_get_default_inter_matrix();
void InstallPlainDequant(Routines& r);

// Pictures, transfers, interpolation and allocation.
// A bordered picture of its own (plane pointers at the first visible sample); 0, or -1.
int MPEG4_DEC_image_create(uint8_t* planes[3], int padded_width, int padded_height);
void MPEG4_DEC_image_destroy(uint8_t* planes[3], int padded_width, int padded_height);
// Run this once the picture is fully decoded and before it serves as a reference; later changes to
// its outer samples do not reach the border.
int MPEG4_DEC_image_setedges(IMAGE* image, int padded_width, int padded_height, int width, int height);
void MPEG4_DEC_image_swap(IMAGE* a, IMAGE* b);
void MPEG4_DEC_image_copy(IMAGE* dst, const IMAGE* src);
void InstallPlainPictureRoutines(Routines& r);
void* MPEG4_DEC_xvid_malloc(size_t size, uint8_t alignment);
// Accepts null, but otherwise only pointers returned by MPEG4_DEC_xvid_malloc, as it reads the
// byte before them.
void MPEG4_DEC_xvid_free(void* p);

}  // namespace mpeg4
