#pragma once
// The proxy client engine's own thread: dispatches the reactor in which the
// engine registers its listening sockets and calls the engine's heartbeat.
#include <vector>

#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "Memory/SharedPtr.h"
#include "Tou/ReactorSelect.h"

namespace Velkor {
namespace Tou {

class CProxyEventDriver : public Infra::CThread {
public:
    CProxyEventDriver(const Infra::TFunction0<void>& callback, unsigned int);
    ~CProxyEventDriver() override;

    // The driver's reactor, made on first use (exactly one, whatever thread asks).
    Memory::TSharedPtr<IReactorImp> getRactor();
    void stop();

private:
    void threadProc() override;

    Infra::TFunction0<void> m_callback;
    Infra::CMutex m_mutex;
    std::vector<Memory::TSharedPtr<IReactorImp>> m_reactors;
};

}  // namespace Tou
}  // namespace Velkor
