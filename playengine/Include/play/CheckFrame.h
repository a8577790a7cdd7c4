#pragma once
// The sequence checker: a dependent frame is decoded only when the frames it
// builds on were decoded before it.
#include "FrameInfo.h"

namespace qxplay {

class CCheckFrame {
public:
    CCheckFrame() { Reset(); }
    void Reset();
    // 1 accept, -1 reject; an accepted frame becomes the last one when update is set.
    int CheckFrame(__SF_FRAME_INFO* frame, int update);
    // Frame intervals this frame stands for (at least 1).
    int CalcDeltaFrameSeq(__SF_FRAME_INFO* frame);
    void SetLastFrameSeq(__SF_FRAME_INFO* frame, bool clearRef);
    int getLastFrameSeq() const { return m_nLastFrameSeq; }
    int getIFrameIndex() const { return m_nIFrameIndex; }

    static bool IsSVC(const __SF_FRAME_INFO* frame)
    {
        return frame && frame->nSvcAllLevels > 1 && frame->nStreamType == 13;
    }

private:
    int CheckNormal(__SF_FRAME_INFO* frame);
    int CheckSvc(__SF_FRAME_INFO* frame);

    int m_nLastFrameSeq;
    int m_nIFrameIndex;
    int m_nSvcBaseSeq;
    int m_bLastIsRef;
};

}  // namespace qxplay
