// Connections that never send a byte, held open by hosts that open a new one
// whenever the server drops one, do not keep real clients out: 2,000 of them
// from a hundred loopback addresses while ffprobe plays the stream every 2 s.
#include "../play/PlayServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {
using PlayTest::PlayServer;

const int kIdleConnections = 2000;
const int kHosts = 100;  // 127.0.1.1 to 127.0.1.100, twenty connections each

// Holds kIdleConnections open on its own thread; each one the server closes
// is opened again at the next round.
class IdleHosts {
public:
    explicit IdleHosts(unsigned short port) : m_port(port), m_fds(kIdleConnections, -1)
    {
        m_thread = std::thread([this] { run(); });
    }
    ~IdleHosts()
    {
        m_stop = true;
        m_thread.join();
        for (int fd : m_fds)
            if (fd >= 0)
                ::close(fd);
    }
    // Connections opened again after the server dropped them.
    long reopened() const { return m_reopened; }

private:
    int open(int index)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(0x7F000100u + uint32_t(index % kHosts) + 1);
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
        while (!m_stop) {
            std::vector<pollfd> watched;
            for (int i = 0; i < kIdleConnections; ++i) {
                if (m_fds[i] < 0) {
                    m_fds[i] = open(i);
                    m_reopened += first ? 0 : 1;
                }
                if (m_fds[i] >= 0)
                    watched.push_back(pollfd{m_fds[i], POLLIN, 0});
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
    std::vector<int> m_fds;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_reopened{0};
    std::thread m_thread;
};

TEST_F(PlayServer, IdleConnectionsHeldOpenDoNotKeepClientsOut)
{
    rlimit files{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    // The idle hosts' sockets, the server's ends and those it releases late.
    if (files.rlim_cur < 4 * rlim_t(kIdleConnections))
        GTEST_SKIP() << "descriptor limit " << files.rlim_cur << " below " << 4 * kIdleConnections;

    IdleHosts idle(port);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (int probe = 0; probe < 5; ++probe) {
        int status = 0;
        const std::string out = PlayTest::RunTool("ffprobe -v error -rtsp_transport tcp -show_entries "
                                                  "stream=codec_name -of csv " + MediaTools::Quote(Url()),
                                                  30, &status);
        EXPECT_EQ(status, 0) << "probe " << probe << ": " << out;
        EXPECT_NE(out.find("h264"), std::string::npos) << "probe " << probe << ": " << out;
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    EXPECT_GT(idle.reopened(), long(kIdleConnections)) << "the server dropped idle connections all along";
}

} // namespace
