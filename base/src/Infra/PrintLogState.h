#pragma once
// Process-wide state of the print log, shared by its writers and its
// control functions. Lives to the end of the process (never destroyed), so
// that threads still logging during exit find it intact.

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Infra/ConsoleLog.h"
#include "Infra/Mutex.h"
#include "Infra/PrintLog.h"

namespace Velkor {
namespace Infra {
namespace PrintLogDetail {

struct State {
    std::atomic<int> printLogLevel{consoleLogLevel()};
    // 0 all modules off, 1 the module table decides, 2 all modules on.
    std::atomic<int> openLog{2};
    std::atomic<bool> logModuleCheck{false};
    std::atomic<bool> returned{true};
    std::atomic<bool> setConsoleColorComplete{false};

    // Options, printer and module table change at run time through the
    // "logfilter" command while other threads log.
    CMutex settingsMutex;
    PrintOptions printOptions = {};
    LogPrinterProc printer;
    std::map<std::string, bool> moduleTable;

    CMutex hooksMutex;  // s_infraProcPrintMutex
    std::vector<PrintHookProc> hooks;

    CMutex fileMutex;
    std::string logPath;
    int32_t logSize = 0;
    FILE* logFile = nullptr;
    int64_t totalLen = 0;     // bytes in the file, as counted by the log
    bool firstWriteDone = false;  // the file's size at the path was read
};

State& state();

}  // namespace PrintLogDetail
}  // namespace Infra
}  // namespace Velkor
