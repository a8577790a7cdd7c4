// The device SDK's operating-system layer: Windows-style events, threads,
// interlocked counters, a millisecond tick and dynamic-loading stubs, on POSIX.
#pragma once

#include <pthread.h>
#include <semaphore.h>

// An event on a counting semaphore. Signals accumulate; a manual-reset event
// stays signalled until ResetEventEx.
class COSEvent {
public:
    COSEvent();
    virtual ~COSEvent();
    COSEvent(const COSEvent&) = delete;
    COSEvent& operator=(const COSEvent&) = delete;

    sem_t* semaphore = nullptr;
    int pending = 0;
    int created = 0;
    int manualReset = 0;
};

class COSThread {
public:
    COSThread();
    virtual ~COSThread();
    COSThread(const COSThread&) = delete;
    COSThread& operator=(const COSThread&) = delete;

    pthread_t handle{};
    int started = 0;
};

// A counter guarded by its own mutex; the owner initialises both.
struct atomic_t {
    int value;
    pthread_mutex_t mutex;
};

int CreateEventEx(COSEvent& event, unsigned int manualReset, unsigned int initialState);
void CloseEventEx(COSEvent& event);
int SetEventEx(COSEvent& event);
int ResetEventEx(COSEvent& event);
int WaitForSingleObjectEx(COSEvent& event, unsigned int timeoutMs);

int CreateThreadEx(COSThread& thread, unsigned int stackSize, unsigned int (*routine)(void*), void* argument,
                   unsigned int flags, unsigned int* threadId);
int WaitForSingleObjectEx(COSThread& thread, unsigned int timeoutMs);
void CloseThreadEx(COSThread& thread);
int TerminateThreadEx(COSThread& thread, unsigned int exitCode);
unsigned long GetCurrentThreadIdEx();

// Names the calling thread (at most 15 characters are kept by the system).
void SetCurrentThreadNameEx(const char* name);

unsigned int GetTickCountEx();
// Test seam: replaces the tick source (null restores the process-times tick),
// so long intervals can be crossed without sleeping.
void SetTickCountSourceEx(unsigned int (*source)());

int InterlockedIncrementEx(atomic_t* counter);
int InterlockedDecrementEx(atomic_t* counter);
void InterlockedSetEx(atomic_t* counter, int value);

// Nothing on this platform loads a library through these.
void* LoadLibraryEx(char* name);
void* GetProcAddressEx(void* library, char* name);
int FreeLibraryEx(void* library);
