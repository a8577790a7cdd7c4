#include "KQPlayer/ListenerGate.h"

#include <atomic>

#include "CallbackBooks.h"

namespace Velkor {
namespace KQCommon {

namespace callbackbooks {

Books& books() {
    static Books* const instance = new Books;
    return *instance;
}

int& depth() {
    thread_local int callbacks = 0;
    return callbacks;
}

}  // namespace callbackbooks

using callbackbooks::books;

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
    State& state = *m_state;
    const bool insideCallback = callbackbooks::depth() > 0;
    std::unique_lock<std::mutex> lock(books().lock);
    if (retiring)
        state.retired = true;
    state.listener = state.retired ? nullptr : listener;
    // A call whose thread waits in a removal is passed over only by a
    // removal made from inside a callback itself: two callbacks that remove
    // listeners would otherwise wait for each other, on one gate or across
    // two. A removal from outside any callback waits for it as for any
    // other, since that callback goes on once its own removal returned and
    // the caller may free the listener once this one has.
    callbackbooks::waitAsRemoval(lock, [&] {
        for (const std::thread::id& caller : state.calling)
            if (callbackbooks::waitsFor(caller, insideCallback))
                return false;
        return true;
    });
}

IPlayerListener* ListenerGate::enter(State& state) {
    std::lock_guard<std::mutex> guard(books().lock);
    if (state.listener == nullptr)
        return nullptr;
    state.calling.insert(std::this_thread::get_id());
    ++callbackbooks::depth();
    return state.listener;
}

void ListenerGate::leave(State& state) {
    {
        std::lock_guard<std::mutex> guard(books().lock);
        state.calling.erase(state.calling.find(std::this_thread::get_id()));
        --callbackbooks::depth();
    }
    books().changed.notify_all();
}

}  // namespace KQCommon
}  // namespace Velkor
