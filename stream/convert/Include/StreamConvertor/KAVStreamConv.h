#pragma once
// Frames to QXAV frames, into a file (11) or to a stream callback (12), and
// to RTP packets (2); both take every audio codec as it is.

#include "StreamConvertor/ContainerStreamConv.h"

namespace Velkor {
namespace StreamConvertor {

class CKAVStreamConv : public CContainerStreamConv {
public:
    explicit CKAVStreamConv(int targetType);
    // Every frame with its times, sequence and the maker's extra fields.
    int StreamConv(void* buffer, int& length, SP_FRAME_INFO* frame) override;
};

class CRtpStreamConv : public CStreamConvBase {
public:
    CRtpStreamConv();
    int StreamConv(void* buffer, int& length, SP_FRAME_INFO* frame) override;
    int TypeID() override { return 2; }
    // `context`: the stream route.
    int CreateContxt(void* context, int value) override;
    int EndInput() override { return 0; }
    // The packer's parameters, through the writer interface.
    int SetParam(SGRtpPackageParam* param);
    int GetParam(SGRtpPackageParam* param);
};

// Seconds since 1970 of a frame's local calendar time; 0 before 2000 and
// for an all-zero date in 2000.
uint32_t FrameUtcTime(const SP_TIME& time);

} // namespace StreamConvertor
} // namespace Velkor
