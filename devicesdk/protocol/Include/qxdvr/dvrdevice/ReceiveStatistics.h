// Bytes received while statistics run, for a device or one channel; updated
// without a lock, as readers only want an estimate.
#pragma once

#include <cstdint>

struct ReceiveStatistics {
    void start()
    {
        bytes = 0;
        on = 1;
    }
    void add(unsigned int n)
    {
        if (on) bytes += n;
    }
    // The count so far; statistics stop.
    unsigned int take()
    {
        const unsigned int counted = bytes;
        bytes = 0;
        on = 0;
        return counted;
    }

    uint32_t bytes = 0;
    uint32_t on = 0;
};
