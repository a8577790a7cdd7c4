#include "Platform/ReadWriteMutex.h"
#include "Platform/atomiccount.h"
#include "Platform/qxmutex.h"

#include <new>

QXMutex::QXMutex()
{
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&m_mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

QXMutex::~QXMutex()
{
    pthread_mutex_destroy(&m_mutex);
}

int QXMutex::Lock()
{
    return pthread_mutex_lock(&m_mutex);
}

int QXMutex::UnLock()
{
    return pthread_mutex_unlock(&m_mutex);
}

namespace QXTools {

Mutex::Mutex()
{
    pthread_mutex_init(&m_mutex, nullptr);
}

Mutex::~Mutex()
{
    pthread_mutex_destroy(&m_mutex);
}

void Mutex::Lock(bool)
{
    pthread_mutex_lock(&m_mutex);
}

void Mutex::Unlock()
{
    pthread_mutex_unlock(&m_mutex);
}

bool Mutex::TryLock(int)
{
    pthread_mutex_lock(&m_mutex);
    return true;
}

void CReadWriteMutex::takeResource()
{
    std::unique_lock<std::mutex> lock(m_gateMutex);
    m_gateOpen.wait(lock, [this] { return !m_resourceTaken; });
    m_resourceTaken = true;
}

void CReadWriteMutex::releaseResource()
{
    {
        std::lock_guard<std::mutex> lock(m_gateMutex);
        m_resourceTaken = false;
    }
    m_gateOpen.notify_one();
}

void CReadWriteMutex::Read(bool)
{
    std::lock_guard<std::mutex> guard(m_guard);
    if (++m_readers == 1) takeResource();
}

void CReadWriteMutex::UnRead()
{
    std::lock_guard<std::mutex> guard(m_guard);
    if (--m_readers == 0) releaseResource();
}

void CReadWriteMutex::Write(bool)
{
    takeResource();
}

void CReadWriteMutex::UnWrite()
{
    releaseResource();
}

CReadWriteMutexLock::CReadWriteMutexLock(CReadWriteMutex& mutex, bool write, bool lockNow, bool)
    : m_mutex(mutex), m_write(write), m_locked(lockNow)
{
    if (!lockNow) return;
    if (write)
        m_mutex.Write(true);
    else
        m_mutex.Read(true);
}

CReadWriteMutexLock::~CReadWriteMutexLock()
{
    if (m_locked) Unlock();
}

void CReadWriteMutexLock::Lock(bool write)
{
    m_write = write;
    if (write)
        m_mutex.Write(true);
    else
        m_mutex.Read(true);
    m_locked = true;
}

void CReadWriteMutexLock::Lock()
{
    Lock(m_write);
}

void CReadWriteMutexLock::Unlock()
{
    if (m_write)
        m_mutex.UnWrite();
    else
        m_mutex.UnRead();
    m_locked = false;
}

AtomicCount::AtomicCount() : m_block(new (std::nothrow) Block)
{
    if (!m_block) return;
    m_block->count = 0;
    pthread_mutex_init(&m_block->mutex, nullptr);
}

AtomicCount::~AtomicCount()
{
    if (!m_block) return;
    pthread_mutex_destroy(&m_block->mutex);
    delete m_block;
}

bool AtomicCount::ref()
{
    pthread_mutex_lock(&m_block->mutex);
    const bool positive = ++m_block->count > 0;
    pthread_mutex_unlock(&m_block->mutex);
    return positive;
}

bool AtomicCount::deref()
{
    pthread_mutex_lock(&m_block->mutex);
    const bool zero = --m_block->count == 0;
    pthread_mutex_unlock(&m_block->mutex);
    return zero;
}

} // namespace QXTools
