#pragma once
// The console (standard error) at the caller's level "none", chosen before
// the library first reads it: the decoders' and protocol helpers' diagnostics
// and the cloud SDK's console lines are still formatted but not written. A
// level the runner sets in STROVIN_LOG_LEVEL still wins; libFuzzer's own
// reports are not the library's and stay.
#include <cstdlib>

namespace FuzzSupport {

inline const bool g_quietConsole = setenv("STROVIN_LOG_LEVEL", "none", 0) == 0;

} // namespace FuzzSupport
