/*
 * Forwards open, decode and close calls to the MJPEG and MPEG-4 decoders through the function
 * tables g_mjpeg and g_mpeg4. Open loads the library and obtains the handle that Decode needs, and
 * Close or the destructor gives it back. Exceptions thrown by a decoder are caught and logged
 * here, so callers see only return codes.
 */
#include "OwnVideoDecoders.h"

#include "CodecBinding.h"
#include "Logger.h"

namespace qxplay {

MjpegDecode::~MjpegDecode()
{
    if (m_hDecoder) Close();
}

int MjpegDecode::Open(DEC_OPEN_PARAM* param)
{
    if (LoadMjpegLibrary() < 0) return -1;
    try {
        m_hDecoder = g_mjpeg.s_fMjpegOpen(param);
    } catch (...) {
        QXPLAY_LOG(2, "mjpeg create handle exception.");
        m_hDecoder = nullptr;
    }
    return m_hDecoder ? 1 : -1;
}

int MjpegDecode::Decode(__SF_FRAME_INFO*, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    if (m_hDecoder == nullptr || in == nullptr || out == nullptr || in->pRef == nullptr) return -1;
    // Set before decoding, so the output names its pool frame even when the decoder fails.
    out->index = in->pRef->index;
    try {
        return g_mjpeg.s_fMjpegDecode(m_hDecoder, in, out);
    } catch (...) {
        QXPLAY_LOG(2, "mjpeg decoding exception.");
        return -1;
    }
}

int MjpegDecode::Close()
{
    if (m_hDecoder == nullptr) return -1;
    try {
        g_mjpeg.s_fMjpegClose(m_hDecoder);
    } catch (...) {
        QXPLAY_LOG(2, "mjpeg close handle exception.");
    }
    // Dropped even if the close threw, so the destructor does not close it again.
    m_hDecoder = nullptr;
    return 1;
}

Mpeg4Decoder::~Mpeg4Decoder()
{
    if (m_hDecoder) Close();
}

int Mpeg4Decoder::Open(DEC_OPEN_PARAM* param)
{
    if (LoadMpeg4Library() < 0) return -1;
    try {
        m_hDecoder = g_mpeg4.s_fMpeg4Open(param);
    } catch (...) {
        QXPLAY_LOG(2, "mpeg4 create handle exception.");
        m_hDecoder = nullptr;
    }
    return m_hDecoder ? 1 : -1;
}

int Mpeg4Decoder::Decode(__SF_FRAME_INFO*, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out)
{
    // Unlike the MJPEG adapter, this one accepts input without a pRef and leaves out->index to the
    // decoder.
    if (m_hDecoder == nullptr || in == nullptr || out == nullptr) return -1;
    try {
        return g_mpeg4.s_fMpeg4Decode(m_hDecoder, in, out);
    } catch (...) {
        QXPLAY_LOG(2, "mpeg4 decoding exception.");
        return -1;
    }
}

int Mpeg4Decoder::Close()
{
    if (m_hDecoder == nullptr) return -1;
    try {
        g_mpeg4.s_fMpeg4Close(m_hDecoder);
    } catch (...) {
        QXPLAY_LOG(2, "mpeg4 close decode handle exception.");
    }
    m_hDecoder = nullptr;
    return 1;
}

}  // namespace qxplay
