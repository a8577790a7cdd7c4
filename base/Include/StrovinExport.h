#pragma once
// libstrovin is built with hidden visibility: only what carries STROVIN_API
// (the plain C interfaces and the exported classes) leaves the shared library.
//
// The library writes nothing on its caller's standard output. Its console is
// standard error, and the environment variable STROVIN_LOG_LEVEL says how much
// reaches it: "none", "error", "warn" (failures and warnings, the default),
// "info" or "debug". The device SDK's own log goes to its file (StartupSdk.h).
#define STROVIN_API __attribute__((visibility("default")))
