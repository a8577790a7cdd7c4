#include "Platform/log_interface.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "LogManager.h"
#include "LogMutex.h"
#include "LogOneImpl.h"

namespace {

LogOne* g_hHandle = nullptr;
// Writers made current so far.
unsigned int g_nOpened = 0;

constexpr char kDefaultPath[] = "./sdk_log/sdk_log.log";

// Converts a path to wide characters (at most 260), retrying in the
// environment's locale when the current one cannot read it.
std::wstring widen(const char* path)
{
    wchar_t wide[261] = {};
    if (mbstowcs(wide, path, 260) == static_cast<size_t>(-1)) {
        const std::string previous = setlocale(LC_CTYPE, nullptr);
        setlocale(LC_CTYPE, "");
        if (mbstowcs(wide, path, 260) == static_cast<size_t>(-1)) wide[0] = L'\0';
        setlocale(LC_CTYPE, previous.c_str());
    }
    return wide;
}

void closeCurrent()
{
    if (!g_bLogManagerInit || !g_hHandle) return;
    g_hHandle->Pause();
    LogManager::instance().DelLogPtr(g_hHandle);
    g_hHandle = nullptr;
}

} // namespace

LogOne* LogOne_Current()
{
    Locker lock(g_mutexhdl);
    return g_bLogManagerInit ? g_hHandle : nullptr;
}

unsigned int LogOne_Opened()
{
    Locker lock(g_mutexhdl);
    return g_nOpened;
}

LogOne* LogOne_Open(tagLogSetInfo* info)
{
    tagLogSetInfo settings{};
    snprintf(settings.path, sizeof settings.path, "%s", kDefaultPath);
    settings.maxSizeKB = 10240;
    settings.fileCount = 2;
    settings.strategy = 1;
    if (info) {
        if (info->path[0]) snprintf(settings.path, sizeof settings.path, "%.259s", info->path);
        if (info->maxSizeKB) settings.maxSizeKB = info->maxSizeKB;
        if (info->fileCount) settings.fileCount = info->fileCount;
        if (info->strategy == 1 || info->strategy == 2) settings.strategy = info->strategy;
    }
    Locker lock(g_mutexhdl);
    closeCurrent();
    LogOne* created = new LogOneImpl(settings.path, settings.strategy);
    const std::wstring name = widen(settings.path);
    const int id = LogManager::instance().PutLogPtr(name.c_str(), created);
    LogOne* writer = LogManager::instance().GetLogPtr(id);
    if (!writer) return nullptr;
    writer->Resume();
    LogManager::instance().SetCurrentLog(writer);
    g_hHandle = writer;
    ++g_nOpened;
    writer->SetMaxSizeKB(settings.maxSizeKB);
    writer->SetFileCount(settings.fileCount);
    writer->SetPrintLevel(LOG_LEVEL_INFO);
    writer->SetPrintStrategy(settings.strategy);
    return writer;
}

void LogOne_CloseH()
{
    Locker lock(g_mutexhdl);
    closeCurrent();
}

void LogOne_CloseW(const wchar_t* path)
{
    Locker lock(g_mutexhdl);
    if (!path || !*path || !g_bLogManagerInit) return;
    g_hHandle = nullptr;
    if (LogOne* writer = LogManager::instance().GetLogPtr(path, nullptr)) writer->Pause();
    LogManager::instance().DelLogPtr(path);
}

void LogOne_Close(const char* path)
{
    if (!path || !*path) return;
    LogOne_CloseW(widen(path).c_str());
}

// Once the log manager has gone at exit, its writers have gone with it:
// records of objects ending after it are dropped.
#define WITH_CURRENT(call)                                   \
    do {                                                     \
        Locker lock(g_mutexhdl);                             \
        if (g_bLogManagerInit && g_hHandle) g_hHandle->call; \
    } while (0)

// A va_list parameter cannot bind to the writer's va_list reference; a local copy can.
#define WITH_CURRENT_ARGS(call)                                  \
    do {                                                         \
        va_list copy;                                            \
        va_copy(copy, arguments);                                \
        {                                                        \
            Locker lock(g_mutexhdl);                             \
            if (g_bLogManagerInit && g_hHandle) g_hHandle->call; \
        }                                                        \
        va_end(copy);                                            \
    } while (0)

void LogOne_SetMaxSizeKB(int kilobytes)
{
    WITH_CURRENT(SetMaxSizeKB(kilobytes));
}

void LogOne_SetFileCount(int count)
{
    WITH_CURRENT(SetFileCount(count));
}

void LogOne_SetPrintLevel(int level)
{
    WITH_CURRENT(SetPrintLevel(static_cast<E_LOG_LEVEL>(level)));
}

void LogOne_SetPrintStrategy(int strategy)
{
    WITH_CURRENT(SetPrintStrategy(strategy));
}

void LogOneSetBasicInfo(const char* file, int line, E_LOG_LEVEL level)
{
    WITH_CURRENT(SetBasicInfo(file, line, level));
}

void LogOneTraceOut(int code, const char* format, va_list arguments)
{
    WITH_CURRENT_ARGS(TraceOut(nullptr, code, format, copy));
}

void LogOneTraceOutW(int code, const wchar_t* format, va_list arguments)
{
    WITH_CURRENT_ARGS(TraceOut(nullptr, code, format, copy));
}

void LogOneTraceOutAll(E_LOG_LEVEL level, int code, const char* file, int line, const char* format,
                       va_list arguments)
{
    WITH_CURRENT_ARGS(TraceOut(level, code, file, line, format, copy));
}

void LogOneTraceOutAllW(E_LOG_LEVEL level, int code, const char* file, int line, const wchar_t* format,
                        va_list arguments)
{
    WITH_CURRENT_ARGS(TraceOut(level, code, file, line, format, copy));
}

void LogOneTraceOutBin(int code, unsigned char* data, int length)
{
    WITH_CURRENT(TraceOut(code, data, length));
}


#undef WITH_CURRENT
#undef WITH_CURRENT_ARGS

void SetBasicInfo(const char* file, int line, E_LOG_LEVEL level)
{
    LogOneSetBasicInfo(file, line, level);
}

void SetBasicInfo(const char* file, int line, int level)
{
    LogOneSetBasicInfo(file, line, static_cast<E_LOG_LEVEL>(level));
}

void SDKLogTraceOut(int code, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    LogOneTraceOut(code, format, arguments);
    va_end(arguments);
}

void SDKLogTraceOutBin(int code, unsigned char* data, int length)
{
    LogOneTraceOutBin(code, data, length);
}

int Log_OpenFn(tagLogSetInfo* info)
{
    if (!info) return -1;
    LogOne_CloseH();
    if (LogOne_Open(info)) return 0;
    return LogOne_Open(nullptr) ? -2 : -3;
}

int Log_CloseFn()
{
    LogOne_CloseH();
    return 0;
}
