#include "play/PlayMethod.h"

#include <chrono>
#include <cmath>
#include <cstring>

#include "Logger.h"
#include "RefFrameReleases.h"
#include "play/EngineThread.h"

namespace qxplay {

namespace {
constexpr int kDefaultWait = 8000;
// From this speed on, pictures are due faster than the play timer ticks.
constexpr float kFastPlaySpeed = 8.0f;
constexpr int64_t kTickJumpLimit = 80000000;
// The play timer's tick; a picture due sooner asks for a wake of its own.
constexpr int64_t kTimerTickUs = 4000;

bool SpeedIsOne(float s) { return std::fabs(s - 1.0f) <= 0.000001f; }

// Releases a held queue lock for a call into the graph and takes it again.
class QueueUnlocked {
public:
    explicit QueueUnlocked(CSFAutoMutexLock& lock) : m_lock(lock) { m_lock.Unlock(); }
    ~QueueUnlocked() { m_lock.Lock(); }
    QueueUnlocked(const QueueUnlocked&) = delete;
    QueueUnlocked& operator=(const QueueUnlocked&) = delete;

private:
    CSFAutoMutexLock& m_lock;
};
}  // namespace

// The steps running on this thread, innermost first.
class CPlayMethod::ActiveScope {
public:
    // A timer visit is counted by the timer (EnterVisit, LeaveVisit).
    ActiveScope(CPlayMethod& method, bool counted) : m_method(method), m_outer(t_innermost), m_counted(counted)
    {
        if (counted) {
            std::lock_guard<std::mutex> guard(method.m_activeLock);
            ++method.m_nActive;
        }
        t_innermost = this;
    }
    ~ActiveScope()
    {
        t_innermost = m_outer;
        if (m_counted) m_method.EndActive();
    }
    ActiveScope(const ActiveScope&) = delete;
    ActiveScope& operator=(const ActiveScope&) = delete;
    static bool Runs(const CPlayMethod* method)
    {
        for (const ActiveScope* s = t_innermost; s; s = s->m_outer)
            if (&s->m_method == method) return true;
        return false;
    }

private:
    CPlayMethod& m_method;
    const ActiveScope* m_outer;
    bool m_counted;
    static thread_local const ActiveScope* t_innermost;
};

thread_local const CPlayMethod::ActiveScope* CPlayMethod::ActiveScope::t_innermost = nullptr;

bool CPlayMethod::ActiveOnThisThread() const
{
    if (ActiveScope::Runs(this)) return true;
    // A clear's callbacks this thread still owes count as a step of its own.
    if (const CDrainedCallbacks* held = CDrainedCallbacks::Current())
        for (const CDrainedCallbacks::Batch& batch : held->m_batches)
            if (batch.method == this) return true;
    return false;
}

void CPlayMethod::EnterVisit()
{
    std::lock_guard<std::mutex> guard(m_activeLock);
    ++m_nActive;
}

void CPlayMethod::LeaveVisit() { EndActive(); }

void CPlayMethod::EndActive()
{
    {
        std::lock_guard<std::mutex> guard(m_activeLock);
        if (--m_nActive > 0) return;
        m_bFinishing = m_bPendingGopDestroy;
        m_bPendingGopDestroy = false;
        if (!m_bFinishing) {
            m_activeDone.notify_all();
            return;
        }
    }
    // The last step of a stopped method frees what the stop left to it.
    {
        CSFAutoMutexLock lock(m_queueLock);
        m_gopStore.Destroy();
    }
    std::lock_guard<std::mutex> guard(m_activeLock);
    m_bFinishing = false;
    m_activeDone.notify_all();
}

void CPlayMethod::WaitIdle()
{
    std::unique_lock<std::mutex> guard(m_activeLock);
    if (ActiveOnThisThread()) return;
    m_activeDone.wait(guard, [&] {
        return m_nActive == 0 && !m_bPendingGopDestroy && !m_bFinishing;
    });
}

CPlayMethod::CPlayMethod(int port, IPlayMethod* graph)
    : m_pGraph(graph), m_audioPool(65536), m_nPort(port), m_playSync(port), m_tick(&CSFSystem::GetNalSecTickCount)
{
    std::memset(&m_lastShown, 0, sizeof m_lastShown);
    std::memset(&m_lastHandled, 0, sizeof m_lastHandled);
    std::memset(&m_lastAudio, 0, sizeof m_lastAudio);
    m_refPool.Create();
}

CPlayMethod::~CPlayMethod()
{
    if (m_nTimerID >= 0) Stop();
    DropDrained();
    WaitIdle();
    m_refPool.Destroy();
}

int CPlayMethod::Start()
{
    // A step still running from before a stop ends first: it would play on
    // beside the new slot's visits.
    if (ActiveOnThisThread()) {
        std::lock_guard<std::mutex> guard(m_activeLock);
        if (m_bPendingGopDestroy) {
            QXPLAY_LOG(2, "start refused: the port's stop is not finished on this thread");
            return -1;
        }
    } else {
        WaitIdle();
    }
    m_bDropDrained = false;
    // Everything the timer's workers read is set before the slot is taken.
    {
        CSFAutoMutexLock lock(m_queueLock);
        m_gopStore.Create(500);
        m_playSync.Start();
        m_refPool.SetSyncType(m_nAVSyncType);
        m_nAudioCount = m_nVideoCount = m_nDelayTime = 0;
        m_bThrowFrame = 0;
        m_nStepCount = 0;
        m_bPause = 0;
        m_bTimeReset = 0;
        m_nNextTick = 0;
        m_nAudioBlockMs = 0;
        m_bResample = 0;
        m_nPlayedFrames = 0;
        m_nPlayedTime = 0;
        m_nPlayedLength = 0;
        m_nBackIFrameCount = 0;
        m_nCurRenderNum = 0;
        m_fSpeed = 1.0f;
        m_bRefPermit = 1;
        std::memset(&m_lastShown, 0, sizeof m_lastShown);
    }
    CPlayTimer* timer = CPlayTimer::Instance();
    m_nTimerID = timer ? timer->Create(this) : -1;
    if (m_nTimerID < 0) {
        QXPLAY_LOG(2, "m_nTimerID<0");
        return -1;
    }
    m_bStop = 0;
    return 1;
}

int CPlayMethod::Stop()
{
    if (m_nTimerID < 0) {
        QXPLAY_LOG(2, "stop failed. invalid timeid:%d", m_nTimerID);
        return -1;
    }
    m_bStop = 1;
    WakeRefWaiter();
    // A visit showing a picture may be in a caller's callback that waits for
    // this thread: the slot goes without waiting for it, and the pictures it
    // holds are its own to release.
    CPlayTimer::Instance()->Destory(m_nTimerID);
    m_nTimerID = -1;
    Clear();
    CSFAutoMutexLock lock(m_queueLock);
    bool later = false;
    {
        std::lock_guard<std::mutex> guard(m_activeLock);
        later = m_nActive > 0;
        if (later) m_bPendingGopDestroy = true;
    }
    if (!later) m_gopStore.Destroy();
    m_gopList.clear();
    m_nPlayedFrames = 0;
    m_nPlayedTime = 0;
    m_nPlayedLength = 0;
    m_dBitRateDuration = 0;
    m_nBitRateBytes = 0;
    m_dLastBitRate = 0;
    m_nStepCount = 0;
    m_playSync.Stop();
    std::memset(&m_lastHandled, 0, sizeof m_lastHandled);
    std::memset(&m_lastAudio, 0, sizeof m_lastAudio);
    std::memset(&m_lastShown, 0, sizeof m_lastShown);
    m_bTimeReset = 0;
    m_nAudioBlockMs = 0;
    m_bResample = 0;
    return 1;
}

void CPlayMethod::FreeAudioSamples(UNCOMPRESS_FRAME_INFO& r)
{
    if (r.stAudio.pPCM) m_audioPool.Free(r.stAudio.pPCM, r.stAudio.nPCMLen);
}

int CPlayMethod::Clear()
{
    if (m_nAVSyncType == AV_SYNC_TIME) {
        while (PlaySyncAudioFrame(1) > 0) {
        }
    }
    // Everything queued is taken out under the lock and counted out; the
    // graph hears of it (the caller's callbacks) with the lock released,
    // and the samples are given back after.
    std::list<UNCOMPRESS_FRAME_INFO> drained;
    CSFAutoMutexLock lock(m_queueLock);
    ++m_nGeneration;
    if (!m_gopList.empty()) {
        m_gopList.reverse();
        m_playQueue.splice(m_playQueue.end(), m_gopList);
    }
    drained.splice(drained.end(), m_playQueue);
    for (UNCOMPRESS_FRAME_INFO& r : drained) {
        if (r.nKind == UNCOMPRESS_VIDEO) {
            CountOutPicture(r);
            m_nLastRenderTime = NowMs();
            if (IsGopPicture(r)) PopGopFrame(r);
        } else if (r.nKind == UNCOMPRESS_AUDIO) {
            --m_nAudioCount;
            m_nLastAudioFrameID = r.stIndex.stFrameInfo.nFrameID;
        }
    }
    {
        CSFAutoMutexLock audio(m_audioQueueLock);
        for (auto& r : m_audioQueue) FreeAudioSamples(r);
        m_audioQueue.clear();
        m_nAudioCount = 0;
    }
    if (m_lastShown.stPicture.nIsUseful) DropShown(m_lastShown, false);
    std::memset(&m_lastShown, 0, sizeof m_lastShown);
    std::memset(&m_lastAudio, 0, sizeof m_lastAudio);
    m_nBackIFrameCount = 0;
    m_bRefPermit = 1;
    // A drained picture is never shown: only its frame's details reach the
    // graph, so it is given back now. The sound goes with its callback.
    for (auto it = drained.begin(); it != drained.end();) {
        if (it->nKind == UNCOMPRESS_VIDEO && it->stPicture.nIsUseful) {
            ReleasePicture(*it, false);
            std::memset(&it->stPicture, 0, sizeof it->stPicture);
            ++it;
        } else if (it->nKind == UNCOMPRESS_AUDIO) {
            ++it;
        } else {
            it = drained.erase(it);
        }
    }
    if (drained.empty()) return 1;
    // Within an exported call (which holds the port's lock) the callbacks are
    // made when the call has let go of it; the batch counts as a running step
    // until then, so that what it uses stays.
    if (CDrainedCallbacks* later = CDrainedCallbacks::Current()) {
        {
            std::lock_guard<std::mutex> guard(m_activeLock);
            ++m_nActive;
        }
        later->m_batches.push_back(CDrainedCallbacks::Batch{this, std::list<UNCOMPRESS_FRAME_INFO>()});
        later->m_batches.back().records.swap(drained);
        return 1;
    }
    lock.Unlock();
    DeliverDrained(drained, false);
    return 1;
}

void CPlayMethod::DeliverDrained(std::list<UNCOMPRESS_FRAME_INFO>& records, bool counted)
{
    {
        ActiveScope active(*this, false);
        // A callback here may call back in, but neither stop nor close this
        // port: the batch still uses it.
        EnginePortScope scope(m_nPort);
        for (UNCOMPRESS_FRAME_INFO& r : records) {
            if (counted && m_bDropDrained) break;
            if (r.nKind == UNCOMPRESS_VIDEO) m_pGraph->OnPlayVideo(nullptr, &r.stIndex.stFrameInfo, 1);
            else m_pGraph->OnPlayAudio(&r.stAudio, &r.stIndex.stFrameInfo, 1);
        }
    }
    GiveBackDrained(records);
    if (counted) EndActive();
}

void CPlayMethod::GiveBackDrained(std::list<UNCOMPRESS_FRAME_INFO>& records)
{
    CSFAutoMutexLock lock(m_queueLock);
    for (UNCOMPRESS_FRAME_INFO& r : records)
        if (r.nKind == UNCOMPRESS_AUDIO) FreeAudioSamples(r);
    records.clear();
}

void CPlayMethod::DropDrained()
{
    m_bDropDrained = true;
    CDrainedCallbacks* held = CDrainedCallbacks::Current();
    if (held == nullptr) return;
    for (auto it = held->m_batches.begin(); it != held->m_batches.end();) {
        if (it->method != this) {
            ++it;
            continue;
        }
        GiveBackDrained(it->records);
        it = held->m_batches.erase(it);
        EndActive();
    }
}

namespace {
thread_local CDrainedCallbacks* t_drainedCallbacks = nullptr;
}  // namespace

CDrainedCallbacks::CDrainedCallbacks() : m_owner(t_drainedCallbacks == nullptr)
{
    if (m_owner) t_drainedCallbacks = this;
}

CDrainedCallbacks::~CDrainedCallbacks()
{
    if (!m_owner) return;
    // A call made from one of these callbacks collects its own.
    t_drainedCallbacks = nullptr;
    for (Batch& batch : m_batches) batch.method->DeliverDrained(batch.records, true);
}

CDrainedCallbacks* CDrainedCallbacks::Current() { return t_drainedCallbacks; }

void CPlayMethod::CountOutPicture(const UNCOMPRESS_FRAME_INFO& r)
{
    const long long sign = r.nDirection == 1 ? -1 : 1;
    m_nPlayedFrames += static_cast<int>(sign);
    m_nPlayedTime += sign * r.nCostTime;
    m_nPlayedLength += static_cast<unsigned long long>(sign * r.stIndex.stFrameInfo.nLength);
    DecCurIFrameNum(r.stIndex.stFrameInfo);
    AddRealFrameBitRate(r);
    --m_nVideoCount;
    m_nDelayTime -= r.nCostTime;
    if (m_nStepCount > 0) --m_nStepCount;
}

void CPlayMethod::DropShown(const UNCOMPRESS_FRAME_INFO& r, bool shown)
{
    if (m_nLastShownPins > 0) {
        m_retiredShown.emplace_back(r, shown);
        return;
    }
    UNCOMPRESS_FRAME_INFO copy = r;
    ReleaseShown(copy, shown);
}

void CPlayMethod::ReleaseShown(UNCOMPRESS_FRAME_INFO& r, bool shown)
{
    if (IsGopPicture(r)) {
        ReleaseGopFrame(r);
    } else {
        m_pGraph->ReleaseBuffer(&r.stPicture, shown);
        GiveBackBuffer(r.stPicture.index);
    }
}

void CPlayMethod::IncCurIFrameNum(const __SF_FRAME_INFO& f)
{
    if (m_nDirection != 1 || f.nFrameType != SF_FRAME_TYPE_VIDEO || f.nFrameSubType == 1) return;
    int limit = f.nFrameSubType == 8 ? 50 : 3;
    if (f.nFrameSubType != 0 && f.nFrameSubType != 18 && f.nFrameSubType != 19 && f.nFrameSubType != 8) return;
    if (++m_nBackIFrameCount > limit) m_bRefPermit = 0;
}

void CPlayMethod::DecCurIFrameNum(const __SF_FRAME_INFO& f)
{
    if (m_nDirection != 1 || f.nFrameType != SF_FRAME_TYPE_VIDEO || f.nFrameSubType == 1) return;
    int limit = f.nFrameSubType == 8 ? 50 : 3;
    if (f.nFrameSubType != 0 && f.nFrameSubType != 18 && f.nFrameSubType != 19 && f.nFrameSubType != 8) return;
    if (--m_nBackIFrameCount <= limit && !m_bRefPermit) {
        m_bRefPermit = 1;
        WakeRefWaiter();
    }
}

int CPlayMethod::AddVideoFrame(__SF_PLAY_DIRECTION direction, DEC_OUTPUT_PARAM* picture, __SF_AVINDEX_INFO* index,
                               int costTime, int isEnd)
{
    if (m_bStop) {
        QXPLAY_LOG(5, "m_bStop Is SF_TRUE");
        return -1;
    }
    if (index == nullptr) return -1;
    CSFAutoMutexLock lock(m_queueLock);
    const bool renderIdle = m_playQueue.empty();
    IncCurIFrameNum(index->stFrameInfo);
    UNCOMPRESS_FRAME_INFO r;
    std::memset(&r, 0, sizeof r);
    r.nKind = isEnd ? UNCOMPRESS_END : UNCOMPRESS_VIDEO;
    r.nCostTime = costTime;
    r.fFrameRate = index->stFrameInfo.fFrameRate;
    r.nThrowFlag = m_bThrowFrame;
    r.fSpeed = m_fSpeed;
    r.nDirection = direction;
    r.stIndex = *index;
    if (picture) r.stPicture = *picture;
    if (!isEnd) {
        ++m_nVideoCount;
        m_nDelayTime += costTime;
    }
    try {
        if (direction == SF_PLAY_FORWARD || index->stFrameInfo.nFrameSubType == 8) {
            m_playQueue.push_back(r);
            if (r.stPicture.nIsUseful) m_refPool.MarkBuffer(r.stPicture.index, 1);
        } else if (direction == SF_PLAY_BACKWARD) {
            if (index->stFrameInfo.nFrameValid != 0) {
                DecCurIFrameNum(index->stFrameInfo);
                --m_nVideoCount;
                m_nDelayTime -= costTime;
                return 1;
            }
            if (isEnd || CJudgeFrame::IsKeyFrame(&index->stFrameInfo) || index->stFrameInfo.nFrameSubType == 19) {
                m_gopList.reverse();
                m_playQueue.splice(m_playQueue.end(), m_gopList);
                if (isEnd) m_playQueue.push_back(r);
            }
            if (!isEnd) PushGopFrame(r);
        }
    } catch (...) {
        QXPLAY_LOG(2, "not enough memory.");
        return -1;
    }
    // Shown (and its buffer handed back to the decoder) without waiting for
    // the renderer's next tick. A renderer that still has pictures queued has
    // already asked to be woken when the first of them is due
    // (AskWakeAtNextTick): waking it for each picture behind that one would
    // only hand the thread back and forth.
    if (renderIdle)
        if (CPlayTimer* timer = CPlayTimer::Instance()) timer->WakeRenderer();
    return 1;
}

int CPlayMethod::PushGopFrame(UNCOMPRESS_FRAME_INFO& r)
{
    DEC_OUTPUT_PARAM& p = r.stPicture;
    const int64_t ySize = int64_t(p.nStrideY) * p.nHeightY;
    if (ySize > 0 && p.pY) {
        const int64_t uSize = int64_t(p.nStrideU) * p.nHeightU, vSize = int64_t(p.nStrideV) * p.nHeightV;
        int block = m_gopStore.Alloc(static_cast<int>(ySize + uSize + vSize));
        unsigned char* mem = block >= 0 ? static_cast<unsigned char*>(m_gopStore.GetAddress(block)) : nullptr;
        if (mem == nullptr) {
            if (block >= 0) m_gopStore.Free(block);
            return -1;
        }
        std::memcpy(mem, p.pY, ySize);
        if (uSize > 0 && p.pU) std::memcpy(mem + ySize, p.pU, uSize);
        if (vSize > 0 && p.pV) std::memcpy(mem + ySize + uSize, p.pV, vSize);
        m_pGraph->ReleaseBuffer(&p, false);
        p.index = block;
        p.pY = p.pU = p.pV = nullptr;
        m_gopStore.Release(block, mem);
    } else {
        p.index = -1;
    }
    m_gopList.push_back(r);
    return 1;
}

int CPlayMethod::PopGopFrame(UNCOMPRESS_FRAME_INFO& r)
{
    DEC_OUTPUT_PARAM& p = r.stPicture;
    if (p.index < 0) {
        p.pY = p.pU = p.pV = nullptr;
        return 0;
    }
    unsigned char* mem = static_cast<unsigned char*>(m_gopStore.GetAddress(p.index));
    if (mem == nullptr) {
        p.pY = p.pU = p.pV = nullptr;
        p.index = -1;
        return -1;
    }
    const int64_t ySize = int64_t(p.nStrideY) * p.nHeightY, uSize = int64_t(p.nStrideU) * p.nHeightU;
    p.pY = mem;
    p.pU = mem + ySize;
    p.pV = mem + ySize + uSize;
    return 1;
}

void CPlayMethod::ReleaseGopFrame(UNCOMPRESS_FRAME_INFO& r)
{
    if (r.stPicture.index >= 0) m_gopStore.Free(r.stPicture.index);
    r.stPicture.index = -1;
    r.stPicture.pY = r.stPicture.pU = r.stPicture.pV = nullptr;
}

int CPlayMethod::AddAudioFrame(__SF_PLAY_DIRECTION direction, __SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* audio)
{
    if (frame == nullptr || audio == nullptr || direction == SF_PLAY_BACKWARD || m_bStop) return -1;
    CSFAutoMutexLock lock(m_queueLock);
    unsigned char* copy = audio->nPCMLen ? m_audioPool.Alloc(audio->nPCMLen) : nullptr;
    if (copy == nullptr) return -1;
    std::memcpy(copy, audio->pPCM, audio->nPCMLen);
    UNCOMPRESS_FRAME_INFO r;
    std::memset(&r, 0, sizeof r);
    r.nKind = UNCOMPRESS_AUDIO;
    r.stIndex.stFrameInfo = *frame;
    r.stAudio = *audio;
    r.stAudio.pPCM = copy;
    r.stAudio.nAudioChannel = frame->nMultiAudioCurChannel;
    r.stAudio.nTotalChannels = frame->nMultiAudioTotalChannels;
    r.nDirection = direction;
    r.fSpeed = m_fSpeed;
    try {
        if (m_nAVSyncType == AV_SYNC_TIME) {
            CSFAutoMutexLock audioLock(m_audioQueueLock);
            m_audioQueue.push_back(r);
        } else {
            m_playQueue.push_back(r);
        }
    } catch (...) {
        m_audioPool.Free(copy, audio->nPCMLen);
        return -1;
    }
    ++m_nAudioCount;
    return 1;
}

int CPlayMethod::OnTime()
{
    ActiveScope active(*this, false);
    if (m_bStop) return 1;
    EnginePortScope scope(m_nPort);
    return m_nAVSyncType == AV_SYNC_TIME ? OnTimeTimeSync() : OnTimeVASync();
}

int CPlayMethod::OnTimeTimeSync()
{
    int64_t now = NowUs();
    if (m_nNextTick == 0 || std::llabs(m_nNextTick - now) > kTickJumpLimit) m_nNextTick = now;
    if (now >= m_nNextTick) {
        int wait = kDefaultWait;
        PlayVAFrame(0, &wait);
        m_nNextTick = now + wait;
        int64_t after = NowUs();
        if (after - now > m_playSync.GetCostTime()) {
            now = after;
            wait = kDefaultWait;
            PlayVAFrame(1, &wait);
            m_nNextTick = now + wait;
        }
    }
    AskWakeAtNextTick(NowUs());
    return 1;
}

int CPlayMethod::OnTimeVASync()
{
    int64_t now = NowUs();
    if (m_nNextTick == 0 || std::llabs(m_nNextTick - now) > kTickJumpLimit) m_nNextTick = now;
    const bool live = m_nStreamOpenMode == 0;
    int bThrow = 0;
    int wait = kDefaultWait;
    if (live) {
        // Pictures with more queued from them on than the live buffer holds
        // are thrown, due or not: what the buffer would not have taken in is
        // dropped, not played late.
        for (int n = GetVideoCount(); n > 0 && LivePictureLate() && RecordWaiting(); --n) {
            wait = kDefaultWait;
            PlayVAFrame(1, &wait);
        }
    }
    while (now >= m_nNextTick) {
        // A live record due behind the one this tick handled came bunched
        // with it, not late: the next tick takes it, so a burst is shown
        // whole and in order while the schedule catches up with the clock.
        if (bThrow && live && RecordWaiting()) break;
        wait = kDefaultWait;
        PlayVAFrame(bThrow, &wait);
        now = NowUs();
        if (wait < 1) break;
        if (std::llabs(m_nNextTick - now) > kTickJumpLimit) break;
        m_nNextTick += wait;
        bThrow = 1;
    }
    AskWakeAtNextTick(now);
    return 1;
}

bool CPlayMethod::LivePictureLate() const
{
    const int limit = m_pGraph->GetLiveBufferLimit();
    return limit > 0 && int64_t(m_pGraph->GetSourceDelayTime()) + m_nDelayTime > limit;
}

bool CPlayMethod::RecordWaiting()
{
    CSFAutoMutexLock lock(m_queueLock);
    return !m_playQueue.empty() && !m_bPause;
}

void CPlayMethod::AskWakeAtNextTick(int64_t now)
{
    const int64_t ahead = m_nNextTick - now;
    if (ahead <= 0 || ahead >= kTimerTickUs) return;
    {
        CSFAutoMutexLock lock(m_queueLock);
        if (m_playQueue.empty() || m_bPause) return;
    }
    if (CPlayTimer* timer = CPlayTimer::Instance())
        timer->WakeRendererAt(std::chrono::steady_clock::now() + std::chrono::microseconds(ahead));
}

int CPlayMethod::PlayVAFrame(int bThrow, int* wait)
{
    CSFAutoMutexLock lock(m_queueLock);
    if (m_playQueue.empty() || m_bPause) {
        if (m_nStepCount != 0) {
            PlayVSyncFrame(lock, 0, 1, wait);
        } else {
            uint32_t since = NowMs() - m_nLastRenderTime;
            if (since >= (m_bPause ? 100u : 500u)) PlayLastFrame(lock, 0);
        }
        return -1;
    }
    if (m_bTimeReset) {
        if (m_nAVSyncType == AV_SYNC_TIME) m_playSync.TimeReset();
        m_bTimeReset = 0;
    }
    return PlayVSyncFrame(lock, bThrow, bThrow, wait);
}

int CPlayMethod::PlayVSyncFrame(CSFAutoMutexLock& lock, int throwVideo, int throwAudio, int* wait)
{
    if (m_playQueue.empty()) return -1;
    const bool timeSync = m_nAVSyncType == AV_SYNC_TIME;
    const unsigned int generation = m_nGeneration;
    bool handledPicture = false;
    auto it = m_playQueue.begin();
    while (it != m_playQueue.end()) {
        UNCOMPRESS_FRAME_INFO& r = *it;
        if (r.nKind == UNCOMPRESS_VIDEO) {
            if (timeSync && !throwVideo && wait && m_playSync.NeedWaitVideo(&r, wait)) return 1;
            if (handledPicture) {
                if (CJudgeFrame::IsKeyFrame(&r.stIndex.stFrameInfo)) break;
                ++it;
                continue;
            }
            UNCOMPRESS_FRAME_INFO record = r;
            it = m_playQueue.erase(it);
            // A late picture is thrown to catch up; the last picture before
            // the end of the data is shown all the same: nothing replaces it.
            const int throwThis = throwVideo && !EndFollows(it) ? 1 : 0;
            PlayVideo(lock, record, throwThis, timeSync ? nullptr : wait);
            const long long sign = record.nDirection == 1 ? -1 : 1;
            m_nPlayedFrames += static_cast<int>(sign);
            m_nPlayedTime += sign * record.nCostTime;
            m_nPlayedLength += static_cast<unsigned long long>(sign * record.stIndex.stFrameInfo.nLength);
            AddRealFrameBitRate(record);
            --m_nVideoCount;
            m_nDelayTime -= record.nCostTime;
            if (m_nStepCount > 0) --m_nStepCount;
            if (m_nStreamOpenMode == 0 && wait && std::fabs(record.fFrameRate) > 0.000001f) *wait = 0;
            if (generation != m_nGeneration) return 1;
            if (timeSync) return 1;
            handledPicture = true;
            it = m_playQueue.begin();
            continue;
        }
        if (r.nKind == UNCOMPRESS_AUDIO) {
            UNCOMPRESS_FRAME_INFO record = r;
            const bool atHead = it == m_playQueue.begin();
            const size_t queued = m_playQueue.size();
            m_playQueue.erase(it);
            PlayAudio(lock, record, throwAudio);
            --m_nAudioCount;
            m_lastAudio = record.stAudio;
            m_nLastAudioFrameID = record.stIndex.stFrameInfo.nFrameID;
            FreeAudioSamples(record);
            m_lastAudio.pPCM = nullptr;
            if (generation != m_nGeneration) return 1;
            if (atHead && !m_lastShown.stPicture.nIsUseful && !handledPicture) {
                const __SF_AUDIO_DECODE& a = record.stAudio;
                uint32_t product = a.nSampleRate * a.nBitsPerSample * a.nChannels;
                uint32_t d = product ? uint32_t(a.nPCMLen * 8000u) / product * 1000u : 0;
                if (record.stIndex.stFrameInfo.nMultiAudioTotalChannels) d /= record.stIndex.stFrameInfo.nMultiAudioTotalChannels;
                if (wait) *wait = static_cast<int>(d);
                if (uint64_t(d) * queued > 600000) AutoClearAudioFrame();
                return 1;
            }
            // The queue may have changed while the lock was released: the
            // walk starts again from the head, which skips the same pictures.
            it = m_playQueue.begin();
            continue;
        }
        // End marker.
        if (it == m_playQueue.begin()) {
            m_lastHandled.nKind = UNCOMPRESS_END;
            const int direction = r.nDirection;
            m_playQueue.erase(it);
            QueueUnlocked unlocked(lock);
            m_pGraph->OnPlayFinished(static_cast<__SF_PLAY_DIRECTION>(direction));
        }
        return 1;
    }
    return 1;
}

bool CPlayMethod::EndFollows(std::list<UNCOMPRESS_FRAME_INFO>::const_iterator it) const
{
    while (it != m_playQueue.end() && it->nKind == UNCOMPRESS_AUDIO) ++it;
    return it != m_playQueue.end() && it->nKind == UNCOMPRESS_END;
}

void CPlayMethod::ReleasePicture(UNCOMPRESS_FRAME_INFO& r, bool shown)
{
    if (IsGopPicture(r)) {
        ReleaseGopFrame(r);
        return;
    }
    m_pGraph->ReleaseBuffer(&r.stPicture, shown);
    GiveBackBuffer(r.stPicture.index);
}

void CPlayMethod::GiveBackBuffer(int index)
{
    m_refPool.MarkBuffer(index, 0);
    WakeRefWaiter();
}

void CPlayMethod::WakeRefWaiter()
{
    RefFrameReleases::Signal();
}

void CPlayMethod::PlayVideo(CSFAutoMutexLock& lock, UNCOMPRESS_FRAME_INFO& r, int bThrow, int* wait)
{
    DecCurIFrameNum(r.stIndex.stFrameInfo);
    m_nLastRenderTime = NowMs();
    if (wait) *wait = CalcFrameCostTime(r);
    m_lastHandled = r;
    if (IsGopPicture(r)) PopGopFrame(r);
    if (!r.stPicture.nIsUseful) return;
    if (r.nThrowFlag) bThrow = 0;
    const bool shown = bThrow == 0;
    if (shown) m_nCurRenderNum = r.stIndex.stFrameInfo.nFrameID;
    const unsigned int generation = m_nGeneration;
    {
        // The picture is out of the queue: nothing else releases it.
        QueueUnlocked unlocked(lock);
        m_pGraph->OnPlayVideo(&r.stPicture, &r.stIndex.stFrameInfo, bThrow);
    }
    if (generation != m_nGeneration) {
        // Cleared meanwhile: this picture is no longer queued anywhere.
        ReleasePicture(r, false);
        return;
    }
    if (shown) {
        const UNCOMPRESS_FRAME_INFO previous = m_lastShown;
        m_lastShown = r;
        if (previous.stPicture.nIsUseful) DropShown(previous, true);
    } else {
        ReleasePicture(r, false);
    }
}

int CPlayMethod::CalcFrameCostTime(const UNCOMPRESS_FRAME_INFO& r) const
{
    float speed = m_fSpeed;
    const bool mine = m_bThrowFrame != 0, theirs = r.nThrowFlag != 0;
    if (!(mine == theirs || (mine && !theirs && r.nDirection == 1))) speed = r.fSpeed;
    if (speed <= 0.0f) return r.nCostTime;
    return static_cast<int>(r.nCostTime / speed);
}

void CPlayMethod::PlayAudio(CSFAutoMutexLock& lock, UNCOMPRESS_FRAME_INFO& r, int bThrow)
{
    QueueUnlocked unlocked(lock);
    m_pGraph->OnPlayAudio(&r.stAudio, &r.stIndex.stFrameInfo, bThrow);
}

int CPlayMethod::PlayLastFrame(CSFAutoMutexLock& lock, int refresh)
{
    if (!m_lastShown.stPicture.nIsUseful) return -1;
    // Pinned while it is shown again: a clear or a newer picture meanwhile
    // leaves its release to the last step that shows it.
    UNCOMPRESS_FRAME_INFO shown = m_lastShown;
    ++m_nLastShownPins;
    {
        QueueUnlocked unlocked(lock);
        m_pGraph->OnPlayLastVideo(&shown.stPicture, &shown.stIndex.stFrameInfo, refresh);
    }
    m_nLastRenderTime = NowMs();
    if (--m_nLastShownPins == 0) {
        std::vector<std::pair<UNCOMPRESS_FRAME_INFO, bool>> retired;
        retired.swap(m_retiredShown);
        for (auto& entry : retired) ReleaseShown(entry.first, entry.second);
    }
    return 1;
}

unsigned int CPlayMethod::AudioBlockMs(const __SF_AUDIO_DECODE& a) const
{
    uint32_t product = a.nSampleRate * a.nBitsPerSample * a.nChannels;
    return product ? uint32_t(a.nPCMLen * 8000u) / product : 0;
}

int CPlayMethod::GetAudioPcmTime()
{
    CSFAutoMutexLock lock(m_audioQueueLock);
    if (m_nAudioBlockMs == 0 && !m_audioQueue.empty()) m_nAudioBlockMs = AudioBlockMs(m_audioQueue.front().stAudio);
    return static_cast<int>(m_audioQueue.size() * m_nAudioBlockMs);
}

bool CPlayMethod::IsBeginSyncAudio()
{
    if (m_nStreamOpenMode == 2) return true;
    if (m_playSync.IsAudioSyncBegin()) return true;
    if (GetAudioPcmTime() >= 150) {
        m_playSync.SetAudioSyncBegin(1);
        return true;
    }
    return false;
}

int CPlayMethod::AudioOnTime()
{
    ActiveScope active(*this, false);
    if (m_bStop) return -1;
    EnginePortScope scope(m_nPort);
    return PlaySyncAudioFrame(0);
}

int CPlayMethod::PlaySyncAudioFrame(int draining)
{
    CSFAutoMutexLock lock(m_audioQueueLock);
    if (!draining && (m_bPause || !IsBeginSyncAudio())) return -1;
    if (m_audioQueue.empty()) return -1;
    while (!m_audioQueue.empty()) {
        bool play = false;
        if (!draining) {
            UNCOMPRESS_FRAME_INFO& r = m_audioQueue.front();
            if (SpeedIsOne(m_fSpeed)) {
                int buffered = m_pGraph->GetRenderBufTime(&r.stAudio);
                int skip = 0;
                if (m_playSync.NeedWaitAudio(r.stAudio, static_cast<int>(r.stIndex.stFrameInfo.nTimeStamp), buffered,
                                             skip))
                    return 1;
                play = !skip;
            } else {
                play = true;
            }
        }
        UNCOMPRESS_FRAME_INFO record = m_audioQueue.front();
        m_audioQueue.pop_front();
        --m_nAudioCount;
        if (play) {
            // Taken out of the queue first: the caller's sound callbacks run
            // without the lock a clear takes.
            QueueUnlocked unlocked(lock);
            m_pGraph->OnPlayAudio(&record.stAudio, &record.stIndex.stFrameInfo, 0);
        }
        m_lastAudio = record.stAudio;
        m_lastAudio.pPCM = nullptr;
        m_nLastAudioFrameID = record.stIndex.stFrameInfo.nFrameID;
        FreeAudioSamples(record);
    }
    return 1;
}

int CPlayMethod::CheckSyncNeedResample(__SF_AUDIO_DECODE* audio)
{
    if (m_nAVSyncType != AV_SYNC_TIME || m_nStreamOpenMode != 0) return 0;
    int total = GetAudioPcmTime() + m_pGraph->GetAudioFrameNum() * static_cast<int>(m_nAudioBlockMs) +
                m_pGraph->GetRenderBufTime(audio);
    if (m_bResample) return total > 250 ? 1 : (m_bResample = 0);
    if (total > 500) {
        m_bResample = 1;
        return 1;
    }
    return 0;
}

void CPlayMethod::AutoClearAudioFrame()
{
    if (m_nStreamOpenMode != 0 || (m_nPort != 99 && m_nPort != 100)) return;
    QXPLAY_LOG(5, "Enter AutoClearAudioFrame.");
    for (auto& r : m_playQueue) {
        if (r.nKind == UNCOMPRESS_AUDIO) FreeAudioSamples(r);
        else if (r.nKind == UNCOMPRESS_VIDEO && r.stPicture.nIsUseful) ReleasePicture(r, false);
    }
    m_playQueue.clear();
    m_nAudioCount = 0;
    m_nVideoCount = 0;
    m_nDelayTime = 0;
}

void CPlayMethod::AddRealFrameBitRate(const UNCOMPRESS_FRAME_INFO& r)
{
    if (r.nCostTime <= 0) return;
    const float speed = r.fSpeed > 0 ? r.fSpeed : 1.0f;
    const __SF_FRAME_INFO& f = r.stIndex.stFrameInfo;
    if ((CJudgeFrame::IsKeyFrame(&f) || f.nFrameSubType == 19) && m_nBitRateBytes > 0 && m_dBitRateDuration > 0) {
        m_dLastBitRate = m_nBitRateBytes * 8000000.0 / m_dBitRateDuration / 1024;
        m_nBitRateBytes = static_cast<int>(f.nLength);
        m_dBitRateDuration = r.nCostTime / speed;
        return;
    }
    m_nBitRateBytes += static_cast<int>(f.nLength);
    m_dBitRateDuration += r.nCostTime / speed;
}

int CPlayMethod::ResetRefResolution(int width, int height) { return m_refPool.Reset(width, height); }

DEC_REF_FRAME* CPlayMethod::GetRefFrame(unsigned char* data, int flag)
{
    if (!m_refPool.IsRightWidthHeight()) {
        QXPLAY_LOG(2, "GetRefFrame fail, width or height is zero.");
        return nullptr;
    }
    if (m_nDirection == 1) {
        // The render thread frees the stored pictures under the queue's lock.
        CSFAutoMutexLock lock(m_queueLock);
        if (m_gopStore.GetFreeCount() <= 0) return nullptr;
    }
    while (!m_bStop) {
        const unsigned int releases = RefFrameReleases::Count();
        if (m_nDirection == 0 || m_bRefPermit) {
            DEC_REF_FRAME* frame = nullptr;
            {
                CSFAutoMutexLock lock(m_queueLock);
                try {
                    frame = m_refPool.GetRefFrame(data, flag);
                } catch (...) {
                    return nullptr;
                }
            }
            if (frame) return frame;
        }
        // Woken as soon as play gives a buffer back or a decoder lets go of
        // one. A resize frees the pool without a signal: the wait stays
        // bounded for that.
        RefFrameReleases::WaitAfter(releases, m_bStop, std::chrono::milliseconds(8));
    }
    return nullptr;
}

int CPlayMethod::Pause(int pause)
{
    CSFAutoMutexLock lock(m_queueLock);
    if (pause != m_bPause) {
        m_bPause = pause;
        if (pause == 0) m_bTimeReset = 1;
    }
    return 1;
}

int CPlayMethod::SetPlaySpeed(float speed)
{
    if (std::fabs(speed - m_fSpeed) > 0.000001f) {
        QXPLAY_LOG(6, "channel id %d CPlayMethod::SetPlaySpeed,old %f, new %f", m_nPort,
                   static_cast<double>(m_fSpeed.load()), static_cast<double>(speed));
        m_bTimeReset = 1;
    }
    m_fSpeed = speed;
    m_refPool.SetFastPlay(speed >= kFastPlaySpeed);
    if (m_nAVSyncType == AV_SYNC_TIME) m_playSync.SetPlaySpeed(speed);
    return 1;
}

int CPlayMethod::SetPlayDirection(__SF_PLAY_DIRECTION direction)
{
    if (direction != m_nDirection) m_bTimeReset = 1;
    m_nDirection = direction;
    m_playSync.SetPlayDirection(direction);
    return 1;
}

int CPlayMethod::SetThrowFrameFlag(int flag)
{
    m_bThrowFrame = flag;
    if (m_nAVSyncType == AV_SYNC_TIME) m_playSync.SetThrowFrameFlag(flag);
    return 1;
}

int CPlayMethod::SetAVSyncType(int type)
{
    if ((m_nPort == 99 || m_nPort == 100) && m_nStreamOpenMode == 0) return 0;
    m_nAVSyncType = type;
    return 1;
}

int CPlayMethod::PlayNextVideoFrames(int n)
{
    if (n <= 0) return 0;
    m_nStepCount = n;
    return 1;
}

bool CPlayMethod::StepGo()
{
    ActiveScope active(*this, true);
    CSFAutoMutexLock lock(m_queueLock);
    return PlayVSyncFrame(lock, 0, 1, nullptr) != -1;
}

bool CPlayMethod::RefreshPlay()
{
    ActiveScope active(*this, true);
    CSFAutoMutexLock lock(m_queueLock);
    return PlayLastFrame(lock, 1) == 1;
}

int CPlayMethod::NeedChangeSpeed()
{
    if (m_nStreamOpenMode != 0) return 0;
    if (m_nAVSyncType != AV_SYNC_TIME) return 1;
    return m_playSync.IsAudioSyncBegin() ? 0 : 1;
}

int CPlayMethod::FilePlayFinished()
{
    CSFAutoMutexLock lock(m_queueLock);
    return m_lastHandled.nKind == UNCOMPRESS_END ? 1 : 0;
}

int CPlayMethod::GetLastFrame(UNCOMPRESS_FRAME_INFO& out)
{
    CSFAutoMutexLock lock(m_queueLock);
    if (!m_lastShown.stPicture.nIsUseful) return 0;
    out = m_lastShown;
    return 1;
}

int CPlayMethod::GetLastFrameInfo(__SF_FRAME_INFO& out)
{
    CSFAutoMutexLock lock(m_queueLock);
    if (!m_lastShown.stPicture.nIsUseful) return 0;
    out = m_lastShown.stIndex.stFrameInfo;
    return 1;
}

int CPlayMethod::GetLastIndexInfo(__SF_AVINDEX_INFO& out)
{
    CSFAutoMutexLock lock(m_queueLock);
    out = m_lastHandled.stIndex;
    return 1;
}

int CPlayMethod::GetLastRenderPictureSize(int* width, int* height)
{
    CSFAutoMutexLock lock(m_queueLock);
    const DEC_OUTPUT_PARAM& p = m_lastShown.stPicture;
    if (p.nWidthY == 0 || p.nHeightY == 0) return 0;
    if (width) *width = p.nWidthY;
    if (height) *height = p.nHeightY;
    return 1;
}

int CPlayMethod::GetLastAudioInfo(__SF_AUDIO_DECODE& audio, unsigned int& frameID)
{
    if (m_lastAudio.nPCMLen == 0) return 0;
    audio = m_lastAudio;
    frameID = m_nLastAudioFrameID;
    return 1;
}

}  // namespace qxplay
