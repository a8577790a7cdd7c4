#pragma once
// The books every callback path of the player keeps in one place: which
// threads wait in a removal (of a listener or of a live player), and, per
// thread, how many callbacks (listener calls and deliveries into a live
// player) are under way on it. A removal made from inside a callback passes
// over a callback whose thread waits in a removal itself, whichever object
// each is about: two callbacks that remove each other would otherwise wait
// for each other for good. The lock is held for a moment only, never across
// a callback.
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace Velkor {
namespace KQCommon {
namespace callbackbooks {

struct Books {
    std::mutex lock;
    std::condition_variable changed;
    std::multiset<std::thread::id> removing;  // threads waiting in a removal
};

// Never destroyed: objects released at exit still use it.
Books& books();

// Callbacks under way on this thread.
int& depth();

// Marks this thread as waiting in a removal while it waits, under `lock`,
// until `done` holds, and wakes the removals other threads wait in first.
template <class Done>
void waitAsRemoval(std::unique_lock<std::mutex>& lock, Done done) {
    Books& b = books();
    const std::thread::id self = std::this_thread::get_id();
    b.removing.insert(self);
    b.changed.notify_all();
    b.changed.wait(lock, done);
    b.removing.erase(b.removing.find(self));
}

// Whether a removal on this thread waits for a callback on `caller`: never
// for its own, and, from inside a callback, not for one whose thread waits
// in a removal. Called under the books' lock.
inline bool waitsFor(std::thread::id caller, bool insideCallback) {
    return caller != std::this_thread::get_id() && !(insideCallback && books().removing.count(caller) != 0);
}

}  // namespace callbackbooks
}  // namespace KQCommon
}  // namespace Velkor
