#pragma once
// The play engine's own small platform objects: a recursive mutex with a scoped
// guard, an event, a thread and a few system helpers.
#include <cstdint>
#include <memory>
#include <mutex>

#include "play/PlayDateRecords.h"
#include "play/file/SFFileMemory.h"

namespace qxplay {

class CSFMutex {
public:
    CSFMutex();
    virtual ~CSFMutex();
    CSFMutex(const CSFMutex&) = delete;
    CSFMutex& operator=(const CSFMutex&) = delete;
    void Lock();
    void Unlock();
    // True when the lock was taken without waiting.
    bool TryLock();

private:
    std::unique_ptr<std::recursive_mutex> m_mutex;  // null when it could not be made
};

class CSFAutoMutexLock {
public:
    explicit CSFAutoMutexLock(CSFMutex& mutex) : m_mutex(mutex)
    {
        m_mutex.Lock();
        m_bHeld = 1;
    }
    virtual ~CSFAutoMutexLock() { Unlock(); }
    CSFAutoMutexLock(const CSFAutoMutexLock&) = delete;
    CSFAutoMutexLock& operator=(const CSFAutoMutexLock&) = delete;
    void Unlock()
    {
        if (m_bHeld) m_mutex.Unlock();
        m_bHeld = 0;
    }
    void Lock()
    {
        if (!m_bHeld) m_mutex.Lock();
        m_bHeld = 1;
    }

private:
    CSFMutex& m_mutex;
    int m_bHeld = 0;
};

// A counting event: every SetEvent adds one pending signal and every successful
// wait takes one, so two sets let two waits through. A manual-reset event gives
// its signal back after each wait and so stays set until ResetEvent. Waiters are
// served in the order they came.
class CSFEvent {
public:
    CSFEvent();
    virtual ~CSFEvent();
    CSFEvent(const CSFEvent&) = delete;
    CSFEvent& operator=(const CSFEvent&) = delete;
    // 1, or 0 when the event's record could not be made.
    int SFCreateEvent(int initialState, int manualReset);
    // 1 when signalled, 0 when the event is not created.
    int SetEvent();
    // 0 when signalled, -1 on time-out or when the event is not created;
    // 0 ms only polls, (unsigned)-1 waits without limit.
    int WaitForEvent(unsigned int ms);
    // Takes every pending signal; 1, or 0 when the event is not created.
    int ResetEvent();
    // 1, or 0 when the event's record is missing. Waiters still blocked get -1.
    int CloseEvent();

private:
    struct Record;
    std::unique_ptr<Record> m_pRecord;
};

class CSFThread {
public:
    typedef void* (*Routine)(void*);
    CSFThread();
    // Joins a thread that was neither waited for nor detached, so that no
    // routine outlives the object that started it.
    virtual ~CSFThread();
    CSFThread(const CSFThread&) = delete;
    CSFThread& operator=(const CSFThread&) = delete;
    // 1 when a thread runs the routine (also when one already exists, which
    // then starts nothing), 0 on failure. Stack size and flags are not used;
    // threadId, when given, receives the low 32 bits of the thread handle. The
    // name (at most 15 characters are kept) tells the thread apart in a debugger.
    int CreateThread(int stackSize, Routine routine, void* argument, int flags, unsigned int* threadId,
                     const char* name = "qxplay");
    // Joins the thread without a time limit: 0 after it ended, -1 when there is
    // no thread (or it was detached and cannot be waited for).
    int WaitThreadExit(unsigned int timeout);
    // Lets the thread run on alone; the object may then go out of scope. 1, or
    // 0 when there is no thread.
    int SetThreadDetachAttr();

private:
    struct Record;
    std::unique_ptr<Record> m_pRecord;
};

// A 64-bit time split into halves.
struct __SF_FILE_TIME {
    uint32_t nLowDateTime;
    uint32_t nHighDateTime;
};

class CSFSystem {
public:
    virtual ~CSFSystem() = default;
    static void SFSleep(unsigned int ms);
    // A new zero-terminated copy of the first length bytes (length + 1 bytes,
    // released with delete[]); null for null text, length 0 or no memory.
    static unsigned char* DuplicateString(const unsigned char* text, unsigned int length);
    static void* SFmemset(void* buffer, int value, unsigned int length);
    static void* SFmemcpy(void* destination, const void* source, unsigned int length);
    // Microseconds of the time of day.
    static int64_t GetNalSecTickCount();

    // Milliseconds of the time of day, cut to 32 bits (differences stay right
    // across the wrap in unsigned arithmetic).
    static uint32_t GetTickCount();
    static void SetTimerPrecision(int value);
    // Online processors when above 0 and below the maximum, else the maximum.
    static int GetCPUCount(int maximum);
    // 100-ns units since 1970, counted from whole milliseconds.
    static void GetFILETIME(__SF_FILE_TIME* time);
    // Loads only paths that end in ".so"; null otherwise.
    static void* SFLoadLibrary(const char* path);
    static void* GetProcAddress(void* library, const char* name);
    // An entry of a loaded library as a typed function pointer; true when found.
    template <typename Function>
    static bool BindProc(void* library, const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(GetProcAddress(library, name));
        return function != nullptr;
    }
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

// Up to 512 memory blocks, each kept for the size it was last made for, so a
// pool of same-size blocks (the pictures of one group in reverse play)
// allocates each block once.
class CBlockVirtualMemory {
public:
    enum { MAX_BLOCKS = 512 };
    CBlockVirtualMemory() { Create(0); }
    virtual ~CBlockVirtualMemory() { Destroy(); }
    CBlockVirtualMemory(const CBlockVirtualMemory&) = delete;
    CBlockVirtualMemory& operator=(const CBlockVirtualMemory&) = delete;
    // Puts blocks 0 to count - 1 in service, all free; 1.
    int Create(int count);
    // Index of the block taken, or -1 when none is free or its memory cannot
    // be prepared.
    int Alloc(int size);
    // The memory of a block in use (made at the first call), else null.
    void* GetAddress(int index);
    int Release(int index, void* address);
    int Free(int index);
    int GetFreeCount() const { return m_nFreeCount; }
    // Frees the memory of every block in service; the sizes stay, so Create
    // comes before the next Alloc.
    int Destroy();

private:
    CSFFileMemory m_blocks[MAX_BLOCKS];
    int m_sizes[MAX_BLOCKS] = {};
    int m_inUse[MAX_BLOCKS] = {};
    int m_nBlockCount = 0;
    int m_nFreeCount = 0;
};

}  // namespace qxplay
