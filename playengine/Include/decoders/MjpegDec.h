#pragma once
// The engine's own Motion JPEG decoder (baseline sequential Huffman JPEG, 8-bit
// samples, 4:4:4, 4:2:2 or 4:2:0, restart intervals). MJPEG_Dec_* decodes into
// the play graph's pool frames, JPEG_Dec_* into the caller's planes, and
// JPEG_Parser_* only reads the picture size. Results: a positive byte count of
// the image on success, -1 on failure.
#include <cstdint>

#include "DecoderRecords.h"
#include "StrovinExport.h"

extern "C" {

typedef struct MJPEG_DEC_STATE MJPEG_DEC_STATE;

struct JPEG_DEC_INPUT {
    uint8_t* pData;
    int32_t nLen;
    int32_t reserved;
    int32_t nOutputFormat;  // 1: 4:2:0 planes; 2: full chroma; 3: luma only
};

struct JPEG_DEC_OUTPUT {
    uint8_t* pY;  // the caller's planes (input)
    uint8_t* pU;
    uint8_t* pV;
    int32_t nWidth;
    int32_t nHeight;
    int32_t nStrideY;
    int32_t nStrideU;
    int32_t nStrideV;
    int32_t nIsUseful;
};

struct JPEG_PARSER_SIZE {
    int32_t nWidth;
    int32_t nHeight;
};

STROVIN_API void MJPEG_Dec_Init(void);
STROVIN_API void MJPEG_Dec_DeInit(void);
STROVIN_API MJPEG_DEC_STATE* MJPEG_Dec_Open(DEC_OPEN_PARAM* unused);
STROVIN_API int MJPEG_Dec_Decode(MJPEG_DEC_STATE* state, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out);
STROVIN_API void MJPEG_Dec_Close(MJPEG_DEC_STATE* state);

STROVIN_API void JPEG_Dec_Init(void);
STROVIN_API void JPEG_Dec_DeInit(void);
STROVIN_API MJPEG_DEC_STATE* JPEG_Dec_Open(void);
STROVIN_API int JPEG_Dec_Decode(MJPEG_DEC_STATE* state, JPEG_DEC_INPUT* in, JPEG_DEC_OUTPUT* out);
STROVIN_API void JPEG_Dec_Close(MJPEG_DEC_STATE* state);

STROVIN_API MJPEG_DEC_STATE* JPEG_Parser_Open(void);
STROVIN_API int JPEG_Parser_Start(MJPEG_DEC_STATE* state, JPEG_DEC_INPUT* in, JPEG_PARSER_SIZE* size);
STROVIN_API void JPEG_Parser_Close(MJPEG_DEC_STATE* state);

}  // extern "C"
