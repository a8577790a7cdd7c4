#include "WritePause.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace exwrite {

namespace {
std::atomic<Sleeper> g_sleeper{nullptr};
} // namespace

void Pause(int milliseconds)
{
    if (Sleeper sleeper = g_sleeper) return sleeper(milliseconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SetSleeper(Sleeper sleeper) { g_sleeper = sleeper; }

} // namespace exwrite
