#pragma once
// A scripted RTSP peer on loopback for client tests: every request read from
// the connection is recorded and handed to the script, whose text (with
// "$CSEQ" replaced by the request's CSeq) is sent back; an empty text sends
// nothing, and a text ending in "$CLOSE" closes the connection after the rest
// is sent. Interleaved packets from the client are passed over. push() sends
// a text of the server's own at any time. Connections are served one after
// the other.

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace MediaTools {

class ScriptedRtspServer {
public:
    struct Request {
        std::string method;
        std::string text;  // head and body
        int cseq = 0;
    };
    typedef std::function<std::string(const Request&, int count)> Script;

    // `address`: the loopback address to listen on (any of 127.0.0.0/8).
    explicit ScriptedRtspServer(Script script, const std::string& address = "127.0.0.1")
        : m_script(std::move(script)), m_address(address)
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        ::inet_pton(AF_INET, m_address.c_str(), &a.sin_addr);
        socklen_t len = sizeof(a);
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&a), len) == 0 && ::listen(m_listen, 4) == 0 &&
            ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~ScriptedRtspServer()
    {
        m_stop = true;
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (m_client >= 0)
                ::shutdown(m_client, SHUT_RDWR);
        }
        m_thread.join();
    }
    ScriptedRtspServer(const ScriptedRtspServer&) = delete;
    ScriptedRtspServer& operator=(const ScriptedRtspServer&) = delete;

    int port() const { return m_port; }
    // Connections accepted so far.
    int connections() const { return m_connections; }
    std::string url(const std::string& path = "/cam") const
    {
        return "rtsp://" + m_address + ":" + std::to_string(m_port) + path;
    }
    std::vector<Request> requests()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_requests;
    }
    size_t count(const std::string& method)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        size_t n = 0;
        for (const Request& r : m_requests)
            n += r.method == method;
        return n;
    }
    bool push(const std::string& text)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_client >= 0 && ::send(m_client, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size());
    }
    // What the client sent that was not a request (e.g. replies to push()).
    std::string others()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_others;
    }

private:
    void serve()
    {
        while (!m_stop) {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                return;
            {
                std::lock_guard<std::mutex> guard(m_lock);
                m_client = fd;
            }
            ++m_connections;
            talk(fd);
            std::lock_guard<std::mutex> guard(m_lock);
            m_client = -1;
            ::close(fd);
        }
    }
    void talk(int fd)
    {
        std::string buffer;
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::recv(fd, chunk, sizeof(chunk), 0);
            if (n <= 0)
                return;
            buffer.append(chunk, size_t(n));
            for (;;) {
                // Blank lines between messages are allowed; interleaved
                // packets (the client's RTCP reports) are passed over.
                if (buffer.compare(0, 2, "\r\n") == 0) {
                    buffer.erase(0, 2);
                    continue;
                }
                if (!buffer.empty() && buffer[0] == '$') {
                    const size_t packet =
                        buffer.size() < 4 ? 0 : 4 + (size_t(uint8_t(buffer[2])) << 8 | uint8_t(buffer[3]));
                    if (packet == 0 || buffer.size() < packet)
                        break;
                    buffer.erase(0, packet);
                    continue;
                }
                const size_t end = buffer.find("\r\n\r\n");
                if (end == std::string::npos)
                    break;
                size_t total = end + 4;
                const size_t at = buffer.find("Content-Length: ");
                if (at != std::string::npos && at < end)
                    total += size_t(std::stoi(buffer.substr(at + 16)));
                if (buffer.size() < total)
                    break;
                if (!handle(fd, buffer.substr(0, total)))
                    return;
                buffer.erase(0, total);
            }
        }
    }
    // False when the script closed the connection.
    bool handle(int fd, const std::string& text)
    {
        Request r;
        r.text = text;
        r.method = text.substr(0, text.find(' '));
        const size_t at = text.find("CSeq: ");
        if (at != std::string::npos)
            r.cseq = std::stoi(text.substr(at + 6));
        if (r.method == "RTSP/1.0") {
            std::lock_guard<std::mutex> guard(m_lock);
            m_others += text;
            return true;
        }
        int count;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_requests.push_back(r);
            count = 0;
            for (const Request& q : m_requests)
                count += q.method == r.method;
        }
        std::string reply = m_script(r, count);
        for (size_t p; (p = reply.find("$CSEQ")) != std::string::npos;)
            reply.replace(p, 5, std::to_string(r.cseq));
        static const std::string kClose = "$CLOSE";
        const bool close = reply.size() >= kClose.size() &&
                           reply.compare(reply.size() - kClose.size(), kClose.size(), kClose) == 0;
        if (close)
            reply.resize(reply.size() - kClose.size());
        if (!reply.empty())
            ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
        return !close;
    }

    Script m_script;
    std::string m_address;
    int m_listen = -1;
    int m_port = 0;
    int m_client = -1;
    std::atomic<int> m_connections{0};
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    std::vector<Request> m_requests;
    std::string m_others;
    std::thread m_thread;
};

} // namespace MediaTools
