#pragma once
// The console (standard error) at the caller's level "debug", chosen before
// the library first reads it, for tests that read the cloud SDK's routine and
// detail lines (each play step, a late callback's warning) from standard
// error: at the default level only failures and warnings reach it. A level
// the runner sets in STROVIN_LOG_LEVEL still wins.
#include <cstdlib>

namespace ConsoleLevel {

inline const bool g_consoleAtDebug = setenv("STROVIN_LOG_LEVEL", "debug", 0) == 0;

} // namespace ConsoleLevel
