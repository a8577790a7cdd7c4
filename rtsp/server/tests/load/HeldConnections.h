#pragma once
// Connections held open against a server from loopback addresses, on a thread
// of their own: each one the server closes is opened again at the next round
// (about twice a second). A trickling set sends one byte a second and never
// finishes a request (slowloris); the others never send a byte.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace LoadTest {

class HeldConnections {
public:
    // source(i) is the host-order loopback address connection i comes from.
    HeldConnections(unsigned short port, int count, std::function<uint32_t(int)> source, bool trickle)
        : m_port(port), m_source(std::move(source)), m_trickle(trickle), m_fds(size_t(count), -1)
    {
        m_thread = std::thread([this] { run(); });
    }
    ~HeldConnections()
    {
        m_stop = true;
        m_thread.join();
        for (int fd : m_fds)
            if (fd >= 0)
                ::close(fd);
    }
    HeldConnections(const HeldConnections&) = delete;
    HeldConnections& operator=(const HeldConnections&) = delete;

    // Connections opened again after the server dropped them.
    long reopened() const { return m_reopened; }

private:
    int open(int index)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(m_source(index));
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(m_port);
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            (::connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0 && errno != EINPROGRESS)) {
            if (fd >= 0)
                ::close(fd);
            return -1;
        }
        return fd;
    }
    void run()
    {
        bool first = true;
        auto nextByte = std::chrono::steady_clock::now();
        while (!m_stop) {
            const bool sendByte = m_trickle && std::chrono::steady_clock::now() >= nextByte;
            if (sendByte)
                nextByte += std::chrono::seconds(1);
            std::vector<pollfd> watched;
            for (int& fd : m_fds) {
                if (fd < 0) {
                    fd = open(int(&fd - m_fds.data()));
                    m_reopened += first ? 0 : 1;
                }
                if (fd >= 0 && sendByte)
                    ::send(fd, "O", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                if (fd >= 0)
                    watched.push_back(pollfd{fd, POLLIN, 0});
            }
            first = false;
            ::poll(watched.data(), watched.size(), 500);
            for (const pollfd& p : watched) {
                char byte;
                if ((p.revents & (POLLIN | POLLHUP | POLLERR)) && ::recv(p.fd, &byte, 1, MSG_DONTWAIT) <= 0) {
                    for (int& fd : m_fds)
                        if (fd == p.fd) {
                            ::close(fd);
                            fd = -1;
                        }
                }
            }
        }
    }

    unsigned short m_port;
    std::function<uint32_t(int)> m_source;
    bool m_trickle;
    std::vector<int> m_fds;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_reopened{0};
    std::thread m_thread;
};

// Raises the descriptor limit to its hard maximum; false when that stays
// below `needed`.
inline bool RaiseDescriptorLimit(rlim_t needed, rlim_t* reached)
{
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0)
        return false;
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    ::getrlimit(RLIMIT_NOFILE, &files);
    *reached = files.rlim_cur;
    return files.rlim_cur >= needed;
}

} // namespace LoadTest
