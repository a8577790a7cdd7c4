#pragma once
// Running one test of this program in a process of its own, for what the
// engine holds once per process (library bindings, hook tables). A fork is
// not enough: it copies whatever earlier tests of the same process bound.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace freshprocess {

inline std::string OwnProgram()
{
    char path[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

// Runs the test "Suite.DISABLED_Name" of this program in a new process and
// answers whether it ran and passed: a filter that matches nothing passes as
// well, so the child marks its end with FreshProcessDone(). With a folder
// given, the program is started through a link in that folder: the engine,
// which looks for its optional libraries next to its own code, then sees
// only what the folder holds.
inline bool RunInFreshProcess(const std::string& test, const std::string& folder = std::string(),
                              const std::vector<std::string>& extraEnv = {})
{
    const std::string real = OwnProgram();
    std::string program = real;
    if (!folder.empty()) {
        program = folder + "/" + real.substr(real.find_last_of('/') + 1);
        if (symlink(real.c_str(), program.c_str()) != 0) return false;
    }
    char donePath[] = "/tmp/fresh-process-done-XXXXXX";
    const int doneFd = mkstemp(donePath);
    if (doneFd < 0) return false;
    close(doneFd);
    unlink(donePath);

    // The child runs the one test once, in its own order, whatever this
    // process was asked to repeat or shuffle.
    std::vector<std::string> args = {program, "--gtest_also_run_disabled_tests", "--gtest_filter=" + test,
                                     "--gtest_repeat=1", "--gtest_shuffle=0"};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(std::string("STROVIN_FRESH_PROCESS_DONE=") + donePath);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(&e[0]);
    envp.push_back(nullptr);

    pid_t pid = 0;
    int status = -1;
    const bool started = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) == 0;
    if (started) waitpid(pid, &status, 0);
    if (!folder.empty()) unlink(program.c_str());
    const bool done = access(donePath, F_OK) == 0;
    unlink(donePath);
    return started && WIFEXITED(status) && WEXITSTATUS(status) == 0 && done;
}

// Called last by a test run through RunInFreshProcess.
inline void FreshProcessDone()
{
    const char* path = std::getenv("STROVIN_FRESH_PROCESS_DONE");
    if (path == nullptr || ::testing::Test::HasFailure()) return;
    std::ofstream(path) << "done\n";
}

}  // namespace freshprocess
