/*
 * Passes one device disconnection on to many observers without holding the lock during their
 * calls. The set of observers says who may still be called, and a count per observer says how many
 * calls are running; both are guarded by the same lock. A removal first takes the observer out of
 * the set, so no new call can begin, and may then wait for the count to fall. The instance
 * registers itself with the login component when it is made.
 */
#include "KQSDK/KQSDK_LoginObserverManager.h"

#include <atomic>
#include <vector>

#include "KQLogin/LoginManager.h"

using Velkor::KQCommon::CLoginManager;
using Velkor::KQCommon::ILoginListener;

namespace {
// The observer this thread is calling, so its own removal does not wait for itself.
thread_local ILoginListener* t_calling = nullptr;
// Lets made() look for the instance without creating it; set at the end of the constructor and
// cleared first in the destructor.
std::atomic<KQSDK_LoginObserverManager*> gs_instance{nullptr};
}  // namespace

KQSDK_LoginObserverManager* KQSDK_LoginObserverManager::getInstance() {
    static KQSDK_LoginObserverManager instance;
    return &instance;
}

KQSDK_LoginObserverManager* KQSDK_LoginObserverManager::made() { return gs_instance.load(); }

KQSDK_LoginObserverManager::KQSDK_LoginObserverManager() {
    CLoginManager::getInstance()->setListener(this);
    gs_instance = this;
}

KQSDK_LoginObserverManager::~KQSDK_LoginObserverManager() {
    gs_instance = nullptr;
    CLoginManager* manager = CLoginManager::getInstance();
    // Another listener may have been set since, and that one must stay.
    if (manager->getListener() == this)
        manager->setListener(nullptr);
}

void KQSDK_LoginObserverManager::addObserver(ILoginListener* listener) {
    if (listener == nullptr)
        return;
    std::lock_guard<std::mutex> lock(m_lock);
    m_observers.insert(listener);
}

void KQSDK_LoginObserverManager::removeObserver(ILoginListener* listener) {
    if (listener == nullptr)
        return;
    std::lock_guard<std::mutex> lock(m_lock);
    m_observers.erase(listener);
}

void KQSDK_LoginObserverManager::forgetObserver(ILoginListener* listener) {
    if (listener == nullptr)
        return;
    std::unique_lock<std::mutex> lock(m_lock);
    m_observers.erase(listener);
    // A caller inside its own notice counts as one running call that cannot end before this method
    // returns. With two calls running, one of them on this thread, the wait ends when the count
    // falls from 2 to 1.
    const int own = t_calling == listener ? 1 : 0;
    m_callEnded.wait(lock, [&] {
        auto it = m_inCall.find(listener);
        return it == m_inCall.end() || it->second <= own;
    });
}

void KQSDK_LoginObserverManager::onDuzADEDisconnect(const std::string& serialNumber) {
    std::vector<ILoginListener*> observers;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Works on a copy, because observers may change the set during their calls. One added
        // meanwhile is first called at the next disconnection.
        observers.assign(m_observers.begin(), m_observers.end());
    }
    for (ILoginListener* observer : observers) {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (m_observers.count(observer) == 0)
                continue;  // removed meanwhile
            // Counted under the same lock as the check above, so forgetObserver either prevents
            // this call or sees it and waits.
            ++m_inCall[observer];
        }
        // Saved and put back because an observer's call may lead to another notice on the same
        // thread.
        ILoginListener* const outer = t_calling;
        t_calling = observer;
        observer->onDuzADEDisconnect(serialNumber);
        t_calling = outer;
        std::lock_guard<std::mutex> lock(m_lock);
        if (--m_inCall[observer] == 0)
            m_inCall.erase(observer);
        m_callEnded.notify_all();
    }
}
