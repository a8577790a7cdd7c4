#include "NetAutoAdaptor/Assistance.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "../NAALog.h"
#include "Infra/ConsoleLog.h"
#include "ChannelHandler.h"

namespace Velkor {
namespace NetAutoAdaptor {

int getCPUNum()
{
    const long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count > 0 ? static_cast<int>(count) : 1;
}

int CAssistance::init(int threadNum)
{
    return CAssistanceImp::instance()->create(threadNum);
}

int CAssistance::destroy()
{
    return CAssistanceImp::instance()->destroy();
}

int CAssistance::setSlot(int slot)
{
    return CAssistanceImp::instance()->setSlot(slot, false);
}

int CAssistance::setThread(int priority, int policy)
{
    return CAssistanceImp::instance()->setThread(priority, policy);
}

// Never destroyed: its threads end with CAssistance::destroy or with the
// process, never while static objects they reach are being destroyed.
CAssistanceImp* CAssistanceImp::instance()
{
    static CAssistanceImp* const pool = new CAssistanceImp;
    return pool;
}

CAssistanceImp::CAssistanceImp() : m_option{0, 64, 0, 10} {}

int CAssistanceImp::create(int threadNum)
{
    Infra::CGuard guard(m_mutex);
    if (m_created)
        return 0;
    const int cpus = std::max(getCPUNum(), 1);
    const int count = threadNum > 0 ? threadNum : threadNum == 0 ? cpus : cpus * -threadNum;
    for (int i = 0; i < count; ++i) {
        m_threads.emplace_back(new CChannelHandler(i, count, m_option.priority, m_option.policy));
        m_threads.back()->setPeriod(int64_t(m_option.slot) * 1000);
    }
    m_option.threadNum = count;
    m_created = true;
    return 0;
}

int CAssistanceImp::destroy()
{
    std::vector<std::unique_ptr<CChannelHandler>> threads;
    {
        Infra::CGuard guard(m_mutex);
        if (!m_created)
            return 0;
        m_created = false;
        threads.swap(m_threads);
        m_option.threadNum = 0;
    }
    // Stopped after the mutex: a consumer may call setSlot from a sending
    // thread, which would wait for the mutex while the stop waited for it.
    for (auto& thread : threads)
        thread->stop();
    return 0;
}

int CAssistanceImp::setSlot(int slot, bool force)
{
    Infra::CGuard guard(m_mutex);
    m_option.slot = force ? slot : std::min(std::max(slot, 1), 40);
    for (auto& thread : m_threads)
        thread->setPeriod(int64_t(m_option.slot) * 1000);
    return 0;
}

int CAssistanceImp::setThread(int priority, int policy)
{
    Infra::CGuard guard(m_mutex);
    m_option.priority = priority;
    m_option.policy = policy;
    return 0;
}

void CAssistanceImp::getOption(AssistanceOption& option)
{
    Infra::CGuard guard(m_mutex);
    option = m_option;
}

int CAssistanceImp::addChannel(const Memory::TSharedPtr<CStreamChannel>& channel, const ConsumeProc& consume,
                               const DumpProc& dump, std::shared_ptr<CSendSignal>& signal)
{
    Infra::CGuard guard(m_mutex);
    if (!m_created || m_threads.empty()) {
        Infra::printDiagnostic(2, "Please initialize Assistance first\n");
        return -1;
    }
    CChannelHandler& thread = *m_threads[m_next % m_threads.size()];
    ++m_next;
    signal = thread.signal();
    return thread.addChannel(channel, consume, dump);
}

int CAssistanceImp::amountChannel()
{
    Infra::CGuard guard(m_mutex);
    if (!m_created)
        return -1;
    int count = 0;
    for (auto& thread : m_threads)
        count += thread->channelCount();
    return count;
}

void CAssistanceImp::dump()
{
    const void* self = this;
    const int channels = amountChannel();
    Infra::CGuard guard(m_mutex);
    NAA_LOG(NAA_INFO, "obj:%p ------------------------------------------------\n", self);
    NAA_LOG(NAA_INFO, "obj:%p -      naastat global config information       -\n", self);
    NAA_LOG(NAA_INFO, "obj:%p ------------------------------------------------\n", self);
    NAA_LOG(NAA_INFO, "obj:%p -ConfigThreadNum            :%d                 \n", self, m_option.threadNum);
    NAA_LOG(NAA_INFO, "obj:%p -ThreadSlot                 :%d                 \n", self, m_option.slot);
    NAA_LOG(NAA_INFO, "obj:%p -ChannelNumber              :%d                 \n", self, channels);
    NAA_LOG(NAA_INFO, "obj:%p ------------------------------------------------\n", self);
    if (m_created)
        for (auto& thread : m_threads)
            thread->dumpChannels();
}

} // namespace NetAutoAdaptor
} // namespace Velkor
