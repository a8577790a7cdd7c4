#include "SetupStrand.h"

namespace Velkor {
namespace StreamApp {

void CSetupStrand::run(const Work& work)
{
    const bool entered = enter();
    work();
    if (entered) {
        drainAndLeave();
    }
}

void CSetupStrand::post(const Work& work)
{
    bool entered = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::thread::id self = std::this_thread::get_id();
        if (m_owner != std::thread::id() && m_owner != self) {
            m_posted.push_back(work);
            return;
        }
        entered = m_owner != self;
        m_owner = self;
    }
    work();
    if (entered) {
        drainAndLeave();
    }
}

bool CSetupStrand::enter()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::thread::id self = std::this_thread::get_id();
    if (m_owner == self) {
        return false;
    }
    m_free.wait(lock, [this] { return m_owner == std::thread::id(); });
    m_owner = self;
    return true;
}

void CSetupStrand::drainAndLeave()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_posted.empty()) {
        const Work work = std::move(m_posted.front());
        m_posted.pop_front();
        lock.unlock();
        work();
        lock.lock();
    }
    m_owner = std::thread::id();
    m_free.notify_all();
}

} // namespace StreamApp
} // namespace Velkor
