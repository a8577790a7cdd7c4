// The play graph's structure and lifecycle, and its play control.
#include "play/PlayGraph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "Logger.h"

namespace qxplay {

CPlayGraph::CPlayGraph(int port)
    : m_fileSource(this, this),
      m_netSource(static_cast<unsigned int>(port), this),
      m_playMethod(port, this),
      m_nPort(port),
      m_callBackManager(port),
      m_ivsDrawer(port)
{
    std::memset(m_frameInfoTable, 0, sizeof m_frameInfoTable);
    m_callBackManager.SetIvsDrawer(&m_ivsDrawer);
    m_videoRender.SetVideoRenderCallback(&m_callBackManager, 0);
    m_videoRender.SetInterface(&m_videoDecode);
    m_videoDecode.SetInterface(static_cast<IGetRefFrame*>(&m_playMethod));
    m_videoDecode.SetInterface(static_cast<ISFDecInfoCallback*>(&m_callBackManager));
}

CPlayGraph::~CPlayGraph()
{
    // The frame thread and the play timer call into this graph: both stop
    // before anything they use goes away.
    if (m_playMethod.IsStarted()) m_playMethod.Stop();
    m_playMethod.DropDrained();
    m_playMethod.WaitIdle();
    // A motion search's walk uses the search's decoder, which goes first.
    m_fileSource.StopIndexTraverse();
    m_fileSource.CloseStream();
    m_netSource.CloseStream();
    m_pThirdDecrypt.reset();
    m_videoRender.Close();
    m_audioRender.Close();
    delete m_pSecondAlgorithm.exchange(nullptr);
    aes_free_ctx(m_pAesCtx);
    m_pAesCtx = nullptr;
    if (CMultiDecode* tiles = TileDecoder(false)) tiles->Stop();
    m_pMultiDecode.reset();
    m_recorder.Close();
    CSFAutoMutexLock guard(m_graphLock);
    m_pPreRecord.reset();
}

int CPlayGraph::OpenFile(char* path)
{
    if (!m_fileSource.SetSourcePath(path)) return 0;
    CFileStreamSource::Startup();
    if (m_fileSource.PrepareStream() != 1) return 0;
    m_nLastError = PLAY_NOERROR;
    m_hWnd = nullptr;
    m_nStreamOpenMode = STREAM_MODE_FILE;
    return 1;
}

int CPlayGraph::CloseFile()
{
    // A render step a stop did not wait for ends before the port is closed;
    // what its clear still owes the caller is not called back.
    m_playMethod.DropDrained();
    m_playMethod.WaitIdle();
    m_fileSource.CloseStream();
    return 1;
}

int CPlayGraph::OpenStream(unsigned int bufferSize)
{
    if (bufferSize == 0 || !m_netSource.OpenStream(bufferSize)) return 0;
    m_nLastError = PLAY_NOERROR;
    if (m_nStreamOpenMode == STREAM_MODE_REALTIME) {
        m_nStartTime = 120000;
        m_nSlowTime = 0;
        m_nFastTime = 240000;
        m_nFailedTime = 1920000;
    }
    m_hWnd = nullptr;
    return 1;
}

int CPlayGraph::CloseStream()
{
    // A render step a stop did not wait for ends before the port is closed;
    // what its clear still owes the caller is not called back.
    m_playMethod.DropDrained();
    m_playMethod.WaitIdle();
    m_nStartTime = m_nSlowTime = m_nFastTime = m_nFailedTime = 0;
    return m_netSource.CloseStream();
}

int CPlayGraph::InputData(char* data, unsigned int len)
{
    if (data == nullptr || len == 0 || m_bStop) {
        QXPLAY_LOG(4, "inputdata failed. buf:%p, size:%d, bstop:%d", static_cast<void*>(data), static_cast<int>(len),
                   m_bStop.load());
        return 0;
    }
    if (len > 0x7FFFFFFFu) return 0;
    const unsigned int maxSize = m_netSource.GetMaxBufferPoolSize();
    if (m_nStreamOpenMode != STREAM_MODE_REALTIME) {
        unsigned int remain = m_netSource.GetRemainDataSize();
        m_netSource.SetEnoughFrameFlag(1);
        if (remain >= maxSize) {
            QXPLAY_LOG(4, "inputdata failed. buffersize:%d, maxbuffersize:%d", static_cast<int>(remain),
                       static_cast<int>(maxSize));
            return 0;
        }
    } else {
        unsigned int remain = m_netSource.GetRemainDataSize();
        int streamDelay = m_netSource.GetDelayTime(), playDelay = m_playMethod.GetDelayTime();
        if ((m_nFailedTime > 0 && m_nFailedTime < streamDelay + playDelay) || remain >= maxSize) {
            QXPLAY_LOG(4, "inputdata failed. nStreamDelayTime:%d, nPlayDelayTime:%d,\t\t\t\t\tm_nFailedTime:%d, "
                       "nBufferSize:%d, nMaxBufferSize:%d", streamDelay, playDelay, m_nFailedTime.load(),
                       static_cast<int>(remain), static_cast<int>(maxSize));
            m_netSource.SetEnoughFrameFlag(1);
            return 0;
        }
    }
    int ret = m_netSource.InputData(data, static_cast<int>(len));
    if (m_nStreamOpenMode == STREAM_MODE_REALTIME) {
        int sum = m_netSource.GetDelayTime() + m_playMethod.GetDelayTime();
        if (sum >= m_nStartTime) m_netSource.SetEnoughFrameFlag(1);
        else if (sum < 1) m_netSource.SetEnoughFrameFlag(0);
    }
    return ret;
}

int CPlayGraph::Play(void* window)
{
    const bool noWindow = window == nullptr;
    const bool windowless = window == reinterpret_cast<void*>(-1);
    if (!noWindow && !windowless && !CSFSystem::SFIsWindow(window)) {
        QXPLAY_LOG(2, "invalid handle.");
        return 0;
    }
    if (m_playMethod.IsStarted()) {
        Pause(0);
        SetPlaySpeed(1.0f);
        if (m_nStreamOpenMode == STREAM_MODE_FILE) m_fileSource.Start();
        return 1;
    }
    // The read thread of a stop that did not wait for it ends before this
    // play's callbacks may begin.
    if (m_fileSource.StopPending()) m_fileSource.Stop();
    // The stopped play's frames are no longer fed in: the tile decoder may
    // start its threads again.
    if (CMultiDecode* tiles = TileDecoder(false)) tiles->AllowStart();
    Gate().OpenPlay();
    m_playMethod.SetEveryPictureOnce(noWindow ? 1 : 0);
    if (m_playMethod.Start() != 1) {
        QXPLAY_LOG(2, "play method start failed.");
        return 0;
    }
    m_playMethod.SetStreamOpenMode(m_nStreamOpenMode);
    if (noWindow) {
        m_nLargePicAdjustment = 0;
        SetPlaySpeed(60.0f);
    }
    if (windowless) window = nullptr;
    m_videoRender.Open();
    m_videoRender.AddWindow(window, 0, nullptr, nullptr);
    m_ivsDrawer.SetHWnd(window);
    m_hWnd = window;
    m_nCurFrameRate = 0;
    m_fCurFrameRate = 0.0f;
    {
        std::lock_guard<std::mutex> sized(m_pictureSizeLock);
        m_nLastWidth = m_nLastHeight = m_nLastStride = 0;
    }
    m_bStop = 0;
    m_checkFrame.Reset();
    if (m_nStreamOpenMode == STREAM_MODE_FILE) m_fileSource.Start();
    return 1;
}

int CPlayGraph::Pause(unsigned int pause)
{
    m_bPause = static_cast<int>(pause);
    m_playMethod.Pause(static_cast<int>(pause));
    m_audioRender.Pause(static_cast<int>(pause));
    return 1;
}

bool CPlayGraph::MayWaitForThreads()
{
    if (!m_fileSource.StopPending()) return true;
    // Shut out of its callbacks, the read thread ends soon; one in a
    // callback, or this very thread, is not waited for.
    return !m_fileSource.OnReadThread() && Gate().AttachedElsewhere() == 0;
}

int CPlayGraph::Stop(bool waitThreads)
{
    // No callback of the play begins from here on, whatever still runs.
    Gate().ClosePlay();
    m_bStop = 1;
    m_fSpeed = 1.0f;
    m_playMethod.Stop();
    if (m_nStreamOpenMode == STREAM_MODE_FILE) {
        if (waitThreads) m_fileSource.Stop();
        else m_fileSource.RequestStop();
        m_nFileDirection = SF_PLAY_FORWARD;
    } else {
        m_netSource.ClearRemainData();
        m_netSource.SetPlayDirection(SF_PLAY_FORWARD);
    }
    m_audioRender.Clean();
    m_videoRender.Close();
    m_ivsDrawer.Close();
    // A read thread the stop did not wait for may be decoding a tiled frame:
    // the decoder ends its round and is not started again by that thread.
    if (CMultiDecode* tiles = TileDecoder(false)) tiles->Stop();
    return 1;
}

int CPlayGraph::SetStreamOpenMode(unsigned int mode)
{
    if (mode > 1) return 0;
    m_nStreamOpenMode = static_cast<int>(mode);
    return 1;
}

int CPlayGraph::GetStreamOpenMode() const
{
    const int mode = m_nStreamOpenMode;
    return mode == 0 || mode == 1 ? mode : -1;
}

int CPlayGraph::ResetBuffer(unsigned int type)
{
    switch (type) {
    case PLAY_BUF_VIDEO_SOURCE: return m_netSource.ClearRemainData();
    case PLAY_BUF_AUDIO_SOURCE: return 1;
    case PLAY_BUF_VIDEO_RENDER:
        m_playMethod.Clear();
        CSFSystem::SFSleep(40);
        m_playMethod.Clear();
        return 1;
    case PLAY_BUF_AUDIO_RENDER: return m_audioRender.Clean();
    default: return 0;
    }
}

unsigned int CPlayGraph::GetBufferValue(unsigned int type)
{
    switch (type) {
    case PLAY_BUF_VIDEO_SOURCE:
    case PLAY_BUF_AUDIO_SOURCE: return m_netSource.GetRemainDataSize();
    case PLAY_BUF_VIDEO_RENDER: return static_cast<unsigned int>(m_playMethod.GetVideoCount());
    case PLAY_BUF_AUDIO_RENDER: return static_cast<unsigned int>(m_playMethod.GetAudioCount());
    default: return 0;
    }
}

int CPlayGraph::SetPlaySpeed(float speed)
{
    if (!(speed >= 0.015625f && speed <= 64.0f)) return 0;
    m_fSpeed = speed;
    m_playMethod.SetPlaySpeed(speed);
    if (std::fabs(speed - 1.0f) > 0.000001f && m_nStreamOpenMode != STREAM_MODE_REALTIME) m_audioRender.Clean();
    QXPLAY_LOG(5, "SetPlaySpeed %f", static_cast<double>(speed));
    return 1;
}

int CPlayGraph::OneByOne()
{
    Pause(1);
    if (m_nStreamOpenMode == STREAM_MODE_FILE) {
        __SF_AVINDEX_INFO last;
        m_playMethod.GetLastIndexInfo(last);
        if (last.nVideoFrameNum < 0) {
            // The picture did not come from the index: a plain step.
            m_audioRender.Clean();
            return m_playMethod.StepGo() ? 1 : 0;
        }
        // Without a complete index the total is -1, which posts no seek.
        const int next = std::min(last.nVideoFrameNum + 1, m_fileSource.GetTotalFrames());
        // The play method turns first: a frame read after the turn must find
        // it turned.
        m_nFileDirection = SF_PLAY_FORWARD;
        m_playMethod.SetPlayDirection(SF_PLAY_FORWARD);
        if (m_fileSource.SetPlayDirection(SF_PLAY_FORWARD, next) == 1) {
            // What is queued, and what the decoder still hands out, belongs to
            // the other direction: the step is the seek's target, shown when
            // it arrives.
            m_playMethod.Clear();
            m_audioRender.Clean();
            WaitForHandledFrame(next);
            return 1;
        }
    }
    m_audioRender.Clean();
    int calls = 0;
    for (; calls < 6; ++calls) {
        if (m_playMethod.StepGo()) break;
        if (calls < 5) CSFSystem::SFSleep(10);
    }
    if (calls >= 5) m_playMethod.PlayNextVideoFrames(1);
    return 1;
}

bool CPlayGraph::WaitForHandledFrame(int frameNum)
{
    // Inside a callback the step is not waited for: the read thread that
    // brings it may be in a callback waiting for this one.
    if (InsideEngineCallback()) return true;
    for (int calls = 0; calls < 100; ++calls) {
        __SF_AVINDEX_INFO last;
        m_playMethod.GetLastIndexInfo(last);
        if (last.nVideoFrameNum == frameNum) return true;
        CSFSystem::SFSleep(20);
    }
    return false;
}

// Reverse stepping reads a file's index backwards; streams refuse it.
int CPlayGraph::OneByOneBack()
{
    if (m_nStreamOpenMode != STREAM_MODE_FILE) return 0;
    __SF_AVINDEX_INFO last;
    m_playMethod.GetLastIndexInfo(last);
    if (last.nVideoFrameNum < 0) return 0;
    Pause(1);
    m_nFileDirection = SF_PLAY_BACKWARD;
    m_playMethod.SetPlayDirection(SF_PLAY_BACKWARD);
    const int target = std::max(last.nVideoFrameNum - 1, 0);
    if (m_fileSource.SetPlayDirection(SF_PLAY_BACKWARD, target) == 1) {
        // As forwards: after a turn the step is the seek's target.
        m_playMethod.Clear();
        m_audioRender.Clean();
        return WaitForHandledFrame(target) ? 1 : 0;
    }
    m_audioRender.Clean();
    for (int calls = 0; calls < 100; ++calls) {
        if (m_playMethod.StepGo()) return 1;
        if (InsideEngineCallback()) break;
        CSFSystem::SFSleep(20);
    }
    m_playMethod.StepGo();
    return 0;
}

int CPlayGraph::SetPlayDirection(unsigned int direction)
{
    const auto d = static_cast<__SF_PLAY_DIRECTION>(direction);
    if (m_nStreamOpenMode == STREAM_MODE_FILE) {
        __SF_AVINDEX_INFO last;
        m_playMethod.GetLastIndexInfo(last);
        if (!m_fileSource.IsIndexDone() || last.nVideoFrameNum < 0) return -1;
        m_videoDecode.SetInt32(DEC_OPT_DIRECTION, static_cast<int>(direction));
        m_nFileDirection = d;
        m_playMethod.SetPlayDirection(d);
        return m_fileSource.SetPlayDirection(d, last.nVideoFrameNum);
    }
    if (m_nStreamOpenMode != STREAM_MODE_FILE_STREAM) return -1;
    if (m_netSource.SetPlayDirection(d) <= 0) return -1;
    m_videoDecode.SetInt32(DEC_OPT_DIRECTION, static_cast<int>(direction));
    m_playMethod.SetPlayDirection(d);
    m_playMethod.Clear();
    return 1;
}

namespace {

// Milliseconds as microseconds; a time beyond what they can hold stays at the
// largest (or, below zero, the smallest) value, which means the same here.
int SaturatedMicroseconds(int ms)
{
    const long long us = static_cast<long long>(ms) * 1000;
    return us > INT_MAX ? INT_MAX : us < INT_MIN ? INT_MIN : static_cast<int>(us);
}

}  // namespace

int CPlayGraph::SetPlayMethod(int start, int slow, int fast, int failed)
{
    if (start > fast || start < 0 || start > 100000 || fast > 200000 || fast < 0 || (failed > 0 && failed <= fast) ||
        slow >= fast || (failed > 0 && slow >= failed) || m_nStreamOpenMode != STREAM_MODE_REALTIME)
        return 0;
    if (static_cast<long long>(start) * 1000 > m_nStartTime) m_netSource.SetEnoughFrameFlag(0);
    m_nStartTime = start * 1000;
    m_nSlowTime = SaturatedMicroseconds(slow);
    m_nFastTime = fast * 1000;
    m_nFailedTime = SaturatedMicroseconds(failed);
    return 1;
}

void CPlayGraph::GetPlayMethodTimes(int* start, int* slow, int* fast, int* failed) const
{
    if (start) *start = m_nStartTime;
    if (slow) *slow = m_nSlowTime;
    if (fast) *fast = m_nFastTime;
    if (failed) *failed = m_nFailedTime;
}

int CPlayGraph::AdjustFluency(int level)
{
    if (level < 0 || level > 2500) return 0;
    int t = level * 40;
    if (t == 0) t = 1;
    return SetPlayMethod(t, 0, t, 8 * t);
}

int CPlayGraph::ChangeRate(int rate)
{
    if (m_nCurFrameRate <= 0) return 0;
    return SetPlaySpeed(static_cast<float>(rate) / static_cast<float>(m_nCurFrameRate.load()));
}

int CPlayGraph::RefreshPlay()
{
    m_videoRender.Refresh();
    return m_playMethod.RefreshPlay() ? 1 : 0;
}

int CPlayGraph::SetCallBack(int code, void* function, void* user)
{
    if ((code & 0x2000) == 0) return 0;
    return m_callBackManager.SetCallBack(code, function, user);
}

int CPlayGraph::SetInt32(int key, int value)
{
    if (key & 0x2000) return m_callBackManager.SetInt32(key, value);
    if (key & 0x200) return m_netSource.SetInt32(key, value);
    if (key == DEC_OPT_THREAD_NUM) {
        const int done = m_videoDecode.SetInt32(key, value);
        if (done == 1) m_bCallerThreadNum = true;
        return done;
    }
    if (key & 0x400) return m_videoDecode.SetInt32(key, value);
    if (key & 0x800) return m_videoRender.SetInt32(key, value);
    return 0;
}

int CPlayGraph::RegisterDrawFun(void* function, void* user)
{
    m_callBackManager.SetCallBack(CB_DRAW, function, user);
    return m_videoRender.SetVideoRenderCallback(function ? &m_callBackManager : nullptr, 0) == 0 ? 1 : 0;
}

int CPlayGraph::RegisterDrawFunEx(int region, void* function, void* user)
{
    if (region < 0 || region > 16) return 0;
    m_callBackManager.SetCallBack(CB_DRAW_EX, function, user);
    m_callBackManager.RegisterDrawFunEx(region, function ? 1 : 0);
    return m_videoRender.SetVideoRenderCallback(function ? &m_callBackManager : nullptr, region) == 0 ? 1 : 0;
}

int CPlayGraph::RenderPrivateData(int flag)
{
    // Without the drawing library the drawer stays closed; the switch is accepted all the same.
    if (flag)
        m_ivsDrawer.Open();
    else
        m_ivsDrawer.Close();
    return 1;
}

int CPlayGraph::SetReordPosition(unsigned int begin, unsigned int end)
{
    if (m_nStreamOpenMode == STREAM_MODE_FILE) return m_fileSource.SetReordPosition(begin, end);
    // A cut range is read from an indexed file; pushed data has no index, so
    // only the whole-stream range (0, 0) is accepted.
    return begin == 0 && end == 0 ? 1 : 0;
}

int CPlayGraph::SetDecodeDataProcessCallBack(int type, void* function, void* user)
{
    m_nDecodeDataProcess = type;
    return m_callBackManager.SetCallBack(CB_DECODE_DATA_PROCESS, function, user);
}

}  // namespace qxplay
