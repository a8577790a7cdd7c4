/*
 * Turns a caller's format and arguments into one finished log line and hands it to the shared
 * router. A line is first held against the threshold of its tag, then stamped with level, time,
 * thread and position, closed with a line feed, and passed on under the one lock that also guards
 * the threshold table. Formatting happens outside that lock, on buffers of the calling thread.
 */
#include "KQCommon/MobileLog.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "KQCommon/LogInfo.h"
#include "MobileLogLock.h"

namespace {

const char* const s_levelChar[] = {"FATAL", "ERROR", "WARNF", "INFOF", "DEBUG"};

// Thresholds by tag; the empty tag stands for every tag without its own.
// Never destroyed, like the lock: threads may still log at process exit.
std::map<std::string, int>& levels() {
    // 5 lets all levels from 0 to 4 through until a caller sets something else.
    static auto* const table = new std::map<std::string, int>{{"", 5}};
    return *table;
}

const char* levelName(int level) {
    return level >= 0 && level < 5 ? s_levelChar[level] : "";
}

}  // namespace

namespace Velkor {
namespace KQCommon {

// Built on first use, so it is ready even for a line logged while other static objects are still
// being set up.
Infra::CMutex& mobileLogLock() {
    static Infra::CMutex* const s_lock = new Infra::CMutex;
    return *s_lock;
}

}  // namespace KQCommon
}  // namespace Velkor

using Velkor::KQCommon::mobileLogLock;

// Takes the lock itself, so MobileLogPrintFull() calls it before taking that lock for the
// hand-off.
int getLevel(const char* tag) {
    Velkor::Infra::CGuard guard(mobileLogLock());
    const auto& table = levels();
    auto found = table.find(tag != nullptr ? tag : "");
    if (found == table.end())
        found = table.find("");
    return found != table.end() ? found->second : 5;
}

const char* getFileName(const char* path) {
    if (path == nullptr)
        return "";
    const char* base = path;
    for (const char* p = path; *p != '\0'; ++p)
        if (*p == '/' || *p == '\\')
            base = p + 1;
    return base;
}

extern "C" {

int getCurrentThreadId() {
    return Velkor::Infra::CThread::getCurrentThreadID();
}

void setMobileLogLevel(int threshold, const char* tag) {
    Velkor::Infra::CGuard guard(mobileLogLock());
    // A null tag sets the default, just as getLevel() reads it for null.
    levels()[tag != nullptr ? tag : ""] = threshold;
}

void setMobileLogFile(const char* name, int sizeLimit, int mode) {
    Velkor::KQCommon::CLogInfo::instance()->openFile(name, sizeLimit,
                                                     static_cast<Velkor::KQCommon::_LogFileMode>(mode));
}

void MobileLogPrintFull(const char* file, int line, const char* /*function*/, int level, const char* tag,
                        const char* format, ...) {
    // Strictly below: a threshold of 2 passes levels 0 and 1, and 0 silences the tag altogether.
    if (!(level < getLevel(tag)))
        return;
    const Velkor::Infra::CTime now = Velkor::Infra::CTime::getCurrentTime();
    char timeText[64];
    std::snprintf(timeText, sizeof timeText, "%02d-%02d %02d:%02d:%02d", now.month, now.day, now.hour, now.minute,
                  now.second);

    // Longer messages are cut at 1535 characters; the zero fill gives an empty message when there
    // is no format.
    char message[1536] = {0};
    if (format != nullptr) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(message, sizeof message, format, args);
        va_end(args);
    }

    Velkor::KQCommon::LogInfo record;
    record.level = level;
    if (file != nullptr)
        std::snprintf(record.text, sizeof record.text, "%s|%s|%d|<%s:%d>%s", levelName(level), timeText,
                      getCurrentThreadId(), getFileName(file), line, message);
    else
        std::snprintf(record.text, sizeof record.text, "%s|%s|%d|%s", levelName(level), timeText,
                      getCurrentThreadId(), message);
    // A caller's text without its line feed would run into the next line.
    const size_t length = std::strlen(record.text);
    if (length == 0 || record.text[length - 1] != '\n') {
        // A short record gets the line feed appended. One that fills all 2047 characters gives up
        // its last one, at index 2046, so the terminator still fits.
        const size_t at = std::min(length, sizeof record.text - 2);
        record.text[at] = '\n';
        record.text[at + 1] = '\0';
    }

    // Fetched before the lock is taken: the first call builds the router and hooks it to the print
    // log, and that hook's callback takes the same lock.
    Velkor::KQCommon::CLogInfo* router = Velkor::KQCommon::CLogInfo::instance();
    Velkor::Infra::CGuard guard(mobileLogLock());
    router->printLog(tag, record);
}

}  // extern "C"
