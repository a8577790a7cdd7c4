// FFmpeg's own log (av_log: a decoder's complaint about a damaged packet, an
// encoder's notice) follows the caller's console level like every other line
// of the library, on standard error. The writer is set as the library is
// loaded, before anything of it can touch FFmpeg. FFmpeg's level is the host
// program's: FFmpeg is one per process, a program may decode with it beside
// the library, and whatever it chose with av_log_set_level (FFmpeg's default
// is info) holds for every line, the library's included. The writer only
// takes away what the console level does not show; it never sets a level.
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

void toConsole(void* context, int level, const char* format, va_list args) {
    // Bits above the level's own byte colour the line in FFmpeg's writer.
    const int plain = level >= 0 ? (level & 0xff) : level;
    const int scaled = onPrintScale(plain);
    if (plain > av_log_get_level() || !Velkor::Infra::consoleLevelAllows(scaled) ||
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

const bool g_libavLogFollowsConsole = (av_log_set_callback(&toConsole), true);

}  // namespace
