#pragma once
// A port's stage between the decoders and the renderers: keeps decoded
// pictures and sound in its queues and releases them on time (VA sync: each
// picture for its own duration; time sync: against the audio clock).
#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "RefFramePool.h"
#include "SFPlatform.h"
#include "play/FIFOMemPool.h"
#include "play/PlayApi.h"
#include "play/PlaySync.h"
#include "play/PlayTimer.h"

namespace qxplay {

// The play graph's face towards the play method.
class IPlayMethod {
public:
    virtual ~IPlayMethod() = default;
    virtual int OnPlayVideo(DEC_OUTPUT_PARAM* picture, __SF_FRAME_INFO* frame, int bThrow) = 0;
    virtual int OnPlayLastVideo(DEC_OUTPUT_PARAM* picture, __SF_FRAME_INFO* frame, int flag) = 0;
    virtual int OnPlayAudio(__SF_AUDIO_DECODE* audio, __SF_FRAME_INFO* frame, int bThrow) = 0;
    virtual int OnPlayFinished(__SF_PLAY_DIRECTION direction) = 0;
    virtual int GetRenderBufTime(__SF_AUDIO_DECODE* audio) = 0;
    virtual int ReleaseBuffer(DEC_OUTPUT_PARAM* picture, bool flag) = 0;
    virtual int GetAudioFrameNum() = 0;
    // A live stream's delay still queued in front of the play method, and
    // the most its buffer may hold (both in µs; a limit of 0 sets none).
    virtual int GetSourceDelayTime() = 0;
    virtual int GetLiveBufferLimit() = 0;
};

enum { AV_SYNC_VA = PLAY_AVSYNC_BY_ORDER, AV_SYNC_TIME = PLAY_AVSYNC_BY_TIME };

class CPlayMethod;
struct CPlayRenderJob;

// The render steps an exported call claims while it holds its port's lock
// (a step, a re-show, the callbacks a clear owes) are made once it has let
// go of it, in their order. The outermost instance on a thread collects
// them; one made inside it (a call nested in a call) adds to it.
class CDrainedCallbacks {
public:
    CDrainedCallbacks();
    ~CDrainedCallbacks();
    CDrainedCallbacks(const CDrainedCallbacks&) = delete;
    CDrainedCallbacks& operator=(const CDrainedCallbacks&) = delete;
    // The collector of this thread, if any.
    static CDrainedCallbacks* Current();

private:
    friend class CPlayMethod;
    struct Owed {
        CPlayMethod* method;
        // Steps the call answers for: it waits for them to be shown.
        std::vector<std::shared_ptr<CPlayRenderJob>> awaited;
    };
    std::vector<Owed> m_owed;
    bool m_owner;
};

class CPlayMethod : public IPlayTimer, public IGetRefFrame {
public:
    CPlayMethod(int port, IPlayMethod* graph);
    ~CPlayMethod() override;
    CPlayMethod(const CPlayMethod&) = delete;
    CPlayMethod& operator=(const CPlayMethod&) = delete;

    int Start();
    int IsStarted() const { return m_bStop ? 0 : 1; }
    // Neither a start nor a stop waits for a render step running on another
    // thread: the step owns what it shows, releases it when it ends, and
    // leaves nothing of a later start behind.
    int Stop();
    int Clear();
    // Waits until no render step or timer visit of this method runs on
    // another thread (before what they use goes away).
    void WaitIdle();
    // The port is closing: render steps not yet made make no callback (those
    // this thread still owes are finished at once), and a step running on
    // another thread makes no further callback.
    void DropDrained();
    // The bytes of decoded sound held (queued, or in a step not yet ended).
    size_t SoundBytesHeld();
    // The bytes of the sound pool's rings, held or not.
    size_t SoundBytesAllocated();
    void SetStreamOpenMode(int mode) { m_nStreamOpenMode = mode; }
    // A play without a window, as fast as it goes: no picture is thrown to
    // catch up (the display callback is all it shows) and none is shown
    // again, which would only hand the caller the same picture twice.
    void SetEveryPictureOnce(int on) { m_bEveryPictureOnce = on; }

    int AddVideoFrame(__SF_PLAY_DIRECTION direction, DEC_OUTPUT_PARAM* picture, __SF_AVINDEX_INFO* index,
                      int costTime, int isEnd);
    int AddAudioFrame(__SF_PLAY_DIRECTION direction, __SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* audio);

    int OnTime() override;
    int AudioOnTime() override;
    void EnterVisit() override;
    void LeaveVisit() override;
    bool OutlivesItsVisits() const override { return true; }

    int ResetRefResolution(int width, int height) override;
    DEC_REF_FRAME* GetRefFrame(unsigned char* data, int flag) override;

    int Pause(int pause);
    int SetPlaySpeed(float speed);
    int SetPlayDirection(__SF_PLAY_DIRECTION direction);
    int SetThrowFrameFlag(int flag);
    int SetAVSyncType(int type);
    int GetAVSyncType() const { return m_nAVSyncType; }
    void SetAudioPlayFlag(int on) { m_playSync.SetAudioPlayFlag(on); }
    int PlayNextVideoFrames(int n);
    bool StepGo();
    bool RefreshPlay();
    int NeedChangeSpeed();
    int CheckSyncNeedResample(__SF_AUDIO_DECODE* audio);

    int GetAudioCount() const { return m_nAudioCount; }
    int GetVideoCount() const { return m_nVideoCount; }
    int GetDelayTime() const { return m_nDelayTime; }
    int GetPlayedFrames() const { return m_nPlayedFrames; }
    void SetPlayedFrames(int n) { m_nPlayedFrames = n; }
    long long GetPlayedTimes() const { return m_nPlayedTime / 1000; }
    void SetPlayedTimes(long long ms)
    {
        m_nPlayedTime = ms * 1000;
        m_bTimeReset = 1;
    }
    unsigned long long GetPlayedLength() const { return m_nPlayedLength; }
    void SetPlayedLength(int n) { m_nPlayedLength = static_cast<unsigned long long>(n); }
    unsigned int GetCurRenderNum() const { return m_nCurRenderNum; }
    double GetRealFrameBitRate() const { return m_dLastBitRate; }
    int FilePlayFinished();
    int GetLastFrame(UNCOMPRESS_FRAME_INFO& out);
    int GetLastFrameInfo(__SF_FRAME_INFO& out);
    int GetLastIndexInfo(__SF_AVINDEX_INFO& out);
    int GetLastRenderPictureSize(int* width, int* height);
    int GetLastAudioInfo(__SF_AUDIO_DECODE& audio, unsigned int& frameID);
    float GetPlaySpeed() const { return m_fSpeed; }
    int IsPaused() const { return m_bPause; }

    CRefFramePool& RefPool() { return m_refPool; }
    CPlaySync& Sync() { return m_playSync; }
    // The microsecond and millisecond ticks; tests may replace them.
    void SetTickSource(CPlaySync::TickSource source)
    {
        m_tick = source;
        m_playSync.SetTickSource(source);
    }

private:
    int OnTimeTimeSync();
    int OnTimeVASync();
    // A live picture is late once more than the live buffer holds lies
    // queued from it on (in the stream source and here).
    bool LivePictureLate() const;
    // Something to play is queued (and play is not paused).
    bool RecordWaiting();
    void AskWakeAtNextTick(int64_t now);
    // A render step is claimed under the queue's lock: what it shows or
    // plays is taken out of the queue (a picture shown again is pinned) and
    // the step joins the method's render line, in the order of its claim.
    // One thread at a time makes the line's steps, calling the graph without
    // any lock held: the thread that finds the line free makes every step
    // queued on it; one that finds it taken leaves its step to that thread
    // and never waits for it without bound.
    int PlayVAFrame(int bThrow, int* wait);
    int ClaimVSyncFrame(int throwVideo, int throwAudio, int* wait, std::shared_ptr<CPlayRenderJob>& job);
    void ClaimVideo(CPlayRenderJob& job, UNCOMPRESS_FRAME_INFO& record, int bThrow, int* wait);
    int ClaimLastFrame(int refresh, std::shared_ptr<CPlayRenderJob>& job);
    std::shared_ptr<CPlayRenderJob> NewJob(int kind);
    // Puts a claimed step on the line (under the queue's lock).
    void Enqueue(const std::shared_ptr<CPlayRenderJob>& job);
    // Makes the claimed step now, or, inside an exported call, once the call
    // has let go of its port's lock; `await`: the caller waits (bounded) for it.
    void MakeClaimed(const std::shared_ptr<CPlayRenderJob>& job, bool await);
    // Makes the line's steps unless another thread is making them.
    void RenderLine();
    bool LineBusy();
    void Render(CPlayRenderJob& job);
    // Keeps the results of the step's actions before `end` not kept yet.
    void Finish(CPlayRenderJob& job, size_t end);
    void AwaitRendered(const std::shared_ptr<CPlayRenderJob>& job);
    // The counts a picture taken out of the queue leaves (played, queued, delay, steps).
    void CountOutPicture(const UNCOMPRESS_FRAME_INFO& record);
    // The last shown picture replaced or cleared: released at once, or when
    // the last step showing it again ends.
    void DropShown(const UNCOMPRESS_FRAME_INFO& record, bool shown);
    struct Retired {
        UNCOMPRESS_FRAME_INFO record;
        bool shown;
        std::shared_ptr<CBlockVirtualMemory> store;
    };
    void ReleaseShown(Retired& retired);
    // A timer visit or a render line being made, counted while it runs.
    class ActiveScope;
    void EndActive();
    bool ActiveOnThisThread() const;
    friend class CDrainedCallbacks;
    void MakeOwed(CDrainedCallbacks::Owed& owed);
    int PlaySyncAudioFrame(int draining);
    int CalcFrameCostTime(const UNCOMPRESS_FRAME_INFO& record) const;
    void AddRealFrameBitRate(const UNCOMPRESS_FRAME_INFO& record);
    void IncCurIFrameNum(const __SF_FRAME_INFO& frame);
    void DecCurIFrameNum(const __SF_FRAME_INFO& frame);
    int PushGopFrame(UNCOMPRESS_FRAME_INFO& record);
    int PopGopFrame(UNCOMPRESS_FRAME_INFO& record);
    // A key-frame group picture goes back to the store it was copied into.
    static void ReleaseGopFrame(UNCOMPRESS_FRAME_INFO& record, CBlockVirtualMemory* store);
    void ReleasePicture(UNCOMPRESS_FRAME_INFO& record, bool shown, CBlockVirtualMemory* store);
    // Whether the end marker is the next record from `it` on, sound aside.
    bool EndFollows(std::list<UNCOMPRESS_FRAME_INFO>::const_iterator it) const;
    // A queued picture's buffer given back to the pool: wakes a decoder
    // waiting in GetRefFrame for a free buffer.
    void GiveBackBuffer(int index);
    void WakeRefWaiter();
    bool IsBeginSyncAudio();
    unsigned int AudioBlockMs(const __SF_AUDIO_DECODE& audio) const;
    int GetAudioPcmTime();
    void AutoClearAudioFrame();
    void FreeAudioSamples(UNCOMPRESS_FRAME_INFO& record);
    static bool IsGopPicture(const UNCOMPRESS_FRAME_INFO& r)
    {
        return r.nDirection == 1 && r.stIndex.stFrameInfo.nFrameSubType != 8;
    }
    int64_t NowUs() const { return m_tick(); }
    uint32_t NowMs() const { return static_cast<uint32_t>(m_tick() / 1000); }

    std::atomic<int> m_nAVSyncType{0};
    int m_nTimerID = -1;
    std::atomic<int> m_bStop{1};
    IPlayMethod* m_pGraph;
    CRefFramePool m_refPool;
    CFIFOMemPool m_audioPool;  // under m_audioPoolLock
    CSFMutex m_queueLock;
    std::atomic<int> m_nAudioCount{0};
    std::atomic<int> m_nVideoCount{0};
    std::atomic<int> m_nDelayTime{0};
    std::atomic<int> m_nStepCount{0};
    std::atomic<int> m_nDirection{0};
    std::atomic<int> m_bThrowFrame{0};
    std::atomic<int> m_bEveryPictureOnce{0};
    std::atomic<int> m_bPause{0};
    std::atomic<float> m_fSpeed{1.0f};
    UNCOMPRESS_FRAME_INFO m_lastShown;
    int m_nLastShownPins = 0;  // steps showing m_lastShown again, under the queue lock
    std::vector<Retired> m_retiredShown;
    // Visits, claimed steps and lines being made, under m_activeLock.
    std::mutex m_activeLock;
    std::condition_variable m_activeDone;
    int m_nActive = 0;
    std::atomic<bool> m_bDropDrained{false};
    // The render line: claimed steps in their order, and whether a thread
    // is making them; under m_lineLock, which is never held across a call.
    std::mutex m_lineLock;
    std::condition_variable m_lineDone;
    std::deque<std::shared_ptr<CPlayRenderJob>> m_line;
    bool m_bLineBusy = false;
    // One timer visit of each kind at a time, also across a stop and a start
    // (a visit a stop left running may still be in a callback).
    std::atomic<bool> m_bVisiting{false}, m_bAudioVisiting{false};
    // The decoded sound, given back by whichever step ends with it.
    std::mutex m_audioPoolLock;
    __SF_AUDIO_DECODE m_lastAudio;
    unsigned int m_nLastAudioFrameID = 0;
    UNCOMPRESS_FRAME_INFO m_lastHandled;
    uint32_t m_nLastRenderTime = 0;
    std::list<UNCOMPRESS_FRAME_INFO> m_playQueue;
    // The key-frame group store of this start; a step that shows its
    // pictures keeps it alive past a stop.
    std::shared_ptr<CBlockVirtualMemory> m_gopStore;
    std::list<UNCOMPRESS_FRAME_INFO> m_gopList;
    std::list<UNCOMPRESS_FRAME_INFO> m_audioQueue;
    CSFMutex m_audioQueueLock;
    double m_dBitRateDuration = 0;
    int m_nBitRateBytes = 0;
    double m_dLastBitRate = 0;
    std::atomic<int> m_nPlayedFrames{0};
    std::atomic<long long> m_nPlayedTime{0};
    std::atomic<unsigned long long> m_nPlayedLength{0};
    int m_nBackIFrameCount = 0;
    std::atomic<int> m_bRefPermit{1};
    int m_nPort;
    std::atomic<int> m_nStreamOpenMode{0};
    std::atomic<unsigned int> m_nCurRenderNum{0};
    std::atomic<int> m_bTimeReset{0};
    std::atomic<int64_t> m_nNextTick{0};
    CPlaySync m_playSync;
    std::atomic<unsigned int> m_nAudioBlockMs{0};
    std::atomic<int> m_bResample{0};
    // Bumped by a clear and a start: a step claimed before shows nothing more
    // and keeps nothing as the last picture.
    std::atomic<unsigned int> m_nGeneration{0};
    // Bumped by a start: a step claimed in an earlier play, the callbacks a
    // stop owes among them, makes no callback.
    std::atomic<unsigned int> m_nPlay{0};
    CPlaySync::TickSource m_tick;
};

}  // namespace qxplay
