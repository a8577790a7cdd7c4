#pragma once
// For a fuzz target whose code prints its diagnostics straight to standard
// output rather than to a log (a decoder's banner and its complaint about
// each damaged unit): the lines are still formatted, and written to
// /dev/null. libFuzzer itself reports on standard error.
#include <cstdio>

namespace FuzzSupport {

inline const bool g_quietStdout = std::freopen("/dev/null", "w", stdout) != nullptr;

} // namespace FuzzSupport
