#include "Tou/ReactorSelect.h"

#include <poll.h>
#include <sys/time.h>

#include <cerrno>

#include "Infra/Thread.h"
#include "NATTraver/ProxyLog.h"

#define PROXY_LOG_SOURCE "Src/Net/TouReactor/TouReactorSelect"

namespace Velkor {
namespace Tou {

IReactorImp* IReactorImp::create(NATTraver::REACTOR_TYPE, int ownerThreadId) { return new ReactorSelect(ownerThreadId); }

ReactorSelect::ReactorSelect(int ownerThreadId) : m_ownerThreadId(ownerThreadId) {}

int ReactorSelect::registFd(int fd, FdHandler handler) {
    if (Infra::CThread::getCurrentThreadID() != m_ownerThreadId)
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "regist with diff thread!\n");
    if (fd < 1)
        return -1;
    Infra::CGuard guard(m_mutex);
    if (fd > m_highest)
        m_highest = fd;
    m_handlers[fd] = handler;
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "registFd Inner [%d]!!!\n", fd);
    return 0;
}

int ReactorSelect::unregistFd(int fd) {
    if (Infra::CThread::getCurrentThreadID() != m_ownerThreadId)
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "unregistFd with diff thread!\n");
    if (fd < 1)
        return -1;
    Infra::CGuard guard(m_mutex);
    m_handlers.erase(fd);
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "unregistFd Inner [%d]!!!\n", fd);
    return 0;
}

int ReactorSelect::getReactorWeight() {
    Infra::CGuard guard(m_mutex);
    return static_cast<int>(m_handlers.size());
}

int ReactorSelect::dispatch(timeval* timeout) {
    std::vector<pollfd> watched;
    {
        Infra::CGuard guard(m_mutex);
        watched.reserve(m_handlers.size());
        for (const auto& entry : m_handlers)
            watched.push_back(pollfd{entry.first, POLLIN, 0});
    }
    const int ms = timeout == nullptr ? -1 : static_cast<int>(timeout->tv_sec * 1000 + timeout->tv_usec / 1000);
    const int n = ::poll(watched.data(), watched.size(), ms);
    if (n == 0)
        return 0;
    if (n < 0)
        return (errno == EAGAIN || errno == EINTR) ? 0 : -1;
    std::vector<int> removals;
    {
        Infra::CGuard guard(m_mutex);
        for (const pollfd& entry : watched) {
            // Hang-ups and errors count as readable, as select reports them.
            if ((entry.revents & (POLLIN | POLLHUP | POLLERR)) == 0)
                continue;
            auto it = m_handlers.find(entry.fd);
            if (it == m_handlers.end())
                continue;  // unregistered during the wait
            if (it->second.empty()) {
                PROXY_LOG(PROXY_LOG_SOURCE, 1, "Select Inner ERROR!!!\n");
                continue;
            }
            if (!it->second(entry.fd))
                removals.push_back(entry.fd);
        }
    }
    for (int fd : removals)
        unregistFd(fd);
    return 0;
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
