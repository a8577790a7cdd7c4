#pragma once
// Aligned memory and the pooled, reference-counted picture buffers every part
// of the SVAC decoder allocates through.
#include <cstddef>
#include <cstdint>

constexpr int SVAC_MEM_ALIGN = 32;
constexpr size_t kSvacMaxAlloc = 0x7FFFFFDF;

void* QX_SVACDEC_svac_malloc(size_t size);
void* QX_SVACDEC_svac_mallocz(size_t size);
void* QX_SVACDEC_svac_calloc(size_t count, size_t size);
void* QX_SVACDEC_svac_realloc(void* block, size_t size);
void* QX_SVACDEC_svac_fast_realloc(void* block, unsigned int* capacity, size_t size);
void QX_SVACDEC_svac_free(void* block);
void QX_SVACDEC_svac_freep(void* block_pointer);

struct SvacFramePool;

struct SvacFrame {
    uint8_t* plane[3];
    int32_t stride[3];
    int32_t planes, width, height, frame_format;
    int32_t refcount;
    SvacFramePool* pool;
    SvacFrame* next;
};

// A zero-filled pool is valid and empty. Free buffers are reused first in,
// first out while the requested geometry stays the same.
struct SvacFramePool {
    int32_t width, height, frame_format;
    SvacFrame* head;
    SvacFrame* tail;
};

// 1, 2, 3: 8-bit luma only, 4:2:0, 4:2:2; plus 100 for 16-bit samples.
int svac_frame_format(int chroma_format, int luma_depth_minus8);

void QX_SVACDEC_frame_pool_init(SvacFramePool* pool, int width, int height, int format);
void QX_SVACDEC_frame_pool_uninit(SvacFramePool* pool);
SvacFrame* QX_SVACDEC_frame_get(SvacFramePool* pool, int width, int height, int format);
void QX_SVACDEC_frame_put(SvacFrame** slot);
void QX_SVACDEC_frame_ref(SvacFrame** slot, SvacFrame* picture);
void QX_SVACDEC_frame_move_ref(SvacFrame** destination, SvacFrame** source);

// Prints "<condition> failed at <file>:<line>." as the decoder's consistency checks do.
void svac_report_check(const char* condition, const char* file, int line);
