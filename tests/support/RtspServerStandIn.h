#pragma once
// The GStreamer RTSP server stand-in (rtsp_server.py) run for one test: it
// serves the given launch lines at /test, /test1, ... on loopback and stops
// when this object goes. Describe() fetches a mount's SDP. Options such as
// "--auth=digest", "--user=U", "--password=P" make every mount ask for them.

#include "MediaTools.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace MediaTools {

class RtspServerStandIn {
public:
    explicit RtspServerStandIn(const std::vector<std::string>& launches, const std::vector<std::string>& options = {})
    {
        m_portFile = FixtureDir("rtsp") + "/port_" + std::to_string(::getpid()) + "_" +
                     std::to_string(reinterpret_cast<uintptr_t>(this));
        std::vector<std::string> args = {"/usr/bin/python3", SourceDir() + "/tests/support/rtsp_server.py"};
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), launches.begin(), launches.end());
        spawn(args);
        for (int i = 0; i < 600 && m_pid > 0 && m_port == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const Bytes text = ReadFile(m_portFile);
            std::sscanf(std::string(text.begin(), text.end()).c_str(), "PORT %d", &m_port);
        }
    }
    ~RtspServerStandIn()
    {
        // The server ends when its standard input closes.
        if (m_stdin >= 0)
            ::close(m_stdin);
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
        ::unlink(m_portFile.c_str());
    }
    RtspServerStandIn(const RtspServerStandIn&) = delete;
    RtspServerStandIn& operator=(const RtspServerStandIn&) = delete;

    int port() const { return m_port; }
    // The server's process, 0 when none: a test may stop it (SIGSTOP) to make
    // a camera that hangs.
    int pid() const { return m_pid > 0 ? m_pid : 0; }
    std::string url(const std::string& mount = "/test") const
    {
        return "rtsp://127.0.0.1:" + std::to_string(m_port) + mount;
    }

    // The SDP body of a DESCRIBE answer, empty on failure.
    std::string Describe(const std::string& mount = "/test") const
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(m_port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        timeval tv = {20, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        std::string answer;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0) {
            const std::string request =
                "DESCRIBE " + url(mount) + " RTSP/1.0\r\nCSeq: 1\r\nAccept: application/sdp\r\n\r\n";
            if (::send(fd, request.data(), request.size(), 0) == ssize_t(request.size())) {
                char buf[4096];
                for (ssize_t n; (n = ::recv(fd, buf, sizeof(buf), 0)) > 0;) {
                    answer.append(buf, size_t(n));
                    const size_t end = answer.find("\r\n\r\n");
                    const size_t at = answer.find("Content-Length:");
                    if (end != std::string::npos && at != std::string::npos &&
                        answer.size() >= end + 4 + size_t(std::atoi(answer.c_str() + at + 15)))
                        break;
                }
            }
        }
        ::close(fd);
        const size_t end = answer.find("\r\n\r\n");
        return answer.compare(0, 12, "RTSP/1.0 200") == 0 && end != std::string::npos ? answer.substr(end + 4)
                                                                                    : std::string();
    }

    // Everything the server sends on one connection after a scripted DESCRIBE,
    // SETUP with interleaved TCP transport (channels 0-1) and PLAY: the three
    // replies, then '$'-framed RTP and RTCP, until `markers` RTP packets with
    // the marker bit were seen (or `seconds` passed); then TEARDOWN. Empty on
    // failure.
    Bytes CaptureInterleaved(int markers, int seconds = 20, const std::string& mount = "/test") const
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(m_port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        timeval tv = {1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        Bytes all;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
            ::close(fd);
            return all;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        auto send = [fd](const std::string& text) { return ::send(fd, text.data(), text.size(), 0) == ssize_t(text.size()); };
        // Reads until `all` holds `replies` RTSP replies (counted by their heads).
        auto replies = [&](int wanted) {
            while (std::chrono::steady_clock::now() < deadline) {
                const std::string text(all.begin(), all.end());
                int count = 0;
                for (size_t at = text.find("RTSP/1.0 "); at != std::string::npos; at = text.find("RTSP/1.0 ", at + 1))
                    ++count;
                if (count >= wanted && text.rfind("\r\n\r\n") != std::string::npos)
                    return true;
                char buf[4096];
                const ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
                if (n > 0)
                    all.insert(all.end(), buf, buf + n);
                else if (n == 0)
                    return false;
            }
            return false;
        };
        const std::string target = url(mount);
        bool ok = send("DESCRIBE " + target + " RTSP/1.0\r\nCSeq: 1\r\nAccept: application/sdp\r\n\r\n") && replies(1);
        // The SDP names the control URL of the stream.
        const std::string control = target + "/stream=0";
        const std::string sdp(all.begin(), all.end());
        const size_t c = sdp.find("a=control:stream=0");
        ok = ok && c != std::string::npos;
        ok = ok && send("SETUP " + control + " RTSP/1.0\r\nCSeq: 2\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n") &&
             replies(2);
        const std::string text(all.begin(), all.end());
        const size_t s = text.find("Session: ");
        const std::string session = s != std::string::npos ? text.substr(s + 9, text.find_first_of(";\r", s + 9) - s - 9) : "";
        size_t scan = all.size();
        ok = ok && !session.empty() &&
             send("PLAY " + target + " RTSP/1.0\r\nCSeq: 3\r\nSession: " + session + "\r\nRange: npt=0-\r\n\r\n");
        int seen = 0;
        while (ok && seen < markers && std::chrono::steady_clock::now() < deadline) {
            char buf[65536];
            const ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
            if (n == 0)
                break;
            if (n > 0)
                all.insert(all.end(), buf, buf + n);
            // Count marker packets of channel 0 among complete frames.
            while (scan < all.size()) {
                if (all[scan] != '$') {
                    const std::string rest(all.begin() + long(scan), all.end());
                    const size_t end = rest.find("\r\n\r\n");
                    if (end == std::string::npos)
                        break;
                    scan += end + 4;
                    continue;
                }
                if (scan + 4 > all.size())
                    break;
                const size_t len = size_t(all[scan + 2] << 8 | all[scan + 3]);
                if (scan + 4 + len > all.size())
                    break;
                if (all[scan + 1] == 0 && len > 2 && (all[scan + 5] & 0x80))
                    ++seen;
                scan += 4 + len;
            }
        }
        if (ok)
            send("TEARDOWN " + target + " RTSP/1.0\r\nCSeq: 4\r\nSession: " + session + "\r\n\r\n");
        ::close(fd);
        if (!ok || seen < markers)
            all.clear();
        else
            all.resize(scan);  // whole items only
        return all;
    }

private:
    // The server runs in a process group of its own, as a child of this
    // process. A test stops it with SIGSTOP; were it in the test's group and
    // that group orphaned (a ctest whose parent went), the kernel would hang
    // up and continue every member the moment any member of it ended.
    void spawn(std::vector<std::string>& args)
    {
        int input[2];
        if (::pipe2(input, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_addopen(&actions, 1, m_portFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], &actions, &attributes, argv.data(), environ) != 0)
            m_pid = 0;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        m_stdin = input[1];
    }
    pid_t m_pid = 0;
    int m_stdin = -1;
    std::string m_portFile;
    int m_port = 0;
};

} // namespace MediaTools
