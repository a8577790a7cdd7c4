/*
 * Fills, guards and empties the slots that handles index. InsertParser sets a slot's count to 1,
 * the creator's reference; file calls raise it through Acquire and lower it through
 * ReleaseRefCount, and the call that takes it from 1 to 0 deletes the analyzer. Stream calls leave
 * the count alone and hold the slot's lock from LockStream instead. Deletion takes that same lock,
 * so it waits for a stream call on another thread.
 */
#include "HandleMgr.h"

#include "FileAnalyzer.h"
#include "SPErrors.h"
#include "StreamAnalyzer.h"

#include <type_traits>

namespace Velkor {
namespace StreamParser {

CHandleMgr CHandleMgr::s_table;
static_assert(std::is_trivially_destructible<CHandleMgr>::value, "the table outlives static destructors");

// Slot 0 is never handed out, so 0 is no valid handle. On -1 the analyzer was not stored and stays
// with the caller.
int CHandleMgr::InsertParser(void* analyzer, AnalyzerKind kind)
{
    for (int i = 1; i < kSlots; ++i) {
        Slot& slot = m_slots[i];
        if (slot.analyzer.load())
            continue;
        // Tested again under the lock, as another thread may have filled the slot since the first
        // look.
        std::lock_guard<std::recursive_mutex> guard(slot.lock);
        if (slot.analyzer.load())
            continue;
        slot.kind.store(kind);
        slot.destroyed = false;
        slot.queuedFrames.store(0);
        if (kind == ANALYZER_STREAM)
            static_cast<CStreamAnalyzer*>(analyzer)->PublishQueueLengthTo(&slot.queuedFrames);
        slot.analyzer.store(analyzer);
        // Last: a call may take a reference from here on.
        slot.refCount.store(1);
        return i;
    }
    return -1;
}

void* CHandleMgr::Acquire(long long handle, AnalyzerKind kind)
{
    if (handle < 1 || handle >= kSlots)
        return nullptr;
    Slot& slot = m_slots[handle];
    int count = slot.refCount.load();
    // An unconditional increment could raise a count that has just reached 0, for an analyzer
    // about to be deleted. A failed exchange reloads count, so the test runs again on the new
    // value.
    do {
        if (count <= 0)
            return nullptr;
    } while (!slot.refCount.compare_exchange_weak(count, count + 1));
    // The reference keeps the slot's analyzer alive; a slot filled again
    // since the handle was given out may hold another kind.
    void* analyzer = slot.analyzer.load();
    if (!analyzer || slot.kind.load() != kind) {
        ReleaseRefCount(handle);
        return nullptr;
    }
    return analyzer;
}

CStreamAnalyzer* CHandleMgr::LockStream(long long handle, std::unique_lock<std::recursive_mutex>& guard)
{
    if (handle < 1 || handle >= kSlots)
        return nullptr;
    Slot& slot = m_slots[handle];
    guard = std::unique_lock<std::recursive_mutex>(slot.lock);
    void* analyzer = slot.analyzer.load();
    if (!analyzer || slot.refCount.load() <= 0 || slot.kind.load() != ANALYZER_STREAM) {
        guard.unlock();
        return nullptr;
    }
    return static_cast<CStreamAnalyzer*>(analyzer);
}

// A non-null result carries a reference that the caller must give back with ReleaseRefCount.
CFileAnalyzer* CHandleMgr::GetFileAnalzyer(long long handle)
{
    return static_cast<CFileAnalyzer*>(Acquire(handle, ANALYZER_FILE));
}

bool CHandleMgr::ReleaseRefCount(long long handle)
{
    if (handle < 1 || handle >= kSlots)
        return false;
    Slot& slot = m_slots[handle];
    int count = slot.refCount.load();
    do {
        if (count <= 0)
            return false;
    } while (!slot.refCount.compare_exchange_weak(count, count - 1));
    // Only the call that took the count from 1 to 0 gets here, and Acquire refuses a count of 0,
    // so no file call can start meanwhile.
    if (count == 1) {
        std::lock_guard<std::recursive_mutex> guard(slot.lock);
        DeleteLocked(static_cast<int>(handle));
    }
    return true;
}

bool CHandleMgr::DestroyAnalyzer(long long handle)
{
    if (handle < 1 || handle >= kSlots || !m_slots[handle].analyzer.load())
        return false;
    Slot& slot = m_slots[handle];
    {
        // The creator's reference can be given up only once, even while
        // other calls still hold the handle.
        std::lock_guard<std::recursive_mutex> guard(slot.lock);
        if (!slot.analyzer.load() || slot.destroyed)
            return false;
        slot.destroyed = true;
    }
    // With one file call in progress the count goes from 2 to 1 here, and that call's own release
    // deletes the analyzer.
    return ReleaseRefCount(handle);
}

void CHandleMgr::DelHandle(long long handle)
{
    if (handle < 1 || handle >= kSlots)
        return;
    std::lock_guard<std::recursive_mutex> guard(m_slots[handle].lock);
    DeleteLocked(static_cast<int>(handle));
}

// The caller holds the slot's lock. An empty slot has kind ANALYZER_FREE, so a second call deletes
// nothing.
void CHandleMgr::DeleteLocked(int index)
{
    Slot& slot = m_slots[index];
    void* analyzer = slot.analyzer.load();
    const int kind = slot.kind.load();
    if (kind == ANALYZER_STREAM)
        delete static_cast<CStreamAnalyzer*>(analyzer);
    else if (kind == ANALYZER_FILE)
        delete static_cast<CFileAnalyzer*>(analyzer);
    slot.refCount.store(-1);
    slot.queuedFrames.store(0);
    slot.analyzer.store(nullptr);
    slot.kind.store(ANALYZER_FREE);
    slot.destroyed = false;
}

int CHandleMgr::GetLastError(long long handle)
{
    if (handle < 1 || handle >= kSlots)
        return SP_ERR_INVALID_HANDLE;
    Slot& slot = m_slots[handle];
    // The lock alone keeps the analyzer alive here, for both kinds, as deletion needs it too.
    std::lock_guard<std::recursive_mutex> guard(slot.lock);
    void* analyzer = slot.analyzer.load();
    if (!analyzer)
        return SP_ERR_INVALID_HANDLE;
    const int kind = slot.kind.load();
    if (kind == ANALYZER_STREAM)
        return static_cast<CStreamAnalyzer*>(analyzer)->GetLastError();
    if (kind == ANALYZER_FILE)
        return static_cast<CFileAnalyzer*>(analyzer)->GetLastError();
    return SP_ERR_INVALID_HANDLE;
}

} // namespace StreamParser
} // namespace Velkor
