#pragma once
// Pool frames come free on several threads: play gives its pictures back, and
// the decoders (libavcodec's frame-threading workers among them) let go of the
// frames they held. A decode thread that found no free frame waits here for
// the next release, on whichever port it happens: a wake that frees nothing of
// its own pool only costs it another look.
#include <atomic>
#include <chrono>
#include <cstdint>

namespace qxplay {

class RefFrameReleases {
public:
    // The releases so far: read before looking at a pool, so that a release
    // between the look and the wait is not missed.
    static unsigned Count();
    // One more frame came free, or a waiter has a reason to look again.
    static void Signal();
    // A decoder lets go of a pool frame: its state word becomes 0.
    static void Release(int32_t* state);
    // Until a release after `seen`, `stop` set, or `bound` passed.
    static void WaitAfter(unsigned seen, const std::atomic<int>& stop, std::chrono::milliseconds bound);
};

}  // namespace qxplay
