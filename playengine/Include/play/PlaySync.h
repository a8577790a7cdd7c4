#pragma once
// The audio/video clock of the time-sync mode: audio is the master, and each
// picture's delay is its stamp distance, scaled by the speed and corrected by
// the distance between the two clocks.
//
// Threads: the audio timer (NeedWaitAudio, under the port's audio-queue lock),
// the claim of the video timer (NeedWaitVideo, TimeReset, under the queue
// lock), the timer's visit (GetCostTime, under no lock) and the caller's
// Start, Stop and setters all reach the one clock. The clock keeps a lock of
// its own for that: taken last, inside either queue lock, and held for no
// call out of the clock, so it orders the two timers' reads and writes of
// the clocks without ordering the queues.
#include <atomic>
#include <cstdint>
#include <mutex>

#include "play/PlayRecords.h"

namespace qxplay {

class CPlaySync {
public:
    struct Clock {
        int64_t pts = 0;
        int64_t ptsDrift = 0;
        int64_t lastUpdated = 0;
    };
    // The microsecond tick; tests may replace it.
    typedef int64_t (*TickSource)();

    explicit CPlaySync(int port);
    void Start();
    void Stop();
    void TimeReset();
    int NeedWaitVideo(UNCOMPRESS_FRAME_INFO* record, int* wait);
    int NeedWaitAudio(__SF_AUDIO_DECODE& audio, int stamp, int bufferedMs, int& skip);
    int GetCostTime() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_nCostTime != 0 ? m_nCostTime : m_nLastCostTime;
    }
    int IsAudioSyncBegin() const { return m_bAudioSyncBegin; }
    void SetAudioSyncBegin(int begin) { m_bAudioSyncBegin = begin; }
    int SetPlaySpeed(float speed)
    {
        m_fSpeed = speed;
        return 1;
    }
    int SetPlayDirection(__SF_PLAY_DIRECTION direction)
    {
        m_nDirection = direction;
        return 1;
    }
    int SetThrowFrameFlag(int flag)
    {
        m_bThrow = flag;
        return 1;
    }
    void SetAudioPlayFlag(int on) { m_bSoundOn = on; }
    void SetTickSource(TickSource source) { m_tick = source; }

    int GetVideoDuration(int stamp);
    int CalcSpeedTime(int duration, UNCOMPRESS_FRAME_INFO* record);
    int ComputeVideoDelay(int delay);
    int64_t GetClock(const Clock& clock);
    int64_t GetMasterClock();
    static void SetClockAt(Clock* clock, int64_t pts, int64_t time);

private:
    int64_t Now() const { return m_tick(); }
    // The same, with the clock's lock held.
    void ResetLocked();
    void StartLocked();

    mutable std::mutex m_lock;

    int m_nMasterKind = 1;
    int m_bVideoStarted = 0;
    int m_bAudioStarted = 0;
    int m_bAudioClockValid = 0;
    int m_bVideoClockValid = 0;
    int m_nPrevVideoStamp = 0;
    int m_nLastVideoDuration = 0;
    int m_nCostTime = 40000;
    int m_nLastCostTime = 40000;
    int m_nLastShownStamp = 0;
    Clock m_videoClock;
    Clock m_audioClock;
    int64_t m_nFrameTimer = 0;
    int m_bAudioStampsZero = 1;
    int m_bVideoStampsZero = 1;
    std::atomic<float> m_fSpeed{1.0f};
    std::atomic<int> m_bThrow{0};
    std::atomic<int> m_nDirection{0};
    std::atomic<int> m_bAudioSyncBegin{0};
    std::atomic<int> m_bSoundOn{0};
    int m_bSoundOnSeen = 0;
    int64_t m_nAudioElapsed = 0;
    int m_nLastAudioStamp = 0;
    int64_t m_nAudioStart = 0;
    TickSource m_tick;
};

}  // namespace qxplay
