#include "KQPlayer/TaskThreadPool.h"

#include <vector>

#include "KQPlayer/Task.h"

namespace Velkor {
namespace KQCommon {

CTaskThreadPool* CTaskThreadPool::s_instance = nullptr;
Infra::CMutex CTaskThreadPool::s_initLock;

TaskThread::TaskThread(CTaskThreadPool* pool, int idleLimitMs, int /*index*/)
    : Infra::CThread("Phone Task Thread", 64, 0, 0), m_pool(pool), m_trackIdle(idleLimitMs != -1) {
    createThread();
}

TaskThread::~TaskThread() {
    // A permanent thread with nothing queued waits for a task without limit.
    cancelThread();
    m_queued.post();
    destroyThread();
    for (auto& queue : m_queues) {
        for (Task* task : queue.second)
            delete task;
        queue.second.clear();
        m_pool->onTaskIdle(queue.first);
    }
    m_queues.clear();
}

void TaskThread::addTask(Task* task) {
    Infra::CGuard guard(m_lock);
    std::list<Task*>& queue = m_queues[task->getTaskQueueIdentify()];
    // Only the newest seek of a burst runs.
    if (task->getResultSource() == Task::KIND_SEEK) {
        for (auto it = queue.begin(); it != queue.end();) {
            if ((*it)->getResultSource() == Task::KIND_SEEK) {
                delete *it;
                it = queue.erase(it);
            } else {
                ++it;
            }
        }
    }
    queue.push_back(task);
    m_queued.post();
}

int TaskThread::getWeight() {
    Infra::CGuard guard(m_lock);
    return static_cast<int>(m_queues.size());
}

void TaskThread::threadProc() {
    while (looping()) {
        std::vector<Task*> batch;
        {
            Infra::CGuard guard(m_lock);
            for (auto& queue : m_queues) {
                if (!queue.second.empty()) {
                    batch.push_back(queue.second.front());
                    queue.second.pop_front();
                }
            }
        }
        if (batch.empty()) {
            // A permanent thread keeps no idle count and has nothing to do
            // until a task comes; an extra one counts its idle polls.
            if (!m_trackIdle)
                m_queued.pend();
            else if (m_queued.pend(kPollMs) != 0)
                ++m_idleCount;
            continue;
        }
        for (Task* task : batch) {
            if (looping())
                task->execute();
            delete task;
        }
        m_idleCount = 0;
    }
}

CTaskThreadPool* CTaskThreadPool::instance() {
    if (s_instance)
        return s_instance;
    Infra::CGuard guard(s_initLock);
    if (s_instance == nullptr) {
        static CTaskThreadPool pool(4, 64, 15000);
        s_instance = &pool;
    }
    return s_instance;
}

CTaskThreadPool::CTaskThreadPool(int initialCount, int maximumCount, int idleLimitMs)
    : Infra::CThread("Task Thread Pool", 64, 0, 0),
      m_initialCount(initialCount),
      m_maximumCount(maximumCount),
      m_idleLimitMs(idleLimitMs) {
    {
        Infra::CGuard guard(m_lock);
        for (int i = 0; i < m_initialCount; ++i)
            addThread(-1);
    }
    createThread();
}

CTaskThreadPool::~CTaskThreadPool() {
    destroyThread();
    Infra::CGuard guard(m_lock);
    m_threads.clear();
}

int CTaskThreadPool::addThread(int idleLimitMs) {
    const int index = m_nextIndex++;
    m_threads[index] = Memory::TSharedPtr<TaskThread>(new TaskThread(this, idleLimitMs, index));
    return index;
}

Memory::TSharedPtr<TaskThread> CTaskThreadPool::getTheLightThread(const std::string& identity) {
    auto bound = m_bindings.find(identity);
    if (bound != m_bindings.end()) {
        auto it = m_threads.find(bound->second);
        if (it != m_threads.end())
            return it->second;
    }
    int chosen = -1, weight = 0;
    for (auto& thread : m_threads) {
        const int w = thread.second->getWeight();
        if (chosen == -1 || w < weight) {
            chosen = thread.first;
            weight = w;
        }
        if (weight == 0)
            break;
    }
    if (chosen == -1 || (weight > 0 && static_cast<int>(m_threads.size()) < m_maximumCount))
        chosen = addThread(m_idleLimitMs);
    m_bindings[identity] = chosen;
    return m_threads[chosen];
}

void CTaskThreadPool::addTask(Task* task) {
    if (task == nullptr)
        return;
    Infra::CGuard guard(m_lock);
    getTheLightThread(task->getTaskQueueIdentify())->addTask(task);
}

int CTaskThreadPool::getThreadCount() {
    Infra::CGuard guard(m_lock);
    return static_cast<int>(m_threads.size());
}

void CTaskThreadPool::onTaskIdle(const std::string& identity) { m_bindings.erase(identity); }

void CTaskThreadPool::threadProc() {
    while (looping()) {
        {
            Infra::CGuard guard(m_lock);
            for (auto it = m_threads.begin(); it != m_threads.end();) {
                if (it->second->getIdleTime() >= m_idleLimitMs && it->first >= m_initialCount)
                    it = m_threads.erase(it);
                else
                    ++it;
            }
        }
        // The sweep's second is slept in short steps so that the pool ends promptly.
        for (int slept = 0; slept < kSweepMs && looping(); slept += 50)
            Infra::CThread::sleep(50);
    }
}

}  // namespace KQCommon
}  // namespace Velkor
