#include "StreamRuv/PrintLog.h"

#include "Infra/ConsoleLog.h"
#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "Infra/UrlMask.h"
#include "Infra/Version.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

namespace Velkor {
namespace StreamRuv {

namespace {

const char* const kLevelNames[8] = {"CIRCUIT", "[]", "DEBUG", "NOTE", "INFO", "WARN", "ERR", "[]"};
const int kModuleSlots = 64;
const int kLineSize = 4093;

struct ModuleEntry {
    char tag[32];
    int level;
};

Infra::CTime localNow() { return Infra::CTime::getCurrentTime(); }

const char* baseName(const char* path)
{
    if (path == nullptr)
        return "";
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\')
            name = p + 1;
    return name;
}

// Whatever line carries a URL or a request text (the server's and the RTSP
// client's lines of a session, a source's id), its credentials stay out of
// every output.
void maskCredentials(char* text)
{
    if (std::strstr(text, "://") == nullptr && ::strcasestr(text, "authbasic") == nullptr &&
        ::strcasestr(text, "authorization:") == nullptr)
        return;
    const std::string masked = Infra::maskedMessage(text);
    std::snprintf(text, kLineSize, "%s", masked.c_str());
}

} // namespace

int logThreadId() { return Infra::CThread::getCurrentThreadID(); }

struct CPrintLog::CPrintLogImpl {
    // The switches are set on any thread while others write lines.
    std::atomic<bool> console{true};
    // The caller's console level on this log's scale, which rises with
    // severity: by default only warnings and errors reach the console.
    const int consoleLevel = 8 - Infra::consoleLogLevel();
    std::atomic<bool> syslogOn{false};
    std::atomic<bool> fileOn{false};
    // The file's state below is changed by setFile and by any writing
    // thread's rotation, so it is read and written under this mutex only: a
    // line written outside it could reach a descriptor closed meanwhile, or
    // reused by another file.
    Infra::CMutex mutex;
    int maxSize = 0;
    int year = 0, month = 0, day = 0;
    char prefix[1000] = {0};
    int fd = -1;
    // Set by any session while other threads write lines.
    std::atomic<int> level{4};
    // Changed by setModuleLevel on any thread while others look up their
    // module: looked at under modulesMutex, and only when it holds any.
    Infra::CMutex modulesMutex;
    std::atomic<bool> anyModule{false};
    ModuleEntry modules[kModuleSlots] = {};
    // Attached and detached on any thread while others write lines; a line
    // is handed over under procMutex, so none reaches a detached proc.
    std::atomic<bool> procOn{false};
    Infra::CMutex procMutex;
    LogProc proc;
    ClockProc clock = ClockProc(&localNow);

    bool passes(const char* module, int lineLevel)
    {
        if (module != nullptr && *module && anyModule) {
            Infra::CGuard guard(modulesMutex);
            for (int i = 0; i < kModuleSlots && modules[i].tag[0]; ++i)
                if (std::strcmp(modules[i].tag, module) == 0)
                    return modules[i].level <= lineLevel;
        }
        return lineLevel == 0 || level.load(std::memory_order_relaxed) <= lineLevel;
    }

    // With modulesMutex held. The table stays packed: no entry follows an
    // empty one.
    void setModule(const char* module, int level)
    {
        ModuleEntry* table = modules;
        if (module == nullptr) {
            std::memset(table, 0, sizeof(modules));
            return;
        }
        if (*module == '\0')
            return;
        int used = 0;
        while (used < kModuleSlots && table[used].tag[0])
            ++used;
        for (int i = 0; i < used; ++i) {
            if (std::strncmp(table[i].tag, module, sizeof(table[i].tag) - 1) != 0)
                continue;
            if (level >= 0) {
                table[i].level = level;
            } else {
                // The last entry fills the hole.
                table[i] = table[used - 1];
                std::memset(&table[used - 1], 0, sizeof(ModuleEntry));
            }
            return;
        }
        if (level >= 0 && used < kModuleSlots) {
            std::snprintf(table[used].tag, sizeof(table[used].tag), "%s", module);
            table[used].level = level;
        }
    }

    void fileName(char* out, size_t size, int y, int m, int d) const
    {
        std::snprintf(out, size, "%s-%04d-%02d-%02d.log", prefix, y, m, d);
    }

    // Closes and deletes the current log file (only with a size limit in
    // force). With the mutex held, as for openToday.
    void removeFile()
    {
        if (fd >= 0 || year != 0) {
            char name[1100];
            fileName(name, sizeof(name), year, month, day);
            if (fd >= 0)
                ::close(fd);
            fd = -1;
            ::unlink(name);
        }
    }

    void openToday(const Infra::CTime& now)
    {
        if (!(fd >= 0 && year == now.year && month == now.month && day == now.day)) {
            char name[1100];
            fileName(name, sizeof(name), now.year, now.month, now.day);
            const int opened = ::open(name, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0664);
            if (fd >= 0)
                ::close(fd);
            fd = opened;
            if (opened >= 0) {
                year = now.year;
                month = now.month;
                day = now.day;
            }
        }
    }

    // Today's file takes the line, after a new day or a full file started
    // it again.
    void toFile(const Infra::CTime& now, const char* text)
    {
        Infra::CGuard guard(mutex);
        if (!prefix[0])
            return;
        if (fd < 0 || year != now.year || month != now.month || day != now.day) {
            if (maxSize > 0)
                removeFile();
            openToday(now);
        }
        struct stat st;
        if (fd >= 0 && maxSize > 0 && ::fstat(fd, &st) == 0 && st.st_size > maxSize) {
            removeFile();
            openToday(now);
        }
        if (fd >= 0) {
            const ssize_t written = ::write(fd, text, std::strlen(text));
            (void)written;
        }
    }

    int write(const void* object, int threadId, const char* file, int line, const char* module, int lineLevel,
              const char* fmt, va_list args)
    {
        if (!passes(module, lineLevel))
            return 0;
        if (!console && !syslogOn && !fileOn && !procOn)
            return 0;
        const Infra::CTime now = clock();

        char text[kLineSize];
        int used = std::snprintf(text, sizeof(text), "|%02d:%02d:%02d|[%s][%s:%d]|%s ", now.hour, now.minute,
                                 now.second, module ? module : "", baseName(file), line,
                                 kLevelNames[lineLevel & 7]);
        if (used < 0)
            used = 0;
        if (object != nullptr && threadId > 0 && used < kLineSize - 1)
            used += std::snprintf(text + used, sizeof(text) - used, "[%p], tid:%d, ", object, threadId);
        if (used < kLineSize - 1)
            std::vsnprintf(text + used, sizeof(text) - used, fmt, args);
        text[kLineSize - 1] = '\0';
        maskCredentials(text);

        // Circuit lines pass every filter, and every console but none.
        if (console && (lineLevel >= consoleLevel || (lineLevel == 0 && consoleLevel < 8)))
            std::fputs(text, stderr);
        if (syslogOn)
            ::syslog(LOG_LOCAL1 | LOG_INFO, "%s", text);
        if (fileOn)
            toFile(now, text);
        if (procOn) {
            Infra::CGuard guard(procMutex);
            if (!proc.empty())
                proc(text);
        }
        return 0;
    }
};

CPrintLog* CPrintLog::instance()
{
    // Never destroyed: reactor and player threads may still log while the
    // process's statics are torn down.
    static CPrintLog* const logger = new CPrintLog;
    return logger;
}

CPrintLog::CPrintLog() : m_impl(new CPrintLogImpl) {}

CPrintLog::~CPrintLog()
{
    if (m_impl->fd >= 0)
        ::close(m_impl->fd);
    delete m_impl;
}

int CPrintLog::setFile(const char* prefix, int sizeKB)
{
    CPrintLogImpl& d = *m_impl;
    d.mutex.enter();
    if (d.fd >= 0)
        ::close(d.fd);
    d.fd = -1;
    // The date names the file this log wrote last; a log set again (the same
    // file or another) appends to its file, so no stale date may lead the
    // next line to remove that file as a finished day's.
    d.year = d.month = d.day = 0;
    d.prefix[0] = '\0';
    int result = 0;
    if (prefix != nullptr && *prefix) {
        char path[1000];
        std::snprintf(path, sizeof(path), "%s", prefix);
        for (char* p = path + 1; *p; ++p) {
            if (*p != '/' && *p != '\\')
                continue;
            const char keep = *p;
            *p = '\0';
            struct stat st;
            const bool ok = ::stat(path, &st) == 0 || ::mkdir(path, 0775) == 0 || errno == EEXIST;
            *p = keep;
            if (!ok) {
                result = -1;
                break;
            }
        }
        if (result == 0) {
            std::snprintf(d.prefix, sizeof(d.prefix), "%s", prefix);
            if (sizeKB >= 0)
                d.maxSize = sizeKB * 1024;
        }
    }
    d.fileOn = d.prefix[0] != '\0';
    d.mutex.leave();
    return result;
}

int CPrintLog::setLogSize(int sizeKB)
{
    if (sizeKB < 0)
        return -1;
    Infra::CGuard guard(m_impl->mutex);
    m_impl->maxSize = sizeKB * 1024;
    return 0;
}

int CPrintLog::setConsoleLog(bool on)
{
    m_impl->console = on;
    return 0;
}

int CPrintLog::setSyslog(bool on)
{
    m_impl->syslogOn = on;
    return 0;
}

int CPrintLog::setLevel(int level)
{
    m_impl->level.store(level, std::memory_order_relaxed);
    return 0;
}

int CPrintLog::setModuleLevel(const char* module, int level)
{
    Infra::CGuard guard(m_impl->modulesMutex);
    m_impl->setModule(module, level);
    m_impl->anyModule = m_impl->modules[0].tag[0] != '\0';
    return 0;
}

int CPrintLog::attachLogproc(LogProc proc)
{
    Infra::CGuard guard(m_impl->procMutex);
    m_impl->proc = proc;
    m_impl->procOn = true;
    return 0;
}

int CPrintLog::detachLogproc(LogProc proc)
{
    m_impl->procOn = false;
    Infra::CGuard guard(m_impl->procMutex);
    if (m_impl->proc == proc)
        m_impl->proc = LogProc();
    return 0;
}

int CPrintLog::setClock(ClockProc clock)
{
    m_impl->clock = clock.empty() ? ClockProc(&localNow) : clock;
    return 0;
}

int CPrintLog::log(const char* file, int line, const char* module, int level, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const int result = m_impl->write(nullptr, 0, file, line, module, level, fmt, args);
    va_end(args);
    return result;
}

int CPrintLog::log2(const void* object, int threadId, const char* file, int line, const char* module, int level,
                    const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const int result = m_impl->write(object, threadId, file, line, module, level, fmt, args);
    va_end(args);
    return result;
}

int RegisterStreamRuvVersion()
{
    SRLOG(SRLOG_INFO, "RegisterStreamRuvVersion, svnversion:%s \n", "413072");
    Infra::CVersion version("StreamRuv", 3, 7, 0, "413072", "Jan  6 2017");
    version.print();
    return 0;
}

} // namespace StreamRuv
} // namespace Velkor
