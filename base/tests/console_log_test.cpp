// What the caller's console level lets a diagnostic write on standard error,
// also once a log router has raised the print log's level to feed a file.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>

#include "ChildAtConsoleLevel.h"
#include "Infra/ConsoleLog.h"
#include "Infra/PrintLog.h"

namespace {

// Run only by RaisedPrintLevelStaysWithinTheCallersConsole, in a child.
TEST(ConsoleLog, DISABLED_DiagnosticsUnderARaisedPrintLevel) {
    Velkor::Infra::setPrintLogLevel(6);
    Velkor::Infra::printDiagnostic(2, "diagnostic-error\n");
    Velkor::Infra::printDiagnostic(3, "diagnostic-warn\n");
    Velkor::Infra::printDiagnostic(4, "diagnostic-info\n");
    Velkor::Infra::printDiagnostic(6, "diagnostic-debug\n");
}

TEST(ConsoleLog, RaisedPrintLevelStaysWithinTheCallersConsole) {
    const struct {
        const char* level;
        const char* shown;  // the last diagnostic shown, by its word
    } cases[] = {{"none", ""}, {"error", "error"}, {"", "warn"}, {"warn", "warn"}, {"info", "info"},
                 {"debug", "debug"}};
    const char* const words[] = {"error", "warn", "info", "debug"};
    for (const auto& c : cases) {
        const ConsoleLevel::ChildRun run =
            ConsoleLevel::RunCaseAt("ConsoleLog.DISABLED_DiagnosticsUnderARaisedPrintLevel", c.level);
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << c.level << "\n" << run.standardError;
        bool shown = *c.shown != '\0';
        for (const char* word : words) {
            const bool written = run.standardError.find("diagnostic-" + std::string(word)) != std::string::npos;
            EXPECT_EQ(written, shown) << "at \"" << c.level << "\": " << word << "\n" << run.standardError;
            if (shown && std::string(word) == c.shown)
                shown = false;
        }
    }
}

}  // namespace
