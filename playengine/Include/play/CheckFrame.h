#pragma once
// The sequence checker: a dependent frame is decoded only when the frames it
// builds on were decoded before it.
#include <atomic>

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

    // Checked on the frame thread and set afresh by a start on the caller's,
    // which does not wait for a frame a stop left being decoded.
    std::atomic<int> m_nLastFrameSeq;
    std::atomic<int> m_nIFrameIndex;
    std::atomic<int> m_nSvcBaseSeq;
    std::atomic<int> m_bLastIsRef;
};

}  // namespace qxplay
