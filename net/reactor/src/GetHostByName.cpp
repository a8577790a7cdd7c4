/*
 * Resolves host names with a deadline by running the blocking getaddrinfo call on a timer's thread
 * while the requester polls. GetAddressInfo claims a slot, starts that slot's timer and checks
 * every 10 ms until the lookup is done or its time is up. The slot table, the instance pointer and
 * the reference count share one process-wide lock, which is not held during the lookup itself.
 * Instance and Destroy calls have to be paired, because the last Destroy deletes the object.
 */
#include "DudEzevorovu/GetHostByName.h"

#include <netdb.h>

#include <cstring>
#include <string>

#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "Infra/Timer.h"
#include "NetLog.h"

namespace Velkor {
namespace DudEzevorovu {

using Infra::CGuard;
using Infra::CMutex;

namespace {
// Never destroyed: a lookup's timer thread may still take it during exit.
CMutex& singletonLock() {
    static CMutex* const lock = new CMutex;
    return *lock;
}
CGetHostByName* g_instance = nullptr;
int g_refs = 0;
}  // namespace

struct CGetHostByName::Request {
    std::string host;
    int family = 0;
    Infra::CTimer timer{"GetHostByName"};
    bool used = false;
    bool done = false;
    bool ok = false;
    bool abandoned = false;  // the requester gave up before the lookup ended
    uint32_t addr_len = 0;
    sockaddr_storage addr{};
};

CGetHostByName::CGetHostByName() : m_requests(new Request[kSlots]) {}

CGetHostByName::~CGetHostByName() {
    // Waits for lookups still running, since their callback writes into the slots deleted next.
    for (int i = 0; i < kSlots; ++i) m_requests[i].timer.stopAndWait();
    delete[] m_requests;
}

CGetHostByName* CGetHostByName::Instance() {
    CGuard guard(singletonLock());
    if (g_instance == nullptr) g_instance = new CGetHostByName;
    ++g_refs;
    return g_instance;
}

void CGetHostByName::Destroy() {
    CGetHostByName* victim = nullptr;
    {
        CGuard guard(singletonLock());
        if (g_refs <= 0 || --g_refs > 0) return;
        victim = g_instance;
        g_instance = nullptr;
    }
    // Deleted after the lock is released: the destructor waits for running callbacks, and onTimer
    // needs this same lock to finish, so deleting under it would deadlock.
    delete victim;
}

bool CGetHostByName::addRequest(uint32_t& slot, const char* host, int family) {
    {
        CGuard guard(singletonLock());
        uint32_t i = 0;
        while (i < kSlots && m_requests[i].used) ++i;
        if (i == kSlots) {
            NET_OBJ_LOG(3, "getHostByName failed, there is no more resouce to deal the request!\n");
            return false;
        }
        Request& r = m_requests[i];
        r.used = true;
        r.done = r.ok = r.abandoned = false;
        r.host = host;
        r.family = family;
        slot = i;
    }
    // Started outside the lock: the lookup's completion takes it.
    m_requests[slot].timer.start(Infra::TimerProc(&CGetHostByName::onTimer, this), 0, 0, slot);
    return true;
}

// Copies the request under the lock, resolves without it so that other requests can proceed, then
// publishes the result under the lock with done set.
void CGetHostByName::onTimer(unsigned long slot) {
    Request& r = m_requests[slot];
    std::string host;
    int family;
    {
        CGuard guard(singletonLock());
        host = r.host;
        family = r.family;
    }
    sockaddr_storage addr{};
    uint32_t len = sizeof addr;
    bool ok = convert(host.c_str(), family, reinterpret_cast<sockaddr*>(&addr), len);
    // Stopped before the slot can be freed; afterwards the timer may already belong to the next
    // request, which a late stop would cancel.
    r.timer.stop(false);
    CGuard guard(singletonLock());
    r.addr = addr;
    r.addr_len = ok ? len : 0;
    r.ok = ok;
    r.done = true;
    if (r.abandoned) r.used = false;
}

// On entry len is the room in out, on success the size of the address copied; on failure it is
// unchanged. The first result of exactly the requested family that fits is taken.
bool CGetHostByName::convert(const char* host, int family, sockaddr* out, uint32_t& len) {
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    int rc = getaddrinfo(host, nullptr, &hints, &result);
    if (rc != 0) {
        NET_OBJ_LOG(2, "%s : getaddrinfo failed, %s!\n", __FUNCTION__, gai_strerror(rc));
        return false;
    }
    bool found = false;
    for (addrinfo* ai = result; ai != nullptr; ai = ai->ai_next) {
        if (ai->ai_family != family || ai->ai_addr == nullptr || ai->ai_addrlen > len) continue;
        std::memcpy(out, ai->ai_addr, ai->ai_addrlen);
        len = ai->ai_addrlen;
        found = true;
        break;
    }
    freeaddrinfo(result);
    return found;
}

bool CGetHostByName::getAddr(uint32_t slot, sockaddr* out, uint32_t out_len) {
    Request& r = m_requests[slot];
    if (r.addr_len > out_len) return false;
    std::memcpy(out, &r.addr, r.addr_len);
    return true;
}

// Called with the lock held. A finished slot is freed here; for an unfinished one the abandoned
// flag leaves that to onTimer, so a slot is not reused while a lookup still writes to it.
void CGetHostByName::release(uint32_t slot) {
    Request& r = m_requests[slot];
    if (r.done)
        r.used = false;
    else
        r.abandoned = true;
}

// A timeout of 0 sets no limit, so the call then lasts as long as the lookup.
bool CGetHostByName::GetAddressInfo(const char* host, int family, sockaddr* out, uint32_t out_len,
                                    uint32_t timeout_ms) {
    if (host == nullptr || out == nullptr) return false;
    uint32_t slot = 0;
    if (!addRequest(slot, host, family)) return false;
    uint64_t start = Infra::CTime::getCurrentMilliSecond();
    for (;;) {
        {
            CGuard guard(singletonLock());
            Request& r = m_requests[slot];
            if (r.done) {
                if (r.ok && out_len >= r.addr_len) {
                    bool got = getAddr(slot, out, out_len);
                    release(slot);
                    return got;
                }
                if (r.ok) NET_OBJ_LOG(2, "%s : GetHostByName failed, the buffer too short to save the address!\n", __FUNCTION__);
                if (timeout_ms == 0) {
                    release(slot);
                    return false;
                }
            }
            if (timeout_ms != 0 && Infra::CTime::getCurrentMilliSecond() - start >= timeout_ms) {
                NET_OBJ_LOG(2, "%s : GetHostByName failed, request timeout!\n", __FUNCTION__);
                release(slot);
                return false;
            }
        }
        Infra::CThread::sleep(10);
    }
}

}  // namespace DudEzevorovu
}  // namespace Velkor
