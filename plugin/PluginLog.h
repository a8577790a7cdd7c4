// Log lines of the plug-in: the base library's print log with the source
// name, the function, an empty module name and a level (4 progress, 6 failure).
// A file names its source once, in a macro of its own that it undefines at
// its end (files compiled in one batch each keep their own):
//   #define PLUGIN_LOG_SOURCE "MessageDealThread"
//   PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "SetSubscribe failed");
//   #undef PLUGIN_LOG_SOURCE
#pragma once

#include "kesto/DPrintLog.h"

#define PLUGIN_LOG(source, level, ...) \
    kesto::DPrintLog::instance()->Log(source, __LINE__, __func__, "", level, __VA_ARGS__)

// A failed device-SDK call: the function (or the caller's label), the device
// serial number and the calling thread's last error without its top bit.
#define PLUGIN_LOG_SDK_FAILURE(source, what, serial)                                                   \
    PLUGIN_LOG(source, 6, "%s() failed, [%s], duzade error code[%u]", what, serial,                   \
               CLIENT_GetLastError() & 0x7FFFFFFFu)
