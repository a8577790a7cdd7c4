#pragma once
// G.711 and 16-bit PCM audio resampled to another rate and re-encoded: to
// G.711 A-law (CAudioToG711A) or to MPEG audio layer II (CAudioToMpeg2).

#include "StreamConvertor/Mp2Encoder.h"
#include "StreamConvertor/Resample.h"

#include <memory>

namespace Velkor {
namespace StreamConvertor {

// The resampler and the work block the two converters share: a decode area,
// a resample (or accumulation) area and an output area of 131,072 bytes each.
class CAudioRateConvert {
public:
    enum { AREA_SIZE = 131072, BLOCK_SIZE = 3 * AREA_SIZE };

    virtual ~CAudioRateConvert() { Release(); }
    CAudioRateConvert(const CAudioRateConvert&) = delete;
    CAudioRateConvert& operator=(const CAudioRateConvert&) = delete;

protected:
    CAudioRateConvert() = default;
    // Makes the resampler (a failure leaves none) and the block.
    void MakeResamplerAndBlock();
    // Stores the source and target and sets the resampler: 0 or -1.
    int SetAttributes(int encodeType, int sampleRate, int bits, int channels, int targetRate);
    // The frame as 16-bit PCM in the decode area: its length, or -1.
    int DecodeInput(const unsigned char* input, int length);
    // Resamples the decode area's `pcm` bytes to `out` of `room` bytes: the length, or -1.
    int ResampleTo(int pcm, unsigned char* out, int room);
    void Release();

    unsigned char* DecodeArea() const { return m_block.get(); }
    unsigned char* MiddleArea() const { return m_block ? m_block.get() + AREA_SIZE : nullptr; }
    unsigned char* OutputArea() const { return m_block ? m_block.get() + 2 * AREA_SIZE : nullptr; }

    Resample_State* m_resampler = nullptr;
    int m_encodeType = 0;
    int m_sampleRate = 0;
    int m_bits = 0;
    int m_channels = 0;
    int m_targetRate = 0;
    std::unique_ptr<unsigned char[]> m_block;
};

class CAudioToG711A : public CAudioRateConvert {
public:
    ~CAudioToG711A() override { Uninit(); }
    int Init();
    // 1, or -1 without a resampler or when it refuses the rates.
    int SetResampleAttr(int encodeType, int sampleRate, int bits, int channels, int targetRate);
    // G.711 A-law at the target rate in `output` (the converter's area): g711a_Encode's answer, or -1.
    int Convert(const unsigned char* input, int length, unsigned char*& output, int& outputLength);
    int Uninit();
};

class CAudioToMpeg2 : public CAudioRateConvert {
public:
    ~CAudioToMpeg2() override { Uninit(); }
    int Init();
    int SetResampleAttr(int encodeType, int sampleRate, int bits, int channels, int targetRate);
    // The layer II frames completed by this input (more than a whole frame of
    // PCM must wait before one is encoded): 1, or -1. MPEG audio layer II
    // input comes back as it is, with -1.
    int Convert(const unsigned char* input, int length, unsigned char*& output, int& outputLength);
    // One encoder call on a PCM block: 1 or -1; `outputLength` brings the room.
    int PcmToMpeg2(const unsigned char* pcm, int length, unsigned char* output, int& outputLength);
    int Uninit();

private:
    MP2L2Encoder* m_encoder = nullptr;
    int m_fill = 0;
};

} // namespace StreamConvertor
} // namespace Velkor
