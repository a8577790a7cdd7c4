// Bytes received while statistics run, for a device or one channel; updated
// without a lock (readers only want an estimate), but atomically, as the
// I/O thread counts while a caller's thread queries.
#pragma once

#include <atomic>
#include <cstdint>

struct ReceiveStatistics {
    void start()
    {
        bytes.store(0, std::memory_order_relaxed);
        on.store(1, std::memory_order_relaxed);
    }
    void add(unsigned int n)
    {
        if (on.load(std::memory_order_relaxed)) bytes.fetch_add(n, std::memory_order_relaxed);
    }
    // The count so far; statistics stop.
    unsigned int take()
    {
        const unsigned int counted = bytes.exchange(0, std::memory_order_relaxed);
        on.store(0, std::memory_order_relaxed);
        return counted;
    }

    std::atomic<uint32_t> bytes{0};
    std::atomic<uint32_t> on{0};
};
