#pragma once
// The library's console is standard error: standard output belongs to the
// program that calls the library. How much reaches the console is the
// caller's to choose, in the environment variable STROVIN_LOG_LEVEL: "none",
// "error", "warn" (the default: failures and warnings, no routine lines),
// "info" or "debug". A program that routes a log elsewhere (a printer, a
// hook, a file) sets that log's own level as before.

#include "Infra/PrintLog.h"

namespace Velkor {
namespace Infra {

// The caller's level on the print log's scale (0 nothing, 2 error, 3 warn,
// 4 info, 6 debug), read from the environment once.
int consoleLogLevel();

// A diagnostic of a decoder, codec or protocol helper: its text as it stands
// (no prefix) on standard error, when both the caller's console level and the
// print log's level show `level`.
void printDiagnostic(int level, const char* fmt, ...) STROVIN_PRINTF_LIKE(2, 3);

}  // namespace Infra
}  // namespace Velkor
