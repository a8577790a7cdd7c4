#pragma once
// H.264 through the platform's hardware decoder: Annex B frames become
// length-prefixed samples, the parameter sets become the decoder's avcC record,
// and pictures are handed out in the decoder's own pixel buffers.
#include <deque>
#include <vector>

#include "DecoderRecords.h"
#include "SFPlatform.h"
#include "vda/VideoDecodeAcceleration.h"

namespace qxplay {

class CH264MACHWDecode : public IVideoDecode, public IReleaseBuffer {
public:
    enum { CONFIG_BYTES = 1024, CONV_BUF_BYTES = 1048576 };

    CH264MACHWDecode() = default;
    ~CH264MACHWDecode() override;
    int Open(DEC_OPEN_PARAM* param) override;
    int Decode(__SF_FRAME_INFO* frame, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out) override;
    int Close() override;
    int QueryInterface(IVideoDecode_IID id, void** out) override;
    int ReleaseBuffer(DEC_OUTPUT_PARAM* picture) override;

    static bool IsSupportMACHW();
    // Gives back a pixel buffer whose decoder is gone.
    static void ReleaseSurface(void* surface);

private:
    static void OnDecoderOutput(void* refCon, void* frameInfo, OSStatus status, uint32_t flags,
                                CVPixelBufferRef buffer);
    bool Parse();
    int GenExtraData(uint8_t* record);
    int InitDecoder(const uint8_t* record, int length);
    void UninitDecoder();
    int DoDecode(DEC_OUTPUT_PARAM* out, DEC_REF_FRAME* ref);
    void ExtractImageBuffer(CVPixelBufferRef buffer, DEC_OUTPUT_PARAM* out);
    bool AppendSample(const uint8_t* unit, int startCodeLen, int length);

    const uint8_t* m_pCursor = nullptr;
    std::vector<uint8_t> m_pConvBuf;  // the length-prefixed sample, made on first need
    int m_nRemain = 0;
    const uint8_t* m_pSPS = nullptr;
    int m_nSPSLen = 0;
    std::deque<const uint8_t*> m_qPPS;
    std::deque<int> m_qPPSLen;
    int m_nSampleLen = 0;
    CSFMutex m_mutex;
    std::deque<CVPixelBufferRef> m_qOutput;
    int m_nWidth = 0;
    int m_nHeight = 0;
    uint8_t m_aConfig[CONFIG_BYTES] = {};
    int m_nConfigLen = 0;
    VDADecoder m_hDecoder = nullptr;
};

}  // namespace qxplay
