#pragma once
// One sending thread of the assistance pool: wakes at its staggered slot and
// gives each of its channels one consume call.

#include <memory>
#include <vector>

#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "NetAutoAdaptor/Assistance.h"

namespace Velkor {
namespace NetAutoAdaptor {

class CChannelHandler : public Infra::CThread {
public:
    CChannelHandler(int index, int total, int priority, int policy);
    ~CChannelHandler() override;

    void setPeriod(int64_t periodUs);
    // -1 when the thread should have started and could not.
    int addChannel(const Memory::TSharedPtr<CStreamChannel>& channel, const CAssistanceImp::ConsumeProc& consume,
                   const CAssistanceImp::DumpProc& dump);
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
    void resync(int64_t now);

    Infra::CMutex m_mutex;
    std::vector<StreamChannel> m_entries;
    int64_t m_period = 10000;
    int64_t m_ticks = 0;
    int m_index;
    int m_total;
    int64_t m_base = 0;
};

} // namespace NetAutoAdaptor
} // namespace Velkor
