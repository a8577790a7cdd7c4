#pragma once
// A player's listener and the calls made into it.
//
// Threads. The listener is called on the threads that report to the player:
// the play engine's render and decode threads (play began, picture time,
// resolution, the end once the buffer ran dry, a recording's end after a
// failed write, the file reports and the file's end), the network and device
// threads of the stream (received blocks, converted packets, results, the
// end of the stream), task threads (a task's failed result) and the caller's
// own thread (a recording stopped by a call). Calls of one player may come
// from several threads at once; calls of different players always may.
//
// A call runs with no lock of the gate or of the player held, so from inside
// any call, of this player or of another, the listener may:
// - remove or replace itself or another player's listener (set);
// - release a player, its own included: drop the last reference to it;
// - stop or otherwise drive a player through its interface, as the player's
//   own rules allow on the thread it was called on.
//
// What a removal, replacement or release promises: once set() returned, or
// the player's destructor has retired the gate, no call of the old listener
// begins on this gate. Calls of it already under way are waited for, with
// two exceptions, which are calls that have begun before and only end later:
// - the call on the removing thread itself (the callback that removes);
// - when the removal is itself made from inside a listener call (of any
//   gate), calls on threads that are at that moment waiting in a removal of
//   their own. Two callbacks that remove each other's listener would
//   otherwise wait for each other for good; those calls begin nothing new.
// A removal made outside any listener call waits for every call under way,
// so its caller may free the listener once it returned.
//
// A call in progress keeps the gate's state alive: when the call released
// the player, the gate, with the player, is gone when the listener returns.
// The player's own code after a call asks its Hold whether its owner went,
// and touches nothing of it then.
#include <memory>

namespace Velkor {
namespace KQCommon {

class IPlayerListener;

class ListenerGate {
    struct State;

public:
    ListenerGate();
    ~ListenerGate();
    ListenerGate(const ListenerGate&) = delete;
    ListenerGate& operator=(const ListenerGate&) = delete;

    // Keeps the gate's state, which outlives the gate: taken before a call,
    // it tells after it whether the gate's owner went meanwhile.
    class Hold {
    public:
        bool ownerGone() const;

    private:
        friend class ListenerGate;
        explicit Hold(std::shared_ptr<State> state) : m_state(std::move(state)) {}
        std::shared_ptr<State> m_state;
    };
    Hold hold() const { return Hold(m_state); }

    // Calls `call(listener)` when a listener is set; whether it was called.
    // Nothing of the gate is touched after the listener returned but the
    // state the call holds.
    template <class Call>
    bool call(Call&& call) {
        const std::shared_ptr<State> state = m_state;
        IPlayerListener* listener = enter(*state);
        if (listener == nullptr)
            return false;
        const Leave leave{*state};
        call(*listener);
        return true;
    }
    IPlayerListener* get();
    void set(IPlayerListener* listener);
    // Removes the listener for good and marks the owner gone, waiting as a
    // removal does; later set() calls set nothing. The first thing the
    // owner's destructor does, before it takes anything apart.
    void retire();

private:
    struct Leave {
        State& state;
        ~Leave() { leave(state); }
    };
    static IPlayerListener* enter(State& state);
    static void leave(State& state);
    void replace(IPlayerListener* listener, bool retiring);

    std::shared_ptr<State> m_state;
};

}  // namespace KQCommon
}  // namespace Velkor
