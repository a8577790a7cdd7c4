#include "KQHLS/HlsLog.h"

#include "Infra/ConsoleLog.h"
#include "KQCommon/MobileLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace Velkor {
namespace KQHLS {

namespace {
std::atomic<HlsLogRedirect> m_logRedirect{nullptr};
thread_local HlsQuietFlag t_quiet;
}  // namespace

void setThreadQuietFlag(HlsQuietFlag flag) { t_quiet = std::move(flag); }

const std::atomic<bool>* threadQuietFlag() { return t_quiet.get(); }

int ProxyLogPrintFull(const char* file, int line, const char*, HlsLogLevel level, const char* format, ...) {
    if (t_quiet && t_quiet->load())
        return 0;
    char text[5120] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (HlsLogRedirect redirect = m_logRedirect.load()) {
        redirect(level, text);
        return 0;
    }
    // At the caller's console level, as every line of the library (the
    // levels 1 error to 4 debug one above the print log's, trace as debug).
    const int onPrintScale = level <= HLS_LOG_ERROR ? 2 : level >= HLS_LOG_DEBUG ? 6 : static_cast<int>(level) + 1;
    Infra::printDiagnostic(onPrintScale, "<%s:%d>%s", getFileName(file), line, text);
    return 0;
}

void setLogRedirect(HlsLogRedirect redirect) { m_logRedirect.store(redirect); }

const char* getFileName(const char* path) { return ::getFileName(path); }

}  // namespace KQHLS
}  // namespace Velkor
