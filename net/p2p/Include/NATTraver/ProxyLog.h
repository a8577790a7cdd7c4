#pragma once
// The tunnel's diagnostics: one filtered writer for every class of the P2P
// tunnel and the NAT traversal library, printing through the runtime's
// library log under the module "libNATTraver.a".
//
// Levels: 1 error, 2 warning, 3 object life, 4 detail, 5 debug. A message
// prints when its level is at most the process-wide threshold (initially 5).

namespace Velkor {
namespace Infra {
class CVersion;
}
namespace NATTraver {

typedef int ProxyLogLevel;

void ProxyLogPrintFull(const char* file, int line, const char* function, ProxyLogLevel level,
                       const char* format, ...) __attribute__((format(printf, 5, 6)));

// Stored as given: no range check.
void setProxyLogLevel(ProxyLogLevel level);
ProxyLogLevel proxyLogLevel();

// The library's version record ("NATTraver" 5.3.0).
const Infra::CVersion& natVersion();

}  // namespace NATTraver

namespace Tou {
typedef int P2PLogLevel;
}
}  // namespace Velkor

// Callers name their own source path (without extension) so that lines read
// the same whichever build tree they come from. A file names it once, in a
// macro of its own that it undefines at its end (files compiled in one batch
// each keep their own):
//   #define PROXY_LOG_SOURCE "Src/Net/Address"
//   PROXY_LOG(PROXY_LOG_SOURCE, 1, "inet_aton failed\n");
//   #undef PROXY_LOG_SOURCE
#define PROXY_LOG(source, level, ...) \
    ::Velkor::NATTraver::ProxyLogPrintFull((source), __LINE__, __FUNCTION__, (level), __VA_ARGS__)
