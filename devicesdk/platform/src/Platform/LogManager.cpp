#include "LogManager.h"

#include <pthread.h>

#include <new>

#include "LogMutex.h"
#include "Platform/LogOne.h"

// Defined in this order in one file so they exist before the registry.
std::atomic<Mutex4Log*> g_log_mutex{new Mutex4Log};
std::atomic<Mutex4Log*> g_mutexhdl{new Mutex4Log};
bool g_bLogManagerInit = false;
LogManager LogManager::m_instance;

namespace {

// A fork copies the locks as they are: a record another thread was writing
// at that moment would leave them held in the child for ever, and every
// exported call logs on entry, as the child's exit does here.
void takeLogLocksForFork()
{
    g_mutexhdl.load()->Lock();
    g_log_mutex.load()->Lock();
}

void giveLogLocksBackInParent()
{
    g_log_mutex.load()->Unlock();
    g_mutexhdl.load()->Unlock();
}

// The child's only thread held the copies through the fork, under the
// parent's thread id: a recursive lock will not let it unlock them, so the
// child's log goes on with fresh ones. The unlocks are still made: the
// system refuses them, but a lock checker (ThreadSanitizer) learns from them
// that this thread holds the copies no more.
void renewLogLocksInChild()
{
    Mutex4Log* log = new (std::nothrow) Mutex4Log(g_log_mutex.load());
    Mutex4Log* current = new (std::nothrow) Mutex4Log(g_mutexhdl.load());
    if (!log || !current) {
        delete log;
        delete current;
        return;
    }
    Mutex4Log* copiedLog = g_log_mutex.exchange(log);
    Mutex4Log* copiedCurrent = g_mutexhdl.exchange(current);
    copiedLog->Unlock();
    copiedCurrent->Unlock();
}

} // namespace

LogManager::LogManager()
{
    g_bLogManagerInit = true;
    pthread_atfork(&takeLogLocksForFork, &giveLogLocksBackInParent, &renewLogLocksInChild);
}

LogManager::~LogManager()
{
    // Both locks, in their order: a record being written ends first, and
    // the ones after see the manager gone.
    Locker current(g_mutexhdl);
    Locker lock(g_log_mutex);
    g_bLogManagerInit = false;
    while (m_head) {
        LogNode* node = m_head;
        m_head = node->next;
        delete node->writer;
        delete node;
    }
    m_current = nullptr;
}

LogManager& LogManager::instance()
{
    return m_instance;
}

int LogManager::PutLogPtr(const wchar_t* name, LogOne* writer)
{
    Locker lock(g_log_mutex);
    int id = -1;
    if (GetLogPtr(name, &id)) {
        delete writer;
        return id;
    }
    auto* node = new LogNode{++m_count, nullptr, writer, name};
    LogNode** tail = &m_head;
    while (*tail) tail = &(*tail)->next;
    *tail = node;
    return node->id;
}

LogOne* LogManager::GetLogPtr(const wchar_t* name, int* id)
{
    Locker lock(g_log_mutex);
    for (LogNode* node = m_head; node; node = node->next) {
        if (node->name == name) {
            if (id) *id = node->id;
            return node->writer;
        }
    }
    if (id) *id = -1;
    return nullptr;
}

LogOne* LogManager::GetLogPtr(int id)
{
    Locker lock(g_log_mutex);
    for (LogNode* node = m_head; node; node = node->next)
        if (node->id == id) return node->writer;
    return nullptr;
}

template <class Match>
void LogManager::removeWhere(Match match)
{
    Locker lock(g_log_mutex);
    for (LogNode** link = &m_head; *link;) {
        LogNode* node = *link;
        if (!match(*node)) {
            link = &node->next;
            continue;
        }
        *link = node->next;
        if (m_current == node->writer) m_current = nullptr;
        delete node->writer;
        delete node;
    }
}

void LogManager::DelLogPtr(LogOne* writer)
{
    removeWhere([writer](const LogNode& node) { return node.writer == writer; });
}

void LogManager::DelLogPtr(const wchar_t* name)
{
    removeWhere([name](const LogNode& node) { return node.name == name; });
}

void LogManager::DelLogPtr(int id)
{
    removeWhere([id](const LogNode& node) { return node.id == id; });
}

bool LogManager::IsLogExist(const wchar_t* name)
{
    return GetLogPtr(name, nullptr) != nullptr;
}

void LogManager::SetCurrentLog(int id)
{
    Locker lock(g_log_mutex);
    m_current = GetLogPtr(id);
}

void LogManager::SetCurrentLog(LogOne* writer)
{
    Locker lock(g_log_mutex);
    m_current = writer;
}

LogOne* LogManager::GetCurrentLogPtr()
{
    Locker lock(g_log_mutex);
    return m_current;
}

void LogManager::addRef()
{
    Locker lock(g_log_mutex);
    ++m_references;
}

void LogManager::release()
{
    Locker lock(g_log_mutex);
    --m_references;
}
