// The print log's writers: filtering, prefix, console colour, printer,
// print hooks and the size-limited log file. The console is standard error.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Infra/PrintLog.h"
#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "PrintLogState.h"

namespace Velkor {
namespace Infra {

namespace PrintLogDetail {

// The local static is built on first use, and C++ makes that first use thread-safe, so a logger
// running in another file's static constructor already finds a complete state.
State& state() {
    static State* s = new State;  // never destroyed: see PrintLogState.h
    return *s;
}

}  // namespace PrintLogDetail

namespace {

using PrintLogDetail::State;
using PrintLogDetail::state;

const size_t kBufferSize = 8192;
// vsnprintf is given at most this room and spends one byte of it on the terminator, so a text
// keeps at most 8190 characters.
const size_t kBudget = kBufferSize - 1;  // each piece gets the room left of this

// Both tables are indexed by level, so a level must be 0 to 6 before it reaches writeText. The
// trailing space in each word separates it from the next prefix item.
const char* const kLevelWords[7] = {"", "fatal ", "error ", "warn ", "info ", "trace ", "debug "};
const int kLevelColours[7] = {0, 35, 31, 33, 32, 37, 36};

// Appends a formatted piece within the budget; the text stays terminated.
void appendf(char* text, size_t& len, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
void appendf(char* text, size_t& len, const char* fmt, ...) {
    // With no room for one more character the piece is dropped whole.
    if (len + 1 >= kBudget)
        return;
    va_list ap;
    va_start(ap, fmt);
    const int n = std::vsnprintf(text + len, kBudget - len, fmt, ap);
    va_end(ap);
    // vsnprintf returns the length it wanted, not what it stored. When 100 bytes are left and 300
    // are wanted, 99 characters were kept, so len moves by 99 and stays on the terminator.
    if (n > 0)
        len += static_cast<size_t>(n) < kBudget - len ? static_cast<size_t>(n) : kBudget - len - 1;
}

const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// Opens the file at the first text after a path is set and keeps it open. The mutex covers path,
// handle and count together, so setLogFilter cannot change the path halfway through a write.
void writeLogFile(const char* text, size_t len) {
    State& s = state();
    CGuard guard(s.fileMutex);
    if (s.logPath.empty())
        return;
    // Done once per path: what the file already holds counts towards the limit. setLogFilter
    // clears the flag when the path changes.
    if (!s.firstWriteDone) {
        s.firstWriteDone = true;
        struct stat st;
        if (::stat(s.logPath.c_str(), &st) == 0)
            s.totalLen = static_cast<uint32_t>(st.st_size);
    }
    if (!s.logFile) {
        s.logFile = std::fopen(s.logPath.c_str(), "a+e");
        if (!s.logFile) {
            printDiagnostic(2, "fopen: %s\n", std::strerror(errno));
            return;
        }
    }
    // The limit is tested before the write, so the file may pass it by one text. With logSize 1024
    // and totalLen 1000, a 200-byte text still goes in, and the next one starts an emptied file.
    // With logSize 0 each text replaces the one before.
    if (s.totalLen >= s.logSize) {
        std::fflush(s.logFile);
        if (::ftruncate(fileno(s.logFile), 0) != 0)
            printDiagnostic(2, "ftruncate: %s\n", std::strerror(errno));
        std::rewind(s.logFile);
        s.totalLen = 0;
    }
    // fwrite's own result is counted, so a short write adds only what was accepted.
    s.totalLen += static_cast<int64_t>(std::fwrite(text, 1, len, s.logFile));
    std::fflush(s.logFile);
}

// Sends one text to the printer or, when none is set, to the console, and then to the hooks
// whatever the level of the console.
void printText(int level, const char* text) {
    State& s = state();
    LogPrinterProc printer;
    {
        // The printer is copied and then called without the lock, so it may call setLogPrinter or
        // log itself without blocking on settingsMutex.
        CGuard guard(s.settingsMutex);
        printer = s.printer;
    }
    if (!printer.empty()) {
        printer(text);
    } else if (consoleLevelAllows(level)) {
        // A router that raised the print level for its hooks or file does
        // not raise it on the console of a caller who asked for less.
        std::fputs(text, stderr);
    }
    std::vector<PrintHookProc> hooks;
    {
        // The hooks run from a copy for the same reason, so they may attach or detach hooks. A
        // hook detached meanwhile can still receive this text.
        CGuard guard(s.hooksMutex);
        hooks = s.hooks;
    }
    for (const PrintHookProc& hook : hooks)
        hook(text);
}

// What distinguishes logFilter from the plain writers in the prefix.
struct Origin {
    const char* libName;
    const char* file;
    const char* function;
    // Zero or less leaves out both the file and the line item.
    int line;
    const char* version;
    bool full;  // logFilter: file and line items, its own version text
};

// Builds prefix and message in one buffer, then passes it to printText and writeLogFile. Returns
// the full length wanted, even if the text was cut, or a negative value when formatting fails.
int writeText(int level, const Origin& origin, const char* fmt, va_list ap) {
    State& s = state();
    PrintOptions options;
    {
        // One copy of the options serves the whole text, so a concurrent change cannot mix two
        // settings in one prefix.
        CGuard guard(s.settingsMutex);
        options = s.printOptions;
    }

    // Colour codes only for a terminal: a file or a pipe that keeps the
    // output (a caller's redirected log) gets the words alone.
    const bool coloured = !options.noColor && isatty(STDERR_FILENO) == 1 && consoleLevelAllows(level);
    char text[kBufferSize];
    text[0] = '\0';
    size_t len = 0;
    // A prefix belongs only at the start of a line. After logInfo("a") the flag is false, so
    // logInfo("b\n") continues that line without a second prefix.
    if (s.returned.load()) {
        if (coloured) {
            // The colour code goes straight to standard error and never into text, so printer,
            // hooks and file receive plain words.
            std::fprintf(stderr, "\033[%d;40m", kLevelColours[level]);
            s.setConsoleColorComplete.store(true);
        }
        const CTime now = CTime::getCurTimeForPrint();
        if (!options.noTime)
            appendf(text, len, "%02d:%02d:%02d|", now.hour, now.minute, now.second);
        if (!options.noLibName)
            appendf(text, len, "[%s] ", origin.libName ? origin.libName : "");
        const char* version = origin.full && origin.version && !options.noVersion ? origin.version : "";
        // The brackets stay even without a version, so the plain writers print "[ver:] ".
        appendf(text, len, "[ver:%s] ", version);
        if (!options.noLevel)
            appendf(text, len, "%s", kLevelWords[level]);
        if (origin.full && origin.line > 0 && !options.noFile && origin.file)
            appendf(text, len, "%s ", baseName(origin.file));
        if (!options.noFunction)
            appendf(text, len, "%s ", origin.function ? origin.function : "");
        if (origin.full && origin.line > 0 && !options.noLine)
            appendf(text, len, "%d ", origin.line);
        if (!options.noThreadId)
            appendf(text, len, "tid:%d ", CThread::getCurrentThreadID());
    }
    const size_t prefixLen = len;

    int n;
    const int callerLen = std::vsnprintf(text + len, kBudget - len, fmt ? fmt : "", ap);
    if (callerLen < 0) {
        n = callerLen;
        // A failed format may leave part of a message behind; cutting here keeps the prefix alone.
        text[len] = '\0';
    } else {
        // n counts the wanted length and len the kept one: a 40-character prefix with a
        // 9000-character message gives n 9040 and len 8190.
        n = static_cast<int>(prefixLen) + callerLen;
        len = prefixLen + static_cast<size_t>(callerLen);
        if (len > kBudget - 1)
            len = kBudget - 1;
    }

    printText(level, text);

    // A text this long was cut and has lost its ending, so the next one is treated as starting a
    // new line.
    if (n >= static_cast<int>(kBufferSize))
        s.returned.store(true);
    else if (n <= 0)
        s.returned.store(false);
    else
        s.returned.store(len > 0 && text[len - 1] == '\n');

    // The stored flag lets the piece that ends the line reset a colour set by an earlier piece,
    // even if colour has been switched off in between.
    if (s.returned.load() && (coloured || s.setConsoleColorComplete.load())) {
        std::fputs("\33[0m", stderr);
        s.setConsoleColorComplete.store(false);
    }

    writeLogFile(text, len);
    return n;
}

// Lower numbers are more severe: at print level 3, levels 1 to 3 pass and 4 to 6 are dropped.
bool levelShown(int level) {
    return level <= state().printLogLevel.load(std::memory_order_relaxed);
}

// The plain writers: level 1 (fatal) to 6 (debug), no library or function.
int logPlain(int level, const char* fmt, va_list ap) {
    // Only the level is tested here; the module switches of openLog do not touch the plain
    // writers.
    if (!levelShown(level))
        return 0;
    const Origin origin = {"", nullptr, "", 0, "", false};
    return writeText(level, origin, fmt, ap);
}

}  // namespace

bool logLevelShown(int level) { return levelShown(level); }

// Applies the level first, then the module switches, and returns 0 for a text it drops. Unlike
// logLibName it accepts level 0, which has no level word.
int logFilter(int level, const char* libName, const char* file, const char* function, int line,
              const char* version, const char* fmt, ...) {
    State& s = state();
    if (level < 0 || level > 6 || !levelShown(level))
        return 0;
    const int openLog = s.openLog.load();
    if (openLog == 0)
        return 0;
    // The table matters only in mode 1. The flag spares the lock until a first module entry
    // exists.
    if (openLog == 1 && libName && s.logModuleCheck.load()) {
        CGuard guard(s.settingsMutex);
        auto it = s.moduleTable.find(libName);
        // A module without an entry is shown; only an explicit "off" drops it.
        if (it != s.moduleTable.end() && !it->second)
            return 0;
    }
    const Origin origin = {libName, file, function, line, version, true};
    va_list ap;
    va_start(ap, fmt);
    const int n = writeText(level, origin, fmt, ap);
    va_end(ap);
    return n;
}

int logLibName(int level, const char* libName, const char* fmt, ...) {
    if (level < 1 || level > 6 || !levelShown(level))
        return 0;
    const Origin origin = {libName, nullptr, "", 0, "", false};
    va_list ap;
    va_start(ap, fmt);
    const int n = writeText(level, origin, fmt, ap);
    va_end(ap);
    return n;
}

// A variadic function cannot pass its "..." on, so each writer opens its own va_list and hands
// that to logPlain.
#define STROVIN_PLAIN_WRITER(name, level)  \
    int name(const char* fmt, ...) {       \
        va_list ap;                        \
        va_start(ap, fmt);                 \
        const int n = logPlain(level, fmt, ap); \
        va_end(ap);                        \
        return n;                          \
    }

STROVIN_PLAIN_WRITER(logFatal, 1)
STROVIN_PLAIN_WRITER(logError, 2)
STROVIN_PLAIN_WRITER(logWarn, 3)
STROVIN_PLAIN_WRITER(logInfo, 4)
STROVIN_PLAIN_WRITER(logTrace, 5)
STROVIN_PLAIN_WRITER(logDebug, 6)

#undef STROVIN_PLAIN_WRITER

const char* infraRevisionText() {
    return "509776M";
}

}  // namespace Infra
}  // namespace Velkor
