#pragma once
// What the RTP and TS stream decoders share: the frame information of a
// decoded frame, and the output frame itself, raw or wrapped as a QXAV frame.

#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/QXFrame.h"

#include <ctime>

namespace Velkor {
namespace StreamRuv {

struct DecodedInfo {
    int type = 0;
    unsigned long long pts = 0;
    unsigned long long utc = 0;  // seconds since 1970
    int sequence = 0;
    int channel = 0;
};

inline unsigned long long nowSeconds() { return (unsigned long long)std::time(nullptr); }

inline bool isKeyFrameType(int type) { return type == 'I' || type == 'J' || type == 1; }
inline bool isVideoFrameType(int type)
{
    return type == 'B' || type == 'I' || type == 'J' || type == 'P' || type == 1 || type == 2;
}

void writeInfo(CMediaFrame& frame, const DecodedInfo& info);

// A raw frame of len bytes filled by read(dst), or an empty frame.
template <class Read>
CMediaFrame makeRawFrame(int len, const DecodedInfo& info, Read read)
{
    CMediaFrame frame(unsigned(len), CMediaFrame::memPacket);
    if (!frame.valid() || !frame.resize(unsigned(len)))
        return CMediaFrame();
    read(frame.getBuffer());
    writeInfo(frame, info);
    return frame;
}

// The frame wrapped by the builder, which the caller has filled but for its
// length; the payload is read to just after the header.
template <class Read>
CMediaFrame makeQxavFrame(CQXFrame& builder, int len, const DecodedInfo& info, Read read)
{
    int headerLen = 0;
    const int total = builder.SetLength(len, headerLen);
    if (total <= 0 || headerLen < 0 || headerLen + len > total)
        return CMediaFrame();
    CMediaFrame frame(unsigned(total), CMediaFrame::memPacket);
    if (!frame.valid() || !frame.resize(unsigned(total)))
        return CMediaFrame();
    frame.setNewFormat(0);
    writeInfo(frame, info);
    read(frame.getBuffer() + headerLen);
    if (builder.Make(frame.getBuffer(), total) < 0)
        return CMediaFrame();
    return frame;
}

} // namespace StreamRuv
} // namespace Velkor
