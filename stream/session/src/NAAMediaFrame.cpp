#include "NAAMediaFrame.h"

namespace Velkor {
namespace StreamRuv {

CNAAMediaFrameImpl::CNAAMediaFrameImpl(const CMediaFrame& frame) : m_frame(frame), m_head(frame.getExtHead()) {}

const uint8_t* CNAAMediaFrameImpl::buffer()
{
    const int head = headLength();
    if (m_pos < head)
        return m_head.getBuffer() + m_pos;
    return m_frame.getBuffer() + (m_pos - head);
}

int CNAAMediaFrameImpl::seek(int n)
{
    const long pos = static_cast<long>(m_pos) + n;
    m_pos = pos < 0 ? 0 : pos > length() ? length() : static_cast<int>(pos);
    return m_pos;
}

int CNAAMediaFrameImpl::getBufferLeftlen()
{
    const int head = headLength();
    return m_pos < head ? head - m_pos : length() - m_pos;
}

} // namespace StreamRuv
} // namespace Velkor
