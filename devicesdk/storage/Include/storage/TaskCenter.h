// The task engine's table: each task with the engine's bookkeeping of it,
// and the worker's place in its walk over them.
#pragma once

#include <atomic>
#include <map>

#include "Platform/ReadWriteMutex.h"

class CTask;

struct TaskPairData {
    int emLifeCountMode;
    // Milliseconds left; below 0 the worker drops the task. Another thread
    // may cut it to -1 while the worker counts it down.
    std::atomic<int> nLife;
    long lUserData;
};

class CTaskCenter {
public:
    CTaskCenter() : m_it(m_tasks.end()) {}
    // Frees the bookkeeping of every task still held and drops the engine's
    // reference to it.
    ~CTaskCenter();
    CTaskCenter(const CTaskCenter&) = delete;
    CTaskCenter& operator=(const CTaskCenter&) = delete;

    // 1 when added; 0 for null or a task already held.
    int AddTask(CTask* task, TaskPairData* pair);
    // Removes the entry, stepping the walk past it first.
    void DecTask(CTask* task);
    // Drops the reference a visit took; 0 for null or an unknown task.
    int BackTask(CTask* task);
    // The first task with a reference taken for the visit; null when empty.
    CTask* GetFirstTask(TaskPairData** pair);
    // Moves the walk to `from` when given and held, then one step on; the
    // task there with a reference taken, null at the end.
    CTask* GetNextTask(TaskPairData** pair, CTask* from);
    // The bookkeeping of `task`, or of the walk's entry for null; null when unknown.
    TaskPairData* GetPairData(CTask* task);
    // Runs `use` on the bookkeeping of a held `task` under the read lock, so
    // the worker cannot drop it meanwhile; false for null or an unknown task.
    template <class Use>
    bool UsePairData(CTask* task, Use use)
    {
        QXTools::CReadWriteMutexLock lock(m_mutex, false);
        auto found = task ? m_tasks.find(task) : m_tasks.end();
        if (found == m_tasks.end()) return false;
        use(*found->second);
        return true;
    }
    int TaskNum();
    bool IsEnd();

private:
    // The walk's entry with a visit reference, or null at the end (read lock held).
    CTask* visitCurrent(TaskPairData** pair);

    QXTools::CReadWriteMutex m_mutex;
    std::map<CTask*, TaskPairData*> m_tasks;
    int m_nCount = 0;
    std::map<CTask*, TaskPairData*>::iterator m_it;
};
