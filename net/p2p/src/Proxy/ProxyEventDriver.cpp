#include "Tou/ProxyEventDriver.h"

#include "Tou/TouDefs.h"

namespace Velkor {
namespace Tou {

CProxyEventDriver::CProxyEventDriver(const Infra::TFunction0<void>& callback, unsigned int)
    : Infra::CThread("Proxy Event Driver", 64), m_callback(callback) {
    createThread();
}

CProxyEventDriver::~CProxyEventDriver() { stop(); }

Memory::TSharedPtr<IReactorImp> CProxyEventDriver::getRactor() {
    bool empty;
    {
        Infra::CGuard guard(m_mutex);
        empty = m_reactors.empty();
    }
    if (empty && getThreadID() == -1)
        Infra::CThread::sleep(100);
    Infra::CGuard guard(m_mutex);
    if (m_reactors.empty())
        m_reactors.push_back(Memory::TSharedPtr<IReactorImp>(
            IReactorImp::create(static_cast<NATTraver::REACTOR_TYPE>(2), getThreadID())));
    return m_reactors.front();
}

void CProxyEventDriver::stop() {
    if (!isThreadOver())
        destroyThread();
}

void CProxyEventDriver::threadProc() {
    while (looping()) {
        {
            Infra::CGuard guard(m_mutex);
            for (auto& reactor : m_reactors) {
                timeval none = {0, 0};
                reactor->dispatch(&none);
            }
        }
        if (!m_callback.empty())
            m_callback();
        Infra::CThread::sleep(static_cast<int>(PROXY_EVENT_SPACE));
    }
}

}  // namespace Tou
}  // namespace Velkor
