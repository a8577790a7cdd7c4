#include "ChannelHandler.h"

#include <chrono>

#include "Infra/Time.h"

namespace Velkor {
namespace NetAutoAdaptor {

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
    m_mutex.enter();
    m_period = periodUs;
    m_mutex.leave();
}

void CChannelHandler::resync(int64_t now)
{
    // The phase offset spreads the threads' wake-ups evenly over one period.
    m_base = now / m_period * m_period + m_period * m_index / m_total;
    m_ticks = 0;
}

int CChannelHandler::addChannel(const Memory::TSharedPtr<CStreamChannel>& channel,
                                const CAssistanceImp::ConsumeProc& consume, const CAssistanceImp::DumpProc& dump)
{
    m_mutex.enter();
    m_entries.push_back(StreamChannel{channel, consume, dump});
    int result = 0;
    if (m_entries.size() == 1) {
        if (m_period <= 0 || m_total <= 0) {
            result = -1;
        } else {
            resync(static_cast<int64_t>(Infra::CTime::getCurrentMicroSecond()));
            // A body that has just emptied its list is waited for by createThread.
            result = createThread() ? 0 : -1;
        }
    }
    m_mutex.leave();
    return result;
}

int CChannelHandler::channelCount()
{
    m_mutex.enter();
    const int count = static_cast<int>(m_entries.size());
    m_mutex.leave();
    return count;
}

void CChannelHandler::dumpChannels()
{
    m_mutex.enter();
    for (StreamChannel& entry : m_entries)
        entry.dump();
    m_mutex.leave();
}

void CChannelHandler::stop()
{
    cancelThread();
    // Taken so that a body between its check of looping() and its wait sees the change.
    m_signal->m_mutex.lock();
    m_signal->m_mutex.unlock();
    m_signal->m_changed.notify_one();
    destroyThread();
    m_mutex.enter();
    m_entries.clear();
    m_mutex.leave();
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
    m_mutex.enter();
    for (size_t i = 0; i < m_entries.size();) {
        CAssistanceImp::ConsumeProc consume = m_entries[i].consume;
        m_mutex.leave();
        int state = 0;
        if (consume(state) > 0)
            holding = 1;
        m_mutex.enter();
        if (state != 0) {
            ++i;
            continue;
        }
        // A closed channel: the last entry takes its place, visited next.
        m_entries[i] = m_entries.back();
        m_entries.pop_back();
    }
    if (m_entries.empty()) {
        // Cancelled under the mutex, so a channel added next restarts the thread.
        cancelThread();
        m_mutex.leave();
        return -1;
    }
    m_mutex.leave();
    return holding;
}

int64_t CChannelHandler::period()
{
    m_mutex.enter();
    const int64_t period = m_period;
    m_mutex.leave();
    return period;
}

int64_t CChannelHandler::untilNextSlot()
{
    const int64_t period = this->period();
    const int64_t now = static_cast<int64_t>(Infra::CTime::getCurrentMicroSecond());
    int64_t d = m_base + period * (m_ticks + 1) - now;
    if (d > 20 * period || d < -20 * period) {
        resync(now);
        d = period;
    }
    return d;
}

void CChannelHandler::skipIdleSlots()
{
    const int64_t period = this->period();
    const int64_t now = static_cast<int64_t>(Infra::CTime::getCurrentMicroSecond());
    if (now < m_base)
        resync(now);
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
