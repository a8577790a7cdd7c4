// microsocks (a SOCKS5 proxy) on a free loopback port, started by a test
// and stopped with it; `ready` is false when it could not be started.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "FakeDevice.h"

namespace devsdktest {

class Microsocks {
public:
    explicit Microsocks(const char* user = nullptr, const char* password = nullptr)
    {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        close(probe);
        const std::string portText = std::to_string(port);
        m_pid = fork();
        if (m_pid == 0) {
            if (user)
                execlp("microsocks", "microsocks", "-i", "127.0.0.1", "-p", portText.c_str(), "-u", user, "-P",
                       password, static_cast<char*>(nullptr));
            else
                execlp("microsocks", "microsocks", "-i", "127.0.0.1", "-p", portText.c_str(),
                       static_cast<char*>(nullptr));
            _exit(127);
        }
        // Ready once it accepts connections.
        m_ready = waitFor([&] {
            const int fd = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in target = address;
            const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0;
            close(fd);
            return ok;
        });
    }
    ~Microsocks()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    bool ready() const { return m_ready; }
    int port = 0;

private:
    pid_t m_pid = -1;
    bool m_ready = false;
};

} // namespace devsdktest
