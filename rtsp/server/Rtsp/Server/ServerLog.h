#pragma once
// Log lines of the server go to the streaming log under the library's module tag.

#include "StreamRuv/PrintLog.h"

#define RUV_MODULE "StreamApp@413073"

#define RUVLOG(path, level, ...) \
    ::Velkor::StreamRuv::CPrintLog::instance()->log((path), __LINE__, RUV_MODULE, (level), __VA_ARGS__)
