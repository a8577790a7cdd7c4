/*
 * Cuts the samples of a WAVE stream into numbered audio frames as bytes are pushed in. Input is
 * kept whole until the format fields and then the data chunk's header can be read; from there each
 * push is cut into frames of m_frameSize bytes. m_cut counts the bytes handed out across pushes
 * and ends the cutting at m_dataSize.
 */
#include "WavStream.h"

#include "../SPConvert.h"
#include "../SPErrors.h"
#include "../es/ESParser.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

// Reads at fixed offsets, from the chunk size at 16 to the bits per sample at 34, so the window
// must still begin at the stream's first byte.
bool CWavStream::PrevParse(CLogicData* window)
{
    const unsigned char* p = window->GetData(16, 20);
    if (window->Size() < 36 || !p)
        return false;
    m_format.chunkSize = ReadLE32(p);
    m_format.formatTag = ReadLE16(p + 4);
    m_format.channels = ReadLE16(p + 6);
    m_format.sampleRate = ReadLE32(p + 8);
    m_format.byteRate = ReadLE32(p + 12);
    m_format.blockAlign = ReadLE16(p + 16);
    m_format.bitsPerSample = ReadLE16(p + 18);
    // IMA ADPCM is cut block by block; a block align of 0 keeps the default.
    if (m_format.formatTag == 17 && static_cast<int16_t>(m_format.blockAlign) > 0)
        m_frameSize = static_cast<uint32_t>(static_cast<int16_t>(m_format.blockAlign));
    return true;
}

// A match is seen on its last byte: a tag at 36 matches at i = 39 and gives 36.
int CWavStream::SearchToDataBlock(CLogicData* window)
{
    uint32_t word = 0xFFFFFFFF;
    const int size = window->Size();
    for (int i = 0; i < size; ++i) {
        word = (word << 8) | window->GetByte(i);
        if (word == 0x64617461u && i >= 3) // "data"
            return i - 3;
    }
    return -1;
}

int CWavStream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    if (!m_headerRead) {
        if (!PrevParse(window))
            return window->KeepFrom(0);
        m_headerRead = true;
    }
    if (!m_dataFound) {
        const int tag = SearchToDataBlock(window);
        if (tag < 0)
            return window->KeepFrom(0);
        const unsigned char* head = window->GetData(tag, 8);
        if (!head) {
            // The chunk header is cut by the push border: keep it.
            window->KeepFrom(0);
            return SP_ERR_INDEX_RANGE;
        }
        m_dataStart = tag + 8;
        m_dataSize = ReadLE32(head + 4);
        m_dataFound = true;
    }
    const int rc = NormalParse(window, callback);
    // m_dataStart is an offset in the window that held the chunk header; in later windows the
    // samples start at 0.
    m_startAtData = false;
    return rc;
}

int CWavStream::NormalParse(CLogicData* window, IFrameCallBack* callback)
{
    int position = m_startAtData ? m_dataStart : 0;
    const int size = window->Size();
    while (position < size) {
        SP_FRAME_INFO frame;
        SP_FRAME_INFO_EX ext;
        std::memset(&frame, 0, sizeof(frame));
        std::memset(&ext, 0, sizeof(ext));
        if (!BuildFrame(window, position, frame, ext)) {
            // Bytes after the end of the data chunk are dropped.
            if (m_cut >= m_dataSize)
                break;
            return window->KeepFrom(position);
        }
        window->SetKeyPos(position, position);
        callback->OnFrame(&frame, nullptr);
        position += static_cast<int>(frame.frameDataLen);
    }
    window->ConsumeAll();
    return SP_OK;
}

bool CWavStream::BuildFrame(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    // With 10000 data bytes and a frame size of 4096 the frames are 4096, 4096 and 1808 bytes
    // long. m_cut and the frame number move once the bytes are at hand, so a refused frame is cut
    // the same way on the next push.
    uint32_t n = m_dataSize - m_cut;
    if (n > m_frameSize)
        n = m_frameSize;
    if (n == 0)
        return false;
    unsigned char* p = window->GetData(start, static_cast<int>(n));
    if (!p)
        return false;
    frame.frameBodyLen = frame.frameDataLen = n;
    FillAudioInfo(frame);
    frame.frameSeq = ++m_frameCounter;
    frame.frameBody = frame.frameData = p;
    m_cut += n;
    return true;
}

void CWavStream::FillAudioInfo(SP_FRAME_INFO& frame)
{
    frame.frameType = SP_FRAME_TYPE_AUDIO;
    frame.streamType = 17;
    if (m_format.formatTag == 17)
        frame.encodeType = 9;
    else if (m_format.formatTag == 1)
        frame.encodeType = 16;
    frame.channels = static_cast<int16_t>(m_format.channels);
    frame.samplesPerSec = ClampRate(m_format.sampleRate);
    // Depths other than 8 and 16 are reported as 16, for example the 4 bits of ADPCM.
    frame.bitsPerSample = m_format.bitsPerSample == 8 || m_format.bitsPerSample == 16 ? m_format.bitsPerSample : 16;
}

} // namespace StreamParser
} // namespace Velkor
