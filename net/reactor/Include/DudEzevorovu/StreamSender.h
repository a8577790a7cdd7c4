#pragma once
// Sends a byte stream over a stream socket without blocking its caller: Put
// writes at once while nothing is queued and keeps the rest in a chain of
// 32 KiB blocks, drained when the owner passes on its writable events.
// Waiters are told by message: 2 socket failure, 4 requested room free,
// 9 queue empty.

#include <cstdint>

#include "DudEzevorovu/NetHandler.h"

namespace Velkor {
namespace DudEzevorovu {

class CSock;

class CStreamSender : public CNetHandler {
public:
    enum { MSG_SOCKET_FAILURE = 2, MSG_ROOM_FREE = 4, MSG_SEND_FINISHED = 9 };
    static const int kBlockSize = 32768;

    static CStreamSender* Create();

    int Attach(CNetHandler* owner, CSock* sock);
    CSock* Detach();
    int Put(const char* data, unsigned len);
    void SetBufferSize(unsigned blocks);
    unsigned GetBufferSize();
    void Clear();
    void WaitBufferSize(long handlerId, unsigned bytes);
    void WaitSendFinish(long handlerId);
    void WaitException(long handlerId);
    int GetQueued();

    int32_t handle_output(int fd) override;
    int32_t handle_close(CNetHandler* self) override;

    static int _r3_cmd_streamsender(int on, int, int, int, int, int, int, int, int, int);

    struct State;  // the sender's private record

private:
    CStreamSender();
    ~CStreamSender() override;
    State* m_sstate;
};

}  // namespace DudEzevorovu
}  // namespace Velkor
