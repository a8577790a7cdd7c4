#pragma once
// A running frame-rate and bit-rate meter over windows of about a second,
// fed with every frame a stream encoder or decoder hands on.

#include <cstdint>

namespace Velkor {
namespace StreamRuv {

class CMediaFrame;

class CFrameStatis {
public:
    void DoStatis(CMediaFrame& frame);
    // The window logic on its own: t in milliseconds.
    void DoStatis(unsigned long long t, unsigned bytes, unsigned sequence);

    float m_frame_rate = 0;
    float m_bit_rate = 0;
    uint64_t m_window_start = 0;
    int32_t m_frame_count = 0;
    int32_t m_byte_count = 0;
    uint32_t m_last_seq = 0;
    int32_t m_whole_rate = 0;
    float m_carry = 0;

private:
    void restart(unsigned long long t);
};

} // namespace StreamRuv
} // namespace Velkor
