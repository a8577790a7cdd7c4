#pragma once
// The play engine's own small platform objects: a recursive mutex with a scoped
// guard, an event, a thread and a few system helpers.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace qxplay {

class CSFMutex {
public:
    CSFMutex();
    ~CSFMutex();
    CSFMutex(const CSFMutex&) = delete;
    CSFMutex& operator=(const CSFMutex&) = delete;
    void Lock();
    void Unlock();
    int TryLock();  // 1 when the lock was taken

private:
    std::unique_ptr<std::recursive_mutex> m_mutex;
};

class CSFAutoMutexLock {
public:
    explicit CSFAutoMutexLock(CSFMutex& mutex) : m_mutex(&mutex) { m_mutex->Lock(); }
    ~CSFAutoMutexLock() { Unlock(); }
    CSFAutoMutexLock(const CSFAutoMutexLock&) = delete;
    CSFAutoMutexLock& operator=(const CSFAutoMutexLock&) = delete;
    void Unlock()
    {
        if (m_mutex) m_mutex->Unlock();
        m_mutex = nullptr;
    }

private:
    CSFMutex* m_mutex;
};

class CSFEvent {
public:
    int SFCreateEvent(int initialState, int manualReset);
    void SetEvent();
    void ResetEvent();
    // 0 when signalled, -1 on time-out; 0 ms polls, (unsigned)-1 waits without limit.
    int WaitForEvent(unsigned int ms);
    void CloseEvent();

private:
    std::mutex m_lock;
    std::condition_variable m_cond;
    bool m_signalled = false;
    bool m_manualReset = false;
};

class CSFThread {
public:
    typedef void* (*Routine)(void*);
    CSFThread() = default;
    ~CSFThread();
    CSFThread(const CSFThread&) = delete;
    CSFThread& operator=(const CSFThread&) = delete;
    // 1 when a thread runs the routine (also when one already exists), 0 on failure.
    // The name is given to the thread for debugging (at most 15 characters).
    int CreateThread(int priority, Routine routine, void* argument, int stackSize, const char* name);
    void WaitThreadExit(unsigned int ms);
    // Lets the thread run on alone; the object may then go out of scope. 1, or
    // 0 when there is no thread.
    int SetThreadDetachAttr();

private:
    std::thread m_thread;
};

class CSFSystem {
public:
    static void SFSleep(unsigned int ms);
    static unsigned char* DuplicateString(const unsigned char* src, unsigned int length);
    static void SFmemset(void* dst, int value, unsigned int length);
    static void SFmemcpy(void* dst, const void* src, unsigned int length);
    static int64_t GetNalSecTickCount();

    // Milliseconds of the time of day, cut to 32 bits (differences stay right
    // across the wrap in unsigned arithmetic).
    static uint32_t GetTickCount();
    static void SetTimerPrecision(int value);
    // Online processors when above 0 and below the maximum, else the maximum.
    static int GetCPUCount(int maximum);
    // 100-ns units since 1970, counted from whole milliseconds.
    static uint64_t GetFILETIME();
    // Loads only paths that end in ".so"; null otherwise.
    static void* SFLoadLibrary(const char* path);
    static void* GetProcAddress(void* library, const char* name);
    // Directory of the engine's own library file with its trailing '/', "./"
    // when unknown.
    static void GetModulePath(void* handle, char* buffer, unsigned int size);
    // Window messages are not posted on this platform.
    static int SFPostMessage(void* window, unsigned int message, intptr_t first, intptr_t second);
    static int SFIsWindow(void* window);
};

// Optional libraries of the engine, found only next to its own library file.
class CLoadDependLibrary {
public:
    static void* Load(const char* fileName);
};

}  // namespace qxplay

// Date records of the engine.
struct __SF_DATETIME_INFO {
    uint32_t nYear, nMonth, nDay, nHour, nMinute, nSecond;
};
struct __DATETIME_INFO {
    uint32_t nYear, nMonth, nDay, nHour, nMinute, nSecond, nMilliSecond;
};

namespace qxplay {

class CDateTime {
public:
    CDateTime() = default;
    CDateTime(int year, int month, int day, int hour, int minute, int second)
        : m_year(year), m_month(month), m_day(day), m_hour(hour), m_minute(minute), m_second(second)
    {
    }
    explicit CDateTime(uint32_t secondsSince1970);  // local calendar time
    int GetYear() const { return m_year; }
    int GetMonth() const { return m_month; }
    int GetDay() const { return m_day; }
    int GetHour() const { return m_hour; }
    int GetMinute() const { return m_minute; }
    int GetSecond() const { return m_second; }
    uint32_t ToSecond() { return MakeTime(this); }
    static uint32_t ToSecond(int year, int month, int day, int hour, int minute, int second)
    {
        return MakeTime(year, month, day, hour, minute, second);
    }
    // Seconds since 1970 of a local date; years after 2037 count as 2037.
    static uint32_t MakeTime(CDateTime* date);
    static uint32_t MakeTime(int year, int month, int day, int hour, int minute, int second);
    static __DATETIME_INFO ToDataTimeInfo(uint32_t seconds);

private:
    int m_year = 0, m_month = 0, m_day = 0, m_hour = 0, m_minute = 0, m_second = 0;
};

class CDirectoryHelper {
public:
    // Creates every directory named before the last separator; 0 for null.
    static int CreateAllDirectory(const char* path);
};

// Up to 512 blocks of one size each, reused while the size stays the same
// (the pictures of one group in reverse play).
class CBlockVirtualMemory {
public:
    enum { MAX_BLOCKS = 512 };
    CBlockVirtualMemory() { Create(0); }
    virtual ~CBlockVirtualMemory() { Destroy(); }
    CBlockVirtualMemory(const CBlockVirtualMemory&) = delete;
    CBlockVirtualMemory& operator=(const CBlockVirtualMemory&) = delete;
    int Create(int count);
    int Alloc(int size);
    void* GetAddress(int index);
    int Release(int index, void* address);
    int Free(int index);
    int GetFreeCount() const { return m_nFreeCount; }
    int Destroy();

private:
    std::vector<unsigned char> m_blocks[MAX_BLOCKS];
    int m_sizes[MAX_BLOCKS] = {};
    int m_inUse[MAX_BLOCKS] = {};
    int m_nBlockCount = 0;
    int m_nFreeCount = 0;
};

}  // namespace qxplay
