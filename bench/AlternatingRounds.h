#pragma once
// Ours and the peer timed in alternating rounds, so that a change in the
// load of a shared machine falls on both; the medians of each side's rounds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

struct AlternatingMedians {
    double ours = 0;  // seconds
    double peer = 0;  // seconds; 0 when the peer failed
};

namespace alternating_detail {
inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

template <typename F>
double Seconds(F& run)
{
    const auto t0 = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
}  // namespace alternating_detail

// `peer` answers false when it could not do the work; its rounds then count
// for nothing and the result has no peer time.
template <typename Ours, typename Peer>
AlternatingMedians TimeAlternating(int rounds, Ours ours, Peer peer)
{
    std::vector<double> oursSeconds, peerSeconds;
    bool peerFailed = false;
    auto runPeer = [&] {
        if (peerFailed) return;
        const auto t0 = std::chrono::steady_clock::now();
        if (!peer()) {
            peerFailed = true;
            return;
        }
        peerSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    };
    // The order flips each round, so that neither side always runs on caches
    // (or a file cache) the other has just warmed.
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 1) runPeer();
        oursSeconds.push_back(alternating_detail::Seconds(ours));
        if (round % 2 == 0) runPeer();
    }
    AlternatingMedians m;
    m.ours = alternating_detail::Median(oursSeconds);
    m.peer = peerFailed ? 0 : alternating_detail::Median(peerSeconds);
    return m;
}

// "peer time / ours" (above 1: we are faster), or the peer's failure and no ratio.
inline void PrintRatio(const char* peerName, const AlternatingMedians& m)
{
    if (m.peer <= 0)
        std::printf("%s failed: no ratio\n", peerName);
    else
        std::printf("%s / ours = %.2f\n", peerName, m.peer / m.ours);
}
