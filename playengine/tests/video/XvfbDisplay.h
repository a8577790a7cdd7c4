#pragma once
// Starts a private Xvfb server on a free display number for the tests that
// draw, and stops it again. Tests skip when Xvfb is not installed.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace videotest {

class XvfbDisplay {
public:
    static constexpr const char* kXvfb = "/usr/bin/Xvfb";

    static bool Available() { return access(kXvfb, X_OK) == 0; }

    bool Start()
    {
        for (int n = 90 + getpid() % 200; n < 400; ++n) {
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (access(lock.c_str(), F_OK) == 0 || access(socket.c_str(), F_OK) == 0) continue;
            const std::string display = ":" + std::to_string(n);
            m_pid = fork();
            if (m_pid == 0) {
                execl(kXvfb, kXvfb, display.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                      static_cast<char*>(nullptr));
                _exit(127);
            }
            if (m_pid < 0) return false;
            for (int i = 0; i < 200; ++i) {  // up to 20 s on a loaded machine
                if (access(socket.c_str(), F_OK) == 0) {
                    setenv("DISPLAY", display.c_str(), 1);
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    return true;
                }
                int status;
                if (waitpid(m_pid, &status, WNOHANG) == m_pid) break;  // lost the race for this number
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            Stop();
        }
        return false;
    }

    void Stop()
    {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

    ~XvfbDisplay() { Stop(); }

private:
    pid_t m_pid = -1;
};

}  // namespace videotest
