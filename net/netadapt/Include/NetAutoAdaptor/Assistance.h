#pragma once
// The process-wide sending threads ("ChannelHandler") that drive every
// started stream channel once per time slot.

#include <memory>
#include <vector>

#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "Memory/SharedPtr.h"

namespace Velkor {
namespace NetAutoAdaptor {

class CStreamChannel;
class CChannelHandler;
class CSendSignal;

struct AssistanceOption {
    int threadNum; // sending threads; 0 until created
    int priority;
    int policy;
    int slot; // ms between two wake-ups
};

class CAssistance {
public:
    static int init(int threadNum);
    static int destroy();
    static int setSlot(int slot);
    static int setThread(int priority, int policy);
};

class CAssistanceImp {
public:
    // Sets the channel's state (0: closed) and answers 1 when the channel sent
    // something or still holds something to send, else 0.
    typedef Infra::TFunction1<int, int&> ConsumeProc;
    typedef Infra::TFunction0<void> DumpProc;

    static CAssistanceImp* instance();

    int create(int threadNum);
    int destroy();
    int setSlot(int slot, bool force);
    int setThread(int priority, int policy);
    void getOption(AssistanceOption& option);
    // `signal` becomes the chosen thread's wake-up, for the channel to raise
    // when a frame is queued.
    int addChannel(const Memory::TSharedPtr<CStreamChannel>& channel, const ConsumeProc& consume,
                   const DumpProc& dump, std::shared_ptr<CSendSignal>& signal);
    int amountChannel();
    void dump();

private:
    CAssistanceImp();
    ~CAssistanceImp() = delete;

    Infra::CMutex m_mutex;
    AssistanceOption m_option;
    std::vector<std::unique_ptr<CChannelHandler>> m_threads;
    uint32_t m_next = 0;
    bool m_created = false;
};

int getCPUNum();

} // namespace NetAutoAdaptor
} // namespace Velkor
