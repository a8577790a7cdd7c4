#pragma once
// Log lines of the server go to the streaming log under the library's module tag.
// Each file names the path its lines carry once, in a macro of its own that it
// undefines at its end, so that files compiled in one batch keep their own:
//   #define RUVLOG_PATH "Config/TimeZone"
//   RUVLOG(RUVLOG_PATH, SRLOG_ERR, "Time Zone Error!\n");
//   #undef RUVLOG_PATH

#include "StreamRuv/PrintLog.h"

#define RUV_MODULE "StreamApp@413073"

#define RUVLOG(path, level, ...) \
    ::Velkor::StreamRuv::CPrintLog::instance()->log((path), __LINE__, RUV_MODULE, (level), __VA_ARGS__)
