#pragma once
// Diagnostics of the elementary-stream parsers: the print log under the
// library name "Unknown"; formats start with "[%s:%d] tid:%d, ".
// A file names the source its lines carry once, in a macro of its own that
// it undefines at its end (files compiled in one batch each keep their own):
//   #define ES_LOG_SOURCE "Src/IVSParser"
//   ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, object num is invalid\n");
//   #undef ES_LOG_SOURCE

#include "Infra/PrintLog.h"
#include "Infra/Thread.h"

#define ES_LOG(level, source, fmt, ...)                                                                    \
    ::Velkor::Infra::logFilter((level), "Unknown", __FILE__, __FUNCTION__, __LINE__, "Unknown", fmt, source, \
                               __LINE__, ::Velkor::Infra::CThread::getCurrentThreadID(), ##__VA_ARGS__)
