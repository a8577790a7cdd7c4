/*
 * Takes input along two paths. Live windows are held back until PreParse finds a stream start,
 * then go to m_ps together with the user's callback. Single chunks go through Demultiplex into
 * m_demux, and its frames come to OutputFrame to be copied, numbered and delivered. Those copies
 * live in m_copies, which a ParseData call with valid arguments clears, so a delivered pointer
 * lasts until the next such call.
 */
#include "HikPsStream.h"

#include "../LogicData.h"
#include "../SPErrors.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

CHikPsStream::CHikPsStream()
{
    m_demux.InitDemux();
    m_demux.SetOutput(this);
}

int CHikPsStream::PreParse(CLogicData* window)
{
    if (m_started)
        return 1;
    // Preset to ones so that neither pattern can match before four bytes are in, which keeps i - 3
    // at zero or above.
    uint32_t value = 0xFFFFFFFF;
    const int size = window->Size();
    for (int i = 0; i < size; ++i) {
        value = (value << 8) | window->GetByte(i);
        if (value == 0x000001BA) {
            m_started = true;
            return 1;
        }
        if (value == 0x494D4B48) { // "IMKH"
            // A media header cut by the push border is not waited for.
            const unsigned char* header = window->GetData(i - 3, 40);
            if (header)
                m_ps.SetHIKMediaInfo(header);
            m_demux.SetDemuxPara(header);
            m_started = true;
            return 1;
        }
    }
    return 0;
}

int CHikPsStream::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    m_copies.Clear();
    if (!PreParse(window)) {
        window->ConsumeAll();
        return SP_ERR_NULL_PARAM;
    }
    m_frameCallback = callback;
    m_ps.ParseData(window, callback);
    return SP_OK;
}

int CHikPsStream::Demultiplex(SP_FRAME_INFO* frame)
{
    // Kept because OutputFrame reports this chunk, not the frame cut from it, to the index
    // callback.
    m_chunk = *frame;
    m_demux.InputData(1, frame->frameData, static_cast<int>(frame->frameDataLen));
    return SP_OK;
}

int CHikPsStream::ParseData(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, IIndexCallBack* callback)
{
    if (!index || !frame || !frame->frameData)
        return SP_ERR_NULL_PARAM;
    m_copies.Clear();
    m_indexCallback = callback;
    m_frameCallback = nullptr;
    m_index = *index;
    return Demultiplex(frame);
}

int CHikPsStream::ParseData(SP_FRAME_INFO* frame, IFrameCallBack* callback)
{
    if (!frame || !frame->frameData)
        return SP_ERR_NULL_PARAM;
    m_copies.Clear();
    m_frameCallback = callback;
    m_indexCallback = nullptr;
    return Demultiplex(frame);
}

int CHikPsStream::OutputFrame(SP_FRAME_INFO* frame)
{
    unsigned char* copy = m_copies.InsertBuffer(frame->frameData, frame->frameDataLen);
    if (frame->frameType == SP_FRAME_TYPE_VIDEO)
        frame->frameSeq = static_cast<int32_t>(m_videoSeq++);
    else if (frame->frameType == SP_FRAME_TYPE_AUDIO)
        frame->frameSeq = static_cast<int32_t>(m_audioSeq++);
    if (copy) {
        frame->frameData = copy;
        frame->frameBody = copy;
    }
    if (m_frameCallback)
        m_frameCallback->OnFrame(frame, nullptr);
    if (m_indexCallback) {
        // Must come after the frame callback, since it replaces the copy's pointer and length with
        // the chunk's.
        frame->frameData = m_chunk.frameData;
        frame->frameDataLen = m_chunk.frameDataLen;
        // A fresh copy for each frame, so a change made by the callback does not reach the next
        // frame of the same chunk.
        SP_INDEX_INFO index = m_index;
        m_indexCallback->OnIndex(&index, frame, nullptr);
    }
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
