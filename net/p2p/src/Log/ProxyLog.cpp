#include "NATTraver/ProxyLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Infra/PrintLog.h"
#include "Infra/Version.h"

namespace Velkor {
namespace NATTraver {

namespace {

std::atomic<int> g_proxyLogLevel{5};

// The runtime level each tunnel level prints as (unknown levels as trace).
int runtimeLevel(ProxyLogLevel level) {
    switch (level) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    case 4: return 5;
    case 5: return 6;
    default: return 5;
    }
}

const char* baseName(const char* file) {
    if (file == nullptr)
        return "";
    const char* base = file;
    for (const char* p = file; *p != '\0'; ++p)
        if (*p == '/' || *p == '\\')
            base = p + 1;
    return base;
}

}  // namespace

void ProxyLogPrintFull(const char* file, int line, const char*, ProxyLogLevel level, const char* format, ...) {
    if (g_proxyLogLevel.load(std::memory_order_relaxed) < level)
        return;
    // One buffer per call, so concurrent messages never mix.
    char text[10240];
    va_list args;
    va_start(args, format);
    if (format)
        std::vsnprintf(text, sizeof text, format, args);
    else
        text[0] = '\0';
    va_end(args);
    Infra::logLibName(runtimeLevel(level), "libNATTraver.a", "<%s:%d>%s", baseName(file), line, text);
}

void setProxyLogLevel(ProxyLogLevel level) { g_proxyLogLevel.store(level, std::memory_order_relaxed); }

ProxyLogLevel proxyLogLevel() { return g_proxyLogLevel.load(std::memory_order_relaxed); }

const Infra::CVersion& natVersion() {
    static const Infra::CVersion version("NATTraver", 5, 3, 0, "10384", "Jun 16 2017");
    return version;
}

}  // namespace NATTraver
}  // namespace Velkor
