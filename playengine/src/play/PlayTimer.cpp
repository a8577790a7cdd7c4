#include "play/PlayTimer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <new>

#include "play/EngineThread.h"

namespace qxplay {

namespace {
std::atomic<CPlayTimer*> s_playerTimer{nullptr};
CSFMutex g_playTimerMutex;
// The render worker this thread is (its index), or -1 on any other thread.
thread_local int t_renderWorker = -1;

// Slot pointers are read by workers without the table lock.
IPlayTimer* LoadTimer(TIMER_INFO& slot)
{
    return __atomic_load_n(&slot.timer, __ATOMIC_ACQUIRE);
}
void StoreTimer(TIMER_INFO& slot, IPlayTimer* timer)
{
    __atomic_store_n(&slot.timer, timer, __ATOMIC_RELEASE);
}
}  // namespace

CPlayTimer* CPlayTimer::Instance()
{
    CPlayTimer* timer = s_playerTimer.load();
    if (timer == nullptr) {
        CSFAutoMutexLock lock(g_playTimerMutex);
        timer = s_playerTimer.load();
        if (timer == nullptr) {
            timer = new (std::nothrow) CPlayTimer;
            s_playerTimer = timer;
        }
    }
    return timer;
}

CPlayTimer::~CPlayTimer() { Cleanup(); }

int CPlayTimer::Create(IPlayTimer* timer)
{
    if (timer == nullptr) return -1;
    CSFAutoMutexLock table(m_tableLock);
    int slot = -1;
    for (int i = 0; i < SLOT_COUNT; ++i) {
        if (LoadTimer(m_slots[i]) == nullptr) {
            slot = i;
            break;
        }
    }
    if (slot < 0) return -1;
    StoreTimer(m_slots[slot], timer);
    CSFAutoMutexLock start(m_startupLock);
    if (m_nRegistered == 0 && Startup() != 1) {
        StoreTimer(m_slots[slot], nullptr);
        return -1;
    }
    ++m_nRegistered;
    // Workers sleeping through ticks that had nothing to visit look again.
    for (int i = 0; i < m_nRenderWorkers; ++i) Wake(m_renderWakes[i], std::chrono::steady_clock::time_point::min(), true);
    return slot;
}

int CPlayTimer::Destory(int slot)
{
    if (slot < 0 || slot >= SLOT_COUNT) return -1;
    CSFAutoMutexLock table(m_tableLock);
    CSFAutoMutexLock render(m_slots[slot].renderLock);
    CSFAutoMutexLock audio(m_slots[slot].audioLock);
    IPlayTimer* removed = LoadTimer(m_slots[slot]);
    if (removed == nullptr) return -1;
    StoreTimer(m_slots[slot], nullptr);
    audio.Unlock();
    render.Unlock();
    // An object that does not outlive its visits is not left to one still
    // running (a worker never waits for itself).
    if (!removed->OutlivesItsVisits() && !IsTimerWorkerThread()) {
        while (m_slots[slot].renderBusy.load() || m_slots[slot].audioBusy.load()) CSFSystem::SFSleep(1);
    }
    CSFAutoMutexLock start(m_startupLock);
    // A worker cannot wait for itself: when the last port is stopped from one
    // of its callbacks, the workers stay and idle until the next registration.
    // Nor is a worker waited for while a visit runs: its callback may wait
    // for the thread stopping the port.
    if (--m_nRegistered < 1) {
        m_nRegistered = 0;
        if (!IsTimerWorkerThread() && m_nVisiting.load() == 0) Cleanup();
    }
    return 1;
}

int CPlayTimer::Startup()
{
    if (m_nRenderWorkers > 0) return 1;
    CSFSystem::SetTimerPrecision(4);
    int workers = CSFSystem::GetCPUCount(MAX_RENDER_WORKERS);
    m_exitEvent.SFCreateEvent(0, 1);
    m_exitEvent.ResetEvent();
    m_nRenderWorkers = workers;
    for (int i = 0; i < workers; ++i) {
        RenderWake& wake = m_renderWakes[i];
        {
            std::lock_guard<std::mutex> guard(wake.lock);
            wake.owner = this;
            wake.index = i;
            wake.pending = wake.exit = false;
            wake.due = std::chrono::steady_clock::time_point::max();
        }
        if (!m_renderThreads[i].CreateThread(0, &CPlayTimer::RenderRoutine, &wake, 0, nullptr, "qxplay-render")) {
            Cleanup();
            return -1;
        }
    }
    if (!m_audioThread.CreateThread(0, &CPlayTimer::AudioRoutine, this, 0, nullptr, "qxplay-audio")) {
        Cleanup();
        return -1;
    }
    return 1;
}

int CPlayTimer::Cleanup()
{
    if (m_nRenderWorkers == 0) return -1;
    m_exitEvent.SetEvent();
    for (RenderWake& wake : m_renderWakes) {
        {
            std::lock_guard<std::mutex> guard(wake.lock);
            wake.exit = true;
        }
        wake.wake.notify_all();
    }
    for (int i = 0; i < m_nRenderWorkers; ++i) m_renderThreads[i].WaitThreadExit(static_cast<unsigned int>(-1));
    m_audioThread.WaitThreadExit(static_cast<unsigned int>(-1));
    m_exitEvent.ResetEvent();
    for (auto& slot : m_slots) StoreTimer(slot, nullptr);
    m_nRenderWorkers = 0;
    return 1;
}

void* CPlayTimer::RenderRoutine(void* worker)
{
    EngineThreadScope scope(true);
    RenderWake& own = *static_cast<RenderWake*>(worker);
    own.owner->RenderWorker(own);
    return nullptr;
}

void* CPlayTimer::AudioRoutine(void* self)
{
    EngineThreadScope scope(true);
    static_cast<CPlayTimer*>(self)->AudioWorker();
    return nullptr;
}

void CPlayTimer::Wake(RenderWake& worker, std::chrono::steady_clock::time_point due, bool notify)
{
    {
        std::lock_guard<std::mutex> guard(worker.lock);
        if (worker.pending || due >= worker.due) return;
        worker.due = due;
        if (due == std::chrono::steady_clock::time_point::min()) worker.pending = true;
    }
    if (notify) worker.wake.notify_one();
}

void CPlayTimer::WakeRenderer()
{
    const int workers = m_nRenderWorkers;
    if (workers <= 0) return;
    // A waiting worker, when there is one: a busy one would take the wake
    // only after the visits it is making.
    const unsigned first = m_nNextWaker++ % unsigned(workers);
    unsigned chosen = first;
    for (int k = 0; k < workers; ++k) {
        const unsigned at = (first + unsigned(k)) % unsigned(workers);
        if (m_renderWakes[at].waiting.load(std::memory_order_relaxed)) {
            chosen = at;
            break;
        }
    }
    Wake(m_renderWakes[chosen], std::chrono::steady_clock::time_point::min(), true);
}

void CPlayTimer::WakeRendererAt(std::chrono::steady_clock::time_point due)
{
    // Asked from inside a worker's visit: that worker takes the deadline into
    // its next wait, and no other thread is woken.
    const int own = t_renderWorker;
    if (own >= 0 && own < m_nRenderWorkers) {
        Wake(m_renderWakes[own], due, false);
        return;
    }
    const int workers = m_nRenderWorkers;
    if (workers > 0) Wake(m_renderWakes[m_nNextWaker++ % unsigned(workers)], due, true);
}

// The ticks from the one at `cursor` on whose shares hold no registered
// slot; as many as it takes the shares to cover every slot when none holds
// one (a share need not divide the slots evenly).
int CPlayTimer::EmptyShares(int cursor, int perPass)
{
    const int rounds = SharesToCoverAll(perPass);
    for (int share = 0; share < rounds; ++share)
        for (int n = 0; n < perPass; ++n)
            if (LoadTimer(m_slots[(cursor + share * perPass + n) % SLOT_COUNT]) != nullptr) return share;
    return rounds;
}

// Each tick visits this worker's share of the slots; a wake (a picture
// ready, or one falling due before the tick) makes the worker visit them
// all, so it finds the picture's slot wherever it is. Ticks whose share
// holds no registered slot would visit nothing: the worker sleeps through
// them (its cursor moving on as if it had made them), and a registration
// wakes it to look again.
void CPlayTimer::RenderWorker(RenderWake& own)
{
    using Clock = std::chrono::steady_clock;
    const auto tickLength = std::chrono::milliseconds(4);
    t_renderWorker = own.index;
    int cursor = 0;
    const int workers = m_nRenderWorkers;
    const int perPass = SLOT_COUNT / (workers > 0 ? workers : 1);
    for (;;) {
        bool woken = false;
        {
            std::unique_lock<std::mutex> guard(own.lock);
            const Clock::time_point start = Clock::now();
            const int skipped = EmptyShares(cursor, perPass);
            const bool none = skipped == SharesToCoverAll(perPass);
            const Clock::time_point tick = none ? Clock::time_point::max() : start + tickLength * (1 + skipped);
            for (;;) {
                if (own.exit) return;
                const Clock::time_point now = Clock::now();
                if (own.pending || own.due <= now) {
                    woken = true;
                    break;
                }
                if (now >= tick) break;
                own.waiting.store(true, std::memory_order_relaxed);
                own.wake.wait_until(guard, std::min(tick, own.due));
                own.waiting.store(false, std::memory_order_relaxed);
            }
            if (woken) {
                own.pending = false;
                own.due = Clock::time_point::max();
            }
            // The shares of the ticks slept through count as visited.
            const int slept = none ? 0 : std::min<int>(skipped, int((Clock::now() - start) / tickLength));
            cursor = (cursor + slept * perPass) % SLOT_COUNT;
        }
        for (int n = 0; n < (woken ? SLOT_COUNT : perPass); ++n) {
            TIMER_INFO& slot = m_slots[cursor];
            cursor = (cursor + 1) % SLOT_COUNT;
            Visit(slot, slot.renderLock, slot.renderBusy, true);
        }
    }
}

void CPlayTimer::Visit(TIMER_INFO& slot, CSFMutex& lock, std::atomic<bool>& busy, bool render)
{
    if (LoadTimer(slot) == nullptr || busy.exchange(true)) return;
    IPlayTimer* timer = nullptr;
    if (lock.TryLock()) {
        timer = LoadTimer(slot);
        if (timer) {
            ++m_nVisiting;
            timer->EnterVisit();
        }
        lock.Unlock();
    }
    if (timer) {
        if (render) timer->OnTime();
        else timer->AudioOnTime();
        timer->LeaveVisit();
        --m_nVisiting;
    }
    busy.store(false);
}

void CPlayTimer::AudioWorker()
{
    while (m_exitEvent.WaitForEvent(8) != 0) {
        for (auto& slot : m_slots) {
            Visit(slot, slot.audioLock, slot.audioBusy, false);
        }
    }
}

}  // namespace qxplay
