#pragma once
// Shared by the reactor benchmarks.

#include "DudEzevorovu/NetThread.h"
#include "Infra/PrintLog.h"

namespace reactorbench {

// The pool logs each stage of its stop at error level; a benchmark's normal
// stop is no error, so only fatal lines may show while it runs.
inline void stopPoolQuietly() {
    Velkor::Infra::setPrintLogLevel(1);
    ::DestroyThreadPool();
    Velkor::Infra::setPrintLogLevel(2);
}

}  // namespace reactorbench
