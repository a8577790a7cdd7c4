#include "storage/DynamicThread.h"

#include <new>

#include "storage/TaskBurnFileTrans.h"

namespace {

const unsigned int kPassWaitMs = 10;

} // namespace

CDynamicThread::~CDynamicThread()
{
    // A worker left running would walk the tasks freed below.
    Stop();
}

CTask* CDynamicThread::CreateTask(eTaskType type, eLifeCountMode mode, unsigned int life, long user)
{
    if (type != TASK_BURN_FILE_TRANS) return nullptr;
    auto* pair = new (std::nothrow) TaskPairData;
    if (!pair) return nullptr;
    pair->emLifeCountMode = mode;
    pair->nLife = static_cast<int>(life);
    pair->lUserData = user;
    CTask* task = new (std::nothrow) CTaskBurnFileTrans(m_pFileTransmit.load());
    if (!task || !m_taskCenter.AddTask(task, pair)) {
        if (task) task->Release();
        delete pair;
        return nullptr;
    }
    return task;
}

int CDynamicThread::DeleteTask(CTask* task)
{
    // Under the centre's lock: a worker dropping the task at that moment
    // waits, and after it the task is unknown here.
    return m_taskCenter.UsePairData(task, [](TaskPairData& pair) { pair.nLife = -1; }) ? 1 : 0;
}

int CDynamicThread::GetUserData(CTask* task, long& user)
{
    return m_taskCenter.UsePairData(task, [&user](TaskPairData& pair) { user = pair.lUserData; }) ? 1 : -1;
}

void CDynamicThread::reapWorker()
{
    if (m_thread.started) WaitForSingleObjectEx(m_thread, 0);
    CloseThreadEx(m_thread);
    CloseEventEx(m_stopEvent);
}

int CDynamicThread::Run()
{
    std::lock_guard<std::mutex> lock(m_runMutex);
    if (m_bRunning) return 1;
    // A worker that ended by itself left its handles to the next start.
    reapWorker();
    if (CreateEventEx(m_stopEvent, 1, 0) != 0) return -1;
    if (CreateThreadEx(m_thread, 0, &CDynamicThread::WorkThread, this, 0, nullptr) != 0) {
        CloseEventEx(m_stopEvent);
        return -1;
    }
    m_bRunning = 1;
    return 1;
}

int CDynamicThread::Stop()
{
    std::lock_guard<std::mutex> lock(m_runMutex);
    m_bRunning = 0;
    if (m_thread.started) SetEventEx(m_stopEvent);
    reapWorker();
    return 1;
}

int CDynamicThread::ExitThread()
{
    std::lock_guard<std::mutex> lock(m_runMutex);
    m_bRunning = 0;
    if (m_thread.started) SetEventEx(m_stopEvent);
    return 1;
}

unsigned int CDynamicThread::WorkThread(void* engine)
{
    SetCurrentThreadNameEx("DynamicThread");
    static_cast<CDynamicThread*>(engine)->work();
    return 0;
}

void CDynamicThread::work()
{
    unsigned int previous = GetTickCountEx();
    unsigned int current = GetTickCountEx();
    unsigned int idle = 0;
    while (WaitForSingleObjectEx(m_stopEvent, kPassWaitMs) != 0) {
        const unsigned int elapsed = current - previous;
        previous = current;
        if (WorkFunc(elapsed) > 0) {
            idle = 0;
        } else if ((idle += elapsed) >= kIdleEndMs) {
            // The end is decided under the run lock, so a Run after a new
            // task either finds this worker running or starts a fresh one.
            // A Stop holding the lock is waiting for this worker: go on to
            // the wait, which it has signalled.
            std::unique_lock<std::mutex> lock(m_runMutex, std::try_to_lock);
            if (lock.owns_lock() && m_taskCenter.TaskNum() == 0) {
                m_bRunning = 0;
                return;
            }
        }
        current = GetTickCountEx();
    }
}

int CDynamicThread::WorkFunc(unsigned int elapsed)
{
    TaskPairData* pair = nullptr;
    CTask* task = m_taskCenter.GetFirstTask(&pair);
    while (!m_taskCenter.IsEnd()) {
        if (task && pair) {
            if (task->IsPrepared() > 0) {
                task->Task();
                if (pair->emLifeCountMode == LIFE_COUNT_ON_TASK) pair->nLife -= static_cast<int>(elapsed);
            } else {
                task->Prepare();
            }
            if (task->IsDone() > 0) {
                task->Done();
                if (pair->emLifeCountMode == LIFE_COUNT_ON_DONE) pair->nLife -= static_cast<int>(elapsed);
            }
            m_taskCenter.BackTask(task);
            if (pair->nLife < 0) {
                m_taskCenter.DecTask(task);
                task->Release();
                delete pair;
            }
        }
        task = m_taskCenter.GetNextTask(&pair, nullptr);
    }
    return m_taskCenter.TaskNum();
}
