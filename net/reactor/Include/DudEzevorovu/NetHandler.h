#pragma once
// Base of every object the reactor calls. A handler gets its id from the
// started pool when it is constructed, registers sockets and timers under
// that id, exchanges messages by id, and ends through Close(): the pool calls
// handle_close exactly once, after every running call of the handler has
// returned. A heap-made handler deletes itself in handle_close.

#include <cstdint>

namespace Velkor {
namespace DudEzevorovu {

class CSock;

// Readiness mask bits of RegisterSock / UnregisterSock.
enum NET_MASK : uint32_t {
    NET_READ_MASK = 1,
    NET_WRITE_MASK = 2,
    NET_EXCEPT_MASK = 4,
};

class CNetHandler {
public:
    CNetHandler();
    virtual ~CNetHandler();
    CNetHandler(const CNetHandler&) = delete;
    CNetHandler& operator=(const CNetHandler&) = delete;

    // Socket and time-out calls: a negative result cancels the socket's
    // time-out, 0 keeps it (restarted now), a positive one is the new
    // time-out in microseconds.
    virtual int32_t handle_input(int fd);
    virtual int32_t handle_output(int fd);
    virtual int32_t handle_exception(int fd);
    virtual int32_t handle_input_timeout(int fd);
    virtual int32_t handle_output_timeout(int fd);
    virtual int32_t handle_exception_timeout(int fd);
    // Timer call: negative destroys the timer, 0 keeps its period, positive is the new period (µs).
    virtual int64_t handle_timeout(int64_t id);
    // The last call; the argument is the handler itself.
    virtual int32_t handle_close(CNetHandler* self);
    virtual int32_t handle_message(int64_t from_id, uint32_t msg, int64_t param);
    virtual void Close();

    int32_t RegisterSock(CSock& sock, uint32_t mask, int32_t timeout_us = 0);
    int32_t UnregisterSock(CSock& sock, uint32_t mask);
    int32_t RemoveSock(CSock& sock);
    int64_t SetTimer(int64_t period_us);
    int64_t DestroyTimer(int64_t id);

    void Notify(int64_t to_id, uint32_t msg, int64_t param);
    void Notify(uint32_t msg, int64_t param);
    void NotifyIO(int64_t to_id, uint32_t msg, int64_t param);
    void NotifyIO(uint32_t msg, int64_t param);
    void SetDefaultRcer(int64_t id);
    int64_t GetID() const;

    static void* TsMalloc(uint32_t size);
    static void TsFree(void* p);
    static void* Malloc(uint32_t size);
    static void Free(void* p);

    bool IsProcessing();
    void SetProcessState(bool processing);
    bool IsClosed();

private:
    struct State;
    State* m_state;
};

}  // namespace DudEzevorovu
}  // namespace Velkor
