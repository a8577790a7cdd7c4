#pragma once
// A session frame as the adaptation engine sees it: its extension head
// followed by its data, read through one position.

#include "NetAutoAdaptor/NAATypes.h"
#include "StreamRuv/MediaFrame.h"

namespace Velkor {
namespace StreamRuv {

class CNAAMediaFrameImpl : public NetAutoAdaptor::IMediaFrame {
public:
    explicit CNAAMediaFrameImpl(const CMediaFrame& frame);

    const uint8_t* buffer() override;
    int length() override { return headLength() + static_cast<int>(m_frame.size()); }
    void setLevel(int level) override { m_frame.setLevel(level); }
    void setSequence(int sequence) override { m_frame.setSequence(sequence); }
    void setChannel(int channel) override { m_frame.setChannel(channel); }
    void setStreamType(int type) override { m_streamType = type; }
    void setUtc(uint64_t utc) override { m_frame.setUtc(static_cast<double>(utc)); }
    void setPts(uint64_t pts) override { m_pts = pts; }
    int getLevel() override { return m_frame.getLevel(); }
    int getSequence() override { return m_frame.getSequence(); }
    int getChannel() override { return m_frame.getChannel(); }
    int getStreamType() override { return m_streamType; }
    uint64_t getUtc() override { return static_cast<uint64_t>(m_frame.getUtc()); }
    uint64_t getPts() override { return m_pts; }
    // Moves the read position by n, never past the end or before the start.
    int seek(int n) override;
    bool valid() override { return m_frame.valid(); }

    void setType(int type) { m_frame.setType(type); }
    CMediaFrame* getMediaFrame() { return &m_frame; }
    // Bytes left in the current part: the head while the position is in it.
    int getBufferLeftlen();

private:
    int headLength() const { return m_head.valid() ? static_cast<int>(m_head.size()) : 0; }

    CMediaFrame m_frame;
    Stream::CMediaFrame m_head;
    int m_streamType = 0;
    int m_pos = 0;
    uint64_t m_pts = 0;
};

} // namespace StreamRuv
} // namespace Velkor
