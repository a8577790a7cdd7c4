#pragma once
// A scripted RTSP client on a raw socket: sends texts as they stand and reads
// replies (skipping interleaved packets), so tests can send what no real
// client would.

#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace PlayTest {

// A TCP connection to the loopback port, or -1.
inline int ConnectLoopback(unsigned short port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        fd = -1;
    }
    return fd;
}

class ScriptClient {
public:
    explicit ScriptClient(unsigned short port) : m_fd(ConnectLoopback(port)) {}
    explicit ScriptClient(int fd, bool) : m_fd(fd) {}
    ~ScriptClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ScriptClient(const ScriptClient&) = delete;
    ScriptClient& operator=(const ScriptClient&) = delete;

    bool ok() const { return m_fd >= 0; }
    void send(const std::string& text) { ::send(m_fd, text.data(), text.size(), MSG_NOSIGNAL); }

    // The next reply or server request, without interleaved packets; empty
    // when none came within the time or the connection closed.
    std::string next(int seconds = 20)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        for (;;) {
            dropPackets();
            const size_t head = m_buffer.find("\r\n\r\n");
            if (!m_buffer.empty() && m_buffer[0] != '$' && head != std::string::npos) {
                size_t length = head + 4;
                const size_t at = m_buffer.find("Content-Length:");
                if (at != std::string::npos && at < head)
                    length += size_t(std::stoul(m_buffer.substr(at + 15)));
                if (m_buffer.size() >= length) {
                    std::string message = m_buffer.substr(0, length);
                    m_buffer.erase(0, length);
                    return message;
                }
            }
            // A quiet moment is no end: the reply may come late on a loaded machine.
            if (std::chrono::steady_clock::now() >= end || (!fill(200) && m_closed))
                return std::string();
        }
    }

    // True once the server closed the connection (within the time).
    bool closedByServer(int seconds = 20)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (!fill(200) && m_closed)
                return true;
            m_buffer.clear();
        }
        return false;
    }

    std::string request(const std::string& method, const std::string& url, int cseq, const std::string& extra = "")
    {
        send(method + " " + url + " RTSP/1.0\r\nCSeq: " + std::to_string(cseq) + "\r\n" + extra + "\r\n");
        return next();
    }

private:
    // Reads what is there; false on timeout or close.
    bool fill(int ms)
    {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0)
            return false;
        char buf[65536];
        const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
        if (n <= 0) {
            m_closed = true;
            return false;
        }
        m_buffer.append(buf, size_t(n));
        return true;
    }
    void dropPackets()
    {
        while (m_buffer.size() >= 4 && m_buffer[0] == '$') {
            const size_t len = size_t(uint8_t(m_buffer[2]) << 8 | uint8_t(m_buffer[3]));
            if (m_buffer.size() < len + 4)
                return;
            m_buffer.erase(0, len + 4);
        }
    }

    int m_fd;
    std::string m_buffer;
    bool m_closed = false;
};

// The status code of a reply, 0 for none.
inline int Status(const std::string& reply)
{
    return reply.compare(0, 9, "RTSP/1.0 ") == 0 ? std::atoi(reply.c_str() + 9) : 0;
}

// The session id of a SETUP reply.
inline std::string SessionOf(const std::string& reply)
{
    const size_t at = reply.find("Session: ");
    return at == std::string::npos ? std::string() : reply.substr(at + 9, reply.find_first_of(";\r", at) - at - 9);
}

} // namespace PlayTest
