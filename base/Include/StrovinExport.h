#pragma once
// libstrovin is built with hidden visibility: only what carries STROVIN_API
// (the plain C interfaces and the exported classes) leaves the shared library.
#define STROVIN_API __attribute__((visibility("default")))
