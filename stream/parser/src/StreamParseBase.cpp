#include "StreamParseBase.h"

#include "SPErrors.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

void CStreamParseBase::DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    if (m_callback)
        m_callback->OnFrame(frame, ext);
}

void CStreamParseBase::SetActualFrameLength(int start, int /*window*/, int position, SP_FRAME_INFO& frame)
{
    frame.frameDataLen = static_cast<uint32_t>(position - start - 3);
}

void CStreamParseBase::DeliverRange(CLogicData* window, int start, int end, uint32_t status)
{
    if (end <= start)
        return;
    SP_FRAME_INFO frame;
    SP_FRAME_INFO_EX ext;
    std::memset(&frame, 0, sizeof(frame));
    std::memset(&ext, 0, sizeof(ext));
    frame.frameDataLen = static_cast<uint32_t>(end - start);
    frame.frameBodyLen = frame.frameDataLen;
    if (!BuildFrame(window, start, frame, ext))
        return;
    frame.frameStatus = status;
    window->SetKeyPos(start, start);
    DoCallBack(&frame, nullptr);
}

bool CStreamParseBase::GetActualFrameLength(CLogicData* data, int start, SP_FRAME_INFO& frame)
{
    const int size = data->Size();
    // The search for the next marker reads the frame's own bytes only: when
    // an earlier push stopped it for want of bytes, it goes on from there with
    // the marker bytes read in front of that point, so a frame pushed in
    // small pieces is read once and not again from its start on every piece.
    const int64_t origin = data->StreamOffset(start);
    int p = start + 4;
    uint32_t value = 0xFFFFFFFF;
    if (m_border.origin == origin && m_border.clears == data->Clears() && m_border.at >= 4 &&
        m_border.at <= static_cast<int64_t>(size) - start) {
        p = start + static_cast<int>(m_border.at);
        value = m_border.value;
    }
    for (; p < size; ++p) {
        value = (value << 8) | data->GetByte(p);
        if (IsBorderID(static_cast<int>(value))) {
            m_border.origin = -1;
            SetActualFrameLength(start, static_cast<int>(value), p, frame);
            return true;
        }
    }
    m_border.origin = origin;
    m_border.clears = data->Clears();
    m_border.at = static_cast<int64_t>(p) - start;
    m_border.value = value;
    return false;
}

int CStreamParseBase::TakeFrame(CLogicData* window, int start, int size)
{
    SP_FRAME_INFO frame;
    SP_FRAME_INFO_EX ext;
    std::memset(&frame, 0, sizeof(frame));
    std::memset(&ext, 0, sizeof(ext));
    if (!BuildFrame(window, start, frame, ext))
        return -1;
    if (frame.frameStatus == SP_FRAME_STATUS_OK)
        FrameVerify(window, start, frame, ext);
    if (frame.frameStatus == SP_FRAME_STATUS_BORDER) {
        if (!GetActualFrameLength(window, start, frame))
            return -1;
        unsigned char* p = window->GetData(start, static_cast<int>(frame.frameDataLen));
        frame.frameData = p;
        frame.frameBody = p;
    }
    // A frame that claims more than the window holds is cut at its end.
    if (static_cast<int64_t>(start) + frame.frameDataLen > size)
        frame.frameDataLen = static_cast<uint32_t>(size - start);
    // The scan always moves on by at least the marker, but the frame keeps
    // its own length: a short or empty frame need not begin at the marker
    // (a wrapper's payload sits behind its header), so stretching it to the
    // marker's size could reach past the data.
    const int64_t step = frame.frameDataLen < 4 ? 4 : frame.frameDataLen;
    const int64_t bodyOffset = (frame.frameBody && frame.frameData) ? frame.frameBody - frame.frameData : 0;
    window->SetKeyPos(start + bodyOffset, start);
    DoCallBack(&frame, &ext);
    // Both stay within the window: the marker itself was found inside it.
    return static_cast<int>(start + step);
}

int CStreamParseBase::ParseData(CLogicData* window, IFrameCallBack* callback)
{
    if (!window || !callback)
        return SP_ERR_NULL_PARAM;
    m_callback = callback;
    DoInit();

    const int size = window->Size();
    if (size < 4) {
        // Too little to hold a marker: keep it for the next push rather than
        // dropping it, and tell the caller as before.
        OnOneParseOver();
        if (size > 0)
            window->SetCurParseIndex(0);
        return SP_ERR_NULL_PARAM;
    }

    int consumedEnd = 0; // end of the last delivered frame
    if (MarkersAreStartCodes()) {
        for (int start = window->FindStartCode(0); start >= 0; start = window->FindStartCode(start)) {
            if (!CheckFrameID(static_cast<int>(0x100u | window->GetByte(start + 3)))) {
                ++start;
                continue;
            }
            const int end = TakeFrame(window, start, size);
            if (end < 0) {
                OnOneParseOver();
                return window->SetCurParseIndex(start);
            }
            start = consumedEnd = end;
        }
    } else {
        uint32_t value = 0xFFFFFFFF;
        for (int i = 0; i < size; ++i) {
            value = (value << 8) | window->GetByte(i);
            if (!CheckFrameID(static_cast<int>(value)))
                continue;
            const int start = i - 3;
            if (start < 0)
                continue;
            const int end = TakeFrame(window, start, size);
            if (end < 0) {
                OnOneParseOver();
                return window->SetCurParseIndex(start);
            }
            i = end - 1;
            consumedEnd = end;
            value = 0xFFFFFFFF;
        }
    }
    OnOneParseOver();
    // The last four bytes are kept so that a marker cut by the push border is
    // found next time, but never bytes of a frame already delivered: scanning
    // them again would deliver them twice.
    int keepFrom = size - 4;
    if (keepFrom < consumedEnd)
        keepFrom = consumedEnd;
    if (keepFrom >= size) {
        window->ConsumeAll();
        return SP_OK;
    }
    return window->SetCurParseIndex(keepFrom);
}

} // namespace StreamParser
} // namespace Velkor
