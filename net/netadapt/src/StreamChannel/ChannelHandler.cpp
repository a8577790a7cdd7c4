#include "ChannelHandler.h"

#include "Infra/Time.h"

namespace Velkor {
namespace NetAutoAdaptor {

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
    destroyThread();
    m_mutex.enter();
    m_entries.clear();
    m_mutex.leave();
}

void CChannelHandler::threadProc()
{
    while (looping()) {
        ++m_ticks;
        m_mutex.enter();
        for (size_t i = 0; i < m_entries.size();) {
            CAssistanceImp::ConsumeProc consume = m_entries[i].consume;
            m_mutex.leave();
            int state = 0;
            consume(state);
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
            return;
        }
        const int64_t period = m_period;
        m_mutex.leave();
        const int64_t now = static_cast<int64_t>(Infra::CTime::getCurrentMicroSecond());
        int64_t d = m_base + period * (m_ticks + 1) - now;
        if (d > 20 * period || d < -20 * period) {
            resync(now);
            d = period;
        }
        if (d >= 1000)
            Infra::CThread::sleep(static_cast<int>(d / 1000));
    }
}

} // namespace NetAutoAdaptor
} // namespace Velkor
