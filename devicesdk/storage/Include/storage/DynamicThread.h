// The manager's task engine: one worker thread, started on demand, polls
// every task about every 10 ms and ends by itself after a minute without
// any. Its only task type sends a file to a device's burner over a raw link.
#pragma once

#include <atomic>
#include <mutex>

#include "Platform/osIndependent.h"
#include "manager/ManagerModule.h"
#include "storage/TaskCenter.h"

class CManager;
class CTask;
class IFileTransmit;

class CDynamicThread : public IManagerModule {
public:
    // Fixed to int: a creator may hand in any number, which is then refused.
    enum eLifeCountMode : int { LIFE_COUNT_ON_TASK = 0, LIFE_COUNT_ON_DONE = 1 };
    enum eTaskType : int { TASK_BURN_FILE_TRANS = 0 };
    // The worker's idle end, in milliseconds of the platform tick.
    static const unsigned int kIdleEndMs = 60000;

    // The manager owns the engine; the engine needs nothing of it.
    explicit CDynamicThread(CManager*) {}
    // Joins a worker still running before the tasks go.
    ~CDynamicThread() override;
    CDynamicThread(const CDynamicThread&) = delete;
    CDynamicThread& operator=(const CDynamicThread&) = delete;

    int Init() override { return 0; }
    int Uninit() override { return 0; }
    int CloseChannelOfDevice(afk_device_s*) override { return 0; }

    // A new task held by the engine, or null for an unknown type or no memory.
    CTask* CreateTask(eTaskType type, eLifeCountMode mode, unsigned int life, long user);
    // 1 when the task is held (the worker drops it on its next visit), 0 otherwise.
    int DeleteTask(CTask* task);
    // 1 with the task's user value, -1 for an unknown task.
    int GetUserData(CTask* task, long& user);
    // Starts the worker unless it runs: 1, or -1 when no thread could start.
    int Run();
    // Ends the worker and waits for it; 1.
    int Stop();
    // Asks the worker to end at its next wait without waiting for it; 1.
    int ExitThread();
    // One pass over the tasks; their number.
    int WorkFunc(unsigned int elapsed);
    bool IsRunning() const { return m_bRunning.load() != 0; }

    // Where a finished transfer asks the configuration module to end it;
    // until that module registers, the ask answers 0 with CLIENT_ERR_NOT_SUPPORTED.
    void SetFileTransmit(IFileTransmit* transmit) { m_pFileTransmit = transmit; }

private:
    static unsigned int WorkThread(void* engine);
    void work();
    // Joins an ended worker and closes its thread and event (run lock held).
    void reapWorker();

    CTaskCenter m_taskCenter;
    COSThread m_thread;
    COSEvent m_stopEvent;
    std::atomic<int> m_bRunning{0};
    // Serialises starting and stopping against the worker's idle end.
    std::mutex m_runMutex;
    std::atomic<IFileTransmit*> m_pFileTransmit{nullptr};
};
