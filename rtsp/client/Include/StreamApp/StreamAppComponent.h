#pragma once
// The stream application's component library: registers the factories of
// the RTSP client side that users create objects through, the library's
// shut-down and its version record.
#include "StrovinExport.h"

namespace Velkor {
namespace StreamApp {

// Registers every factory this library has, each once; callable again.
STROVIN_API int initStreamAppComponentLibrary();
// For hosts that unload the library: closes the shared keep-alive timer;
// takes 12 s.
STROVIN_API void destroyStreamApp();
void RegisterStreamAppVersion();

} // namespace StreamApp
} // namespace Velkor
