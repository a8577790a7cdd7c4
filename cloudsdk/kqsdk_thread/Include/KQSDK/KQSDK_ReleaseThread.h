#pragma once
// Deletes finished request and reporter threads for those who started them:
// one process-wide thread looks every 10 ms for handed-over threads whose
// procedure has ended and deletes them. It looks only while a thread has
// said that its procedure ends (threadEnding); until then it waits.
#include <list>
#include <set>

#include "Infra/Mutex.h"
#include "Infra/Semaphore.h"
#include "Infra/Thread.h"
#include "StrovinExport.h"

class STROVIN_API KQSDK_ReleaseThread : public Velkor::Infra::CThread {
public:
    static KQSDK_ReleaseThread* shareInstance();

    // Takes over a started thread; null is ignored. The caller never touches
    // it again. Must not be called from a handed-over thread's destructor.
    void pushThread(Velkor::Infra::CThread* thread);
    // Called by a handed-over thread as the last step of its procedure.
    void threadEnding(const Velkor::Infra::CThread* thread);

    // Made at the top of a handed-over thread's procedure: tells the release
    // thread when the procedure returns, however it returns.
    class EndingNotice {
    public:
        explicit EndingNotice(const Velkor::Infra::CThread* thread) : m_thread(thread) {}
        ~EndingNotice() { shareInstance()->threadEnding(m_thread); }
        EndingNotice(const EndingNotice&) = delete;
        EndingNotice& operator=(const EndingNotice&) = delete;

    private:
        const Velkor::Infra::CThread* m_thread;
    };

    ~KQSDK_ReleaseThread() override;

protected:
    void threadProc() override;

private:
    KQSDK_ReleaseThread();
    // Deletes the listed threads whose procedure has ended.
    void releaseFinished();
    bool anyEnding();

    std::list<Velkor::Infra::CThread*> m_threads;
    std::set<const Velkor::Infra::CThread*> m_ending;  // said so, not yet deleted
    Velkor::Infra::CMutex m_threadsLock;
    Velkor::Infra::CSemaphore m_ended;  // a count for each thread ending, and one to stop

    static KQSDK_ReleaseThread* ms_instance;
    static Velkor::Infra::CMutex ms_instanceLock;
};
