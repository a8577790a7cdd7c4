#pragma once
// The framework's log lines: module "DudEzevorovu", version "Unknown"; object
// messages carry "[file:line] this:%p tid:%d, " in front of their text.

#include "Infra/PrintLog.h"
#include "Infra/Thread.h"

namespace Velkor {
namespace DudEzevorovu {

inline int netThreadId() { return ::Velkor::Infra::CThread::getCurrentThreadID(); }

}  // namespace DudEzevorovu
}  // namespace Velkor

// Arguments (the thread id among them) are evaluated only when the level passes.
#define NET_LOG(level, ...)                                                                                   \
    (::Velkor::Infra::logLevelShown(level)                                                                    \
         ? ::Velkor::Infra::logFilter((level), "DudEzevorovu", __FILE__, __FUNCTION__, __LINE__, "Unknown", \
                                      __VA_ARGS__)                                                            \
         : 0)

// Object message: the prefix takes the source position, the object and the thread id.
#define NET_PTR_LOG(level, object, fmt, ...)                                                          \
    NET_LOG((level), "[%s:%d] this:%p tid:%d, " fmt, __FILE__, __LINE__, static_cast<const void*>(object), \
            ::Velkor::DudEzevorovu::netThreadId(), ##__VA_ARGS__)
#define NET_OBJ_LOG(level, fmt, ...) NET_PTR_LOG(level, this, fmt, ##__VA_ARGS__)
