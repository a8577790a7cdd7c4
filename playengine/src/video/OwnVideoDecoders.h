#pragma once
// Adapters that put the engine's own MJPEG and MPEG-4 part 2 decoders behind
// the video decoder interface.
#include "DecoderRecords.h"
#include "decoders/MjpegDec.h"

namespace qxplay {

class MjpegDecode : public IVideoDecode {
public:
    ~MjpegDecode() override;
    int Open(DEC_OPEN_PARAM* param) override;
    int Decode(__SF_FRAME_INFO* frame, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out) override;
    int Close() override;

private:
    MJPEG_DEC_STATE* m_hDecoder = nullptr;
};

class Mpeg4Decoder : public IVideoDecode {
public:
    ~Mpeg4Decoder() override;
    int Open(DEC_OPEN_PARAM* param) override;
    int Decode(__SF_FRAME_INFO* frame, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out) override;
    int Close() override;

private:
    void* m_hDecoder = nullptr;
};

}  // namespace qxplay
