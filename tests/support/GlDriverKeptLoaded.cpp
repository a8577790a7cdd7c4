// Leak checking (under the sanitizers) of programs that draw with GL under
// Xvfb: Mesa's software driver keeps a block from its one-time set-up in its
// own data. Kept loaded to the end, the block stays reachable instead of
// looking leaked once the driver is unloaded at exit. (A machine without
// this driver simply loads nothing here.)
#include <dlfcn.h>

namespace {
[[maybe_unused]] const void* const keptGlDriver =
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
}  // namespace
