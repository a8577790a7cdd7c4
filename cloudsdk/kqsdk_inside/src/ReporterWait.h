#pragma once
// How a reporter waits for its stop between two reports. Tests put a clock
// of their own here, so the 15 s spacing is kept without sleeping.
#include <cstdint>
#include <functional>

#include "Infra/Semaphore.h"

namespace kqsdk {

// True when the stop was posted within `ms`, false when the time ran out.
using ReporterWait = std::function<bool(Velkor::Infra::CSemaphore& stop, uint32_t ms)>;

// Replaces the wait of reporters started from now on; an empty one restores
// the real semaphore wait.
void setReporterWait(const ReporterWait& wait);
ReporterWait reporterWait();

}  // namespace kqsdk
