#pragma once
// A live tshark capture of one loopback TCP port for the life of the object,
// then read back with that port decoded as a given protocol. Tests use it to
// show that what a client or server put on the wire is well formed.

#include "MediaTools.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace MediaTools {

class TsharkCapture {
public:
    explicit TsharkCapture(int port) : m_port(port)
    {
        const std::string base = FixtureDir("tshark") + "/cap_" + std::to_string(::getpid()) + "_" + std::to_string(port);
        m_file = base + ".pcapng";
        m_log = base + ".log";
        ::unlink(m_file.c_str());
        std::vector<std::string> args = {"/usr/bin/tshark", "-i", "lo", "-f", "tcp port " + std::to_string(port), "-w",
                                         m_file};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, m_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        // Capturing starts once tshark says so on its error output.
        for (int i = 0; i < 400 && m_pid != 0 && !m_started; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const Bytes log = ReadFile(m_log);
            m_started = std::string(log.begin(), log.end()).find("Capturing on") != std::string::npos;
        }
        // The message comes a moment before the first packet is taken.
        if (m_started)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    ~TsharkCapture() { stop(); }
    TsharkCapture(const TsharkCapture&) = delete;
    TsharkCapture& operator=(const TsharkCapture&) = delete;

    bool started() const { return m_started; }

    // Ends the capture (its last packets are flushed first).
    void stop()
    {
        if (m_pid == 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ::kill(m_pid, SIGINT);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = 0;
    }

    // One line per packet matching the display filter, the port decoded as `protocol`.
    std::string Read(const std::string& protocol, const std::string& filter, const std::string& fields = "frame.number")
    {
        stop();
        return RunOutput("/usr/bin/tshark -r " + Quote(m_file) + " -d tcp.port==" + std::to_string(m_port) + "," +
                         protocol + " -Y " + Quote(filter) + " -T fields -e " + fields + " 2>/dev/null");
    }

private:
    static std::string RunOutput(const std::string& command)
    {
        std::string out;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buf[4096];
            for (size_t n; (n = fread(buf, 1, sizeof(buf), pipe)) > 0;)
                out.append(buf, n);
            ::pclose(pipe);
        }
        return out;
    }

    int m_port;
    pid_t m_pid = 0;
    bool m_started = false;
    std::string m_file;
    std::string m_log;
};

} // namespace MediaTools
