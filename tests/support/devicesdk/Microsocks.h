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

#include "FreePort.h"
#include "FakeDevice.h"

namespace devsdktest {

class Microsocks {
public:
    explicit Microsocks(const char* user = nullptr, const char* password = nullptr)
    {
        port = TestPorts::FreePort();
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
            sockaddr_in target{};
            target.sin_family = AF_INET;
            target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            target.sin_port = htons(static_cast<uint16_t>(port));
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
