#pragma once
// The one logger of the streaming libraries: a global and per-module level
// filter, then console (standard error), system log, a daily file and a host
// procedure. The console shows only the lines of the caller's console level
// (Infra/ConsoleLog.h): warnings and errors unless chosen otherwise.
// Levels here rise with severity: 2 debug, 4 info, 5 warn, 6 error.

#include "Infra/Function.h"
#include "Infra/Time.h"

namespace Velkor {
namespace StreamRuv {

enum StreamRuvLogLevel {
    SRLOG_CIRCUIT = 0,
    SRLOG_DEBUG = 2,
    SRLOG_NOTE = 3,
    SRLOG_INFO = 4,
    SRLOG_WARN = 5,
    SRLOG_ERR = 6,
};

#define STREAMRUV_MODULE "StreamRuv@413072"

class CPrintLog {
public:
    typedef Infra::TFunction1<int, char const*> LogProc;
    // Local time used for line stamps and the daily file name; tests replace it.
    typedef Infra::TFunction0<Infra::CTime> ClockProc;

    static CPrintLog* instance();

    CPrintLog();
    ~CPrintLog();
    CPrintLog(const CPrintLog&) = delete;
    CPrintLog& operator=(const CPrintLog&) = delete;

    int setFile(const char* prefix, int sizeKB);
    int setLogSize(int sizeKB);
    int setConsoleLog(bool on);
    int setSyslog(bool on);
    int setLevel(int level);
    int setModuleLevel(const char* module, int level);
    int attachLogproc(LogProc proc);
    int detachLogproc(LogProc proc);
    int setClock(ClockProc clock);

    int log(const char* file, int line, const char* module, int level, const char* fmt, ...)
        __attribute__((format(printf, 6, 7)));
    int log2(const void* object, int threadId, const char* file, int line, const char* module, int level,
             const char* fmt, ...) __attribute__((format(printf, 8, 9)));

private:
    struct CPrintLogImpl;
    CPrintLogImpl* m_impl;
};

int RegisterStreamRuvVersion();

} // namespace StreamRuv
} // namespace Velkor

// Log helpers of this library: plain lines and lines naming the object.
#define SRLOG(level, ...)                                                                          \
    ::Velkor::StreamRuv::CPrintLog::instance()->log(__FILE__, __LINE__, STREAMRUV_MODULE, (level), \
                                                    __VA_ARGS__)
#define SRLOG_OBJ(level, ...)                                                                      \
    ::Velkor::StreamRuv::CPrintLog::instance()->log2(this, ::Velkor::StreamRuv::logThreadId(),    \
                                                     __FILE__, __LINE__, STREAMRUV_MODULE, (level), \
                                                     __VA_ARGS__)

namespace Velkor {
namespace StreamRuv {
int logThreadId();
} // namespace StreamRuv
} // namespace Velkor
