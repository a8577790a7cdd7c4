#pragma once
// The runtime's print log: level-filtered, prefixed lines to the console
// (standard error) or a printer callback, to every attached print hook and to
// an optional size-limited log file.
//
// Levels: 1 fatal, 2 error, 3 warn, 4 info, 5 trace, 6 debug; as a threshold
// 0 prints nothing. The initial threshold is the caller's console level
// (Infra/ConsoleLog.h), 3 unless chosen.

#include "Infra/Function.h"

#define STROVIN_PRINTF_LIKE(fmtIndex, firstArg) __attribute__((format(printf, fmtIndex, firstArg)))

namespace Velkor {
namespace Infra {

// Each switch, when true, leaves its item out of the line prefix
// (noColor: no console colour codes are written).
struct PrintOptions {
    bool noTime;
    bool noColor;
    bool noLibName;
    bool noLevel;
    bool noThreadId;
    bool noVersion;
    bool noFunction;
    bool noFile;
    bool noLine;
    bool reserved[23];
};

typedef TFunction1<void, const char*> LogPrinterProc;
typedef TFunction1<bool, const char*> PrintHookProc;

// The writers return the number of characters formatted, 0 when filtered.
int logFilter(int level, const char* libName, const char* file, const char* function, int line,
              const char* version, const char* fmt, ...) STROVIN_PRINTF_LIKE(7, 8);
int logLibName(int level, const char* libName, const char* fmt, ...) STROVIN_PRINTF_LIKE(3, 4);
int logFatal(const char* fmt, ...) STROVIN_PRINTF_LIKE(1, 2);
int logError(const char* fmt, ...) STROVIN_PRINTF_LIKE(1, 2);
int logWarn(const char* fmt, ...) STROVIN_PRINTF_LIKE(1, 2);
int logInfo(const char* fmt, ...) STROVIN_PRINTF_LIKE(1, 2);
int logTrace(const char* fmt, ...) STROVIN_PRINTF_LIKE(1, 2);
int logDebug(const char* fmt, ...) STROVIN_PRINTF_LIKE(1, 2);

void setPrintLogLevel(int level);
// True when a line of this level passes the level threshold. The log macros
// ask first, so a filtered call does not evaluate its arguments.
bool logLevelShown(int level);
// An empty printer sends the lines back to the console. Returns 0.
int setLogPrinter(const LogPrinterProc& printer);
// false (and nothing added) when an equal hook is already attached.
bool attachPrint(const PrintHookProc& hook);
// false when no equal hook is attached.
bool detachPrint(const PrintHookProc& hook);
void setPrintOptions(PrintOptions options);
// The "logfilter" command: -loglevel, -logmodule, -logtime, -logthread,
// -logversion, -logfunction, -logpath, -logsize; "-h" or no argument prints
// the usage.
void setLogFilter(int argc, const char* const* argv);
// Closes the log file; the next write opens it again.
void logCleanup();
// Hex dump in rows of 16 bytes at level 5.
void dumpHex(const unsigned char* data, unsigned long length);
// Writes "[name] " into buf (no terminating zero); returns its length.
int addLibName(const char* libName, char* buf, unsigned int bufLen);

// The runtime's revision text, passed with every runtime diagnostic.
const char* infraRevisionText();

}  // namespace Infra
}  // namespace Velkor

// The same writers outside the namespace, for callers that use them bare.
// Using-declarations (not copies) so that code with "using namespace
// Velkor::Infra" still finds one function, not two ambiguous ones.
using Velkor::Infra::logLibName;
using Velkor::Infra::logFatal;
using Velkor::Infra::logError;
using Velkor::Infra::logWarn;
using Velkor::Infra::logInfo;
using Velkor::Infra::logTrace;
using Velkor::Infra::logDebug;
void DumpHex(const unsigned char* data, unsigned long length);

// A runtime diagnostic: library "duvUvuri", the runtime's revision text and
// the caller's source position. The format's own "[%s:%d]" (where present)
// still takes __FILE__ and __LINE__ as arguments. Arguments are evaluated only
// when the level passes.
#define INFRA_LOG(level, ...)                                                                          \
    (::Velkor::Infra::logLevelShown(level)                                                             \
         ? ::Velkor::Infra::logFilter((level), "duvUvuri", __FILE__, __FUNCTION__, __LINE__,           \
                                      ::Velkor::Infra::infraRevisionText(), __VA_ARGS__)               \
         : 0)
