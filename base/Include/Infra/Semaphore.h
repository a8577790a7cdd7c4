#pragma once
// Counting semaphore; waiters are served first in, first out.

#include <cstdint>
#include <memory>

namespace Velkor {
namespace Infra {

class CSemaphore {
public:
    explicit CSemaphore(int initialCount = 0);
    ~CSemaphore();
    CSemaphore(const CSemaphore&) = delete;
    CSemaphore& operator=(const CSemaphore&) = delete;

    // Takes one count, waiting without limit; 0.
    int pend();
    // Polls in 10 ms steps, the first after 10 ms, making max(1, timeoutMs / 10)
    // attempts; 0 when a count was taken, -1 when the time ran out.
    int pend(uint32_t timeoutMs);
    // One attempt without waiting; 0 when a count was taken, -1 otherwise.
    int tryPend();
    // 0 on success, else the system error number.
    int post();

private:
    struct SemaphoreInternal;
    std::unique_ptr<SemaphoreInternal> m_internal;
};

} // namespace Infra
} // namespace Velkor
