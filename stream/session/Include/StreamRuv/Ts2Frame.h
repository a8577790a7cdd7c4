#pragma once
// Reads an MPEG-2 transport stream packet by packet and rebuilds the frames
// of the first elementary stream of its program.

#include <cstdint>

namespace Velkor {
namespace StreamRuv {

struct TsDemuxState {
    int32_t programs = 0;
    int32_t streams = 0;
    uint32_t pmt_pid = 0;
    struct {
        int32_t type;
        uint32_t pid;
    } stream[2] = {};
    bool collect = false;
    bool new_frame = false;
    bool frame_started = false;
    int32_t program_index = 0;
    int32_t stream_index = -1;
    uint64_t last_pcr_ms = 0;
    // The H.264 frame being collected already holds a slice, so the next PES
    // start begins a new frame (kept up to date by the frame reader).
    bool frame_has_slice = false;
};

struct TsFrameState {
    unsigned char* buffer = nullptr;
    int32_t size = 0;
    int32_t packets = 0;
    int32_t bytes = 0;
    int32_t skip = 0;
};

int velkor_stmp_TsDemux(TsDemuxState* state, const unsigned char* packet, int len);
int velkor_stmp_TsDec(TsFrameState* frame, const unsigned char* packet, int len);

class CTs2Frame {
public:
    CTs2Frame() = default;
    ~CTs2Frame();
    CTs2Frame(const CTs2Frame&) = delete;
    CTs2Frame& operator=(const CTs2Frame&) = delete;

    int PutPacket(const unsigned char* packet, int len, bool last);
    int GetFrameLen() const { return m_frame.bytes; }
    int GetFrame(unsigned char* dst) const;
    unsigned long long GetFramePts() const { return m_frame_pts; }
    int GetFrameType() const { return m_frame_type; }
    int GetVideoWidth() const { return m_width; }
    int GetVideoHeight() const { return m_height; }
    int GetVideoEncodeType() const { return m_video_encode_type; }
    int GetCodecType() const { return m_codec_type; }
    void Clean();

    enum { kBufferSize = 524288 };

private:
    int parseFrameInfo();
    void noteSlices(int from);

    TsDemuxState m_demux;
    TsFrameState m_frame;
    unsigned long long m_frame_pts = 0;
    int m_video_encode_type = 0;
    int m_frame_type = 0;
    uint16_t m_width = 0;
    uint16_t m_height = 0;
    int m_codec_type = 1;
};

} // namespace StreamRuv
} // namespace Velkor
