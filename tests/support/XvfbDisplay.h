#pragma once
// Starts a private Xvfb server on a free display number for the tests that
// draw, and stops it again. Tests fail when Xvfb is not installed (the
// installer provides it).
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace videotest {

class XvfbDisplay {
public:
    static constexpr const char* kXvfb = "/usr/bin/Xvfb";

    static bool Available() { return access(kXvfb, X_OK) == 0; }

    // Xvfb chooses a free display number itself and writes it to a pipe once
    // it accepts clients: picking a number here raced with parallel tests.
    bool Start(const char* screen = "640x480x24")
    {
        int fds[2];
        if (pipe(fds) != 0) return false;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            // Xvfb ends with the test process even when that crashes, and it
            // never holds the test's output: a reader such as ctest waits for
            // the pipe to close, so a leftover Xvfb would hang it.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int null = open("/dev/null", O_RDWR);
            if (null >= 0) {
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
                close(null);
            }
            const std::string fd = std::to_string(fds[1]);
            // No reset when the last client leaves: a client connecting
            // while the server resets is turned away, and tests that poll
            // the display with short-lived clients (xdotool) made the
            // program under test fail to start now and then.
            execl(kXvfb, kXvfb, "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp", "-noreset",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (m_pid < 0) {
            close(fds[0]);
            return false;
        }
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        char c = 0;
        // Up to 20 s on a loaded machine.
        while (poll(&ready, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (c != '\n' || number.empty()) {
            Stop();
            return false;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return true;
    }

    void Stop()
    {
        if (m_pid <= 0) return;
        StopServer(m_pid);
        m_pid = -1;
    }

    // Xvfb's SIGTERM handler only sets a flag, which its main loop tests just
    // before it polls its clients: a signal that lands between that test and
    // the poll is seen at the next request or timer, minutes away when the
    // last client has just left. (A test passed, then its process waited
    // here until ctest gave up, under load.) The signal is sent again until
    // the server ends, since one that comes during the poll ends it; a server
    // still there after 10 s is killed. Returns its wait status.
    static int StopServer(pid_t pid)
    {
        int status = 0;
        for (int sent = 0; sent < 100; ++sent) {
            kill(pid, SIGTERM);
            for (int polls = 0; polls < 20; ++polls) {
                if (waitpid(pid, &status, WNOHANG) == pid) return status;
                usleep(5000);
            }
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return status;
    }

    ~XvfbDisplay() { Stop(); }

private:
    pid_t m_pid = -1;
};

}  // namespace videotest
