#pragma once
// Frames to the containers that go either to a stream callback (their
// stream target type) or to a position callback or their own file: AVI
// (13 file, 14 stream), ASF (7, 8), FLV (6, 9), QXAV (11, 12) and WAV (20,
// file only).

#include "StreamConvertor/StreamConv.h"

namespace Velkor {
namespace StreamConvertor {

class CContainerStreamConv : public CStreamConvBase {
public:
    // Stream target type: `context` is the stream route; file target type:
    // a path, or null for the position callback. Writes the header.
    int CreateContxt(void* context, int value) override;
    // Video through FillRecord and StampVideo; audio through ConvertAudio.
    int StreamConv(void* buffer, int& length, SP_FRAME_INFO* frame) override;

protected:
    // `streamTargetType` -1: the container has no stream form.
    CContainerStreamConv(int targetType, int streamTargetType, unsigned writerType);
    // Fields a container adds to a video record; false drops video.
    virtual bool StampVideo(const SP_FRAME_INFO&, SGFrameInfo&) { return true; }
    // 0, or the result for a frame the container refuses; by default the
    // sound passes as it came.
    virtual int ConvertAudio(const SP_FRAME_INFO& frame);
    // Feeds audio as it came, with its rate, bits and channels.
    void FeedPassed(const SP_FRAME_INFO& frame, void (*stamp)(const SP_FRAME_INFO&, SGFrameInfo&) = nullptr);

    bool m_streamTarget;
};

// Every codec passes.
class CAVIStreamConv : public CContainerStreamConv {
public:
    explicit CAVIStreamConv(int targetType);
};

// Time stamps travel with the frames; G.711, PCM and AAC pass, other sound
// becomes one-channel 16-bit PCM at 16,000 Hz.
class CASFStreamConv : public CContainerStreamConv {
public:
    explicit CASFStreamConv(int targetType);

protected:
    int ConvertAudio(const SP_FRAME_INFO& frame) override;
    bool StampVideo(const SP_FRAME_INFO& frame, SGFrameInfo& record) override;
};

// The FLV writer carries linear PCM only: PCM and G.711 become one-channel
// 16-bit PCM at the FLV rate that holds the source's; AAC passes.
class CFLVStreamConv : public CContainerStreamConv {
public:
    explicit CFLVStreamConv(int targetType);

protected:
    int ConvertAudio(const SP_FRAME_INFO& frame) override;
};

// Sound only: PCM and G.711 become one-channel 16-bit PCM at 8,000 Hz.
class CWAVStreamConv : public CContainerStreamConv {
public:
    CWAVStreamConv();

protected:
    bool StampVideo(const SP_FRAME_INFO&, SGFrameInfo&) override { return false; }
    int ConvertAudio(const SP_FRAME_INFO& frame) override;
};

} // namespace StreamConvertor
} // namespace Velkor
