#include "FakeDevice.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace devsdktest {

namespace {

int boundSocket(int port, bool listening)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || (listening && listen(fd, 8) != 0)) {
        close(fd);
        return -1;
    }
    return fd;
}

int portOf(int fd)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

} // namespace

FakeDevice::FakeDevice()
{
    listenOn(0);
}

FakeDevice::~FakeDevice()
{
    dropClient();
    stopListening();
}

bool FakeDevice::listenOn(int port)
{
    m_listener = boundSocket(port, true);
    if (m_listener == -1) return false;
    m_port = portOf(m_listener);
    return true;
}

bool FakeDevice::acceptClient(int timeoutMs)
{
    pollfd entry{m_listener, POLLIN, 0};
    if (m_listener == -1 || poll(&entry, 1, timeoutMs) != 1) return false;
    const int client = accept(m_listener, nullptr, nullptr);
    if (client == -1) return false;
    dropClient();
    m_client = client;
    return true;
}

std::string FakeDevice::readExactly(size_t size, int timeoutMs)
{
    std::string bytes;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char chunk[4096];
    while (bytes.size() < size && m_client != -1) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        pollfd entry{m_client, POLLIN, 0};
        if (poll(&entry, 1, static_cast<int>(left)) != 1) break;
        const size_t want = size - bytes.size() < sizeof chunk ? size - bytes.size() : sizeof chunk;
        const ssize_t got = recv(m_client, chunk, want, 0);
        if (got <= 0) break;
        bytes.append(chunk, static_cast<size_t>(got));
    }
    return bytes;
}

bool FakeDevice::sendBytes(const std::string& bytes)
{
    return m_client != -1 && send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

void FakeDevice::dropClient()
{
    if (m_client != -1) close(m_client);
    m_client = -1;
}

void FakeDevice::stopListening()
{
    if (m_listener != -1) close(m_listener);
    m_listener = -1;
}

bool FakeDevice::listenAgain()
{
    stopListening();
    return listenOn(m_port);
}

int FakeDevice::refusingPort()
{
    // A bound socket that never listens keeps the port taken and refusing.
    static const int holder = boundSocket(0, false);
    return portOf(holder);
}

} // namespace devsdktest
