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

// False when the caller chose a level below the default ("none" or "error")
// that does not show `level`. Those choices take lines off the console
// whatever level a log has been given; from the default on, each log's own
// level decides.
bool consoleLevelAllows(int level);

// A diagnostic of a decoder, codec or protocol helper: its text as it stands
// (no prefix) on standard error, when the print log's level shows `level`
// and the caller's console level allows it.
void printDiagnostic(int level, const char* fmt, ...) STROVIN_PRINTF_LIKE(2, 3);

// A line whose own log or command has already chosen to show it (a log with
// a level of its own set to the console, the answer to a console command):
// its text as it stands on standard error, when the caller's console level
// allows `level`. The print log's level does not decide it.
void printConsole(int level, const char* fmt, ...) STROVIN_PRINTF_LIKE(2, 3);

}  // namespace Infra
}  // namespace Velkor
