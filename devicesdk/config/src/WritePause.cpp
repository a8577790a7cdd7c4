#include "WritePause.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

void realSleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

std::atomic<cfgpause::Sleeper> gSleeper{realSleep};

} // namespace

void cfgpause::Pause(int milliseconds) { gSleeper.load()(milliseconds); }

void cfgpause::SetSleeper(Sleeper sleeper) { gSleeper.store(sleeper ? sleeper : realSleep); }
