// What the play graph does for the file source: its frames take the common
// frame path; its index and file events become the port's file-stage
// callbacks.
#include "Logger.h"
#include "play/EngineThread.h"
#include "play/PlayGraph.h"

namespace qxplay {

int CPlayGraph::onFileFrame(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* entry, int mode)
{
    // A frame read in the direction the graph has since left is dropped here, before it can be
    // recorded, decoded or queued.
    if (entry == nullptr || direction != m_nFileDirection) return 0;
    EnginePortScope scope(m_nPort);
    return DealFrame(direction, entry, mode);
}

int CPlayGraph::onFileData(unsigned char* data, unsigned int len)
{
    // Only open type 0 takes the bytes as they were read; types 1 and 2 are written from
    // DecodeVideo and DecodeAudio instead.
    if (data != nullptr && m_recorder.GetOpenType() == 0) m_recorder.Write(data, len);
    return 0;
}

int CPlayGraph::OnCutRecordProgress(int percent)
{
    EnginePortScope scope(m_nPort);
    return m_callBackManager.OnCutRecordProgress(percent);
}

int CPlayGraph::OnFileSeek()
{
    // Queue, sound and sequence check are reset together: what they hold belongs to the position
    // before the seek.
    m_playMethod.Clear();
    m_audioRender.Clean();
    m_checkFrame.Reset();
    return 1;
}

int CPlayGraph::OnIndexFinished(int result)
{
    EnginePortScope scope(m_nPort);
    m_callBackManager.OnFileRefCallBackFunc(result);
    // Progress is reported as complete whatever the result was; the result itself goes out in the
    // callback before.
    m_callBackManager.OnFileIndexProgressCallBack(1.0f);
    return 1;
}

int CPlayGraph::OnFileTime(unsigned int begin, unsigned int end)
{
    EnginePortScope scope(m_nPort);
    return m_callBackManager.OnFileTimeDoneCallBack(begin, end);
}

int CPlayGraph::OnFileIndexProgress(float progress)
{
    EnginePortScope scope(m_nPort);
    return m_callBackManager.OnFileIndexProgressCallBack(progress);
}

int CPlayGraph::OnIndexInfo(__SF_AVINDEX_INFO* entry, int last)
{
    if (entry == nullptr) return 0;
    EnginePortScope scope(m_nPort);
    const __SF_FRAME_INFO& f = entry->stFrameInfo;
    const bool video = f.nFrameType == SF_FRAME_TYPE_VIDEO;
    if (video) {
        // Only video entries move this time. The callback gets the member's own address, so the
        // next video entry overwrites what it points to.
        m_lastIndexTime.nYear = f.nYear;
        m_lastIndexTime.nMonth = f.nMonth;
        m_lastIndexTime.nDay = f.nDay;
        m_lastIndexTime.nHour = f.nHour;
        m_lastIndexTime.nMinute = f.nMinute;
        m_lastIndexTime.nSecond = f.nSecond;
        m_lastIndexTime.nMilliSecond = f.nMilliSecond;
        m_callBackManager.OnAnalyzePositionCallback(&m_lastIndexTime);
    }
    // Entries of other types are passed on too, so the last mark arrives even when the final entry
    // is not video.
    FeedMotionDetect(*entry, last != 0, video);
    return video ? 1 : 0;
}

}  // namespace qxplay
