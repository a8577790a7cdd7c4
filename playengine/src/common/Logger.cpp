/*
 * Formats engine log lines and passes them to one process-wide callback; while none is set,
 * messages are dropped. FunctionEntry ties this to a scope: out() logs an "Entry" line when
 * called, and the destructor logs "Leave". Both go through CLogger::Log, which does the final
 * formatting and the call.
 */
#include "Logger.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

namespace qxplay {

namespace {
std::atomic<CLogger::LogFunction> g_logFunction{nullptr};
}

CLogger* CLogger::GetInstance()
{
    static CLogger instance;
    return &instance;
}

void CLogger::SetLogFunction(LogFunction function)
{
    g_logFunction.store(function);
}

bool CLogger::HasLogFunction() const
{
    return g_logFunction.load() != nullptr;
}

void CLogger::Log(const char* module, int level, const char* file, int line, const char* function,
                  const char* format, ...)
{
    // Loaded once, so the null test and the call below use the same pointer even if another thread
    // replaces it meanwhile.
    LogFunction fn = g_logFunction.load();
    if (fn == nullptr) return;
    char text[1024];
    va_list args;
    va_start(args, format);
    // Longer messages are cut to 1023 characters plus the terminator.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    fn(module, level, file, line, function, text);
}

const char* LogBaseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// Only pointers are kept, so both strings must outlive this object.
FunctionEntry::FunctionEntry(const char* function, const char* file, int line)
    : m_function(function), m_file(LogBaseName(file)), m_line(line)
{
}

FunctionEntry::~FunctionEntry()
{
    CLogger::GetInstance()->Log("qxplay", 6, m_file, m_line, m_function, "Leave %s", m_function);
}

void FunctionEntry::out(const char* format, ...)
{
    CLogger* logger = CLogger::GetInstance();
    if (!logger->HasLogFunction()) return;
    char text[900];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    logger->Log("qxplay", 6, m_file, m_line, m_function, "Entry %s %s", m_function, text);
}

}  // namespace qxplay
