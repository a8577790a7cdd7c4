#include "TPLayer_Select/TPObject.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "Platform/AddressFunctions.h"
#include "Platform/log_interface.h"
#include "TPThreadPool.h"

namespace NET_TOOL {

namespace {

constexpr unsigned int kPollTimeoutMs = 3000;

struct ThreadStart {
    TPThreadPool* pool;
    int index;
};

void rebuildPollSet(__TP_THREAD_INFO& info)
{
    const unsigned int needed = static_cast<unsigned int>(info.sockets.size()) + 1;
    if (needed > info.pollCapacity) {
        auto* grown = new (std::nothrow) pollfd[needed];
        if (!grown) return;
        delete[] info.pollArray;
        info.pollArray = grown;
        info.pollCapacity = needed;
    }
    memset(info.pollArray, 0, sizeof(pollfd) * info.pollCapacity);
    info.pollArray[0] = {info.wakeFd, POLLIN, 0};
    unsigned int count = 1;
    for (IIODriver* driver : info.sockets) driver->GatherSocket(info.pollArray, count);
    info.pollCount = count;
}

void drainWakeFd(int fd)
{
    uint64_t value;
    while (read(fd, &value, sizeof value) > 0) {
    }
}

unsigned int poolThread(void* raw)
{
    const ThreadStart start = *static_cast<ThreadStart*>(raw);
    delete static_cast<ThreadStart*>(raw);
    TPThreadPool& pool = *start.pool;
    __TP_THREAD_INFO& info = pool.threads[start.index];
    char name[16];
    snprintf(name, sizeof name, "devsdk-io-%d", start.index);
    SetCurrentThreadNameEx(name);
    if (WaitForSingleObjectEx(pool.stopEvent, 0) == 0) return 0;
    do {
        if (WaitForSingleObjectEx(info.wakeEvent, 0) == 0) {
            drainWakeFd(info.wakeFd);
            info.listLock.Write();
            if (info.dirty) rebuildPollSet(info);
            info.dirty = 0;
            info.listLock.UnWrite();
        }
        const unsigned int sockets = info.pollCount > 0 ? info.pollCount - 1 : 0;
        if (sockets == 0) {
            // Nothing to serve: sleep until a socket is added or the pool stops.
            pollfd wake = {info.wakeFd, POLLIN, 0};
            if (poll(&wake, 1, static_cast<int>(kPollTimeoutMs)) > 0) drainWakeFd(info.wakeFd);
            continue;
        }
        // A changed list has entries not gathered yet; its wake-up ends this wait.
        info.listLock.Write();
        if (!info.dirty)
            for (IIODriver* driver : info.sockets) driver->ArmSocket();
        info.listLock.UnWrite();
        const int ready = poll(info.pollArray, info.pollCount, static_cast<int>(kPollTimeoutMs));
        if (ready <= 0) {
            // A quiet link now times out the wait every few seconds: only errors are worth a line.
            if (ready < 0 && errno != EINTR) {
                SetBasicInfo(__FILE__, __LINE__, LOG_LEVEL_INFO);
                SDKLogTraceOut(0, "poll return %d (0:timeout -1:error)! max =%d\n", ready, static_cast<int>(sockets));
            }
            continue;
        }
        // Drained here, not only when the wake event is taken: a wake-up whose
        // event was taken before its descriptor was written would otherwise
        // keep the descriptor readable and end every wait at once.
        if (info.pollArray[0].revents) drainWakeFd(info.wakeFd);
        // Only the wake descriptor fired: go back and take the change.
        if (ready == 1 && info.pollArray[0].revents) continue;
        fd_set readSet;
        fd_set writeSet;
        FD_ZERO(&readSet);
        FD_ZERO(&writeSet);
        int served = 0;
        info.listLock.Write();
        for (IIODriver* driver : info.sockets) served |= driver->ProcessSocket(readSet, writeSet, start.index);
        info.listLock.UnWrite();
        if (!served) usleep(10000);
    } while (WaitForSingleObjectEx(pool.stopEvent, 0) != 0);
    return 0;
}

void initCounter(atomic_t& counter, int value)
{
    counter.value = value;
    pthread_mutex_init(&counter.mutex, nullptr);
}

void freeThreads(TPThreadPool* pool, int started)
{
    for (int i = 0; i < started; ++i) {
        __TP_THREAD_INFO& info = pool->threads[i];
        WaitForSingleObjectEx(info.thread, 0xFFFFFFFFu);
        CloseThreadEx(info.thread);
        CloseEventEx(info.wakeEvent);
        if (info.wakeFd >= 0) close(info.wakeFd);
        delete[] info.pollArray;
    }
    delete[] pool->threads;
    CloseEventEx(pool->stopEvent);
    pthread_mutex_destroy(&pool->portCounter.mutex);
    pthread_mutex_destroy(&pool->clientIdCounter.mutex);
    delete pool;
}

// The wrapping counters: after `limit` the counter restarts at `restart`.
int nextFromCounter(atomic_t& counter, int limit, int restart)
{
    int value = InterlockedIncrementEx(&counter);
    if (value >= limit) {
        InterlockedSetEx(&counter, restart);
        value = restart;
    }
    InterlockedIncrementEx(&counter);
    return value;
}

} // namespace

void wakeThread(__TP_THREAD_INFO& thread)
{
    SetEventEx(thread.wakeEvent);
    const uint64_t one = 1;
    if (write(thread.wakeFd, &one, sizeof one) < 0) {
        // The descriptor's counter is full: a wake-up is pending anyway.
    }
}

long TPObject::Startup(int threadCount)
{
    auto* pool = new (std::nothrow) TPThreadPool;
    if (!pool) return 0;
    initCounter(pool->portCounter, 9999);
    initCounter(pool->clientIdCounter, 0);
    if (CreateEventEx(pool->stopEvent, 1, 0) != 0) {
        freeThreads(pool, 0);
        return 0;
    }
    if (threadCount <= 0) {
        const long online = sysconf(_SC_NPROCESSORS_ONLN);
        if (online > 0) threadCount = static_cast<int>(online);
    }
    if (threadCount <= 0) threadCount = 1;
    pool->threads = new (std::nothrow) __TP_THREAD_INFO[threadCount];
    if (!pool->threads) {
        freeThreads(pool, 0);
        return 0;
    }
    pool->threadCount = threadCount;
    for (int i = 0; i < threadCount; ++i) {
        __TP_THREAD_INFO& info = pool->threads[i];
        info.pollArray = new (std::nothrow) pollfd[info.pollCapacity]();
        info.wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        auto* start = new (std::nothrow) ThreadStart{pool, i};
        if (!info.pollArray || info.wakeFd < 0 || !start || CreateEventEx(info.wakeEvent, 0, 0) != 0 ||
            CreateThreadEx(info.thread, 0, poolThread, start, 0, nullptr) != 0) {
            delete start;
            SetEventEx(pool->stopEvent);
            // Threads not started have nothing to join; their records are freed with the array.
            for (int j = i; j < threadCount; ++j) {
                delete[] pool->threads[j].pollArray;
                pool->threads[j].pollArray = nullptr;
                if (pool->threads[j].wakeFd >= 0) close(pool->threads[j].wakeFd);
                pool->threads[j].wakeFd = -1;
            }
            freeThreads(pool, i);
            return 0;
        }
    }
    return reinterpret_cast<long>(pool);
}

void TPObject::Cleanup(long handle)
{
    auto* pool = reinterpret_cast<TPThreadPool*>(handle);
    if (!pool) return;
    for (int i = 0; i < pool->threadCount; ++i) SetEventEx(pool->stopEvent);
    for (int i = 0; i < pool->threadCount; ++i) wakeThread(pool->threads[i]);
    freeThreads(pool, pool->threadCount);
}

TPObject::TPObject(long pool) : m_engine(pool), m_pool(reinterpret_cast<TPThreadPool*>(pool)) {}

int TPObject::AddSocketToThread(unsigned int socket, IIODriver* driver, unsigned int inThread, int threadIndex)
{
    if (!driver || static_cast<int>(socket) == -1 || !m_pool) return -1;
    const bool ownThread = inThread == 1;
    int chosen = 0;
    size_t fewest = static_cast<size_t>(-1);
    // A driver is served by one thread at most: one added again (a link that
    // re-connects after its I/O thread saw it drop, which leaves it listed)
    // leaves the list it was in, or that thread would go on serving it after
    // it was removed from the other and destroyed.
    for (int i = 0; i < m_pool->threadCount; ++i) {
        __TP_THREAD_INFO& info = m_pool->threads[i];
        const bool lock = !(ownThread && i == threadIndex);
        if (lock) info.listLock.Write();
        const size_t listed = info.sockets.size();
        info.sockets.remove(driver);
        const bool left = info.sockets.size() != listed;
        if (left) info.dirty = 1;
        const size_t count = info.sockets.size();
        if (lock) info.listLock.UnWrite();
        if (left) wakeThread(info);
        if (count < fewest) {
            fewest = count;
            chosen = i;
        }
    }
    m_threadIndex = chosen;
    __TP_THREAD_INFO& info = m_pool->threads[chosen];
    const bool lock = !(ownThread && chosen == threadIndex);
    if (lock) info.listLock.Write();
    info.sockets.push_back(driver);
    info.dirty = 1;
    if (lock) info.listLock.UnWrite();
    wakeThread(info);
    return 0;
}

int TPObject::DelSocketFromThread(unsigned int socket, IIODriver* driver)
{
    if (driver && m_pool) {
        __TP_THREAD_INFO& info = m_pool->threads[m_threadIndex];
        info.listLock.Write();
        info.sockets.remove(driver);
        info.dirty = 1;
        info.listLock.UnWrite();
        wakeThread(info);
    }
    if (static_cast<int>(socket) != -1 && close(static_cast<int>(socket)) != 0) {
        SetBasicInfo(__FILE__, __LINE__, LOG_LEVEL_ERROR);
        SDKLogTraceOut(0, "closesocket failed, errno = %d", errno);
    }
    return 0;
}

int TPObject::NotifyFromPipe()
{
    if (!m_pool) return -1;
    wakeThread(m_pool->threads[m_threadIndex]);
    return 0;
}

void TPObject::MarkDirtyInThread()
{
    if (!m_pool) return;
    m_pool->threads[m_threadIndex].dirty = 1;
    wakeThread(m_pool->threads[m_threadIndex]);
}

void TPObject::armPollEntry(bool sending)
{
    if (m_pollEntry && m_pollEntry->fd == m_socket) m_pollEntry->events = static_cast<short>(POLLIN | (sending ? POLLOUT : 0));
}

void TPObject::storePeer(const char* ip, int port, bool clearForNull)
{
    m_host[0] = '\0';
    m_service[0] = '\0';
    if (ip) snprintf(m_host, sizeof m_host, "%s", ip);
    if (ip || clearForNull) m_remoteAddress = ip ? inet_addr(ip) : 0;
    m_remotePort = htons(static_cast<uint16_t>(port));
    snprintf(m_service, sizeof m_service, "%d", port);
}

void TPObject::closeSocketHandle()
{
    if (m_socket != -1) close(m_socket);
    m_socket = -1;
}

int TPObject::Create(__TP_SOCK_TYPE type)
{
    if (m_socket != -1 || ReflushAddrInfo() != 0) return -1;
    const bool udp = type == TP_SOCK_UDP;
    m_socket = socket(m_family, (udp ? SOCK_DGRAM : SOCK_STREAM) | SOCK_CLOEXEC, udp ? IPPROTO_UDP : IPPROTO_TCP);
    if (m_socket == -1) {
        SetBasicInfo(__FILE__, __LINE__, LOG_LEVEL_ERROR);
        SDKLogTraceOut(0, "connect failed: %s", strerror(errno));
        return -1;
    }
    // On Linux a UDP port taken with SO_REUSEADDR can be taken again by any
    // socket that sets it too, and its datagrams then reach only one of them:
    // a port picked from the counter below must be one no other program holds
    // (every process's counter starts at the same port).
    const bool pickedPort = udp && m_localPort == 0;
    const int on = 1;
    if (!pickedPort) setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const linger reset{1, 0};
    setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = m_localAddress;
    if (m_localPort != 0) {
        local.sin_port = m_localPort;
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            const int error = errno;
            closeSocketHandle();
            SetBasicInfo(__FILE__, __LINE__, LOG_LEVEL_ERROR);
            SDKLogTraceOut(0, "bind failed: %s", strerror(error));
            return -1;
        }
    } else if (udp) {
        bool bound = false;
        for (int attempt = 0; attempt < 10000 && !bound; ++attempt) {
            m_localPort = htons(static_cast<uint16_t>(GetNewPort()));
            local.sin_port = m_localPort;
            bound = bind(m_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
        }
        if (!bound) {
            closeSocketHandle();
            return -1;
        }
    }
    const int flags = fcntl(m_socket, F_GETFL, 0);
    if (flags == -1 || fcntl(m_socket, F_SETFL, flags | O_NONBLOCK) == -1) {
        SetBasicInfo(__FILE__, __LINE__, LOG_LEVEL_ERROR);
        SDKLogTraceOut(0, "fcntl failed: %s", strerror(errno));
        closeSocketHandle();
        return -1;
    }
    if (m_receiveBufferSize > 0)
        setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &m_receiveBufferSize, sizeof m_receiveBufferSize);
    if (m_sendBufferSize > 0)
        setsockopt(m_socket, SOL_SOCKET, SO_SNDBUF, &m_sendBufferSize, sizeof m_sendBufferSize);
    return 0;
}

int TPObject::ReflushAddrInfo()
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    hints.ai_family = AF_INET;
    addrinfo* result = nullptr;
    if (!m_host[0] || getaddrinfo(m_host, m_service[0] ? m_service : nullptr, &hints, &result) != 0 || !result)
        return 0;
    int rc = 0;
    if (result->ai_addrlen > sizeof m_address) {
        SetBasicInfo(__FILE__, __LINE__, LOG_LEVEL_ERROR);
        SDKLogTraceOut(0, "Get Addrlen is [%d] bigger than 64", static_cast<int>(result->ai_addrlen));
        rc = -1;
    } else {
        m_family = result->ai_family;
        m_addressLength = static_cast<int>(result->ai_addrlen);
        memcpy(m_address, result->ai_addr, result->ai_addrlen);
    }
    freeaddrinfo(result);
    return rc;
}

int TPObject::GetNewPort()
{
    return m_pool ? nextFromCounter(m_pool->portCounter, 20000, 10000) : 0;
}

int TPObject::GetNewClientId()
{
    return m_pool ? nextFromCounter(m_pool->clientIdCounter, 30000, 0) : 0;
}

int TPObject::SetSocketBufferSize(TP_DATA_TYPE type, int size)
{
    if (size < 0 || size > 65535) return -1;
    if (type == TP_DATA_SEND)
        m_sendBufferSize = size;
    else if (type == TP_DATA_RECV)
        m_receiveBufferSize = size;
    else
        return -1;
    return 0;
}

int TPObject::GetSocketBufferSize(TP_DATA_TYPE type)
{
    if (type == TP_DATA_SEND) return m_sendBufferSize;
    if (type == TP_DATA_RECV) return m_receiveBufferSize;
    return -1;
}

int TPObject::SetMaxSendQueue(int limit)
{
    if (limit < 1 || limit > 65534) return -1;
    m_maxSendQueue = limit;
    return 0;
}

int TPObject::GetSocketBindInfo(char* ip, int& port)
{
    if (!ip) return -1;
    if (!ip[0]) {
        in_addr address{m_localAddress};
        const unsigned size = 16;
        NET_inet_ntoa(address, ip, size);
    }
    port = ntohs(m_localPort);
    return 0;
}

int TPObject::SetRemoteAddress(const char* ip, int port)
{
    if (ip) m_remoteAddress = inet_addr(ip);
    m_remotePort = htons(static_cast<uint16_t>(port));
    return 0;
}

int TPObject::GetLocalIP(char* buffer, const unsigned int& size)
{
    char host[229] = {};
    if (!buffer || gethostname(host, 228) != 0) return -1;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* result = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &result) != 0 || !result) return -1;
    const in_addr address = reinterpret_cast<sockaddr_in*>(result->ai_addr)->sin_addr;
    freeaddrinfo(result);
    return NET_inet_ntoa(address, buffer, size) ? 0 : -1;
}

const char* TPObject::GetSockIP()
{
    static thread_local char text[16];
    if (m_socket == 0 || m_socket == -1) return nullptr;
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (getsockname(m_socket, reinterpret_cast<sockaddr*>(&local), &length) != 0) return nullptr;
    const unsigned size = sizeof text;
    return NET_inet_ntoa(local.sin_addr, text, size);
}

} // namespace NET_TOOL
