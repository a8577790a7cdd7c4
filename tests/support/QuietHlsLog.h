#pragma once
// The HLS client's log: each line formatted, then handed to a redirect that
// drops it rather than written to standard error.
#include "KQHLS/HlsLog.h"

namespace FuzzSupport {

inline void DropHlsLine(Velkor::KQHLS::HlsLogLevel, const char*) {}

inline const bool g_quietHlsLog = (Velkor::KQHLS::setLogRedirect(&DropHlsLine), true);

} // namespace FuzzSupport
