/*
 * Remembers the last video key frame's record and copies its stream-wide fields into the records
 * that follow.
 */
#include "FrameHelper.h"

namespace Velkor {
namespace StreamParser {

void CFrameHelper::fillPFrameByKeyFrameInfo(SP_FRAME_INFO& frame, bool rateFloor)
{
    if (frame.frameType == SP_FRAME_TYPE_VIDEO && frame.frameSubType == 0) {
        // The floor is applied before the copy, so later frames inherit the 25 as well.
        if (rateFloor && frame.frameRate <= 0)
            frame.frameRate = 25;
        m_keyFrame = frame;
        return;
    }
    frame.encodeType = m_keyFrame.encodeType;
    frame.frameRate = m_keyFrame.frameRate;
    frame.width = m_keyFrame.width;
    frame.height = m_keyFrame.height;
    frame.deinterlace = m_keyFrame.deinterlace;
    frame.mediaFlag = m_keyFrame.mediaFlag;
}

} // namespace StreamParser
} // namespace Velkor
