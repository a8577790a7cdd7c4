// What the caller's console level lets a diagnostic write on standard error
// once a log router has raised the print log's level to feed a file.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>

#include "ChildAtConsoleLevel.h"
#include "Infra/ConsoleLog.h"
#include "Infra/PrintLog.h"

namespace {

// Run only by NoneAndErrorHoldUnderARaisedPrintLevel, in a child.
TEST(ConsoleLog, DISABLED_DiagnosticsUnderARaisedPrintLevel) {
    Velkor::Infra::setPrintLogLevel(6);
    Velkor::Infra::printDiagnostic(2, "diagnostic-error\n");
    Velkor::Infra::printDiagnostic(3, "diagnostic-warn\n");
    Velkor::Infra::printDiagnostic(4, "diagnostic-info\n");
    Velkor::Infra::printDiagnostic(6, "diagnostic-debug\n");
}

TEST(ConsoleLog, NoneAndErrorHoldUnderARaisedPrintLevel) {
    const std::string all[] = {"diagnostic-error", "diagnostic-warn", "diagnostic-info", "diagnostic-debug"};
    // "none" and "error" take lines off the console; from the default on,
    // the print log's level decides.
    const struct {
        const char* level;
        size_t shown;  // how many of `all`, from the first
    } cases[] = {{"none", 0}, {"error", 1}, {"", 4}, {"warn", 4}, {"debug", 4}};
    for (const auto& c : cases) {
        const ConsoleLevel::ChildRun run =
            ConsoleLevel::RunCaseAt("ConsoleLog.DISABLED_DiagnosticsUnderARaisedPrintLevel", c.level);
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << c.level << "\n" << run.standardError;
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(run.standardError.find(all[i]) != std::string::npos, i < c.shown)
                << "at \"" << c.level << "\": " << all[i] << "\n" << run.standardError;
    }
}

}  // namespace
