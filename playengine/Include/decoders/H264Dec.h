#pragma once
// H.264 decoder front end: cuts Annex B input into pictures, queues them and
// decodes them into the play graph's pool frames.
//
// Threads: a handle is used by one thread at a time. Its calls may move
// between threads when the caller orders them (a lock held around each call,
// or a join), but H264_Dec_Close must never run beside an H264_Dec_Decode of
// the same handle: the close frees the handle, its picture queue and its
// decoder, which the decode is still using. Different handles are
// independent. The picture-queue calls below act on the queue they are given
// and take no lock: the same rule holds for a queue.
#include <cstdint>

#include "DecoderRecords.h"
#include "StrovinExport.h"

extern "C" {

struct H264_DEC_OPEN_PARAM {
    int32_t nThreadNum;   // clamped to 1..8
    int32_t nThreadType;  // not read
    int32_t nStrategy;    // bit 3: stop at the first bitstream error; bit 4: drop slices after a frame_num gap
    int32_t reserved0;
    int64_t reserved1;
};

struct H264_PIC_ELEM {
    uint8_t* pData;
    int32_t nLen;
    int32_t nStreamMode;
    DEC_REF_FRAME* pRef;
};

struct H264_PIC_NODE;
struct H264_PIC_QUEUE {
    H264_PIC_NODE* front;  // dummy head
    H264_PIC_NODE* rear;
};

typedef struct H264_DEC_HANDLE H264_DEC_HANDLE;

STROVIN_API int H264_Dec_Init(void);
STROVIN_API int H264_Dec_GetCPUCaps(void);
STROVIN_API H264_DEC_HANDLE* H264_Dec_Open(H264_DEC_OPEN_PARAM* param);
STROVIN_API int H264_Dec_Decode(H264_DEC_HANDLE* handle, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out);
STROVIN_API void H264_Dec_Close(H264_DEC_HANDLE* handle);
STROVIN_API void H264_Dec_DeInit(void);
STROVIN_API int H264_Dec_GetInfo(void* handle, int type, void* buffer);

// Picture queue. Allocation failures are reported (null / 0), never fatal.
STROVIN_API H264_PIC_NODE* InitQueue(H264_PIC_QUEUE* queue);
STROVIN_API int EnQueue(H264_PIC_QUEUE* queue, H264_PIC_ELEM elem);  // 1, or 0 when out of memory
STROVIN_API int QueueEmpty(H264_PIC_NODE* front, H264_PIC_NODE* rear);
STROVIN_API int QueueLength(H264_PIC_NODE* front, H264_PIC_NODE* rear);
STROVIN_API int GetHead(H264_PIC_NODE* front, H264_PIC_NODE* rear, H264_PIC_ELEM* elem);
STROVIN_API int DeQueue(H264_PIC_QUEUE* queue, H264_PIC_ELEM* elem);
STROVIN_API void DestoryQueue(H264_PIC_QUEUE* queue);
STROVIN_API H264_PIC_NODE* ClearQueue(H264_PIC_QUEUE* queue);
STROVIN_API int QueueTraverse(H264_PIC_NODE* front, H264_PIC_NODE* rear, int (*visit)(H264_PIC_ELEM, int));
STROVIN_API int print(H264_PIC_ELEM elem, int value);

}  // extern "C"
