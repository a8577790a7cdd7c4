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

// A call whose thread waits in a removal is passed over only by a removal
// made from inside a call itself: two callbacks that remove the listener
// would otherwise wait for each other. A removal from outside any call waits
// for it as for any other, since that callback goes on once its own removal
// returned and the caller may free the listener once this one has.
bool ListenerGate::othersDone(std::thread::id self) const {
    const bool selfCalling = m_calling.count(self) != 0;
    for (const std::thread::id& caller : m_calling)
        if (caller != self && !(selfCalling && m_removing.count(caller) != 0))
            return false;
    return true;
}

}  // namespace KQCommon
}  // namespace Velkor
