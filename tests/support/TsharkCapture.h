#pragma once
// A live tshark capture of one loopback TCP port for the life of the object,
// then read back with that port decoded as a given protocol. Tests use it to
// show that what a client or server put on the wire is well formed.

#include "MediaTools.h"
#include "SpawnedProcess.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace MediaTools {

class TsharkCapture {
public:
    explicit TsharkCapture(int port) : m_port(port)
    {
        start("lo", "tcp port " + std::to_string(port), std::to_string(port));
    }
    // Any interface and capture filter (e.g. "udp" on one end of a veth pair);
    // made on a thread inside a network namespace, tshark captures there.
    TsharkCapture(const std::string& interface, const std::string& captureFilter) : m_port(0)
    {
        start(interface, captureFilter, interface);
    }

private:
    void start(const std::string& interface, const std::string& captureFilter, const std::string& tag)
    {
        // The capture goes to the temporary folder: dumpcap may write with fewer
        // rights than the test has, and the build tree can be out of its reach.
        const char* tmp = std::getenv("TMPDIR");
        const std::string base = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/strovin_tshark_" +
                                 std::to_string(::getpid()) + "_" + tag;
        m_file = base + ".pcapng";
        m_log = base + ".log";
        ::unlink(m_file.c_str());
        m_tshark.reset(new SpawnedProcess({"/usr/bin/tshark", "-i", interface, "-f", captureFilter, "-w", m_file}, m_log));
        // Capturing starts once tshark says so on its error output.
        for (int i = 0; i < 400 && m_tshark->running() && !m_started; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const Bytes log = ReadFile(m_log);
            m_started = std::string(log.begin(), log.end()).find("Capturing on") != std::string::npos;
        }
        // The message comes a moment before the first packet is taken.
        if (m_started)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }

public:
    ~TsharkCapture()
    {
        stop();
        ::unlink(m_file.c_str());
        ::unlink(m_log.c_str());
    }
    TsharkCapture(const TsharkCapture&) = delete;
    TsharkCapture& operator=(const TsharkCapture&) = delete;

    bool started() const { return m_started; }

    // Ends the capture (its last packets are flushed first).
    void stop()
    {
        if (!m_tshark->running())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        m_tshark->stop(SIGINT);
    }

    // One line per packet matching the display filter, the port decoded as
    // `protocol`; `options` go to tshark as they stand (e.g. a dissector off).
    std::string Read(const std::string& protocol, const std::string& filter, const std::string& fields = "frame.number",
                     const std::string& options = "")
    {
        stop();
        return RunOutput("/usr/bin/tshark -r " + Quote(m_file) + " -d tcp.port==" + std::to_string(m_port) + "," +
                         protocol + " " + options + " -Y " + Quote(filter) + " -T fields -e " + fields + " 2>/dev/null");
    }

    // One line per packet matching the display filter, decoded as tshark sees fit.
    std::string ReadPackets(const std::string& filter, const std::string& fields)
    {
        stop();
        return RunOutput("/usr/bin/tshark -r " + Quote(m_file) + " -Y " + Quote(filter) + " -T fields -e " + fields +
                         " 2>/dev/null");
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
    std::unique_ptr<SpawnedProcess> m_tshark;
    bool m_started = false;
    std::string m_file;
    std::string m_log;
};

} // namespace MediaTools
