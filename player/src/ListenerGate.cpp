#include "KQPlayer/ListenerGate.h"

namespace Velkor {
namespace KQCommon {

IPlayerListener* ListenerGate::get() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_listener;
}

void ListenerGate::set(IPlayerListener* listener) {
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock<std::mutex> lock(m_lock);
    m_listener = listener;
    m_removing.insert(self);
    // Another removal may be waiting for a call on this thread.
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return othersDone(self); });
    m_removing.erase(m_removing.find(self));
}

IPlayerListener* ListenerGate::enter() {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_listener != nullptr)
        m_calling.insert(std::this_thread::get_id());
    return m_listener;
}

void ListenerGate::leave() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_calling.erase(m_calling.find(std::this_thread::get_id()));
    }
    m_changed.notify_all();
}

bool ListenerGate::othersDone(std::thread::id self) const {
    for (const std::thread::id& caller : m_calling)
        if (caller != self && m_removing.count(caller) == 0)
            return false;
    return true;
}

}  // namespace KQCommon
}  // namespace Velkor
