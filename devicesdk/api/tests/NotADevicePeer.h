// A program on loopback that is not a device, for logins that must fail at
// once: each connection it accepts is closed at once, answered with bytes
// and kept open, or read once and answered the way a web server answers a
// request it cannot read (then closed).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace apitest {

class NotADevicePeer {
public:
    enum Kind { kHangsUp, kSendsBytes, kAnswersThenCloses };

    explicit NotADevicePeer(Kind kind, std::string bytes = std::string()) : m_kind(kind), m_bytes(std::move(bytes))
    {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(m_listener, 8) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~NotADevicePeer()
    {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        for (int kept : m_kept) close(kept);
        if (m_listener >= 0) close(m_listener);
    }
    NotADevicePeer(const NotADevicePeer&) = delete;
    NotADevicePeer& operator=(const NotADevicePeer&) = delete;

    int port() const { return m_port; }
    int accepted() const { return m_accepted.load(); }

private:
    void serve()
    {
        while (!m_stop) {
            pollfd entry{m_listener, POLLIN, 0};
            if (poll(&entry, 1, 50) <= 0) continue;
            const int peer = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (peer < 0) continue;
            ++m_accepted;
            if (m_kind == kHangsUp) {
                close(peer);
                continue;
            }
            if (m_kind == kAnswersThenCloses) {
                // What the client sends first is read, as a server reads a request.
                pollfd request{peer, POLLIN, 0};
                char ignored[512];
                if (poll(&request, 1, 10000) > 0) (void)!recv(peer, ignored, sizeof ignored, 0);
            }
            (void)!send(peer, m_bytes.data(), m_bytes.size(), MSG_NOSIGNAL);
            if (m_kind == kAnswersThenCloses)
                close(peer);
            else
                m_kept.push_back(peer);
        }
    }

    Kind m_kind;
    std::string m_bytes;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_accepted{0};
    std::vector<int> m_kept;
    std::thread m_thread;
};

} // namespace apitest
