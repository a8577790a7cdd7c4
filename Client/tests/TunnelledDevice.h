#pragma once
// The stand-in device behind its P2P tunnel (strovin_tunnelled_device) as a
// child of the test: its P2P server stand-in on `port` of a loopback address
// of its own, its output in a log file, ended with the test (its standard
// input is a pipe this object holds) and by its own process id.
#include "cloud/CloudStandIn.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace clienttest {

class TunnelledDevice {
public:
    TunnelledDevice(const std::string& serial, int p2pPort, const std::string& logPath) : m_log(logPath) {
        std::random_device random;
        for (int attempt = 0; attempt < 5 && devicePort == 0; ++attempt) {
            stop();
            host = "127." + std::to_string(random() % 254 + 1) + "." + std::to_string(random() % 254 + 1) + ".1";
            start({STROVIN_TUNNELLED_DEVICE, host, std::to_string(p2pPort), serial});
            for (int i = 0; i < 300 && devicePort == 0 && running(); ++i) {
                std::smatch m;
                const std::string out = cloudtest::readText(m_log);
                if (std::regex_search(out, m, std::regex("DEVICE (\\d+)\n")))
                    devicePort = std::stoi(m[1]);
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
    }
    ~TunnelledDevice() { stop(); }
    TunnelledDevice(const TunnelledDevice&) = delete;
    TunnelledDevice& operator=(const TunnelledDevice&) = delete;

    std::string log() const { return cloudtest::readText(m_log); }

    std::string host;    // of its P2P server stand-in
    int devicePort = 0;  // the device's own, behind the tunnel; 0 when it did not start

private:
    void start(std::vector<std::string> args) {
        int lifeline[2];
        if (pipe2(lifeline, O_CLOEXEC) != 0)
            return;
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, lifeline[0], 0);
        posix_spawn_file_actions_addopen(&actions, 1, m_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(lifeline[0]);
        m_lifeline = lifeline[1];
    }
    bool running() { return m_pid != 0 && waitpid(m_pid, nullptr, WNOHANG) == 0; }
    // Its standard input closes; a program that does not end within 10 s is killed.
    void stop() {
        if (m_lifeline != -1)
            close(m_lifeline);
        m_lifeline = -1;
        for (int i = 0; m_pid != 0 && i < 100; ++i) {
            if (waitpid(m_pid, nullptr, WNOHANG) != 0)
                m_pid = 0;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (m_pid != 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_pid = 0;
        }
    }

    std::string m_log;
    pid_t m_pid = 0;
    int m_lifeline = -1;
};

}  // namespace clienttest
