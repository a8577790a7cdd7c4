#pragma once
// coturn's STUN service on a free loopback port for the length of a test.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "NATTraver/Socket.h"

class CoturnServer {
public:
    CoturnServer() {
        Velkor::NATTraver::Socket probe(Velkor::NATTraver::SOCKET_TYPE_UDP);
        Velkor::NATTraver::Address address("127.0.0.1", 0);
        probe.bind(address);
        m_port = address.getPort();
        probe.close();
        char dir[] = "/tmp/strovin_coturnXXXXXX";
        if (mkdtemp(dir) == nullptr)
            return;
        m_dir = dir;
        m_pid = fork();
        if (m_pid == 0) {
            execlp("turnserver", "turnserver", "-n", "--listening-ip=127.0.0.1",
                   ("--listening-port=" + std::to_string(m_port)).c_str(), "--no-tls", "--no-dtls", "--no-tcp",
                   "--stun-only", "--no-cli", "--simple-log", ("--log-file=" + m_dir + "/turn.log").c_str(),
                   "--pidfile", (m_dir + "/turn.pid").c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~CoturnServer() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (!m_dir.empty())
            std::system(("rm -rf " + m_dir).c_str());
    }
    bool started() const { return m_pid > 0; }
    unsigned short port() const { return m_port; }

private:
    unsigned short m_port = 0;
    pid_t m_pid = -1;
    std::string m_dir;
};
