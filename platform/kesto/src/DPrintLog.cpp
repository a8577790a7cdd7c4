/*
 * Appends time-stamped lines to one process-wide log file, which can be switched or closed while
 * other threads log. SetFile opens the new file first and swaps it in under the mutex; Log formats
 * first and writes under the same mutex, so a line goes whole into one file. With no file set, Log
 * writes nothing.
 */
#include "kesto/DPrintLog.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <sys/time.h>

#include "Infra/Mutex.h"
#include "kesto/DStr.h"

namespace kesto {

struct DPrintLog::Impl {
    Velkor::Infra::CMutex mutex;
    FILE* file = nullptr;
};

DPrintLog* DPrintLog::instance()
{
    static DPrintLog log;
    return &log;
}

DPrintLog::DPrintLog() : m_impl(std::make_unique<Impl>()) {}

DPrintLog::~DPrintLog()
{
    if (m_impl->file) std::fclose(m_impl->file);
}

static void makeParentFolders(const std::string& path)
{
    // Searching from 1 skips a leading slash: "/a/b/x.log" makes "/a", then "/a/b". Results are
    // ignored because mkdir also fails for folders that exist.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
}

bool DPrintLog::SetFile(const char* name)
{
    FILE* opened = nullptr;
    if (name && *name) {
        const std::string path = std::string(name) + ".log";
        makeParentFolders(path);
        opened = std::fopen(path.c_str(), "ae");
    }
    Velkor::Infra::CGuard guard(m_impl->mutex);
    if (m_impl->file) std::fclose(m_impl->file);
    // After a failed open this stores null, so the old log is closed and logging stops.
    m_impl->file = opened;
    return opened || !name || !*name;
}

void DPrintLog::Log(const char* file, int line, const char* function, const char* module, int level,
                    const char* format, ...)
{
    char text[2048];
    va_list args;
    va_start(args, format);
    const int n = format ? std::vsnprintf(text, sizeof text, format, args) : 0;
    va_end(args);
    if (n < 0) text[0] = '\0';

    timeval now{};
    gettimeofday(&now, nullptr);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);

    Velkor::Infra::CGuard guard(m_impl->mutex);
    if (!m_impl->file) return;
    std::fprintf(m_impl->file, "%s.%03ld [%d] %s:%d %s %s| %s\n", stamp, static_cast<long>(now.tv_usec / 1000), level,
                 file ? file : "", line, function ? function : "", module ? module : "", text);
    std::fflush(m_impl->file);
}

}  // namespace kesto
