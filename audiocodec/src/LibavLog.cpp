// FFmpeg's own log (av_log: a decoder's complaint about a damaged packet, an
// encoder's notice) follows the caller's console level like every other line
// of the library, on standard error. The writer is set as the library is
// loaded, before anything of it can touch FFmpeg; the level is read at
// FFmpeg's first line, as every part of the library reads it at its first,
// so that a program may still choose it in main.
extern "C" {
#include <libavutil/log.h>
}

#include <cstdarg>
#include <mutex>

#include "Infra/ConsoleLog.h"

namespace {

// FFmpeg's level on the print log's scale of 1 fatal to 6 debug.
int onPrintScale(int level) {
    if (level <= AV_LOG_FATAL)
        return 1;
    if (level <= AV_LOG_ERROR)
        return 2;
    if (level <= AV_LOG_WARNING)
        return 3;
    if (level <= AV_LOG_INFO)
        return 4;
    return level <= AV_LOG_VERBOSE ? 5 : 6;
}

int libavLevel();

void toConsole(void* context, int level, const char* format, va_list args) {
    static const int shown = (av_log_set_level(libavLevel()), av_log_get_level());
    const int scaled = onPrintScale(level);
    if (level > shown || !Velkor::Infra::consoleLevelAllows(scaled) ||
        !Velkor::Infra::logLevelShown(scaled))
        return;
    // One line may come in pieces; the "[h264 @ 0x...]" prefix goes before
    // the first piece only, as FFmpeg's own writer does.
    // Never destroyed: decoding threads may still log as the process ends.
    static std::mutex* const lock = new std::mutex;
    static int printPrefix = 1;
    char line[1024];
    {
        std::lock_guard<std::mutex> guard(*lock);
        va_list copy;
        va_copy(copy, args);
        av_log_format_line2(context, level, format, copy, line, sizeof line, &printPrefix);
        va_end(copy);
    }
    Velkor::Infra::printDiagnostic(scaled, "%s", line);
}

int libavLevel() {
    switch (Velkor::Infra::consoleLogLevel()) {
    case 0:
        return AV_LOG_QUIET;
    case 2:
        return AV_LOG_ERROR;
    case 4:
        return AV_LOG_INFO;
    case 6:
        return AV_LOG_DEBUG;
    default:
        return AV_LOG_WARNING;
    }
}

const bool g_libavLogFollowsConsole = (av_log_set_callback(&toConsole), true);

}  // namespace
