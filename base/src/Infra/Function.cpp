#include "Infra/Function.h"
#include "Infra/Signal.h"
#include "Infra/Time.h"

namespace Velkor {
namespace Infra {

namespace {
thread_local unsigned t_functionReuse = 0;
thread_local Detail::SignalCall* t_signalCalls = nullptr;
} // namespace

unsigned getCurrentFunctionReuse() { return t_functionReuse; }

namespace Detail {

void setCurrentFunctionReuse(unsigned tag) { t_functionReuse = tag; }

uint64_t signalClockMicroSeconds() { return CTime::getCurrentMicroSecond(); }

SignalCall*& currentSignalCalls() { return t_signalCalls; }

} // namespace Detail
} // namespace Infra
} // namespace Velkor
