#include "WavPacket.h"

#include "ByteCursor.h"

namespace Velkor {
namespace StreamPackage {

namespace {
const uint32_t kEncodeAlaw = 14;
const uint32_t kEncodePcm16 = 16;
const uint32_t kHeaderSize = 44;
} // namespace

CWavPacket::CWavPacket(unsigned int type, const SGCreateParam* param) : CPackage(type, param) {}

// 16-bit mono PCM at 8,000 Hz, or 8-bit A-law at 8,000 Hz once A-law frames
// were taken: declaring PCM over A-law bytes would play them as noise.
void CWavPacket::EmitHeader()
{
    const bool alaw = m_encodeType == kEncodeAlaw;
    const uint16_t bits = alaw ? 8 : 16;
    CByteCursor out(m_header, sizeof(m_header));
    out.Put(reinterpret_cast<const unsigned char*>("RIFF"), 4);
    out.Le32(m_total - 8);
    out.Put(reinterpret_cast<const unsigned char*>("WAVEfmt "), 8);
    out.Le32(16);
    out.Le16(alaw ? 6 : 1);
    out.Le16(1);
    out.Le32(8000);
    out.Le32(8000 * bits / 8);
    out.Le16(bits / 8);
    out.Le16(bits);
    out.Put(reinterpret_cast<const unsigned char*>("data"), 4);
    out.Le32(m_total - kHeaderSize);
    Output(m_header, kHeaderSize, SG_SEEK_SET, 0);
}

int CWavPacket::CreateHeader(SGHeaderInfo*, unsigned int)
{
    m_total = 0;
    EmitHeader();
    m_total += kHeaderSize;
    m_headerWritten = true;
    return 0;
}

int CWavPacket::InputData(SGFrameInfo* frame, unsigned int)
{
    if (!frame || !frame->pData || frame->nDataLen == 0 || !m_headerWritten || frame->nFrameType != SG_FRAME_AUDIO)
        return SG_ERR_REFUSED;
    if (frame->nEncodeType != kEncodeAlaw && frame->nEncodeType != kEncodePcm16)
        return SG_NOT_CARRIED;
    if (m_firstFrame) {
        // The first frame fixes the declared format and is not written.
        m_firstFrame = false;
        m_encodeType = frame->nEncodeType;
        EmitHeader();
        return 0;
    }
    if (frame->nEncodeType != m_encodeType)
        return SG_NOT_CARRIED; // one format per file
    if (uint64_t(m_total) + frame->nDataLen > UINT32_MAX)
        return SG_ERR_REFUSED; // the header's sizes are 32-bit: the file is full
    Output(frame->pData, frame->nDataLen, SG_SEEK_SET, m_total);
    m_total += frame->nDataLen;
    return 0;
}

int CWavPacket::CreateTailer(SGTailerInfo*, unsigned int)
{
    if (!m_headerWritten)
        return SG_ERR_REFUSED;
    EmitHeader();
    return 0;
}

} // namespace StreamPackage
} // namespace Velkor
