/*
 * Decides, for video frames and audio chunks alike, whether the caller must hold the item back or
 * may output it now. Video is paced by a frame timer that advances by each frame's duration,
 * scaled by speed and then stretched or shortened to follow the audio clock. That clock is set in
 * NeedWaitAudio and read in NeedWaitVideo, so both work on the same state under m_lock. Stamps
 * count milliseconds; clocks, durations and delays count microseconds.
 */
#include "play/PlaySync.h"

#include "SFPlatform.h"

namespace qxplay {

namespace {
// Keeps differences right when a 16-bit stamp wraps: 5 - 65530 = -65525 becomes 11.
int Stamp16(int difference) { return static_cast<int16_t>(static_cast<uint16_t>(difference)); }
}

CPlaySync::CPlaySync(int /*port*/) : m_tick(&CSFSystem::GetNalSecTickCount) {}

void CPlaySync::TimeReset()
{
    std::lock_guard<std::mutex> guard(m_lock);
    ResetLocked();
}

// The caller must hold m_lock; it is a plain std::mutex, so locking it again here would deadlock.
// Speed, direction and sound settings survive this reset.
void CPlaySync::ResetLocked()
{
    m_bVideoStarted = m_bAudioStarted = 0;
    m_bAudioClockValid = m_bVideoClockValid = 0;
    m_videoClock = Clock();
    m_audioClock = Clock();
    m_nPrevVideoStamp = m_nLastVideoDuration = m_nLastShownStamp = 0;
    m_nFrameTimer = 0;
    m_bAudioStampsZero = m_bVideoStampsZero = 1;
    m_bAudioSyncBegin = 0;
    m_nCostTime = m_nLastCostTime = 40000;
}

void CPlaySync::Start()
{
    std::lock_guard<std::mutex> guard(m_lock);
    StartLocked();
}

void CPlaySync::StartLocked()
{
    ResetLocked();
    m_nMasterKind = 1;
    m_fSpeed = 1.0f;
    m_bThrow = 0;
    m_nDirection = 0;
}

void CPlaySync::Stop()
{
    std::lock_guard<std::mutex> guard(m_lock);
    StartLocked();
    m_bSoundOn = 0;
    m_bSoundOnSeen = 0;
    m_nAudioElapsed = 0;
    m_nLastAudioStamp = 0;
    m_nAudioStart = 0;
}

int CPlaySync::GetVideoDuration(int stamp)
{
    if (!m_bVideoStarted) {
        m_nPrevVideoStamp = stamp;
        return 0;
    }
    int d = (m_nDirection == 1 ? Stamp16(m_nPrevVideoStamp - stamp) : Stamp16(stamp - m_nPrevVideoStamp)) * 1000;
    // A repeated or backward stamp gives no usable step, so the last good duration is reused.
    if (d <= 0) return m_nLastVideoDuration;
    m_nLastVideoDuration = d;
    return d;
}

int CPlaySync::CalcSpeedTime(int duration, UNCOMPRESS_FRAME_INFO* record)
{
    float speed = m_fSpeed;
    const bool mine = m_bThrow != 0, theirs = record && record->nThrowFlag != 0;
    // The record's own speed applies when the throw flags differ, except when only ours is set and
    // the record's direction is 1.
    if (record && !(mine == theirs || (mine && !theirs && record->nDirection == 1))) speed = record->fSpeed;
    if (speed <= 0.0f) return duration;
    return static_cast<int>(duration / speed);
}

int64_t CPlaySync::GetClock(const Clock& clock) { return Now() + clock.ptsDrift; }

int64_t CPlaySync::GetMasterClock() { return m_nMasterKind == 1 ? GetClock(m_audioClock) : 0; }

void CPlaySync::SetClockAt(Clock* clock, int64_t pts, int64_t time)
{
    clock->pts = pts;
    // Storing the offset from the system time lets GetClock run on between updates: it only adds
    // the present time.
    clock->ptsDrift = pts - time;
    clock->lastUpdated = time;
}

int CPlaySync::ComputeVideoDelay(int delay)
{
    if (m_nMasterKind != 1 || !m_bAudioClockValid || !m_bVideoClockValid) return delay;
    int64_t ms = (GetClock(m_videoClock) - GetMasterClock()) / 1000;
    // The audio clock is built from 16-bit stamps and the video clock from full ones, so the
    // difference is wrapped before use.
    int64_t diff = static_cast<int64_t>(Stamp16(static_cast<int>(ms))) * 1000;
    int64_t threshold = delay < 40000 ? 40000 : (delay > 100000 ? 100000 : delay);
    // Gaps of a second or more are left uncorrected. With a delay of 40000, a video lag of 60000
    // gives 0 and a lead of 50000 gives 80000; a long delay of 120000 with a lead of 110000 grows
    // to 230000.
    if (diff > -1000000 && diff < 1000000) {
        if (diff <= -threshold) {
            int64_t d = delay + diff;
            delay = d < 0 ? 0 : static_cast<int>(d);
        } else if (diff >= threshold && delay > 100000) {
            delay = static_cast<int>(delay + diff);
        } else if (diff >= threshold) {
            delay = 2 * delay;
        }
    }
    return delay;
}

int CPlaySync::NeedWaitVideo(UNCOMPRESS_FRAME_INFO* record, int* wait)
{
    if (record == nullptr || wait == nullptr) return 0;
    std::lock_guard<std::mutex> guard(m_lock);
    int stamp = static_cast<int>(record->stIndex.stFrameInfo.nTimeStamp);
    if (stamp != 0) m_bVideoStampsZero = 0;
    int64_t now = Now();
    if (!m_bVideoStarted) m_nFrameTimer = now;
    int duration = m_bVideoStampsZero && m_bVideoStarted ? record->nCostTime : GetVideoDuration(stamp);
    m_nCostTime = CalcSpeedTime(duration, record);
    if (m_nCostTime != 0) m_nLastCostTime = m_nCostTime;
    int delay = ComputeVideoDelay(m_nCostTime);
    now = Now();
    if (now < m_nFrameTimer + delay && m_bVideoStarted) {
        int left = static_cast<int>(m_nFrameTimer + delay - now);
        // Only ever lowers *wait, so one variable can collect the shortest wait over several
        // calls. The previous stamp and the timer stay as they were, so the same frame can be
        // offered again.
        if (left < *wait) *wait = left;
        return 1;
    }
    m_bVideoStarted = 1;
    m_nPrevVideoStamp = stamp;
    m_nFrameTimer += delay;
    // When over 100 ms late, restart the timer from now instead of rushing out frames to catch up.
    if (delay > 0 && now - m_nFrameTimer > 100000) m_nFrameTimer = now;
    m_nLastShownStamp = stamp;
    if (!m_bVideoStampsZero) {
        SetClockAt(&m_videoClock, static_cast<int64_t>(stamp) * 1000, now);
        m_bVideoClockValid = 1;
    }
    return 0;
}

int CPlaySync::NeedWaitAudio(__SF_AUDIO_DECODE& audio, int stamp, int buffered, int& skip)
{
    skip = 0;
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_bSoundOn != m_bSoundOnSeen) {
        // Switching sound on or off changes how audio is paced, so both streams start afresh.
        ResetLocked();
        m_bSoundOnSeen = m_bSoundOn;
    }
    if (stamp != 0) m_bAudioStampsZero = 0;
    const int64_t now = Now();
    const uint32_t rateBytes = audio.nSampleRate * audio.nBitsPerSample * audio.nChannels;
    if (!m_bAudioStarted) {
        if (!m_bAudioStampsZero && m_bVideoStarted) {
            int ahead = Stamp16(stamp - m_nLastShownStamp);
            if (ahead > -1000 && ahead < -100) {
                // Opening audio that lies 100 to 1000 ms behind the shown picture is dropped;
                // audio stays unstarted, so the next chunk is tested too.
                skip = 1;
                return 0;
            }
        }
        if (!m_bSoundOn) {
            m_nAudioElapsed = rateBytes ? uint32_t(audio.nPCMLen * 8000u) / rateBytes : 0;
            m_nLastAudioStamp = stamp;
            m_nAudioStart = now;
        }
        m_bAudioStarted = 1;
    }
    if (!m_bSoundOn) {
        // Asking again with the same stamp adds zero, so retries do not inflate the elapsed time.
        m_nAudioElapsed += Stamp16(stamp - m_nLastAudioStamp);
        m_nLastAudioStamp = stamp;
    }
    if (m_bSoundOn) {
        if (buffered >= 100) return 1;
    } else if ((m_nAudioElapsed + buffered) * 1000 >= now - m_nAudioStart) {
        return 1;
    }
    if (m_bAudioStampsZero) return 0;
    // Subtracting the buffered milliseconds gives the stamp being heard now: 5000 with 80 buffered
    // sets the clock to 4920000.
    SetClockAt(&m_audioClock, static_cast<int64_t>(static_cast<uint16_t>(stamp - buffered)) * 1000, now);
    m_bAudioClockValid = 1;
    return 0;
}

}  // namespace qxplay
