#include "StarvedOfSockets.h"

#include <atomic>
#include <cerrno>

#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
std::atomic<bool> g_starved{false};
} // namespace

// The program's own definition, so the libraries linked into it call this
// one; the socket is made by the system call itself.
extern "C" int socket(int domain, int type, int protocol) noexcept
{
    if (g_starved) {
        errno = EMFILE;
        return -1;
    }
    return static_cast<int>(syscall(SYS_socket, domain, type, protocol));
}

namespace PlayTest {

StarvedOfSockets::StarvedOfSockets() { g_starved = true; }

StarvedOfSockets::~StarvedOfSockets() { g_starved = false; }

} // namespace PlayTest
