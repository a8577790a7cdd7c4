#include "Tou/WakeSignal.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "NATTraver/ProxyLog.h"

#define PROXY_LOG_SOURCE "Src/Net/WakeSignal"

namespace Velkor {
namespace Tou {

CWakeSignal::CWakeSignal(const char* owner) : m_owner(owner), m_fd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

CWakeSignal::~CWakeSignal() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void CWakeSignal::raise() {
    const uint64_t one = 1;
    if (m_fd >= 0 && ::write(m_fd, &one, sizeof one) < 0 && errno != EAGAIN)
        PROXY_LOG(PROXY_LOG_SOURCE, 2, "%s wake failed, errno=%d\n", m_owner, errno);
}

void CWakeSignal::take() {
    uint64_t count = 0;
    while (m_fd >= 0 && ::read(m_fd, &count, sizeof count) > 0) {
    }
}

void CWakeSignal::wait(const std::vector<int>& fds, int ms) {
    std::vector<pollfd> watched;
    watched.reserve(fds.size());
    for (int fd : fds)
        watched.push_back(pollfd{fd, POLLIN, 0});
    if (::poll(watched.data(), watched.size(), ms) > 0 && (watched[0].revents & POLLIN))
        take();
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
