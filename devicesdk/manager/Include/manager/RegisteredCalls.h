// The slot of a set of calls a higher family registers with a lower module
// when the SDK starts (its requests live there); until then the set's own
// defaults answer CLIENT_ERR_NOT_SUPPORTED.
#pragma once

#include <mutex>

template <class Calls>
class RegisteredCalls {
public:
    void Set(const Calls& calls)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_calls = calls;
    }
    Calls Get() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_calls;
    }

private:
    mutable std::mutex m_lock;
    Calls m_calls;
};

// The one slot of a set of calls.
template <class Calls>
RegisteredCalls<Calls>& RegisteredSlot()
{
    static RegisteredCalls<Calls> calls;
    return calls;
}
