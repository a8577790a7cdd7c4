/*
 * Declares two adapters that keep their settings until Open hands them to the decoder and own the
 * handle it returns until Close. Both can also be asked for pictures without new input, through
 * their second interface.
 */
#pragma once
// The H.264 and H.265 software decoder adapters: the front ends behind the
// engine's video decoder interface.
#include "DecoderRecords.h"
#include "decoders/H264Dec.h"
#include "decoders/HevcDec.h"

namespace qxplay {

class H264VideoDecoder : public IVideoDecode, public IDecodeGetFrame {
public:
    // Larger requests are lowered to this, not refused.
    enum { MAX_THREADS = 8 };
    ~H264VideoDecoder() override;
    int SetInt32(int code, int value) override;
    int Open(DEC_OPEN_PARAM* param) override;
    int Decode(__SF_FRAME_INFO* frame, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out) override;
    int Close() override;
    int QueryInterface(IVideoDecode_IID id, void** out) override;
    int DecodeGetFrame(DEC_OUTPUT_PARAM* out, int reserved) override;

    int ThreadNum() const { return m_nThreadNum; }

private:
    int SetThreadNum(int n);
    int SetDecodeStrategy(int s);

    // Null unless a decoder is open; Decode and Close then return -1.
    H264_DEC_HANDLE* m_hDecoder = nullptr;
    // 0 means not set, and Open turns it into 1.
    int m_nThreadNum = 0;
    int m_nDecodeStrategy = 0;
};

class H265VideoDecoder : public IVideoDecode, public IDecodeGetFrame {
public:
    // Half the H.264 limit, so a request for 8 threads gives 4 here.
    enum { MAX_THREADS = 4 };
    ~H265VideoDecoder() override;
    int SetInt32(int code, int value) override;
    int Open(DEC_OPEN_PARAM* param) override;
    int Decode(__SF_FRAME_INFO* frame, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out) override;
    int Close() override;
    int QueryInterface(IVideoDecode_IID id, void** out) override;
    int DecodeGetFrame(DEC_OUTPUT_PARAM* out, int reserved) override;

    int ThreadNum() const { return m_nThreadNum; }

private:
    HEVC_DEC_HANDLE* m_hDecoder = nullptr;
    int m_nThreadNum = 0;
};

}  // namespace qxplay
