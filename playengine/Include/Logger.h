#pragma once
// The play engine's logger. Its log function is empty until one is installed
// (the optional logging library, or a test); callers then log nothing.
#include <cstdarg>

namespace qxplay {

class CLogger {
public:
    typedef void (*LogFunction)(const char* module, int level, const char* file, int line,
                                const char* function, const char* text);
    static CLogger* GetInstance();
    // Binds the optional logging library found next to the engine's library
    // file (entries "qxlog" and "qxlog_valist"); without it nothing is logged.
    void Init();
    void SetLogFunction(LogFunction function);
    bool HasLogFunction() const;
    void Log(const char* module, int level, const char* file, int line, const char* function,
             const char* format, ...) __attribute__((format(printf, 7, 8)));

private:
    LogFunction m_function = nullptr;
};

// Scoped trace record: "Entry" on out(), "Leave <function>" when destroyed.
class FunctionEntry {
public:
    FunctionEntry(const char* function, const char* file, int line);
    ~FunctionEntry();
    void out(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    const char* m_function;
    const char* m_file;
    int m_line;
};

const char* LogBaseName(const char* path);

}  // namespace qxplay

#define QXPLAY_LOG(level, ...)                                                                     \
    ::qxplay::CLogger::GetInstance()->Log("qxplay", (level), ::qxplay::LogBaseName(__FILE__), __LINE__, \
                                          __FUNCTION__, __VA_ARGS__)
