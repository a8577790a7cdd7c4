// One record of the manager in the SDK log: source position, level, code, text.
#pragma once

#include "Platform/log_interface.h"

#define MGR_LOG(level, code, ...)                \
    do {                                         \
        SetBasicInfo(__FILE__, __LINE__, level); \
        SDKLogTraceOut(code, __VA_ARGS__);       \
    } while (0)
