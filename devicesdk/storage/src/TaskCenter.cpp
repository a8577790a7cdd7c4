#include "storage/TaskCenter.h"

#include "storage/Task.h"

using QXTools::CReadWriteMutexLock;

CTaskCenter::~CTaskCenter()
{
    for (auto& entry : m_tasks) {
        entry.first->Release();
        delete entry.second;
    }
}

int CTaskCenter::AddTask(CTask* task, TaskPairData* pair)
{
    if (!task) return 0;
    CReadWriteMutexLock lock(m_mutex, true);
    if (!m_tasks.emplace(task, pair).second) return 0;
    ++m_nCount;
    return 1;
}

void CTaskCenter::DecTask(CTask* task)
{
    CReadWriteMutexLock lock(m_mutex, true);
    auto found = m_tasks.find(task);
    if (found == m_tasks.end()) return;
    if (m_it == found) ++m_it;
    m_tasks.erase(found);
    --m_nCount;
}

int CTaskCenter::BackTask(CTask* task)
{
    if (!task) return 0;
    {
        CReadWriteMutexLock lock(m_mutex, false);
        if (m_tasks.find(task) == m_tasks.end()) return 0;
    }
    task->Release();
    return 1;
}

CTask* CTaskCenter::visitCurrent(TaskPairData** pair)
{
    if (m_it == m_tasks.end()) return nullptr;
    CTask* task = m_it->first;
    if (pair) *pair = m_it->second;
    task->AddRef();
    return task;
}

CTask* CTaskCenter::GetFirstTask(TaskPairData** pair)
{
    CReadWriteMutexLock lock(m_mutex, false);
    m_it = m_tasks.begin();
    return visitCurrent(pair);
}

CTask* CTaskCenter::GetNextTask(TaskPairData** pair, CTask* from)
{
    CReadWriteMutexLock lock(m_mutex, false);
    if (from) {
        auto found = m_tasks.find(from);
        if (found != m_tasks.end()) m_it = found;
    }
    if (m_it != m_tasks.end()) ++m_it;
    return visitCurrent(pair);
}

TaskPairData* CTaskCenter::GetPairData(CTask* task)
{
    CReadWriteMutexLock lock(m_mutex, false);
    if (!task) return m_it == m_tasks.end() ? nullptr : m_it->second;
    auto found = m_tasks.find(task);
    return found == m_tasks.end() ? nullptr : found->second;
}

int CTaskCenter::TaskNum()
{
    CReadWriteMutexLock lock(m_mutex, false);
    return m_nCount;
}

bool CTaskCenter::IsEnd()
{
    CReadWriteMutexLock lock(m_mutex, false);
    return m_it == m_tasks.end();
}
