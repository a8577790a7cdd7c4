#pragma once
// Runs work one piece at a time without holding a lock while it runs: the
// shared media's configuration and starts call into the source, which can
// call back (and back into this strand on the same thread) or wait for a
// thread that does.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Velkor {
namespace StreamApp {

class CSetupStrand {
public:
    typedef std::function<void()> Work;

    // Runs work on this thread once no other thread is inside (at once when
    // this thread is inside already), then what was posted meanwhile.
    void run(const Work& work);
    // Runs work like run when the strand is free or this thread is inside;
    // else leaves it to the thread inside, which runs it before it leaves.
    void post(const Work& work);

private:
    // False when this thread was inside already.
    bool enter();
    void drainAndLeave();

    std::mutex m_mutex;
    std::condition_variable m_free;
    std::thread::id m_owner;
    std::deque<Work> m_posted;
};

} // namespace StreamApp
} // namespace Velkor
