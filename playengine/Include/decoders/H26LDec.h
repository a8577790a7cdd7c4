#pragma once
// The engine's own H.26L decoder: one coded frame per call (a 20-byte frame
// header, then the macroblock data of the frame or of its two fields), decoded
// into decoder-owned frame stores carved from a memory pool the caller owns.
#include <cstdint>

#include "StrovinExport.h"

extern "C" {

// Four pool slots; the decoder allocates from the third only, advancing its
// address and shrinking its count. The caller releases the pool.
struct H26LMemSlot {
    uint8_t* address;
    int32_t size;
};
struct H26LMemPool {
    H26LMemSlot slot[4];
};

struct H26LFrameParam {
    int32_t width, height;  // luma samples; read at open only
    int32_t b_index;        // out: position of a B frame in its gap (1, 2), else 0
    int32_t b_distance;     // out: frame intervals between the references around a B frame
    int32_t header_flags;   // out: frame header word at offset 8
    int32_t header_byte14;  // out: copied, not used
    int32_t header_byte15;  // out: copied, not used
    int32_t tr;             // out: temporal reference
    int32_t picture_type;   // out: 0 P, 1 P multi-ref, 2 I, 3 B, 4 B multi-ref, 5 SP, 6 SP multi-ref
    int32_t qp;             // out: frame quantiser (header byte 12, signed)
    uint8_t* data;          // coded frame, header first
    int32_t buffer_size;    // for the caller; not read
    int32_t data_len;       // bytes at data, header included
    int32_t decode_action;  // out: always 2
    int32_t start_bit;      // out: always 160
    int32_t frame_kind;     // 0 I, 1 P, 2 B (from the container)
    int32_t b_frames;       // B frames between two reference frames: 0, 1 or 2
};

struct H26LOpenParam {
    int32_t symbol_mode;        // 0 UVLC (every element is read with UVLC)
    int32_t constrained_intra;  // keep per-macroblock intra flags
    int32_t file_format;        // must be 0
    int32_t partition_mode;     // must be 0
    int32_t ref_frames;         // frame stores = ref_frames + 1
    H26LMemPool* pool;
    H26LFrameParam* first_frame;  // picture size and header flags are read from it
};

struct H26LInputParam {
    int32_t width, height;  // not read
    H26LFrameParam frame;
};

// Planes of a handed-out picture: luma, Cr (second chroma plane), Cb (first).
struct H26LPicture {
    uint8_t* luma;
    uint8_t* cr;
    uint8_t* cb;
    uint8_t* unused;
};

struct H26LOutputParam {
    H26LPicture picture[3];  // [0] a frame; [1], [2] the first and second field
    int32_t luma_stride;     // width + 32
    int32_t chroma_stride;   // (width + 32) / 2
    int32_t picture_ready;   // 1 when this call hands out a picture
    int32_t field_pair;      // 1 when the picture is in slots 1 and 2
};

typedef struct H26LImageContext H26LImageContext;

enum {
    H26L_FRAME_HEADER_SIZE = 20,
    H26L_MAX_FRAME_BYTES = 2097152,  // the decoder's copy buffer
};

STROVIN_API H26LImageContext* H26L_Dec_Open(H26LOpenParam* param);
// 2 decoded; -1 decoding failed; -2 a null argument; -3 unsupported input form.
STROVIN_API int H26L_Dec_Start(H26LImageContext* handle, H26LInputParam* in, H26LOutputParam* out);
STROVIN_API void H26L_Dec_Close(H26LImageContext* handle);
STROVIN_API const char* H26L_Dec_lib_get_version(void);

}  // extern "C"
