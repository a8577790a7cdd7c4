#include "play/EngineThread.h"

namespace qxplay {

namespace {
thread_local int t_engineDepth = 0;
thread_local int t_timerWorker = 0;
thread_local int t_enginePort = -1;
}  // namespace

bool IsEngineThread() { return t_engineDepth > 0; }
int CurrentEnginePort() { return t_enginePort; }
bool IsTimerWorkerThread() { return t_timerWorker > 0; }

EngineThreadScope::EngineThreadScope(bool timerWorker) : m_timerWorker(timerWorker)
{
    ++t_engineDepth;
    if (m_timerWorker) ++t_timerWorker;
}
EngineThreadScope::~EngineThreadScope()
{
    --t_engineDepth;
    if (m_timerWorker) --t_timerWorker;
}

EnginePortScope::EnginePortScope(int port) : m_previous(t_enginePort) { t_enginePort = port; }
EnginePortScope::~EnginePortScope() { t_enginePort = m_previous; }

}  // namespace qxplay
