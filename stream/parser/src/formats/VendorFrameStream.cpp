/*
 * Holds the steps the vendor formats share: checking that a frame is followed by a border word,
 * finding a new end for a damaged one, and filling in video frames. The codec is chosen once, by a
 * format's header or by the probe in ParseVideo, and m_es and m_encodeMode then serve the later
 * frames.
 */
#include "VendorFrameStreams.h"

#include "../LogicData.h"
#include "../SPConvert.h"

namespace Velkor {
namespace StreamParser {

void CVendorFrameStream::FrameVerify(CLogicData* window, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX&)
{
    const int64_t after = static_cast<int64_t>(start) + frame.frameDataLen;
    // With fewer than four bytes after it, the frame is accepted unchecked rather than held back.
    if (after + 4 > window->Size())
        return;
    if (!IsBorderID(static_cast<int>(VendorFrame::WordAt(window, after))))
        VendorFrame::MarkDamaged(frame);
}

bool CVendorFrameStream::GetActualFrameLength(CLogicData* window, int start, SP_FRAME_INFO& frame)
{
    if (CStreamParseBase::GetActualFrameLength(window, start, frame))
        return true;
    const int64_t held = VendorFrame::Available(window, start);
    if (held <= VendorFrame::kMaxFrame)
        return false;
    frame.frameDataLen = static_cast<uint32_t>(held);
    return true;
}

void CVendorFrameStream::ChooseCodec(int encodeMode)
{
    // Mode 2 selects H.264; other values select MPEG-4.
    m_es = CreateESParser(encodeMode == 2 ? ES_ENCODE_H264 : ES_ENCODE_MPEG4);
    m_encodeMode = encodeMode;
}

void CVendorFrameStream::ParseVideo(SP_FRAME_INFO& frame)
{
    frame.frameType = SP_FRAME_TYPE_VIDEO;
    frame.deinterlace = 2;
    frame.frameSeq = static_cast<int32_t>(++m_videoSeq);
    // If the probe recognises nothing, the frame keeps only its type, number and mode, and the
    // next one is probed again.
    if (!m_es) {
        switch (CESParser::GetESType(frame.frameBody, frame.frameBodyLen)) {
        case ES_TYPE_H264: ChooseCodec(2); break;
        case ES_TYPE_MPEG4: ChooseCodec(1); break;
        default: break;
        }
    }
    frame.encodeType = m_encodeMode;
    if (!m_es)
        return;
    // The MPEG-4 reader stops at the picture header: the picture's own
    // coding type gives the sub-type.
    if (m_es->GetEncodeType() == ES_ENCODE_MPEG4) {
        const int subType = m_es->GetFrameSubType(frame.frameBody, frame.frameBodyLen);
        if (subType > 0)
            frame.frameSubType = 1;
    }
    m_es->Parse(frame.frameBody, frame.frameBodyLen, frame);
    frame.encodeType = m_encodeMode;
}

} // namespace StreamParser
} // namespace Velkor
