#pragma once
// Log lines of the RTSP client go to the streaming log under its own module tag.

#include "StreamRuv/PrintLog.h"

#define STREAMAPP_MODULE "StreamApp@413073"

#define SALOG(path, level, ...) \
    ::Velkor::StreamRuv::CPrintLog::instance()->log((path), __LINE__, STREAMAPP_MODULE, (level), __VA_ARGS__)
