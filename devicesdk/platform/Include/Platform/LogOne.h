// The SDK log's writer interface; LogOneImpl is its only implementation.
#pragma once

#include <cstdarg>
#include <cwchar>

enum E_LOG_LEVEL { LOG_LEVEL_ERROR = 0, LOG_LEVEL_WARNING = 1, LOG_LEVEL_INFO = 2, LOG_LEVEL_DEBUG = 3 };

class LogOne {
public:
    virtual void TraceOut(int code, const char* format, ...) = 0;
    virtual void TraceOut(char* unused, int code, const char* format, va_list& arguments) = 0;
    virtual void TraceOut(int code, const wchar_t* format, ...) = 0;
    virtual void TraceOut(char* unused, int code, const wchar_t* format, va_list& arguments) = 0;
    virtual void TraceOut(E_LOG_LEVEL level, int code, const char* file, int line, const char* format, ...) = 0;
    virtual void TraceOut(E_LOG_LEVEL level, int code, const char* file, int line, const wchar_t* format, ...) = 0;
    virtual void TraceOut(E_LOG_LEVEL level, int code, const char* file, int line, const char* format,
                          va_list& arguments) = 0;
    virtual void TraceOut(E_LOG_LEVEL level, int code, const char* file, int line, const wchar_t* format,
                          va_list& arguments) = 0;
    virtual void TraceOut(int code, unsigned char* data, int length) = 0;
    virtual void FTraceOut(int code, const char* file, int line, bool enter) = 0;
    virtual void FTraceOut(int code, bool enter) = 0;
    virtual ~LogOne() = default;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void SetMaxSizeKB(int kilobytes) = 0;
    virtual void SetFileCount(int count) = 0;
    virtual void SetPrintLevel(E_LOG_LEVEL level) = 0;
    virtual void SetPrintTag(const char* tag) = 0;
    virtual void SetPrintStrategy(int strategy) = 0;
    virtual void SetBasicInfo(const char* file, int line, E_LOG_LEVEL level) = 0;
};

// Writes "Enter" when made and "Leave" when destroyed (at debug print level).
class FunctionTrace {
public:
    FunctionTrace(LogOne* log, const char* function, int line);
    ~FunctionTrace();
    FunctionTrace(const FunctionTrace&) = delete;
    FunctionTrace& operator=(const FunctionTrace&) = delete;

private:
    LogOne* m_log;
    char* m_function;
    int m_line;
};
