#pragma once
// One sending thread of the assistance pool: wakes at its staggered slot and
// gives each of its channels one consume call. After a round that left no
// channel holding anything (no frame partly sent, none queued) it waits for a
// frame queued on one of its channels, with a time-out of some slots, so a
// thread whose channels have nothing to send does not wake at every slot.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "NetAutoAdaptor/Assistance.h"

namespace Velkor {
namespace NetAutoAdaptor {

// Raised by a channel when a frame is queued, read by its sending thread.
// Shared, so that a channel outliving the pool raises nothing dangling.
class CSendSignal {
public:
    void raise();

private:
    friend class CChannelHandler;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_raised = false;
};

class CChannelHandler : public Infra::CThread {
public:
    CChannelHandler(int index, int total, int priority, int policy);
    ~CChannelHandler() override;

    void setPeriod(int64_t periodUs);
    // -1 when the thread should have started and could not.
    int addChannel(const Memory::TSharedPtr<CStreamChannel>& channel, const CAssistanceImp::ConsumeProc& consume,
                   const CAssistanceImp::DumpProc& dump);
    const std::shared_ptr<CSendSignal>& signal() const { return m_signal; }
    int channelCount();
    void dumpChannels();
    // Cancels the thread, waits for its end and forgets its channels.
    void stop();

private:
    struct StreamChannel {
        Memory::TSharedPtr<CStreamChannel> channel;
        CAssistanceImp::ConsumeProc consume;
        CAssistanceImp::DumpProc dump;
    };

    void threadProc() override;
    // Restarts the slot schedule at `now`; the period is passed in, read under
    // the mutex by the caller, as setPeriod may change it at any time.
    void resync(int64_t now, int64_t period);
    // One consume call per channel: 1 when a channel holds something for a
    // later slot, 0 when none does, -1 once the list is empty.
    int serveRound();
    int64_t period();
    // Microseconds until the next slot, the schedule restarted when far off.
    int64_t untilNextSlot();
    // After an idle wait: the tick count becomes the slot now is in.
    void skipIdleSlots();
    // Waits up to `us` or until the thread is cancelled and, when `forFrames`,
    // until a frame was queued since the last round began: true when woken
    // before the time-out.
    bool rest(int64_t us, bool forFrames);

    static const int kIdleWaitPeriods = 20;

    Infra::CMutex m_mutex;
    std::vector<StreamChannel> m_entries;
    int64_t m_period = 10000;
    int64_t m_ticks = 0;
    int m_index;
    int m_total;
    int64_t m_base = 0;
    const std::shared_ptr<CSendSignal> m_signal = std::make_shared<CSendSignal>();
};

} // namespace NetAutoAdaptor
} // namespace Velkor
