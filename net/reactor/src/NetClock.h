#pragma once
// The framework's clock: monotonic microseconds, for timers, pacing and traces.

#include <cstdint>

#include "Infra/Time.h"

namespace Velkor {
namespace DudEzevorovu {

inline int64_t nowUs() { return static_cast<int64_t>(Infra::CTime::getCurrentMicroSecond()); }

}  // namespace DudEzevorovu
}  // namespace Velkor
