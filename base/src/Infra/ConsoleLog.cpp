// The caller's console level and the diagnostics printed at it.

#include "Infra/ConsoleLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Velkor {
namespace Infra {

namespace {

struct NamedLevel {
    const char* name;
    int level;
};

const NamedLevel kLevels[] = {{"none", 0}, {"error", 2}, {"warn", 3}, {"info", 4}, {"debug", 6}};
const int kDefaultLevel = 3;

int levelFromEnvironment() {
    const char* chosen = std::getenv("STROVIN_LOG_LEVEL");
    // Set but empty is as good as unset.
    if (chosen == nullptr || *chosen == '\0')
        return kDefaultLevel;
    for (const NamedLevel& named : kLevels)
        if (std::strcmp(chosen, named.name) == 0)
            return named.level;
    // Said once (the level is read once): a caller who misspelt "none"
    // would otherwise wonder why the console is not quiet.
    std::fprintf(stderr, "STROVIN_LOG_LEVEL=\"%s\" is no level (none, error, warn, info or debug): warn holds\n",
                 chosen);
    return kDefaultLevel;
}

}  // namespace

int consoleLogLevel() {
    static const int level = levelFromEnvironment();
    return level;
}

bool consoleLevelAllows(int level) {
    const int console = consoleLogLevel();
    return console >= kDefaultLevel || level <= console;
}

void printDiagnostic(int level, const char* fmt, ...) {
    // A log router may have raised the print log's level to feed a file of
    // its own; a caller who asked for less on the console still gets less.
    if (!consoleLevelAllows(level) || !logLevelShown(level))
        return;
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(stderr, fmt, ap);
    va_end(ap);
}

void printConsole(int level, const char* fmt, ...) {
    if (!consoleLevelAllows(level))
        return;
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(stderr, fmt, ap);
    va_end(ap);
}

}  // namespace Infra
}  // namespace Velkor
