#pragma once
// The one scheduler of the process: a few worker threads visit the 512 slots
// and tick every registered play method (pictures and sound).
#include <condition_variable>
#include <mutex>

#include "SFPlatform.h"

namespace qxplay {

class IPlayTimer {
public:
    virtual ~IPlayTimer() = default;
    virtual int OnTime() = 0;
    virtual int AudioOnTime() = 0;
};

struct TIMER_INFO {
    IPlayTimer* timer = nullptr;
    CSFMutex renderLock;
    CSFMutex audioLock;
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

private:
    CPlayTimer() = default;
    int Startup();
    int Cleanup();
    static void* RenderRoutine(void* self);
    static void* AudioRoutine(void* self);
    void RenderWorker();
    void AudioWorker();

    TIMER_INFO m_slots[SLOT_COUNT];
    CSFMutex m_tableLock;
    int m_nRenderWorkers = 0;
    CSFThread m_renderThreads[MAX_RENDER_WORKERS];
    CSFEvent m_exitEvent;
    std::mutex m_renderWakeLock;
    std::condition_variable m_renderWake;
    bool m_bRenderWakePending = false;
    bool m_bRenderExit = false;
    CSFThread m_audioThread;
    CSFMutex m_startupLock;
    int m_nRegistered = 0;
};

}  // namespace qxplay
