#pragma once
// Wraps each elementary-stream frame into 188-byte MPEG-2 transport packets,
// with PAT and PMT before the first frame, every tenth counted frame and
// every H.264 key frame. The output is read in packs of several packets.

#include "StreamRuv/Frame2Rtp.h"

#include <cstdint>

namespace Velkor {
namespace StreamRuv {

struct TsStreamParam {
    int32_t code;  // container code: below 6 video, else audio
    int32_t reserved;
    int32_t cc;    // continuity counter
};

struct TsParams {
    int32_t programs = 1;
    int32_t table_cc = 0;
    int32_t streams = 0;
    int32_t pcr_index = -1;
    int32_t reserved[2] = {0, 0};
    TsStreamParam stream[2] = {{1, 0, 0}, {6, 0, 0}};
};

struct TsInput {
    int32_t program = 0;
    int32_t stream_index = 0;
    const unsigned char* data = nullptr;
    int32_t length = 0;
    int32_t write_tables = 0;
    uint64_t clock = 0;  // pts x 90
};

// Writes the transport packets of one frame (tables first when asked); the
// bytes written, or -1. Advances the continuity counters in params.
int velkor_stmp_TsStream(const TsInput* input, unsigned char* out, int out_size, TsParams* params);

class CFrame2Ts : public CFrame2Rtp {
public:
    CFrame2Ts();
    ~CFrame2Ts() override;

    int PutFrame(unsigned char* frame, int len, int enc_type, unsigned long long pts, int frame_kind) override;
    int GetPackCount() const override;
    int GetPackLen() const override;
    int GetPack(unsigned char* dst) override;
    int NextPack() override;
    int GetTotalLen() const override { return m_length - m_read_offset; }

    int SetPackParams(int video_code, int audio_code, int packs);
    void alloc_ts_buffer(int size);
    unsigned char* GetBuffHead() { return m_buffer; }

    enum { kBufferSize = 524288 };

private:
    unsigned char* m_buffer = nullptr;
    int m_buffer_size = 0;
    int32_t m_packs = 7;
    int32_t m_frame_counter = 0;
    int32_t m_length = 0;
    int32_t m_read_offset = 0;
    bool m_audio_only = false;
    TsParams m_params;
};

} // namespace StreamRuv
} // namespace Velkor
