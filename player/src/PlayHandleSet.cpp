#include "KQPlayer/PlayHandleSet.h"

#include <map>
#include <set>

#include "CallbackBooks.h"
#include "KQCommon/MobileLog.h"

namespace Velkor {
namespace KQCommon {

namespace {
// Under the callback books' lock.
std::set<void*> g_playHandleSet;
std::multimap<void*, std::thread::id> g_deliveries;  // a thread per delivery under way
Infra::CReadWriteMutex g_playHandleMutex;
}  // namespace

using callbackbooks::books;

CPlayHandleSet::Delivery::Delivery(void* p) : m_p(p), m_in(false) {
    std::lock_guard<std::mutex> guard(books().lock);
    if (p == nullptr || g_playHandleSet.count(p) == 0)
        return;
    g_deliveries.emplace(p, std::this_thread::get_id());
    ++callbackbooks::depth();
    m_in = true;
}

CPlayHandleSet::Delivery::~Delivery() {
    if (!m_in)
        return;
    {
        std::lock_guard<std::mutex> guard(books().lock);
        const std::thread::id self = std::this_thread::get_id();
        auto range = g_deliveries.equal_range(m_p);
        for (auto it = range.first; it != range.second; ++it)
            if (it->second == self) {
                g_deliveries.erase(it);
                break;
            }
        --callbackbooks::depth();
    }
    books().changed.notify_all();
}

Infra::CReadWriteMutex& CPlayHandleSet::getMutex() { return g_playHandleMutex; }

void CPlayHandleSet::addPlayHandle(void* p) {
    std::lock_guard<std::mutex> guard(books().lock);
    g_playHandleSet.insert(p);
}

void CPlayHandleSet::removePlayHandle(void* p) {
    const bool insideCallback = callbackbooks::depth() > 0;
    {
        std::lock_guard<std::mutex> guard(books().lock);
        g_playHandleSet.erase(p);
    }
    // Readers of the lock that check the set themselves; a callback never
    // waits for them, as it may be called under one.
    if (!insideCallback) {
        Infra::CGuardWriting guard(g_playHandleMutex);
    }
    std::unique_lock<std::mutex> lock(books().lock);
    callbackbooks::waitAsRemoval(lock, [&] {
        auto range = g_deliveries.equal_range(p);
        for (auto it = range.first; it != range.second; ++it)
            if (callbackbooks::waitsFor(it->second, insideCallback))
                return false;
        return true;
    });
}

bool CPlayHandleSet::containPlayHandle(void* p) {
    std::lock_guard<std::mutex> guard(books().lock);
    return g_playHandleSet.count(p) != 0;
}

void CPlayHandleSet::cleanAllPlayHandle() {
    std::lock_guard<std::mutex> guard(books().lock);
    g_playHandleSet.clear();
}

void CPlayHandleSet::printSize() {
    size_t size;
    {
        std::lock_guard<std::mutex> guard(books().lock);
        size = g_playHandleSet.size();
    }
    KQ_LOG(4, "Global", "player set size is:%d\n", static_cast<int>(size));
}

}  // namespace KQCommon
}  // namespace Velkor
