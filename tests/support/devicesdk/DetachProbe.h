// What a subscriber's callback saw around the end of its subscription: a
// detach it made itself from its first call, and calls that came after the
// subscription was ended elsewhere.
#pragma once

#include <atomic>
#include <thread>

#include "FakeDevice.h"

namespace devsdktest {

struct DetachProbe {
    bool selfDetach = false;
    std::atomic<bool> ended{false};
    std::atomic<int> calls{0}, late{0}, ownDetach{1};

    // Called from the callback; `detach` ends the callback's own subscription.
    template <class Detach>
    void called(Detach detach)
    {
        if (ended) ++late;
        if (calls++ == 0 && selfDetach) ownDetach = detach();
    }

    // Pushes with `push` from a thread of its own until `end` has returned,
    // and says whether pushes reached the callback before it.
    template <class Push, class End>
    bool endWhilePushing(Push push, End end)
    {
        std::atomic<bool> stop{false};
        std::thread pusher([&] {
            while (!stop) push();
        });
        const bool flowing = waitFor([&] { return calls.load() > 0; });
        end();
        ended = true;
        stop = true;
        pusher.join();
        return flowing;
    }
};

} // namespace devsdktest
