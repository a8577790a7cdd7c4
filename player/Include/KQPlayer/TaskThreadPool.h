#pragma once
// Task threads and the process-wide pool. Each queue identity is bound to
// one thread, so the tasks of one source run one after another in the order
// added; four permanent threads take the first identities, and every later
// identity gets an extra thread of its own until 64 exist. Extra threads
// idle for the idle limit are removed by a sweep about once a second.
#include <atomic>
#include <list>
#include <map>
#include <string>

#include "Infra/Mutex.h"
#include "Infra/Semaphore.h"
#include "Infra/Thread.h"
#include "Memory/SharedPtr.h"

namespace Velkor {
namespace KQCommon {

class Task;
class CTaskThreadPool;

class TaskThread : public Infra::CThread {
public:
    static constexpr int kPollMs = 10;

    // Starts the thread; an idle limit of -1 makes a permanent thread.
    TaskThread(CTaskThreadPool* pool, int idleLimitMs, int index);
    ~TaskThread() override;
    void addTask(Task* task);
    int getWeight();
    int getIdleTime() const { return m_idleCount * kPollMs; }

private:
    void threadProc() override;

    CTaskThreadPool* m_pool;
    std::atomic<int> m_idleCount{0};
    bool m_trackIdle;
    Infra::CMutex m_lock;
    std::map<std::string, std::list<Task*>> m_queues;
    Infra::CSemaphore m_queued;  // a count for every task queued, and one to end
};

class CTaskThreadPool : public Infra::CThread {
public:
    static constexpr int kSweepMs = 1000;

    static CTaskThreadPool* instance();
    CTaskThreadPool(int initialCount, int maximumCount, int idleLimitMs);
    ~CTaskThreadPool() override;
    // The pool owns the task from here on.
    void addTask(Task* task);
    // The number of threads the pool holds.
    int getThreadCount();
    // Called by a thread being destroyed, with the pool lock held by the destroyer.
    void onTaskIdle(const std::string& identity);

private:
    void threadProc() override;
    Memory::TSharedPtr<TaskThread> getTheLightThread(const std::string& identity);
    int addThread(int idleLimitMs);

    static CTaskThreadPool* s_instance;
    static Infra::CMutex s_initLock;

    int m_nextIndex = 0;
    int m_initialCount;
    int m_maximumCount;
    int m_idleLimitMs;
    Infra::CMutex m_lock;
    std::map<int, Memory::TSharedPtr<TaskThread>> m_threads;
    std::map<std::string, int> m_bindings;
};

}  // namespace KQCommon
}  // namespace Velkor
