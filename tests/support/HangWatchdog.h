#pragma once
// A hard limit for tests that run a GUI event loop: a modal dialog or a loop
// waiting on something that never comes ends the process with a message
// instead of blocking the suite.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace testsupport {

inline void armHangWatchdog(std::chrono::seconds limit, const char* what)
{
    std::thread([limit, what] {
        std::this_thread::sleep_for(limit);
        std::fprintf(stderr, "%s: still running after %llds, giving up\n", what,
                     static_cast<long long>(limit.count()));
        std::fflush(stderr);
        std::_Exit(124);
    }).detach();
}

}  // namespace testsupport
