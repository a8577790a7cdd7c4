#pragma once
// A signed 32-bit counter changed only by atomic add; ++ and -- return the new value.

#include <atomic>
#include <cstdint>

namespace Velkor {
namespace Infra {
namespace Detail {

inline int32_t atomic_exchange_and_add(std::atomic<int32_t>* value, int32_t delta)
{
    return value->fetch_add(delta, std::memory_order_acq_rel);
}

class atomic_count {
public:
    explicit atomic_count(int32_t v) : m_value(v) {}
    int32_t operator++() { return atomic_exchange_and_add(&m_value, 1) + 1; }
    int32_t operator--() { return atomic_exchange_and_add(&m_value, -1) - 1; }
    operator int32_t() const { return m_value.load(std::memory_order_acquire); }

    atomic_count(const atomic_count&) = delete;
    atomic_count& operator=(const atomic_count&) = delete;

private:
    std::atomic<int32_t> m_value;
};

} // namespace Detail
} // namespace Infra
} // namespace Velkor
