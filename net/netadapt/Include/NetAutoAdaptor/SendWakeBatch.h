#pragma once
// Holds back, on the thread that opens it, the wake-ups that queued frames
// give the sending threads, and wakes each of those threads once when it
// closes. A producer that hands one frame's packets to many consumers, packet
// by packet and consumer by consumer, so wakes every sending thread once with
// all of its channels' packets queued, not once a packet.

#include <memory>
#include <vector>

namespace Velkor {
namespace NetAutoAdaptor {

class CSendSignal;

class CSendWakeBatch {
public:
    // Only the outermost batch of a thread holds; an inner one does nothing.
    CSendWakeBatch();
    ~CSendWakeBatch();
    CSendWakeBatch(const CSendWakeBatch&) = delete;
    CSendWakeBatch& operator=(const CSendWakeBatch&) = delete;

    // Raises `signal` now, or at the close of this thread's open batch.
    static void raise(const std::shared_ptr<CSendSignal>& signal);

private:
    bool m_open = false;
    std::vector<std::shared_ptr<CSendSignal>> m_held;
};

} // namespace NetAutoAdaptor
} // namespace Velkor
