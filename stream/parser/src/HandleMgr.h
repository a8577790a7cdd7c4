#pragma once
// The process-wide table that maps handles 1..4095 to analyzers and keeps
// an analyzer alive for every call in progress: a file call by a reference,
// a stream call by its slot's lock.

#include <atomic>
#include <cstddef>
#include <mutex>

namespace Velkor {
namespace StreamParser {

class CStreamAnalyzer;
class CFileAnalyzer;

enum AnalyzerKind { ANALYZER_FREE = -1, ANALYZER_STREAM = 1, ANALYZER_FILE = 2 };

class CHandleMgr {
public:
    static const int kSlots = 4096;

    // Inline, as every call through a handle starts here. Never destroyed
    // (its destructor is trivial): parser threads of players still running
    // at process exit keep using their slots after static destructors have
    // run. Built at compile time, so a process's first open makes no table:
    // the slots lie in the library's data and cost a page only once used.
    static CHandleMgr& instance() { return s_table; }

    // The slot number, or -1 when the table is full.
    int InsertParser(void* analyzer, AnalyzerKind kind);
    // The stream analyzer behind handle with its slot's lock taken in guard;
    // null, and nothing held, when handle is no live stream handle. The lock
    // keeps the handle's other calls out and the analyzer alive (it is
    // deleted only under that lock), so a call enters and leaves with one
    // atomic step each, where a reference and a call lock of its own took
    // two (a push in small pieces pays them on every push).
    CStreamAnalyzer* LockStream(long long handle, std::unique_lock<std::recursive_mutex>& guard);
    CFileAnalyzer* GetFileAnalzyer(long long handle);
    bool ReleaseRefCount(long long handle);
    // True when handle is a live stream handle whose queue of frames is
    // empty, found without taking the slot's lock: a reader pulls after every
    // push, and after a push of a few bytes there is mostly nothing, so a
    // pull that finds nothing makes no atomic write. Reads only the slot,
    // which outlives every analyzer; any other answer is left to a checked
    // call. The count is read first: a slot seen live after it was live
    // then too, unless it was freed and filled again between the two reads,
    // when a new stream's count of nothing is read as the old one's.
    bool StreamQueueEmpty(long long handle) const
    {
        if (handle < 1 || handle >= kSlots)
            return false;
        const Slot& slot = m_slots[handle];
        return slot.queuedFrames.load() == 0 && slot.refCount.load() > 0 && slot.kind.load() == ANALYZER_STREAM;
    }
    // Gives up the creator's reference; false when it was given up already.
    bool DestroyAnalyzer(long long handle);
    void DelHandle(long long handle);
    int GetLastError(long long handle);

private:
    constexpr CHandleMgr() = default;
    void* Acquire(long long handle, AnalyzerKind kind);
    void DeleteLocked(int slot);

    // A file call takes and gives back its reference without the slot's
    // lock; a stream call holds the lock instead. The lock orders the slot's
    // filling, the creator's release and the deletion. A count of 0 or
    // below is a slot being freed or free: no reference is taken then.
    // The lock is built in place, without a call or an allocation of its
    // own, so that the table is a constant of the library.
    struct Slot {
        std::recursive_mutex lock;
        std::atomic<void*> analyzer{nullptr};
        std::atomic<int> kind{ANALYZER_FREE};
        std::atomic<int> refCount{-1};
        // The length of a stream analyzer's frame queue, which it publishes
        // here while it fills the slot.
        std::atomic<size_t> queuedFrames{0};
        bool destroyed = false;
    };
    Slot m_slots[kSlots];

    static CHandleMgr s_table;
};

// Holds a reference on the analyzer behind a handle for one call.
template <typename T>
class CAnalyzerRef {
public:
    CAnalyzerRef(long long handle, T* analyzer) : m_handle(handle), m_analyzer(analyzer) {}
    ~CAnalyzerRef()
    {
        if (m_analyzer)
            CHandleMgr::instance().ReleaseRefCount(m_handle);
    }
    CAnalyzerRef(const CAnalyzerRef&) = delete;
    CAnalyzerRef& operator=(const CAnalyzerRef&) = delete;

    T* operator->() const { return m_analyzer; }
    explicit operator bool() const { return m_analyzer != nullptr; }

private:
    long long m_handle;
    T* m_analyzer;
};

// Holds a stream handle's slot lock for one call (see LockStream).
class CStreamCall {
public:
    explicit CStreamCall(long long handle) : m_analyzer(CHandleMgr::instance().LockStream(handle, m_guard)) {}
    CStreamCall(const CStreamCall&) = delete;
    CStreamCall& operator=(const CStreamCall&) = delete;

    CStreamAnalyzer* operator->() const { return m_analyzer; }
    explicit operator bool() const { return m_analyzer != nullptr; }

private:
    std::unique_lock<std::recursive_mutex> m_guard; // made before m_analyzer
    CStreamAnalyzer* m_analyzer;
};

} // namespace StreamParser
} // namespace Velkor
