#include "StreamRuv/FrameStatis.h"

#include "StreamRuv/MediaFrame.h"

namespace Velkor {
namespace StreamRuv {

void CFrameStatis::DoStatis(CMediaFrame& frame)
{
    DoStatis(frame.getPts(), frame.size(), unsigned(frame.getSequence()));
}

void CFrameStatis::restart(unsigned long long t)
{
    m_window_start = t;
    m_frame_count = 0;
    m_byte_count = 0;
}

void CFrameStatis::DoStatis(unsigned long long t, unsigned bytes, unsigned sequence)
{
    if (m_window_start == 0) {
        m_window_start = t;
        m_frame_count = 0;
    } else {
        ++m_frame_count;
    }
    m_byte_count += int32_t(bytes);
    if (t < m_window_start)
        restart(t);
    // A gap in the sequence means frames were lost: their time would not count.
    if (m_last_seq != 0 && sequence != m_last_seq + 1) {
        restart(t);
        m_last_seq = sequence;
        return;
    }
    const unsigned long long elapsed = t - m_window_start;
    if (elapsed >= 1000) {
        float rate = float(m_frame_count) * 1000.0f / float(elapsed);
        m_bit_rate = float(double(m_byte_count) * 8000.0 / double(elapsed));
        restart(t);
        const int32_t whole = int32_t(rate);
        if (whole != 0) {
            // The fraction the last window dropped is carried into this one.
            if (m_whole_rate != 0)
                rate = rate + m_carry * rate / float(m_whole_rate);
            m_whole_rate = int32_t(rate);
            m_carry = rate - float(m_whole_rate);
        } else {
            rate = rate + 1;
        }
        m_frame_rate = rate;
    }
    m_last_seq = sequence;
}

} // namespace StreamRuv
} // namespace Velkor
