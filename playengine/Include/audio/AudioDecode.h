#pragma once
// The audio decode stage: one compressed audio frame per call into 16-bit or
// 8-bit PCM, through the adapter of the frame's encode type.
#include <memory>

#include "DecoderRecords.h"
#include "FrameInfo.h"

namespace qxplay {

class CAudioDecode {
public:
    CAudioDecode() = default;
    virtual ~CAudioDecode();
    CAudioDecode(const CAudioDecode&) = delete;
    CAudioDecode& operator=(const CAudioDecode&) = delete;

    // 0 decoded (nPCMLen bytes at pPCM); -2 the adapter failed the frame; -1
    // for a null argument, no adapter for the encode type, or an exception.
    int Decode(__SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* out);
    int Close();

    static constexpr unsigned kPCMBufferBytes = 524288;
    static constexpr unsigned kAdvertisedBytes = 65536;

private:
    int CreateDecode(int encodeType);
    void DestroyDecode();

    int m_nEncodeType = -1;
    ISFAudioDecode* m_pDecode = nullptr;
    std::unique_ptr<unsigned char[]> m_pPCMBuf;
};

}  // namespace qxplay
