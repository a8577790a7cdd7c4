/*
 * Divides intervals by one process-wide atomic divisor: with 100, 300 ms becomes 3, and 50 ms
 * becomes 1 instead of 0.
 */
#include "SmartWndIntervals.h"

#include <atomic>

namespace VWG {

static std::atomic<int> s_divisor{1};

int SmartWndInterval(int ms)
{
    const int scaled = ms / s_divisor.load();
    return scaled > 0 ? scaled : 1;
}

void SetSmartWndIntervalDivisor(int divisor) { s_divisor = divisor > 0 ? divisor : 1; }

}  // namespace VWG
