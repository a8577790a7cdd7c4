#include "NATTraver/NATEventDriver.h"

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"

#define PROXY_LOG_SOURCE "Src/NATEventDriver"

namespace Velkor {
namespace NATTraver {

namespace {
const int kPriority = 64;
const int kTickMs = 10;
}  // namespace

CNATEventDriver::CNATEventDriver() : CNATEventDriver("Nat Event Driver") {}

CNATEventDriver::CNATEventDriver(const char* name) : Infra::CThread(name, kPriority) {}

CNATEventDriver::~CNATEventDriver() {
    stop();
    Infra::CGuard guard(m_mutex);
    m_callbacks.clear();
}

void CNATEventDriver::attach(const NATEventProc& callback) {
    Infra::CGuard guard(m_mutex);
    m_callbacks.push_back(callback);
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "attach event, total event count[%d]\n", static_cast<int>(m_callbacks.size()));
}

void CNATEventDriver::start() {
    if (!looping())
        createThread();
}

void CNATEventDriver::stop() {
    if (looping())
        destroyThread();
}

void CNATEventDriver::threadProc() {
    while (looping()) {
        const unsigned long long now = Infra::CTime::getCurrentMilliSecond();
        {
            Infra::CGuard guard(m_mutex);
            for (size_t i = 0; i < m_callbacks.size();) {
                if (m_callbacks[i](now))
                    ++i;
                else
                    m_callbacks.erase(m_callbacks.begin() + static_cast<long>(i));
            }
        }
        Infra::CThread::sleep(kTickMs);
    }
}

CNATEventDriverInstance::CNATEventDriverInstance() : CNATEventDriver("Nat Event Driver Instance") { start(); }

CNATEventDriverInstance* CNATEventDriverInstance::instance() {
    static CNATEventDriverInstance* const s_eventDrvier = new CNATEventDriverInstance();  // lives until exit
    return s_eventDrvier;
}

}  // namespace NATTraver
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
