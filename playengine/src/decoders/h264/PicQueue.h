#pragma once
// Node layout of the H.264 picture queue. A node owns a padded, reference-counted
// copy of its picture so that the decoder can take the bytes without copying.
#include "decoders/H264Dec.h"

extern "C" {
#include <libavutil/buffer.h>
}

struct H264_PIC_NODE {
    H264_PIC_ELEM elem;
    H264_PIC_NODE* next;
    AVBufferRef* copy;
};
