#pragma once
// The library logs every damaged unit it meets; fuzz input is nearly all
// damage, so a fuzz target's lines are still formatted (their arguments are
// part of what is tested) but dropped instead of written, which keeps the
// fuzzers fast. This is the base runtime's print log, which most components
// write to. The console goes to "none" first; the print log's level, which
// starts at the console's, is put back to warnings so that their lines are
// still formatted.
#include "QuietConsole.h"
#include "Infra/PrintLog.h"

namespace FuzzSupport {

inline void DropLine(const char*) {}

inline bool Quiet()
{
    Velkor::Infra::PrintOptions options{};
    options.noColor = true;
    Velkor::Infra::setPrintOptions(options);
    const int warnings = 3;
    Velkor::Infra::setPrintLogLevel(warnings);
    Velkor::Infra::setLogPrinter(Velkor::Infra::LogPrinterProc(&DropLine));
    return true;
}

inline const bool g_quietLog = Quiet();

} // namespace FuzzSupport
