// What the caller's console level lets a diagnostic write on standard error
// once a log router has raised the print log's level to feed a file.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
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

// Run only by AValueThatIsNoLevelIsSaidOnceAndWarnHolds, in a child.
TEST(ConsoleLog, DISABLED_LevelRead) {
    std::fprintf(stderr, "level %d\n", Velkor::Infra::consoleLogLevel());
    Velkor::Infra::consoleLogLevel();
    Velkor::Infra::printDiagnostic(3, "diagnostic-warn\n");
    Velkor::Infra::printDiagnostic(4, "diagnostic-info\n");
}

TEST(ConsoleLog, AValueThatIsNoLevelIsSaidOnceAndWarnHolds) {
    for (const std::string value : {"garbage", "WARN", " warn", "3", "none "}) {
        const ConsoleLevel::ChildRun run = ConsoleLevel::RunCaseAt("ConsoleLog.DISABLED_LevelRead", value);
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << value << "\n" << run.standardError;
        const std::string said = "STROVIN_LOG_LEVEL=\"" + value + "\" is no level";
        const size_t at = run.standardError.find(said);
        EXPECT_NE(at, std::string::npos) << "\"" << value << "\":\n" << run.standardError;
        EXPECT_EQ(run.standardError.find(said, at + 1), std::string::npos) << run.standardError;
        EXPECT_NE(run.standardError.find("level 3\n"), std::string::npos) << run.standardError;
        EXPECT_NE(run.standardError.find("diagnostic-warn"), std::string::npos) << run.standardError;
        EXPECT_EQ(run.standardError.find("diagnostic-info"), std::string::npos) << run.standardError;
    }
    // A known level, and none set, say nothing of it.
    for (const std::string value : {"", "warn", "debug"}) {
        const ConsoleLevel::ChildRun run = ConsoleLevel::RunCaseAt("ConsoleLog.DISABLED_LevelRead", value);
        EXPECT_EQ(run.standardError.find("is no level"), std::string::npos) << run.standardError;
    }
}

}  // namespace
