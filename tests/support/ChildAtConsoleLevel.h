#pragma once
// The caller's console level (STROVIN_LOG_LEVEL) is read once per process,
// so a test of what a level lets through runs one case of its own program
// again in a child started with that level, and reads the child's standard
// error. The case is named DISABLED_... so that only such a child runs it.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ConsoleLevel {

struct ChildRun {
    int status = -1;
    std::string standardError;
};

// `level` empty leaves STROVIN_LOG_LEVEL unset.
inline ChildRun RunCaseAt(const std::string& testCase, const std::string& level)
{
    ChildRun run;
    FILE* capture = std::tmpfile();
    if (capture == nullptr)
        return run;
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(fileno(capture), 2);
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, 1);
        if (level.empty())
            unsetenv("STROVIN_LOG_LEVEL");
        else
            setenv("STROVIN_LOG_LEVEL", level.c_str(), 1);
        unsetenv("GTEST_OUTPUT"); // the parent's report is not the child's to write
        const std::string filter = "--gtest_filter=" + testCase;
        execl("/proc/self/exe", "child", filter.c_str(), "--gtest_also_run_disabled_tests",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child)
        run.status = status;
    std::rewind(capture);
    for (int c; (c = std::fgetc(capture)) != EOF;)
        run.standardError += static_cast<char>(c);
    std::fclose(capture);
    return run;
}

} // namespace ConsoleLevel
