#pragma once
// A reference-counted object of the base library: it starts with one
// reference, addRef takes another, destroy gives one back and deletes the
// object with the last.
#include <atomic>

namespace kesto {

class DRefObj {
public:
    DRefObj() = default;
    DRefObj(const DRefObj&) = delete;
    DRefObj& operator=(const DRefObj&) = delete;

    void addRef() { m_refs.fetch_add(1, std::memory_order_relaxed); }
    void destroy()
    {
        if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    int refCount() const { return m_refs.load(std::memory_order_acquire); }

protected:
    virtual ~DRefObj() = default;

private:
    std::atomic<int> m_refs{1};
};

}  // namespace kesto
