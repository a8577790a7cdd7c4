#include "SFPlatform.h"

#include <pthread.h>
#include <sys/time.h>

#include <chrono>
#include <cstring>
#include <new>
#include <string>

namespace qxplay {

CSFMutex::CSFMutex() : m_mutex(new (std::nothrow) std::recursive_mutex) {}
CSFMutex::~CSFMutex() = default;

void CSFMutex::Lock()
{
    if (m_mutex) m_mutex->lock();
}

void CSFMutex::Unlock()
{
    if (m_mutex) m_mutex->unlock();
}

int CSFMutex::TryLock()
{
    return m_mutex && m_mutex->try_lock() ? 1 : 0;
}

int CSFEvent::SFCreateEvent(int initialState, int manualReset)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_signalled = initialState != 0;
    m_manualReset = manualReset != 0;
    return 0;
}

void CSFEvent::SetEvent()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_signalled = true;
    }
    m_cond.notify_all();
}

void CSFEvent::ResetEvent()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_signalled = false;
}

int CSFEvent::WaitForEvent(unsigned int ms)
{
    std::unique_lock<std::mutex> guard(m_lock);
    auto ready = [this] { return m_signalled; };
    if (ms == static_cast<unsigned int>(-1)) {
        m_cond.wait(guard, ready);
    } else if (!m_cond.wait_for(guard, std::chrono::milliseconds(ms), ready)) {
        return -1;
    }
    if (!m_manualReset) m_signalled = false;
    return 0;
}

void CSFEvent::CloseEvent()
{
    SetEvent();
}

CSFThread::~CSFThread()
{
    if (m_thread.joinable()) m_thread.join();
}

int CSFThread::CreateThread(int, Routine routine, void* argument, int, const char* name)
{
    if (m_thread.joinable()) return 1;
    std::string threadName = name ? std::string(name).substr(0, 15) : std::string("qxplay");
    try {
        m_thread = std::thread([routine, argument, threadName] {
            pthread_setname_np(pthread_self(), threadName.c_str());
            routine(argument);
        });
    } catch (...) {
        return 0;
    }
    return 1;
}

// Threads of the engine end on their own stop flag; waiting means joining.
void CSFThread::WaitThreadExit(unsigned int)
{
    if (m_thread.joinable()) m_thread.join();
}

void CSFSystem::SFSleep(unsigned int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

unsigned char* CSFSystem::DuplicateString(const unsigned char* src, unsigned int length)
{
    unsigned char* copy = new (std::nothrow) unsigned char[length ? length : 1];
    if (copy && src && length) std::memcpy(copy, src, length);
    return copy;
}

void CSFSystem::SFmemset(void* dst, int value, unsigned int length)
{
    std::memset(dst, value, length);
}

void CSFSystem::SFmemcpy(void* dst, const void* src, unsigned int length)
{
    std::memcpy(dst, src, length);
}

int64_t CSFSystem::GetNalSecTickCount()
{
    timeval tv;
    gettimeofday(&tv, nullptr);
    return int64_t(tv.tv_sec) * 1000000 + tv.tv_usec;
}

}  // namespace qxplay
