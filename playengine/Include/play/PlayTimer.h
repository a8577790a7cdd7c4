#pragma once
// The one scheduler of the process: a few worker threads visit the 512 slots
// and tick every registered play method (pictures and sound).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "SFPlatform.h"

namespace qxplay {

class IPlayTimer {
public:
    virtual ~IPlayTimer() = default;
    virtual int OnTime() = 0;
    virtual int AudioOnTime() = 0;
    // Around each visit: entered under the slot's lock, so that a timer
    // destroyed after its slot knows of every visit that can still come.
    virtual void EnterVisit() {}
    virtual void LeaveVisit() {}
    // True when the object counts its visits itself and outlives the last
    // one; otherwise removing its slot waits for a visit that runs.
    virtual bool OutlivesItsVisits() const { return false; }
};

struct TIMER_INFO {
    IPlayTimer* timer = nullptr;
    // Held only to pick the timer up: a visit (and the callbacks it makes)
    // runs without it, so destroying a slot never waits for a callback.
    CSFMutex renderLock;
    CSFMutex audioLock;
    // One visit of each kind at a time.
    std::atomic<bool> renderBusy{false};
    std::atomic<bool> audioBusy{false};
};

class CPlayTimer {
public:
    enum { SLOT_COUNT = 512, MAX_RENDER_WORKERS = 16 };
    static CPlayTimer* Instance();
    virtual ~CPlayTimer();

    int Create(IPlayTimer* timer);  // slot 0..511, or -1
    int Destory(int slot);          // 1, or -1
    int RenderWorkerCount() const { return m_nRenderWorkers; }
    // A picture is ready to show: one render worker visits every slot now
    // instead of at its next tick.
    void WakeRenderer();
    // A queued picture falls due sooner than the next tick (a fast play mode
    // shows pictures a fraction of a tick apart): one render worker visits
    // every slot when it is due instead of up to a tick late.
    void WakeRendererAt(std::chrono::steady_clock::time_point due);

private:
    // Each render worker waits on its own: a tick or a wake of one worker
    // never contends with the others.
    struct RenderWake {
        CPlayTimer* owner = nullptr;
        int index = 0;
        std::mutex lock;
        std::condition_variable wake;
        bool pending = false;
        bool exit = false;
        std::atomic<bool> waiting{false};  // in its wait, not visiting slots
        std::chrono::steady_clock::time_point due = std::chrono::steady_clock::time_point::max();
    };

    CPlayTimer() = default;
    int Startup();
    int Cleanup();
    static void* RenderRoutine(void* self);
    static void* AudioRoutine(void* self);
    void RenderWorker(RenderWake& own);
    int EmptyShares(int cursor, int perPass);
    static int SharesToCoverAll(int perPass) { return (SLOT_COUNT + perPass - 1) / perPass; }
    // Sets `due` (or a pending wake) for a worker and wakes it when asked.
    static void Wake(RenderWake& worker, std::chrono::steady_clock::time_point due, bool notify);
    void AudioWorker();
    // Picks up the slot's timer under `lock` and visits it without.
    void Visit(TIMER_INFO& slot, CSFMutex& lock, std::atomic<bool>& busy, bool render);

    TIMER_INFO m_slots[SLOT_COUNT];
    CSFMutex m_tableLock;
    std::atomic<int> m_nRenderWorkers{0};
    CSFThread m_renderThreads[MAX_RENDER_WORKERS];
    CSFEvent m_exitEvent;
    RenderWake m_renderWakes[MAX_RENDER_WORKERS];
    std::atomic<unsigned> m_nNextWaker{0};
    CSFThread m_audioThread;
    CSFMutex m_startupLock;
    int m_nRegistered = 0;
    std::atomic<int> m_nVisiting{0};  // visits running now, over all slots
};

}  // namespace qxplay
