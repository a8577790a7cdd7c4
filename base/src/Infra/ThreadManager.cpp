/*
 * Keeps a linked list of the running threads and answers questions about it: a name for an id,
 * whether an id exists, which deadlines have passed, and a dump to the log. Each walk holds the
 * list mutex from start to end, and takes a thread's own mutex inside it when it reads the name.
 * CThreadManager works on one process-wide state. A separate class wraps a pthread key for values
 * that differ per thread.
 */
#include "Infra/Thread.h"

#include "Infra/PrintLog.h"
#include "Infra/Time.h"
#include "Infra/Version.h"
#include "ThreadInternal.h"

#include <pthread.h>

#include <array>
#include <cstdio>
#include <vector>

namespace Velkor {
namespace Infra {

ThreadManagerInternal* ThreadManagerInternal::instance() {
    static Detail::Immortal<ThreadManagerInternal> manager;
    return &manager.get();
}

ThreadManagerInternal::ThreadManagerInternal() {
    s_infra_ver.print();
    INFRA_LOG(5, "[%s:%d] this:%p tid:%d, CThreadManager::CThreadManager()>>>>>>>>>\n", __FILE__, __LINE__,
              static_cast<void*>(this), CThread::getCurrentThreadID());
}

void ThreadManagerInternal::add(ThreadInternal* thread) {
    CGuard guard(mutex);
    thread->prev = nullptr;
    // The new thread goes in front, so walks meet the latest thread first.
    thread->next = head;
    if (head != nullptr)
        head->prev = thread;
    head = thread;
}

void ThreadManagerInternal::remove(ThreadInternal* thread) {
    CGuard guard(mutex);
    if (thread->prev != nullptr)
        thread->prev->next = thread->next;
    else if (head == thread)
        head = thread->next;
    if (thread->next != nullptr)
        thread->next->prev = thread->prev;
    // With its links cleared, a thread that is removed twice has no neighbours and is not the
    // head, so the second call changes nothing.
    thread->prev = thread->next = nullptr;
}

CThreadManager::CThreadManager() : m_internal(ThreadManagerInternal::instance()) {}

CThreadManager* CThreadManager::instance() {
    static Detail::Immortal<CThreadManager> manager;
    return &manager.get();
}

void CThreadManager::registerMainThread() {
    CGuard guard(m_internal->mutex);
    m_internal->mainThreadId = CThread::getCurrentThreadID();
}

void CThreadManager::dumpThreads() {
    static const char lineFormat[] = "%24s   %8d  %3d  %s\n";
    // The text is collected under the locks and logged after they are released, so slow log output
    // does not hold up threads that are being added or removed.
    std::vector<std::array<char, 128>> lines;
    int mainThreadId;
    {
        const uint64_t now = CTime::getCurrentMilliSecond();
        CGuard guard(m_internal->mutex);
        mainThreadId = m_internal->mainThreadId;
        for (ThreadInternal* thread = m_internal->head; thread != nullptr; thread = thread->next) {
            CGuard threadGuard(thread->mutex);
            const uint64_t deadline = thread->deadline;
            lines.emplace_back();
            // A deadline of 0 means none is set. Others are monotonic milliseconds, so they are
            // compared with getCurrentMilliSecond and not with the wall clock.
            snprintf(lines.back().data(), lines.back().size(), lineFormat, thread->name,
                     static_cast<int>(thread->threadId.load()), thread->priority,
                     deadline != 0 && deadline < now ? "Timeout" : "Normal");
        }
    }
    INFRA_LOG(4, "Threads:\n");
    INFRA_LOG(4, "               Name            TID  Prior State\n");
    INFRA_LOG(4, "_______________________________________________________\n");
    // The main thread gets a line of its own with a fixed priority and state. Its id shows as -1
    // until registerMainThread has run.
    INFRA_LOG(4, lineFormat, "Main", mainThreadId, 64, "Normal");
    for (const auto& line : lines)
        INFRA_LOG(4, "%s", line.data());
    INFRA_LOG(4, "\n");
}

bool CThreadManager::getThreadNameByID(int id, CString& name) {
    CGuard guard(m_internal->mutex);
    for (ThreadInternal* thread = m_internal->head; thread != nullptr; thread = thread->next) {
        if (static_cast<int>(thread->threadId.load()) == id) {
            CGuard threadGuard(thread->mutex);
            name = thread->name;
            return true;
        }
    }
    return false;
}

bool CThreadManager::getTimeOutThreads(std::string& names) {
    names.clear();
    const uint64_t now = CTime::getCurrentMilliSecond();
    CGuard guard(m_internal->mutex);
    for (ThreadInternal* thread = m_internal->head; thread != nullptr; thread = thread->next) {
        CGuard threadGuard(thread->mutex);
        const uint64_t deadline = thread->deadline;
        if (deadline == 0 || deadline >= now)
            continue;
        char id[16];
        // Entries follow each other without a separator, as in "net(120)disk(121)".
        snprintf(id, sizeof(id), "(%d)", static_cast<int>(thread->threadId.load()));
        names += thread->name;
        names += id;
    }
    return !names.empty();
}

bool CThreadManager::hasThread(int id) {
    CGuard guard(m_internal->mutex);
    for (ThreadInternal* thread = m_internal->head; thread != nullptr; thread = thread->next)
        if (static_cast<int>(thread->threadId.load()) == id)
            return true;
    return false;
}

struct CThreadSpecific::ThreadSpecificInternal {
    pthread_key_t key;
    bool valid;
};

CThreadSpecific::CThreadSpecific() : m_internal(std::make_unique<ThreadSpecificInternal>()) {
    // No destructor is given to the key, so a value still stored when its thread ends is not freed
    // here; its owner must do that.
    m_internal->valid = pthread_key_create(&m_internal->key, nullptr) == 0;
}

CThreadSpecific::~CThreadSpecific() {
    if (m_internal->valid)
        pthread_key_delete(m_internal->key);
}

bool CThreadSpecific::valid() const { return m_internal->valid; }

bool CThreadSpecific::setValue(const void* value) {
    return m_internal->valid && pthread_setspecific(m_internal->key, value) == 0;
}

bool CThreadSpecific::getValue(void** value) const {
    if (!m_internal->valid || value == nullptr)
        return false;
    *value = pthread_getspecific(m_internal->key);
    // A thread that has stored nothing also gets true, with a null value.
    return true;
}

} // namespace Infra
} // namespace Velkor
