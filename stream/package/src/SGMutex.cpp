/*
 * Wraps a recursive mutex and a lock object that remembers whether it holds it, so repeated Lock
 * or Unlock calls on that object reach the mutex once.
 */
#include "StreamPackage/SGMutex.h"

#include "Infra/RecursiveMutex.h"

#include <new>

namespace Velkor {
namespace StreamPackage {

CSGMutex::CSGMutex() : m_mutex(new (std::nothrow) Infra::CRecursiveMutex) {}
CSGMutex::~CSGMutex() = default;

void CSGMutex::Lock()
{
    // Null after a failed allocation.
    if (m_mutex)
        m_mutex->enter();
}

void CSGMutex::Unlock()
{
    if (m_mutex)
        m_mutex->leave();
}

void CSGAutoMutexLock::Lock()
{
    if (!m_locked) {
        m_mutex.Lock();
        m_locked = true;
    }
}

void CSGAutoMutexLock::Unlock()
{
    if (m_locked) {
        m_mutex.Unlock();
        m_locked = false;
    }
}

} // namespace StreamPackage
} // namespace Velkor
