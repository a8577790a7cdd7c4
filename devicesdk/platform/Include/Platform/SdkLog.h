// One record of the SDK log from the code that writes it: source position,
// level, code, text.
#pragma once

#include "Platform/log_interface.h"

#define SDK_LOG(level, code, ...)                \
    do {                                         \
        SetBasicInfo(__FILE__, __LINE__, level); \
        SDKLogTraceOut(code, __VA_ARGS__);       \
    } while (0)
