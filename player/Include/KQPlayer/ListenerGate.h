#pragma once
// A player's listener and the calls made into it. A call runs with no lock
// held, so a listener may replace or remove itself, or release its player,
// from inside a callback. A replacement or removal waits for the calls that
// other threads are making into the listener it replaces, so once it
// returns the old listener is not called again and may go. It does not wait
// for a call on its own thread (the callback that removes it); a removal
// made from inside a call does not wait for one on a thread that waits in a
// removal itself either, which starts no new call.
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace Velkor {
namespace KQCommon {

class IPlayerListener;

class ListenerGate {
public:
    // Calls `call(listener)` when a listener is set; whether it was called.
    template <class Call>
    bool call(Call&& call) {
        IPlayerListener* listener = enter();
        if (listener == nullptr)
            return false;
        const Leave leave{*this};
        call(*listener);
        return true;
    }
    IPlayerListener* get();
    void set(IPlayerListener* listener);

private:
    struct Leave {
        ListenerGate& gate;
        ~Leave() { gate.leave(); }
    };
    IPlayerListener* enter();
    void leave();
    bool othersDone(std::thread::id self) const;

    std::mutex m_lock;
    std::condition_variable m_changed;
    IPlayerListener* m_listener = nullptr;
    std::multiset<std::thread::id> m_calling;   // a thread per call in progress
    std::multiset<std::thread::id> m_removing;  // threads waiting in set()
};

}  // namespace KQCommon
}  // namespace Velkor
