/*
 * Implements a lock that its owner may take again, and a joinable thread around a derived class's
 * body.
 */
#include "SPSync.h"

#include <new>

namespace Velkor {
namespace StreamParser {

CSPMutex::CSPMutex()
{
    pthread_mutex_t* mutex = new (std::nothrow) pthread_mutex_t;
    if (!mutex)
        return;
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    if (pthread_mutex_init(mutex, &attr) == 0)
        m_mutex = mutex;
    else
        delete mutex;
    pthread_mutexattr_destroy(&attr);
}

CSPMutex::~CSPMutex()
{
    if (m_mutex) {
        pthread_mutex_destroy(m_mutex);
        delete m_mutex;
    }
}

void CSPMutex::Lock()
{
    if (m_mutex)
        pthread_mutex_lock(m_mutex);
}

void CSPMutex::Unlock()
{
    if (m_mutex)
        pthread_mutex_unlock(m_mutex);
}

// A derived class whose body uses its own members calls CloseThread in its own destructor, because
// those members are gone by the time this one joins.
CSPThread::~CSPThread()
{
    CloseThread();
}

void* CSPThread::Entry(void* self)
{
    CSPThread* thread = static_cast<CSPThread*>(self);
    pthread_setname_np(pthread_self(), thread->m_name);
    thread->InsideThreadProc();
    return nullptr;
}

bool CSPThread::BeginThread()
{
    m_created = true;
    m_running = true;
    if (pthread_create(&m_thread, nullptr, &CSPThread::Entry, this) != 0) {
        m_created = false;
        m_running = false;
        m_handleSet = false;
        return false;
    }
    m_handleSet = true;
    return true;
}

// Lowering m_running only asks the body to stop, and the join then waits without a time limit
// until it returns. A second call finds the flags down and does nothing.
int CSPThread::CloseThread()
{
    if (m_created && m_handleSet) {
        m_running = false;
        pthread_join(m_thread, nullptr);
        m_handleSet = false;
        m_created = false;
    }
    return 0;
}

} // namespace StreamParser
} // namespace Velkor
