/*
 * Drives the H.264 and H.265 decoders through the function tables g_h264 and g_h265. Thread count
 * and strategy are only stored when set and reach a decoder in Open, so they have to be set before
 * it. Decode feeds compressed data, DecodeGetFrame asks for a picture without feeding any, and
 * callers reach the latter through QueryInterface. Exceptions from the decoders end here as a log
 * line or an error code.
 */
#include "SoftwareVideoDecoders.h"

#include "CodecBinding.h"
#include "Logger.h"

namespace qxplay {

namespace {

// A thread count outside 0..limit: negative is refused, above the limit is capped.
int ClampThreads(int n, int limit, int* stored)
{
    // A refused value leaves the stored count as it was. With a limit of 8, 12 is stored as 8; 0
    // is accepted and becomes 1 in Open.
    if (n < 0) return -1;
    *stored = n > limit ? limit : n;
    return 1;
}

}  // namespace

H264VideoDecoder::~H264VideoDecoder()
{
    if (m_hDecoder) Close();
}

int H264VideoDecoder::SetThreadNum(int n)
{
    return ClampThreads(n, MAX_THREADS, &m_nThreadNum);
}

int H264VideoDecoder::SetDecodeStrategy(int s)
{
    // An open decoder does not notice the change; the next Open passes it on.
    m_nDecodeStrategy = s;
    return 1;
}

int H264VideoDecoder::SetInt32(int code, int value)
{
    if (code == DEC_OPT_STRATEGY) return SetDecodeStrategy(value);
    if (code == DEC_OPT_THREAD_NUM) return SetThreadNum(value);
    return 0;
}

int H264VideoDecoder::Open(DEC_OPEN_PARAM*)
{
    if (LoadH264Library() < 0) {
        QXPLAY_LOG(2, "load h264 dll failed.");
        return -1;
    }
    if (g_h264.s_fH264Open == nullptr) return -1;
    if (m_nThreadNum == 0) m_nThreadNum = 1;
    H264_DEC_OPEN_PARAM param{};
    param.nThreadNum = m_nThreadNum;
    param.nThreadType = 1;
    param.nStrategy = m_nDecodeStrategy;
    QXPLAY_LOG(5, "h264 open thread num:%d, strategy:%d", m_nThreadNum, m_nDecodeStrategy);
    try {
        m_hDecoder = g_h264.s_fH264Open(&param);
    } catch (...) {
        m_hDecoder = nullptr;
    }
    return m_hDecoder ? 1 : -1;
}

int H264VideoDecoder::Decode(__SF_FRAME_INFO*, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (g_h264.s_fH264Decode == nullptr || m_hDecoder == nullptr || in == nullptr || out == nullptr) return -1;
    try {
        int ret = g_h264.s_fH264Decode(m_hDecoder, in, out);
        // A positive result below nLen counts the bytes used. With nLen 1000 and a result of 400,
        // the second call gets the 600 bytes from offset 400, and its result alone is returned.
        // The caller's record stays unchanged, and there is no third call.
        if (ret > 0 && ret < in->nLen && out->nIsUseful == 0) {
            // Part of the input is left: decode it once more from where it stopped.
            DEC_INPUT_PARAM rest = *in;
            rest.pData += ret;
            rest.nLen -= ret;
            ret = g_h264.s_fH264Decode(m_hDecoder, &rest, out);
        }
        return ret;
    } catch (...) {
        QXPLAY_LOG(2, "h264 decoding exception.");
        return -1;
    }
}

int H264VideoDecoder::DecodeGetFrame(DEC_OUTPUT_PARAM* out, int)
{
    if (g_h264.s_fH264Decode == nullptr || m_hDecoder == nullptr || out == nullptr) return -1;
    try {
        // A null input asks for a picture the decoder still holds. Without one the result is -1,
        // so callers know when to stop asking.
        const int ret = g_h264.s_fH264Decode(m_hDecoder, nullptr, out);
        return out->nIsUseful == 1 ? ret : -1;
    } catch (...) {
        QXPLAY_LOG(2, "h264 decoding exception.");
        return -1;
    }
}

int H264VideoDecoder::Close()
{
    if (g_h264.s_fH264Close == nullptr || m_hDecoder == nullptr) return -1;
    try {
        g_h264.s_fH264Close(m_hDecoder);
    } catch (...) {
        QXPLAY_LOG(2, "h264 decode close handle exception.");
    }
    m_hDecoder = nullptr;
    return 1;
}

int H264VideoDecoder::QueryInterface(IVideoDecode_IID id, void** out)
{
    // The cast matters: with two base classes the IDecodeGetFrame part has its own address, and a
    // plain this in a void pointer would call through the wrong table. For other ids *out is
    // untouched, so callers must set it to null first; the return value is 0 either way.
    if (id == IID_DecodeGetFrame && out != nullptr) *out = static_cast<IDecodeGetFrame*>(this);
    return 0;
}

H265VideoDecoder::~H265VideoDecoder()
{
    if (m_hDecoder) Close();
}

int H265VideoDecoder::SetInt32(int code, int value)
{
    // The thread count is the one setting taken here; a strategy is answered with 0.
    if (code == DEC_OPT_THREAD_NUM) return ClampThreads(value, MAX_THREADS, &m_nThreadNum);
    return 0;
}

int H265VideoDecoder::Open(DEC_OPEN_PARAM*)
{
    if (LoadH265Library() < 0) {
        QXPLAY_LOG(2, "load h265 dll failed.");
        return -1;
    }
    if (m_nThreadNum == 0) m_nThreadNum = 1;
    HEVC_DEC_OPEN_PARAM param{};
    param.nThreadNum = m_nThreadNum;
    param.nThreadType = 1;
    param.nDecodeChecksum = 0;
    param.nTemporalLayer = 7;
    QXPLAY_LOG(5, "h265 open thread num:%d", m_nThreadNum);
    try {
        m_hDecoder = g_h265.s_fH265Open(&param);
    } catch (...) {
        m_hDecoder = nullptr;
    }
    return m_hDecoder ? 1 : -1;
}

int H265VideoDecoder::Decode(__SF_FRAME_INFO*, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (g_h265.s_fH265Decode == nullptr || m_hDecoder == nullptr || in == nullptr || out == nullptr) return -1;
    // Only the frame, the data and its length are passed on; the other fields, nStreamMode among
    // them, reach the decoder as zero.
    DEC_INPUT_PARAM passed{};
    passed.pRef = in->pRef;
    passed.pData = in->pData;
    passed.nLen = in->nLen;
    try {
        return g_h265.s_fH265Decode(m_hDecoder, &passed, out);
    } catch (...) {
        QXPLAY_LOG(2, "h265 decoding exception.");
        return -1;
    }
}

int H265VideoDecoder::DecodeGetFrame(DEC_OUTPUT_PARAM* out, int)
{
    if (g_h265.s_fH265Decode == nullptr || m_hDecoder == nullptr || out == nullptr) return -1;
    DEC_INPUT_PARAM drain{};
    try {
        // A zeroed record, with no data and no length, stands for no more input. Success is 0
        // whether or not a picture came out, so the caller has to look at out->nIsUseful, which
        // the H.264 adapter checks itself.
        return g_h265.s_fH265Decode(m_hDecoder, &drain, out) < 0 ? -1 : 0;
    } catch (...) {
        QXPLAY_LOG(2, "h265 decoding exception.");
        return -1;
    }
}

int H265VideoDecoder::Close()
{
    if (g_h265.s_fH265Close == nullptr || m_hDecoder == nullptr) return -1;
    try {
        g_h265.s_fH265Close(m_hDecoder);
    } catch (...) {
        QXPLAY_LOG(2, "h265 decode close handle exception.");
    }
    // Cleared even after an exception, so a handle is closed once at most.
    m_hDecoder = nullptr;
    return 1;
}

int H265VideoDecoder::QueryInterface(IVideoDecode_IID id, void** out)
{
    if (id == IID_DecodeGetFrame && out != nullptr) *out = static_cast<IDecodeGetFrame*>(this);
    return 0;
}

}  // namespace qxplay
