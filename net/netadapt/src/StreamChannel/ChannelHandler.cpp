#include "ChannelHandler.h"

#include <chrono>
#include <utility>

#include "Infra/Time.h"

namespace Velkor {
namespace NetAutoAdaptor {

namespace {

// Leaves a mutex its caller holds for the length of a scope, so that a call
// out runs unlocked and the caller's guard still leaves it exactly once.
class CMutexRelease {
public:
    explicit CMutexRelease(Infra::CMutex& mutex) : m_mutex(mutex) { m_mutex.leave(); }
    ~CMutexRelease() { m_mutex.enter(); }
    CMutexRelease(const CMutexRelease&) = delete;
    CMutexRelease& operator=(const CMutexRelease&) = delete;

private:
    Infra::CMutex& m_mutex;
};

} // namespace

void CSendSignal::raise()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_raised = true;
    }
    m_changed.notify_one();
}

CChannelHandler::CChannelHandler(int index, int total, int priority, int policy)
    : Infra::CThread("ChannelHandler", priority, policy), m_index(index), m_total(total)
{
}

CChannelHandler::~CChannelHandler()
{
    stop();
}

void CChannelHandler::setPeriod(int64_t periodUs)
{
    Infra::CGuard guard(m_mutex);
    m_period = periodUs;
}

void CChannelHandler::resync(int64_t now, int64_t period)
{
    // The phase offset spreads the threads' wake-ups evenly over one period.
    m_base = now / period * period + period * m_index / m_total;
    m_ticks = 0;
}

int CChannelHandler::addChannel(const Memory::TSharedPtr<CStreamChannel>& channel,
                                const CAssistanceImp::ConsumeProc& consume, const CAssistanceImp::DumpProc& dump)
{
    Infra::CGuard guard(m_mutex);
    m_entries.push_back(StreamChannel{channel, consume, dump});
    if (m_entries.size() != 1)
        return 0;
    if (m_period <= 0 || m_total <= 0)
        return -1;
    resync(static_cast<int64_t>(Infra::CTime::getCurrentMicroSecond()), m_period);
    // A body that has just emptied its list is waited for by createThread.
    return createThread() ? 0 : -1;
}

int CChannelHandler::channelCount()
{
    Infra::CGuard guard(m_mutex);
    return static_cast<int>(m_entries.size());
}

void CChannelHandler::dumpChannels()
{
    Infra::CGuard guard(m_mutex);
    for (StreamChannel& entry : m_entries)
        entry.dump();
}

void CChannelHandler::stop()
{
    cancelThread();
    // Taken so that a body between its check of looping() and its wait sees the change.
    m_signal->m_mutex.lock();
    m_signal->m_mutex.unlock();
    m_signal->m_changed.notify_one();
    destroyThread();
    // Let go after the mutex: a channel's last reference takes the locks of
    // its policy and the policy manager, which are held where the sending
    // thread's mutex is taken under them.
    std::vector<StreamChannel> forgotten;
    Infra::CGuard guard(m_mutex);
    forgotten.swap(m_entries);
}

void CChannelHandler::threadProc()
{
    while (looping()) {
        ++m_ticks;
        // Rounds within one slot: the slot's own, then one more for each wake-up
        // by a queued frame after a round that left nothing to send.
        while (looping()) {
            const int holding = serveRound();
            if (holding < 0)
                return;
            if (holding == 0) {
                // Idle: nothing is due before a frame is queued, so the thread
                // sleeps through its slots; the time-out catches a frame
                // queued without a wake-up. Woken, it goes on from the slot
                // it is in, as there is nothing to make up.
                rest(kIdleWaitPeriods * period(), true);
                skipIdleSlots();
                continue;
            }
            const int64_t d = untilNextSlot();
            if (d < 1000)
                break;
            if (!rest(d, false))
                break;
        }
    }
}

int CChannelHandler::serveRound()
{
    {
        // Cleared before any channel is looked at: a frame queued from here on
        // raises it again, and the wait after a round with nothing to do ends at once.
        std::lock_guard<std::mutex> lock(m_signal->m_mutex);
        m_signal->m_raised = false;
    }
    int holding = 0;
    std::vector<StreamChannel> closed;  // let go after the mutex, as in stop()
    Infra::CGuard guard(m_mutex);
    for (size_t i = 0; i < m_entries.size();) {
        CAssistanceImp::ConsumeProc consume = m_entries[i].consume;
        int state = 0;
        {
            CMutexRelease unlocked(m_mutex);
            if (consume(state) > 0)
                holding = 1;
        }
        if (state != 0) {
            ++i;
            continue;
        }
        // A closed channel: the last entry takes its place, visited next.
        std::swap(m_entries[i], m_entries.back());
        closed.push_back(m_entries.back());
        m_entries.pop_back();
    }
    if (m_entries.empty()) {
        // Cancelled under the mutex, so a channel added next restarts the thread.
        cancelThread();
        return -1;
    }
    return holding;
}

int64_t CChannelHandler::period()
{
    Infra::CGuard guard(m_mutex);
    return m_period;
}

int64_t CChannelHandler::untilNextSlot()
{
    const int64_t period = this->period();
    const int64_t now = static_cast<int64_t>(Infra::CTime::getCurrentMicroSecond());
    int64_t d = m_base + period * (m_ticks + 1) - now;
    if (d > 20 * period || d < -20 * period) {
        resync(now, period);
        d = period;
    }
    return d;
}

void CChannelHandler::skipIdleSlots()
{
    const int64_t period = this->period();
    const int64_t now = static_cast<int64_t>(Infra::CTime::getCurrentMicroSecond());
    if (now < m_base)
        resync(now, period);
    else
        m_ticks = (now - m_base) / period;
}

bool CChannelHandler::rest(int64_t us, bool forFrames)
{
    std::unique_lock<std::mutex> lock(m_signal->m_mutex);
    return m_signal->m_changed.wait_for(lock, std::chrono::microseconds(us),
                                        [&] { return (forFrames && m_signal->m_raised) || !looping(); });
}

} // namespace NetAutoAdaptor
} // namespace Velkor
