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
    typedef Infra::TFunction1<int, int&> ConsumeProc;
    typedef Infra::TFunction0<void> DumpProc;

    static CAssistanceImp* instance();

    int create(int threadNum);
    int destroy();
    int setSlot(int slot, bool force);
    int setThread(int priority, int policy);
    void getOption(AssistanceOption& option);
    int addChannel(const Memory::TSharedPtr<CStreamChannel>& channel, const ConsumeProc& consume,
                   const DumpProc& dump);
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
