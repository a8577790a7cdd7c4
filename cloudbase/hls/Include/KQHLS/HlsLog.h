#pragma once
// The HLS client library's log: one line per call, to the process-wide
// redirect when one is set, else to standard error as "<file:line>text".
#include <atomic>
#include <memory>

namespace Velkor {
namespace KQHLS {

// 4 and 5 are accepted and treated like 3 by the callers' sinks.
enum HlsLogLevel : int { HLS_LOG_ERROR = 1, HLS_LOG_WARN = 2, HLS_LOG_INFO = 3, HLS_LOG_DEBUG = 4, HLS_LOG_TRACE = 5 };

using HlsLogRedirect = void (*)(HlsLogLevel level, const char* text);

// The format is always this library's own text; outside text goes in as "%s".
int ProxyLogPrintFull(const char* file, int line, const char* function, HlsLogLevel level, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
// Null restores printing.
void setLogRedirect(HlsLogRedirect redirect);
// The part of `path` after its last "/" or "\".
const char* getFileName(const char* path);

// The threads of one client share a flag that silences their log once their
// client was stopped or destroyed from one of them (a callback), where that
// call cannot wait for them: from then on they log nothing. Null: the calling
// thread always logs.
using HlsQuietFlag = std::shared_ptr<const std::atomic<bool>>;
void setThreadQuietFlag(HlsQuietFlag flag);
// The calling thread's flag: tells a client whether it is called on one of
// its own threads.
const std::atomic<bool>* threadQuietFlag();

}  // namespace KQHLS
}  // namespace Velkor

#define HLS_LOG(level, ...) \
    ::Velkor::KQHLS::ProxyLogPrintFull(__FILE__, __LINE__, __FUNCTION__, ::Velkor::KQHLS::level, __VA_ARGS__)
// The same with a level chosen at run time (an HlsLogLevel value).
#define HLS_LOG_AT(level, ...) ::Velkor::KQHLS::ProxyLogPrintFull(__FILE__, __LINE__, __FUNCTION__, (level), __VA_ARGS__)
