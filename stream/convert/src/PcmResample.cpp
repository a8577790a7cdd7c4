/*
 * Turns decoded audio frames into 16-bit PCM at a fixed output rate. Init creates the resampler
 * state, SetFormat sets rates and channel count, and Encode then runs each frame through decode,
 * channel change and resampling. The decoder is picked by the first frame and kept until Close,
 * which also frees the resampler state.
 */
#include "StreamConvertor/PcmResample.h"

#include "StreamConvertor/ConvertTools.h"

namespace Velkor {
namespace StreamConvertor {

CPcmResample::CPcmResample()
{
    m_work.Init(WORK_BUFFER_SIZE);
}

int CPcmResample::Init()
{
    if (m_initialised)
        return -1;
    m_initialised = true;
    return Resample_init(m_state);
}

int CPcmResample::SetFormat(const Pcm_Format* format)
{
    if (!m_initialised || !format)
        return -1;
    m_format = *format;
    const Resample_Format resample = {format->inputRate, format->outputRate, SampleStep(format->bits, format->channels)};
    return Resample_setFormat(m_state, &resample);
}

int CPcmResample::InitDecoder(const SP_FRAME_INFO* frame)
{
    if (!frame)
        return -1;
    switch (frame->encodeType) {
    case 7: case 16: m_decoder.reset(new CPCMDecode()); return 0;
    case 14: case 22: m_decoder.reset(new CG711Decode()); return 0;
    default: return -1;
    }
}

int CPcmResample::Encode(const SP_FRAME_INFO* frame, unsigned char* out, int& length)
{
    const int room = length;
    // length is both the room in out and the result, so it is cleared once read and the early
    // failure returns report no bytes.
    length = 0;
    if (!m_initialised || !frame)
        return -1;
    if (!m_decoder && InitDecoder(frame) != 0)
        return -1;
    unsigned char* work = m_work.GetBuffer();
    if (!work)
        return -1;
    // Mono to stereo doubles the PCM: decode into the half that leaves room for it.
    const int growth = frame->channels == 1 && m_format.channels == 2 ? 2 : 1;
    int pcm = static_cast<int>(m_work.GetSize()) / growth;
    if (m_decoder->Decode(frame, work, pcm) < 0)
        pcm = 0;
    pcm = Pcm16ReChannel(reinterpret_cast<short*>(work), pcm, frame->channels, m_format.channels);
    if (pcm <= 0)
        return -1;
    const int step = m_format.channels * 2;
    const Pcm_Frame input = {work, frame->samplesPerSec, pcm, 16, step, m_format.channels};
    Pcm_Frame output = {out, m_format.outputRate, room, 16, step, m_format.channels};
    // The result is not passed on: when Resample refuses the input, as for a channel count other
    // than 1, output.length is 0 and the caller must look at length.
    Resample(m_state, &input, &output);
    length = output.length;
    return 0;
}

int CPcmResample::Close()
{
    m_decoder.reset();
    if (!m_initialised)
        return -1;
    m_initialised = false;
    const int result = Resample_deInit(m_state);
    m_state = nullptr;
    return result;
}

} // namespace StreamConvertor
} // namespace Velkor
