#pragma once
// Deletes finished request and reporter threads for those who started them:
// one process-wide thread looks every 10 ms for handed-over threads whose
// procedure has ended and deletes them.
#include <list>

#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "StrovinExport.h"

class STROVIN_API KQSDK_ReleaseThread : public Velkor::Infra::CThread {
public:
    static KQSDK_ReleaseThread* shareInstance();

    // Takes over a started thread; null is ignored. The caller never touches
    // it again. Must not be called from a handed-over thread's destructor.
    void pushThread(Velkor::Infra::CThread* thread);

    ~KQSDK_ReleaseThread() override;

protected:
    void threadProc() override;

private:
    KQSDK_ReleaseThread();
    // Deletes the listed threads whose procedure has ended.
    void releaseFinished();

    std::list<Velkor::Infra::CThread*> m_threads;
    Velkor::Infra::CMutex m_threadsLock;

    static KQSDK_ReleaseThread* ms_instance;
    static Velkor::Infra::CMutex ms_instanceLock;
};
