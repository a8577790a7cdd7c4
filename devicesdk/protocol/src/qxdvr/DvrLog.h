// One log record of the device connection: source position, level, code, text.
#pragma once

#include "Platform/log_interface.h"

#define DVR_LOG(level, code, ...)                \
    do {                                         \
        SetBasicInfo(__FILE__, __LINE__, level); \
        SDKLogTraceOut(code, __VA_ARGS__);       \
    } while (0)
