#include "play/PlayMethod.h"

#include <chrono>
#include <cmath>
#include <cstring>

#include "Logger.h"
#include "RefFrameReleases.h"
#include "play/CallbackGate.h"
#include "play/EngineThread.h"

namespace qxplay {

// One render step on a method's line: what it took out of the queue, in order.
struct CPlayRenderJob {
    enum Kind { STEP, RESHOW, DRAINED, SYNC_SOUND };
    struct Action {
        UNCOMPRESS_FRAME_INFO record;
        int bThrow;
    };
    int kind = STEP;
    unsigned int generation = 0;
    unsigned int play = 0;
    std::vector<Action> actions;
    // The key-frame group store the step's pictures live in.
    std::shared_ptr<CBlockVirtualMemory> store;
    int refresh = 0;
    // The actions whose results are kept (under the queue's lock).
    size_t finished = 0;
    bool done = false;  // under the method's line lock
};

namespace {
constexpr int kDefaultWait = 8000;
// From this speed on, pictures are due faster than the play timer ticks.
constexpr float kFastPlaySpeed = 8.0f;
constexpr int64_t kTickJumpLimit = 80000000;
// The play timer's tick; a picture due sooner asks for a wake of its own.
constexpr int64_t kTimerTickUs = 4000;

bool SpeedIsOne(float s) { return std::fabs(s - 1.0f) <= 0.000001f; }

// How long a call waits for a step it claimed that another thread makes:
// that thread may be in a callback waiting for a lock the call's caller
// holds, so the call then returns and the step is made after.
constexpr auto kAwaitStep = std::chrono::milliseconds(500);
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
    // Steps this thread still owes count as a step of its own.
    if (const CDrainedCallbacks* held = CDrainedCallbacks::Current())
        for (const CDrainedCallbacks::Owed& owed : held->m_owed)
            if (owed.method == this) return true;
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
    std::lock_guard<std::mutex> guard(m_activeLock);
    if (--m_nActive == 0) m_activeDone.notify_all();
}

void CPlayMethod::WaitIdle()
{
    std::unique_lock<std::mutex> guard(m_activeLock);
    if (ActiveOnThisThread()) return;
    m_activeDone.wait(guard, [&] { return m_nActive == 0; });
}

size_t CPlayMethod::SoundBytesHeld()
{
    std::lock_guard<std::mutex> guard(m_audioPoolLock);
    return m_audioPool.BytesInUse();
}

size_t CPlayMethod::SoundBytesAllocated()
{
    std::lock_guard<std::mutex> guard(m_audioPoolLock);
    return m_audioPool.BytesAllocated();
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
    // A step a stop left running (perhaps in a callback waiting for this
    // thread's caller) is not waited for: what it claimed is its own, its
    // generation is gone, and it keeps the old key-frame group store.
    m_bDropDrained = false;
    // Everything the timer's workers read is set before the slot is taken.
    {
        CSFAutoMutexLock lock(m_queueLock);
        ++m_nGeneration;
        ++m_nPlay;
        auto store = std::make_shared<CBlockVirtualMemory>();
        store->Create(500);
        m_gopStore = std::move(store);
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
    // A running step keeps the store its pictures live in.
    m_gopStore.reset();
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
    std::lock_guard<std::mutex> guard(m_audioPoolLock);
    m_audioPool.ReleaseIfUnused();
    return 1;
}

void CPlayMethod::FreeAudioSamples(UNCOMPRESS_FRAME_INFO& r)
{
    if (r.stAudio.pPCM == nullptr) return;
    std::lock_guard<std::mutex> guard(m_audioPoolLock);
    m_audioPool.Free(r.stAudio.pPCM, r.stAudio.nPCMLen);
    r.stAudio.pPCM = nullptr;
    // A stopped port keeps no sound memory: the last block a step that
    // outlived the stop gives back takes the rings with it.
    if (m_bStop) m_audioPool.ReleaseIfUnused();
}

int CPlayMethod::Clear()
{
    if (m_nAVSyncType == AV_SYNC_TIME) {
        while (PlaySyncAudioFrame(1) > 0) {
        }
    }
    // Everything queued is taken out under the lock and counted out; the
    // graph hears of it (the caller's callbacks) as a step on the render
    // line, which gives the sound back after.
    std::shared_ptr<CPlayRenderJob> job;
    {
        CSFAutoMutexLock lock(m_queueLock);
        ++m_nGeneration;
        std::list<UNCOMPRESS_FRAME_INFO> drained;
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
        // A drained picture is never shown: only its frame's details reach
        // the graph, so it is given back now. The sound goes with its callback.
        for (UNCOMPRESS_FRAME_INFO& r : drained) {
            if (r.nKind == UNCOMPRESS_VIDEO) {
                if (r.stPicture.nIsUseful) ReleasePicture(r, false, m_gopStore.get());
                std::memset(&r.stPicture, 0, sizeof r.stPicture);
            }
            if (r.nKind != UNCOMPRESS_VIDEO && r.nKind != UNCOMPRESS_AUDIO) continue;
            if (!job) job = NewJob(CPlayRenderJob::DRAINED);
            job->actions.push_back(CPlayRenderJob::Action{r, 1});
        }
        if (job) Enqueue(job);
    }
    MakeClaimed(job, false);
    return 1;
}

std::shared_ptr<CPlayRenderJob> CPlayMethod::NewJob(int kind)
{
    auto job = std::make_shared<CPlayRenderJob>();
    job->kind = kind;
    job->generation = m_nGeneration;
    job->play = m_nPlay;
    if (kind == CPlayRenderJob::STEP || kind == CPlayRenderJob::RESHOW) job->store = m_gopStore;
    return job;
}

void CPlayMethod::Enqueue(const std::shared_ptr<CPlayRenderJob>& job)
{
    {
        std::lock_guard<std::mutex> guard(m_activeLock);
        ++m_nActive;
    }
    std::lock_guard<std::mutex> guard(m_lineLock);
    m_line.push_back(job);
}

void CPlayMethod::MakeClaimed(const std::shared_ptr<CPlayRenderJob>& job, bool await)
{
    if (!job) return;
    // Within an exported call (which holds the port's lock) the line is made
    // when the call has let go of it; until then the call counts as a step.
    if (CDrainedCallbacks* later = CDrainedCallbacks::Current()) {
        CDrainedCallbacks::Owed* owed = nullptr;
        for (CDrainedCallbacks::Owed& o : later->m_owed)
            if (o.method == this) owed = &o;
        if (owed == nullptr) {
            {
                std::lock_guard<std::mutex> guard(m_activeLock);
                ++m_nActive;
            }
            later->m_owed.push_back(CDrainedCallbacks::Owed{this, {}});
            owed = &later->m_owed.back();
        }
        if (await) owed->awaited.push_back(job);
        return;
    }
    RenderLine();
    if (await) AwaitRendered(job);
}

void CPlayMethod::MakeOwed(CDrainedCallbacks::Owed& owed)
{
    RenderLine();
    // The line keeps its order: the last step awaited is made last.
    if (!owed.awaited.empty()) AwaitRendered(owed.awaited.back());
    owed.awaited.clear();
    EndActive();
}

bool CPlayMethod::LineBusy()
{
    std::lock_guard<std::mutex> guard(m_lineLock);
    return m_bLineBusy;
}

void CPlayMethod::RenderLine()
{
    {
        std::lock_guard<std::mutex> guard(m_lineLock);
        if (m_bLineBusy) return;
        m_bLineBusy = true;
    }
    ActiveScope active(*this, true);
    // A callback here may call back in, but neither stop nor close this port;
    // made on a caller's thread, it is the engine's work all the same: a
    // call from it gives up on a port whose close waits for this line.
    EngineThreadScope engine;
    EnginePortScope scope(m_nPort);
    for (;;) {
        std::shared_ptr<CPlayRenderJob> job;
        {
            std::lock_guard<std::mutex> guard(m_lineLock);
            if (m_line.empty()) {
                m_bLineBusy = false;
                break;
            }
            job = m_line.front();
            m_line.pop_front();
        }
        Render(*job);
        {
            CSFAutoMutexLock lock(m_queueLock);
            Finish(*job, job->actions.size());
        }
        {
            std::lock_guard<std::mutex> guard(m_lineLock);
            job->done = true;
        }
        m_lineDone.notify_all();
        EndActive();
    }
}

void CPlayMethod::AwaitRendered(const std::shared_ptr<CPlayRenderJob>& job)
{
    // This thread is making the line already (a call from one of its
    // callbacks): the step follows the one that called. Nor does a call made
    // inside any callback wait for a line another thread makes: that thread
    // may be in a callback waiting for this one.
    if (ActiveScope::Runs(this) || InsideEngineCallback()) return;
    std::unique_lock<std::mutex> guard(m_lineLock);
    m_lineDone.wait_for(guard, kAwaitStep, [&] { return job->done; });
}

void CPlayMethod::Render(CPlayRenderJob& job)
{
    for (size_t i = 0; i < job.actions.size(); ++i) {
        // A closing port makes no further callback, nor does a step of a
        // play stopped since its claim (what a stop owes is made by the
        // stopping thread before it returns, or never).
        if (m_bDropDrained || job.play != m_nPlay) return;
        // Nor does a step, re-show or sound block of what was cleared or
        // started again since the claim.
        if (job.kind != CPlayRenderJob::DRAINED && job.generation != m_nGeneration) return;
        CPlayRenderJob::Action& a = job.actions[i];
        UNCOMPRESS_FRAME_INFO& r = a.record;
        __SF_FRAME_INFO* frame = &r.stIndex.stFrameInfo;
        switch (job.kind) {
        case CPlayRenderJob::DRAINED:
            if (r.nKind == UNCOMPRESS_VIDEO) m_pGraph->OnPlayVideo(nullptr, frame, 1);
            else m_pGraph->OnPlayAudio(&r.stAudio, frame, 1);
            break;
        case CPlayRenderJob::RESHOW: m_pGraph->OnPlayLastVideo(&r.stPicture, frame, job.refresh); break;
        case CPlayRenderJob::SYNC_SOUND: m_pGraph->OnPlayAudio(&r.stAudio, frame, 0); break;
        default:
            if (r.nKind == UNCOMPRESS_VIDEO) m_pGraph->OnPlayVideo(&r.stPicture, frame, a.bThrow);
            else if (r.nKind == UNCOMPRESS_AUDIO) m_pGraph->OnPlayAudio(&r.stAudio, frame, a.bThrow);
            else {
                // What the step showed before its end is kept first: a caller
                // told of the end asks for the last picture shown.
                {
                    CSFAutoMutexLock lock(m_queueLock);
                    Finish(job, i);
                }
                m_pGraph->OnPlayFinished(static_cast<__SF_PLAY_DIRECTION>(r.nDirection));
            }
            break;
        }
    }
}

void CPlayMethod::Finish(CPlayRenderJob& job, size_t end)
{
    if (job.kind == CPlayRenderJob::RESHOW) {
        if (job.generation == m_nGeneration) m_nLastRenderTime = NowMs();
        if (--m_nLastShownPins == 0) {
            std::vector<Retired> retired;
            retired.swap(m_retiredShown);
            for (Retired& entry : retired) ReleaseShown(entry);
        }
        return;
    }
    for (; job.finished < end; ++job.finished) {
        CPlayRenderJob::Action& a = job.actions[job.finished];
        UNCOMPRESS_FRAME_INFO& r = a.record;
        if (r.nKind == UNCOMPRESS_AUDIO) {
            FreeAudioSamples(r);
        } else if (r.nKind == UNCOMPRESS_VIDEO && job.kind == CPlayRenderJob::STEP) {
            // The picture kept for a re-show is the last one this start showed.
            if (a.bThrow == 0 && job.generation == m_nGeneration) {
                const UNCOMPRESS_FRAME_INFO previous = m_lastShown;
                m_lastShown = r;
                if (previous.stPicture.nIsUseful) DropShown(previous, true);
            } else {
                ReleasePicture(r, false, job.store.get());
            }
        }
    }
}

void CPlayMethod::DropDrained()
{
    m_bDropDrained = true;
    if (CDrainedCallbacks* held = CDrainedCallbacks::Current()) {
        for (auto it = held->m_owed.begin(); it != held->m_owed.end();) {
            if (it->method != this) {
                ++it;
                continue;
            }
            it = held->m_owed.erase(it);
            EndActive();
        }
    }
    // What is left on the line ends without its callbacks.
    RenderLine();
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
    for (Owed& owed : m_owed) owed.method->MakeOwed(owed);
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
    Retired entry{r, shown, m_gopStore};
    if (m_nLastShownPins > 0) {
        m_retiredShown.push_back(std::move(entry));
        return;
    }
    ReleaseShown(entry);
}

void CPlayMethod::ReleaseShown(Retired& entry)
{
    UNCOMPRESS_FRAME_INFO& r = entry.record;
    if (IsGopPicture(r)) {
        ReleaseGopFrame(r, entry.store.get());
    } else {
        m_pGraph->ReleaseBuffer(&r.stPicture, entry.shown);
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
    // A stop's clear drains the queue under this lock after it marks the
    // stop: a picture queued past it would play after the stop.
    if (m_bStop) return -1;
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
    if (!m_gopStore) return -1;
    if (ySize > 0 && p.pY) {
        const int64_t uSize = int64_t(p.nStrideU) * p.nHeightU, vSize = int64_t(p.nStrideV) * p.nHeightV;
        int block = m_gopStore->Alloc(static_cast<int>(ySize + uSize + vSize));
        unsigned char* mem = block >= 0 ? static_cast<unsigned char*>(m_gopStore->GetAddress(block)) : nullptr;
        if (mem == nullptr) {
            if (block >= 0) m_gopStore->Free(block);
            return -1;
        }
        std::memcpy(mem, p.pY, ySize);
        if (uSize > 0 && p.pU) std::memcpy(mem + ySize, p.pU, uSize);
        if (vSize > 0 && p.pV) std::memcpy(mem + ySize + uSize, p.pV, vSize);
        m_pGraph->ReleaseBuffer(&p, false);
        p.index = block;
        p.pY = p.pU = p.pV = nullptr;
        m_gopStore->Release(block, mem);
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
    unsigned char* mem = m_gopStore ? static_cast<unsigned char*>(m_gopStore->GetAddress(p.index)) : nullptr;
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

void CPlayMethod::ReleaseGopFrame(UNCOMPRESS_FRAME_INFO& r, CBlockVirtualMemory* store)
{
    if (store && r.stPicture.index >= 0) store->Free(r.stPicture.index);
    r.stPicture.index = -1;
    r.stPicture.pY = r.stPicture.pU = r.stPicture.pV = nullptr;
}

int CPlayMethod::AddAudioFrame(__SF_PLAY_DIRECTION direction, __SF_FRAME_INFO* frame, __SF_AUDIO_DECODE* audio)
{
    if (frame == nullptr || audio == nullptr || direction == SF_PLAY_BACKWARD || m_bStop) return -1;
    CSFAutoMutexLock lock(m_queueLock);
    // A stop's clear drains the queue under this lock after it marks the
    // stop: sound queued past it would stay held.
    if (m_bStop) return -1;
    unsigned char* copy = nullptr;
    if (audio->nPCMLen) {
        std::lock_guard<std::mutex> guard(m_audioPoolLock);
        copy = m_audioPool.Alloc(audio->nPCMLen);
    }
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
        // Counted where it is queued: a step takes it out under the same lock.
        if (m_nAVSyncType == AV_SYNC_TIME) {
            CSFAutoMutexLock audioLock(m_audioQueueLock);
            m_audioQueue.push_back(r);
            ++m_nAudioCount;
        } else {
            m_playQueue.push_back(r);
            ++m_nAudioCount;
        }
    } catch (...) {
        FreeAudioSamples(r);
        return -1;
    }
    return 1;
}

int CPlayMethod::OnTime()
{
    ActiveScope active(*this, false);
    if (m_bStop) return 1;
    // A visit a stop left running (a slot of an earlier start) still plays:
    // a visit of the new slot waits for its next tick.
    if (m_bVisiting.exchange(true)) return 1;
    EnginePortScope scope(m_nPort);
    const int done = m_nAVSyncType == AV_SYNC_TIME ? OnTimeTimeSync() : OnTimeVASync();
    m_bVisiting = false;
    return done;
}

int CPlayMethod::OnTimeTimeSync()
{
    int64_t now = NowUs();
    if (m_nNextTick == 0 || std::llabs(m_nNextTick - now) > kTickJumpLimit) m_nNextTick = now;
    if (now >= m_nNextTick) {
        int wait = kDefaultWait;
        const int played = PlayVAFrame(0, &wait);
        m_nNextTick = now + wait;
        int64_t after = NowUs();
        if (played != -2 && after - now > m_playSync.GetCostTime()) {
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
            if (PlayVAFrame(1, &wait) == -2) break;
        }
    }
    while (now >= m_nNextTick) {
        // A live record due behind the one this tick handled came bunched
        // with it, not late: the next tick takes it, so a burst is shown
        // whole and in order while the schedule catches up with the clock.
        if (bThrow && live && RecordWaiting()) break;
        wait = kDefaultWait;
        if (PlayVAFrame(bThrow, &wait) == -2) break;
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

// -2: a step is being made (perhaps in a callback that waits long), and the
// tick claims none behind it.
int CPlayMethod::PlayVAFrame(int bThrow, int* wait)
{
    if (LineBusy()) return -2;
    if (m_bEveryPictureOnce) bThrow = 0;
    std::shared_ptr<CPlayRenderJob> job;
    int result = -1;
    {
        CSFAutoMutexLock lock(m_queueLock);
        if (m_playQueue.empty() || m_bPause) {
            if (m_nStepCount != 0) {
                ClaimVSyncFrame(0, 1, wait, job);
            } else if (!m_bEveryPictureOnce) {
                uint32_t since = NowMs() - m_nLastRenderTime;
                if (since >= (m_bPause ? 100u : 500u)) ClaimLastFrame(0, job);
            }
        } else {
            if (m_bTimeReset) {
                if (m_nAVSyncType == AV_SYNC_TIME) m_playSync.TimeReset();
                m_bTimeReset = 0;
            }
            result = ClaimVSyncFrame(bThrow, bThrow, wait, job);
        }
    }
    if (job) RenderLine();
    return result;
}

int CPlayMethod::ClaimVSyncFrame(int throwVideo, int throwAudio, int* wait, std::shared_ptr<CPlayRenderJob>& job)
{
    if (m_playQueue.empty()) return -1;
    const bool timeSync = m_nAVSyncType == AV_SYNC_TIME;
    job = NewJob(CPlayRenderJob::STEP);
    bool handledPicture = false;
    auto it = m_playQueue.begin();
    while (it != m_playQueue.end()) {
        UNCOMPRESS_FRAME_INFO& r = *it;
        if (r.nKind == UNCOMPRESS_VIDEO) {
            if (timeSync && !throwVideo && wait && m_playSync.NeedWaitVideo(&r, wait)) break;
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
            ClaimVideo(*job, record, throwThis, timeSync ? nullptr : wait);
            const long long sign = record.nDirection == 1 ? -1 : 1;
            m_nPlayedFrames += static_cast<int>(sign);
            m_nPlayedTime += sign * record.nCostTime;
            m_nPlayedLength += static_cast<unsigned long long>(sign * record.stIndex.stFrameInfo.nLength);
            AddRealFrameBitRate(record);
            --m_nVideoCount;
            m_nDelayTime -= record.nCostTime;
            if (m_nStepCount > 0) --m_nStepCount;
            if (m_nStreamOpenMode == 0 && wait && std::fabs(record.fFrameRate) > 0.000001f) *wait = 0;
            if (timeSync) break;
            handledPicture = true;
            it = m_playQueue.begin();
            continue;
        }
        if (r.nKind == UNCOMPRESS_AUDIO) {
            UNCOMPRESS_FRAME_INFO record = r;
            const bool atHead = it == m_playQueue.begin();
            const size_t queued = m_playQueue.size();
            m_playQueue.erase(it);
            --m_nAudioCount;
            job->actions.push_back(CPlayRenderJob::Action{record, throwAudio});
            m_lastAudio = record.stAudio;
            m_lastAudio.pPCM = nullptr;
            m_nLastAudioFrameID = record.stIndex.stFrameInfo.nFrameID;
            if (atHead && !m_lastShown.stPicture.nIsUseful && !handledPicture) {
                const __SF_AUDIO_DECODE& a = record.stAudio;
                uint32_t product = a.nSampleRate * a.nBitsPerSample * a.nChannels;
                uint32_t d = product ? uint32_t(a.nPCMLen * 8000u) / product * 1000u : 0;
                if (record.stIndex.stFrameInfo.nMultiAudioTotalChannels) d /= record.stIndex.stFrameInfo.nMultiAudioTotalChannels;
                if (wait) *wait = static_cast<int>(d);
                if (uint64_t(d) * queued > 600000) AutoClearAudioFrame();
                break;
            }
            it = m_playQueue.begin();
            continue;
        }
        // End marker.
        if (it == m_playQueue.begin()) {
            m_lastHandled.nKind = UNCOMPRESS_END;
            job->actions.push_back(CPlayRenderJob::Action{r, 0});
            m_playQueue.erase(it);
        }
        break;
    }
    if (job->actions.empty()) job.reset();
    else Enqueue(job);
    return 1;
}

bool CPlayMethod::EndFollows(std::list<UNCOMPRESS_FRAME_INFO>::const_iterator it) const
{
    while (it != m_playQueue.end() && it->nKind == UNCOMPRESS_AUDIO) ++it;
    return it != m_playQueue.end() && it->nKind == UNCOMPRESS_END;
}

void CPlayMethod::ReleasePicture(UNCOMPRESS_FRAME_INFO& r, bool shown, CBlockVirtualMemory* store)
{
    if (IsGopPicture(r)) {
        ReleaseGopFrame(r, store);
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

void CPlayMethod::ClaimVideo(CPlayRenderJob& job, UNCOMPRESS_FRAME_INFO& r, int bThrow, int* wait)
{
    DecCurIFrameNum(r.stIndex.stFrameInfo);
    m_nLastRenderTime = NowMs();
    if (wait) *wait = CalcFrameCostTime(r);
    m_lastHandled = r;
    if (IsGopPicture(r)) PopGopFrame(r);
    if (!r.stPicture.nIsUseful) return;
    if (r.nThrowFlag) bThrow = 0;
    if (bThrow == 0) m_nCurRenderNum = r.stIndex.stFrameInfo.nFrameID;
    // Out of the queue: the step releases it, or keeps it as the last shown.
    job.actions.push_back(CPlayRenderJob::Action{r, bThrow});
}

int CPlayMethod::CalcFrameCostTime(const UNCOMPRESS_FRAME_INFO& r) const
{
    float speed = m_fSpeed;
    const bool mine = m_bThrowFrame != 0, theirs = r.nThrowFlag != 0;
    if (!(mine == theirs || (mine && !theirs && r.nDirection == 1))) speed = r.fSpeed;
    if (speed <= 0.0f) return r.nCostTime;
    return static_cast<int>(r.nCostTime / speed);
}

int CPlayMethod::ClaimLastFrame(int refresh, std::shared_ptr<CPlayRenderJob>& job)
{
    if (!m_lastShown.stPicture.nIsUseful) return -1;
    // Pinned while it is shown again: a clear or a newer picture meanwhile
    // leaves its release to the step that shows it.
    job = NewJob(CPlayRenderJob::RESHOW);
    job->refresh = refresh;
    job->actions.push_back(CPlayRenderJob::Action{m_lastShown, 0});
    ++m_nLastShownPins;
    m_nLastRenderTime = NowMs();
    Enqueue(job);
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
    if (m_bAudioVisiting.exchange(true)) return -1;
    EnginePortScope scope(m_nPort);
    const int played = PlaySyncAudioFrame(0);
    m_bAudioVisiting = false;
    return played;
}

// Each block is a step of its own on the render line, claimed once the one
// before has been played: the render buffer it waits for has it then.
int CPlayMethod::PlaySyncAudioFrame(int draining)
{
    for (bool first = true;; first = false) {
        std::shared_ptr<CPlayRenderJob> job;
        {
            CSFAutoMutexLock lock(m_audioQueueLock);
            if (first && !draining && (m_bPause || !IsBeginSyncAudio())) return -1;
            if (m_audioQueue.empty()) return first ? -1 : 1;
            // A step being made (a display callback, say): the sound waits for the next visit.
            if (!draining && LineBusy()) return 1;
            bool play = false;
            if (!draining) {
                UNCOMPRESS_FRAME_INFO& r = m_audioQueue.front();
                if (SpeedIsOne(m_fSpeed)) {
                    int buffered = m_pGraph->GetRenderBufTime(&r.stAudio);
                    int skip = 0;
                    if (m_playSync.NeedWaitAudio(r.stAudio, static_cast<int>(r.stIndex.stFrameInfo.nTimeStamp),
                                                 buffered, skip))
                        return 1;
                    play = !skip;
                } else {
                    play = true;
                }
            }
            UNCOMPRESS_FRAME_INFO record = m_audioQueue.front();
            m_audioQueue.pop_front();
            --m_nAudioCount;
            m_lastAudio = record.stAudio;
            m_lastAudio.pPCM = nullptr;
            m_nLastAudioFrameID = record.stIndex.stFrameInfo.nFrameID;
            if (play) {
                job = NewJob(CPlayRenderJob::SYNC_SOUND);
                job->actions.push_back(CPlayRenderJob::Action{record, 0});
                Enqueue(job);
            } else {
                FreeAudioSamples(record);
            }
        }
        if (job) RenderLine();
    }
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
        else if (r.nKind == UNCOMPRESS_VIDEO && r.stPicture.nIsUseful) ReleasePicture(r, false, m_gopStore.get());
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
        if (!m_gopStore || m_gopStore->GetFreeCount() <= 0) return nullptr;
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
    std::shared_ptr<CPlayRenderJob> job;
    int claimed = -1;
    {
        CSFAutoMutexLock lock(m_queueLock);
        claimed = ClaimVSyncFrame(0, 1, nullptr, job);
    }
    MakeClaimed(job, true);
    return claimed != -1;
}

bool CPlayMethod::RefreshPlay()
{
    std::shared_ptr<CPlayRenderJob> job;
    int claimed = -1;
    {
        CSFAutoMutexLock lock(m_queueLock);
        claimed = ClaimLastFrame(1, job);
    }
    MakeClaimed(job, true);
    return claimed == 1;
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
