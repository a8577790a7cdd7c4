#include "play/CheckFrame.h"

#include <cstdlib>

#include "Logger.h"

namespace qxplay {

namespace {
bool IsRefSubType(int s) { return s == 0 || s == 8 || s == 18 || s == 19; }
}

void CCheckFrame::Reset()
{
    m_nLastFrameSeq = -1;
    m_nIFrameIndex = -1;
    m_nSvcBaseSeq = -1;
    m_bLastIsRef = 0;
}

int CCheckFrame::CheckFrame(__SF_FRAME_INFO* frame, int update)
{
    if (frame == nullptr || frame->nFrameValid != 0) {
        QXPLAY_LOG(4, "CheckFrame Failed. nFrameID:%d, nFrameValid:%d", frame ? frame->nFrameID : -1,
                   frame ? frame->nFrameValid : -1);
        return -1;
    }
    if (frame->nFrameType != SF_FRAME_TYPE_VIDEO) return 1;
    int ret = IsSVC(frame) ? CheckSvc(frame) : CheckNormal(frame);
    if (ret == 1 && update) SetLastFrameSeq(frame, false);
    return ret;
}

int CCheckFrame::CheckNormal(__SF_FRAME_INFO* frame)
{
    if (CJudgeFrame::IsKeyFrame(frame)) {
        m_nIFrameIndex = frame->nFrameID;
        return 1;
    }
    if (m_nIFrameIndex == -1) return -1;
    if (frame->nFrameSubType == 19) {
        if (frame->nRefFrameID == 0 || frame->nRefFrameID == m_nIFrameIndex) return 1;
        QXPLAY_LOG(4, "CheckFrame Failed. nRefFrameID:%d, m_nIFrameIndex:%d", frame->nRefFrameID, m_nIFrameIndex.load());
        return -1;
    }
    if (frame->nFrameID == m_nLastFrameSeq + 1) return 1;
    QXPLAY_LOG(4, "CheckFrame Failed. nFrameID:%d, nLastFrameSeq:%d", frame->nFrameID, m_nLastFrameSeq.load());
    return -1;
}

int CCheckFrame::CheckSvc(__SF_FRAME_INFO* frame)
{
    const unsigned levels = frame->nSvcAllLevels;
    const unsigned window = 1u << (levels - 1);
    const unsigned id = static_cast<unsigned>(frame->nFrameID);
    const unsigned last = static_cast<unsigned>(m_nLastFrameSeq);
    const unsigned base = static_cast<unsigned>(m_nSvcBaseSeq);
    if (CJudgeFrame::IsKeyFrame(frame)) m_nIFrameIndex = frame->nFrameID;
    if (m_nIFrameIndex == -1) return -1;
    if (frame->nSvcLevelOrder == 0) {
        m_nSvcBaseSeq = frame->nFrameID;
        if (m_nLastFrameSeq != -1 && frame->nFrameSubType == 1 && id - last > window) {
            m_nIFrameIndex = -1;
            return -1;
        }
        return 1;
    }
    if (id - base >= window) {
        m_nIFrameIndex = -1;
        return -1;
    }
    if (levels == 3) {
        if (id - last >= 2 && id - base == 3) {
            m_nLastFrameSeq = frame->nFrameID;
            return -1;
        }
        return 1;
    }
    if (levels == 4) {
        if (frame->nFrameID <= m_nLastFrameSeq && frame->nFrameSubType != 0) return -1;
        if (id - last >= 2 && (id - base == 3 || id - base == 7)) {
            m_nLastFrameSeq = frame->nFrameID;
            return -1;
        }
        if (id - last >= 2 && id - base >= 5 && last - base != 4) {
            m_nLastFrameSeq = m_nSvcBaseSeq + 7;
            return -1;
        }
    }
    return 1;
}

int CCheckFrame::CalcDeltaFrameSeq(__SF_FRAME_INFO* frame)
{
    if (frame == nullptr || m_nLastFrameSeq == -1) return 1;
    if (m_bLastIsRef && (CJudgeFrame::IsKeyFrame(frame) || frame->nFrameSubType == 19)) {
        long long d = std::llabs(static_cast<long long>(frame->nFrameID) - m_nLastFrameSeq);
        return d >= 1 && d < 8LL * frame->nFrameRate ? static_cast<int>(d) : 1;
    }
    if (IsSVC(frame)) {
        const unsigned window = 1u << (frame->nSvcAllLevels - 1);
        const unsigned id = static_cast<unsigned>(frame->nFrameID);
        if (id - static_cast<unsigned>(m_nSvcBaseSeq) >= window || id - static_cast<unsigned>(m_nLastFrameSeq) > window)
            return 1;
        return frame->nFrameID > m_nLastFrameSeq ? frame->nFrameID - m_nLastFrameSeq : 1;
    }
    return 1;
}

void CCheckFrame::SetLastFrameSeq(__SF_FRAME_INFO* frame, bool clearRef)
{
    if (frame == nullptr) return;
    m_nLastFrameSeq = frame->nFrameID;
    m_bLastIsRef = clearRef ? 0 : (IsRefSubType(frame->nFrameSubType) ? 1 : 0);
}

}  // namespace qxplay
