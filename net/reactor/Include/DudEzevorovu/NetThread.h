#pragma once
// The process-wide reactor: a reference-counted pool of worker threads in a
// leader/follower scheme. One thread at a time waits for readiness of every
// registered descriptor (epoll, so descriptors of any number can be watched)
// and for the nearest deadline; it hands ready nodes to the others and
// becomes a follower. All members are static.

#include <cstdint>

#include "StrovinExport.h"

namespace Velkor {
namespace DudEzevorovu {

class CNetHandler;
class CSock;

class CNetThread {
public:
    static int32_t CreateThreadPool(uint32_t threads, bool use_aio);
    static int32_t DestroyThreadPool();
    static int32_t SetRecvThreadPriority(int, int, int);
    static int32_t SetThreadPriority(int priority, int policy, int stack_size);
    static int32_t SetRcvPriority(int level);

    static int32_t RegisterSock(CNetHandler* handler, CSock& sock, uint32_t mask, int64_t timeout_us);
    static int32_t UnregisterSock(CSock& sock, uint32_t mask);
    static int32_t RemoveSock(CNetHandler* handler, CSock& sock);
    static int64_t SetTimer(CNetHandler* handler, int64_t period_us);
    static int64_t DestroyTimer(CNetHandler* handler, int64_t id);

    static void Notify(int64_t from_id, int64_t to_id, uint32_t msg, int64_t param);
    static void NotifyIO(int64_t from_id, int64_t to_id, uint32_t msg, int64_t param);

    static int64_t OpenObject(CNetHandler* handler);
    static void CloseObject(CNetHandler* handler);

    static int32_t EnableR3();
    static int32_t DisableR3();
    static uint32_t TraversalSock();
    static void handle_notify_IO();
    static int _r3_cmd_threadpool(int on, int, int, int, int, int, int, int, int, int);

    // Number of worker threads of the running pool (0 when stopped).
    static uint32_t GetThreadNum();
    // Whether the pool has been started and not fully stopped.
    static bool IsStarted();

    CNetThread() {}
    ~CNetThread() {}
};

}  // namespace DudEzevorovu
}  // namespace Velkor

extern "C" {
STROVIN_API int CreateThreadPool(int threads, int use_aio);
STROVIN_API int DestroyThreadPool();
STROVIN_API int SetRecvThreadPriority();
}
