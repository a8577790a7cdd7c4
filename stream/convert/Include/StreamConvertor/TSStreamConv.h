#pragma once
// Frames to an MPEG transport stream (target types 0 and 15); sound other
// than AAC and MPEG audio becomes AAC. The header, with the time-stamp base
// when one was set, goes out with the first frame.

#include "StreamConvertor/StreamConv.h"

namespace Velkor {
namespace StreamConvertor {

class CTSStreamConv : public CStreamConvBase {
public:
    explicit CTSStreamConv(int targetType);
    int StreamConv(void* buffer, int& length, SP_FRAME_INFO* frame) override;
    int TypeID() override { return 0; }
    // `value` 0: `context` is the stream route; 1: a file path.
    int CreateContxt(void* context, int value) override;
    // "timestamp_base": the 90 kHz time stamp the stream starts from; 0 for
    // that name, -1 for any other.
    int SetParam(const char* name, long long value);
    // The time-stamp base, -1 when never set.
    long long GetParam(const char* name) const;

private:
    int ConvertAudio(const SP_FRAME_INFO& frame);

    bool m_headerWritten = false;
    bool m_baseSet = false;
    long long m_timestampBase = 0;
};

} // namespace StreamConvertor
} // namespace Velkor
