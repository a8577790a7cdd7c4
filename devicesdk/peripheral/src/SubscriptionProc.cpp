#include <atomic>

#include "PeripheralPdu.h"

int pdutext::nextSubscriptionProc()
{
    static std::atomic<unsigned int> counter{0};
    return static_cast<int>(counter.fetch_add(1) % 0x7FFFFFFFu) + 1;
}
