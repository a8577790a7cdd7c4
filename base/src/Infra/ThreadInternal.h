#pragma once
// The state behind a CThread and the registry of running threads.

#include "Immortal.h"
#include "Infra/Mutex.h"
#include "Infra/Semaphore.h"
#include "Infra/Thread.h"

#include <pthread.h>

#include <atomic>
#include <cstdint>

namespace Velkor {
namespace Infra {

struct ThreadInternal {
    ThreadInternal(CThread* owner, const char* name, int priority, int policy, int stackSize);

    void setName(const char* newName);
    // The thread's body: runs threadProc between registering and unregistering the thread.
    static void* body(void* arg);
    // What the destructors of CThread and its subclasses do: end the body and wait for it.
    static void finish(CThread& thread);
    static ThreadInternal& of(CThread& thread) { return *thread.m_internal; }

    pthread_t handle{};
    // Flags read without the mutex by looping(), isThreadOver() and the waiting loops.
    std::atomic<uint32_t> running{0};
    int32_t policy;
    int32_t priority;
    int32_t stackSize;
    std::atomic<uint32_t> threadId{0xFFFFFFFFu};
    char name[32] = {};
    ThreadInternal* prev = nullptr;
    ThreadInternal* next = nullptr;
    CSemaphore exitSemaphore{0};
    std::atomic<uint64_t> deadline{0};
    std::atomic<bool> loop{false};
    bool destroyRequested = false;
    std::atomic<bool> postOnExit{true};
    bool stackSizeEnabled = false;
    ThreadManagerInternal* manager;
    CThread* owner;
    CMutex mutex;
};

// The process-wide list of running threads. Its mutex is taken before a
// thread's own mutex, never the other way round.
class ThreadManagerInternal {
public:
    static ThreadManagerInternal* instance();

    void add(ThreadInternal* thread);
    void remove(ThreadInternal* thread);

    CMutex mutex;
    ThreadInternal* head = nullptr;
    int32_t mainThreadId = -1;

private:
    friend class Detail::Immortal<ThreadManagerInternal>;
    ThreadManagerInternal();
};

} // namespace Infra
} // namespace Velkor
