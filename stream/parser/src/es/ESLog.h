#pragma once
// Diagnostics of the elementary-stream parsers: the print log under the
// library name "Unknown"; formats start with "[%s:%d] tid:%d, ".

#include "Infra/PrintLog.h"
#include "Infra/Thread.h"

#define ES_LOG(level, source, fmt, ...)                                                                    \
    ::Velkor::Infra::logFilter((level), "Unknown", __FILE__, __FUNCTION__, __LINE__, "Unknown", fmt, source, \
                               __LINE__, ::Velkor::Infra::CThread::getCurrentThreadID(), ##__VA_ARGS__)
