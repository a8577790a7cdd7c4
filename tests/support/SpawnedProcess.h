#pragma once
// A tool run by a test without a shell, its output in a log file, ended by its
// own process id (never by name) when the object goes.

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace MediaTools {

class SpawnedProcess {
public:
    // Standard output goes to /dev/null, error output to logPath.
    SpawnedProcess(std::vector<std::string> args, const std::string& logPath)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~SpawnedProcess() { stop(SIGKILL); }
    SpawnedProcess(const SpawnedProcess&) = delete;
    SpawnedProcess& operator=(const SpawnedProcess&) = delete;

    bool running() const { return m_pid != 0; }

    // Waits up to `seconds` for the process to end by itself; its exit
    // status, or -1 when it is still running (or never ran).
    int waitExit(int seconds)
    {
        for (int i = 0; m_pid != 0 && i <= seconds * 20; ++i) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = 0;
                return status;
            }
            ::usleep(50000);
        }
        return -1;
    }

    // Sends the signal and waits for the end; the exit status, -1 when not running.
    int stop(int signal)
    {
        if (m_pid == 0)
            return -1;
        ::kill(m_pid, signal);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = 0;
        return status;
    }

private:
    pid_t m_pid = 0;
};

} // namespace MediaTools
