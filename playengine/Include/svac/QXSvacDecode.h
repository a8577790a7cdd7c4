#pragma once
// The SVAC decoder adapter: feeds the decoder one NAL unit at a time, keeps
// the picture of the chosen layer, copies it into the pool frame and passes
// the decoder's extension information to the decode-info callback.
#include "DecoderRecords.h"
#include "svac/SvacDecoder.h"

namespace qxplay {

class CQXSvacDecode : public IVideoDecode, public IDecodeGetFrame {
public:
    ~CQXSvacDecode() override;

    int SetInt32(int code, int value) override;
    int SetBuffer(int code, const void* data, int length) override;
    int SetCallBack(int code, void* callback, void* user) override;
    int Open(DEC_OPEN_PARAM* param) override;
    int Decode(__SF_FRAME_INFO* frame, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out) override;
    int Close() override;
    int QueryInterface(IVideoDecode_IID id, void** out) override;
    int DecodeGetFrame(DEC_OUTPUT_PARAM* out, int reserved) override;

    int SetKey(const unsigned char* key, int length);

    // One unit at `data`: its start (start code included), type and length;
    // false when there is no start code.
    static bool nal_get_unit(const uint8_t* data, int length, const uint8_t** unit, int* type, int* unitLength);

private:
    void* m_hDecoder = nullptr;
    int m_nSvacFrame = 0;
    ISFDecInfoCallback* m_pDecInfoCallback = nullptr;
};

}  // namespace qxplay
