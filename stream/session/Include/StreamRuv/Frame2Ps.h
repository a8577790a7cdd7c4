#pragma once
// Wraps each elementary-stream frame into an MPEG-2 program stream: pack
// header, system header, program stream map and PES packets. Every part is
// one pack for the reader of the output.

#include "StreamRuv/Frame2Rtp.h"

#include <cstdint>

namespace Velkor {
namespace StreamRuv {

struct PsStreamParam {
    int32_t code;  // container code: below 6 video, else audio
};

struct PsParams {
    int32_t programs = 1;
    int32_t streams = 2;
    int32_t mux_rate = 0;
    PsStreamParam stream[2] = {{1}, {6}};
};

typedef void (*PsSegmentCallback)(const unsigned char* segment, int length, void* user);

struct PsInput {
    int32_t reserved0 = 0;
    int32_t stream_index = 0;
    const unsigned char* data = nullptr;
    int32_t length = 0;
    int32_t reserved1 = 0;
    uint64_t clock = 0;  // pts x 90
    int32_t max_pes = 8000;
    PsSegmentCallback segment = nullptr;
    void* user = nullptr;
};

// Writes the program stream of one frame; the bytes written, or -1.
int velkor_stmp_PsStream(const PsInput* input, unsigned char* out, int out_size, const PsParams* params);

class CFrame2Ps : public CFrame2Rtp {
public:
    CFrame2Ps();
    ~CFrame2Ps() override;

    int PutFrame(unsigned char* frame, int len, int enc_type, unsigned long long pts, int frame_kind) override;
    int GetPackCount() const override { return m_segments; }
    int GetPackLen() const override;
    int GetPack(unsigned char* dst) override;
    int NextPack() override;
    int GetTotalLen() const override;

    int SetPackParams(int video_code, int audio_code, int max_pes, int bit_rate);
    void alloc_ps_buffer(int size);

    enum { kBufferSize = 524288, kMaxSegments = 528 };

private:
    static void noteSegment(const unsigned char* segment, int length, void* user);

    unsigned char* m_buffer = nullptr;
    int m_buffer_size = 0;
    int32_t m_max_pes = 8000;
    int32_t m_total = 0;
    int32_t m_segments = 0;
    int32_t m_segment_len[kMaxSegments] = {0};
    int32_t m_read_index = 0;
    int32_t m_read_offset = 0;
    PsParams m_params;
};

} // namespace StreamRuv
} // namespace Velkor
