#pragma once
// The shortest of three timed runs, in seconds: the run least disturbed by
// the rest of the machine.
#include <algorithm>
#include <chrono>

template <typename F>
double BestSeconds(F run)
{
    double best = 1e30;
    for (int i = 0; i < 3; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}
