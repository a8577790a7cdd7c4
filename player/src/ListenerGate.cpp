#include "KQPlayer/ListenerGate.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace Velkor {
namespace KQCommon {

namespace {

// One lock for the books of every gate: a removal waiting on one gate must
// see another thread start waiting in a removal on any other gate. The
// books are small and held for a moment only, never across a call.
struct Books {
    std::mutex lock;
    std::condition_variable changed;
    std::multiset<std::thread::id> removing;  // threads waiting in a removal
};

// Never destroyed: gates of players released at exit still use it.
Books& books() {
    static Books* const instance = new Books;
    return *instance;
}

// Listener calls, of any gate, under way on this thread.
thread_local int t_callDepth = 0;

}  // namespace

struct ListenerGate::State {
    IPlayerListener* listener = nullptr;  // under the books' lock
    std::multiset<std::thread::id> calling;  // a thread per call in progress
    std::atomic<bool> retired{false};
};

ListenerGate::ListenerGate() : m_state(std::make_shared<State>()) {}

ListenerGate::~ListenerGate() { retire(); }

bool ListenerGate::Hold::ownerGone() const { return m_state->retired.load(); }

IPlayerListener* ListenerGate::get() {
    std::lock_guard<std::mutex> guard(books().lock);
    return m_state->listener;
}

void ListenerGate::set(IPlayerListener* listener) { replace(listener, false); }

void ListenerGate::retire() { replace(nullptr, true); }

void ListenerGate::replace(IPlayerListener* listener, bool retiring) {
    Books& b = books();
    State& state = *m_state;
    const std::thread::id self = std::this_thread::get_id();
    const bool insideCall = t_callDepth > 0;
    std::unique_lock<std::mutex> lock(b.lock);
    if (retiring)
        state.retired = true;
    state.listener = state.retired ? nullptr : listener;
    b.removing.insert(self);
    // Another removal may be waiting for a call on this thread.
    b.changed.notify_all();
    // A call whose thread waits in a removal is passed over only by a
    // removal made from inside a call itself: two callbacks that remove
    // listeners would otherwise wait for each other, on one gate or across
    // two. A removal from outside any call waits for it as for any other,
    // since that callback goes on once its own removal returned and the
    // caller may free the listener once this one has.
    b.changed.wait(lock, [&] {
        for (const std::thread::id& caller : state.calling)
            if (caller != self && !(insideCall && b.removing.count(caller) != 0))
                return false;
        return true;
    });
    b.removing.erase(b.removing.find(self));
}

IPlayerListener* ListenerGate::enter(State& state) {
    std::lock_guard<std::mutex> guard(books().lock);
    if (state.listener == nullptr)
        return nullptr;
    state.calling.insert(std::this_thread::get_id());
    ++t_callDepth;
    return state.listener;
}

void ListenerGate::leave(State& state) {
    Books& b = books();
    {
        std::lock_guard<std::mutex> guard(b.lock);
        state.calling.erase(state.calling.find(std::this_thread::get_id()));
        --t_callDepth;
    }
    b.changed.notify_all();
}

}  // namespace KQCommon
}  // namespace Velkor
