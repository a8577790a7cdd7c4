#pragma once
// Log lines of the parser go to the runtime's print log under the library
// name "Unknown", with the calling thread's id.

#include "Infra/PrintLog.h"
#include "Infra/Thread.h"

#define SP_LOG(level, fmt, ...)                                                                               \
    ::Velkor::Infra::logFilter((level), "Unknown", __FILE__, __FUNCTION__, __LINE__, "$Rev: 23572 $",       \
                               fmt " tid:%d\n", ##__VA_ARGS__, ::Velkor::Infra::CThread::getCurrentThreadID())

enum { SP_LOG_ERROR = 2, SP_LOG_WARN = 3, SP_LOG_INFO = 4, SP_LOG_DEBUG = 6 };
