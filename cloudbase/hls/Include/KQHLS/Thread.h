#pragma once
// The HLS library's joinable thread: a subclass supplies run(); the same
// object may be started again once its thread has been joined.
#include <pthread.h>

#include <atomic>
#include <string>

#include "Infra/Mutex.h"

namespace Velkor {
namespace KQHLS {

class CThread {
public:
    explicit CThread(const char* name);
    // Does not wait for the thread.
    virtual ~CThread();
    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;

    // False (and no thread to join) when the thread cannot be created.
    bool start();
    // Waits for the thread; a second join, also from another thread, and a
    // join from the thread itself return at once.
    void join();
    unsigned long getThreadID() const { return m_hasThread ? static_cast<unsigned long>(m_tid) : 0; }
    // 0 until the first successful start, then 1.
    int getState() const { return m_state; }

protected:
    virtual void run() = 0;

private:
    static void* thread_proxy_func(void* self);

    pthread_t m_tid{};
    std::atomic<bool> m_hasThread{false};  // read unlocked by getThreadID
    int m_state = 0;
    std::string m_name;
    Infra::CMutex m_joinMutex;
};

}  // namespace KQHLS
}  // namespace Velkor
